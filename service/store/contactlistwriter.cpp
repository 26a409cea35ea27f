/*
 * Brings the roster, groupparticipant, role, rosterrole and chatmarker tables of an SQLite
 * database in line with a serialized contact list. readList turns the parsed message into folders,
 * groups, flags and role folders, and Writer compares these with the stored rows. Writer::run is
 * called at most twice per job, with the same comparisons each time: once only counting
 * differences and, if there are some, once more writing them in a second transaction. Both calls
 * share the Writer's state, so a run first drops what the previous one collected. When the digest
 * and the fingerprint both match the previous ones, the work ends before the list is parsed.
 */
#include "service/store/contactlistwriter.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <string_view>
#include <unordered_map>

#include "contact.pb.h"
#include "data/resource.h"
#include "service/store/sqlitebinding.h"
#include "util/random.h"

namespace service::store {

namespace {

// The row types the roster list reads back; other rows are never hidden here.
bool isEntryType(int type)
{
    // Type 2 is left out on purpose of the range, and a NULL type, which is read as -1, fails the
    // test too, so rows of either sort stay as they are.
    return type == 0 || type == 1 || (type >= 3 && type <= 8);
}

bool isGroupFolder(const QString &folder)
{
    return data::resource::kindIdOf(folder).startsWith(QLatin1StringView("group-"));
}

bool isRoleFolder(const QString &folder)
{
    return data::resource::kindIdOf(folder).startsWith(QLatin1StringView("role-"));
}

// A roster row as it was before the run. A NULL type column is kept as -1, which no entry type
// uses.
struct StoredRow
{
    qint64 id = 0;
    int type = -1;
    bool favorite = false;
    bool hidden = false;
};

// One role folder of the list. The name is the folder's full path and is matched against
// role.name; the id is taken from that path and is matched against role.id. Members are canonical
// paths in list order and may repeat.
struct RoleFolder
{
    QString name;
    QString id;
    QString displayName;
    QStringList members;
};

// One connection for the lifetime of the object, removed with it.
class Connection
{
public:
    explicit Connection(const QString &path)
    {
        // Qt keeps connections in a process-wide registry by name, and adding a name twice
        // replaces the first connection. The atomic counter gives each object its own name, also
        // when several threads write at once.
        static QAtomicInt serial;
        m_name = QStringLiteral("contactlist-%1").arg(serial.fetchAndAddRelaxed(1));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            db.setDatabaseName(path);
            m_open = db.open();
            if (m_open) {
                QSqlQuery pragma(db);
                // A negative cache_size is a size in KiB rather than in pages, so this allows 16
                // MiB. It holds for this connection only.
                pragma.exec(QStringLiteral("PRAGMA cache_size = -16384"));
            } else {
                m_error = db.lastError().text();
            }
        }
    }
    ~Connection()
    {
        {
            // The handle lives in its own block because removeDatabase expects that no
            // QSqlDatabase or QSqlQuery still refers to the connection. The false argument keeps
            // the lookup from opening the database again just to close it.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }

private:
    QString m_name;
    QString m_error;
    bool m_open = false;
};

// Compares the stored tables with the job and the result, and writes the differences. It begins
// and ends no transaction: the caller wraps run in one and rolls back when it returns false. The
// job and the result are held by reference and must outlive the object.
class Writer
{
public:
    Writer(const ContactListJob &job, ContactListResult &result, QSqlDatabase db)
        : m_job(job), m_result(result), m_db(std::move(db))
    {}

    // Reads what is stored and, unless only checking, writes what differs.
    // Returns false on a failed statement; `changes` counts what was or would
    // be written.
    bool run(bool write, int &changes);
    QString error() const { return m_error; }

private:
    bool exec(QSqlQuery &query)
    {
        if (query.exec())
            return true;
        m_error = query.lastError().text() + QStringLiteral(" in ") + query.lastQuery();
        return false;
    }
    // Binds by position through SQLite itself: Qt's binding costs more than
    // the statements of a large list.
    bool exec(QSqlQuery &query, const QVariantList &values)
    {
        QString message;
        // Zero is success and a positive result is an error with its message. A negative result
        // falls back to Qt: the same values are bound by position and the query is run the
        // ordinary way.
        const int result = runBound(query, values, &message);
        if (result == 0)
            return true;
        if (result < 0) {
            for (int i = 0; i < values.size(); ++i)
                query.bindValue(i, values.at(i));
            return exec(query);
        }
        m_error = message + QStringLiteral(" in ") + query.lastQuery();
        return false;
    }
    // The query is returned even when preparing fails, with the reason left in m_error, so getting
    // one back is no sign of success. Callers learn of the failure from the execution.
    QSqlQuery prepared(const QString &sql)
    {
        QSqlQuery query(m_db);
        if (!query.prepare(sql))
            m_error = query.lastError().text() + QStringLiteral(" in ") + sql;
        return query;
    }
    bool writeRows(bool write, int &changes);
    bool writeMarkers(const QList<QPair<QString, QString>> &pairs);
    bool writeParticipants(bool write, int &changes);
    bool writeRoles(bool write, int &changes);

    const ContactListJob &m_job;
    ContactListResult &m_result;
    QSqlDatabase m_db;
    QString m_error;
    // Roster rows by name as they stood when the run began. Rows inserted during the run are not
    // added, so later steps have to look for those elsewhere: writeRoles in the flags,
    // writeMarkers in the table.
    QHash<QString, StoredRow> m_rows;
    // The highest row id before this run: the rows it inserts come after.
    qint64 m_lastStoredId = 0;
    // Pairs of receiver and sender names, collected by writeRows and writeParticipants and written
    // at the end of the run. A run that only checks leaves this empty.
    QList<QPair<QString, QString>> m_markers;

public:
    // Must be set before run: stored roles that are not found here are removed, so an empty list
    // clears the role table.
    QList<RoleFolder> roleFolders;
};

// The order matters. Participants and role members find their roster ids by name inside SQL, so
// the roster rows have to be there first. Markers come last because both earlier steps add to them
// and they need the ids of all new rows. The first step that fails ends the run.
bool Writer::run(bool write, int &changes)
{
    m_rows.clear();
    m_markers.clear();
    return writeRows(write, changes) && writeParticipants(write, changes) && writeRoles(write, changes)
           && (!write || writeMarkers(m_markers));
}

// Loads the whole roster into m_rows, then updates or inserts a row per flagged path, and finally
// hides the entries the list left out. Every difference is counted before the write check, so a
// checking run arrives at its count without touching a row.
bool Writer::writeRows(bool write, int &changes)
{
    QSqlQuery all(m_db);
    all.setForwardOnly(true);
    if (!all.exec(QStringLiteral("SELECT name, id, type, favorite, hidden FROM roster"))) {
        m_error = all.lastError().text();
        return false;
    }
    m_rows.reserve(m_result.flags.size() + 16);
    m_lastStoredId = 0;
    while (all.next()) {
        m_lastStoredId = qMax(m_lastStoredId, all.value(1).toLongLong());
        m_rows.insert(all.value(0).toString(),
                      {all.value(1).toLongLong(), all.value(2).isNull() ? -1 : all.value(2).toInt(),
                       all.value(3).toInt() != 0, all.value(4).toInt() != 0});
    }
    // Resets the statement, so that no read cursor stays open on roster while the loops below
    // change it.
    all.finish();

    QHash<int, QSqlQuery> inserts;
    QSqlQuery updateFlags = prepared(QStringLiteral("UPDATE roster SET favorite=?, hidden=? WHERE name=?"));
    // Despite its name this is the current time plus three days, in milliseconds; it is the
    // earliest expiry given to a new row.
    const qint64 now = QDateTime::currentDateTimeUtc().addDays(3).toMSecsSinceEpoch();
    for (auto it = m_result.flags.cbegin(); it != m_result.flags.cend(); ++it) {
        const QString &name = it.key();
        const auto row = m_rows.constFind(name);
        if (row != m_rows.cend()) {
            if (row->favorite == it->favorite && row->hidden == it->hidden)
                continue;
            ++changes;
            if (!write)
                continue;
            if (!exec(updateFlags, {it->favorite ? 1 : 0, it->hidden ? 1 : 0, name}))
                return false;
            continue;
        }
        const int kind = m_job.kindOf(name);
        // A kind without a template gets no row and does not count as a change.
        const auto pattern = m_job.templates.constFind(kind);
        if (pattern == m_job.templates.cend())
            continue;
        ++changes;
        if (!write)
            continue;
        // One insert statement is prepared per kind and reused, since the templates differ in
        // their columns. For columns a and b the text becomes INSERT INTO roster (name,a,b) VALUES
        // (?,?,?). The comma after name is fixed, so a template needs at least one column.
        auto insert = inserts.find(kind);
        if (insert == inserts.end()) {
            const QString sql =
                    QStringLiteral("INSERT %1INTO roster (name,%2) VALUES (?%3)")
                            .arg(pattern->orIgnore ? QStringLiteral("OR IGNORE ") : QString(),
                                 pattern->columns.join(u','), QStringLiteral(",?").repeated(pattern->columns.size()));
            insert = inserts.insert(kind, prepared(sql));
        }
        QVariantList values;
        values.reserve(pattern->values.size() + 1);
        values << name << pattern->values;
        // The template's column positions do not count the name, which sits at index 0 of the
        // bound values. Template column 2 is therefore values[3]; the same shift applies to the
        // flags and the expiry below.
        for (int column : pattern->nameColumns)
            values[column + 1] = name;
        if (pattern->favoriteColumn >= 0)
            values[pattern->favoriteColumn + 1] = it->favorite ? 1 : 0;
        if (pattern->hiddenColumn >= 0)
            values[pattern->hiddenColumn + 1] = it->hidden ? 1 : 0;
        if (pattern->expiresColumn >= 0) {
            // Teams written together do not expire together.
            const int spread = int(util::randomGenerator()() % 2147483648U) % 172800;
            values[pattern->expiresColumn + 1] = now + qint64(spread) * 1000;
        }
        if (!exec(*insert, values))
            return false;
        // The account and the new entry each get a marker as receiver with the other as sender.
        // The account's own row is left out, as it would only be paired with itself.
        if (pattern->withChatMarkers && name != m_job.ownName) {
            m_markers.append({m_job.ownName, name});
            m_markers.append({name, m_job.ownName});
        }
    }

    // Entries the list no longer names leave the roster: hidden, and out of
    // every group.
    QSqlQuery hide = prepared(QStringLiteral("UPDATE roster SET hidden=1 WHERE id=?"));
    QSqlQuery leaveGroups = prepared(QStringLiteral("DELETE FROM groupparticipant WHERE participant_id=?"));
    // m_rows holds only rows from before this run, so nothing inserted above can be hidden here.
    // The account itself stays even when the list does not name it.
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        if (!isEntryType(it->type) || it.key() == m_job.ownName || m_result.flags.contains(it.key()))
            continue;
        if (!it->hidden) {
            ++changes;
            if (write) {
                if (!exec(hide, {it->id}))
                    return false;
            }
        }
        // This also runs for rows that were hidden already, and is not added to the count.
        // writeParticipants reads the table afterwards and so no longer sees these memberships in
        // a writing run.
        if (write) {
            if (!exec(leaveGroups, {it->id}))
                return false;
        }
    }
    return true;
}

// Turns the name pairs into ids and inserts them in batches; markers that exist already are left
// as they are. It relies on m_rows and m_lastStoredId from writeRows of the same run.
bool Writer::writeMarkers(const QList<QPair<QString, QString>> &pairs)
{
    // The markers name their rows by id: the ids of the rows this run
    // inserted are read in one go, which costs far less than looking up two
    // names per marker.
    QHash<QString, qint64> inserted;
    QSqlQuery added(m_db);
    added.setForwardOnly(true);
    if (!added.prepare(QStringLiteral("SELECT name, id FROM roster WHERE id > ?"))) {
        m_error = added.lastError().text();
        return false;
    }
    added.addBindValue(m_lastStoredId);
    if (!exec(added))
        return false;
    while (added.next())
        inserted.insert(added.value(0).toString(), added.value(1).toLongLong());
    added.finish();
    auto idOf = [&](const QString &name) -> qint64 {
        const auto row = m_rows.constFind(name);
        // A name found in neither map yields 0, which the loop below takes as having no row.
        return row != m_rows.cend() ? row->id : inserted.value(name);
    };
    QVariantList ids;
    ids.reserve(2 * pairs.size());
    for (const auto &[receiver, sender] : pairs) {
        const qint64 receiverId = idOf(receiver);
        const qint64 senderId = idOf(sender);
        // A name without a row gets no marker.
        if (receiverId && senderId)
            ids << receiverId << senderId;
    }

    // 200 pairs mean 400 bound values, which keeps a statement within SQLite's limit on
    // parameters. With 450 pairs, ids holds 900 values and the loop starts at 0, 400 and 800,
    // writing 200, 200 and 50 pairs. Only two statements are prepared, as they are cached by pair
    // count.
    constexpr qsizetype PairsPerStatement = 200;
    QHash<qsizetype, QSqlQuery> statements;
    for (qsizetype start = 0; start < ids.size(); start += 2 * PairsPerStatement) {
        const qsizetype count = qMin(PairsPerStatement, (ids.size() - start) / 2);
        auto insert = statements.find(count);
        if (insert == statements.end()) {
            insert = statements.insert(
                    count,
                    prepared(QStringLiteral("INSERT OR IGNORE INTO chatmarker(receiver_id, sender_id) VALUES %1")
                                     .arg(QStringLiteral("(?,?)") + QStringLiteral(",(?,?)").repeated(count - 1))));
        }
        if (!exec(*insert, ids.mid(start, 2 * count)))
            return false;
    }
    return true;
}

// Compares the participants of each listed group with the stored ones, adds the missing and
// deletes the surplus. Groups the list does not name are not looked at here. The participants of
// the result are filled in a checking run as well, so they are complete even when nothing needs
// writing.
bool Writer::writeParticipants(bool write, int &changes)
{
    QSqlQuery stored(m_db);
    stored.setForwardOnly(true);
    if (!stored.exec(QStringLiteral(
                "SELECT p.name, g.name, r.name, p.pin FROM groupparticipant p LEFT JOIN roster g ON g.id = p.group_id"
                " LEFT JOIN roster r ON r.id = p.participant_id"))) {
        m_error = stored.lastError().text();
        return false;
    }
    QHash<QString, QHash<QString, ContactListResult::StoredParticipant>> ofGroup;
    while (stored.next()) {
        // A participant whose group has no roster row belongs to no group that could be compared,
        // and is passed over.
        if (stored.isNull(1))
            continue;
        ofGroup[stored.value(1).toString()].insert(stored.value(0).toString(),
                                                   {stored.value(2).toString(), stored.value(3).toString()});
    }
    stored.finish();

    QSqlQuery remove = prepared(QStringLiteral("DELETE FROM groupparticipant WHERE name=?"));
    // Both ids are looked up when the statement runs, so the group and the member need their
    // roster rows by then.
    QSqlQuery insert = prepared(QStringLiteral(
            "INSERT OR IGNORE INTO groupparticipant(name, participant_id, group_id, pin) VALUES(?, (SELECT id FROM "
            "roster WHERE name=?), (SELECT id FROM roster WHERE name=?), NULL)"));
    m_result.participants.clear();
    for (auto group = m_result.groups.cbegin(); group != m_result.groups.cend(); ++group) {
        const QString &groupPath = group.key();
        const QHash<QString, ContactListResult::StoredParticipant> rows = ofGroup.value(groupPath);
        QHash<QString, ContactListResult::StoredParticipant> written;
        written.reserve(group->size());
        for (const QString &member : *group) {
            const QString participantName = data::resource::participantPath(groupPath, member);
            // A member can occur twice, for instance the account, which readList puts first and
            // the list may name again. Both give the same participant name, and the second is
            // dropped here.
            if (written.contains(participantName))
                continue;
            const auto row = rows.constFind(participantName);
            if (row != rows.cend()) {
                // The stored row is carried over whole, so the pin of a member who stays is kept.
                // A new member starts with a NULL pin.
                written.insert(participantName, *row);
                continue;
            }
            ++changes;
            written.insert(participantName, {member, QString()});
            if (!write)
                continue;
            if (!exec(insert, {participantName, member, groupPath}))
                return false;
            m_markers.append({groupPath, member});
        }
        for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
            if (written.contains(row.key()))
                continue;
            ++changes;
            if (!write)
                continue;
            if (!exec(remove, {row.key()}))
                return false;
        }
        m_result.participants.insert(groupPath, written);
    }
    return true;
}

// Works in three steps: stored roles that do not match a folder are removed, then each role row is
// inserted or updated, then its member set is replaced if it differs. The maps read at the start
// are adjusted along the way, so that a checking run decides the same as a writing one.
bool Writer::writeRoles(bool write, int &changes)
{
    QSqlQuery storedRoles(m_db);
    storedRoles.setForwardOnly(true);
    if (!storedRoles.exec(QStringLiteral("SELECT id, name, display_name FROM role"))) {
        m_error = storedRoles.lastError().text();
        return false;
    }
    // Name and display name stay QVariants so that a NULL column can be told from an empty text
    // later on.
    QHash<QString, QPair<QVariant, QVariant>> stored;
    QHash<QString, int> storedNameCount;
    QList<QPair<QString, QString>> storedIdNames;
    while (storedRoles.next()) {
        stored.insert(storedRoles.value(0).toString(), {storedRoles.value(1), storedRoles.value(2)});
        storedIdNames.append({storedRoles.value(0).toString(), storedRoles.value(1).toString()});
        ++storedNameCount[storedRoles.value(1).toString()];
    }
    storedRoles.finish();
    QSqlQuery storedMembers(m_db);
    storedMembers.setForwardOnly(true);
    if (!storedMembers.exec(
                QStringLiteral("SELECT rosterrole.role_id, roster.name FROM rosterrole LEFT JOIN roster ON roster.id = "
                               "rosterrole.roster_id"))) {
        m_error = storedMembers.lastError().text();
        return false;
    }
    // The names of a role's stored members. The dangling mark means that the stored set cannot be
    // trusted to match, either because a member's roster row is gone or because the set was
    // already replaced in this run.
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

    // A role that stays under its name and id is updated in place; any
    // other stored role goes, with its members.
    QHash<QString, QString> newIds;
    for (const RoleFolder &role : std::as_const(roleFolders))
        newIds.insert(role.name, role.id);
    QSqlQuery removeRoleMembers =
            prepared(QStringLiteral("DELETE FROM rosterrole WHERE role_id IN (SELECT id FROM role WHERE name = ?)"));
    QSqlQuery removeRole = prepared(QStringLiteral("DELETE FROM role WHERE name = ?"));
    QSet<QString> removedNames;
    for (const auto &[id, name] : std::as_const(storedIdNames)) {
        const auto kept = newIds.constFind(name);
        // Removal goes by name, so a name stored under several ids cannot be kept in part. If N is
        // stored under ids 7 and 9 and the list has N with id 7, the count of 2 prevents keeping
        // 7; both go at once, and 7 is inserted again further down.
        if (kept != newIds.cend() && *kept == id && storedNameCount.value(name) == 1)
            continue;
        if (removedNames.contains(name))
            continue;
        removedNames.insert(name);
        ++changes;
        if (!write)
            continue;
        // The members go first, because their statement finds the role ids through the role rows
        // that the second one deletes.
        if (!exec(removeRoleMembers, {name}) || !exec(removeRole, {name}))
            return false;
    }
    // What the removals took away is written again.
    for (auto it = stored.begin(); it != stored.end();) {
        if (removedNames.contains(it->first.toString())) {
            membersOf.remove(it.key());
            it = stored.erase(it);
        } else {
            ++it;
        }
    }

    QSqlQuery upsert = prepared(
            QStringLiteral("INSERT INTO role (id, name, display_name) VALUES (?, ?, ?)"
                           " ON CONFLICT(id) DO UPDATE SET name=excluded.name, display_name=excluded.display_name"));
    QSqlQuery removeMembers = prepared(QStringLiteral("DELETE FROM rosterrole WHERE role_id = ?"));
    // A member without a roster row is left out.
    QSqlQuery insertMember = prepared(QStringLiteral(
            "INSERT OR IGNORE INTO rosterrole (roster_id, role_id) SELECT id, ? FROM roster WHERE name = ?"));
    auto same = [](const QVariant &value, const QString &text) {
        return value.isNull() == text.isNull() && value.toString() == text;
    };
    for (const RoleFolder &role : std::as_const(roleFolders)) {
        const auto row = stored.constFind(role.id);
        if (row == stored.cend() || !same(row->first, role.name) || !same(row->second, role.displayName)) {
            ++changes;
            if (write) {
                if (!exec(upsert, {role.id, role.name, role.displayName}))
                    return false;
            }
        }
        if (row != stored.cend()) {
            // Members that have no row cannot be stored, and make no difference.
            QSet<QString> storable;
            // Names without a row are left out of the comparison, as they would otherwise make the
            // role differ on every run. For members A, B and X, where X has no row, the stored set
            // A and B counts as equal. The flags are asked too because m_rows lacks the rows
            // inserted in this run.
            for (const QString &member : role.members) {
                if (m_rows.contains(member) || m_result.flags.contains(member))
                    storable.insert(member);
            }
            const Members current = membersOf.value(role.id);
            if (!current.dangling && current.names == storable)
                continue;
        }
        ++changes;
        // If a later folder has the same id, its members must not be compared with the set read at
        // the start. The mark forces them to be written, so the last folder with that id decides.
        membersOf[role.id].dangling = true;
        if (!write)
            continue;
        if (!exec(removeMembers, {role.id}))
            return false;
        for (const QString &member : role.members) {
            if (!exec(insertMember, {role.id, member}))
                return false;
        }
    }
    return true;
}

// Changes by other writers (a cleared cache, entries hidden or added)
// show in the counts.
QString fingerprintOf(const QSqlDatabase &db)
{
    // Gives seven numbers joined by spaces, or an empty string when the query fails, which the
    // caller never takes for a match. total() is used instead of sum() because it gives 0 rather
    // than NULL for an empty table.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral(
                "SELECT (SELECT count(*) FROM roster), (SELECT total(hidden) FROM roster), (SELECT total(favorite) "
                "FROM roster), (SELECT count(*) FROM groupparticipant), (SELECT count(*) FROM role), (SELECT "
                "count(*) FROM rosterrole), (SELECT count(*) FROM chatmarker)"))
        || !query.next())
        return {};
    QStringList values;
    // The bound has to equal the number of subselects above.
    for (int i = 0; i < 7; ++i)
        values << query.value(i).toString();
    return values.join(u' ');
}

