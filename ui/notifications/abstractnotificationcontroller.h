#pragma once

#include <QList>
#include <QMetaObject>
#include <QSharedPointer>

#include "data/call/phonecall.h"
#include "data/call/pickupentry.h"
#include "data/chat/chatmessage.h"
#include "data/journal/journalentry.h"
#include "data/messenger/whatsappentry.h"
#include "data/rosteruser.h"
#include "proto/metatypes.h"
#include "rtc.pb.h"
#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace data {
class Group;
}

namespace ui {

class NotificationAreas;
class NotificationCallbacks;
class NotificationRules;

// Base of the two notification controllers. While a controller is active the
// account's models and services are wired to its notification slots; exactly
// one controller is active once the client database is ready. Both
// controllers hear the server's group-call events and re-emit them; only the
// active one's slots are connected to them.
class AbstractNotificationController : public AbstractController
{
    Q_OBJECT
public:
    AbstractNotificationController();
    ~AbstractNotificationController() override;

    bool isActive() const { return m_active; }

    // The callback requests of roster users, shared by both controllers of
    // this registry.
    NotificationCallbacks *callbacks() const;

public slots:
    void initController() override;

    virtual void activate();
    virtual void deactivate();
    virtual void closeAllNotifications() = 0;
    virtual void onNewChatMessage(data::ChatMessagePtr msg, bool isActive) = 0;
    virtual void onNewChatMessages(int messages, int chats) = 0;
    virtual void onNewPhonecall(data::call::PhonecallPtr phonecall) = 0;
    virtual void onActiveCallChanged();
    virtual void onJournalEntryAdded(data::JournalEntryPtr journalEntry, bool newEntry) = 0;
    virtual void onNewPickupEntry(QSharedPointer<data::pickup::PickupEntry> newEntry) = 0;
    virtual void onUserAdded(data::RosterUserPtr rosterUser) = 0;
    virtual void onNewConferenceCall() = 0;
    virtual void onGroupCallStarted(vx::proto::rtc::GroupCallStartedEvent msg) = 0;
    virtual void onGroupCallEnded(vx::proto::rtc::GroupCallEndedEvent msg) = 0;
    virtual void onWhatsappMessage(data::WhatsappEntryPtr entry) = 0;
    virtual void onWhatsappMessages(QList<data::WhatsappEntryPtr> entries) = 0;

public:
    // Called by the shared callback handler on the controller active at
    // that moment. firstRequest is false when the user asked again while an
    // earlier request was still waiting.
    virtual void showCallbackScheduled(const data::RosterUserPtr &user, bool firstRequest) = 0;
    // The user of a pending callback became available.
    virtual void showCallback(const data::RosterUserPtr &user) = 0;

signals:
    void groupCallStarted(vx::proto::rtc::GroupCallStartedEvent msg);
    void groupCallEnded(vx::proto::rtc::GroupCallEndedEvent msg);

protected:
    // The group in which somebody else started the call of msg; null when
    // the user started it, or the group is unknown or muted. initiatorPath
    // gets the starter's canonical path.
    QSharedPointer<data::Group> groupOfStartedCall(const vx::proto::rtc::GroupCallStartedEvent &msg,
                                                   QString *initiatorPath) const;

    // The client's other areas: the tone, what the user looks at, where a
    // click leads. Found at initController.
    NotificationAreas *areas() const { return m_areas.data(); }
    // Which events become notifications now, by the settings of the
    // window controller; both controllers ask it.
    NotificationRules rules() const;

    // Connections of the active state; subclasses append theirs in their
    // activate and lose them in the base deactivate.
    void keepConnection(const QMetaObject::Connection &connection) { m_connections.append(connection); }

private:
    util::ServiceRef<NotificationAreas> m_areas;
    QList<QMetaObject::Connection> m_connections;
    bool m_active = false;
};

} // namespace ui
