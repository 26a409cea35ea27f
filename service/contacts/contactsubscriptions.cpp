// The contact service's merged contact-detail subscription: every
// subscriber's wishes in one table, sent as one list of at most 100 contacts.
#include <QDateTime>
#include <QLoggingCategory>
#include <QMap>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base.pb.h"
#include "contact.pb.h"
#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/contacts/contactservice.h"
#include "service/contacts/contactservice_p.h"
#include "util/abstractdispatcher.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace service {

Q_DECLARE_LOGGING_CATEGORY(lcContactService)

namespace {

constexpr int kMaxSubscriptions = 100;
// Subscriber id of the service itself: conversation partner and group guests.
constexpr int kOwnSubscriber = 3;

// The kind of a contact id for the over-long warning: users/user-7 is "user".
QString kindOfId(const QString &id)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash < 0 || slash == id.size() - 1)
        return QStringLiteral("unknown");
    const QString rest = id.mid(slash + 1);
    const qsizetype dash = rest.indexOf(QLatin1Char('-'), 1);
    return dash < 0 ? rest : rest.left(dash);
}

} // namespace

QSet<QString> ContactService::requestedSubscriptions() const
{
    return d->requestedSubscriptions;
}

QSet<QString> ContactService::confirmedSubscriptions() const
{
    return d->confirmedSubscriptions;
}

void ContactService::subscribeContact(const QPair<int, QString> &subscription)
{
    d->subscriptions.insert(subscription);
    if (!d->subscriptionTimer.isActive())
        d->subscriptionTimer.start();
}

void ContactService::subscribeContacts(int subscriberId, const QSet<QString> &contactIds)
{
    unsubscribeContacts(subscriberId);
    for (const QString &id : contactIds)
        subscribeContact({subscriberId, id});
    if (!d->subscriptionTimer.isActive())
        d->subscriptionTimer.start();
}

void ContactService::unsubscribeContacts(int subscriberId)
{
    for (auto it = d->subscriptions.begin(); it != d->subscriptions.end();) {
        if (it->first == subscriberId)
            it = d->subscriptions.erase(it);
        else
            ++it;
    }
    if (!d->subscriptionTimer.isActive())
        d->subscriptionTimer.start();
}

void ContactService::unsubscribeContact(const QPair<int, QString> &subscription)
{
    d->subscriptions.remove(subscription);
    if (!d->subscriptionTimer.isActive())
        d->subscriptionTimer.start();
}

void ContactService::addSubscriptions(const QSet<QPair<int, QString>> &subscriptions)
{
    d->subscriptions.unite(subscriptions);
    if (!d->subscriptionTimer.isActive())
        d->subscriptionTimer.start();
}

QSet<QString> ContactService::buildSubscriptionList(const QString &ownName) const
{
    // A pseudo-random order that changes once a minute, so that a table of
    // more than 100 ids subscribes another selection in the next minute.
    const quint64 minute = quint64(QDateTime::currentSecsSinceEpoch() / 60);
    const quint64 v = minute * 0x9E3779B97F4A7C15ULL;
    const quint64 seed = v ^ (v >> 13);
    using Keyed = std::pair<quint64, QString>;
    const auto keyOf = [seed](const QString &id) -> Keyed {
        return {seed ^ quint64(std::hash<std::string>{}(id.toStdString())), id};
    };

    std::vector<Keyed> ids;
    ids.reserve(size_t(d->subscriptions.size()));
    for (const auto &pair : std::as_const(d->subscriptions))
        ids.push_back(keyOf(pair.second));
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    if (ids.size() > size_t(kMaxSubscriptions)) {
        QMap<QString, int> kinds;
        for (const Keyed &id : ids)
            ++kinds[kindOfId(id.second)];
        QStringList counts;
        for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
            counts.append(QStringLiteral("%1: %2").arg(it.key()).arg(it.value()));
        qCWarning(lcContactService).noquote()
                << QStringLiteral("current subscription list is longer than 100 items (%1 total, %2)")
                           .arg(ids.size())
                           .arg(counts.join(QStringLiteral(", ")));
        ids.resize(size_t(kMaxSubscriptions));
    }
    const Keyed own = keyOf(ownName);
    const auto place = std::lower_bound(ids.begin(), ids.end(), own);
    if (place == ids.end() || *place != own) {
        if (ids.size() >= size_t(kMaxSubscriptions))
            ids.resize(size_t(kMaxSubscriptions - 1));
        ids.insert(std::lower_bound(ids.begin(), ids.end(), own), own);
    }
    QSet<QString> result;
    result.reserve(qsizetype(ids.size()));
    for (const Keyed &id : ids)
        result.insert(id.second);
    return result;
}

