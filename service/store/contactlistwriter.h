#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>

namespace service::store {

// The row the roster store inserts for a new, empty entry of one kind:
// the columns after `name` and their values. Values that are the entry's
// own name, its flags and a team's expiry are set per entry.
struct RosterRowTemplate
{
    QStringList columns;
    QVariantList values;
    QList<int> nameColumns;
    int favoriteColumn = -1;
    int hiddenColumn = -1;
    int expiresColumn = -1;
    bool orIgnore = false;
    // A user's row comes with the chat markers between it and the account.
    bool withChatMarkers = false;
};

// What a whole contact list needs to be written: plain values only, so
// that it can be written on a thread of its own.
struct ContactListJob
{
    // The list in its wire form: serialising it costs the GUI thread far
    // less than copying the message.
    std::string serializedList;
    QString databasePath;
    QString ownName;
    QString favorites;
    // The display name of a role folder called "default".
    QString defaultRoleName;
    // The kind of entry the path names, -1 for none; must be safe to call
    // from any thread.
    std::function<int(const QString &)> kindOf;
    QHash<int, RosterRowTemplate> templates;
    // The digest of the last list written, when nothing changed the roster's
    // folders since, and the store's fingerprint after it: the same list
    // again, on a store that still has that fingerprint, is neither read
    // nor written.
    QByteArray lastDigest;
    QString lastFingerprint;
};

struct ContactListResult
{
    struct Flags
    {
        bool favorite = false;
        bool hidden = false;
    };
    struct StoredParticipant
    {
        QString contactName;
        QString pin;
    };
    struct RoleRow
    {
        QString id;
        QString name;
        QString displayName;
    };

    // Committed: the store holds the list.
    bool stored = false;
    // The list was the one of lastDigest: nothing below is filled.
    bool unchanged = false;
    QByteArray digest;
    // Row counts and flag sums of the tables the list writes, after it.
    QString fingerprint;
    QString error;
    // Canonical contact path to the names of the folders that list it;
    // group folders are not entered.
    QHash<QString, QStringList> folders;
    // Group path to its members, the account first.
    QHash<QString, QStringList> groups;
    // Every listed entry that has a kind, with the flags the list gives it.
    QHash<QString, Flags> flags;
    // Listed paths no kind of entry takes; they get no row.
    QStringList skipped;
    // Each group's participant rows as written, by participant name.
    QHash<QString, QHash<QString, StoredParticipant>> participants;
    // The role table as written.
    QList<RoleRow> roles;
};

// Writes the list into the client database on a connection of its own, in
// one transaction, so that other connections see either the rows before it
// or all of the list. Rows that already hold what the list says are not
// written: an unchanged list writes nothing. Runs on any thread; the
// connection lives only for the call.
ContactListResult writeContactList(const ContactListJob &job);

} // namespace service::store
