#include "ui/notifications/notificationcallbacks.h"

#include "data/account.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "service/contacts/contactservice.h"
#include "service/registry.h"
#include "ui/notifications/abstractnotificationcontroller.h"

namespace ui {

NotificationCallbacks::NotificationCallbacks(service::Registry *registry) : QObject(registry), m_registry(registry)
{
    setObjectName(QStringLiteral("NotificationCallbacks"));
}

NotificationCallbacks *NotificationCallbacks::of(service::Registry *registry)
{
    if (auto *existing = registry->findChild<NotificationCallbacks *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new NotificationCallbacks(registry);
}

void NotificationCallbacks::addController(AbstractNotificationController *controller)
{
    if (!m_controllers.contains(controller))
        m_controllers.append(controller);
}

AbstractNotificationController *NotificationCallbacks::activeController() const
{
    for (const auto &controller : m_controllers) {
        if (controller && controller->isActive())
            return controller;
    }
    return nullptr;
}

data::RosterUserPtr NotificationCallbacks::findUser(const QString &name) const
{
    return m_registry->account()->roster()->find(name).dynamicCast<data::RosterUser>();
}

void NotificationCallbacks::watchUser(const data::RosterUserPtr &user)
{
    if (!user || m_watched.contains(user.data()))
        return;
    QObject *object = user.data();
    m_watched.insert(object);
    connect(object, &QObject::destroyed, this, [this, object] { m_watched.remove(object); });
    connect(user.data(), &data::RosterUser::doCallback, this, &NotificationCallbacks::onDoCallback);
}

void NotificationCallbacks::onDoCallback()
{
    if (auto *user = qobject_cast<data::RosterUser *>(sender()))
        request(user->name());
}

void NotificationCallbacks::request(const QString &name)
{
    AbstractNotificationController *controller = activeController();
    const data::RosterUserPtr user = findUser(name);
    if (!controller || !user)
        return;
    m_registry->get<service::ContactService>()->subscribeContact(qMakePair(kSubscriberId, name));
    // A repeated request re-arms the watch: one connection per user.
    disconnect(user.data(), &data::RosterUser::phoneStateChanged, this, &NotificationCallbacks::onPhoneStateChanged);
    connect(user.data(), &data::RosterUser::phoneStateChanged, this, &NotificationCallbacks::onPhoneStateChanged);
    const bool first = !m_pending.contains(name);
    if (first)
        m_pending.append(name);
    controller->showCallbackScheduled(user, first);
}

void NotificationCallbacks::onPhoneStateChanged()
{
    if (auto *user = qobject_cast<data::RosterUser *>(sender()))
        check(user->name());
}

void NotificationCallbacks::check(const QString &name)
{
    const data::RosterUserPtr user = findUser(name);
    if (!user || !m_pending.contains(name))
        return;
    const data::PhoneStatePtr state = user->phoneStatePtr();
    if (!state || state->type() != data::PhoneState::Available)
        return;
    // Without an active controller the callback keeps waiting.
    AbstractNotificationController *controller = activeController();
    if (!controller)
        return;
    m_pending.removeAll(name);
    disconnect(user.data(), &data::RosterUser::phoneStateChanged, this, &NotificationCallbacks::onPhoneStateChanged);
    // The contact service drops subscriptions only per subscriber, and the
    // subscriber is shared by every pending callback.
    if (m_pending.isEmpty())
        m_registry->get<service::ContactService>()->unsubscribeContacts(kSubscriberId);
    controller->showCallback(user);
}

} // namespace ui
