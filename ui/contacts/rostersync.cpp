#include "rostersync.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include "data/account.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"

namespace ui {

Q_LOGGING_CATEGORY(lcRosterSync, "controller.RosterSync")

namespace {

// Rows read per statement.
constexpr int kRowPage = 128;
// What one statement builds: this many entries, a group counting as
// several, since it makes three sorted participant lists of its own and
// costs about as much as sixteen users.
constexpr int kBuildWeight = 64;
constexpr int kGroupWeight = 16;
// Entries checked between two looks at the clock.
constexpr int kItemStride = 256;

// How many of the names from `from` on one statement builds.
qsizetype buildCount(const QStringList &names, qsizetype from)
{
    int weight = 0;
    qsizetype end = from;
    while (end < names.size() && weight < kBuildWeight) {
        weight += data::resource::isGroup(names.at(end)) ? kGroupWeight : 1;
        ++end;
    }
    return end - from;
}

bool sameParticipants(const QList<data::GroupParticipantPtr> &stored, const QList<data::GroupParticipantPtr> &shown)
{
    if (stored.size() != shown.size())
        return false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored.at(i)->participantName() != shown.at(i)->participantName()
            || stored.at(i)->pin() != shown.at(i)->pin())
            return false;
    }
    return true;
}

} // namespace

RosterSync::RosterSync(data::Account *account, service::store::RosterStore *rosterStore,
                       service::store::RoleStore *roleStore, QObject *parent)
    : QObject(parent), m_account(account), m_rosterStore(rosterStore), m_roleStore(roleStore)
{}

RosterSync::~RosterSync() = default;

void RosterSync::start()
{
    if (isRunning()) {
        m_again = true;
        return;
    }
    m_initializing = m_account->roster()->rowCount() == 0;
    m_phase = m_initializing ? Phase::Load : Phase::Rows;
    m_lastId = 0;
    m_seen.clear();
    m_newNames.clear();
    m_newRoles.clear();
    m_next = 0;
    m_items.clear();
    m_loadedGroups.clear();
    if (!m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &RosterSync::runSlice);
    }
}

void RosterSync::cancel()
{
    m_phase = Phase::Idle;
    m_again = false;
    m_seen.clear();
    m_newNames.clear();
    m_newRoles.clear();
    m_items.clear();
    m_loadedGroups.clear();
    m_initializing = false;
}

bool RosterSync::stepLoad()
{
    data::roster::RosterList *roster = m_account->roster();
    if (m_next >= m_newNames.size()) {
        if (m_lastId == 0 && m_initializing)
            roster->beginInitialization(m_rosterStore->rowStateCount());
        const QList<service::store::RosterStore::RowState> rows = m_rosterStore->rowStatesAfter(m_lastId, kRowPage);
        m_newNames.clear();
        m_newRoles.clear();
        m_next = 0;
        if (rows.isEmpty())
            return false;
        for (const service::store::RosterStore::RowState &row : rows) {
            m_lastId = row.id;
            m_newNames.append(row.name);
            if (!row.roles.isEmpty())
                m_newRoles.insert(row.name, row.roles);
        }
    }
    // Built in id order and handed to the list a few at a time: the lists
    // over it place each insertion's rows among theirs, so no turn resets
    // and sorts them whole, and each entry is connected to the list as it is
    // built. Groups read their participants once the list holds the members.
    const qsizetype count = buildCount(m_newNames, m_next);
    const QList<data::RosterItemPtr> items = m_rosterStore->loadRosterItems(m_newNames.mid(m_next, count));
    m_next += count;
    for (const data::RosterItemPtr &item : items) {
        const auto found = m_newRoles.constFind(item->name());
        if (found != m_newRoles.cend())
            item->setRoleNames(*found);
        roster->watchItem(item);
        if (item->isGroup())
            m_loadedGroups.append(item->name());
    }
    // An entry a contact event added while the rows were read stays as it
    // is; the pass that event asked for brings the rest in step.
    roster->addItems(items, data::roster::RosterList::Watching::Connected);
    return true;
}

void RosterSync::finishRows()
{
    qCDebug(lcRosterSync).noquote() << "Roster loaded," << m_account->roster()->rowCount() << "entries";
    if (m_initializing)
        m_account->roster()->endInitialization();
    m_initializing = false;
    m_newNames.clear();
    m_newRoles.clear();
    m_next = 0;
}

bool RosterSync::stepLoadGroups()
{
    // Groups one at a time, once the list holds their members: each reads
    // its participants.
    if (m_next >= m_loadedGroups.size())
        return false;
    const data::RosterItemPtr item = m_account->roster()->find(m_loadedGroups.at(m_next++));
    if (item && item->isGroup()) {
        static_cast<data::Group *>(item.data())
                ->participants()
                ->setParticipants(m_rosterStore->loadGroupParticipants(item->name()));
    }
    return m_next < m_loadedGroups.size();
}

