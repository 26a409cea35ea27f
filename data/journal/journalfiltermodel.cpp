/*
 * Holds the team rows behind the journal's team switches and keeps them in step with the roster.
 * The roster's initialized signal refills the list through rebuild, teamAdded appends one team,
 * and the account's clearData empties it. Rows enter through appendTeam, which also subscribes to
 * the team's name changes; removeTeam and clear undo that subscription when rows leave. Teams are
 * looked up by name with a linear scan.
 */
#include "data/journal/journalfiltermodel.h"

#include <QLoggingCategory>

#include "data/account.h"
#include "data/rosterlist.h"

Q_LOGGING_CATEGORY(lcJournalFilterModel, "data.JournalFilterModel")

namespace data::ui {

// Without an account nothing is connected, so the model stays empty and rebuild, which
// dereferences m_account, is not triggered by a signal.
JournalFilterModel::JournalFilterModel(Account *account) : QAbstractListModel(account), m_account(account)
{
    if (!account)
        return;
    connect(account->roster(), &roster::RosterList::initialized, this, &JournalFilterModel::rebuild);
    connect(account->roster(), &roster::RosterList::teamAdded, this, &JournalFilterModel::onTeamAdded);
    connect(account, &Account::clearData, this, &JournalFilterModel::clear);
}

JournalFilterModel::~JournalFilterModel() = default;

int JournalFilterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant JournalFilterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    // The team needs no null check here because appendTeam, the one place that adds rows, refuses
    // a null team.
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case TeamNameRole:
        return row.team->fullName();
    case TeamCheckedRole:
        return row.checked;
    case TeamIdRole:
        return row.team->name();
    default:
        return {};
    }
}

QHash<int, QByteArray> JournalFilterModel::roleNames() const
{
    return {{TeamNameRole, "teamName"}, {TeamCheckedRole, "teamChecked"}, {TeamIdRole, "teamId"}};
}

void JournalFilterModel::appendTeam(const Row &row)
{
    if (!row.team)
        return;
    // The new row number is taken before the append, since beginInsertRows must be told the
    // position the row will get: with three rows present, first and last are both 3.
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(row);
    endInsertRows();
    // The row is found by the name the team had when it was appended.
    const QString name = row.team->name();
    connect(row.team.data(), &Contact::fullNameChanged, this, [this, name] {
        for (int i = 0; i < m_rows.size(); ++i) {
            if (m_rows.at(i).team->name() == name) {
                emit dataChanged(index(i), index(i));
                return;
            }
        }
    });
}

void JournalFilterModel::removeTeam(const QString &name)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).team->name() == name) {
            beginRemoveRows({}, i, i);
            // The local pointer keeps the team alive after its row is gone, so the disconnect
            // below still has a valid sender.
            const TeamPtr team = m_rows.takeAt(i).team;
            endRemoveRows();
            disconnect(team.data(), &Contact::fullNameChanged, this, nullptr);
            return;
        }
    }
}

void JournalFilterModel::setChecked(const QString &name, bool checked)
{
    for (Row &row : m_rows) {
        if (row.team->name() == name) {
            row.checked = checked;
            return;
        }
    }
}

void JournalFilterModel::checkAll()
{
    for (Row &row : m_rows)
        row.checked = true;
    // An empty list has no first or last index to report, so the signal is skipped.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void JournalFilterModel::clear()
{
    beginResetModel();
    // Without this, a rebuild would connect the same team a second time and one rename would send
    // dataChanged twice.
    for (const Row &row : std::as_const(m_rows))
        disconnect(row.team.data(), &Contact::fullNameChanged, this, nullptr);
    m_rows.clear();
    endResetModel();
}

void JournalFilterModel::rebuild()
{
    // Every visible team comes back checked, whatever its switch said before; initialized goes out
    // once the rows are complete.
    clear();
    for (const RosterItemPtr &item : m_account->roster()->items()) {
        // The cast gives null for roster items that are not teams, and those are skipped.
        const TeamPtr team = item.dynamicCast<TeamEntry>();
        if (team && !team->isHidden())
            appendTeam({team, true});
    }
    qCDebug(lcJournalFilterModel) << "Rosterlist initialized, added" << m_rows.size() << "teams to" << this;
    emit initialized();
}

void JournalFilterModel::onTeamAdded(const TeamPtr &team)
{
    if (!team)
        return;
    if (!team->isHidden()) {
        appendTeam({team, true});
        qCDebug(lcJournalFilterModel) << "Team" << team->name() << "added to" << this;
    }
    // A team that turns visible again comes back only with the next rebuild.
    const QWeakPointer<TeamEntry> weak = team;
    // The lambda holds a weak pointer because a strong one, stored in the team's own connection,
    // would keep the team alive for good.
    connect(team.data(), &RosterItem::isHiddenChanged, this, [this, weak] {
        const TeamPtr strong = weak.toStrongRef();
        if (!strong || !strong->isHidden())
            return;
        removeTeam(strong->name());
        qCDebug(lcJournalFilterModel) << "Team" << strong->name() << "removed from" << this;
    });
}

} // namespace data::ui
