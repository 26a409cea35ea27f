#pragma once

#include <QDateTime>
#include <QUrl>

#include "rosteritem.h"

namespace data {

class Account;
class ParticipantListModel;
class Group;
using GroupPtr = QSharedPointer<Group>;

// A chat or conference group as a roster item, named by its resource path
// (groups/group-N). Owns the model of its participants.
class Group : public RosterItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/participantlistmodel.h")
    Q_PROPERTY(data::ParticipantListModel *participants READ participants CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(QDateTime mutedUntil READ mutedUntil NOTIFY mutedUntilChanged)
    Q_PROPERTY(GroupType type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString pin READ pin NOTIFY pinChanged)
    Q_PROPERTY(QUrl publicUrl READ publicUrl NOTIFY publicUrlChanged)
    Q_PROPERTY(GroupState groupState READ groupState NOTIFY groupStateChanged)
    Q_PROPERTY(bool containsVideo READ containsVideo NOTIFY containsVideoChanged)

public:
    enum GroupType {
        Unknown = 0,
        Public = 1,
        Private = 2,
    };
    Q_ENUM(GroupType)
    // Whether a conference of the group is running or waiting.
    enum GroupState {
        STATE_IDLE = 0,
        STATE_ACTIVE = 1,
        STATE_WAITING = 2,
    };
    Q_ENUM(GroupState)

    ~Group() override;

    // The account is the object the group's participant views are made for;
    // the model of the participants exists either way.
    static GroupPtr createShared(const QString &name, Account *account = nullptr);

    ParticipantListModel *participants() const { return m_participants; }

    QString description() const { return m_description; }
    void setDescription(const QString &description);
    QString uuid() const { return m_uuid; }
    void setUuid(const QString &uuid);
    QString pin() const { return m_pin; }
    void setPin(const QString &pin);
    GroupType type() const { return m_type; }
    void setType(GroupType type);
    QUrl publicUrl() const { return m_publicUrl; }
    void setPublicUrl(const QUrl &url);
    GroupState groupState() const { return m_groupState; }
    void setGroupState(GroupState state);
    QDateTime mutedUntil() const { return m_mutedUntil; }
    // Also decides whether the mute is in force now.
    void setMutedUntil(const QDateTime &until);
    bool muted() const { return m_muted; }
    // True while the group's conference carries video; group calls follow it.
    bool containsVideo() const { return m_containsVideo; }
    // Notifies on every call, also without a change.
    void setContainsVideo(bool containsVideo);

public slots:
    void updateFromRecord(const QSqlRecord &record) override;
    void setMuted(bool muted);
    void checkIfMuted();

signals:
    void descriptionChanged();
    void uuidChanged();
    void pinChanged();
    void typeChanged();
    void publicUrlChanged();
    void groupStateChanged();
    void mutedUntilChanged();
    void mutedChanged();
    void containsVideoChanged();

private:
    explicit Group(const QString &name);

    ParticipantListModel *m_participants = nullptr;
    QString m_description;
    QString m_uuid;
    QString m_pin;
    GroupType m_type = Unknown;
    QUrl m_publicUrl;
    GroupState m_groupState = STATE_IDLE;
    QDateTime m_mutedUntil;
    bool m_muted = false;
    bool m_containsVideo = false;
};

class GroupQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Group *item READ item CONSTANT)
public:
    GroupQmlProxy() = default;
    explicit GroupQmlProxy(const GroupPtr &group) : m_item(group) {}
    Group *item() const { return m_item.data(); }
    GroupPtr itemPtr() const { return m_item; }
    bool operator==(const GroupQmlProxy &other) const { return m_item == other.m_item; }

private:
    GroupPtr m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::GroupPtr)
