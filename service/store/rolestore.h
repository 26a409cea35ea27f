#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include "service/store/abstractstore.h"

namespace data {
class Role;
using RolePtr = QSharedPointer<Role>;
} // namespace data

namespace service::store {

// The roles of the roster (`role`) and their memberships (`rosterrole`).
// Roster entries are named by their `roster` name, roles by their name.
class RoleStore : public AbstractStore
{
    Q_OBJECT
public:
    RoleStore();
    ~RoleStore() override;

    // Upserts every role and replaces its memberships by its member names.
    // A member without a roster row, or named twice, is skipped.
    bool storeRoles(const QList<data::RolePtr> &roles);
    // New role objects without member names.
    QList<data::RolePtr> roles();
    QSet<QString> rolesOfContact(const QString &contactName);
    // The role names of every entry that has a role, by roster name, in one
    // statement.
    QHash<QString, QSet<QString>> rolesOfContacts();
    // A membership that exists, or whose member has no row, changes nothing.
    void addMember(const QString &roleName, const QString &memberName);
    void removeMember(const QString &roleName, const QString &memberName);
    // Removes the role and its memberships.
    bool removeRole(const QString &roleName);
};

} // namespace service::store
