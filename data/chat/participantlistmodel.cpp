/*
 * Serves participants as rows and keeps them in step with a given member list. The list and the
 * hash by name change together, between the begin and end calls that announce the change to
 * attached views. Single changes go through addParticipant() and removeParticipant(), which
 * setParticipants() reuses for its merge. A participant is watched from the moment it is taken in,
 * so that its own signals refresh its row.
 */
#include "participantlistmodel.h"

#include <QSet>

#include "data/contacts/guest.h"

namespace data {

ParticipantListModel::ParticipantListModel(QObject *parent) : QAbstractListModel(parent)
{
    keepCppOwnership(this);
}

ParticipantListModel::~ParticipantListModel() = default;

int ParticipantListModel::rowCount(const QModelIndex &) const
{
    return count();
}

QVariant ParticipantListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // An invalid index has row -1 and ends here too. The empty wrapper lets a delegate still read
    // its item, which is then null.
    if (row < 0 || row >= count())
        return QVariant::fromValue(GroupParticipantQmlProxy());
    const GroupParticipantPtr &participant = m_participants.at(row);
    switch (role) {
    case ParticipantItemRole:
        return QVariant::fromValue(GroupParticipantQmlProxy(participant));
    case ParticipantFullNameRole:
        return participant->contactPtr() ? participant->contactPtr()->fullName() : QString();
    default:
        return QVariant::fromValue(GroupParticipantQmlProxy());
    }
}

QHash<int, QByteArray> ParticipantListModel::roleNames() const
{
    return {{ParticipantItemRole, "participantItem"}, {ParticipantFullNameRole, "participantFullName"}};
}

GroupParticipantPtr ParticipantListModel::participantByName(const QString &participantName) const
{
    for (const auto &participant : m_participants) {
        if (participant->participantName() == participantName)
            return participant;
    }
    return {};
}

void ParticipantListModel::addParticipant(const GroupParticipantPtr &participant)
{
    if (!participant || participantByName(participant->participantName()))
        return;
    watchParticipant(participant);
    // Rows count from 0, so the old count is the new row: with three members the fourth gets row
    // 3, as first and last of the inserted range.
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_participants.append(participant);
    m_byName.insert(participant->participantName(), participant);
    endInsertRows();
    // Emitted after endInsertRows(), so that a receiver finds the new row and the new count in
    // place.
    emit participantAdded(participant);
    emit countChanged();
}

void ParticipantListModel::removeParticipant(const QString &participantName)
{
    for (int row = 0; row < count(); ++row) {
        if (m_participants.at(row)->participantName() != participantName)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        m_participants.removeAt(row);
        m_byName.remove(participantName);
        endRemoveRows();
        emit participantRemoved();
        emit countChanged();
        return;
    }
}

void ParticipantListModel::setParticipants(const QList<GroupParticipantPtr> &participants)
{
    // This path announces the fill as a whole: participantAdded is not emitted for the single
    // members.
    if (m_participants.isEmpty()) {
        beginResetModel();
        m_participants.clear();
        m_byName.clear();
        for (const GroupParticipantPtr &participant : participants) {
            if (!participant)
                continue;
            m_participants.append(participant);
            m_byName.insert(participant->participantName(), participant);
            watchParticipant(participant);
        }
        endResetModel();
        emit participantsInitialized();
        emit countChanged();
        return;
    }

    bool changed = false;
    // With rows a, b and the incoming names b, c, first c is appended, then a is removed, which
    // leaves b, c. A member that stays keeps its present object, even if the new list brings
    // another one under the same name.
    QSet<QString> incoming;
    for (const GroupParticipantPtr &participant : participants) {
        if (!participant)
            continue;
        incoming.insert(participant->participantName());
        if (!m_byName.contains(participant->participantName())) {
            addParticipant(participant);
            changed = true;
        }
    }
    // Names are gathered first because removeParticipant() changes the list this loop walks
    // through.
    QStringList gone;
    for (const GroupParticipantPtr &participant : std::as_const(m_participants)) {
        if (!incoming.contains(participant->participantName()))
            gone.append(participant->participantName());
    }
    for (const QString &name : std::as_const(gone)) {
        removeParticipant(name);
        changed = true;
    }
    if (changed)
        emit countChanged();
}

void ParticipantListModel::watchParticipant(const GroupParticipantPtr &participant)
{
    // The lambda holds the name, not the shared pointer: held by a connection of the participant
    // itself, the pointer would keep it alive. The row is sought at each signal since removals
    // shift rows; a name no longer listed changes nothing.
    const QString name = participant->participantName();
    const auto rowChanged = [this, name] {
        for (int row = 0; row < count(); ++row) {
            if (m_participants.at(row)->participantName() == name) {
                const QModelIndex changed = index(row, 0);
                // An empty role list tells views that any role may have changed.
                emit dataChanged(changed, changed, {});
                return;
            }
        }
    };
    connect(participant.data(), &GroupParticipant::mediaAvailableChanged, this, rowChanged);
    // The cast gives null for a missing contact as well as for one that is no guest.
    if (auto *guest = qobject_cast<Guest *>(participant->contactPtr().data()))
        connect(guest, &Guest::clientStateChanged, this, rowChanged);
}

} // namespace data
