#pragma once

#include <QAbstractListModel>
#include <QList>

#include "groupparticipant.h"

namespace data {

// The members of one chat group, in the order they were set.
class ParticipantListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        ParticipantRole = Qt::UserRole + 1,
        ParticipantNameRole,
    };
    Q_ENUM(Role)

    explicit ParticipantListModel(QObject *parent = nullptr);
    ~ParticipantListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<GroupParticipantPtr> participants() const { return m_participants; }
    // Replaces every member.
    void setParticipants(const QList<GroupParticipantPtr> &participants);
    // Null when no member has that name.
    GroupParticipantPtr participantByName(const QString &participantName) const;
    // Appends the member unless one of the same name is present.
    void addParticipant(const GroupParticipantPtr &participant);
    void removeParticipant(const QString &participantName);

signals:
    void countChanged();
    void participantAdded(data::GroupParticipantPtr participant);
    void participantRemoved(data::GroupParticipantPtr participant);

private:
    QList<GroupParticipantPtr> m_participants;
};

} // namespace data
