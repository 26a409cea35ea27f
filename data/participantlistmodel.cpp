/*
 * Keeps a flat list of participants that are looked up, added and removed by name. Changes to the
 * rows are bracketed by the model's begin and end calls, and the list's own signals follow
 * afterwards, so their receivers see the finished list. Null entries are kept out, which lets the
 * other methods dereference a row unchecked.
 */
#include "participantlistmodel.h"

namespace data {

ParticipantListModel::ParticipantListModel(QObject *parent) : QAbstractListModel(parent) {}

ParticipantListModel::~ParticipantListModel() = default;

int ParticipantListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_participants.size());
}

QVariant ParticipantListModel::data(const QModelIndex &index, int role) const
{
    // Also turns away rows past the end and indexes of another model, so at() below stays in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GroupParticipantPtr &participant = m_participants.at(index.row());
    switch (role) {
    case ParticipantRole:
        return QVariant::fromValue(GroupParticipantQmlProxy(participant));
    case Qt::DisplayRole:
    case ParticipantNameRole:
        return participant->participantName();
    default:
        return {};
    }
}

QHash<int, QByteArray> ParticipantListModel::roleNames() const
{
    return {{ParticipantRole, "participant"}, {ParticipantNameRole, "participantName"}};
}

void ParticipantListModel::setParticipants(const QList<GroupParticipantPtr> &participants)
{
    beginResetModel();
    m_participants = participants;
    // Done inside the reset, so views never see the null rows. Repeated names are not filtered
    // here.
    m_participants.removeAll(GroupParticipantPtr());
    endResetModel();
    emit countChanged();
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
    // The null test must come first, as the name is read next. A name already listed is ignored
    // without a signal.
    if (!participant || participantByName(participant->participantName()))
        return;
    const int row = int(m_participants.size());
    beginInsertRows(QModelIndex(), row, row);
    m_participants.append(participant);
    endInsertRows();
    emit participantAdded(participant);
    emit countChanged();
}

void ParticipantListModel::removeParticipant(const QString &participantName)
{
    for (int row = 0; row < m_participants.size(); ++row) {
        if (m_participants.at(row)->participantName() != participantName)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        // This local pointer keeps the participant available for the signal after its row is gone.
        const GroupParticipantPtr participant = m_participants.takeAt(row);
        endRemoveRows();
        emit participantRemoved(participant);
        emit countChanged();
        // Only the first match goes.
        return;
    }
}

} // namespace data
