#pragma once

#include <QDateTime>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>

#include "data/contact.h"
#include "data/phonebookentry.h"
#include "data/telephony/device.h"
#include "util/qmlshared.h"

namespace util {
class Clock;
}

namespace data {
class LabelListModel;
class PhonecallChain;
namespace recording {
class RecordEvent;
}
namespace ui {
class MediaStream;
using MediaStreamPtr = QSharedPointer<MediaStream>;
} // namespace ui
} // namespace data

namespace data::call {

struct PhonecallPrivate;

// One call of the user on any of the user's devices, as the channel events
// of the server describe it. A call that rings on several devices keeps one
// channel per device; the last added channel is the current one. A call the
// user dials exists before the server knows it, as a temporary call with id
// -1, and takes the server's id once with setId.
//
// The call service creates calls with the account's call list as QObject
// parent and shares them through PhonecallPtr; the views ask for actions
// through the do... request signals, which the call service answers.
class Phonecall : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/label.h")
    Q_MOC_INCLUDE("data/call/phonecallchain.h")
    Q_MOC_INCLUDE("data/mediastream.h")
    Q_PROPERTY(qint64 id READ id NOTIFY idInitialized)
    Q_PROPERTY(bool isTemporaryCall READ isTemporaryCall NOTIFY idInitialized)
    Q_PROPERTY(bool isFromPush READ isFromPush NOTIFY isFromPushChanged)
    Q_PROPERTY(bool outbound READ outbound NOTIFY outboundChanged)
    Q_PROPERTY(bool internal READ internal NOTIFY internalChanged)
    Q_PROPERTY(QDateTime duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString formattedDuration READ formattedDuration NOTIFY durationChanged)
    Q_PROPERTY(QString participantNumber READ participantNumber NOTIFY callDisplayNameChanged)
    Q_PROPERTY(QString callDisplayName READ callDisplayName NOTIFY callDisplayNameChanged)
    Q_PROPERTY(QString callDisplayNameWithoutNumber READ callDisplayNameWithoutNumber NOTIFY callDisplayNameChanged)
    Q_PROPERTY(QString formattedNumberAndLocation READ formattedNumberAndLocation NOTIFY callDisplayNameChanged)
    Q_PROPERTY(PhoneStateType state READ state NOTIFY stateChanged)
    Q_PROPERTY(PhoneStateType previousState READ previousState NOTIFY stateChanged)
    Q_PROPERTY(data::DeviceQmlProxy preferredDevice READ preferredDeviceQml NOTIFY preferredDeviceChanged)
    Q_PROPERTY(data::DeviceQmlProxy currentDevice READ currentDeviceQml NOTIFY preferredDeviceChanged)
    Q_PROPERTY(data::ContactQmlProxy participant READ participantQml NOTIFY participantChanged)
    Q_PROPERTY(data::PhonebookEntryQmlProxy phonebookEntry READ phonebookEntryQml NOTIFY phonebookEntryChanged)
    Q_PROPERTY(data::LabelListModel *labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(data::PhonecallChain *callChain READ callChain NOTIFY idInitialized)
    Q_PROPERTY(QString from READ from NOTIFY fromChanged)
    Q_PROPERTY(QString fromResource READ fromResource NOTIFY fromResourceChanged)
    Q_PROPERTY(bool mySoftphone READ mySoftphone NOTIFY preferredDeviceChanged)
    Q_PROPERTY(QString teamName READ from NOTIFY fromChanged)
    Q_PROPERTY(QString callerAvatarId READ callerAvatarId WRITE setCallerAvatarId NOTIFY callerAvatarIdChanged)
    Q_PROPERTY(QString fromFullName READ fromFullName NOTIFY fromChanged)
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY recordStateChanged)
    Q_PROPERTY(bool recorded READ recorded NOTIFY recordStateChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordStateChanged)
    Q_PROPERTY(bool isSystemCall READ isSystemCall NOTIFY participantChanged)
    Q_PROPERTY(bool originateDial READ originateDial NOTIFY originateDialChanged)
    Q_PROPERTY(bool isGroupCall READ isGroupCall NOTIFY participantChanged)
    Q_PROPERTY(bool isInternalQueueCall READ isInternalQueueCall NOTIFY fromChanged)
    Q_PROPERTY(bool isTeamCall READ isTeamCall NOTIFY fromChanged)
    Q_PROPERTY(bool isForwarded READ isForwarded NOTIFY fromChanged)
    Q_PROPERTY(bool isHold READ isHold NOTIFY stateChanged)
    Q_PROPERTY(bool mediaScreenAvailable READ mediaScreenAvailable NOTIFY mediaAvailableChanged)
    Q_PROPERTY(bool mediaCameraAvailable READ mediaCameraAvailable NOTIFY mediaAvailableChanged)
    Q_PROPERTY(bool audioOnly READ audioOnly NOTIFY audioOnlyChanged)
    Q_PROPERTY(bool inConference READ inConference NOTIFY inConferenceChanged)
    Q_PROPERTY(bool isDoorbellCall READ isDoorbellCall NOTIFY participantChanged)
    Q_PROPERTY(bool isPickedCall READ isPickedCall NOTIFY isPickedCallChanged)
    Q_PROPERTY(bool isLossRecoveryEnabled READ isLossRecoveryEnabled NOTIFY isLossRecoveryEnabledChanged)
    Q_PROPERTY(data::ui::MediaStream *mediaParticipant READ mediaParticipant NOTIFY mediaAvailableChanged)

public:
    enum PhoneStateType {
        Busy = 0,
        Ringing = 1,
        Hold = 2,
        Hangup = 3,
        Precall = 4,
        Postcall = 5,
    };
    Q_ENUM(PhoneStateType)

