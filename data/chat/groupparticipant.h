#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "data/contact.h"
#include "data/mediastream.h"
#include "util/qmlshared.h"

namespace data {

class GroupParticipant;
using GroupParticipantPtr = QSharedPointer<GroupParticipant>;

// One member of a chat group: the member's contact, the name under which the
// group knows the member ("groups/group-N/participants/<kind-id>"), the
// group's path, the member's conference PIN and the media the member sends
// in a group call. Contact, names and the anonymous flag are fixed at
// construction. Shared pointers alone own a participant; QML never does.
class GroupParticipant : public QObject
{
    Q_OBJECT
    Q_PROPERTY(data::ContactQmlProxy contact READ contact CONSTANT)
    Q_PROPERTY(QString participantName READ participantName CONSTANT)
    Q_PROPERTY(QString group READ group CONSTANT)
    Q_PROPERTY(QString pin READ pin NOTIFY pinChanged)
    Q_PROPERTY(bool isAnonymous READ isAnonymous CONSTANT)
    Q_PROPERTY(bool mediaAudioAvailable READ mediaAudioAvailable NOTIFY mediaAvailableChanged)
    Q_PROPERTY(bool mediaScreenAvailable READ mediaScreenAvailable NOTIFY mediaAvailableChanged)
    Q_PROPERTY(bool mediaCameraAvailable READ mediaCameraAvailable NOTIFY mediaAvailableChanged)
    Q_PROPERTY(bool mediaAvailable READ mediaAvailable NOTIFY mediaAvailableChanged)
    Q_PROPERTY(data::ui::MediaStream *cameraStream READ cameraStream NOTIFY mediaAvailableChanged)

public:
    GroupParticipant(const ContactPtr &contact, const QString &participantName, const QString &group,
                     QObject *parent = nullptr);
    ~GroupParticipant() override;

    ContactQmlProxy contact() const { return ContactQmlProxy(m_contact); }
    ContactPtr contactPtr() const { return m_contact; }
    QString participantName() const { return m_participantName; }
    QString group() const { return m_group; }
    QString pin() const { return m_pin; }
    void setPin(const QString &pin);
    bool isAnonymous() const { return m_isAnonymous; }

    // A caller outside the roster in a group call, made from the stream that
    // names it: null for the streams of roster members.
    static GroupParticipantPtr createAnonymous(const data::ui::MediaStreamPtr &stream, const QString &group);
    // The caller's number, or "Unknown"; empty for roster members.
    Q_INVOKABLE QString anonymousDisplayName() const;

    // The media the member currently sends in a group call.
    QList<data::ui::MediaStreamPtr> streams() const { return m_streams; }
    void addStream(const data::ui::MediaStreamPtr &stream);
    void removeStream(const data::ui::MediaStreamPtr &stream);
    void clearMedia();
    bool mediaAudioAvailable() const { return m_audio; }
    bool mediaScreenAvailable() const { return m_screen; }
    bool mediaCameraAvailable() const { return m_camera; }
    bool mediaAvailable() const { return m_audio || m_screen || m_camera; }
    // A camera stream of the member, or null.
    data::ui::MediaStream *cameraStream() const;

signals:
    void pinChanged();
    void mediaAvailableChanged();

private:
    const ContactPtr m_contact;
    const QString m_participantName;
    const QString m_group;
    QString m_pin;
    bool m_isAnonymous = false;
    void classify(const data::ui::MediaStreamPtr &stream);

    QList<data::ui::MediaStreamPtr> m_streams;
    bool m_audio = false;
    bool m_screen = false;
    bool m_camera = false;
};

class GroupParticipantQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::GroupParticipant *item READ item CONSTANT)
public:
    GroupParticipantQmlProxy() = default;
    explicit GroupParticipantQmlProxy(const GroupParticipantPtr &participant) : m_item(participant) {}
    GroupParticipant *item() const { return m_item.data(); }
    GroupParticipantPtr itemPtr() const { return m_item; }
    bool operator==(const GroupParticipantQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<GroupParticipant> m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::GroupParticipantPtr)
