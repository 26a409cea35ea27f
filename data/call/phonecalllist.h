#pragma once

#include <QList>
#include <QObject>

#include "data/call/phonecall.h"

namespace data {
class Account;
}

namespace data::call {

// The calls of all the user's devices. The account creates it as its child
// and it empties itself when the account clears its per-login data.
class PhonecallList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int callsCount READ callsCount NOTIFY callsCountChanged)
    Q_PROPERTY(bool callWaitingEnabled READ callWaitingEnabled NOTIFY callWaitingEnabledChanged)
public:
    explicit PhonecallList(Account *account);
    ~PhonecallList() override;

    // The account's call list.
    static PhonecallList *of(Account *account);

    int callsCount() const { return int(m_phonecalls.size()); }
    QList<PhonecallPtr> phonecalls() const { return m_phonecalls; }

    void addPhonecall(const PhonecallPtr &phonecall);
    void removePhonecall(const PhonecallPtr &phonecall);

    bool callWaitingEnabled() const { return m_callWaitingEnabled; }
    void setCallWaitingEnabled(bool enabled);

signals:
    void callsCountChanged();
    void callWaitingEnabledChanged();
    void newPhonecall(data::call::PhonecallPtr phonecall);
    void newPhonecallInitialized(data::call::PhonecallPtr phonecall);

private:
    void reset();

    QList<PhonecallPtr> m_phonecalls;
    bool m_callWaitingEnabled = false;
};

} // namespace data::call
