#include "conversation.h"

#include "data/account.h"

namespace data {

Conversation::Conversation(Account *account) : QObject(account), m_account(account)
{
    connect(account, &Account::clearData, this, [this] {
        setActiveParticipant({});
        setUnreadCounters({});
    });
}

Conversation::~Conversation() = default;

void Conversation::setActiveParticipant(const RosterItemPtr &participant)
{
    if (participant == m_activeParticipant)
        return;
    m_activeParticipant = participant;
    if (participant)
        refreshMessages();
    emit activeParticipantChanged();
}

void Conversation::setUnreadCounters(const QVariantHash &counters)
{
    m_unreadCounters = counters;
    emit unreadCountersChanged();
}

int Conversation::unreadMessagesSum() const
{
    int sum = 0;
    for (const QVariant &count : m_unreadCounters)
        sum += count.toInt();
    return sum;
}

int Conversation::unreadMessagesFor(const QString &name) const
{
    return m_unreadCounters.value(name).toInt();
}

void Conversation::refreshMessages()
{
    emit doRefreshMessages();
}

} // namespace data
