#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>

namespace data {
class RosterUser;
using RosterUserPtr = QSharedPointer<RosterUser>;
} // namespace data

namespace service {
class Registry;
}

namespace ui {

class AbstractNotificationController;

// Callback requests ("tell me when this colleague is free"), one place for
// both notification controllers: each roster user's doCallback reaches this
// handler once, the pending users are one list, and the controller that is
// active when a request arrives or a pending user becomes available is the
// one that shows it. Lives as a child of the registry.
class NotificationCallbacks : public QObject
{
    Q_OBJECT
public:
    // Contact-detail subscriber number of the notification controllers.
    static constexpr int kSubscriberId = 4;

    // The registry's instance, made on first use.
    static NotificationCallbacks *of(service::Registry *registry);

    void addController(AbstractNotificationController *controller);
    // Connects the user's doCallback to this handler, once per user object.
    void watchUser(const data::RosterUserPtr &user);

    // Names of the users whose callback waits for them to become available.
    QStringList pending() const { return m_pending; }

    // The request steps for the named user, as doCallback runs them.
    void request(const QString &name);

private:
    explicit NotificationCallbacks(service::Registry *registry);

    AbstractNotificationController *activeController() const;
    data::RosterUserPtr findUser(const QString &name) const;
    void onDoCallback();
    void onPhoneStateChanged();
    void check(const QString &name);

    service::Registry *m_registry;
    QList<QPointer<AbstractNotificationController>> m_controllers;
    QSet<QObject *> m_watched;
    QStringList m_pending;
};

} // namespace ui
