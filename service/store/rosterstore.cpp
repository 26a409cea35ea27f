/*
 * Writes roster entries and group participants into the roster and groupparticipant tables and
 * makes objects from the rows again. writeItem picks a writer by the entry's class; the writers
 * collect columns and hand them to writeRow, which updates or inserts depending on whether the
 * name has a row. Nested calls share one Batch, which remembers names and participants and holds
 * chat markers back until flushMarkers. While m_capture is set, writeRow and initChatMarkers fill
 * a row template instead of the database. Loading goes through rosterQuery or its text, and
 * rosterItemFromRecord turns each record into the matching class.
 */
#include "rosterstore.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSignalBlocker>
#include <QSqlError>
#include <QStringBuilder>

#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/contacts/aiagent.h"
#include "data/contacts/clientstate.h"
#include "data/contacts/guest.h"
#include "data/environment.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/phonebookentry.h"
#include "data/phonestate.h"
#include "data/recordcolumns.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/teams/teamentry.h"
#include "service/registry.h"
#include "service/store/chatmessagestore.h"
#include "service/store/contactlistwriter.h"
#include "service/store/storetransaction.h"
#include "util/numbers.h"
#include "util/random.h"

Q_LOGGING_CATEGORY(lcRosterStore, "RosterUserStore")

namespace service::store {

namespace {

// Kinds of rows, the `type` column.
enum RowType {
    // The numbers are stored, so a kind has to keep its number; 2 is left free and names no kind.
    // RosterQueryText spells out 0, 1, 6 and 7 as literals and has to follow a change made here.
    UserRow = 0,
    GroupRow = 1,
    TeamRow = 3,
    PhonebookRow = 4,
    GuestRow = 5,
    ExtensionSwitchRow = 6,
    DoorbellRow = 7,
    AiAgentRow = 8,
};

// The columns the roster kinds read from their row (updateFromRecord of
// each kind, and the kind and names here), and the row's last activity in
// milliseconds: for a group its newest message, for a switch its newest
// change, for a doorbell its newest journal row, for any other entry the
// newest of the messages it sent to a user or received, of its journal rows
// as source, and 0. Each part is a lookup of the newest row through an index.
// Columns no kind reads (the row id, bookkeeping times, has_mobile, state,
// role) are left out: every value of every row is converted as it is read.
const QString RosterQueryText = QStringLiteral(
        "SELECT name, username, type, favorite, hidden, display_name, avatar, extension, fax_number, mobile_number, home_number, email, client_state, phone_state, redirection, location_name, activity_description, status_text, status_icon, status_color, profile_displayName, publish_icon, event_time, description, muted, group_type, group_uuid, group_pin, public_group_url, has_waba, switch_state, doorbell_image_url, doorbell_video_url, doorbell_can_open_door, CASE type WHEN 1 THEN (SELECT max(tmstmp) FROM chatmessage WHERE receiver_id=r.id) WHEN 6 THEN (SELECT "
        "max(updated) FROM extensionswitch WHERE target=r.name) WHEN 7 THEN (SELECT j.time FROM journal j WHERE j.source=r.name ORDER BY j.time DESC LIMIT 1)*1000 ELSE max(IFNULL((SELECT max(tmstmp) FROM chatmessage WHERE receiver_id=r.id), 0), IFNULL((SELECT m.tmstmp FROM chatmessage m WHERE m.sender_id=r.id AND (SELECT type FROM "
        "roster WHERE id=m.receiver_id) IN (0) ORDER BY m.tmstmp DESC LIMIT 1), 0), IFNULL((SELECT j.time FROM journal j "
        "WHERE j.source=r.name ORDER BY j.time DESC LIMIT 1)*1000, 0)) END last_activity FROM roster r ");

// The names as the text of a JSON array, for json_each(): written directly,
// a document of the values would cost more than the statement that reads it.
QString jsonArrayOf(const QStringList &names)
{
    // Two brackets, and for each name its two quotes and a comma: the names ab and c count 2 + 5 +
    // 4 = 11 for a text of 10 characters. Escapes can make the text longer than this; the string
    // then grows on its own.
    qsizetype length = 2;
    for (const QString &name : names)
        length += name.size() + 3;
    QString text;
    text.reserve(length);
    text.append(u'[');
    for (const QString &name : names) {
        // Longer than the opening bracket means that a name was written before. This holds after
        // an empty name too, since its quotes are in the text.
        if (text.size() > 1)
            text.append(u',');
        text.append(u'"');
        for (const QChar c : name) {
            // Quotes and backslashes would end or alter the JSON string, so they get a backslash
            // in front.
            if (c == u'"' || c == u'\\') {
                text.append(u'\\');
                text.append(c);
            } else if (c.unicode() < 0x20) {
                // JSON allows no bare control characters in a string. They are written as four hex
                // digits, a tab (9) as 0009.
                text.append(QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')));
            } else {
                text.append(c);
            }
        }
        text.append(u'"');
    }
    text.append(u']');
    return text;
}

// An invalid time becomes a null variant and so NULL in the column, not a number that would read
// as a real time. Expiry and mute times are stored in milliseconds instead and don't go through
// here.
QVariant seconds(const QDateTime &time)
{
    return time.isValid() ? QVariant(time.toSecsSinceEpoch()) : QVariant();
}

} // namespace

// Opens a batch for the writes of its lifetime; a nested scope joins the
// open one.
class RosterStore::BatchScope
{
public:
    // The first scope lends its own m_batch to the store and becomes the owner. A scope opened
    // while another is alive leaves its m_batch unused, and batch() hands out the outer one.
    explicit BatchScope(RosterStore *store) : m_store(store)
    {
        if (!m_store->m_batch) {
            m_store->m_batch = &m_batch;
            m_owner = true;
        }
    }
    // The destructor closes the batch without writing. Markers still held back are dropped with
    // it, so a path that wants to keep them has to call finish() first.
    ~BatchScope()
    {
        if (m_owner)
            m_store->m_batch = nullptr;
    }
    Batch *batch() const { return m_store->m_batch; }
    // The owner writes what the batch held back; a nested scope leaves it
    // to the owner.
    bool finish() { return !m_owner || m_store->flushMarkers(); }
    // The store points at the m_batch inside this object, so a copied scope would believe it owns
    // a batch that lives in another one.
    BatchScope(const BatchScope &) = delete;
    BatchScope &operator=(const BatchScope &) = delete;

private:
    RosterStore *m_store;
    Batch m_batch;
    bool m_owner = false;
};

RosterStore::RosterStore() = default;

RosterStore::~RosterStore() = default;

void RosterStore::initialize()
{
    m_chatMessageStore = registry()->get<ChatMessageStore>();
    data::Account *account = this->account();
    connect(account->roster(), &data::roster::RosterList::itemAdded, this,
            [this](const data::RosterItemPtr &item) { followUnreadCount(item); });
    // The account's own row holds what the last session knew of the user.
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        // The lists that loadRosterItems returns leave the account's own row out, so it is read
        // here by name as soon as the store is ready.
        if (account->storeState() == data::Account::StoreReady)
            refreshFromDatabase(account);
    });
}

void RosterStore::followUnreadCount(const data::RosterItemPtr &item)
{
    if (!item || !(item->isRosterUser() || item->isGroup()))
        return;
    data::Conversation *conversation = account()->conversation();
    // The lambda below takes the plain pointer. With a shared pointer, the connection would keep
    // the item alive, and the item would keep the connection.
    data::RosterItem *raw = item.data();
    // Set at once, because the signal reports later changes and not the count that is there
    // already.
    raw->setUnreadMessages(conversation->unreadMessagesFor(raw->name()));
    // The item is the context: the connection ends with it.
    connect(conversation, &data::Conversation::unreadCountersChanged, raw,
            [raw, conversation] { raw->setUnreadMessages(conversation->unreadMessagesFor(raw->name())); });
}

