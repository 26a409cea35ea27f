/*
 * Keeps the role and rosterrole tables in step with the contact list and answers which roles a
 * contact has. Each writer opens a transaction unit first and reaches markSuccess after its last
 * statement, so an early return leaves the unit unmarked. storeRoles takes a snapshot of both
 * tables, compares each given role with it and writes what differs; roles that are stored but not
 * given stay. A membership links two row ids, so the roster row and the role row have to be there
 * before it can be stored.
 */
#include "rolestore.h"

#include <QHash>
#include <QPair>
#include <QSqlQuery>
#include <QVariant>

#include "data/contacts/role.h"
#include "service/store/storetransaction.h"

namespace service::store {

RoleStore::RoleStore() = default;

RoleStore::~RoleStore() = default;

bool RoleStore::storeRoles(const QList<data::RolePtr> &roles)
{
    auto unit = transaction();
    QSqlQuery upsert = prepareQuery(
            QStringLiteral("INSERT INTO role (id, name, display_name) VALUES (:id, :name, :displayName)"
                           " ON CONFLICT(id) DO UPDATE SET name=excluded.name, display_name=excluded.display_name"));
    QSqlQuery removeMembers = prepareQuery(QStringLiteral("DELETE FROM rosterrole WHERE role_id = :role_id"));
    // A member the roster does not know (yet) would fail the NOT NULL
    // column; it is left out instead of undoing the whole contact list.
    QSqlQuery insertMember = prepareQuery(QStringLiteral(
            "INSERT OR IGNORE INTO rosterrole (roster_id, role_id) SELECT id, :role_id FROM roster WHERE name = :contact_name"));
    // What is stored already is not written again: a role whose row and
    // members are as given is left alone.
    QSqlQuery storedRoles = prepareQuery(QStringLiteral("SELECT id, name, display_name FROM role"));
    storedRoles.setForwardOnly(true);
    if (!execQuery(storedRoles))
        return false;
    // Kept as variants, not strings, because same() has to tell a stored NULL from an empty text.
    QHash<QString, QPair<QVariant, QVariant>> stored;
    while (storedRoles.next())
        stored.insert(storedRoles.value(0).toString(), {storedRoles.value(1), storedRoles.value(2)});
    storedRoles.finish();
    // The members of every role in one read. A membership whose roster row
    // is gone reads as a null name.
    QSqlQuery storedMembers = prepareQuery(QStringLiteral(
            "SELECT rosterrole.role_id, roster.name FROM rosterrole LEFT JOIN roster ON roster.id = rosterrole.roster_id"));
    storedMembers.setForwardOnly(true);
    if (!execQuery(storedMembers))
        return false;
    // The memberships of one role as read before the loop. The names decide whether a rewrite is
    // needed, unless dangling says that they can't be compared.
    struct Members
    {
        QSet<QString> names;
        bool dangling = false;
    };
    QHash<QString, Members> membersOf;
    while (storedMembers.next()) {
        Members &members = membersOf[storedMembers.value(0).toString()];
        if (storedMembers.isNull(1))
            members.dangling = true;
        else
            members.names.insert(storedMembers.value(1).toString());
    }
    storedMembers.finish();
    // A null and an empty string compare equal as text, so the null flags are compared as well: a
    // stored NULL against a given empty text counts as different and the row is written.
    auto same = [](const QVariant &stored, const QString &value) {
        return stored.isNull() == value.isNull() && stored.toString() == value;
    };
    for (const auto &role : roles) {
        if (!role)
            continue;
        const auto row = stored.constFind(role->id());
        if (row == stored.cend() || !same(row->first, role->name()) || !same(row->second, role->displayName())) {
            upsert.bindValue(QStringLiteral(":id"), role->id());
            upsert.bindValue(QStringLiteral(":name"), role->name());
            upsert.bindValue(QStringLiteral(":displayName"), role->displayName());
            if (!execQuery(upsert))
                return false;
        }
        // A role without a stored row goes straight on to the replacement, which also clears
        // memberships left under its id.
        if (row != stored.cend()) {
            // Compared as sets, so order and repeats don't matter: stored a, b and given b, a, a
            // are the same. A given name without a roster row keeps the sets apart, and such a
            // role gets its members written on each call until the roster knows the name.
            const Members current = membersOf.value(role->id());
            const QStringList names = role->memberNames();
            if (!current.dangling && current.names == QSet<QString>(names.cbegin(), names.cend()))
                continue;
        }
        removeMembers.bindValue(QStringLiteral(":role_id"), role->id());
        if (!execQuery(removeMembers))
            return false;
        // Members written here are not read back: the same id later in the
        // list is written again.
        membersOf[role->id()].dangling = true;
        // Bound once per role: the query keeps this value while the loop binds one member after
        // another.
        insertMember.bindValue(QStringLiteral(":role_id"), role->id());
        const QStringList members = role->memberNames();
        for (const QString &member : members) {
            insertMember.bindValue(QStringLiteral(":contact_name"), member);
            if (!execQuery(insertMember))
                return false;
        }
    }
    return markSuccess(unit);
}

// An empty list stands for no roles as well as for a failed read.
QList<data::RolePtr> RoleStore::roles()
{
    QList<data::RolePtr> result;
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT id, name, display_name from role;"));
    if (!execQuery(query))
        return result;
    while (query.next()) {
        auto role = data::RolePtr::create();
        role->setId(query.value(0).toString());
        role->setName(query.value(1).toString());
        role->setDisplayName(query.value(2).toString());
        result.append(role);
    }
    return result;
}

QSet<QString> RoleStore::rolesOfContact(const QString &contactName)
{
    QSet<QString> names;
    QSqlQuery query = prepareQuery(
            QStringLiteral("SELECT role.name FROM role INNER JOIN rosterrole ON role.id = rosterrole.role_id"
                           " WHERE rosterrole.roster_id = (SELECT id FROM roster WHERE name = :contact_name)"));
    query.bindValue(QStringLiteral(":contact_name"), contactName);
    if (!execQuery(query))
        return names;
    while (query.next())
        names.insert(query.value(0).toString());
    return names;
}

// Both joins are inner: a membership whose role or roster row is gone adds nothing, and a contact
// without roles has no key in the hash.
QHash<QString, QSet<QString>> RoleStore::rolesOfContacts()
{
    QHash<QString, QSet<QString>> roles;
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT roster.name, role.name FROM rosterrole INNER JOIN role ON role.id = rosterrole.role_id"
            " INNER JOIN roster ON roster.id = rosterrole.roster_id"));
    query.setForwardOnly(true);
    if (!execQuery(query))
        return roles;
    while (query.next())
        roles[query.value(0).toString()].insert(query.value(1).toString());
    return roles;
}

