#include "data/call/phonecalllist.h"

#include "data/account.h"

namespace data::call {

PhonecallList::PhonecallList(Account *account) : QObject(account)
{
    if (account)
        connect(account, &Account::clearData, this, &PhonecallList::reset);
}

PhonecallList::~PhonecallList() = default;

PhonecallList *PhonecallList::of(Account *account)
{
    return account ? account->calls() : nullptr;
}

void PhonecallList::addPhonecall(const PhonecallPtr &phonecall)
{
    if (!phonecall || m_phonecalls.contains(phonecall))
        return;
    m_phonecalls.append(phonecall);
    emit newPhonecall(phonecall);
    emit newPhonecallInitialized(phonecall);
    emit callsCountChanged();
}

void PhonecallList::removePhonecall(const PhonecallPtr &phonecall)
{
    if (m_phonecalls.removeAll(phonecall) > 0)
        emit callsCountChanged();
}

void PhonecallList::setCallWaitingEnabled(bool enabled)
{
    if (enabled == m_callWaitingEnabled)
        return;
    m_callWaitingEnabled = enabled;
    emit callWaitingEnabledChanged();
}

void PhonecallList::reset()
{
    if (m_phonecalls.isEmpty())
        return;
    m_phonecalls.clear();
    emit callsCountChanged();
}

} // namespace data::call