// An empty text means that nothing speaks against writing. That includes a null item, which
// writeItem then treats as nothing to do and reports as success.
QString RosterStore::refusal(const data::RosterItemPtr &item)
{
    if (!item)
        return {};
    if (item->name().isEmpty()) {
        if (item->isRosterUser())
            return QStringLiteral("Can't write user without name");
        if (item->isGroup())
            return QStringLiteral("Can't write group without name");
        if (item->isPhonebookEntry())
            return QStringLiteral("Can't write phonebook without name");
    }
    return {};
}

bool RosterStore::writeRosterItem(const data::RosterItemPtr &item)
{
    // Checked before the unit is joined: an entry that cannot be stored
    // fails on its own and leaves the caller's other writes alone.
    const QString refused = refusal(item);
    if (!refused.isEmpty()) {
        qCWarning(lcRosterStore).noquote() << refused;
        return false;
    }
    auto unit = transaction();
    // On failure the unit is left without markSuccess, so what the entry's writer had done before
    // it failed is not confirmed.
    if (!writeItem(item))
        return false;
    return markSuccess(unit);
}

// The first class that matches decides, so a new kind that derives from one tested here has to be
// tested before it. The call opens no unit of its own; writeRosterItem does that around it, and
// rowTemplate calls it with m_capture set.
bool RosterStore::writeItem(const data::RosterItemPtr &item)
{
    if (!item)
        return true;
    if (auto user = item.dynamicCast<data::RosterUser>())
        return insertUser(user);
    // No participants are passed, so the group's row is written and its stored members stay as
    // they are.
    if (auto group = item.dynamicCast<data::Group>())
        return insertGroup(group, {});
    if (auto team = item.dynamicCast<data::TeamEntry>()) {
        // A null expiry lets writeTeam choose one. The chosen time goes into the row and is not
        // needed here afterwards.
        QDateTime expiry;
        return writeTeam(team, expiry);
    }
    if (auto entry = item.dynamicCast<data::PhonebookEntry>())
        return writePhonebookEntry(entry);
    if (auto guest = item.dynamicCast<data::Guest>())
        return writeGuest(guest);
    if (auto extensionSwitch = item.dynamicCast<data::ExtensionSwitch>())
        return writeExtensionSwitch(extensionSwitch);
    if (auto doorbell = item.dynamicCast<data::Doorbell>())
        return writeDoorbell(doorbell);
    if (auto agent = item.dynamicCast<data::AiAgent>())
        return writeAiAgent(agent);
    // A class without a row kind is not an error: returning false here would fail the unit that
    // writeRosterItem has joined.
    qCDebug(lcRosterStore) << "No row kind for" << item->metaObject()->className() << item->name();
    return true;
}

bool RosterStore::writeRosterItemList(const QList<data::RosterItemPtr> &items)
{
    auto unit = transaction();
    BatchScope batch(this);
    // Asking for all names together spares rowExists a query per entry. Names that are not
    // covered, for instance after a failed read, are still looked up one by one.
    if (!batch.batch()->knowsNames)
        askRowNames(items);
    // The single results are not collected: an entry refused for lack of a name is logged and the
    // remaining ones are still written.
    for (const auto &item : items)
        writeRosterItem(item);
    // A failed marker write fails the unit through its statement.
    batch.finish();
    markSuccess(unit);
    return true;
}

bool RosterStore::writeRoster(const QList<data::RosterItemPtr> &items, const QSet<QString> &changedNames)
{
    auto unit = transaction();
    BatchScope batch(this);
    Batch *rows = batch.batch();
    if (!rows->knowsNames)
        askRowNames(items);
    for (const auto &item : items) {
        if (!item)
            continue;
        // An entry that has a row and did not change is skipped. With a, b and c given, b changed,
        // and rows stored for a and b, b is updated, c is inserted and a is left alone.
        if (changedNames.contains(item->name()) || !rowExists(item->name()))
            writeRosterItem(item);
    }
    // Hiding runs first and the markers held back by the batch are written last, after the loop
    // has written the rows they refer to. The unit is marked when both have gone well.
    const bool hidden = hideMissingItems(items) && batch.finish();
    if (hidden)
        markSuccess(unit);
    return hidden;
}

// Compares the given entries with the roster in memory, not with the table, and hides what is no
// longer given in both places. The rows themselves stay, but the memberships of a hidden entry are
// deleted. With an empty list, every entry the roster holds is hidden.
bool RosterStore::hideMissingItems(const QList<data::RosterItemPtr> &items)
{
    auto unit = transaction();
    QSet<QString> names;
    names.reserve(items.size());
    for (const auto &item : items) {
        if (item)
            names.insert(item->name());
    }
    data::roster::RosterList *roster = account()->roster();
    // The loop runs over a list of its own, so hideItem may change the roster while it goes on.
    const auto stored = roster->items();
    for (const auto &item : stored) {
        if (!item || names.contains(item->name()))
            continue;
        setHidden(item->name(), true);
        deleteGroupParticipantsOf(item->name());
        roster->hideItem(item->name());
    }
    markSuccess(unit);
    return true;
}

RosterStore::Columns RosterStore::commonColumns(const data::RosterItem &item, bool withFavoriteAndAvatar)
{
    // The user name has to stay the first pair: writeExtensionSwitch replaces it through index 0.
    // The order matters to writeRow as well, which builds both the statement's text and its bound
    // values from it.
    Columns columns{
            // NOT NULL: an entry without a user name stores the empty text.
            {QStringLiteral("username"), item.username().isNull() ? QString(QLatin1String("")) : item.username()},
            {QStringLiteral("display_name"), item.fullName()},
            {QStringLiteral("update_tmstmp"), seconds(item.updateTimestamp())},
            {QStringLiteral("event_time"), item.eventTime()},
    };
    // writeGuest passes false, so an update leaves the favourite flag and the avatar in a guest's
    // row as they are.
    if (withFavoriteAndAvatar) {
        columns.append({QStringLiteral("favorite"), item.isFavorite() ? 1 : 0});
        columns.append({QStringLiteral("avatar"), item.avatar()});
    }
    return columns;
}

bool RosterStore::insertUser(const data::RosterUserPtr &user)
{
    if (!user || user->name().isEmpty()) {
        qCWarning(lcRosterStore) << "Can't write user without name";
        return false;
    }
    auto unit = transaction();
    const QString accountName = account()->name();
    // Known before the row is written: whether it was there already, with
    // its markers committed in this run or found when the batch asked for
    // its row.
    const bool markersThere = m_batch
                              && (m_batch->markedNames.contains(user->name())
                                  || (m_markedAccount == accountName && m_markedUsers.contains(user->name())
                                      && (m_batch->knowsNames || m_batch->askedNames.contains(user->name()))
                                      && m_batch->names.contains(user->name())));

    // Columns given here are written to new and existing rows alike. The type is among them, so a
    // row that had another kind becomes a user's row.
    Columns columns = commonColumns(*user, true);
    // Either state may be missing. Its column then becomes NULL instead of keeping the value of an
    // earlier write.
    const data::ClientStatePtr clientState = user->clientStatePtr();
    const data::PhoneStatePtr phoneState = user->phoneStatePtr();
    columns += Columns{
            {QStringLiteral("client_state"), clientState ? QVariant(int(clientState->type())) : QVariant()},
            {QStringLiteral("status_text"), user->statusText()},
            {QStringLiteral("phone_state"), phoneState ? QVariant(phoneState->type()) : QVariant()},
            {QStringLiteral("redirection"), phoneState ? phoneState->redirection() : QString()},
            {QStringLiteral("activity_description"), user->activityDescription()},
            {QStringLiteral("location_name"), user->location()},
            {QStringLiteral("extension"), user->phoneNumber()},
            {QStringLiteral("fax_number"), user->faxNumber()},
            {QStringLiteral("type"), int(UserRow)},
            {QStringLiteral("hidden"), user->isHidden() ? 1 : 0},
            {QStringLiteral("status_icon"), int(user->statusIcon())},
            {QStringLiteral("status_color"), int(user->statusColor())},
            {QStringLiteral("profile_displayName"), user->profileDisplayName()},
            {QStringLiteral("publish_icon"), user->publishIcon() ? 1 : 0},
    };
    // The row comes first, because chat markers refer to roster rows by id and a new user has no
    // id before this.
    if (!writeRow(user->name(), columns, {}, Insert::Plain))
        return false;

    // The account gets no marker with itself. For others the markers are skipped when the batch
    // found both of them stored, or when this run has committed them for the same account and the
    // batch knows that the row is still there. Outside a batch nothing is known, and they are
    // asked for on each write.
    if (user->name() != accountName && !markersThere) {
        if (!initChatMarkers(accountName, user->name())) {
            qCWarning(lcRosterStore) << "Initializing chat markers failed for user" << user->name();
            return false;
        }
    }
    return markSuccess(unit);
}

