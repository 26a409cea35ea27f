#pragma once

#include <QSharedPointer>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class SettingsStore;
}

namespace ui {
class ToastController;
}

namespace ui::log {

// The user-interface side of the debug mode: stores the user's switch and
// shows a permanent toast while the debug mode is on.
class LoggingController : public AbstractController
{
    Q_OBJECT
public:
    void initController() override;

public slots:
    void onDebugModeChanged();
    void onClientSideDebugModeChanged();

private:
    util::ServiceRef<ToastController> m_toastController;
    util::ServiceRef<service::SettingsStore> m_settings;
};

} // namespace ui::log
