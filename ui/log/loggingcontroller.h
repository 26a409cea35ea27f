#pragma once

#include <QSharedPointer>

#include "ui/abstractcontroller.h"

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
    QSharedPointer<ToastController> m_toastController;
    QSharedPointer<service::SettingsStore> m_settings;
};

} // namespace ui::log