// The participants are added or get their PIN updated; they are not taken as the full set, so
// stored members who are not in the list stay. The group's row is written before them, because a
// participant's row finds the group's id by name.
bool RosterStore::insertGroup(const data::GroupPtr &group, const QList<data::GroupParticipantPtr> &participants)
{
    if (!group || group->name().isEmpty()) {
        qCWarning(lcRosterStore) << "Can't write group without name";
        return false;
    }
    auto unit = transaction();
    Columns columns = commonColumns(*group, true);
    // The mute time is stored in milliseconds, or as NULL when the group isn't muted. The group
    // type goes in as the text of its number, unlike the row type, which is an integer.
    columns += Columns{
            {QStringLiteral("type"), int(GroupRow)},
            {QStringLiteral("muted"),
             group->mutedUntil().isValid() ? QVariant(group->mutedUntil().toMSecsSinceEpoch()) : QVariant()},
            {QStringLiteral("description"), group->description()},
            {QStringLiteral("group_uuid"), group->uuid()},
            {QStringLiteral("group_type"), QString::number(int(group->type()))},
            {QStringLiteral("group_pin"), group->pin()},
            {QStringLiteral("public_group_url"), group->publicUrl().toString()},
    };
    // A group that is written is in the roster again; a new row starts
    // visible through the column's default.
    if (!writeRow(group->name(), columns, {}, Insert::OrIgnore, {{QStringLiteral("hidden"), 0}}))
        return false;
    // A failure here fails the unit through its own step.
    writeGroupParticipants(group->name(), participants, false);
    return markSuccess(unit);
}

// The expiry goes in and out: a valid time is stored as given, a null one is replaced by a chosen
// time that the caller gets back and can use for further teams.
bool RosterStore::writeTeam(const data::TeamPtr &team, QDateTime &expiry)
{
    if (!team)
        return false;
    auto unit = transaction();
    if (expiry.isNull()) {
        // The first remainder keeps the drawn number within 0 to 2147483647, so the cast can't
        // turn negative. The second one gives 0 to 172799 seconds, just under two days. A draw of
        // 172801 leaves 1, which makes the expiry three days and one second from now.
        const int spread = int(util::randomGenerator()() % 2147483648U) % 172800;
        expiry = QDateTime::currentDateTimeUtc().addDays(3).addSecs(spread);
    }
    Columns columns = commonColumns(*team, true);
    columns += Columns{
            {QStringLiteral("extension"), team->phoneNumber()},
            {QStringLiteral("expires_tmstmp"), expiry.toMSecsSinceEpoch()},
            {QStringLiteral("type"), int(TeamRow)},
            {QStringLiteral("hidden"), team->isHidden() ? 1 : 0},
            {QStringLiteral("has_waba"), team->hasWaba() ? 1 : 0},
    };
    // With OR IGNORE, an insert that runs into a constraint is passed over and still counts as
    // success, where a plain insert would fail the statement.
    if (!writeRow(team->name(), columns, {}, Insert::OrIgnore))
        return false;
    return markSuccess(unit);
}

// The name is checked here as well as in refusal(), since this writer can be reached without
// passing through writeRosterItem.
bool RosterStore::writePhonebookEntry(const data::PhonebookEntryPtr &entry)
{
    if (!entry || entry->name().isEmpty()) {
        qCWarning(lcRosterStore) << "Can't write phonebook without name";
        return false;
    }
    auto unit = transaction();
    Columns columns = commonColumns(*entry, true);
    columns += Columns{
            {QStringLiteral("type"), int(PhonebookRow)},
            {QStringLiteral("hidden"), entry->isHidden() ? 1 : 0},
            {QStringLiteral("extension"), entry->phoneNumber()},
            {QStringLiteral("fax_number"), entry->faxNumber()},
            {QStringLiteral("mobile_number"), entry->mobileNumber()},
            {QStringLiteral("home_number"), entry->homeNumber()},
            {QStringLiteral("email"), entry->email()},
    };
    if (!writeRow(entry->name(), columns, {}, Insert::OrIgnore))
        return false;
    return markSuccess(unit);
}

bool RosterStore::writeGuest(const data::GuestPtr &guest)
{
    if (!guest)
        return false;
    auto unit = transaction();
    const data::ClientStatePtr clientState = guest->clientStatePtr();
    Columns columns = commonColumns(*guest, false);
    columns += Columns{
            {QStringLiteral("hidden"), guest->isHidden() ? 1 : 0},
            {QStringLiteral("client_state"), clientState ? QVariant(int(clientState->type())) : QVariant()},
    };
    // The type is given for inserts alone. A name that already has a row, say of type 0, gets the
    // new values but keeps its type 0.
    if (!writeRow(guest->name(), columns, {{QStringLiteral("type"), int(GuestRow)}}, Insert::Plain))
        return false;

    // A guest of the open group chat: its messages show the new name.
    data::Conversation *conversation = account()->conversation();
    // The cast gives null when the open chat is not a group or no chat is open, and nothing is
    // refreshed then. The refresh waits for the commit, so messages are not shown anew for a write
    // that is rolled back.
    if (auto *group = qobject_cast<data::Group *>(conversation->activeParticipantPtr())) {
        if (group->participants()->participantByName(guest->name()))
            afterCommit([conversation] { conversation->refreshMessages(); });
    }
    return markSuccess(unit);
}

bool RosterStore::writeExtensionSwitch(const data::ExtensionSwitchPtr &extensionSwitch)
{
    if (!extensionSwitch)
        return false;
    auto unit = transaction();
    Columns columns = commonColumns(*extensionSwitch, true);
    // A switch has no user name.
    columns[0].second = QString(QLatin1String(""));
    columns += Columns{
            {QStringLiteral("hidden"), extensionSwitch->isHidden() ? 1 : 0},
            {QStringLiteral("switch_state"), extensionSwitch->state() ? 1 : 0},
            {QStringLiteral("extension"), extensionSwitch->extension()},
    };
    // As with guests, the type goes into a new row and an existing row keeps the one it has.
    if (!writeRow(extensionSwitch->name(), columns, {{QStringLiteral("type"), int(ExtensionSwitchRow)}}, Insert::Plain))
        return false;
    return markSuccess(unit);
}

