#pragma once

#include <QString>

#include "service/abstractservice.h"
#include "ui/pdffaxjob.h"

namespace ui {

// What the two notification controllers need of the client's other areas:
// the tone, whether the user already looks at what a notification would
// show, the places a click on a notification opens, and the fax area's new
// jobs. The notifications know the areas only through it: the application
// registers the one object that implements it (before the notification
// controllers), and they find it through the registry's implementation
// lookup.
class NotificationAreas : public service::AbstractService
{
    Q_OBJECT
public:
    // The notification tone, at the ringtone speaker.
    virtual void playNotificationSound() = 0;
    // Whether the user shares the screen now.
    virtual bool isSharingScreen() const = 0;
    // Whether the messenger conversation with that number is open and
    // follows new lines, so that its new message is in sight.
    virtual bool showsMessengerConversation(const QString &number) const = 0;

    // The main window's layout of contacts and conversations.
    virtual void openMainLayout() = 0;
    // The main layout with the contacts that have unread messages.
    virtual void showUnreadMessages() = 0;
    virtual void openConversation(const QString &name) = 0;
    virtual void selectMessengerEntry(const QString &name) = 0;
    virtual void openJournalDetails(const QString &name) = 0;
    // The doorbell whose call rings, for the doorbell's window.
    virtual void selectDoorbell(const QString &name) = 0;
    virtual void openDoorbellVideo(const QString &name, const QString &url) = 0;

signals:
    // A PDF of the watched fax folder became a job.
    void newPdfFaxJob(ui::PDFFaxJobPtr job);
};

} // namespace ui