    // The channel id of the call on one device, as the server names both.
    struct DeviceChannel
    {
        QString device;
        QString channel;
    };

    explicit Phonecall(QObject *parent = nullptr);
    ~Phonecall() override;

    // -1 while the call is temporary; -2 is never a call's id.
    qint64 id() const;
    bool isTemporaryCall() const { return id() == -1; }
    // Only once, from -1 to another value; hands the id to the call chain.
    void setId(qint64 id);
    qint64 phonecallId() const;
    void setPhonecallId(qint64 id);
    int participantPhonebookEntryId() const;
    void setParticipantPhonebookEntryId(int id);

    PhoneStateType state() const;
    PhoneStateType previousState() const;
    bool isHold() const { return state() == Hold; }
    bool isBusy() const { return state() == Busy; }
    void setState(PhoneStateType state);
    void setStateFromChannelType(const QString &channelType);
    static PhoneStateType stateFromChannelType(const QString &channelType);

    // Invalid while ringing; otherwise now, with the time since the first
    // connection as its time of day. That time is counted on the steady
    // clock from the moment the start time was set (less how far that start
    // lay in the past then): a wall clock set back or ahead during the call
    // moves neither the count nor the stored start time.
    QDateTime duration() const;
    QString formattedDuration() const;
    QDateTime startTime() const;
    // The first valid time wins.
    void setStartTime(const QDateTime &startTime);
    // The clocks the call reads; the computer's by default. Not owned.
    void setClock(const util::Clock *clock);

    bool isFromPush() const;
    void setIsFromPush(bool isFromPush);
    bool outbound() const;
    void setOutbound(bool outbound);
    bool internal() const;
    void setInternal(bool internal);
    bool immediatelyBusy() const;
    void setImmediatelyBusy(bool immediatelyBusy);
    bool precall() const;
    void setPrecall(bool precall);
    bool originateDial() const;
    void setOriginateDial(bool originateDial);
    bool isPickedCall() const;
    void setIsPickedCall(bool isPickedCall);
    bool isLossRecoveryEnabled() const;
    void setIsLossRecoveryEnabled(bool enabled);
    bool inConference() const;
    void setInConference(bool inConference);

    ContactPtr participant() const;
    void setParticipant(const ContactPtr &participant);
    ContactQmlProxy participantQml() const { return ContactQmlProxy(participant()); }
    QString participantNumber() const;
    void setParticipantNumber(const QString &number);
    QString from() const;
    void setFrom(const QString &from);
    QString fromResource() const;
    void setFromResource(const QString &fromResource);
    ContactPtr fromContact() const;
    void setFromContact(const ContactPtr &contact);
    QString callerAvatarId() const;
    void setCallerAvatarId(const QString &callerAvatarId);
    PhonebookEntryPtr phonebookEntry() const;
    void setPhonebookEntry(const PhonebookEntryPtr &entry);
    PhonebookEntryQmlProxy phonebookEntryQml() const { return PhonebookEntryQmlProxy(phonebookEntry()); }