bool RosterStore::writeDoorbell(const data::DoorbellPtr &doorbell)
{
    if (!doorbell)
        return false;
    auto unit = transaction();
    // The phone state may be null, which empties the column. Unlike a user's row, a doorbell's row
    // takes the state's type but no redirection.
    const data::PhoneStatePtr phoneState = doorbell->phoneStatePtr();
    Columns columns = commonColumns(*doorbell, true);
    columns += Columns{
            {QStringLiteral("hidden"), doorbell->isHidden() ? 1 : 0},
            {QStringLiteral("extension"), doorbell->phoneNumber()},
            {QStringLiteral("doorbell_image_url"), doorbell->imageUrl()},
            // Without the credentials a camera URL may carry.
            {QStringLiteral("doorbell_video_url"), doorbell->videoUrl()},
            {QStringLiteral("phone_state"), phoneState ? QVariant(phoneState->type()) : QVariant()},
            {QStringLiteral("doorbell_can_open_door"), doorbell->canOpen() ? 1 : 0},
    };
    if (!writeRow(doorbell->name(), columns, {{QStringLiteral("type"), int(DoorbellRow)}}, Insert::Plain))
        return false;
    return markSuccess(unit);
}

bool RosterStore::writeAiAgent(const data::AiAgentPtr &agent)
{
    if (!agent)
        return false;
    auto unit = transaction();
    Columns columns = commonColumns(*agent, true);
    // An agent adds nothing of its own but the hidden flag; the rest of its row is what
    // commonColumns gives for any entry.
    columns.append({QStringLiteral("hidden"), agent->isHidden() ? 1 : 0});
    if (!writeRow(agent->name(), columns, {{QStringLiteral("type"), int(AiAgentRow)}}, Insert::Plain))
        return false;
    return markSuccess(unit);
}

// Gets the columns and values an entry would be stored with by running its normal writer against a
// capture, so that a template can't drift away from what writeItem does. No row results for a null
// item, an item without a name or a class without a row kind.
std::optional<RosterRowTemplate> RosterStore::rowTemplate(const data::RosterItemPtr &item)
{
    if (!item || item->name().isEmpty())
        return std::nullopt;
    RosterRowTemplate row;
    // From here to the reset, writeRow and initChatMarkers record what they are given and report
    // success. The reset has to follow directly, or later writes would end up in a template that
    // no longer exists.
    m_capture = &row;
    writeItem(item);
    m_capture = nullptr;
    if (row.columns.isEmpty())
        return std::nullopt;
    // Notes the positions of the columns that belong to the single entry. Besides the three named
    // ones, these are text values equal to the entry's name: if its display name is the same as
    // its name, the position of display_name goes into nameColumns. The name column itself is not
    // in the list, because writeRow adds it separately.
    for (int i = 0; i < row.values.size(); ++i) {
        const QString &column = row.columns.at(i);
        if (column == QLatin1String("favorite"))
            row.favoriteColumn = i;
        else if (column == QLatin1String("hidden"))
            row.hiddenColumn = i;
        else if (column == QLatin1String("expires_tmstmp"))
            row.expiresColumn = i;
        else if (row.values.at(i).typeId() == QMetaType::QString && row.values.at(i).toString() == item->name())
            row.nameColumns.append(i);
    }
    return row;
}

// Stores one row under its name. The first list is written in either case, insertOnly when the row
// is new and updateOnly when it exists. An existing row is updated in place and so keeps its id,
// which roles, participants and chat markers refer to.
bool RosterStore::writeRow(const QString &name, const Columns &columns, const Columns &insertOnly, Insert insert,
                           const Columns &updateOnly)
{
    // A capture is filled as for a new row: insertOnly is taken and updateOnly is not. The
    // database isn't asked whether the name exists.
    if (m_capture) {
        // Only the first row counts: the entry's own.
        if (m_capture->columns.isEmpty()) {
            for (const auto &column : columns + insertOnly) {
                m_capture->columns.append(column.first);
                m_capture->values.append(column.second);
            }
            m_capture->orIgnore = insert == Insert::OrIgnore;
        }
        return true;
    }
    // Column names come from this file only; every value is bound.
    std::optional<QSqlQuery> local;
    const bool update = rowExists(name);
    const Columns &extra = update ? updateOnly : insertOnly;
    // The statement's text by its kind and columns, built once.
    QStringList key;
    // The key is the kind of statement followed by the columns in order, since a different order
    // needs a different text. Names and values are gathered in the same order, the common columns
    // before the extra ones.
    key.reserve(columns.size() + extra.size() + 1);
    key.append(update ? QStringLiteral("update")
                      : (insert == Insert::OrIgnore ? QStringLiteral("insert or ignore") : QStringLiteral("insert")));
    for (const auto &column : columns)
        key.append(column.first);
    for (const auto &column : extra)
        key.append(column.first);
    auto sql = m_rowSql.constFind(key);
    if (sql == m_rowSql.cend()) {
        // Without the first element, which is the kind of statement. For username and hidden, the
        // update reads SET username=?,hidden=? WHERE name=? and the insert reads
        // (name,username,hidden) VALUES (?,?,?).
        const QStringList names = key.mid(1);
        QString text;
        if (update) {
            text = QStringLiteral("UPDATE roster SET %1=? WHERE name=?").arg(names.join(QStringLiteral("=?,")));
        } else {
            text = QStringLiteral("INSERT %1INTO roster (name,%2) VALUES (?%3)")
                           .arg(insert == Insert::OrIgnore ? QStringLiteral("OR IGNORE ") : QString(), names.join(u','),
                                QStringLiteral(",?").repeated(names.size()));
        }
        sql = m_rowSql.insert(key, text);
    }
    QSqlQuery &query = statement(*sql, local);
    QList<QVariant> values;
    values.reserve(columns.size() + extra.size() + 1);
    // The name is the first placeholder of an insert and the last one of an update, so it is added
    // before or after the other values.
    if (!update)
        values.append(name);
    for (const auto &column : columns)
        values.append(column.second);
    for (const auto &column : extra)
        values.append(column.second);
    if (update)
        values.append(name);
    if (!execBound(query, values))
        return false;
    // Plain or ignored, the row is there now.
    if (m_batch)
        m_batch->names.insert(name);
    return true;
}

// Hands out a prepared statement that is reused as long as the same transaction unit is open.
// Without a unit the statement is put into the caller's local, so the reference is good for as
// long as that variable lives. Since others get the same statement, a caller that reads from it
// should call finish() when done.
QSqlQuery &RosterStore::statement(const QString &sql, std::optional<QSqlQuery> &local)
{
    const QSharedPointer<StoreTransaction> unit = currentTransaction();
    if (!unit) {
        local.emplace(prepareQuery(sql));
        return *local;
    }
    // The unit is held weakly. A finished unit gives null here, which differs from the current
    // one, so statements of an earlier unit are dropped before any is reused.
    if (m_statementUnit.toStrongRef() != unit) {
        m_statements.clear();
        m_statementUnit = unit;
    }
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.emplace(sql, prepareQuery(sql)).first;
    return it->second;
}

bool RosterStore::initChatMarkers(const QString &sender, const QString &receiver)
{
    // A template just notes that the entry needs markers; none are written or queued.
    if (m_capture) {
        m_capture->withChatMarkers = true;
        return true;
    }
    // Without a batch, the markers are written right away by the message store.
    if (!m_batch)
        return m_chatMessageStore->initChatMarkers(sender, receiver);
    // As ChatMessageStore::initChatMarkers writes them: a group has only the
    // member's marker, two users have one each way.
    if (!data::resource::isGroup(receiver)) {
        m_batch->markers.append({sender, receiver});
        m_batch->markedUsers.append(receiver);
    }
    // For the account a and the user b the batch now holds the pairs a, b and b, a. For the member
    // m of the group g it holds g, m alone, and g is not listed in markedUsers.
    m_batch->markers.append({receiver, sender});
    return true;
}

