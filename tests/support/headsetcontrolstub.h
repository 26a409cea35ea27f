#pragma once

#include <QObject>

#include "headset/abstractheadset.h"
#include "service/registry.h"
#include "service/toastservice.h"

namespace vxtest {

// Stands in for the headset controller above the vendors: parents them,
// lends them the registry and removes their offer toasts through the toast
// service, as the controller does.
class HeadsetControlStub : public QObject, public ui::headset::HeadsetControl
{
public:
    explicit HeadsetControlStub(service::Registry *registry) : m_registry(registry) {}
    QObject *headsetParent() override { return this; }
    service::Registry *headsetRegistry() const override { return m_registry; }
    void removeHeadsetToasts(ui::headset::AbstractHeadset *headset) override
    {
        emit m_registry->get<service::ToastService>()->removeByTag(toastTag(headset));
    }

private:
    service::Registry *m_registry;
};

} // namespace vxtest
