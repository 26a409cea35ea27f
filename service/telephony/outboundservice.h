#pragma once

#include <QString>

#include "data/telephony/outboundrule.h"
#include "message.pb.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace data::roster {
class RosterList;
}
namespace util::ui {
class Callback;
}

namespace service {

class ConnectionService;
class OutboundRuleControllerInterface;
class SettingsStore;
class ToastService;

// Keeps the outbound rules in step with the server: fetches the routes when
// a picker opens, asks for the route the user picked, follows the route the
// server pushes or names in each handshake answer, and restores the last
// pushed route from the settings once the roster is loaded.
class OutboundService : public AbstractService
{
    Q_OBJECT
public:
    OutboundService();
    ~OutboundService() override;

    void initialize() override;
    void stop() override;

    // Asks the server to make that rule's route active; an empty name sends
    // nothing.
    void setRoute(const QString &route);

    // The name a rule carries for a route name of the wire: a team's route
    // reduced to the team, other names unchanged.
    static QString ruleNameOf(const QString &wireName);
    // Whether the first roster item of that full name has a route among
    // those of the answer.
    static bool teamHasRoute(const data::roster::RosterList *roster,
                             const vx::proto::call::GetOutboundRoutesResponse &answer, const QString &teamName);

    // The pushed change of the active route, and the route of each
    // handshake answer.
    void onMessage(const vx::proto::call::OutboundRouteChangedEvent &event);
    void onMessage(const vx::proto::api::CreateSessionResponse &response);

public slots:
    // Fetches the routes and rebuilds the account's rule list.
    void requestRoutes();
    void onRosterInitialized();

private:
    // Answers on the callback whether the team of that full name has a
    // route.
    void onRequestRules(const QString &teamName, util::ui::Callback *callback);
    void applyHandshakeRoute(const vx::proto::call::OutboundRoute &route);
    // The user's own identity: the account with the prefix "default".
    data::OutboundRulePtr ownRule() const;
    // A rule of the roster item of that name, or of a contact made for it.
    data::OutboundRulePtr ruleFor(const QString &name, const QString &displayName, const QString &prefix) const;

    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<OutboundRuleControllerInterface> m_controller;
    util::ServiceRef<ToastService> m_toastService;
    util::ServiceRef<SettingsStore> m_settingsStore;
};

} // namespace service