// Writes the markers the batch has gathered with one call. It has to run before the unit is
// marked, which is why the functions that open a batch call finish() ahead of markSuccess.
bool RosterStore::flushMarkers()
{
    if (!m_batch || m_batch->markers.isEmpty())
        return true;
    // Both lists are emptied while they are taken over, so a second flush of the same batch finds
    // nothing to write again.
    const QList<QPair<QString, QString>> markers = std::exchange(m_batch->markers, {});
    const QStringList users = std::exchange(m_batch->markedUsers, {});
    if (!m_chatMessageStore->initChatMarkerPairs(markers))
        return false;
    // Counted once they are in the file: a unit that rolls back takes them
    // with it.
    const QString accountName = account()->name();
    // The store may be gone by the time the commit runs this, hence the guarded pointer.
    afterCommit([self = QPointer<RosterStore>(this), accountName, users] {
        if (!self)
            return;
        // The remembered users are those with markers towards one account. Under another account
        // name they mean nothing, so the set starts anew.
        if (self->m_markedAccount != accountName) {
            self->m_markedAccount = accountName;
            self->m_markedUsers.clear();
        }
        for (const QString &user : users)
            self->m_markedUsers.insert(user);
    });
    return true;
}

bool RosterStore::rowExists(const QString &name)
{
    // The batch can answer when it has read all names or was asked for this one; a name missing
    // from its set then has no row. Any other name goes to the database. writeRow adds what it
    // stores, so the answer stays right within the batch.
    if (m_batch && (m_batch->knowsNames || m_batch->askedNames.contains(name)))
        return m_batch->names.contains(name);
    std::optional<QSqlQuery> local;
    QSqlQuery &query = statement(QStringLiteral("SELECT id FROM roster WHERE name=:name"), local);
    query.bindValue(QStringLiteral(":name"), name);
    // A failed query reads as no row. The statement may be shared within the unit, so it is
    // finished before the next use.
    const bool found = execQuery(query) && query.next();
    query.finish();
    return found;
}

bool RosterStore::runBatch(const std::function<bool()> &work)
{
    BatchScope batch(this);
    const bool result = work();
    // finish() stands first so that it runs even when the work reports failure: the markers of
    // entries that were written are not lost. In a nested batch it leaves them to the outer scope
    // and returns true.
    return batch.finish() && result;
}

// Reads the whole participant table into the batch, once. False means that the batch can't answer,
// because none is open or the read failed, and callers then ask for single groups or names.
bool RosterStore::loadParticipants()
{
    if (!m_batch)
        return false;
    if (m_batch->knowsParticipants)
        return true;
    // An earlier read may have broken off or been invalidated, so what is left of it is cleared
    // first.
    m_batch->participants.clear();
    m_batch->participantsOfGroup.clear();
    // The left joins keep rows whose group or contact is gone. Their names still count as taken
    // for participantExists.
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT p.name, g.name, r.name, p.pin FROM groupparticipant p LEFT JOIN roster g ON g.id = p.group_id"
            " LEFT JOIN roster r ON r.id = p.participant_id"));
    query.setForwardOnly(true);
    if (!execQuery(query))
        return false;
    while (query.next()) {
        const QString name = query.value(0).toString();
        m_batch->participants.insert(name);
        // A row whose group row is gone belongs to no group that can be asked for.
        if (!query.isNull(1))
            m_batch->participantsOfGroup[query.value(1).toString()].insert(
                    name, {query.value(2).toString(), query.value(3).toString()});
    }
    // Set after the loop, so that a failed read is not taken for knowledge of an empty table.
    m_batch->knowsParticipants = true;
    return true;
}

QHash<QString, RosterStore::StoredParticipant> RosterStore::storedGroupParticipants(const QString &groupName)
{
    // A group without members has no key, and value() then gives an empty hash. The result is a
    // copy, so later changes to the batch don't reach it.
    if (loadParticipants())
        return m_batch->participantsOfGroup.value(groupName);
    QHash<QString, StoredParticipant> rows;
    // The same answer for one group without a batch. A contact whose row is gone gives an empty
    // name, and a failed query looks like a group without members.
    QSqlQuery query = prepareQuery(
            QStringLiteral("SELECT name, (SELECT name FROM roster WHERE id=participant_id), pin FROM groupparticipant"
                           " WHERE group_id=(SELECT id FROM roster WHERE name=:groupName)"));
    query.bindValue(QStringLiteral(":groupName"), groupName);
    query.setForwardOnly(true);
    if (!execQuery(query))
        return rows;
    while (query.next())
        rows.insert(query.value(0).toString(), {query.value(1).toString(), query.value(2).toString()});
    return rows;
}

bool RosterStore::participantExists(const QString &participantName)
{
    // The result isn't needed: the line below checks whether the batch knows the participants, and
    // otherwise the name is looked up by itself.
    loadParticipants();
    if (m_batch && m_batch->knowsParticipants)
        return m_batch->participants.contains(participantName);
    std::optional<QSqlQuery> local;
    QSqlQuery &query = statement(QStringLiteral("SELECT * FROM groupparticipant WHERE name=:name"), local);
    query.bindValue(QStringLiteral(":name"), participantName);
    const bool found = execQuery(query) && query.next();
    query.finish();
    return found;
}

// Tells the batch which of the entries have a row, and for user rows whether both chat markers
// with the account are there. rowExists and insertUser rely on it to skip queries and marker
// writes.
bool RosterStore::askRowNames(const QList<data::RosterItemPtr> &items)
{
    if (!m_batch)
        return false;
    // For a long list, such as a whole contact list, reading every stored
    // name is cheaper than handing the list to the database to look up.
    constexpr qsizetype ReadAllFrom = 1000;
    // 1000 entries lead to the full read, 999 to the lookup below. The full read says nothing
    // about markers, so markedNames stays as it was and insertUser goes by the users remembered
    // from this run.
    if (items.size() >= ReadAllFrom) {
        QSqlQuery all = prepareQuery(QStringLiteral("SELECT name FROM roster"));
        all.setForwardOnly(true);
        if (!execQuery(all))
            return false;
        while (all.next())
            m_batch->names.insert(all.value(0).toString());
        m_batch->knowsNames = true;
        return true;
    }
    QStringList names;
    QSet<QString> asked;
    asked.reserve(items.size());
    for (const auto &item : items) {
        // Null entries, names asked for in an earlier call and repeats within the list are left
        // out, so each remaining name goes into the query once.
        if (item && !m_batch->askedNames.contains(item->name()) && !asked.contains(item->name())) {
            asked.insert(item->name());
            names.append(item->name());
        }
    }
    if (asked.isEmpty())
        return true;
    // The names go in as one bound JSON array; only those without a row, or
    // with a row that lacks one of its chat markers with the account, come
    // back: for entries stored before, none. The markers are looked for only
    // with a user's row (a group's run the other way), by the unique index
    // on (receiver_id, sender_id). The account's row id is a subquery of
    // its own, looked up once per run rather than once per name; without
    // the account's row no marker matches.
    static const QString sql =
            QStringLiteral("SELECT j.value, r.id IS NOT NULL FROM json_each(:names) j LEFT JOIN roster r ON r.name = "
                           "j.value WHERE r.id IS NULL OR r.type <> %1 OR NOT EXISTS (SELECT 1 FROM chatmarker WHERE "
                           "receiver_id = r.id AND sender_id = (SELECT id FROM roster WHERE name = :account)) OR NOT "
                           "EXISTS (SELECT 1 FROM chatmarker WHERE receiver_id = (SELECT id FROM roster WHERE name = "
                           ":account) AND sender_id = r.id)")
                    .arg(int(UserRow));
    std::optional<QSqlQuery> local;
    QSqlQuery &query = statement(sql, local);
    query.bindValue(QStringLiteral(":names"), jsonArrayOf(names));
    query.bindValue(QStringLiteral(":account"), account()->name());
    query.setForwardOnly(true);
    if (!execQuery(query))
        return false;
    // A name comes back with 0 when it has no row and with 1 when its row is not a user's or lacks
    // a marker. A name that doesn't come back has its row and both markers.
    QSet<QString> missing;
    QSet<QString> unmarked;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (query.value(1).toBool())
            unmarked.insert(name);
        else
            missing.insert(name);
    }
    query.finish();
    // Asked for a, b and c, with b back as 0 and c as 1: names takes a and c, and markedNames
    // takes a.
    for (const QString &name : std::as_const(asked)) {
        if (missing.contains(name))
            continue;
        m_batch->names.insert(name);
        if (!unmarked.contains(name))
            m_batch->markedNames.insert(name);
    }
    // Done last, after the query has succeeded. From now on a name such as b, asked but without a
    // row, is answered as missing without another query.
    m_batch->askedNames.unite(asked);
    return true;
}

