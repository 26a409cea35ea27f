#include "service/telephony/followmeservice.h"

#include <QLoggingCategory>
#include <QPointer>

#include "cmd/base/success.h"
#include "cmd/location/location.h"
#include "cmd/location/setlocation.h"
#include "data/account.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/locationlist.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcFollowMeService, "service.FollowMeService")

namespace service {

FollowMeService::FollowMeService() = default;
FollowMeService::~FollowMeService() = default;

void FollowMeService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    connect(account()->devices(), &data::DeviceList::doSaveConfiguration, this,
            &FollowMeService::saveFollowMeConfiguration);
}

void FollowMeService::saveFollowMeConfiguration()
{
    qCDebug(lcFollowMeService) << "Saving followMe configuration";
    auto *dispatcher = new IQDispatcher(m_connectionService, this);
    auto *command = new vx::cmd::location::SetLocation;
    command->setEventType(QStringLiteral("changeFollowme"));
    command->setUserName(account()->username());
    account()->locations()->fillSetLocation(command);
    dispatcher->addListener<vx::cmd::base::Success>();
    connect(dispatcher, &IQDispatcher::requestFailed, this, [this](const QString &reason, int code) {
        qCCritical(lcFollowMeService).noquote()
                << QStringLiteral("Failed to save followMe configuration. Code: %1 Reason: %2").arg(code).arg(reason);
        emit registry()->get<ToastService>()->warning(lcFollowMeService(), tr("Could not save the follow-me settings"));
        restoreServerValues();
    });
    dispatcher->send(command, true);
}

void FollowMeService::restoreServerValues()
{
    // Merging the stored records again puts back what the server last sent,
    // dropping the refused values; each device announces its own change.
    data::LocationList *locations = account()->locations();
    if (const data::StaticLocationPtr location = locations->staticLocation())
        location->update(location->legacyLocation());
    if (const data::DynamicLocationPtr location = locations->dynamicLocation())
        location->update(location->legacyLocation());
}

} // namespace service
