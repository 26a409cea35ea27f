/*
 * Maps the server's outbound routes to the account's rules and tells the rule controller which
 * rule is selected and which route is active. initialize() has to run first, because it looks up
 * the services the other methods use and subscribes to the roster, the controller and two server
 * messages. A request goes out through a dispatcher created for it, and the listener on that
 * dispatcher handles the answer later. A successful answer to setRoute() changes nothing here: the
 * active route moves with a change event or a session answer. The last event is also stored, so
 * that its rule can be selected again when the roster has loaded.
 */
#include "service/telephony/outboundservice.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

#include "api.pb.h"
#include "call.pb.h"
#include "data/account.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/telephony/outboundrulelist.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/outboundrulecontrollerinterface.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "util/ui/callback.h"

Q_LOGGING_CATEGORY(lcOutboundService, "service.OutboundService")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// The three active keys are written together by the change event handler and read back in
// onRosterInitialized(). The name is stored as it came over the wire, or as the account's name if
// the event had none, so a reader must pass it through ruleNameOf() before comparing it.
const QString KeyName = QStringLiteral("outboundrule~active~name");
const QString KeyDisplayName = QStringLiteral("outboundrule~active~displayName");
const QString KeyPrefix = QStringLiteral("outboundrule~active~prefix");
const QString KeyHistory = QStringLiteral("outboundrule~history");

} // namespace

OutboundService::OutboundService() = default;
OutboundService::~OutboundService() = default;

// Brings wire names into the form that roster lookups and comparisons use. setRoute() goes the
// other way for queues by appending "/outboundroute" to the path.
QString OutboundService::ruleNameOf(const QString &wireName)
{
    if (wireName.startsWith(data::resource::QueuePrefix))
        return data::resource::queuePathOfOutboundRoute(wireName);
    return wireName;
}

bool OutboundService::teamHasRoute(const data::roster::RosterList *roster,
                                   const vx::proto::call::GetOutboundRoutesResponse &answer, const QString &teamName)
{
    const QList<data::RosterItemPtr> items = roster->items();
    // Full names need not be unique. The first match in roster order decides, and a later item of
    // the same name is not tried even if that one has a route.
    const auto team = std::find_if(items.cbegin(), items.cend(), [&teamName](const data::RosterItemPtr &item) {
        return item->fullName() == teamName;
    });
    if (team == items.cend())
        return false;
    for (const auto &route : answer.outbound_routes()) {
        // The comparison uses the item's resource name, not the full name it was found by, because
        // the reduced route name is a resource name too.
        if (ruleNameOf(QString::fromStdString(route.name())) == (*team)->name())
            return true;
    }
    return false;
}

void OutboundService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    m_controller = registry()->implementation<OutboundRuleControllerInterface>();
    m_toastService = registry()->get<ToastService>();
    m_settingsStore = registry()->get<SettingsStore>();
    // The stored rule waits for this signal because ruleFor() searches the roster. With an
    // unloaded roster the search would miss and give a bare contact instead of the roster item.
    connect(account()->roster(), &data::roster::RosterList::initialized, this, &OutboundService::onRosterInitialized);
    m_connectionService->listener().addListener<vx::proto::call::OutboundRouteChangedEvent>(
            ServerMessage::kOutboundRouteChangedEvent, this);
    m_connectionService->listener().addListener<vx::proto::api::CreateSessionResponse>(
            ServerMessage::kCreateSessionResponse, this);
    connect(m_controller.data(), &OutboundRuleControllerInterface::requestRules, this,
            &OutboundService::onRequestRules);
}

void OutboundService::stop()
{
    // The own identity's rule holds the account: let it go with the rules.
    if (account())
        account()->outboundRuleList()->setRules({});
    if (m_controller)
        m_controller->setSelectedRule({});
}

// Stands for the case where the server names no route. requestRoutes() also puts it at the head of
// the list, ahead of the server's routes.
data::OutboundRulePtr OutboundService::ownRule() const
{
    return data::OutboundRule::create(registry()->account(), QStringLiteral("default"));
}

data::OutboundRulePtr OutboundService::ruleFor(const QString &name, const QString &displayName,
                                               const QString &prefix) const
{
    // A roster item wins over the display name passed in, which is used only for the contact made
    // when the lookup finds nothing.
    if (const data::RosterItemPtr item = account()->roster()->find(name))
        return data::OutboundRule::create(item, prefix);
    const data::ContactPtr contact = data::Contact::create(name);
    contact->setFullName(displayName);
    return data::OutboundRule::create(contact, prefix);
}