// When either name has no row, the SELECT yields nothing, so nothing is inserted and the unit
// still succeeds. Each placeholder stands in the text twice and is bound once.
void RoleStore::addMember(const QString &roleName, const QString &memberName)
{
    auto unit = transaction();
    QSqlQuery insert = prepareQuery(QStringLiteral(
            "INSERT OR IGNORE INTO rosterrole (roster_id, role_id) SELECT (SELECT id FROM roster WHERE name = :memberName),"
            " (SELECT id FROM role WHERE name = :folderName) WHERE EXISTS (SELECT 1 FROM roster WHERE name = :memberName)"
            " AND EXISTS (SELECT 1 FROM role WHERE name = :folderName)"));
    insert.bindValue(QStringLiteral(":memberName"), memberName);
    insert.bindValue(QStringLiteral(":folderName"), roleName);
    if (execQuery(insert))
        markSuccess(unit);
}

// An unknown name turns its subquery into NULL and no row matches; this counts as success, like a
// membership that was not there.
void RoleStore::removeMember(const QString &roleName, const QString &memberName)
{
    auto unit = transaction();
    QSqlQuery remove = prepareQuery(
            QStringLiteral("DELETE FROM rosterrole WHERE roster_id = (SELECT id FROM roster WHERE name = :memberName)"
                           " AND role_id = (SELECT id FROM role WHERE name = :folderName)"));
    remove.bindValue(QStringLiteral(":memberName"), memberName);
    remove.bindValue(QStringLiteral(":folderName"), roleName);
    if (execQuery(remove))
        markSuccess(unit);
}

bool RoleStore::removeRole(const QString &roleName)
{
    // The memberships go first, since their statement finds the role's id through the role row
    // that the second one deletes.
    auto unit = transaction();
    QSqlQuery members = prepareQuery(
            QStringLiteral("DELETE FROM rosterrole WHERE role_id = (SELECT id FROM role WHERE name = :role_name)"));
    members.bindValue(QStringLiteral(":role_name"), roleName);
    if (!execQuery(members))
        return false;
    QSqlQuery role = prepareQuery(QStringLiteral("DELETE FROM role WHERE name = :role_name"));
    role.bindValue(QStringLiteral(":role_name"), roleName);
    if (!execQuery(role))
        return false;
    return markSuccess(unit);
}

} // namespace service::store
