#include "service/linekeys/extensionswitchservice.h"

#include <QDateTime>
#include <QLoggingCategory>

#include "data/account.h"
#include "data/linekeys/extensionswitchlogentry.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/connectionservice.h"
#include "service/eventservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/store/extensionswitchstore.h"
#include "service/store/rosterstore.h"
#include "util/ui/callback.h"

Q_LOGGING_CATEGORY(lcExtensionSwitchService, "service.ExtensionSwitchService")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

ExtensionSwitchService::ExtensionSwitchService() = default;
ExtensionSwitchService::~ExtensionSwitchService() = default;

void ExtensionSwitchService::initService()
{
    AbstractDynamicService::initService();
    m_connectionService = registry()->get<ConnectionService>();
    connect(account()->roster(), &data::roster::RosterList::extensionSwitchAdded, this,
            &ExtensionSwitchService::onExtensionSwitchAdded);
    m_eventService = registry()->get<EventService>();
    m_store = registry()->get<store::ExtensionSwitchStore>();
    m_rosterStore = registry()->get<store::RosterStore>();
    m_eventService->subscribe(this, &ExtensionSwitchService::onExtensionSwitchLogEntries,
                              EventService::PayloadExtensionSwitchLog);
}

bool ExtensionSwitchService::isOwnSource(const QString &source, const QString &target)
{
    if (target.isEmpty())
        return false;
    return source == target || (source.startsWith(target) && source.at(target.size()) == QLatin1Char('/'));
}

void ExtensionSwitchService::onExtensionSwitchAdded(const data::ExtensionSwitchPtr &extensionSwitch)
{
    if (!extensionSwitch)
        return;
    const QString name = extensionSwitch->name();
    connect(extensionSwitch.data(), &data::ExtensionSwitch::doChangeState, this,
            [this, name](bool state, util::ui::Callback *callback) { changeState(name, state, callback); });
    connect(extensionSwitch.data(), &data::RosterItem::doChangeAvatar, this,
            [this, name](const QByteArray &avatar) { updateAvatar(name, avatar); });
}

void ExtensionSwitchService::changeState(const QString &name, bool state, util::ui::Callback *callback)
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, callback);
    dispatcher->connectCallback(callback);
    dispatcher->listener().addListener<vx::proto::telephony::UpdateExtensionSwitchResponse>(
            ServerMessage::kUpdateExtensionSwitchResponse,
            [](const vx::proto::telephony::UpdateExtensionSwitchResponse &) {});
    ClientMessage msg;
    auto *request = msg.mutable_updateextensionswitchrequest();
    request->mutable_extension_switch()->set_name(name.toStdString());
    request->mutable_extension_switch()->set_state(state);
    request->mutable_update_mask()->add_paths("state");
    dispatcher->sendMessage(msg);
}

void ExtensionSwitchService::updateAvatar(const QString &name, const QByteArray &avatar)
{
    if (avatar.isEmpty()) {
        qCWarning(lcExtensionSwitchService) << "tried to update extension switch avatar with empty bytes";
        return;
    }
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->listener().addListener<vx::proto::telephony::UpdateExtensionSwitchResponse>(
            ServerMessage::kUpdateExtensionSwitchResponse,
            [](const vx::proto::telephony::UpdateExtensionSwitchResponse &) {});
    ClientMessage msg;
    auto *request = msg.mutable_updateextensionswitchrequest();
    request->mutable_extension_switch()->set_name(name.toStdString());
    request->mutable_extension_switch()->set_avatar(avatar.constData(), size_t(avatar.size()));
    request->mutable_update_mask()->add_paths("avatar");
    dispatcher->sendMessage(msg);
}

void ExtensionSwitchService::onExtensionSwitchLogEntries(const QList<vx::proto::event::Event> &events)
{
    data::Account *own = account();
    data::roster::RosterList *roster = own->roster();
    QList<data::ExtensionSwitchLogEntryPtr> entries;
    entries.reserve(events.size());
    QList<data::RosterItemPtr> touched;
    data::ContactPtr system;
    for (const vx::proto::event::Event &event : events) {
        if (event.payload().payload_case() != vx::proto::event::Payload::kTelephonyExtensionSwitchLog)
            continue;
        const QString source = QString::fromStdString(event.source());
        const QString target = QString::fromStdString(event.target());
        const data::RosterItemPtr targetItem = roster->find(target);
        if (targetItem)
            touched.append(targetItem);

        data::ContactPtr contact;
        if (source == own->name()) {
            contact = registry()->account();
        } else if (isOwnSource(source, target)) {
            if (!system)
                system = roster->resolveIdentity(QStringLiteral("vesmor/system"), tr("vesmor System"));
            contact = system;
        } else {
            contact = roster->find(source);
        }

        auto entry = data::ExtensionSwitchLogEntryPtr::create();
        entry->setName(QString::fromStdString(event.name()));
        entry->setContact(contact);
        entry->setState(event.payload().telephony_extensionswitchlog().state());
        // The instant in UTC: the store keeps milliseconds since the epoch,
        // and a local time would consult the time zone files per event.
        entry->setTimestamp(QDateTime::fromSecsSinceEpoch(vx::proto::timestampToSecs(event.update_time()), Qt::UTC));
        entry->setTarget(target);
        entries.append(entry);
    }
    if (!entries.isEmpty())
        m_store->insertLogEntries(entries);
    if (m_eventService->fastForwardEventReceived())
        m_rosterStore->updateLastActivity(touched);
}

} // namespace service
