#pragma once

#include "ui/notificationareas.h"

// The client's areas as the notifications see them: each request goes to
// the controller of its area, looked up in the registry when it is made.
// Registered beside the notification controllers, before them. It names the
// controllers of every area of the ui layer, so it is built here, with the
// program's composition, and not at that layer's root.
class ClientNotificationAreas : public ui::NotificationAreas
{
    Q_OBJECT
public:
    ClientNotificationAreas();
    ~ClientNotificationAreas() override;

    void initialize() override;

    void playNotificationSound() override;
    bool isSharingScreen() const override;
    bool showsMessengerConversation(const QString &number) const override;

    void openMainLayout() override;
    void showUnreadMessages() override;
    void openConversation(const QString &name) override;
    void selectMessengerEntry(const QString &name) override;
    void openJournalDetails(const QString &name) override;
    void selectDoorbell(const QString &name) override;
    void openDoorbellVideo(const QString &name, const QString &url) override;
};
