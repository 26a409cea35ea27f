#pragma once

#include "ui/notifications/abstractnotificationcontroller.h"
#include "ui/pdffaxjob.h"

namespace ui {

// Adds the watched fax folder's jobs to the notified events.
class DesktopNotificationController : public AbstractNotificationController
{
    Q_OBJECT
public slots:
    void activate() override;
    void deactivate() override;
    virtual void onNewPdfFaxJob(ui::PDFFaxJobPtr job) = 0;
};

} // namespace ui