void readList(const ContactListJob &job, const vx::proto::contact::ContactList &list, ContactListResult &result,
              QList<RoleFolder> &roles)
{
    // Maps each spelling of a contact to its canonical path, so that a contact listed in many
    // folders is converted once. The keys are views into the strings of the message, which must
    // stay alive and unchanged while the map is used.
    std::unordered_map<std::string_view, QString> canonical;
    qsizetype listed = 0;
    for (const auto &folder : list.contactfolders())
        listed += folder.contactitems_size();
    canonical.reserve(size_t(listed));
    result.folders.reserve(listed);
    for (const auto &folder : list.contactfolders()) {
        const QString name = QString::fromStdString(folder.name());
        const bool groupFolder = isGroupFolder(name);
        const QString groupPath = groupFolder ? data::resource::canonicalPath(name) : QString();
        if (groupFolder)
            result.groups[groupPath].append(job.ownName);
        RoleFolder *role = nullptr;
        if (isRoleFolder(name)) {
            const QString displayName = QString::fromStdString(folder.displayname());
            roles.append({name,
                          data::resource::idStringOf(name),
                          displayName == QLatin1StringView("default") ? job.defaultRoleName : displayName,
                          {}});
            // The pointer is good until the next append to roles. That only happens for a later
            // folder, which starts with a null pointer of its own.
            role = &roles.last();
        }
        for (const auto &item : folder.contactitems()) {
            auto known = canonical.find(item.contact());
            if (known == canonical.end())
                known = canonical
                                .emplace(item.contact(),
                                         data::resource::canonicalPath(QString::fromStdString(item.contact())))
                                .first;
            const QString &path = known->second;
            if (groupFolder) {
                // Enters the path without a folder name. A contact listed only in group folders is
                // thus known, but has an empty folder list, which makes it hidden below.
                result.folders[path];
                result.groups[groupPath].append(path);
            } else {
                result.folders[path].append(name);
            }
            if (role)
                role->members.append(path);
        }
    }
    auto flag = [&](const QString &path) {
        if (job.kindOf(path) < 0) {
            result.skipped.append(path);
            return;
        }
        // A contact in the favorites folder becomes a visible favorite; one with no folder names
        // becomes hidden, unless it is a group. For a group that no folder lists, the lookup also
        // adds an empty entry to the folders.
        const QStringList &folders = result.folders[path];
        result.flags.insert(path,
                            {folders.contains(job.favorites), folders.isEmpty() && !data::resource::isGroup(path)});
    };
    result.flags.reserve(result.folders.size() + result.groups.size());
    for (auto it = result.folders.cbegin(); it != result.folders.cend(); ++it)
        flag(it.key());
    // Groups that are also listed as contacts were flagged in the first loop; this one adds the
    // groups known only from their own folder.
    for (auto it = result.groups.cbegin(); it != result.groups.cend(); ++it) {
        if (!result.folders.contains(it.key()))
            flag(it.key());
    }
}

} // namespace