    LabelListModel *labels() const;
    // Takes ownership and deletes the previous model at once.
    void setLabels(LabelListModel *labels);
    PhonecallChain *callChain() const;

    // Display names and call kinds, computed on every read.
    QString formattedNumberAndLocation() const;
    QString callDisplayName() const;
    QString callDisplayNameWithoutNumber() const;
    QString fromFullName() const;
    bool isSystemCall() const;
    bool isGroupCall() const;
    bool isDoorbellCall() const;
    bool isTeamCall() const;
    bool isForwarded() const;
    bool isInternalQueueCall() const;

    // The user's selected device while the call has a channel on it.
    DevicePtr preferredDevice() const;
    void setPreferredDevice(const DevicePtr &device);
    QString preferredDeviceName() const;
    // The device of the last added channel, whatever the preferred device.
    DevicePtr currentDevice() const;
    void setCurrentDevice(const DevicePtr &device);
    DeviceQmlProxy preferredDeviceQml() const { return DeviceQmlProxy(preferredDevice()); }
    // The preferred device while one is set, otherwise the current device.
    DeviceQmlProxy currentDeviceQml() const;
    bool mySoftphone() const;

    void addChannel(const QString &device, const QString &channel);
    // Clears the preferred device when its channel goes and others remain;
    // finishes the call when none remains.
    void removeChannel(const QString &device, bool resume);
    QList<DeviceChannel> channels() const;
    QString channelForPreferredDevice() const;
    QString currentDeviceName() const;
    QString currentChannel() const;

    // Emits finished on every call; it does not guard against a second run.
    void finish(bool resume);
    bool isFinished() const;
    // Inbound and still ringing.
    bool isMissed() const;

    bool canRecord() const;
    bool recording() const;
    bool recorded() const;
    void insertRecordEvent(recording::RecordEvent *event);
    recording::RecordEvent *recordEvent(int ruleId) const;

    bool audioOnly() const;
    void setAudioOnly(bool audioOnly);
    bool mediaCameraAvailable() const;
    bool mediaScreenAvailable() const;
    data::ui::MediaStream *mediaParticipant() const;
    void addMediaStream(const data::ui::MediaStreamPtr &stream);
    void removeMediaStream(const QString &name);
    void markMediaAvailable(const data::ui::MediaStreamPtr &stream);

public slots:
    void doStartRecord();
    void doStopRecord();

signals:
    // Requests, answered by the call service.
    void doAccept();
    void doHangup();
    void doHold();
    void doUnhold();
    void doTransfer(const QString &target);
    void doAttendedTransfer();
    void doConference();
    void doSendDtmf(const QString &dtmfDigits);
    void doTransferBoth(const QString &target);

    void idInitialized();
    void isFromPushChanged();
    void preferredDeviceChanged();
    void durationChanged();
    void stateChanged();
    void outboundChanged();
    void participantChanged();
    void labelsChanged();
    void finished(bool missed, bool resume);
    // Emitted by the recording service after it changed the record events.
    void recordStateChanged();
    void fromChanged();
    void fromResourceChanged();
    void callDisplayNameChanged();
    void internalChanged();
    void mediaAvailableChanged();
    void audioOnlyChanged();
    void inConferenceChanged();
    void immediatelyBusyChanged();
    void precallChanged();
    void allVideoStreamsRemoved();
    void originateDialChanged();
    void isPickedCallChanged();
    void isLossRecoveryEnabledChanged();
    void callerAvatarIdChanged();
    void phonebookEntryChanged();

private:
    QString displayName(bool withNumber) const;
    void logChannels() const;

    std::unique_ptr<PhonecallPrivate> d;
};

using PhonecallPtr = QSharedPointer<Phonecall>;

// QML value wrapper of a shared call; an empty wrapper has a null item.
class PhonecallQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::call::Phonecall *item READ item CONSTANT)
public:
    PhonecallQmlProxy() = default;
    explicit PhonecallQmlProxy(const PhonecallPtr &call) : m_item(call) {}
    Phonecall *item() const { return m_item.data(); }
    PhonecallPtr itemPtr() const { return m_item; }
    bool operator==(const PhonecallQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<Phonecall> m_item;
};

} // namespace data::call

Q_DECLARE_METATYPE(data::call::PhonecallPtr)
Q_DECLARE_METATYPE(data::call::PhonecallQmlProxy)
