#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWeakPointer>

#include <functional>
#include <optional>
#include <unordered_map>

#include "service/store/abstractstore.h"
#include "util/serviceref.h"

namespace data {
class Contact;
class RosterItem;
class RosterUser;
class Group;
class TeamEntry;
class PhonebookEntry;
class Guest;
class Doorbell;
class ExtensionSwitch;
class AiAgent;
class GroupParticipant;
using RosterItemPtr = QSharedPointer<RosterItem>;
using RosterUserPtr = QSharedPointer<RosterUser>;
using GroupPtr = QSharedPointer<Group>;
using TeamPtr = QSharedPointer<TeamEntry>;
using PhonebookEntryPtr = QSharedPointer<PhonebookEntry>;
using GuestPtr = QSharedPointer<Guest>;
using DoorbellPtr = QSharedPointer<Doorbell>;
using ExtensionSwitchPtr = QSharedPointer<ExtensionSwitch>;
using AiAgentPtr = QSharedPointer<AiAgent>;
using GroupParticipantPtr = QSharedPointer<GroupParticipant>;
} // namespace data

namespace service::store {

class ChatMessageStore;
class StoreTransaction;
struct RosterRowTemplate;

// The table `roster`: one row per roster entry and one for the account,
// found by the entry's resource path in the unique column `name`. Rows are
// updated in place and never deleted, so an entry keeps its id, which the
// chat, participant and role tables refer to. Entries that leave the roster
// are only marked hidden. Also keeps the participant rows of groups and
// reads rows back into model objects with their computed last activity.
class RosterStore : public AbstractStore
{
    Q_OBJECT
public:
    RosterStore();
    ~RosterStore() override;

    // Writers: each is a store step on the shared transaction.
    bool writeRosterItem(const data::RosterItemPtr &item);
    // Writes every entry in one unit. An entry that cannot be stored (it has
    // no name) is logged and skipped; a failing statement fails the unit.
    bool writeRosterItemList(const QList<data::RosterItemPtr> &items);
    // Writes the entries that are new or named in changedNames, then hides
    // the rows of entries that are not in the list.
    bool writeRoster(const QList<data::RosterItemPtr> &items, const QSet<QString> &changedNames);
    bool hideMissingItems(const QList<data::RosterItemPtr> &items);
    // Runs work as one batch of writes: the statements of the store's
    // writers are prepared once for all of it and the stored names are read
    // once. Work should run inside a unit; its result is returned.
    bool runBatch(const std::function<bool()> &work);

    // The account itself is a roster user: its row creates no chat markers.
    bool insertUser(const data::RosterUserPtr &user);
    // The group's row, then its participants as a change (rows of members
    // missing from the list stay).
    bool insertGroup(const data::GroupPtr &group, const QList<data::GroupParticipantPtr> &participants = {});
    // A null expiry is replaced, in the caller's variable too, by a time 3 to
    // 5 days ahead, so that teams written together do not expire together.
    bool writeTeam(const data::TeamPtr &team, QDateTime &expiry);
    bool writePhonebookEntry(const data::PhonebookEntryPtr &entry);
    bool writeGuest(const data::GuestPtr &guest);
    bool writeExtensionSwitch(const data::ExtensionSwitchPtr &extensionSwitch);
    bool writeDoorbell(const data::DoorbellPtr &doorbell);
    bool writeAiAgent(const data::AiAgentPtr &agent);

    // The row the writers would insert for the entry, taken without running
    // a statement; empty when the entry has no row kind. Values that are the
    // entry's name are marked, so that the row serves every entry of its kind.
    std::optional<RosterRowTemplate> rowTemplate(const data::RosterItemPtr &item);

    // Runs inside the caller's unit, if any; true also when no row has the name.
    bool setHidden(const QString &name, bool hidden);
    // Gives the entries that have a row the favourite and hidden flags stored
    // there, in one statement; the others are left as they are.
    bool takeStoredFlags(const QList<data::RosterItemPtr> &items);
    bool rosterRowExists(const QString &name);

    bool setExpires(const QString &name, const QDateTime &expiry);
    QDateTime expires(const QString &name);
    bool readExpires(const QString &name, QDateTime *expiry);

    // Participant rows of groups, by name. The writers are store steps; the
    // deletions and reads run inside the caller's unit, if any.
    bool writeGroupParticipant(const QString &groupName, const data::GroupParticipantPtr &participant);
    // Full set: rows of members missing from the list are deleted and only
    // new members are written. Otherwise every member of the list is written
    // (the PIN of a stored one is updated) and the other rows stay.
    bool writeGroupParticipants(const QString &groupName, const QList<data::GroupParticipantPtr> &participants,
                                bool fullSet);
    // Replaces the group's participant rows by the set of names: rows of
    // other names are deleted and `added`, the members without a row, are
    // written. The same as writeGroupParticipants with the full set, without
    // objects for the members that are stored already.
    bool replaceGroupParticipants(const QString &groupName, const QSet<QString> &names,
                                  const QList<data::GroupParticipantPtr> &added);
    data::GroupParticipantPtr groupParticipant(const QString &participantName);
    QList<data::GroupParticipantPtr> loadGroupParticipants(const QString &groupName);
    // A participant row as stored: the member's roster name (empty when its
    // row is gone) and the PIN.
    struct StoredParticipant
    {
        QString contactName;
        QString pin;
    };
    // The group's participant rows by participant name. Inside a batch the
    // rows of every group are read once, in one query.
    QHash<QString, StoredParticipant> storedGroupParticipants(const QString &groupName);
    // Null when the member is neither the account nor in the roster list.
    data::GroupParticipantPtr participantFromRecord(const QSqlRecord &record, const QString &groupName);
    data::GroupParticipantPtr participantOf(const QString &participantName, const StoredParticipant &row,
                                            const QString &groupName);
    bool deleteGroupParticipant(const QString &participantName);
    bool deleteGroupParticipantsOf(const QString &name);
    bool groupParticipantExists(const QString &participantName);
    // The name under which the contact takes part in the group; null when
    // it takes no part.
    QString groupParticipantName(const QString &groupName, const QString &contactName);

