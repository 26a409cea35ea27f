/*
 * Holds the state of one phone call and reports changes to its observers through signals. Channels
 * decide when the call ends: once removeChannel leaves none, finish announces the result. The
 * duration is measured on a steady clock, and a single-shot timer re-arms itself to announce each
 * new second. Media streams feed the camera and screen flags and the audio-only state, while
 * record events, keyed by rule id, answer whether the call can be, or is being, recorded.
 */
#include "data/call/phonecall.h"

#include <QLoggingCategory>
#include <QMap>
#include <QSet>
#include <QTimer>
#include <QWeakPointer>

#include "data/call/phonecallchain.h"
#include "data/call/recordevent.h"
#include "data/chat/group.h"
#include "data/label.h"
#include "data/linekeys/doorbell.h"
#include "data/mediastream.h"
#include "util/clock.h"
#include "util/phonenumberutil.h"

Q_LOGGING_CATEGORY(lcPhonecall, "data.Phonecall")

namespace data::call {

namespace {

bool isVideoStream(data::ui::MediaStream::StreamTypeEnum type)
{
    // PublishScreen alone keeps a call audio only.
    return type == data::ui::MediaStream::SubscribeCamera || type == data::ui::MediaStream::SubscribeScreen
           || type == data::ui::MediaStream::PublishCamera;
}

} // namespace

struct PhonecallPrivate
{
    // -1 means not yet assigned; setId replaces it once.
    qint64 id = -1;
    bool inConference = false;
    DevicePtr preferredDevice;
    DevicePtr currentDevice;
    Phonecall::PhoneStateType state = Phonecall::Hangup;
    Phonecall::PhoneStateType previousState = Phonecall::Hangup;
    ContactPtr participant;
    ContactPtr fromContact;
    QDateTime startTime;
    // The steady clock's reading at startTime.
    qint64 startSteadyMs = 0;
    // Not owned: a clock given to setClock has to live as long as it is used here.
    const util::Clock *clock = util::Clock::system();
    bool outbound = false;
    bool internal = false;
    QString callerAvatarId;
    QString participantNumber;
    // Derived from participantNumber and renewed with it in setParticipantNumber.
    util::PhoneNumberUtil::FormattedNumber numberDisplay;
    QString from;
    QString fromResource;
    qint64 phonecallId = 0;
    int participantPhonebookEntryId = 0;
    PhonebookEntryPtr phonebookEntry;
    PhonecallChain *callChain = nullptr;
    bool finished = false;
    // Counts only while the participant is not a group; audioOnly() asks a group itself.
    bool audioOnly = true;
    bool immediatelyBusy = false;
    bool precall = false;
    bool isFromPush = false;
    bool originateDial = false;
    bool isPickedCall = false;
    bool isLossRecoveryEnabled = false;
    QList<Phonecall::DeviceChannel> channels;
    QTimer durationTimer;
    LabelListModel *labels = nullptr;
    QMap<int, recording::RecordEvent *> recordEvents;
    QSet<data::ui::MediaStreamPtr> mediaStreams;
    bool mediaScreenAvailable = false;
    bool mediaCameraAvailable = false;
};

namespace {

// Milliseconds since the start, 0 as long as no start time is set. Because it compares steady
// readings, setting the wall clock during the call does not move it. It is negative for a start
// time that still lies ahead.
qint64 elapsedMs(const PhonecallPrivate &d)
{
    return d.startTime.isValid() ? d.clock->steadyMs() - d.startSteadyMs : 0;
}

// Arms the timer for the next full second. At 2300 ms elapsed it waits 700 + 5 = 705 ms. At -300
// ms the double modulo gives 700, so the wait is 305 ms; a plain remainder of -300 would make it
// 1305.
void scheduleDurationTick(PhonecallPrivate &d)
{
    const qint64 elapsed = elapsedMs(d);
    // A few milliseconds past the second, which the timer may reach early.
    const qint64 intoSecond = ((elapsed % 1000) + 1000) % 1000;
    // Starting a running timer replaces its pending timeout, so this may be called at any moment.
    d.durationTimer.start(int(1000 - intoSecond) + 5);
}

} // namespace

Phonecall::Phonecall(QObject *parent) : QObject(parent), d(std::make_unique<PhonecallPrivate>())
{
    qCDebug(lcPhonecall) << "new Phonecall" << this;
    d->callChain = new PhonecallChain(this);
    d->labels = new LabelListModel();
    // The duration is shown in whole seconds since the start: it ticks just
    // after each of them, so that its text changes once a second and is
    // redrawn only then.
    d->durationTimer.setSingleShot(true);
    // A coarse timer, Qt's default, may miss its time by about 5 percent, some 50 ms here, and so
    // fire well before the second is full in spite of the 5 ms margin.
    d->durationTimer.setTimerType(Qt::PreciseTimer);
    connect(&d->durationTimer, &QTimer::timeout, this, [this] {
        // The single-shot timer has to be armed again for each tick. The wait is worked out from
        // the elapsed time every time, so late ticks do not add up.
        scheduleDurationTick(*d);
        emit durationChanged();
    });
    scheduleDurationTick(*d);
}

Phonecall::~Phonecall()
{
    qCDebug(lcPhonecall) << "~Phonecall" << this;
    // A call destroyed without having finished still announces its end, with resume false. The
    // labels and the private data still exist for slots that are called directly.
    if (!d->finished)
        finish(false);
    delete d->labels;
}

qint64 Phonecall::id() const
{
    return d->id;
}

// Takes the id once: -1 is ignored, and so is every value after the first. The chain learns the id
// before idInitialized goes out, so listeners find both set.
void Phonecall::setId(qint64 id)
{
    if (d->id != -1 || id == -1)
        return;
    d->id = id;
    d->callChain->setMyRecordId(id);
    emit idInitialized();
}

qint64 Phonecall::phonecallId() const
{
    return d->phonecallId;
}

void Phonecall::setPhonecallId(qint64 id)
{
    d->phonecallId = id;
}

int Phonecall::participantPhonebookEntryId() const
{
    return d->participantPhonebookEntryId;
}

void Phonecall::setParticipantPhonebookEntryId(int id)
{
    d->participantPhonebookEntryId = id;
}

Phonecall::PhoneStateType Phonecall::state() const
{
    return d->state;
}

Phonecall::PhoneStateType Phonecall::previousState() const
{
    return d->previousState;
}

void Phonecall::setState(PhoneStateType state)
{
    if (state == d->state)
        return;
    // Only one step is remembered: after Ringing, Busy and Hold the previous state is Busy. Both
    // fields are written before the signal, so that slots can compare them.
    d->previousState = d->state;
    d->state = state;
    emit stateChanged();
}

void Phonecall::setStateFromChannelType(const QString &channelType)
{
    setState(stateFromChannelType(channelType));
}

// Compares without regard to case, so "RINGING" gives Ringing. "unhold" gives Busy, as the call is
// no longer on hold. An empty or unknown type is logged and falls back to Busy too.
Phonecall::PhoneStateType Phonecall::stateFromChannelType(const QString &channelType)
{
    if (channelType.isEmpty()) {
        qCCritical(lcPhonecall) << "The given channelType must not be empty!";
        return Busy;
    }
    const QString type = channelType.toLower();
    if (type == QLatin1String("ringing"))
        return Ringing;
    if (type == QLatin1String("hold"))
        return Hold;
    if (type == QLatin1String("hangup"))
        return Hangup;
    if (type == QLatin1String("precall"))
        return Precall;
    if (type == QLatin1String("postcall"))
        return Postcall;
    if (type == QLatin1String("busy") || type == QLatin1String("unhold"))
        return Busy;
    qCCritical(lcPhonecall).noquote() << QStringLiteral("Unknown channelType %1.").arg(channelType);
    return Busy;
}

// Today's date with the elapsed time as time of day: 3725 s give 01:02:05, and 90061 s, a day and
// a bit, give 01:01:01. The result is invalid while the call is ringing, which isMissed relies on.
QDateTime Phonecall::duration() const
{
    if (d->state == Ringing)
        return {};
    QDateTime now = QDateTime::fromMSecsSinceEpoch(d->clock->wallMs());
    const qint32 seconds = qint32(elapsedMs(*d) / 1000);
    // Only the time of day carries the elapsed time; it wraps after a day.
    now.setTime(QTime(0, 0).addSecs(seconds));
    return now;
}

// Empty while ringing, because an invalid QDateTime has no text; in other states a call without a
// start time reads "00:00:00".
QString Phonecall::formattedDuration() const
{
    return duration().toString(QStringLiteral("hh:mm:ss"));
}

QDateTime Phonecall::startTime() const
{
    return d->startTime;
}

// The first valid start time stays, and later ones are ignored. An invalid one leaves the call
// open for a valid one to come.
void Phonecall::setStartTime(const QDateTime &startTime)
{
    if (d->startTime.isValid())
        return;
    d->startTime = startTime;
    // A start in the past (a call met on hold) counts from then; the wall
    // clock is read only here.
    const qint64 sinceStart = startTime.isValid() ? d->clock->wallMs() - startTime.toMSecsSinceEpoch() : 0;
    // Moves the start onto the steady scale. For a call met 90 s after its start, with the steady
    // clock at 500000, this gives 410000, so elapsedMs returns 90000 at once.
    d->startSteadyMs = d->clock->steadyMs() - sinceStart;
    scheduleDurationTick(*d);
}

// Swaps the clock without a jump in the duration. The elapsed time has to be read before the old
// clock is replaced; the start is then placed as far back on the new one. With 5000 ms elapsed and
// the new clock at 200, the start becomes -4800.
void Phonecall::setClock(const util::Clock *clock)
{
    const qint64 elapsed = elapsedMs(*d);
    d->clock = clock;
    d->startSteadyMs = d->clock->steadyMs() - elapsed;
    scheduleDurationTick(*d);
}

// Defines the getter and setter of one boolean field of PhonecallPrivate. The setter stores the
// value before it emits, and setting the same value again emits nothing, so listeners hear of real
// changes only.
#define VX_PHONECALL_FLAG(getter, setter, member, signal)                                                              \
    bool Phonecall::getter() const                                                                                     \
    {                                                                                                                  \
        return d->member;                                                                                              \
    }                                                                                                                  \
    void Phonecall::setter(bool value)                                                                                 \
    {                                                                                                                  \
        if (d->member == value)                                                                                        \
            return;                                                                                                    \
        d->member = value;                                                                                             \
        emit signal();                                                                                                 \
    }

VX_PHONECALL_FLAG(isFromPush, setIsFromPush, isFromPush, isFromPushChanged)
VX_PHONECALL_FLAG(outbound, setOutbound, outbound, outboundChanged)
VX_PHONECALL_FLAG(internal, setInternal, internal, internalChanged)
VX_PHONECALL_FLAG(immediatelyBusy, setImmediatelyBusy, immediatelyBusy, immediatelyBusyChanged)
VX_PHONECALL_FLAG(precall, setPrecall, precall, precallChanged)
VX_PHONECALL_FLAG(originateDial, setOriginateDial, originateDial, originateDialChanged)
VX_PHONECALL_FLAG(isPickedCall, setIsPickedCall, isPickedCall, isPickedCallChanged)
VX_PHONECALL_FLAG(isLossRecoveryEnabled, setIsLossRecoveryEnabled, isLossRecoveryEnabled, isLossRecoveryEnabledChanged)
VX_PHONECALL_FLAG(inConference, setInConference, inConference, inConferenceChanged)

#undef VX_PHONECALL_FLAG

ContactPtr Phonecall::participant() const
{
    return d->participant;
}

void Phonecall::setParticipant(const ContactPtr &participant)
{
    if (participant == d->participant)
        return;
    // Without this, video changes in a group that has left the call would still be reported as
    // changes of this call's audioOnly.
    if (auto *group = qobject_cast<Group *>(d->participant.data()))
        disconnect(group, &Group::containsVideoChanged, this, &Phonecall::audioOnlyChanged);
    d->participant = participant;
    if (participant) {
        // Stays connected after the participant is replaced, for as long as
        // the old participant lives; once, should it come back.
        connect(participant.data(), &Contact::fullNameChanged, this, &Phonecall::callDisplayNameChanged,
                Qt::UniqueConnection);
        if (auto *group = qobject_cast<Group *>(participant.data()))
            connect(group, &Group::containsVideoChanged, this, &Phonecall::audioOnlyChanged);
    }
    emit participantChanged();
    emit callDisplayNameChanged();
    // A group answers audioOnly from its own video state, so the value can change with the
    // participant alone.
    emit audioOnlyChanged();
}

QString Phonecall::participantNumber() const
{
    return d->participantNumber;
}

void Phonecall::setParticipantNumber(const QString &number)
{
    if (number == d->participantNumber)
        return;
    d->participantNumber = number;
    // Formatted once here, because the display texts read numberDisplay and not the raw number. It
    // has to be renewed before the signal, or listeners would fetch the old text.
    d->numberDisplay = util::PhoneNumberUtil::formatNumber(number);
    emit callDisplayNameChanged();
}

QString Phonecall::from() const
{
    return d->from;
}

void Phonecall::setFrom(const QString &from)
{
    if (from == d->from)
        return;
    d->from = from;
    emit fromChanged();
    emit callDisplayNameChanged();
}

QString Phonecall::fromResource() const
{
    return d->fromResource;
}

void Phonecall::setFromResource(const QString &fromResource)
{
    if (fromResource == d->fromResource)
        return;
    d->fromResource = fromResource;
    emit fromResourceChanged();
    emit callDisplayNameChanged();
}

ContactPtr Phonecall::fromContact() const
{
    return d->fromContact;
}

void Phonecall::setFromContact(const ContactPtr &contact)
{
    if (contact == d->fromContact)
        return;
    d->fromContact = contact;
    emit fromChanged();
}

QString Phonecall::callerAvatarId() const
{
    return d->callerAvatarId;
}

void Phonecall::setCallerAvatarId(const QString &callerAvatarId)
{
    d->callerAvatarId = callerAvatarId;
    emit callerAvatarIdChanged();
}

PhonebookEntryPtr Phonecall::phonebookEntry() const
{
    return d->phonebookEntry;
}

void Phonecall::setPhonebookEntry(const PhonebookEntryPtr &entry)
{
    d->phonebookEntry = entry;
    emit phonebookEntryChanged();
}

LabelListModel *Phonecall::labels() const
{
    return d->labels;
}

// Takes ownership of the list and deletes the one it replaces. Passing the current list again
// keeps it and still emits labelsChanged.
void Phonecall::setLabels(LabelListModel *labels)
{
    if (labels != d->labels)
        delete std::exchange(d->labels, labels);
    emit labelsChanged();
}

PhonecallChain *Phonecall::callChain() const
{
    return d->callChain;
}

QString Phonecall::formattedNumberAndLocation() const
{
    return util::PhoneNumberUtil::formatGeoLocation(d->numberDisplay);
}

QString Phonecall::displayName(bool withNumber) const
{
    // A missing participant and one with an empty name both end up as "Unknown".
    const QString name = d->participant ? d->participant->fullName() : QString();
    const QString shown = name.isEmpty() ? QObject::tr("Unknown") : name;
    if (!withNumber)
        return shown;
    // The number text goes in also when empty: a named participant without
    // number reads "Name ()".
    return QStringLiteral("%1 (%2)").arg(shown, formattedNumberAndLocation());
}

QString Phonecall::callDisplayName() const
{
    return displayName(true);
}

QString Phonecall::callDisplayNameWithoutNumber() const
{
    return displayName(false);
}

// Empty unless the call was forwarded, even if a contact is set.
QString Phonecall::fromFullName() const
{
    return isForwarded() && d->fromContact ? d->fromContact->fullName() : QString();
}

bool Phonecall::isSystemCall() const
{
    return d->participant && d->participant->fullName() == QLatin1String("System call");
}

// The cast gives null for a missing participant as well, so a call without one is no group call.
// The doorbell check below works the same way.
bool Phonecall::isGroupCall() const
{
    return qobject_cast<const Group *>(d->participant.data()) != nullptr;
}

bool Phonecall::isDoorbellCall() const
{
    return qobject_cast<const Doorbell *>(d->participant.data()) != nullptr;
}

// The prefix of the resource decides: "queues/queue-7" is a team call, while "queues/7" counts as
// forwarded.
bool Phonecall::isTeamCall() const
{
    return d->fromResource.startsWith(QLatin1String("queues/queue-"));
}

// Team calls carry a resource too and have to be excluded; any other non-empty resource means
// forwarded.
bool Phonecall::isForwarded() const
{
    return !d->fromResource.isEmpty() && !isTeamCall();
}

bool Phonecall::isInternalQueueCall() const
{
    return d->outbound && !d->from.isEmpty() && d->internal;
}

DevicePtr Phonecall::preferredDevice() const
{
    return d->preferredDevice;
}

void Phonecall::setPreferredDevice(const DevicePtr &device)
{
    if (device == d->preferredDevice)
        return;
    d->preferredDevice = device;
    emit preferredDeviceChanged();
}

QString Phonecall::preferredDeviceName() const
{
    return d->preferredDevice ? d->preferredDevice->name() : QString();
}

DevicePtr Phonecall::currentDevice() const
{
    return d->currentDevice;
}

void Phonecall::setCurrentDevice(const DevicePtr &device)
{
    if (device == d->currentDevice)
        return;
    d->currentDevice = device;
    emit preferredDeviceChanged();
}

// The preferred device comes first; the current one is the fallback while no preference is set.
DeviceQmlProxy Phonecall::currentDeviceQml() const
{
    return DeviceQmlProxy(d->preferredDevice ? d->preferredDevice : d->currentDevice);
}

bool Phonecall::mySoftphone() const
{
    return d->preferredDevice && d->preferredDevice->isIntegratedSoftphone();
}

// Keeps one channel per device: a second one for a known device is dropped and the first stays.
// New entries go to the end, and the order matters, as currentDeviceName and currentChannel read
// the last entry.
void Phonecall::addChannel(const QString &device, const QString &channel)
{
    for (const DeviceChannel &entry : std::as_const(d->channels)) {
        if (entry.device == device) {
            qCDebug(lcPhonecall).noquote() << "Channel for device already exists: " + device;
            return;
        }
    }
    d->channels.append({device, channel});
    logChannels();
}

// Takes the device's channel away and ends the call if the list is empty afterwards, whether or
// not an entry was removed. While other channels remain, the call goes on, and a preference for
// the removed device is cleared. The resume value is only passed on to the finished signal.
void Phonecall::removeChannel(const QString &device, bool resume)
{
    d->channels.removeIf([&device](const DeviceChannel &entry) { return entry.device == device; });
    if (!d->channels.isEmpty()) {
        if (d->preferredDevice && d->preferredDevice->name() == device)
            setPreferredDevice({});
    } else {
        finish(resume);
    }
    logChannels();
}

QList<Phonecall::DeviceChannel> Phonecall::channels() const
{
    return d->channels;
}

// Finds the channel by the device's name, so the names given to addChannel have to match those of
// the device objects. The result is empty without a preferred device and also when that device has
// no channel; the log tells the two cases apart.
QString Phonecall::channelForPreferredDevice() const
{
    logChannels();
    if (!d->preferredDevice) {
        qCInfo(lcPhonecall) << "Preferred device is not set, can't return corresponding channel";
        return {};
    }
    const QString name = d->preferredDevice->name();
    for (const DeviceChannel &entry : std::as_const(d->channels)) {
        if (entry.device == name)
            return entry.channel;
    }
    qCInfo(lcPhonecall).noquote() << "Channel for device" << name << "could not be found";
    return {};
}

// Goes by the channel list and not by currentDevice: the entry added last decides.
QString Phonecall::currentDeviceName() const
{
    logChannels();
    if (d->channels.isEmpty()) {
        qCDebug(lcPhonecall) << "Current call has no channels, can't return device name";
        return {};
    }
    return d->channels.last().device;
}

QString Phonecall::currentChannel() const
{
    if (d->channels.isEmpty()) {
        qCDebug(lcPhonecall) << "Current call has no channels, can't return channel name";
        return {};
    }
    logChannels();
    return d->channels.last().channel;
}

void Phonecall::logChannels() const
{
    // Getters call this too, so it leaves early instead of building texts that would not be
    // logged.
    if (!lcPhonecall().isDebugEnabled())
        return;
    qCDebug(lcPhonecall) << "--- Current Devices and Channels for call" << d->id;
    qCDebug(lcPhonecall).noquote() << "Curr dev:"
                                   << (d->currentDevice ? d->currentDevice->name() : QStringLiteral("(null)"));
    qCDebug(lcPhonecall).noquote() << "Pref dev:"
                                   << (d->preferredDevice ? d->preferredDevice->name() : QStringLiteral("(null)"));
    for (const DeviceChannel &entry : std::as_const(d->channels))
        qCDebug(lcPhonecall).noquote() << QStringLiteral("DeviceChannel(%1;%2)").arg(entry.device, entry.channel);
    qCDebug(lcPhonecall) << "--- --- ---";
}

void Phonecall::finish(bool resume)
{
    // Set before the signal, so that slots see isFinished as true and the destructor does not
    // finish the call a second time.
    d->finished = true;
    emit finished(isMissed(), resume);
}

bool Phonecall::isFinished() const
{
    return d->finished;
}

// The duration is invalid only in the state Ringing, so an incoming call is missed if it is still
// ringing when asked. As finish asks at the moment the call ends, a state set to Hangup before
// that makes the call count as not missed.
bool Phonecall::isMissed() const
{
    return !d->outbound && !duration().isValid();
}

bool Phonecall::canRecord() const
{
    for (const auto *event : std::as_const(d->recordEvents)) {
        if (event->eventPermission() == recording::RecordEvent::Allow)
            return true;
    }
    return false;
}

// True only for a running recording that the user is allowed to switch, the same events that
// doStartRecord and doStopRecord address.
bool Phonecall::recording() const
{
    for (const auto *event : std::as_const(d->recordEvents)) {
        if (event->eventState() == recording::RecordEvent::Started
            && event->eventPermission() == recording::RecordEvent::Allow)
            return true;
    }
    return false;
}

// Wider than recording(): a started event counts whatever its permission, an automatic rule counts
// even before it has started, and so does a recording started by the participant.
bool Phonecall::recorded() const
{
    for (const auto *event : std::as_const(d->recordEvents)) {
        if (event->eventState() == recording::RecordEvent::Started
            || event->eventPermission() == recording::RecordEvent::Auto
            || event->participantState() == recording::RecordEvent::Started)
            return true;
    }
    return false;
}

// The rule id is the key, so a second event for a rule takes the place of the first in the map.
// The replaced event is not deleted here, and null is ignored.
void Phonecall::insertRecordEvent(recording::RecordEvent *event)
{
    if (event)
        d->recordEvents.insert(event->ruleId(), event);
}

recording::RecordEvent *Phonecall::recordEvent(int ruleId) const
{
    return d->recordEvents.value(ruleId, nullptr);
}

// Only raises the request signal of each event that allows it. The event's state is not touched
// here, so recording() does not change through this loop itself.
void Phonecall::doStartRecord()
{
    for (auto *event : std::as_const(d->recordEvents)) {
        if (event->eventPermission() == recording::RecordEvent::Allow)
            emit event->doStart();
    }
}

void Phonecall::doStopRecord()
{
    for (auto *event : std::as_const(d->recordEvents)) {
        if (event->eventPermission() == recording::RecordEvent::Allow)
            emit event->doStop();
    }
}

// For a group the stored flag is passed over. setAudioOnly still maintains it, and it counts again
// once the participant is no longer a group.
bool Phonecall::audioOnly() const
{
    if (const auto *group = qobject_cast<const Group *>(d->participant.data()))
        return !group->containsVideo();
    return d->audioOnly;
}

void Phonecall::setAudioOnly(bool audioOnly)
{
    if (audioOnly == d->audioOnly)
        return;
    d->audioOnly = audioOnly;
    emit audioOnlyChanged();
}

bool Phonecall::mediaCameraAvailable() const
{
    return d->mediaCameraAvailable;
}

bool Phonecall::mediaScreenAvailable() const
{
    return d->mediaScreenAvailable;
}

// Null if no camera is subscribed. A QSet has no fixed order, so among several subscribed cameras
// any may be returned. The plain pointer does not keep the stream alive.
data::ui::MediaStream *Phonecall::mediaParticipant() const
{
    for (const auto &stream : std::as_const(d->mediaStreams)) {
        if (stream->type() == data::ui::MediaStream::SubscribeCamera)
            return stream.data();
    }
    return nullptr;
}

void Phonecall::addMediaStream(const data::ui::MediaStreamPtr &stream)
{
    if (!stream)
        return;
    if (isVideoStream(stream->type()))
        setAudioOnly(false);
    // Being a set, it holds a stream once even if that stream is added again.
    d->mediaStreams.insert(stream);
    markMediaAvailable(stream);
    // Made on every attach and never undone here: it ends with the stream or
    // the call.
    const QWeakPointer<data::ui::MediaStream> weak = stream;
    // The lambda lives as long as the stream's connection. A strong pointer in it would make the
    // stream hold itself alive, hence the weak one. The type is read again on each change, because
    // a stream added as audio may have become video by then.
    connect(stream.data(), &data::ui::MediaStream::streamChanged, this, [this, weak] {
        if (const auto strong = weak.toStrongRef(); strong && isVideoStream(strong->type()))
            setAudioOnly(false);
        emit mediaAvailableChanged();
    });
}

void Phonecall::removeMediaStream(const QString &name)
{
    data::ui::MediaStreamPtr found;
    for (const auto &stream : std::as_const(d->mediaStreams)) {
        if (stream->effectiveName() == name) {
            found = stream;
            break;
        }
    }
    if (found) {
        // The removed stream's flag cannot just be cleared, as another stream may still need it.
        // Both flags are dropped and rebuilt from the streams that remain: with two cameras
        // attached and one removed, the camera flag ends up true again.
        d->mediaCameraAvailable = false;
        d->mediaScreenAvailable = false;
        d->mediaStreams.remove(found);
        bool onlyAudio = true;
        // The loop runs over its own copy, because markMediaAvailable emits a signal on each pass
        // and a slot could add or remove streams meanwhile.
        const auto remaining = d->mediaStreams;
        for (const auto &stream : remaining) {
            const auto type = stream->type();
            if (type == data::ui::MediaStream::PublishCamera || type == data::ui::MediaStream::PublishScreen
                || type == data::ui::MediaStream::SubscribeCamera || type == data::ui::MediaStream::SubscribeScreen)
                onlyAudio = false;
            markMediaAvailable(stream);
        }
        setAudioOnly(onlyAudio);
        // Asks audioOnly() and not the local value, since a group's own video state has the last
        // word.
        if (audioOnly())
            emit allVideoStreamsRemoved();
    }
    emit mediaAvailableChanged();
}

// Only ever raises the flags; removeMediaStream is what lowers them. The signal goes out in every
// case, also for null or for an audio stream, which sets neither flag.
void Phonecall::markMediaAvailable(const data::ui::MediaStreamPtr &stream)
{
    if (stream) {
        const auto type = stream->type();
        if (type == data::ui::MediaStream::PublishCamera || type == data::ui::MediaStream::SubscribeCamera)
            d->mediaCameraAvailable = true;
        else if (type == data::ui::MediaStream::PublishScreen || type == data::ui::MediaStream::SubscribeScreen)
            d->mediaScreenAvailable = true;
    }
    emit mediaAvailableChanged();
}

} // namespace data::call
