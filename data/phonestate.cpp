#include "phonestate.h"

#include "contact.h"
#include "util/threadparent.h"

namespace data {

PhoneState::PhoneState() : QObject(util::threadParent())
{
    keepCppOwnership(this);
}

PhoneStatePtr PhoneState::create()
{
    // Allocated on its own: the thread's default parent deletes the children
    // still attached when the thread ends (at exit for the GUI thread), which
    // an object sharing its block with the reference count cannot survive.
    return PhoneStatePtr(new PhoneState());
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
