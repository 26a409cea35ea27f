#include "compositionroot.h"

#include <QMetaType>

#include "data/transportstates.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"
#include "ui/log/loggingcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

namespace {

template<typename T>
void create(service::Registry *registry, int priority)
{
    auto *object = new T();
    object->setPriority(priority);
    registry->add(object);
}

} // namespace

void createServices(service::Registry *registry)
{
    qRegisterMetaType<data::transportstates::Failed>();

    // Creation order; the priority alone orders configure, initialize and stop.
    create<service::SettingsStore>(registry, 10);
    create<service::StoreService>(registry, 15);
    create<ui::UILoader>(registry, 20);
    create<ui::ToastController>(registry, 21);
    create<service::ToastService>(registry, 22);
    create<ui::log::LoggingController>(registry, 25);
    create<service::PlatformService>(registry, 50);
    create<ui::VesmorTheme>(registry, 100);
    create<ui::MainFormController>(registry, 100);
}
