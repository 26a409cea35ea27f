#include "ui/notifications/desktopnotificationcontroller.h"

#include "ui/notificationareas.h"

namespace ui {

void DesktopNotificationController::activate()
{
    AbstractNotificationController::activate();
    keepConnection(
            connect(areas(), &NotificationAreas::newPdfFaxJob, this, &DesktopNotificationController::onNewPdfFaxJob));
}

void DesktopNotificationController::deactivate()
{
    // The base drops every connection kept for the active state, the fax
    // job's among them.
    AbstractNotificationController::deactivate();
}

} // namespace ui
