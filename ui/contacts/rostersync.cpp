#include "rostersync.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include "data/account.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/rosterlist.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"

namespace ui {

Q_LOGGING_CATEGORY(lcRosterSync, "controller.RosterSync")

namespace {

// Rows read per statement, and entries built per statement.
constexpr int kRowPage = 128;
constexpr int kNewItemBatch = 64;
// Entries checked between two looks at the clock.
constexpr int kItemStride = 256;

bool sameParticipants(const QList<data::GroupParticipantPtr> &stored, const QList<data::GroupParticipantPtr> &shown)
{
    if (stored.size() != shown.size())
        return false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored.at(i)->participantName() != shown.at(i)->participantName() || stored.at(i)->pin() != shown.at(i)->pin())
            return false;
    }
    return true;
}

} // namespace

RosterSync::RosterSync(data::Account *account, service::store::RosterStore *rosterStore,
                       service::store::RoleStore *roleStore, QObject *parent)
    : QObject(parent), m_account(account), m_rosterStore(rosterStore), m_roleStore(roleStore)
{
}

RosterSync::~RosterSync() = default;

void RosterSync::start()
{
    if (m_account->roster()->rowCount() == 0) {
        cancel();
        loadAll();
        return;
    }
    if (isRunning()) {
        m_again = true;
        return;
    }
    m_phase = Phase::Rows;
    m_lastId = 0;
    m_seen.clear();
    m_newNames.clear();
    m_newRoles.clear();
    m_next = 0;
    m_items.clear();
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
}

void RosterSync::loadAll()
{
    data::roster::RosterList *roster = m_account->roster();
    roster->initialize(m_rosterStore->loadRosterItems());
    const QHash<QString, QSet<QString>> roles = m_roleStore->rolesOfContacts();
    for (const data::RosterItemPtr &item : roster->items()) {
        if (item->isGroup()) {
            auto *group = static_cast<data::Group *>(item.data());
            group->participants()->setParticipants(m_rosterStore->loadGroupParticipants(item->name()));
        }
        const auto found = roles.constFind(item->name());
        const QSet<QString> names = found == roles.cend() ? QSet<QString>() : *found;
        if (item->roleNames() != names)
            item->setRoleNames(names);
    }
    emit synchronized(true);
}

void RosterSync::runSlice()
{
    m_scheduled = false;
    QElapsedTimer slice;
    slice.start();
    while (m_phase != Phase::Idle && slice.nsecsElapsed() < SliceNs) {
        switch (m_phase) {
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
    const QStringList names = m_newNames.mid(m_next, kNewItemBatch);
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
