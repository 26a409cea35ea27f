/*
 * Filters and sorts the roster by means of a cache with one set of prepared keys per source row,
 * so that a pass over thousands of rows need not ask the items and fold their texts at each
 * comparison. Handlers on the roster's signals keep the cache in line with the source rows, and
 * keysOf fills an entry when it is first needed. The setters change one condition and then run the
 * whole pass again through invalidate and sort; filterAcceptsRow and lessThan read the result from
 * the keys.
 */
#include "rosterproxymodel.h"

#include "data/teams/teamentry.h"
#include "data/teams/teampresence.h"

namespace ui {

namespace {

// True for a single word of up to five digits: 1234 qualifies, while 123456, 12a and the two words
// 12 and 34 do not.
bool isShortNumber(const QStringList &words)
{
    if (words.size() != 1)
        return false;
    const QString &word = words.constFirst();
    if (word.size() > 5)
        return false;
    for (const QChar c : word) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

RosterProxyModel::RosterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

RosterProxyModel::~RosterProxyModel() = default;

// May be called again with another list or with null. The old connections are cut and the keys
// dropped first, because cached rows mean nothing for a different source.
void RosterProxyModel::setRosterList(data::roster::RosterList *rosterList)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    dropKeys();
    m_rosterList = rosterList;
    if (rosterList) {
        // Connected before the base class connects its own handlers, so these
        // run first.
        using RL = data::roster::RosterList;
        // Qt calls slots in the order of connection. The base class filters and sorts inside its
        // own handlers, which read the keys, so the cache must have been shifted or marked by
        // then. Moving setSourceModel above this would make new rows be judged by the keys of
        // their neighbours.
        m_sourceConnections << connect(rosterList, &RL::dataChanged, this,
                                       [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                           staleRows(topLeft.row(), bottomRight.row());
                                       })
                            << connect(rosterList, &RL::rowsInserted, this,
                                       [this](const QModelIndex &, int first, int last) { insertRows(first, last); })
                            << connect(rosterList, &RL::rowsRemoved, this,
                                       [this](const QModelIndex &, int first, int last) { removeRows(first, last); })
                            << connect(rosterList, &RL::rowsMoved, this, [this] { dropKeys(); })
                            << connect(rosterList, &RL::modelReset, this, [this] { dropKeys(); })
                            << connect(rosterList, &RL::layoutChanged, this, [this] { dropKeys(); });
    }
    setSourceModel(rosterList);
    invalidateList();
}

QVariant RosterProxyModel::firstItem() const
{
    // Yields an invalid variant for an empty list; otherwise the first row as filtered and sorted,
    // not the first of the roster.
    if (rowCount() == 0)
        return QVariant();
    return data(index(0, 0), data::roster::RosterList::RosterItemRole);
}

void RosterProxyModel::setSortType(data::roster::RosterList::SortType sortType)
{
    if (m_sortType == sortType)
        return;
    m_sortType = sortType;
    invalidate();
    emit sortTypeChanged();
}

void RosterProxyModel::setFilter(const QString &filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    m_words = data::roster::RosterList::splitSearchText(filter);
    // The words are kept in two forms: folded for names and status texts, as typed for phone
    // numbers. Both lists must have the same length, since matchesWords walks them with one index.
    m_foldedWords.clear();
    for (const QString &word : std::as_const(m_words))
        m_foldedWords.append(word.toCaseFolded());
    m_shortNumberSearch = isShortNumber(m_words);
    // Runs the filter at once, so the words and the short number flag have to be complete before
    // it.
    invalidateListFilter();
    emit filterChanged();
}

void RosterProxyModel::setGroupsEnabled(bool groupsEnabled)
{
    if (m_groupsEnabled == groupsEnabled)
        return;
    m_groupsEnabled = groupsEnabled;
    invalidateList();
}

void RosterProxyModel::setOnlyGroupsEnabled(bool onlyGroupsEnabled)
{
    if (m_onlyGroupsEnabled == onlyGroupsEnabled)
        return;
    m_onlyGroupsEnabled = onlyGroupsEnabled;
    invalidateList();
}

void RosterProxyModel::setExtensionSwitchesEnabled(bool extensionSwitchesEnabled)
{
    if (m_extensionSwitchesEnabled == extensionSwitchesEnabled)
        return;
    m_extensionSwitchesEnabled = extensionSwitchesEnabled;
    invalidateList();
}

void RosterProxyModel::setDoorbellsEnabled(bool doorbellsEnabled)
{
    if (m_doorbellsEnabled == doorbellsEnabled)
        return;
    m_doorbellsEnabled = doorbellsEnabled;
    invalidateList();
}

void RosterProxyModel::setOnlyDynamicTeams(bool onlyDynamicTeams)
{
    if (m_onlyDynamicTeams == onlyDynamicTeams)
        return;
    m_onlyDynamicTeams = onlyDynamicTeams;
    emit onlyDynamicTeamsChanged();
    invalidateList();
}

void RosterProxyModel::setOnlyWabaTeams(bool onlyWabaTeams)
{
    if (m_onlyWabaTeams == onlyWabaTeams)
        return;
    m_onlyWabaTeams = onlyWabaTeams;
    invalidateList();
}

void RosterProxyModel::setOnlyTransferTargets(bool onlyTransferTargets)
{
    if (m_onlyTransferTargets == onlyTransferTargets)
        return;
    m_onlyTransferTargets = onlyTransferTargets;
    invalidateList();
}

void RosterProxyModel::setFilterPredicate(const Predicate &predicate)
{
    // There is no check for an unchanged predicate, so each call costs a full pass; initPredicates
    // in the controller therefore calls it only when the test may differ.
    m_predicate = predicate;
    invalidateListFilter();
}

void RosterProxyModel::invalidateListFilter()
{
    // One pass over all rows with a single layout change. Letting the base
    // class remove and insert the rows range by range costs several times
    // as much on a large roster, where one typed letter changes thousands
    // of scattered rows.
    invalidate();
    // sort also names the column. Until it has been called once, a QSortFilterProxyModel leaves
    // the rows in source order.
    sort(0, Qt::AscendingOrder);
}

void RosterProxyModel::invalidateList()
{
    // The cached keys stay: they describe the items and not the filter switches, so the new pass
    // can use them again.
    invalidate();
    sort(0, Qt::AscendingOrder);
}

void RosterProxyModel::fill(Keys &keys, int sourceRow) const
{
    keys = Keys();
    // Set before the early returns, so that a row without an item is not looked up again at each
    // access. Its empty item makes filterAcceptsRow reject it.
    keys.fresh = true;
    if (!m_rosterList)
        return;
    const QList<data::RosterItemPtr> rows = m_rosterList->items();
    if (sourceRow < 0 || sourceRow >= rows.size())
        return;
    const data::RosterItemPtr &item = rows.at(sourceRow);
    if (!item)
        return;
    keys.item = item;
    if (item->isRosterUser()) {
        keys.kind = Kind::User;
        const auto *user = static_cast<const data::RosterUser *>(item.data());
        // Only the first text that is not empty becomes searchable. A user whose activity reads In
        // a call is not found by the status text Lunch while that activity lasts.
        QString status = user->activityDescription();
        if (status.isEmpty())
            status = user->statusText();
        if (status.isEmpty())
            status = user->translatedProfileDisplayName();
        keys.foldedStatus = status.toCaseFolded();
    } else if (item->isTeamEntry()) {
        keys.kind = Kind::Team;
        const auto *team = static_cast<const data::TeamEntry *>(item.data());
        keys.waba = team->hasWaba();
        // Without presence data both flags keep the defaults of Keys.
        if (const data::TeamPresence *presence = team->teamPresence()) {
            keys.teamMember = presence->agentState() != data::TeamPresence::AgentNotMember;
            keys.dynamicTeam = presence->isDynamic();
        }
    } else if (item->isGroup()) {
        keys.kind = Kind::Group;
    } else if (item->isPhonebookEntry()) {
        keys.kind = Kind::Phonebook;
    } else if (item->isDoorbell()) {
        keys.kind = Kind::Doorbell;
    } else if (item->isExtensionSwitch()) {
        keys.kind = Kind::ExtensionSwitch;
    } else if (item->isAiAgent()) {
        keys.kind = Kind::AiAgent;
    }
    keys.favourite = item->isFavorite();
    keys.hidden = item->isHidden();
    const QDateTime lastActivity = item->lastActivity();
    // An item may have no activity yet. The flag keeps the time from being compared when it was
    // not set.
    keys.hasLastActivity = lastActivity.isValid();
    if (keys.hasLastActivity)
        keys.lastActivity = lastActivity.toMSecsSinceEpoch();
    keys.name = item->name();
    keys.fullName = item->fullName();
    keys.foldedName = keys.fullName.toCaseFolded();
    keys.phoneNumber = item->phoneNumber();
}

const RosterProxyModel::Keys &RosterProxyModel::keysOf(int sourceRow) const
{
    // Grows to the full row count at once instead of to the asked row. A second call for another
    // row then moves nothing, so lessThan can hold two references at the same time. A reference is
    // good only until the cache changes size.
    if (size_t(sourceRow) >= m_keys.size())
        m_keys.resize(size_t(qMax(sourceRow + 1, m_rosterList ? m_rosterList->rowCount() : 0)));
    Keys &keys = m_keys[sourceRow];
    if (!keys.fresh)
        fill(keys, sourceRow);
    return keys;
}

// Only marks the entries; keysOf fills them when they are next read. The range is cut to the
// cache, which may be shorter than the roster: with 3 entries, a change of rows 2 to 9 marks row 2
// alone.
void RosterProxyModel::staleRows(int first, int last)
{
    last = qMin(last, int(m_keys.size()) - 1);
    for (int row = qMax(first, 0); row <= last; ++row)
        m_keys[row].fresh = false;
}

// Makes room so that the entries behind keep their rows: with A, B, C cached, two rows inserted at
// 1 give A, empty, empty, B, C. If the rows start beyond the end of the cache, there is nothing to
// shift.
void RosterProxyModel::insertRows(int first, int last)
{
    if (size_t(first) > m_keys.size())
        return;
    m_keys.insert(m_keys.begin() + first, size_t(last - first + 1), Keys());
}

void RosterProxyModel::removeRows(int first, int last)
{
    if (size_t(first) >= m_keys.size())
        return;
    // With 4 entries cached and rows 2 to 5 removed, entries 2 and 3 are erased; rows 4 and 5 had
    // none.
    last = qMin(last, int(m_keys.size()) - 1);
    m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
}

void RosterProxyModel::dropKeys()
{
    m_keys.clear();
}

// Every word must match, but each may do so in a different field: ann and 12 find Anna Berg with
// the number 3120. The status text counts for users only. Without words everything matches.
bool RosterProxyModel::matchesWords(const Keys &keys) const
{
    for (int i = 0; i < m_words.size(); ++i) {
        const QString &folded = m_foldedWords.at(i);
        if (keys.foldedName.contains(folded) || keys.phoneNumber.contains(m_words.at(i)))
            continue;
        if (keys.kind == Kind::User && keys.foldedStatus.contains(folded))
            continue;
        return false;
    }
    return true;
}

bool RosterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // The roster is a flat list, so rows below another row are not shown.
    if (sourceParent.isValid())
        return false;
    const Keys &keys = keysOf(sourceRow);
    if (!keys.item || keys.kind == Kind::AiAgent)
        return false;