void ContactService::subscribeContactChanges()
{
    if (account()->currentConnectionState() != data::Account::ConnectionFastForward)
        return;
    const QSet<QString> ids = buildSubscriptionList(account()->name());
    if (ids == d->requestedSubscriptions)
        return;
    d->requestedSubscriptions = ids;
    d->confirmedSubscriptions.clear();
    d->confirmationTime = 0;

    ClientMessage msg;
    auto *request = msg.mutable_subscribecontactchangedrequest();
    data::roster::RosterList *roster = account()->roster();
    qint64 since = account()->eventTime();
    for (const QString &id : ids) {
        request->add_contacts()->set_contact(data::resource::contactPathOf(id).toStdString());
        if (const data::RosterItemPtr item = roster->find(id))
            since = qMin(since, item->eventTime());
    }
    *request->mutable_send_changes_since() = vx::proto::timestampFromMSecs(qMax<qint64>(0, since));

    if (d->pendingSubscription) {
        d->pendingSubscription->deleteLater();
        d->pendingSubscription.clear();
    }
    auto *dispatcher = new ServerMessageDispatcher(d->connectionService, this);
    d->pendingSubscription = dispatcher;
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [this, dispatcher](const vx::proto::base::Failure &failure) {
                if (d->pendingSubscription != dispatcher)
                    return;
                qCCritical(lcContactService).noquote()
                        << "Changing subscription list failed: " + QString::fromStdString(failure.message());
                d->requestedSubscriptions.clear();
                d->confirmedSubscriptions.clear();
                d->confirmationTime = 0;
            });
    dispatcher->listener().addListener<vx::proto::contact::SubscribeContactChangedResponse>(
            ServerMessage::kSubscribeContactChangedResponse,
            [this, dispatcher](const vx::proto::contact::SubscribeContactChangedResponse &response) {
                // A late reply to a replaced request is not applied.
                if (d->pendingSubscription == dispatcher)
                    onSubscriptionResponse(response);
            });
    // A request that never got an answer (time-out, offline) is sent again,
    // so that visible contacts keep updating.
    connect(dispatcher, &ServerMessageDispatcher::requestFailed, this,
            [this, dispatcher](const QString &reason, int code) {
                if (d->pendingSubscription != dispatcher)
                    return;
                if (code != 9584 && !(code == 0 && reason == util::AbstractDispatcher::tr("Request timeout")))
                    return;
                d->requestedSubscriptions.clear();
                d->confirmedSubscriptions.clear();
                d->confirmationTime = 0;
                if (!d->subscriptionTimer.isActive())
                    d->subscriptionTimer.start();
            });
    dispatcher->sendMessage(msg);
}

void ContactService::onSubscriptionResponse(const vx::proto::contact::SubscribeContactChangedResponse &response)
{
    const int outcome = int(response.outcome());
    if (outcome == vx::proto::contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS) {
        qCDebug(lcContactService) << "Outcome: " << outcome;
        d->confirmedSubscriptions = d->requestedSubscriptions;
        d->confirmationTime = QDateTime::currentMSecsSinceEpoch();
        return;
    }
    qCWarning(lcContactService).noquote()
            << QStringLiteral("Outcome: %1, Text: %2").arg(outcome).arg(QString::fromStdString(response.text()));
    d->requestedSubscriptions.clear();
    d->confirmedSubscriptions.clear();
    d->confirmationTime = 0;
}

void ContactService::resetSubscriptionState()
{
    d->requestedSubscriptions.clear();
    d->confirmedSubscriptions.clear();
    d->confirmationTime = 0;
    if (d->pendingSubscription) {
        d->pendingSubscription->deleteLater();
        d->pendingSubscription.clear();
    }
}

void ContactService::onActiveParticipantChanged()
{
    const data::RosterItemPtr participant = account()->conversation()->activeParticipant();
    if (!participant) {
        unsubscribeContacts(kOwnSubscriber);
        return;
    }
    subscribeContacts(kOwnSubscriber, {participant->name()});
    if (participant->isGroup())
        subscribeGroupGuests(participant.staticCast<data::Group>());
}

void ContactService::subscribeGroupGuests(const QSharedPointer<data::Group> &group)
{
    if (!group)
        return;
    const auto subscribeGuest = [this](const data::GroupParticipantPtr &participant) {
        if (!participant)
            return;
        const QString kindId = data::resource::kindIdOf(participant->participantName());
        if (kindId.startsWith(QLatin1StringView("guest-")))
            subscribeContact({kOwnSubscriber, QStringLiteral("guests/%1").arg(kindId)});
    };
    const auto participants = d->rosterStore->loadGroupParticipants(group->name());
    for (const auto &participant : participants)
        subscribeGuest(participant);
    connect(group->participants(), &data::ParticipantListModel::participantAdded, group.data(), subscribeGuest);
}

} // namespace service
