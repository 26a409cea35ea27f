#include "ui/notifications/desktopnotificationcontroller.h"

#include "service/registry.h"
#include "ui/fax/pdfwatchercontroller.h"

namespace ui {

void DesktopNotificationController::activate()
{
    AbstractNotificationController::activate();
    const auto watcher = registry()->get<PDFWatcherController>();
    keepConnection(connect(watcher.data(), &PDFWatcherController::newPdfFaxJob, this,
                           &DesktopNotificationController::onNewPdfFaxJob));
}

void DesktopNotificationController::deactivate()
{
    // The base drops every connection kept for the active state, the fax
    // job's among them.
    AbstractNotificationController::deactivate();
}

} // namespace ui
