/*
 * Keeps the roster's entries in order of arrival and offers them as a list model, with look-ups by
 * name, JID, phone number and search text. The name is the key: m_rows holds the order, m_index
 * finds the object and m_rowOfName its row, and append fills all three together. Entries that drop
 * out of the roster are hidden instead of removed, so they keep their row and can return. Each
 * entry's change signals lead through watchItem to refreshRow, which tells the views. A first
 * initialize resets the model, while later ones merge into it.
 */
#include "rosterlist.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>

#include "data/account.h"
#include "data/resource.h"

namespace data::roster {

Q_LOGGING_CATEGORY(lcRosterList, "data.RosterList")

RosterList::RosterList(Account *owner) : QAbstractListModel(owner), m_owner(owner) {}

RosterList::~RosterList() = default;

int RosterList::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return int(m_rows.size());
}

QVariant RosterList::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // An invalid index has row -1 and is turned away here as well.
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    const RosterItemPtr &item = m_rows.at(row);
    if (!item)
        return QVariant();
    switch (role) {
    case RosterItemRole:
        // The proxy is a gadget that QML can read and that shares ownership of the entry; the next
        // role gives C++ callers the shared pointer itself.
        return QVariant::fromValue(RosterItemQmlProxy(item));
    case SharedRosterItemRole:
        return QVariant::fromValue(item);
    case IsFavoriteRole:
        // The value is a section key, not a boolean, despite the role's name.
        return item->isFavorite() ? QStringLiteral("FAVORITES") : QStringLiteral("ALL");
    case NameRole:
        return item->name();
    case FullNameRole:
        return item->fullName();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> RosterList::roleNames() const
{
    return {
            {RosterItemRole, QByteArrayLiteral("rosterItem")},
            {SharedRosterItemRole, QByteArrayLiteral("sharedRosterItem")},
            {IsFavoriteRole, QByteArrayLiteral("isFavorite")},
            {NameRole, QByteArrayLiteral("name")},
            {FullNameRole, QByteArrayLiteral("fullName")},
    };
}

RosterItemPtr RosterList::find(const QString &name) const
{
    // Hidden entries are found too; an unknown name gives a null pointer.
    return m_index.value(name);
}

void RosterList::hideItem(const QString &name)
{
    // The row stays in the model. The flag's change signal refreshes it, and what reads the list
    // has to leave hidden entries out.
    if (const RosterItemPtr item = find(name))
        item->setIsHidden(true);
}

void RosterList::clear()
{
    // An empty list would otherwise announce the removal of rows 0 to -1, which is no valid range.
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    m_rows.clear();
    m_index = {};
    m_rowOfName = {};
    endRemoveRows();
}

bool RosterList::accepts(const RosterItemPtr &item) const
{
    if (!item)
        return false;
    // The account's own entry never becomes a row; resolveIdentity answers for it separately.
    if (m_owner && item->name() == m_owner->name())
        return false;
    return !m_index.contains(item->name());
}

void RosterList::showAgain(const RosterItemPtr &existing)
{
    if (existing)
        existing->setIsHidden(false);
}

void RosterList::append(const RosterItemPtr &item, Watching watching)
{
    // Other values of watching leave the signals alone; with Connected they are already in place.
    if (watching == Watching::Connect)
        watchItem(item);
    // Taken before the append, the size is the new entry's row. Rows join at the end and leave
    // only all at once, so the stored numbers stay right.
    m_rowOfName.insert(item->name(), int(m_rows.size()));
    m_rows.append(item);
    m_index.insert(item->name(), item);
}

void RosterList::addItem(const RosterItemPtr &item)
{
    if (!accepts(item)) {
        // A refused entry may be one that is already listed but hidden: being added again brings
        // the listed object back, and the new one is dropped.
        if (item)
            showAgain(m_index.value(item->name()));
        return;
    }
    const int row = int(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    append(item);
    endInsertRows();
    // Comes after the insertion is complete, so a listener can already find the entry by name.
    emitItemAdded(item);
}

void RosterList::unwatchRejected(const RosterItemPtr &item, Watching watching)
{
    // Drops the signals of an object that did not get in. The one listed under that name, handed
    // in a second time, must keep its own or its row would stop refreshing.
    if (watching == Watching::Connected && m_index.value(item->name()) != item)
        disconnect(item.data(), nullptr, this, nullptr);
}

void RosterList::addItems(const QList<RosterItemPtr> &items, Watching watching)
{
    QList<RosterItemPtr> added;
    QSet<QString> names;
    for (const RosterItemPtr &item : items) {
        if (!item)
            continue;
        // accepts knows only what append has indexed, and that happens further down. The local set
        // catches two new entries of the same name within this batch.
        if (!accepts(item) || names.contains(item->name())) {
            unwatchRejected(item, watching);
            showAgain(m_index.value(item->name()));
            continue;
        }
        names.insert(item->name());
        added.append(item);
    }
    // Nothing new means no rows to announce; the range below would end before it starts.
    if (added.isEmpty())
        return;
    const int first = int(m_rows.size());
    // With 10 rows present and 3 accepted, rows 10 to 12 are announced in one step, so views
    // update once for the batch.
    beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
    for (const RosterItemPtr &item : std::as_const(added))
        append(item, watching);
    endInsertRows();
    // Runs after the whole batch is in, so a listener to the first entry can already look up the
    // last.
    for (const RosterItemPtr &item : std::as_const(added))
        emitItemAdded(item);
}

void RosterList::emitItemAdded(const RosterItemPtr &item)
{
    // The general signal precedes the one for the kind, and the first matching kind wins.
    // staticCast checks nothing at run time, so each cast relies on the class test before it.
    emit itemAdded(item);
    if (item->isRosterUser())
        emit userAdded(item.staticCast<RosterUser>());
    else if (item->isTeamEntry())
        emit teamAdded(item.staticCast<TeamEntry>());
    else if (item->isGroup())
        emit groupAdded(item.staticCast<Group>());
    else if (item->isPhonebookEntry())
        emit phonebookEntryAdded(item.staticCast<PhonebookEntry>());
    else if (item->inherits("data::Guest"))
        emit guestAdded(item.staticCast<Guest>());
    else if (item->isExtensionSwitch())
        emit extensionSwitchAdded(item.staticCast<ExtensionSwitch>());
    else if (item->isDoorbell())
        emit doorbellAdded(item.staticCast<Doorbell>());
    else if (item->isAiAgent())
        emit aiAgentAdded(item.staticCast<AiAgent>());
}

void RosterList::beginInitialization(qsizetype expected)
{
    // A negative expectation counts as 0, and the reservation is capped at 1048576 entries, so a
    // wrong figure cannot claim excessive memory. With 200 rows, 5000 expected reserves 5200. The
    // cap does not limit how many entries can be added.
    expected = qMin(m_rows.size() + qMax(expected, qsizetype(0)), qsizetype(1) << 20);
    m_rows.reserve(expected);
    m_index.reserve(expected);
    m_rowOfName.reserve(expected);
    emit startInitialization();
}

void RosterList::endInitialization()
{
    emit initialized();
}

void RosterList::initialize(const QList<RosterItemPtr> &items)
{
    qCDebug(lcRosterList).noquote() << "Init rosterlist with" << items.size() << "items";
    // A filled list is merged instead of reset, which keeps the existing objects and the views'
    // rows.
    if (!m_rows.isEmpty()) {
        applyDelta(items);
        return;
    }
    emit startInitialization();
    beginResetModel();
    m_rows.clear();
    m_index = {};
    m_rowOfName = {};
    QList<RosterItemPtr> added;
    added.reserve(items.size());
    m_rows.reserve(items.size());
    m_index.reserve(items.size());
    m_rowOfName.reserve(items.size());
    for (const RosterItemPtr &item : items) {
        // append indexes each entry at once, so a repeated name is already refused here without a
        // separate set as in addItems.
        if (!accepts(item))
            continue;
        append(item);
        added.append(item);
    }
    endResetModel();
    // Listeners see the complete, consistent model.
    for (const RosterItemPtr &item : std::as_const(added))
        emitItemAdded(item);
    // Sent last, when every entry has been announced.
    emit initialized();
}

// The list is taken by value: addItem and the hidden flag emit signals in mid-loop, and a slot
// that changes the caller's list must not disturb this pass.
void RosterList::applyDelta(QList<RosterItemPtr> items)
{
    QSet<QString> seen;
    seen.reserve(items.size());
    int added = 0;
    int removed = 0;
    for (const RosterItemPtr &item : std::as_const(items)) {
        if (!item)
            continue;
        // Noted for known and new entries alike; the second loop hides whatever is not in this
        // set.
        seen.insert(item->name());
        if (const RosterItemPtr existing = m_index.value(item->name())) {
            // The shown object keeps its place and takes the hidden flag of
            // the set's copy (a row read back from the store); the object
            // itself, handed in again, stands for an entry reported again.
            // One that comes back is shown again at once and counts as added,
            // one whose copy is hidden is hidden and counts as removed.
            const bool hidden = item != existing && item->isHidden();
            if (existing->isHidden() && !hidden) {
                showAgain(existing);
                ++added;
            } else if (!existing->isHidden() && hidden) {
                existing->setIsHidden(true);
                ++removed;
            }
            continue;
        }
        addItem(item);
        ++added;
    }
    // A copy, as hiding emits signals whose slots may add rows while the loop runs. It shares its
    // data with m_rows until one of them changes.
    const QList<RosterItemPtr> rows = m_rows;
    for (const RosterItemPtr &item : rows) {
        if (!seen.contains(item->name())) {
            hideItem(item->name());
            ++removed;
        }
    }
    // Unlike the first fill, a merge emits no startInitialization, and initialized follows only
    // when something was counted.
    if (added > 0 || removed > 0) {
        qCDebug(lcRosterList).noquote() << "Checked delta in rosterlist, added:" << added << ", removed:" << removed;
        emit initialized();
    } else {
        qCDebug(lcRosterList).noquote() << "Checked delta in rosterlist, rosterlist did not change";
    }
}

void RosterList::watchItem(const RosterItemPtr &item)
{
    RosterItem *raw = item.data();
    // The lambda captures the name and not the shared pointer. The connection belongs to the entry
    // itself, so a captured pointer would keep the entry alive for as long as the connection
    // exists.
    const QString name = item->name();
    const auto refresh = [this, name] { refreshRow(name); };
    connect(raw, &RosterItem::unreadMessagesChanged, this, refresh);
    connect(raw, &RosterItem::lastActivityChanged, this, refresh);
    connect(raw, &RosterItem::fullNameChanged, this, refresh);
    connect(raw, &RosterItem::isFavoriteChanged, this, refresh);
    connect(raw, &RosterItem::presenceChanged, this, refresh);
    connect(raw, &RosterItem::isHiddenChanged, this, refresh);
    connect(raw, &RosterItem::roleNamesChanged, this, refresh);
    // What the roster's search and sort read besides the above.
    connect(raw, &RosterItem::phoneNumberChanged, this, refresh);
    // The three texts that matchesSearchWords falls back on for users, so a search result can
    // follow them. The casts rest on the class test just made.
    if (item->isRosterUser()) {
        auto *user = static_cast<RosterUser *>(raw);
        connect(user, &RosterUser::activityDescriptionChanged, this, refresh);
        connect(user, &RosterUser::statusTextChanged, this, refresh);
        connect(user, &RosterUser::profileDisplayNameChanged, this, refresh);
    } else if (item->isTeamEntry()) {
        connect(static_cast<TeamEntry *>(raw), &TeamEntry::hasWabaChanged, this, refresh);
    }
}

void RosterList::refreshRow(const QString &name)
{
    // The first row whose item has this name. The index gives it directly
    // unless the item at that row was renamed since; then walk the rows.
    int row = m_rowOfName.value(name, -1);
    if (row < 0 || row >= m_rows.size() || m_rows.at(row)->name() != name) {
        row = -1;
        for (int i = 0; i < m_rows.size(); ++i) {
            if (m_rows.at(i)->name() == name) {
                row = i;
                break;
            }
        }
    }
    if (row < 0)
        return;
    // The empty role list means that any role may have changed, so one slot can serve all the
    // watched signals.
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {});
}

RosterItemPtr RosterList::findByBareJid(const QString &bareJid) const
{
    // Walks the rows in order and skips hidden entries, unlike find, which returns them.
    for (const RosterItemPtr &item : m_rows) {
        if (!item->isHidden() && item->bareJid() == bareJid)
            return item;
    }
    return {};
}

RosterItemPtr RosterList::findByPhoneNumber(const QString &number) const
{
    // Without this, an empty number would match the first visible entry that has no phone number.
    if (number.isEmpty())
        return {};
    // Turns a group dial code into the group's name: "*42#3" gives "groups/group-3". For an
    // ordinary number it is empty and only the phone numbers count.
    const QString groupPath = resource::groupPathOfDialCode(number);
    for (const RosterItemPtr &item : m_rows) {
        if (item->isHidden())
            continue;
        if (item->phoneNumber() == number)
            return item;
        if (!groupPath.isEmpty() && item->isGroup() && item->name() == groupPath)
            return item;
    }
    return {};
}

ContactPtr RosterList::resolveIdentity(const QString &identityPath, const QString &displayName) const
{
    // The account itself comes first because accepts keeps it out of the rows. If it has no self
    // object, the search goes on below.
    if (m_owner && identityPath == m_owner->name()) {
        if (const QSharedPointer<Account> self = m_owner->self())
            return self;
    }
    // Finds hidden entries too, so someone who has left the visible roster still resolves to the
    // real object.
    if (const RosterItemPtr item = find(identityPath))
        return item;

    QString avatarId;
    // Only marks the text for translation; the look-up happens below and needs the same context
    // string to find it.
    const char *defaultName = QT_TRANSLATE_NOOP("data::roster::RosterList", "Someone");
    // Agents and voicemails are recognised by prefix since a number follows; the two system
    // senders must match in full.
    if (identityPath.startsWith(QLatin1StringView("aiagents/aiagent-"))) {
        avatarId = QStringLiteral("ai-vesmor");
        defaultName = QT_TRANSLATE_NOOP("data::roster::RosterList", "AI Agent");
    } else if (identityPath.startsWith(QLatin1StringView("voicemails/voicemail-"))) {
        defaultName = QT_TRANSLATE_NOOP("data::roster::RosterList", "Voicemail");
    } else if (identityPath == QLatin1StringView("vesmor/system")) {
        avatarId = QStringLiteral("ai-vesmor");
        defaultName = QT_TRANSLATE_NOOP("data::roster::RosterList", "Vesmor System");
    } else if (identityPath == QLatin1StringView("meta/system")) {
        avatarId = QStringLiteral("meta-logo");
        defaultName = QT_TRANSLATE_NOOP("data::roster::RosterList", "Meta");
    }
    // Stands in for an identity the roster does not know. It is not added to the list, so find
    // will still not return it.
    const ContactPtr contact = Contact::create(identityPath);
    if (!avatarId.isEmpty())
        contact->setAvatar(Contact::defaultAvatar(avatarId));
    // A name supplied by the caller wins over the translated default.
    contact->setFullName(displayName.isEmpty() ? QCoreApplication::translate("data::roster::RosterList", defaultName)
                                               : displayName);
    return contact;
}

QStringList RosterList::splitSearchText(const QString &text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    // Blanks at either end leave no empty words: " anna  12 " gives "anna" and "12". Text of
    // nothing but blanks gives no words at all.
    return text.split(whiteSpace, Qt::SkipEmptyParts);
}

bool RosterList::matchesSearchWords(const RosterItemPtr &item, const QStringList &words)
{
    // Every word must match, but each may do so in a different field: "anna 12" fits a name with
    // "Anna" and a phone number with 12. Without words every entry matches.
    for (const QString &word : words) {
        if (item->fullName().contains(word, Qt::CaseInsensitive) || item->phoneNumber().contains(word))
            continue;
        if (item->isRosterUser()) {
            const auto *user = static_cast<const RosterUser *>(item.data());
            // Only the first text that is not empty is searched: the activity, then the status
            // text, then the profile's name. A word found in the status text alone does not count
            // while an activity is set.
            QString status = user->activityDescription();
            if (status.isEmpty())
                status = user->statusText();
            if (status.isEmpty())
                status = user->translatedProfileDisplayName();
            if (status.contains(word, Qt::CaseInsensitive))
                continue;
        }
        return false;
    }
    return true;
}

QSet<QString> RosterList::search(const QString &filter, int limit) const
{
    QSet<QString> result;
    // Checking the limit only after a row would let a limit of 0 return one.
    if (limit <= 0)
        return result;
    const QStringList words = splitSearchText(filter);
    int matches = 0;
    for (const RosterItemPtr &item : m_rows) {
        // Hidden and phonebook entries are left out before the words are compared and do not use
        // up the limit. An empty filter therefore returns the first visible entries, up to the
        // limit.
        if (!item->isHidden() && !item->isPhonebookEntry() && matchesSearchWords(item, words)) {
            result.insert(item->name());
            ++matches;
        }
        if (matches >= limit)
            break;
    }
    return result;
}

} // namespace data::roster
