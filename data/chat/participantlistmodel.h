#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include "groupparticipant.h"

namespace data {

// The members of one chat group or group call, in the order they were
// added; the model does not sort. Besides the rows it keeps an index by
// participant name. Every role but the two below, and every row outside the
// list, answers an empty participant wrapper (never an invalid value).
class ParticipantListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ParticipantItemRole = Qt::UserRole,
        ParticipantFullNameRole,
    };
    Q_ENUM(Role)

    explicit ParticipantListModel(QObject *parent = nullptr);
    ~ParticipantListModel() override;

    int count() const { return int(m_participants.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<GroupParticipantPtr> participants() const { return m_participants; }
    // On an empty model a reset fill (participantsInitialized); otherwise a
    // merge that adds the new names and removes the missing ones one by one.
    void setParticipants(const QList<GroupParticipantPtr> &participants);
    // Null when no member has that name.
    GroupParticipantPtr participantByName(const QString &participantName) const;
    // Appends the member unless one of the same name is present.
    void addParticipant(const GroupParticipantPtr &participant);
    void removeParticipant(const QString &participantName);

signals:
    void participantAdded(data::GroupParticipantPtr participant);
    void participantRemoved();
    void isGuestAvailableChanged();
    void participantsInitialized();
    void countChanged();

private:
    // A member's media (or a guest's client state) changes its row.
    void watchParticipant(const GroupParticipantPtr &participant);

    QList<GroupParticipantPtr> m_participants;
    QHash<QString, GroupParticipantPtr> m_byName;
};

} // namespace data
