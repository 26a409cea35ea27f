#include "service/telephony/locationsservice.h"

#include <QLoggingCategory>

#include "cmd/location/find.h"
#include "cmd/location/locationlist.h"
#include "cmd/location/logoutuser.h"
#include "cmd/location/setlocation.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/locationlist.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "user.pb.h"
#include "util/cmd/commandlistener.h"

Q_LOGGING_CATEGORY(lcLocationService, "service.LocationService")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using vx::proto::user::ChangeUserLocationResponse;

LocationsService::LocationsService() = default;
LocationsService::~LocationsService() = default;

void LocationsService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    const QPointer<LocationsService> self(this);
    // The connection's dispatcher owns the listener and may outlive us.
    m_connectionService->commandDispatcher().addListener(new util::cmd::CommandListener<vx::cmd::location::SetLocation>(
            [self](const vx::cmd::location::SetLocation &command) {
                if (self)
                    self->onSetLocation(command);
            }));
    data::LocationList *locations = account()->locations();
    connect(locations, &data::LocationList::doLocationChange, this, &LocationsService::changeLocation);
    connect(locations, &data::LocationList::doRequestAllLocations, this, &LocationsService::requestAllLocations);
    connect(locations, &data::LocationList::currentLocationChanged, this, &LocationsService::onLocationChanged);
    connect(account(), &data::Account::connectionStateChanged, this, &LocationsService::onConnectionStateChanged);
}

void LocationsService::stop() {}

void LocationsService::onConnectionStateChanged()
{
    if (account()->currentConnectionState() == data::Account::ConnectionSyncing && m_requestDeferred)
        requestAllLocations();
}

void LocationsService::requestAllLocations()
{
    switch (account()->currentConnectionState()) {
    case data::Account::ConnectionSyncing:
    case data::Account::ConnectionFastForward:
    case data::Account::ConnectionLoss:
        break;
    default:
        qCDebug(lcLocationService)
                << "requestAllLocations: connection not yet online, deferring until ConnectionSyncing";
        m_requestDeferred = true;
        return;
    }
    m_requestDeferred = false;
    auto *dispatcher = new IQDispatcher(m_connectionService, this);
    const QPointer<data::LocationList> locations(account()->locations());
    dispatcher->addListener<vx::cmd::location::LocationList>([locations](const vx::cmd::location::LocationList &list) {
        if (locations)
            locations->setAllLocations(list);
    });
    dispatcher->send(new vx::cmd::location::Find, false);
}

void LocationsService::changeLocation(const QString &newLocation)
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->listener().addListener<ChangeUserLocationResponse>(
            ServerMessage::kChangeUserLocationResponse, [](const ChangeUserLocationResponse &answer) {
                const QString details =
                        answer.outcome() == ChangeUserLocationResponse::OUTCOME_SUCCESS
                                ? QString()
                                : QStringLiteral(", %1").arg(QString::fromStdString(answer.ShortDebugString()));
                qCInfo(lcLocationService).noquote()
                        << QStringLiteral("ChangeUserLocationResponse received: Outcome Code: %1%2")
                                   .arg(int(answer.outcome()))
                                   .arg(details);
            });
    ClientMessage message;
    message.mutable_changeuserlocationrequest()->set_name(newLocation.toStdString());
    dispatcher->sendMessage(message);
}

void LocationsService::logoutFromLocation()
{
    auto *dispatcher = new IQDispatcher(m_connectionService, this);
    dispatcher->send(new vx::cmd::location::LogoutUser, true);
}

void LocationsService::onLocationChanged()
{
    data::LocationList *locations = account()->locations();
    if (!locations->hasDynamicLocation())
        return;
    // A member slot: Qt refuses a unique connection to a lambda.
    connect(locations->dynamicLocation().data(), &data::DynamicLocation::doLocationLogout, this,
            &LocationsService::logoutFromLocation, Qt::UniqueConnection);
}

void LocationsService::dropPostponed()
{
    if (!m_postponement)
        return;
    QObject *watcher = m_postponement;
    m_postponement.clear();
    // Cut now, so a replaced set can never apply before the deletion runs.
    disconnect(account()->calls(), nullptr, watcher, nullptr);
    watcher->deleteLater();
}

void LocationsService::onSetLocation(const vx::cmd::location::SetLocation &command)
{
    data::call::PhonecallList *calls = account()->calls();
    if (!calls->hasCallOnSoftphone()) {
        // A newer set applied now makes any older waiting one stale.
        dropPostponed();
        account()->locations()->setCurrentLocations(command.locationList());
        return;
    }
    qCDebug(lcLocationService)
            << "received SetLocation during an active call, postponing the processing until all calls end";
    dropPostponed();
    auto *watcher = new QObject(this);
    m_postponement = watcher;
    const vx::cmd::location::LocationList list = command.locationList();
    connect(calls, &data::call::PhonecallList::callsCountChanged, watcher, [this, calls, list] {
        if (calls->hasCallOnSoftphone())
            return;
        qCDebug(lcLocationService) << "all calls ended, process SetLocation command now";
        dropPostponed();
        account()->locations()->setCurrentLocations(list);
    });
}

} // namespace service
