// The contact service's handling of a whole contact list: written on a
// thread of its own, then applied to the roster objects in slices.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThreadPool>
#include <QTimer>

#include "contact.pb.h"
#include "data/account.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/contacts/role.h"
#include "data/environment.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "service/contacts/contactservice.h"
#include "service/contacts/contactservice_p.h"
#include "service/registry.h"

namespace service {

Q_DECLARE_LOGGING_CATEGORY(lcContactService)

namespace {

// The share of one event-loop turn a slice of the list may take.
constexpr qint64 kSliceNs = 4'000'000;

// One sample path of each kind the factories know, for the rows new
// entries of that kind are inserted with.
const QStringList &samplePaths()
{
    static const QStringList paths{
            QStringLiteral("users/user-1"),         QStringLiteral("groups/group-1"),
            QStringLiteral("queues/queue-1"),       QStringLiteral("phonebooks/phonebook-1"),
            QStringLiteral("guests/guest-1"),       QStringLiteral("telephony/extensionswitch-1"),
            QStringLiteral("telephony/doorbell-1"), QStringLiteral("aiagents/aiagent-1"),
    };
    return paths;
}

} // namespace

// What is left to apply of a written list, slice by slice.
struct ContactListApply
{
    std::shared_ptr<store::ContactListResult> result;
    QHash<QString, store::ContactListResult::Flags>::const_iterator flag;
    QList<data::RosterItemPtr> items;
    qsizetype item = 0;
    QHash<QString, QStringList>::const_iterator group;
    bool initial = false;
    quint64 generation = 0;
};

bool ContactService::holdWhileApplying(std::function<void()> handling)
{
    if (!d->applyingList)
        return false;
    d->held.append(std::move(handling));
    return true;
}

void ContactService::applyContactList(const vx::proto::contact::ContactList &list, bool initial)
{
    d->applyingList = true;
    if (d->rowTemplates.isEmpty()) {
        for (const QString &path : samplePaths()) {
            const int kind = d->factories->kindOf(path);
            if (kind < 0 || d->rowTemplates.contains(kind))
                continue;
            if (const auto row = d->rosterStore->rowTemplate(d->factories->create(path)))
                d->rowTemplates.insert(kind, *row);
        }
    }
    store::ContactListJob job;
    list.SerializeToString(&job.serializedList);
    job.databasePath = account()->environment()->clientDbPath();
    job.ownName = account()->name();
    job.favorites = favoritesPath();
    job.defaultRoleName = QCoreApplication::translate("service::ContactService", "default");
    const factory::ContactFactoryList *factories = d->factories.get();
    job.kindOf = [factories](const QString &path) { return factories->kindOf(path); };
    job.templates = d->rowTemplates;
    job.lastDigest = d->listDigest;
    job.lastFingerprint = d->listFingerprint;
    d->listDigest.clear();

    if (d->listWriter)
        d->listWriter->wait();
    d->listWriter.reset(QThread::create([this, job = std::move(job), initial, generation = d->listGeneration] {
        auto result = std::make_shared<store::ContactListResult>(store::writeContactList(job));
        QMetaObject::invokeMethod(
                this, [this, result, initial, generation] { onContactListWritten(result, initial, generation); },
                Qt::QueuedConnection);
    }));
    d->listWriter->setObjectName(QStringLiteral("contact list"));
    d->listWriter->start();
}

void ContactService::onContactListWritten(const std::shared_ptr<store::ContactListResult> &result, bool initial,
                                          quint64 generation)
{
    // Written for an account or a store that was cleared since: the roster
    // and the environment now belong to the next sign-in. The thread is
    // joined when the next list starts (it may be that one already).
    if (generation != d->listGeneration)
        return;
    d->listWriter->wait();
    d->listWriter.reset();
    for (const QString &path : std::as_const(result->skipped))
        qCWarning(lcContactService) << "Can't process contact" << path;
    if (!result->stored) {
        qCCritical(lcContactService).noquote() << "Something went wrong with initializing contacts:" << result->error;
        finishContactList(false, initial);
        return;
    }
    if (result->unchanged) {
        d->listDigest = result->digest;
        d->listFingerprint = result->fingerprint;
        finishContactList(true, initial);
        return;
    }
    // The table it replaces goes on the thread pool: freeing tens of
    // thousands of entries is a turn's worth of work.
    QThreadPool::globalInstance()->start([old = std::exchange(d->folders, std::move(result->folders))] {});
    result->folders = {};
    QList<data::RolePtr> roles;
    roles.reserve(result->roles.size());
    for (const auto &row : std::as_const(result->roles)) {
        auto role = data::RolePtr::create();
        role->setId(row.id);
        role->setName(row.name);
        role->setDisplayName(row.displayName);
        roles.append(role);
    }
    account()->setRoles(roles);

    auto state = std::make_shared<ContactListApply>();
    state->result = result;
    state->flag = result->flags.cbegin();
    state->items = account()->roster()->items();
    state->group = result->groups.cbegin();
    state->initial = initial;
    state->generation = generation;
    applyListSlice(state);
}

void ContactService::applyListSlice(const std::shared_ptr<ContactListApply> &state)
{
    if (state->generation != d->listGeneration)
        return;
    QElapsedTimer slice;
    slice.start();
    data::roster::RosterList *roster = account()->roster();
    const store::ContactListResult &written = *state->result;
    auto more = [&slice] { return slice.nsecsElapsed() < kSliceNs; };
    // The flags of the entries the roster list holds.
    for (; state->flag != written.flags.cend() && more(); ++state->flag) {
        const data::RosterItemPtr item = roster->find(state->flag.key());
        if (!item)
            continue;
        if (item->isFavorite() != state->flag->favorite)
            item->setIsFavorite(state->flag->favorite);
        if (item->isHidden() != state->flag->hidden)
            item->setIsHidden(state->flag->hidden);
    }
    // Entries the list no longer names are hidden.
    for (; state->flag == written.flags.cend() && state->item < state->items.size() && more(); ++state->item) {
        const data::RosterItemPtr &item = state->items.at(state->item);
        if (item && !written.flags.contains(item->name()) && !item->isHidden())
            roster->hideItem(item->name());
    }
    // The members of the groups the roster list holds.
    const QString ownName = account()->name();
    for (; state->item == state->items.size() && state->group != written.groups.cend() && more(); ++state->group) {
        const QString &groupPath = state->group.key();
        const auto group = roster->find(groupPath).dynamicCast<data::Group>();
        data::ParticipantListModel *model = group ? group->participants() : nullptr;
        if (!model)
            continue;
        const auto rows = written.participants.value(groupPath);
        bool same = model->rowCount() == rows.size();
        for (auto row = rows.cbegin(); same && row != rows.cend(); ++row)
            same = bool(model->participantByName(row.key()));
        if (same)
            continue;
        QList<data::GroupParticipantPtr> participants;
        QSet<QString> taken;
        participants.reserve(rows.size());
        for (const QString &member : *state->group) {
            const QString participantName = data::resource::participantPath(groupPath, member);
            if (taken.contains(participantName))
                continue;
            taken.insert(participantName);
            const auto row = rows.constFind(participantName);
            data::GroupParticipantPtr participant;
            if (row != rows.cend())
                participant = d->rosterStore->participantOf(participantName, {row->contactName, row->pin}, groupPath);
            if (!participant) {
                data::ContactPtr contact;
                if (member == ownName)
                    contact = registry()->account();
                else if (const data::RosterItemPtr item = roster->find(member))
                    contact = item;
                else
                    contact = d->factories->create(member);
                if (!contact)
                    continue;
                participant = data::GroupParticipantPtr::create(contact, participantName, groupPath);
            }
            participants.append(participant);
        }
        model->setParticipants(participants);
    }
    if (state->group != written.groups.cend() || state->item < state->items.size()
        || state->flag != written.flags.cend()) {
        QTimer::singleShot(0, this, [this, state] { applyListSlice(state); });
        return;
    }
    d->listDigest = state->result->digest;
    d->listFingerprint = state->result->fingerprint;
    finishContactList(true, state->initial);
}

void ContactService::dropContactList()
{
    ++d->listGeneration;
    d->listDigest.clear();
    d->applyingList = false;
    d->held.clear();
    // The marker of a burst of contact changes not yet written belongs to
    // the store that goes.
    d->lastChangedEventRaised = false;
}

void ContactService::finishContactList(bool stored, bool initial)
{
    d->applyingList = false;
    if (stored)
        emit contactsUpdated();
    if (initial) {
        account()->environment()->setIsInitialized(true);
        emit contactsInitialized();
    }
    // What arrived meanwhile, in order, until one of them is a list again.
    while (!d->held.isEmpty() && !d->applyingList) {
        const std::function<void()> handling = d->held.takeFirst();
        handling();
    }
}

} // namespace service
