#pragma once
// Controllers of the outbound routing without the QML engine they publish
// themselves to; the tests watch their signals instead of the views.
#include "../../support/headless.h"
#include "service/registry.h"
#include "service/telephony/outboundservice.h"
#include "ui/mainformcontroller.h"
#include "ui/telephony/outboundrulecontroller.h"

namespace vxtest {

using HeadlessMainFormController = vxtest::Headless<ui::MainFormController>;

using HeadlessOutboundRuleController = vxtest::HeadlessController<ui::OutboundRuleController>;

// Adds the outbound service and both controllers at their priorities.
inline void addOutboundRouting(service::Registry *registry)
{
    auto add = [registry](auto *service) {
        service->setPriority(100);
        registry->add(service);
    };
    add(static_cast<ui::MainFormController *>(new HeadlessMainFormController()));
    add(static_cast<ui::OutboundRuleController *>(new HeadlessOutboundRuleController()));
    add(new service::OutboundService());
}

} // namespace vxtest