ContactListResult writeContactList(const ContactListJob &job)
{
    ContactListResult result;
    const std::string &bytes = job.serializedList;
    result.digest =
            QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Sha256);
    // Declared before every handle and query that uses it, so it is destroyed after them, on the
    // early returns too. Its destructor needs them gone before it can remove the connection.
    Connection connection(job.databasePath);
    if (!connection.isOpen()) {
        result.error = connection.error();
        return result;
    }
    QSqlDatabase db = connection.database();
    if (!job.lastDigest.isEmpty() && result.digest == job.lastDigest) {
        result.fingerprint = fingerprintOf(db);
        // A failed fingerprint is empty and must not match an equally empty one from the job. If
        // the fingerprints differ, the list is processed in full although its digest is the same.
        if (!result.fingerprint.isEmpty() && result.fingerprint == job.lastFingerprint) {
            result.unchanged = true;
            result.stored = true;
            return result;
        }
    }
    vx::proto::contact::ContactList list;
    if (!list.ParseFromString(bytes)) {
        result.error = QStringLiteral("the list could not be read back");
        return result;
    }
    QList<RoleFolder> roles;
    readList(job, list, result, roles);

    Writer writer(job, result, db);
    writer.roleFolders = roles;
    QSqlQuery control(db);

    // First a look without the write lock: an unchanged list ends here and
    // holds up no writer of the other connections.
    if (!control.exec(QStringLiteral("BEGIN"))) {
        result.error = control.lastError().text();
        return result;
    }
    int changes = 0;
    if (!writer.run(false, changes)) {
        control.exec(QStringLiteral("ROLLBACK"));
        result.error = writer.error();
        return result;
    }
    // Ends the reading transaction, which SQLite requires before another can begin on the same
    // connection.
    control.exec(QStringLiteral("COMMIT"));
    if (changes > 0) {
        // The rows are read again under the write lock, so that nothing
        // written in between is overlooked.
        if (!control.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            result.error = control.lastError().text();
            return result;
        }
        // run adds to the count, so the findings of the first pass have to be cleared.
        changes = 0;
        if (!writer.run(true, changes)) {
            control.exec(QStringLiteral("ROLLBACK"));
            result.error = writer.error();
            return result;
        }
        if (!control.exec(QStringLiteral("COMMIT"))) {
            // The error is read before the rollback, since running another statement on the same
            // query replaces it. A failed COMMIT can leave the transaction open, so it is closed
            // explicitly.
            result.error = control.lastError().text();
            control.exec(QStringLiteral("ROLLBACK"));
            return result;
        }
    }

    QSqlQuery storedRoles(db);
    storedRoles.setForwardOnly(true);
    // Read after the commit, so a failure here leaves the roles empty but does not turn the stored
    // list into an error.
    if (storedRoles.exec(QStringLiteral("SELECT id, name, display_name FROM role"))) {
        while (storedRoles.next())
            result.roles.append({storedRoles.value(0).toString(), storedRoles.value(1).toString(),
                                 storedRoles.value(2).toString()});
    }
    result.fingerprint = fingerprintOf(db);
    result.stored = true;
    return result;
}

} // namespace service::store
