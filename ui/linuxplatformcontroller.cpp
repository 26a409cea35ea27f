#include "linuxplatformcontroller.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/environment.h"
#include "service/registry.h"
#include "ui/mainformcontroller.h"

Q_LOGGING_CATEGORY(lcLinuxPlatform, "service.LinuxPlatformController")

namespace ui {

class LinuxPlatformControllerPrivate
{
public:
};

LinuxPlatformController::LinuxPlatformController() : d(new LinuxPlatformControllerPrivate) {}

LinuxPlatformController::~LinuxPlatformController() = default;

void LinuxPlatformController::initController()
{
    // The Linux desktop reports no system theme; the theme (initialized
    // after us) reads this for its default.
    account()->environment()->setSystemThemeAvailable(false);

    // Without this connection a minimised start, a second start and the
    // tray's "Open" would leave the window where it is.
    const auto mainForm = registry()->get<MainFormController>();
    connect(mainForm.data(), &MainFormController::showMainForm, mainForm.data(),
            &MainFormController::onShowMainForm);
}

} // namespace ui