// A name without a row changes nothing and still gives true; the result tells whether the
// statement ran.
bool RosterStore::setHidden(const QString &name, bool hidden)
{
    QSqlQuery query = prepareQuery(QStringLiteral("UPDATE roster SET hidden=:hidden WHERE name=:name; "));
    query.bindValue(QStringLiteral(":hidden"), hidden ? 1 : 0);
    query.bindValue(QStringLiteral(":name"), name);
    return execQuery(query);
}

bool RosterStore::takeStoredFlags(const QList<data::RosterItemPtr> &items)
{
    QStringList names;
    QHash<QString, QList<data::RosterItem *>> byName;
    for (const auto &item : items) {
        if (!item)
            continue;
        // Several items may carry the same name. It goes into the query once, and each of the
        // items gets the stored flags.
        auto &entries = byName[item->name()];
        if (entries.isEmpty())
            names.append(item->name());
        entries.append(item.data());
    }
    if (byName.isEmpty())
        return true;
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT name, favorite, hidden FROM roster WHERE name IN (SELECT value FROM json_each(:names))"));
    query.bindValue(QStringLiteral(":names"), jsonArrayOf(names));
    query.setForwardOnly(true);
    if (!execQuery(query))
        return false;
    // Items whose name has no row don't come up here and keep the flags they have.
    while (query.next()) {
        for (data::RosterItem *item : byName.value(query.value(0).toString())) {
            item->setIsFavorite(util::integerOf<qint64>(query.value(1), 0, util::Fraction::Truncate) != 0);
            item->setIsHidden(util::integerOf<qint64>(query.value(2), 0, util::Fraction::Truncate) != 0);
        }
    }
    return true;
}

// Asks the database itself, whereas rowExists may answer from an open batch.
bool RosterStore::rosterRowExists(const QString &name)
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT id FROM roster WHERE name=:name"));
    query.bindValue(QStringLiteral(":name"), name);
    return execQuery(query) && query.next();
}

bool RosterStore::setExpires(const QString &name, const QDateTime &expiry)
{
    auto unit = transaction();
    QSqlQuery query = prepareQuery(QStringLiteral("UPDATE roster SET expires_tmstmp=:expires WHERE name=:name"));
    // An invalid time clears the expiry to NULL. Valid ones are stored in milliseconds, the unit
    // that readExpires expects.
    query.bindValue(QStringLiteral(":expires"), expiry.isValid() ? QVariant(expiry.toMSecsSinceEpoch()) : QVariant());
    query.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(query))
        return false;
    return markSuccess(unit);
}

// Without a row the result stays an invalid time, as after a failed query. Callers that have to
// know whether the row exists can use readExpires.
QDateTime RosterStore::expires(const QString &name)
{
    QDateTime expiry;
    readExpires(name, &expiry);
    return expiry;
}

// The result tells whether the row was found. The pointer may be null when that is all the caller
// wants to know; without a row the time it points to is left untouched.
bool RosterStore::readExpires(const QString &name, QDateTime *expiry)
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT expires_tmstmp FROM roster WHERE name=:name"));
    query.bindValue(QStringLiteral(":name"), name);
    if (!execQuery(query) || !query.next())
        return false;
    if (expiry)
        *expiry = QDateTime::fromMSecsSinceEpoch(util::integerOf<qint64>(query.value(0), 0, util::Fraction::Truncate),
                                                 Qt::UTC);
    return true;
}

bool RosterStore::writeGroupParticipant(const QString &groupName, const data::GroupParticipantPtr &participant)
{
    if (!participant)
        return false;
    // Callers outside the roster exist only for the running call.
    if (participant->isAnonymous())
        return true;
    auto unit = transaction();
    // The contact's name leads to the participant_id of the row, so a participant without a
    // contact can't be stored.
    const data::ContactPtr contact = participant->contactPtr();
    if (!contact) {
        qCWarning(lcRosterStore).noquote() << QStringLiteral("Can't write participant %1 because his contact is null")
                                                      .arg(participant->participantName());
        return false;
    }
    // For a stored participant the PIN is the one thing that is updated; its group, its contact
    // and its chat markers are left as they are.
    if (participantExists(participant->participantName())) {
        QSqlQuery update = prepareQuery(QStringLiteral("UPDATE groupparticipant SET pin=:pin where name=:name;"));
        update.bindValue(QStringLiteral(":pin"), participant->pin());
        update.bindValue(QStringLiteral(":name"), participant->participantName());
        if (!execQuery(update))
            return false;
        // The batch's copy has to follow the table. It is grouped by group name while the update
        // goes by participant name, so each group is searched.
        if (m_batch && m_batch->knowsParticipants) {
            for (auto &rows : m_batch->participantsOfGroup) {
                const auto row = rows.find(participant->participantName());
                if (row != rows.end())
                    row->pin = participant->pin();
            }
        }
        return markSuccess(unit);
    }
    std::optional<QSqlQuery> insertLocal;
    // Both ids are looked up by name inside the insert, so the rows of the contact and of the
    // group have to be written before.
    QSqlQuery &insert = statement(
            QStringLiteral(
                    "INSERT OR IGNORE INTO groupparticipant(name, participant_id, group_id, pin) VALUES(:name, (SELECT "
                    "id FROM "
                    "roster WHERE name=:participantName), (SELECT id FROM roster WHERE name=:groupName), :pin);"),
            insertLocal);
    insert.bindValue(QStringLiteral(":name"), participant->participantName());
    insert.bindValue(QStringLiteral(":participantName"), contact->name());
    insert.bindValue(QStringLiteral(":groupName"), groupName);
    insert.bindValue(QStringLiteral(":pin"), participant->pin());
    if (!execQuery(insert))
        return false;
    // An ignored insert (the member has a row under another name) adds no name.
    if (m_batch && m_batch->knowsParticipants && insert.numRowsAffected() > 0) {
        m_batch->participants.insert(participant->participantName());
        m_batch->participantsOfGroup[groupName].insert(participant->participantName(),
                                                       {contact->name(), participant->pin()});
    }
    if (!initChatMarkers(contact->name(), groupName))
        return false;
    return markSuccess(unit);
}

