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

} // namespace data
