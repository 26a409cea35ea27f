/*
 * Rewraps the object behind one value wrapper in a wrapper of another type. Each conversion takes
 * the pointer from the source's itemPtr() and constructs the target from it, so it compiles only
 * while the target can be built from that pointer. The helper keeps no state between calls.
 */
#include "qmlproxyhelper.h"

namespace util {

QmlProxyHelper::QmlProxyHelper(QObject *parent) : QObject(parent) {}

data::ContactQmlProxy QmlProxyHelper::toContactQmlProxy(const data::RosterItemQmlProxy &value) const
{
    return data::ContactQmlProxy(value.itemPtr());
}

data::ContactQmlProxy QmlProxyHelper::toContactQmlProxy(const data::ExtensionSwitchQmlProxy &value) const
{
    return data::ContactQmlProxy(value.itemPtr());
}

data::ContactQmlProxy QmlProxyHelper::toContactQmlProxy(const data::DoorbellQmlProxy &value) const
{
    return data::ContactQmlProxy(value.itemPtr());
}

data::ContactQmlProxy QmlProxyHelper::toContactQmlProxy(const data::PhonebookEntryQmlProxy &value) const
{
    return data::ContactQmlProxy(value.itemPtr());
}

data::ContactQmlProxy QmlProxyHelper::toContactQmlProxy(const data::RosterUserQmlProxy &value) const
{
    return data::ContactQmlProxy(value.itemPtr());
}

data::ContactQmlProxy QmlProxyHelper::toContactQmlProxy(const data::GroupQmlProxy &value) const
{
    return data::ContactQmlProxy(value.itemPtr());
}

data::ContactQmlProxy QmlProxyHelper::toContactQmlProxy(const data::AccountQmlProxy &value) const
{
    return data::ContactQmlProxy(value.itemPtr());
}

// Groups, accounts and roster users can become either a contact or a roster item, so the target is
// part of the method name: overloads cannot be told apart by return type alone.
data::RosterItemQmlProxy QmlProxyHelper::toRosterItemQmlProxy(const data::GroupQmlProxy &value) const
{
    return data::RosterItemQmlProxy(value.itemPtr());
}

data::RosterItemQmlProxy QmlProxyHelper::toRosterItemQmlProxy(const data::TeamEntryQmlProxy &value) const
{
    return data::RosterItemQmlProxy(value.itemPtr());
}

data::RosterItemQmlProxy QmlProxyHelper::toRosterItemQmlProxy(const data::AccountQmlProxy &value) const
{
    return data::RosterItemQmlProxy(value.itemPtr());
}

data::RosterItemQmlProxy QmlProxyHelper::toRosterItemQmlProxy(const data::RosterUserQmlProxy &value) const
{
    return data::RosterItemQmlProxy(value.itemPtr());
}

data::PhonebookEntryQmlProxy QmlProxyHelper::emptyPhonebookEntryQmlProxy() const
{
    // The only result here that is not built from an existing item.
    return data::PhonebookEntryQmlProxy();
}

} // namespace util
