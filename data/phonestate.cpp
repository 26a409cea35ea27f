#include "phonestate.h"

#include "contact.h"

namespace data {

// Without a parent, like the client state: a user's phone state is replaced
// on every change of it, and one parent shared by every phone state of the
// thread would search its list of tens of thousands of children for each one
// that goes. Marked for C++ ownership instead, so that QML never collects one.
PhoneState::PhoneState() : QObject(nullptr)
{
    keepCppOwnership(this);
}

PhoneStatePtr PhoneState::create()
{
    // The object and its reference count in one allocation.
    return PhoneStatePtr::create();
}

void PhoneState::setType(int type)
{
    m_type = type;
    emit typeChanged();
}

void PhoneState::setRedirection(const QString &redirection)
{
    if (redirection == m_redirection)
        return;
    m_redirection = redirection;
    emit redirectionChanged();
}

void PhoneState::setIsPaired(bool isPaired)
{
    if (isPaired == m_isPaired)
        return;
    m_isPaired = isPaired;
    emit isPairedChanged();
}

} // namespace data
