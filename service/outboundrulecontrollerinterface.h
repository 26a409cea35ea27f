#pragma once

#include <QString>

#include "data/telephony/outboundrule.h"
#include "service/abstractservice.h"

namespace util::ui {
class Callback;
}

namespace service {

// The outbound routing state the views show and the services share: the
// rule the user calls out as and the name of the route the server reports
// active. The outbound service writes both; the call service reads the
// active route to find the dial prefix. The views' controller implements
// it, so the service layer never includes the controller.
class OutboundRuleControllerInterface : public AbstractService
{
    Q_OBJECT
    Q_MOC_INCLUDE("util/ui/callback.h")
    Q_PROPERTY(QString activeRoute READ activeRoute WRITE setActiveRoute NOTIFY activeRouteChanged)
    Q_PROPERTY(data::OutboundRuleQmlProxy selectedRule READ selectedRuleProxy NOTIFY selectedRuleChanged)
public:
    OutboundRuleControllerInterface();
    ~OutboundRuleControllerInterface() override;

    QString activeRoute() const { return m_activeRoute; }
    void setActiveRoute(const QString &route);
    data::OutboundRulePtr selectedRule() const { return m_selectedRule; }
    data::OutboundRuleQmlProxy selectedRuleProxy() const { return data::OutboundRuleQmlProxy(m_selectedRule); }
    // A new rule object for the same route counts as a change.
    void setSelectedRule(const data::OutboundRulePtr &rule);

signals:
    // A route picker opened: the rules are fetched again.
    void dropDownOpened();
    // Whether the team of that full name has an outbound route: success or
    // failure on the callback.
    void requestRules(QString teamName, util::ui::Callback *callback);
    void activeRouteChanged();
    void selectedRuleChanged();

private:
    QString m_activeRoute;
    data::OutboundRulePtr m_selectedRule;
};

} // namespace service
