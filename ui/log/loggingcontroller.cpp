/*
 * Keeps the settings and the toast in step with the debug flags of the environment. Two
 * independent signals drive it: one leads to a write to the settings, the other adds or removes
 * the toast.
 */
#include "loggingcontroller.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/environment.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/toastcontroller.h"

Q_LOGGING_CATEGORY(lcLoggingController, "controller.LoggingController")

namespace ui::log {

void LoggingController::initController()
{
    m_toastController = registry()->get<ToastController>();
    m_settings = registry()->get<service::SettingsStore>();
    data::Environment *env = account()->environment();
    connect(env, &data::Environment::clientSideDebugModeChanged, this,
            &LoggingController::onClientSideDebugModeChanged);
    connect(env, &data::Environment::debugModeChanged, this, &LoggingController::onDebugModeChanged);
    // The signal reports only later changes, so a debug mode that is already on needs this call.
    // It comes after m_toastController is set, which the slot uses.
    onDebugModeChanged();
}

void LoggingController::onClientSideDebugModeChanged()
{
    m_settings->setBool(QStringLiteral("client~debugMode"), account()->environment()->clientSideDebugMode());
}

void LoggingController::onDebugModeChanged()
{
    if (account()->environment()->debugMode()) {
        m_toastController->addCustomToast(lcLoggingController(), data::ui::Toast::Error, tr("Debug mode is active"), -1,
                                          QStringLiteral("vxComponents/DebugModeToast.qml"),
                                          QStringLiteral("debugMode"), QVariantMap(), true);
    } else {
        // The tag must equal the one given to addCustomToast() above, or the toast would stay
        // after the debug mode ends.
        m_toastController->removeByTag(QStringLiteral("debugMode"));
    }
}

} // namespace ui::log
