#include "service/linekeys/doorbellservice.h"

#include <QLoggingCategory>
#include <QPointer>

#include "data/account.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "util/ui/callback.h"

// Avatar warnings share the category of the extension switch service.
Q_DECLARE_LOGGING_CATEGORY(lcExtensionSwitchService)

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

DoorbellService::DoorbellService() = default;
DoorbellService::~DoorbellService() = default;

void DoorbellService::initService()
{
    AbstractDynamicService::initService();
    m_connectionService = registry()->get<ConnectionService>();
    connect(account()->roster(), &data::roster::RosterList::doorbellAdded, this, &DoorbellService::onDoorbellAdded);
}

void DoorbellService::onDoorbellAdded(const data::DoorbellPtr &doorbell)
{
    if (!doorbell)
        return;
    const QString name = doorbell->name();
    connect(doorbell.data(), &data::RosterItem::doChangeAvatar, this,
            [this, name](const QByteArray &avatar) { updateAvatar(name, avatar); });
    connect(doorbell.data(), &data::Doorbell::doOpenDoor, this,
            [this, name](util::ui::Callback *callback) { openDoor(name, callback); });
}

void DoorbellService::openDoor(const QString &name, util::ui::Callback *callback)
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, callback);
    dispatcher->connectCallback(callback);
    dispatcher->listener().addListener<vx::proto::telephony::OpenDoorResponse>(
            ServerMessage::kOpenDoorResponse, [](const vx::proto::telephony::OpenDoorResponse &) {});
    ClientMessage msg;
    msg.mutable_opendoorrequest()->set_name(name.toStdString());
    dispatcher->sendMessage(msg);
}

void DoorbellService::updateAvatar(const QString &name, const QByteArray &avatar)
{
    if (avatar.isEmpty()) {
        qCWarning(lcExtensionSwitchService) << "tried to update doorbell avatar with empty bytes";
        return;
    }
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->listener().addListener<vx::proto::telephony::UpdateDoorbellResponse>(
            ServerMessage::kUpdateDoorbellResponse, [](const vx::proto::telephony::UpdateDoorbellResponse &) {});
    ClientMessage msg;
    auto *request = msg.mutable_updatedoorbellrequest();
    request->mutable_doorbell()->set_name(name.toStdString());
    request->mutable_doorbell()->set_avatar(avatar.constData(), size_t(avatar.size()));
    request->mutable_update_mask()->add_paths("avatar");
    dispatcher->sendMessage(msg);
}

} // namespace service