// Without fullSet the participants are added or updated and nobody is removed. With it, the list
// is the whole membership, and stored members who are not in it are deleted. The first failure
// ends the call and leaves the unit unmarked.
bool RosterStore::writeGroupParticipants(const QString &groupName, const QList<data::GroupParticipantPtr> &participants,
                                         bool fullSet)
{
    auto unit = transaction();
    if (!fullSet) {
        for (const auto &participant : participants) {
            if (!writeGroupParticipant(groupName, participant))
                return false;
        }
        return markSuccess(unit);
    }

    // names holds everyone who is to remain and added those without a row. With a and b stored and
    // b and c given, names is b, c and added is c, so the replacement deletes a and inserts c.
    QSet<QString> names;
    QList<data::GroupParticipantPtr> added;
    const QHash<QString, StoredParticipant> stored = storedGroupParticipants(groupName);
    for (const auto &participant : participants) {
        if (!participant) {
            // A null participant is passed on rather than dropped: writeGroupParticipant refuses
            // it, which fails the whole replacement.
            added.append(participant);
            continue;
        }
        names.insert(participant->participantName());
        // The rows read above answer for the members already stored.
        if (!stored.contains(participant->participantName()))
            added.append(participant);
    }
    if (!replaceGroupParticipants(groupName, names, added))
        return false;
    return markSuccess(unit);
}

bool RosterStore::replaceGroupParticipants(const QString &groupName, const QSet<QString> &names,
                                           const QList<data::GroupParticipantPtr> &added)
{
    auto unit = transaction();
    // Opens a batch or joins the one that is there, so the participant table is read once for all
    // checks below and the markers of new members are written together.
    BatchScope batch(this);
    // A copy, which the loop can go through while deleteGroupParticipant removes the same rows
    // from the batch.
    const QHash<QString, StoredParticipant> stored = storedGroupParticipants(groupName);
    // Deleting comes before adding. A member who returns under a new participant name would
    // otherwise still have the old row, and the insert would be ignored.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (!names.contains(it.key()) && !deleteGroupParticipant(it.key()))
            return false;
    }
    for (const auto &participant : added) {
        if (!writeGroupParticipant(groupName, participant))
            return false;
    }
    // If this scope owns the batch, the markers are written here, still inside the unit. Otherwise
    // they wait for the outer scope.
    if (!batch.finish())
        return false;
    return markSuccess(unit);
}

// Expects the columns name, participant_name and pin, so a query whose records come here has to
// use the alias participant_name for the contact's name.
data::GroupParticipantPtr RosterStore::participantFromRecord(const QSqlRecord &record, const QString &groupName)
{
    return participantOf(record.value(QStringLiteral("name")).toString(),
                         {record.value(QStringLiteral("participant_name")).toString(),
                          record.value(QStringLiteral("pin")).toString()},
                         groupName);
}

data::GroupParticipantPtr RosterStore::participantOf(const QString &participantName, const StoredParticipant &row,
                                                     const QString &groupName)
{
    data::ContactPtr contact;
    // The account's own row is not loaded with the roster entries, so its contact comes from
    // self().
    if (row.contactName == account()->name())
        contact = account()->self();
    else
        contact = account()->roster()->find(row.contactName);
    // No participant can be made without a contact object. A stored row whose contact isn't in the
    // roster gives null, and callers have to expect that.
    if (!contact)
        return {};
    auto participant = data::GroupParticipantPtr::create(contact, participantName, groupName, nullptr);
    participant->setPin(row.pin);
    return participant;
}

data::GroupParticipantPtr RosterStore::groupParticipant(const QString &participantName)
{
    // With the PIN: a participant read here and written back keeps it.
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT name, (SELECT name FROM roster WHERE id=participant_id) "
                                                  "participant_name, pin FROM groupparticipant "
                                                  "WHERE name=:participantName;"));
    query.bindValue(QStringLiteral(":participantName"), participantName);
    if (!execQuery(query) || !query.next())
        return {};
    // The query doesn't return the group, so its name is derived from the participant's name.
    return participantFromRecord(query.record(), data::resource::groupPathOfParticipant(participantName));
}

QList<data::GroupParticipantPtr> RosterStore::loadGroupParticipants(const QString &groupName)
{
    QList<data::GroupParticipantPtr> participants;
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT name, (SELECT name FROM roster WHERE id=participant_id) "
                                                  "participant_name, pin FROM groupparticipant  "
                                                  "WHERE group_id=(SELECT id FROM roster WHERE name=:groupName);"));
    query.bindValue(QStringLiteral(":groupName"), groupName);
    if (!execQuery(query))
        return participants;
    while (query.next()) {
        // Rows whose contact can't be found are skipped, so the list can be shorter than what the
        // table holds for the group.
        if (auto participant = participantFromRecord(query.record(), groupName))
            participants.append(participant);
    }
    return participants;
}

bool RosterStore::deleteGroupParticipant(const QString &participantName)
{
    QSqlQuery query = prepareQuery(QStringLiteral("DELETE FROM groupparticipant WHERE name=:participantName;"));
    query.bindValue(QStringLiteral(":participantName"), participantName);
    // The batch forgets the name in both places, the set of all names and the groups, so that
    // participantExists gives no outdated answer.
    if (m_batch) {
        m_batch->participants.remove(participantName);
        for (auto &rows : m_batch->participantsOfGroup)
            rows.remove(participantName);
    }
    return execQuery(query);
}

// Removes the contact from all groups at once, going by contact and not by participant name.
bool RosterStore::deleteGroupParticipantsOf(const QString &name)
{
    QSqlQuery query = prepareQuery(QStringLiteral(
            "DELETE FROM groupparticipant WHERE participant_id=(SELECT id FROM roster WHERE name=:name);"));
    query.bindValue(QStringLiteral(":name"), name);
    // The names of the deleted rows are not known here: read them again.
    if (m_batch) {
        m_batch->knowsParticipants = false;
        m_batch->participants.clear();
        m_batch->participantsOfGroup.clear();
    }
    return execQuery(query);
}

// Looks into the table directly, without loading the participants into an open batch as
// participantExists does.
bool RosterStore::groupParticipantExists(const QString &participantName)
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT * FROM groupparticipant WHERE name=:name"));
    query.bindValue(QStringLiteral(":name"), participantName);
    return execQuery(query) && query.next();
}

// The way back from a group and a contact to the participant's name. An empty text stands for no
// such membership, an unknown group or contact, or a failed query.
QString RosterStore::groupParticipantName(const QString &groupName, const QString &contactName)
{
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT name FROM groupparticipant WHERE participant_id=(SELECT roster.id FROM roster WHERE "
            "name=:contactName LIMIT 1) AND group_id=(SELECT roster.id FROM roster WHERE name=:groupName LIMIT 1);"));
    query.bindValue(QStringLiteral(":contactName"), contactName);
    query.bindValue(QStringLiteral(":groupName"), groupName);
    if (execQuery(query) && query.next())
        return query.value(0).toString();
    qCDebug(lcRosterStore) << "Load participant name failed";
    return {};
}

// Returns the query bound but not run. An empty name selects the whole roster without the
// account's own row, so a caller that is after a single row has to pass a name that isn't empty.
QSqlQuery RosterStore::rosterQuery(const QString &name)
{
    if (!name.isEmpty()) {
        QSqlQuery query = prepareQuery(RosterQueryText + QStringLiteral(" WHERE name=:name;"));
        query.bindValue(QStringLiteral(":name"), name);
        return query;
    }
    QSqlQuery query = prepareQuery(RosterQueryText + QStringLiteral(" WHERE name!=:accName;"));
    query.bindValue(QStringLiteral(":accName"), account()->name());
    return query;
}

// Fills an existing contact from its row and announces it afterwards, when the new values are in
// place. Without a row the contact is left as it was and nothing is announced.
bool RosterStore::refreshFromDatabase(data::Contact *contact)
{
    if (!contact)
        return false;
    QSqlQuery query = rosterQuery(contact->name());
    if (!execQuery(query) || !query.next())
        return false;
    contact->updateFromRecord(query.record());
    emit contact->updatedFromDBRecord();
    return true;
}

