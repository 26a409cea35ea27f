/*
 * Keeps the outbound routing state in step with its change signals: both setters return early on
 * an equal value and store the new one before emitting, so a directly connected slot reads it
 * back.
 */
#include "service/outboundrulecontrollerinterface.h"

#include "util/ui/callback.h"

namespace service {

OutboundRuleControllerInterface::OutboundRuleControllerInterface() = default;
OutboundRuleControllerInterface::~OutboundRuleControllerInterface() = default;

void OutboundRuleControllerInterface::setActiveRoute(const QString &route)
{
    if (route == m_activeRoute)
        return;
    m_activeRoute = route;
    emit activeRouteChanged();
}

void OutboundRuleControllerInterface::setSelectedRule(const data::OutboundRulePtr &rule)
{
    if (rule == m_selectedRule)
        return;
    m_selectedRule = rule;
    emit selectedRuleChanged();
}

} // namespace service
