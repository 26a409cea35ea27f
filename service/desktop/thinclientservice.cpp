#include "service/desktop/thinclientservice.h"

#include <QLoggingCategory>

#include "api.pb.h"
#include "data/account.h"
#include "data/environment.h"
#include "data/telephony/devicelist.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "session.pb.h"

Q_LOGGING_CATEGORY(lcThinClientService, "service.ThinClientService")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using vx::proto::session::ConnectThinClientResponse;

ThinClientService::ThinClientService() = default;
ThinClientService::~ThinClientService() = default;

void ThinClientService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    m_connectionService->listener().addListener<vx::proto::session::ClientChangeEvents>(
            ServerMessage::kClientChangeEvents, this);
}

QString ThinClientService::clientName() const
{
    return PlatformService::getClientName();
}

data::DevicePtr ThinClientService::selectedDevice() const
{
    return account()->devices()->selectedDevicePtr();
}

bool ThinClientService::matches(const vx::proto::session::ClientChangeEvent &event, const QString &name)
{
    if (!event.is_online()) {
        qCDebug(lcThinClientService) << "skipping offline session";
        return false;
    }
    if (!event.has_app_info()) {
        qCInfo(lcThinClientService) << "no app_info, skipping";
        return false;
    }
    const auto &appInfo = event.app_info();
    bool waiting = false;
    switch (appInfo.app_info_case()) {
    case vx::proto::api::AppInfo::kWindowsAppInfo:
        waiting = appInfo.windows_app_info().is_waiting_thin_client();
        qCInfo(lcThinClientService).noquote()
                << "has windows_app_info, is_waiting_thin_client =" << (waiting ? "true" : "false");
        break;
    case vx::proto::api::AppInfo::kBrowserAppInfo:
        waiting = appInfo.browser_app_info().is_waiting_thin_client();
        qCInfo(lcThinClientService).noquote()
                << "has browser_app_info, is_waiting_thin_client =" << (waiting ? "true" : "false");
        break;
    case vx::proto::api::AppInfo::kMacAppInfo:
        waiting = appInfo.mac_app_info().is_waiting_thin_client();
        qCInfo(lcThinClientService).noquote()
                << "has mac_app_info, is_waiting_thin_client =" << (waiting ? "true" : "false");
        break;
    default:
        qCInfo(lcThinClientService) << "app_info present but no known platform type, skipping";
        return false;
    }
    return waiting && QString::fromStdString(event.workstation()).compare(name, Qt::CaseInsensitive) == 0;
}

void ThinClientService::onMessage(const vx::proto::session::ClientChangeEvents &events)
{
    if (!account()->environment()->isRdpMode())
        return;
    const data::DevicePtr device = selectedDevice();
    if (!device || !device->isIntegratedSoftphone())
        return;
    const QString name = clientName();
    if (name.isEmpty()) {
        qCInfo(lcThinClientService) << "PlatformService::getClientName() returned empty - not in an RDP session or "
                                       "WTS API failed - skipping";
        return;
    }
    const vx::proto::session::ClientChangeEvent *match = nullptr;
    for (const auto &event : events.events()) {
        if (matches(event, name)) {
            match = &event;
            break;
        }
    }
    if (!match) {
        qCDebug(lcThinClientService) << "no waiting thin client found for workstation" << name << "in this batch";
        return;
    }

    ClientMessage msg;
    msg.mutable_connectthinclientrequest()->set_client_identifier(match->client_identifier());
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->listener().addListener<ConnectThinClientResponse>(
            ServerMessage::kConnectThinClientResponse,
            std::function<void(const ConnectThinClientResponse &)>([](const ConnectThinClientResponse &response) {
                switch (int(response.outcome())) {
                case ConnectThinClientResponse::OUTCOME_ERROR:
                    qCWarning(lcThinClientService) << "ConnectThinClientRequest -> OUTCOME_ERROR";
                    break;
                case ConnectThinClientResponse::OUTCOME_SUCCESS:
                    qCInfo(lcThinClientService)
                            << "ConnectThinClientRequest -> OUTCOME_SUCCESS: thin client takeover initiated";
                    break;
                default:
                    qCWarning(lcThinClientService)
                            << "ConnectThinClientRequest -> unknown outcome:" << int(response.outcome());
                    break;
                }
            }));
    dispatcher->sendMessage(msg);
}

} // namespace service