data::RosterItemPtr RosterStore::rosterItemFromRecord(const QSqlRecord &record)
{
    const data::RecordColumns columns(record);
    bool isNumber = false;
    // A type that is NULL or no number can't be matched to a class, so the row gives no item.
    const int type = columns.value(QStringLiteral("type")).toInt(&isNumber);
    if (!isNumber)
        return {};
    const QString name = columns.value(QStringLiteral("name")).toString();
    data::RosterItemPtr item;
    bool withBareJid = false;
    // A user takes its row as it is made: it makes its phone and client
    // state once, from the row.
    bool filled = false;
    switch (type) {
    case UserRow:
        item = data::RosterUser::fromRecord(name, record);
        withBareJid = true;
        filled = true;
        break;
    case GroupRow:
        item = data::Group::createShared(name, account());
        break;
    case TeamRow:
        item = data::TeamEntry::createShared(name);
        withBareJid = true;
        break;
    case PhonebookRow:
        // A phonebook entry is made from the id part of the stored name, where the other kinds
        // take the name whole.
        item = data::PhonebookEntry::createShared(data::resource::idStringOf(name), false, QString());
        break;
    case GuestRow:
        item = data::Guest::createShared(name);
        break;
    case ExtensionSwitchRow:
        item = data::ExtensionSwitch::create(name);
        break;
    case DoorbellRow:
        item = data::Doorbell::create(name);
        break;
    case AiAgentRow:
        item = data::AiAgent::create(name);
        break;
    default:
        // 2 and unknown numbers name no kind.
        return {};
    }
    {
        // Nothing is connected to a new item yet: its setters need not
        // announce each value they take (with the item known to QML, each
        // announcement costs a look-up even without receivers).
        const QSignalBlocker quiet(item.data());
        if (!filled)
            item->updateFromRecord(record);
        // For users and teams the address is the stored user name with the instance name of the
        // login: ann and example give ann@example.
        if (withBareJid) {
            item->setBareJid(QString(columns.value(QStringLiteral("username")).toString() % u'@'
                                     % account()->environment()->loginDetailsInstanceName()));
        }
    }
    // Sent after the inner block has ended, because the blocker in it would swallow this signal
    // too.
    emit item->updatedFromDBRecord();
    return item;
}

QList<data::RosterItemPtr> RosterStore::loadRosterItems()
{
    QSqlQuery query = rosterQuery(QString());
    return rosterItemsOf(query);
}

QList<data::RosterItemPtr> RosterStore::loadRosterItems(const QStringList &names)
{
    // Nothing to look up, so no query is run. The account's own row is left out below even when
    // its name is in the list.
    if (names.isEmpty())
        return {};
    QSqlQuery query = prepareQuery(RosterQueryText
                                   + QStringLiteral(" WHERE name IN (SELECT value FROM json_each(:names))"
                                                    " AND name!=:accName ORDER BY id;"));
    query.bindValue(QStringLiteral(":names"),
                    QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact)));
    query.bindValue(QStringLiteral(":accName"), account()->name());
    return rosterItemsOf(query);
}

// Reads the rows page by page in the order of their ids; the caller passes the last id it got.
// With the ids 3, 5 and 9 and a limit of 2, 0 gives 3 and 5, and 5 gives 9. An empty page means
// the end or a failed query.
QList<RosterStore::RowState> RosterStore::rowStatesAfter(qint64 afterId, int limit)
{
    QList<RowState> rows;
    QSqlQuery query = prepareQuery(QStringLiteral(
            "SELECT r.id, r.name, r.favorite, r.hidden, (SELECT group_concat(role.name, char(31)) FROM rosterrole"
            " INNER JOIN role ON role.id = rosterrole.role_id WHERE rosterrole.roster_id = r.id)"
            " FROM roster r WHERE r.id > :after AND r.name != :accName ORDER BY r.id LIMIT :limit"));
    query.bindValue(QStringLiteral(":after"), afterId);
    query.bindValue(QStringLiteral(":accName"), account()->name());
    query.bindValue(QStringLiteral(":limit"), limit);
    query.setForwardOnly(true);
    if (!execQuery(query))
        return rows;
    rows.reserve(limit);
    while (query.next()) {
        RowState row;
        row.id = query.value(0).toLongLong();
        row.name = query.value(1).toString();
        row.favorite = util::integerOf<qint64>(query.value(2), 0, util::Fraction::Truncate) != 0;
        row.hidden = util::integerOf<qint64>(query.value(3), 0, util::Fraction::Truncate) != 0;
        const QString roles = query.value(4).toString();
        // The role names come joined by character 31 and are split at the same character. Without
        // this check, an entry without roles would get one role with an empty name, since
        // splitting an empty text gives one empty part.
        if (!roles.isEmpty()) {
            const QStringList names = roles.split(QChar(31));
            row.roles = QSet<QString>(names.cbegin(), names.cend());
        }
        rows.append(std::move(row));
    }
    return rows;
}

// Counts with the same condition as rowStatesAfter, so it is the number of rows that all pages
// together hold. A failed query gives 0.
qsizetype RosterStore::rowStateCount()
{
    QSqlQuery query = prepareQuery(QStringLiteral("SELECT COUNT(*) FROM roster WHERE name != :accName"));
    query.bindValue(QStringLiteral(":accName"), account()->name());
    if (!execQuery(query) || !query.next())
        return 0;
    return qsizetype(query.value(0).toLongLong());
}

// Takes a query that is bound but not run. Forward-only has to be set before it is executed.
QList<data::RosterItemPtr> RosterStore::rosterItemsOf(QSqlQuery &query)
{
    QList<data::RosterItemPtr> items;
    query.setForwardOnly(true);
    if (!execQuery(query))
        return items;
    // The column names once; each row's values straight from the query.
    const QSqlRecord columns = query.record();
    const data::RecordColumns::Rows rows(columns);
    while (query.next()) {
        // The record passed on is the same for each row; the scope ties it to the row the query
        // stands on and therefore has to be made anew in each pass.
        const data::RecordColumns::RowScope scope(columns, rows, &query);
        // Rows of an unknown kind give null and are left out.
        if (auto item = rosterItemFromRecord(columns))
            items.append(item);
    }
    return items;
}

QHash<QString, QDateTime> RosterStore::lastActivities()
{
    QHash<QString, QDateTime> activities;
    QSqlQuery query = rosterQuery(QString());
    query.setForwardOnly(true);
    if (!execQuery(query))
        return activities;
    // The positions are the same for all rows, so the names are looked up once, before the loop.
    const int nameColumn = query.record().indexOf(QStringLiteral("name"));
    const int activityColumn = query.record().indexOf(QStringLiteral("last_activity"));
    while (query.next()) {
        activities.insert(
                query.value(nameColumn).toString(),
                QDateTime::fromMSecsSinceEpoch(
                        util::integerOf<qint64>(query.value(activityColumn), 0, util::Fraction::Truncate), Qt::UTC));
    }
    return activities;
}

void RosterStore::updateLastActivity(const QList<data::RosterItemPtr> &items)
{
    for (const auto &item : items) {
        if (!item)
            continue;
        // One query per entry, by its name. An entry without a row keeps the activity time it has.
        QSqlQuery query = rosterQuery(item->name());
        if (execQuery(query) && query.next()) {
            item->setLastActivity(QDateTime::fromMSecsSinceEpoch(
                    util::integerOf<qint64>(query.value(QStringLiteral("last_activity")), 0, util::Fraction::Truncate),
                    Qt::UTC));
        }
    }
}

} // namespace service::store