void RosterSync::finishLoad()
{
    const bool again = m_again;
    cancel();
    emit synchronized(true);
    // Asked for while the rows were read: a pass catches what changed since.
    if (again)
        start();
}

void RosterSync::runSlice()
{
    m_scheduled = false;
    QElapsedTimer slice;
    slice.start();
    while (m_phase != Phase::Idle && slice.nsecsElapsed() < SliceNs) {
        switch (m_phase) {
        case Phase::Load:
            if (!stepLoad()) {
                finishRows();
                m_phase = Phase::LoadGroups;
            }
            break;
        case Phase::LoadGroups:
            if (!stepLoadGroups())
                finishLoad();
            break;
        case Phase::Rows:
            if (!stepRows())
                m_phase = Phase::NewItems;
            break;
        case Phase::NewItems:
            if (!stepNewItems()) {
                m_phase = Phase::Missing;
                m_items = m_account->roster()->items();
                m_next = 0;
            }
            break;
        case Phase::Missing:
            if (!stepMissing()) {
                m_phase = Phase::Groups;
                m_items = m_account->roster()->items();
                m_next = 0;
            }
            break;
        case Phase::Groups:
            if (!stepGroups())
                finishPass();
            break;
        case Phase::Idle:
            break;
        }
    }
    if (m_phase != Phase::Idle && !m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, this, &RosterSync::runSlice);
    }
}

bool RosterSync::stepRows()
{
    data::roster::RosterList *roster = m_account->roster();
    const QList<service::store::RosterStore::RowState> rows = m_rosterStore->rowStatesAfter(m_lastId, kRowPage);
    for (const service::store::RosterStore::RowState &row : rows) {
        m_lastId = row.id;
        m_seen.insert(row.name);
        const data::RosterItemPtr item = roster->find(row.name);
        if (!item) {
            m_newNames.append(row.name);
            m_newRoles.insert(row.name, row.roles);
            continue;
        }
        if (item->isHidden() != row.hidden)
            item->setIsHidden(row.hidden);
        if (item->roleNames() != row.roles)
            item->setRoleNames(row.roles);
    }
    return rows.size() == kRowPage;
}

bool RosterSync::stepNewItems()
{
    if (m_next >= m_newNames.size())
        return false;
    const QStringList names = m_newNames.mid(m_next, buildCount(m_newNames, m_next));
    m_next += names.size();
    QList<data::RosterItemPtr> items = m_rosterStore->loadRosterItems(names);
    for (const data::RosterItemPtr &item : std::as_const(items))
        item->setRoleNames(m_newRoles.value(item->name()));
    m_account->roster()->addItems(items);
    return m_next < m_newNames.size();
}

bool RosterSync::stepMissing()
{
    data::roster::RosterList *roster = m_account->roster();
    const qsizetype end = qMin(m_items.size(), m_next + kItemStride);
    for (; m_next < end; ++m_next) {
        const data::RosterItemPtr &item = m_items.at(m_next);
        if (item && !item->isHidden() && !m_seen.contains(item->name()))
            roster->hideItem(item->name());
    }
    return m_next < m_items.size();
}

bool RosterSync::stepGroups()
{
    // Groups one at a time: each reads its participants.
    for (; m_next < m_items.size(); ++m_next) {
        const data::RosterItemPtr &item = m_items.at(m_next);
        if (item && item->isGroup()) {
            syncGroup(item);
            ++m_next;
            return m_next < m_items.size();
        }
    }
    return false;
}

void RosterSync::syncGroup(const data::RosterItemPtr &item)
{
    data::ParticipantListModel *model = static_cast<data::Group *>(item.data())->participants();
    const QList<data::GroupParticipantPtr> stored = m_rosterStore->loadGroupParticipants(item->name());
    // The anonymous callers of a running group call have no rows: they stay.
    QList<data::GroupParticipantPtr> shown;
    QList<data::GroupParticipantPtr> anonymous;
    for (const data::GroupParticipantPtr &participant : model->participants())
        (participant->isAnonymous() ? anonymous : shown).append(participant);
    if (sameParticipants(stored, shown))
        return;
    model->setParticipants(stored + anonymous);
}

void RosterSync::finishPass()
{
    qCDebug(lcRosterSync).noquote() << "Roster in step with the store," << m_seen.size() << "rows," << m_newNames.size()
                                    << "new";
    const bool again = m_again;
    cancel();
    emit synchronized(false);
    if (again)
        start();
}

} // namespace ui
