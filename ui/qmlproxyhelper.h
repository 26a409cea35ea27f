#pragma once

#include <QObject>

#include "data/account.h"
#include "data/chat/group.h"
#include "data/contact.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/phonebookentry.h"
#include "data/rosteritem.h"
#include "data/rosteruser.h"
#include "data/teams/teamentry.h"

namespace util {

// Turns one value wrapper into another that holds the same shared object, so
// that a view can hand a roster user, a group or a phonebook entry to a
// component that takes a contact or a roster item. QML reaches it as the
// singleton QmlProxyHelper of "net.vesmor.qmlProxy".
class QmlProxyHelper : public QObject
{
    Q_OBJECT
public:
    explicit QmlProxyHelper(QObject *parent = nullptr);

    Q_INVOKABLE data::ContactQmlProxy toContactQmlProxy(const data::RosterItemQmlProxy &value) const;
    Q_INVOKABLE data::ContactQmlProxy toContactQmlProxy(const data::ExtensionSwitchQmlProxy &value) const;
    Q_INVOKABLE data::ContactQmlProxy toContactQmlProxy(const data::DoorbellQmlProxy &value) const;
    Q_INVOKABLE data::ContactQmlProxy toContactQmlProxy(const data::PhonebookEntryQmlProxy &value) const;
    Q_INVOKABLE data::ContactQmlProxy toContactQmlProxy(const data::RosterUserQmlProxy &value) const;
    Q_INVOKABLE data::ContactQmlProxy toContactQmlProxy(const data::GroupQmlProxy &value) const;
    Q_INVOKABLE data::ContactQmlProxy toContactQmlProxy(const data::AccountQmlProxy &value) const;

    Q_INVOKABLE data::RosterItemQmlProxy toRosterItemQmlProxy(const data::GroupQmlProxy &value) const;
    Q_INVOKABLE data::RosterItemQmlProxy toRosterItemQmlProxy(const data::TeamEntryQmlProxy &value) const;
    Q_INVOKABLE data::RosterItemQmlProxy toRosterItemQmlProxy(const data::AccountQmlProxy &value) const;
    Q_INVOKABLE data::RosterItemQmlProxy toRosterItemQmlProxy(const data::RosterUserQmlProxy &value) const;

    Q_INVOKABLE data::PhonebookEntryQmlProxy emptyPhonebookEntryQmlProxy() const;
};

} // namespace util
