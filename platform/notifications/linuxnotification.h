#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace ui {

// One notification of the desktop's notification service
// ("org.freedesktop.Notifications" on the session bus). The kinds supply tag,
// title, body, icon and actions; the owner files the object under its tag,
// shows it and closes it. The destructor withdraws nothing: whoever drops a
// shown notification calls close() first.
//
// Every D-Bus call here is synchronous and runs in the GUI thread.
class LinuxNotification : public QObject
{
    Q_OBJECT
public:
    using ActionHandler = std::function<void(const QMap<QString, QString> &)>;

    // The action the notification server invokes for a click on the body.
    static inline const QString DefaultAction = QStringLiteral("default");
    // The icon shown for a contact without a picture of its own.
    static inline const QString PlaceholderIcon = QStringLiteral("dark-person-icon");

    LinuxNotification(const QString &iconDir, bool critical, QObject *parent = nullptr);
    ~LinuxNotification() override;

    virtual QString tag() const = 0;
    virtual QString title() const = 0;
    virtual QStringList body() const = 0;
    virtual QString icon() const;
    // Action key and label, alternating, in the order the service shows them.
    virtual QStringList actions() const = 0;
    virtual QStringList detailLines() const;
    virtual bool isResident() const;
    virtual bool isCritical() const;
    virtual bool suppressSound() const;
    // Sends the notification, or updates it in place while it holds an id.
    // False when the service could not be reached or refused it; a shown
    // notification keeps its id then, so close() still withdraws it.
    virtual bool show();
    virtual void close();
    virtual void invokeAction(const QString &actionKey, const QMap<QString, QString> &parameters);
    virtual void refresh();

    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    void setSuppressSound(bool suppress) { m_suppressSound = suppress; }
    // The id the service gave the notification on screen; 0 for none.
    quint32 notificationId() const { return m_id; }

    // "file://<icon folder>/<name>.png" with every "/" of the name made "-",
    // or an empty text when there is no such file.
    QString iconUrl(const QString &name) const;

    // Forgets the cached capabilities of the service (tests swap services).
    static void resetServiceCache();

signals:
    void doHide();
    void clicked();
    void closedByUser();
    void actionInvoked(const QString &actionKey);
    void doRequestActive();

public slots:
    virtual void onClicked();
    virtual void hide();
    void onDbusNotificationClosed(uint id, uint reason);

protected slots:
    // Each kind reacts to the service's "ActionInvoked" here; every live
    // notification sees every report and ignores those of other ids.
    virtual void onDbusActionInvoked(uint id, const QString &actionKey);

protected:
    // Subscribes the service's "ActionInvoked" to onDbusActionInvoked; the
    // kinds call it at the end of their constructors.
    void subscribeActionInvoked();
    bool sendNotify();
    // Runs the handler registered under the key; false when there is none.
    bool runHandler(const QString &actionKey);

    QString m_iconDir;
    bool m_critical = false;
    bool m_suppressSound = false;
    bool m_shown = false;
    quint32 m_id = 0;
    std::map<QString, ActionHandler> m_actionHandlers;
};

} // namespace ui