void OutboundService::requestRoutes()
{
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // The answer comes later, so the listener holds a guarded pointer and tests it before use. A
    // failed outcome returns at the same place and leaves the previous rule list as it was.
    const QPointer<OutboundService> self(this);
    dispatcher->listener().addListener<vx::proto::call::GetOutboundRoutesResponse>(
            ServerMessage::kGetOutboundRoutesResponse,
            [self](const vx::proto::call::GetOutboundRoutesResponse &answer) {
                if (!self || answer.outcome() != vx::proto::call::GetOutboundRoutesResponse::OUTCOME_SUCCESS)
                    return;
                // Starting with the own rule means a successful answer never leaves the list
                // empty: no routes give one rule, two routes give three.
                QList<data::OutboundRulePtr> rules{self->ownRule()};
                for (const auto &route : answer.outbound_routes())
                    rules << self->ruleFor(ruleNameOf(QString::fromStdString(route.name())),
                                           QString::fromStdString(route.display_name()),
                                           QString::fromStdString(route.prefix()));
                data::Account *account = self->account();
                account->outboundRuleList()->setRules(rules);
                // The proxy models are refreshed after setRules(), so that they work on the new
                // rules and not on the old ones.
                account->outboundRuleListProxyModel()->refresh();
                account->outboundRuleListThreeProxyModel()->refresh();
                account->outboundRuleListRedirectionProxyModel()->refresh();
            });
    ClientMessage msg;
    msg.mutable_getoutboundroutesrequest();
    // Sent last, when the listener is in place, so that the answer cannot arrive unheard. The
    // other requests here keep the same order.
    dispatcher->sendMessage(msg);
}

void OutboundService::setRoute(const QString &route)
{
    if (route.isEmpty())
        return;
    ClientMessage msg;
    auto *request = msg.mutable_setoutboundrouterequest();
    // A user's own path such as "users/user7" is not sent by name. The request then goes out with
    // the name unset, matching the event handler, which reads an empty name as the own identity.
    if (!route.startsWith(QLatin1String("users/user"))) {
        // A queue path "Q" becomes "Q/outboundroute", the form that ruleNameOf() reduces again
        // when the server reports the route. Names of other kinds go out unchanged.
        const QString name =
                route.startsWith(data::resource::QueuePrefix) ? QStringLiteral("%1/outboundroute").arg(route) : route;
        request->set_name(name.toStdString());
    }
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // The listener captures only the toast service and not this object, since showing a toast is
    // all it does with the answer.
    const util::ServiceRef<ToastService> toasts = m_toastService;
    dispatcher->listener().addListener<vx::proto::call::SetOutboundRouteResponse>(
            ServerMessage::kSetOutboundRouteResponse,
            [toasts](const vx::proto::call::SetOutboundRouteResponse &answer) {
                if (!toasts)
                    return;
                switch (answer.outcome()) {
                case vx::proto::call::SetOutboundRouteResponse::OUTCOME_ERROR:
                    emit toasts->warning(lcOutboundService(),
                                         tr("Something went wrong on setting outbound route, restoring to last"),
                                         QStringLiteral("routeChangeError"), ToastMs);
                    break;
                case vx::proto::call::SetOutboundRouteResponse::OUTCOME_NOTFOUND:
                    emit toasts->warning(lcOutboundService(),
                                         tr("Given outbound route not found on server, restoring to last"),
                                         QStringLiteral("routeNotFound"), ToastMs);
                    break;
                default:
                    // The new route arrives with the server's change event.
                    break;
                }
            });
    dispatcher->sendMessage(msg);
}