    // Decides on its own and returns before the tests below: hidden users and groups remain
    // possible targets, and the predicate does not apply.
    if (m_onlyTransferTargets) {
        if (keys.kind != Kind::Group && keys.kind != Kind::User)
            return false;
        return m_words.isEmpty() || matchesWords(keys);
    }
    if (keys.hidden)
        return false;
    if (!m_doorbellsEnabled && keys.kind == Kind::Doorbell)
        return false;
    if (!m_extensionSwitchesEnabled && keys.kind == Kind::ExtensionSwitch)
        return false;
    if (!m_groupsEnabled && keys.kind == Kind::Group)
        return false;
    // Returns here, so neither the search text nor the predicate narrows this list.
    if (m_onlyWabaTeams)
        return keys.kind == Kind::Team && keys.teamMember && keys.waba;
    if (m_onlyDynamicTeams && !(keys.kind == Kind::Team && keys.teamMember && keys.dynamicTeam))
        return false;
    if (m_onlyGroupsEnabled && keys.kind != Kind::Group)
        return false;
    if (!m_filter.isEmpty()) {
        // A short number is looked for among the other kinds only, so typing 204 does not bring up
        // each phonebook entry whose number contains these digits.
        if (keys.kind == Kind::Phonebook && m_shortNumberSearch)
            return false;
        if (!matchesWords(keys))
            return false;
    }
    return m_predicate ? m_predicate(keys.item) : true;
}

bool RosterProxyModel::nameLess(const Keys &left, const Keys &right) const
{
    // Entries of the same shown name in the order of their ids: the same
    // order whichever came into the roster first.
    const int order = left.foldedName.compare(right.foldedName);
    return order != 0 ? order < 0 : left.name < right.name;
}

bool RosterProxyModel::variantLess(const QModelIndex &left, const QModelIndex &right) const
{
    const int role = data::roster::RosterList::SharedRosterItemRole;
    // Values that cannot be ordered count as not less.
    return QVariant::compare(left.data(role), right.data(role)) == QPartialOrdering::Less;
}

bool RosterProxyModel::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const
{
    if (!sourceLeft.isValid())
        return true;
    if (!sourceRight.isValid())
        return false;
    const Keys &left = keysOf(sourceLeft.row());
    const Keys &right = keysOf(sourceRight.row());
    if (!left.item || !right.item)
        return variantLess(sourceLeft, sourceRight);
    // Favourites come first in every sort type; the chosen order applies within the two groups.
    if (left.favourite != right.favourite)
        return left.favourite;
    switch (m_sortType) {
    case data::roster::RosterList::SortByFullName:
        return nameLess(left, right);
    case data::roster::RosterList::SortByExtension:
        // Compared as text and not by value, so 100 comes before 20. Equal numbers are ordered by
        // name.
        if (const int order = left.phoneNumber.compare(right.phoneNumber, Qt::CaseInsensitive))
            return order < 0;
        return nameLess(left, right);
    case data::roster::RosterList::SortByLastActivity:
        // The later time comes first, so 2000 stands before 1000. Equal times are ordered by name.
        if (left.hasLastActivity && right.hasLastActivity && left.lastActivity != right.lastActivity)
            return left.lastActivity > right.lastActivity;
        return nameLess(left, right);
    }
    // Reached only with a sort type outside the three cases.
    return variantLess(sourceLeft, sourceRight);
}

} // namespace ui
