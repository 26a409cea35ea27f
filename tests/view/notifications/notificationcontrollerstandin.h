/*
 * Keeps a set of plain public fields and exposes them to QML through the property system, with one
 * signal, changed(), shared by the properties that may vary. A write through a property emits that
 * signal by itself when the value differs, and every binding on a varying property is then read
 * again. A write to a field from C++ emits nothing, so the writer has to emit changed(). Calls to
 * the invokable methods either leave a trace in the list of closed ids or do nothing.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Stands in for the notification controller in the views: the settings its
// page shows and edits, kept in memory, and what the notification windows
// read of their controller. No window is opened.
class FakeNotificationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool nativeAvailable MEMBER nativeAvailable CONSTANT)
    Q_PROPERTY(bool nativeEnabled MEMBER nativeEnabled NOTIFY changed)
    Q_PROPERTY(int callNotificationIndex MEMBER callNotificationIndex NOTIFY changed)
    Q_PROPERTY(int missedCallNotificationIndex MEMBER missedCallNotificationIndex NOTIFY changed)
    Q_PROPERTY(bool pickupNotificationEnabled MEMBER pickupNotificationEnabled NOTIFY changed)
    Q_PROPERTY(bool groupCallNotificationEnabled MEMBER groupCallNotificationEnabled NOTIFY changed)
    Q_PROPERTY(bool messagesEnabled MEMBER messagesEnabled NOTIFY changed)
    Q_PROPERTY(bool whatsappNotificationEnabled MEMBER whatsappNotificationEnabled NOTIFY changed)
    Q_PROPERTY(int messagesDuration MEMBER messagesDuration NOTIFY changed)
    Q_PROPERTY(int messagesCloseTimeout READ messagesCloseTimeout NOTIFY changed)
    Q_PROPERTY(bool messagetoneEnabled MEMBER messagetoneEnabled NOTIFY changed)
    Q_PROPERTY(bool notificationsSuppressedGroup MEMBER notificationsSuppressedGroup NOTIFY changed)
    Q_PROPERTY(bool notificationsSuppressedScreenshare MEMBER notificationsSuppressedScreenshare NOTIFY changed)
    Q_PROPERTY(int notificationWidth MEMBER notificationWidth CONSTANT)
    Q_PROPERTY(int notificationHeight MEMBER notificationHeight CONSTANT)
    Q_PROPERTY(int idleWindowFlags MEMBER windowFlags CONSTANT)
    Q_PROPERTY(int activeWindowFlags MEMBER windowFlags CONSTANT)
    Q_PROPERTY(QStringList closed MEMBER closed NOTIFY changed)
public:
    // Declared CONSTANT, as are the sizes and window flags: bindings are not told of a later
    // change, so set it before the view loads.
    bool nativeAvailable = false;
    bool nativeEnabled = false;
    int callNotificationIndex = 0;
    int missedCallNotificationIndex = 0;
    bool pickupNotificationEnabled = true;
    bool groupCallNotificationEnabled = true;
    bool messagesEnabled = true;
    bool whatsappNotificationEnabled = true;
    int messagesDuration = 10;
    bool messagetoneEnabled = true;
    bool notificationsSuppressedGroup = true;
    bool notificationsSuppressedScreenshare = true;
    int notificationWidth = 390;
    int notificationHeight = 270;
    // Read under two property names, idleWindowFlags and activeWindowFlags, so both states give
    // the same flags.
    int windowFlags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    // Ids in the order they were closed, duplicates kept.
    QStringList closed;

    // Seconds to milliseconds: the default 10 gives 10000. It follows messagesDuration because
    // both notify through changed().
    int messagesCloseTimeout() const { return messagesDuration * 1000; }

    // Leaves the list of closed ids as it is; just closeNotificationById() adds to it.
    Q_INVOKABLE void closeAllNotifications() {}
    Q_INVOKABLE void closeNotificationById(const QString &id)
    {
        // Appending goes past the property's own write, hence the emit by hand below.
        closed << id;
        emit changed();
    }
    Q_INVOKABLE void onOpenConversation(const QString &) {}

signals:
    void changed();
};