// Does three things with a pushed route: stores it for the next start, selects a matching rule and
// sets the active route. An empty name means the user's own identity throughout.
void OutboundService::onMessage(const vx::proto::call::OutboundRouteChangedEvent &event)
{
    const QString name = QString::fromStdString(event.outbound_route().name());
    const QString displayName = QString::fromStdString(event.outbound_route().display_name());
    const QString prefix = QString::fromStdString(event.outbound_route().prefix());
    if (!name.isEmpty()) {
        m_settingsStore->setValues({{KeyName, name}, {KeyDisplayName, displayName}, {KeyPrefix, prefix}});
    } else {
        // Storing the account's own name instead of an empty one lets onRosterInitialized() tell
        // "own identity was active", where the names are equal, from "nothing stored yet", where
        // the name is empty.
        m_settingsStore->setValues(
                {{KeyName, account()->name()}, {KeyDisplayName, account()->fullName()}, {KeyPrefix, QString()}});
    }

    QString activeRoute;
    data::OutboundRulePtr rule;
    if (name.startsWith(data::resource::QueuePrefix)) {
        activeRoute = ruleNameOf(name);
        // A queue that is not in the roster leaves the rule null. The controller then keeps its
        // selected rule, while the active route still changes to the queue.
        if (const data::RosterItemPtr item = account()->roster()->find(activeRoute))
            rule = data::OutboundRule::create(item, prefix);
    } else if (!name.isEmpty()) {
        activeRoute = name;
        // Names other than queues get a contact straight from the event's data. Unlike ruleFor(),
        // this branch does not look in the roster.
        const data::ContactPtr contact = data::Contact::create(name);
        contact->setFullName(displayName);
        rule = data::OutboundRule::create(contact, prefix);
    } else {
        activeRoute = account()->name();
        rule = ownRule();
    }
    if (rule)
        m_controller->setSelectedRule(rule);
    m_controller->setActiveRoute(activeRoute);
}

void OutboundService::onMessage(const vx::proto::api::CreateSessionResponse &response)
{
    // After every other reader of the answer: the identity service names
    // the account from it, and the own identity's route is that name.
    const vx::proto::call::OutboundRoute route = response.outbound_route();
    // The route is captured by value because the response is only a reference, which the queued
    // call may outlive. With this object as context, Qt drops the call if the service is destroyed
    // first.
    QMetaObject::invokeMethod(
            this, [this, route] { applyHandshakeRoute(route); }, Qt::QueuedConnection);
}

// Applies the route named at session start. It writes nothing to the settings, so the stored route
// remains that of the last change event.
void OutboundService::applyHandshakeRoute(const vx::proto::call::OutboundRoute &route)
{
    const QString name = QString::fromStdString(route.name());
    QString activeRoute;
    if (!name.isEmpty()) {
        activeRoute = ruleNameOf(name);
        // The rule is set before the check for an unchanged route below, so a new display name or
        // prefix reaches the controller even when the route's name is the same.
        m_controller->setSelectedRule(ruleFor(activeRoute, QString::fromStdString(route.display_name()),
                                              QString::fromStdString(route.prefix())));
    } else {
        activeRoute = account()->name();
        m_controller->setSelectedRule(ownRule());
    }
    // An empty route never counts as already active. Without that test, an account with no name
    // would match a controller whose route is still empty and skip the setup.
    if (!activeRoute.isEmpty() && m_controller->activeRoute() == activeRoute) {
        qCDebug(lcOutboundService) << "Outbound route" << activeRoute << "already active, skipping setup";
        return;
    }
    m_controller->setActiveRoute(activeRoute);
}

// Restores only the selected rule. The active route is left alone, because that comes from the
// server and the stored one may be outdated.
void OutboundService::onRosterInitialized()
{
    QString name = m_settingsStore->value(KeyName, QString()).toString();
    const QString displayName = m_settingsStore->value(KeyDisplayName, QString()).toString();
    const QString prefix = m_settingsStore->value(KeyPrefix, QString()).toString();
    // Done before the early return, so the recent routes are loaded even when no active route was
    // ever stored.
    account()->outboundRuleListThreeProxyModel()->setRecentRoutes(m_settingsStore->stringList(KeyHistory));
    if (name.isEmpty())
        return;
    name = ruleNameOf(name);
    if (name == account()->name())
        m_controller->setSelectedRule(ownRule());
    else
        m_controller->setSelectedRule(ruleFor(name, displayName, prefix));
}

void OutboundService::onRequestRules(const QString &teamName, util::ui::Callback *callback)
{
    if (!callback)
        return;
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    const QPointer<OutboundService> self(this);
    // The callback has its own guard besides the service's, as either may be gone when the answer
    // arrives. In that case neither success nor failure is emitted.
    const QPointer<util::ui::Callback> target(callback);
    dispatcher->listener().addListener<vx::proto::call::GetOutboundRoutesResponse>(
            ServerMessage::kGetOutboundRoutesResponse,
            [self, target, teamName](const vx::proto::call::GetOutboundRoutesResponse &answer) {
                if (!self || !target)
                    return;
                // The outcome field is not consulted: an answer without routes, an unknown team
                // and a team without a route all end in the failure signal.
                if (teamHasRoute(self->account()->roster(), answer, teamName))
                    emit target->success(QVariantMap());
                else
                    emit target->failure(QString());
            });
    ClientMessage msg;
    msg.mutable_getoutboundroutesrequest();
    dispatcher->sendMessage(msg);
}

} // namespace service
