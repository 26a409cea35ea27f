#pragma once

#include <QObject>
#include <QVariantHash>

#include "data/rosteritem.h"

namespace data {

class Account;

// The account's one chat view state: the open conversation (its active
// participant, a user or a group) and the unread counters of every
// conversation. It does no database or network work itself: it asks for it
// with request signals (do...) that the chat service answers.
class Conversation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::RosterItemQmlProxy activeParticipant READ activeParticipantProxy NOTIFY activeParticipantChanged)
    Q_PROPERTY(int unreadMessagesSum READ unreadMessagesSum NOTIFY unreadCountersChanged)

public:
    explicit Conversation(Account *account);
    ~Conversation() override;

    RosterItemPtr activeParticipant() const { return m_activeParticipant; }
    RosterItem *activeParticipantPtr() const { return m_activeParticipant.data(); }
    RosterItemQmlProxy activeParticipantProxy() const { return RosterItemQmlProxy(m_activeParticipant); }
    void setActiveParticipant(const RosterItemPtr &participant);

    QVariantHash unreadCounters() const { return m_unreadCounters; }
    // Stores the counters as a whole; emits unreadCountersChanged on every
    // call.
    void setUnreadCounters(const QVariantHash &counters);
    int unreadMessagesSum() const;
    Q_INVOKABLE int unreadMessagesFor(const QString &name) const;

public slots:
    // Asks for the open conversation's messages to be read again.
    void refreshMessages();

signals:
    void activeParticipantChanged();
    void unreadCountersChanged();
    void doRefreshMessages();
    // A chat message typed by the user is to be sent to the named participant.
    void doSendMessage(const QString &name, const QString &text);

private:
    Account *m_account;
    RosterItemPtr m_activeParticipant;
    QVariantHash m_unreadCounters;
};

} // namespace data