    // Reading back. For an empty name the query covers every row but the
    // account's. Not executed yet.
    QSqlQuery rosterQuery(const QString &name);
    bool refreshFromDatabase(data::Contact *contact);
    bool loadContact(data::Contact *contact) { return refreshFromDatabase(contact); }
    // Null when the row's type names no kind that can be built.
    data::RosterItemPtr rosterItemFromRecord(const QSqlRecord &record);
    QList<data::RosterItemPtr> loadRosterItems();
    // The entries of these names that have a row, built as loadRosterItems
    // builds them.
    QList<data::RosterItemPtr> loadRosterItems(const QStringList &names);
    // What a roster list that holds its entries already follows of a row:
    // its flags and the names of its roles, without building the entry.
    struct RowState
    {
        qint64 id = 0;
        QString name;
        bool favorite = false;
        bool hidden = false;
        QSet<QString> roles;
    };
    // Up to `limit` rows after the row id `afterId`, in id order, the
    // account's own row left out; fewer than `limit` at the end.
    QList<RowState> rowStatesAfter(qint64 afterId, int limit);
    // How many rows those pages go through.
    qsizetype rowStateCount();
    QHash<QString, QDateTime> lastActivities();
    void updateLastActivity(const QList<data::RosterItemPtr> &items);

public slots:
    void initialize() override;

private:
    using Columns = QList<QPair<QString, QVariant>>;
    // The entries of the rows of a roster query, not executed yet.
    QList<data::RosterItemPtr> rosterItemsOf(QSqlQuery &query);
    enum class Insert {
        Plain,
        OrIgnore
    };

    // Why an entry cannot be written, or empty when it can.
    static QString refusal(const data::RosterItemPtr &item);
    bool writeItem(const data::RosterItemPtr &item);
    // Updates the row of that name with `columns`, or inserts it with
    // `columns` and `insertOnly`.
    bool writeRow(const QString &name, const Columns &columns, const Columns &insertOnly, Insert insert,
                  const Columns &updateOnly = {});
    // Reads the unread count of a user or group from the conversation and
    // follows its changes.
    void followUnreadCount(const data::RosterItemPtr &item);
    static Columns commonColumns(const data::RosterItem &item, bool withFavoriteAndAvatar);

    // While a list of entries is written the names of the stored rows and
    // participants, when loaded, answer the existence checks in place of a
    // query per entry, and the chat markers of new rows are written together
    // when the batch ends.
    struct Batch
    {
        // Every stored name is in `names`, or only those of `askedNames`.
        bool knowsNames = false;
        QSet<QString> names;
        QSet<QString> askedNames;
        // Users of askedNames whose rows had both chat markers with the
        // account when they were asked for.
        QSet<QString> markedNames;
        bool knowsParticipants = false;
        QSet<QString> participants;
        // Group name to its rows, by participant name; valid with
        // knowsParticipants.
        QHash<QString, QHash<QString, StoredParticipant>> participantsOfGroup;
        // (receiver, sender) names of the chat markers still to write.
        QList<QPair<QString, QString>> markers;
        // Users whose markers with the account these are.
        QStringList markedUsers;
    };
    class BatchScope;
    // Writes the chat markers the batch collected.
    bool flushMarkers();
    bool initChatMarkers(const QString &sender, const QString &receiver);
    // The statement for sql, prepared once per unit (and kept for the rest of
    // it), or `local` prepared with it outside a unit.
    QSqlQuery &statement(const QString &sql, std::optional<QSqlQuery> &local);
    bool rowExists(const QString &name);
    // Which of the entries have a row, in one statement.
    bool askRowNames(const QList<data::RosterItemPtr> &items);
    bool loadParticipants();
    bool participantExists(const QString &participantName);
    QWeakPointer<StoreTransaction> m_statementUnit;
    std::unordered_map<QString, QSqlQuery> m_statements;
    // The text of writeRow's statements, by kind of statement and columns.
    QHash<QStringList, QString> m_rowSql;
    Batch *m_batch = nullptr;
    // Set while rowTemplate() takes a row instead of writing it.
    RosterRowTemplate *m_capture = nullptr;
    // Users whose chat markers with m_markedAccount were committed during
    // this run: a row that is there keeps them (they go only with the row or
    // with the whole table), so writing the row again need not write them.
    QString m_markedAccount;
    QSet<QString> m_markedUsers;

    util::ServiceRef<ChatMessageStore> m_chatMessageStore;
};

} // namespace service::store
