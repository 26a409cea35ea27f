#pragma once

#include <QDateTime>
#include <QList>
#include <QUrl>

#include <memory>

#include "data/mediastream.h"
#include "data/rosteritem.h"
#include "util/qmlshared.h"

class QTimer;

namespace util::ui {
class Callback;
}

namespace data {

class Account;
class ParticipantListModel;
class ParticipantListProxyModel;
class Group;
using GroupPtr = QSharedPointer<Group>;

// A chat group as a roster item, named by its resource path
// (groups/group-N): its members with three views of them, its conference
// state and the user's own mute of the group. User actions leave it as
// request signals (do...) that the group, file transfer and media services
// connect to. Shared pointers alone own a group; QML never does.
class Group : public RosterItem
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/chat/participantlistmodel.h")
    Q_MOC_INCLUDE("data/chat/participantlistproxymodel.h")
    Q_MOC_INCLUDE("util/ui/callback.h")
    Q_PROPERTY(data::ParticipantListProxyModel *participantsProxyModel READ participantsProxyModel CONSTANT)
    Q_PROPERTY(data::ParticipantListProxyModel *activeParticipantsProxyModel READ activeParticipantsProxyModel CONSTANT)
    Q_PROPERTY(data::ParticipantListProxyModel *activeVideoParticipantsProxyModel READ activeVideoParticipantsProxyModel
                       CONSTANT)
    Q_PROPERTY(data::ParticipantListModel *participants READ participants CONSTANT)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
    Q_PROPERTY(QDateTime mutedUntil READ mutedUntil NOTIFY mutedUntilChanged)
    Q_PROPERTY(GroupType type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString pin READ pin NOTIFY pinChanged)
    Q_PROPERTY(bool containsVideo READ containsVideo NOTIFY containsVideoChanged)
    Q_PROPERTY(QUrl publicUrl READ publicUrl NOTIFY publicUrlChanged)
    Q_PROPERTY(GroupState groupState READ groupState NOTIFY groupStateChanged)

public:
    enum MuteEnum {
        NotMuted = 0,
        MuteFor8h = 1,
        MuteFor1W = 2,
        MuteFor1M = 3,
        MuteForever = 4,
    };
    Q_ENUM(MuteEnum)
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

    // The member views are made for the account (the user's own camera tile
    // follows its environment); without one the group has none.
    static GroupPtr createShared(const QString &name, Account *account = nullptr);

    ParticipantListModel *participants() const { return m_participants.get(); }
    ParticipantListProxyModel *participantsProxyModel() const { return m_participantsProxy; }
    ParticipantListProxyModel *activeParticipantsProxyModel() const { return m_activeProxy; }
    ParticipantListProxyModel *activeVideoParticipantsProxyModel() const { return m_activeVideoProxy; }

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
    // Re-filters the member views; announces a lost last video.
    void setGroupState(GroupState state);
    QDateTime mutedUntil() const { return m_mutedUntil; }
    // Also decides whether the mute is in force now and wakes the group
    // when it runs out while the client runs.
    void setMutedUntil(const QDateTime &until);
    bool muted() const { return m_muted; }
    // Whether a member's camera is shown in the group's conference.
    bool containsVideo() const;

public slots:
    void updateFromRecord(const QSqlRecord &record) override;
    void setMuted(bool muted);
    void checkIfMuted();
    // A member leaves: an anonymous caller's streams are hung up, any other
    // member is removed on the server.
    void removeParticipant(const QString &participantUri);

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
    void allVideoStreamsRemoved();
    void doMute(data::Group::MuteEnum muteType);
    void doSendMessage(const QString &message, util::ui::Callback *callback = nullptr);
    void doAddParticipants(const QVariantList &participants, util::ui::Callback *callback = nullptr);
    void doRemoveParticipant(const QString &participantUri);
    void doHangupMediaStream(data::ui::MediaStreamPtr stream);
    void doLeaveGroup();
    void doChangeTitle(const QString &title, util::ui::Callback *callback = nullptr);
    void doChangeType(data::Group::GroupType type, util::ui::Callback *callback = nullptr);
    void doSendFiles(const QList<QUrl> &urls);

private:
    Group(const QString &name, Account *account);
    // Arms the mute timer for the rest of the mute, in steps a QTimer holds.
    void armMuteTimer();

    // Owned by the group alone, no QObject parent.
    std::unique_ptr<ParticipantListModel> m_participants;
    // Children of the account.
    ParticipantListProxyModel *m_participantsProxy = nullptr;
    ParticipantListProxyModel *m_activeProxy = nullptr;
    ParticipantListProxyModel *m_activeVideoProxy = nullptr;
    QTimer *m_muteTimer = nullptr;
    QString m_description;
    QString m_uuid;
    QString m_pin;
    GroupType m_type = Unknown;
    QUrl m_publicUrl;
    GroupState m_groupState = STATE_IDLE;
    QDateTime m_mutedUntil;
    bool m_muted = false;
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
    util::QmlShared<Group> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::GroupPtr)
