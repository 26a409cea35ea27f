/*
 * Plays a SIP stack without a network, driven by a shared script. Requests are written to the
 * script's log and accepted or refused by its flags; iterate() turns the script's incoming calls,
 * events and registration result into reports. The script is used under its mutex, while calls,
 * listener and pending registration belong to the SIP thread, bound by start(). Without
 * createAccount() there is no listener, so no incoming call or registration is reported.
 */
#include "softphone/testsipstack.h"

#include <QFileInfo>

namespace vx {

TestSipStack::TestSipStack(QSharedPointer<TestSipStackScript> script) : m_script(std::move(script)) {}

TestSipStack::~TestSipStack() = default;

SipStackFactory TestSipStack::factory(const QSharedPointer<TestSipStackScript> &script)
{
    // Each stack made here holds the same script, so the log carries on when a new stack replaces
    // an old one.
    return [script] { return std::unique_ptr<SipStack>(new TestSipStack(script)); };
}

void TestSipStack::record(const QString &operation)
{
    // Locks the script itself, so callers log first and lock afterwards; with a non-recursive
    // mutex the other order would deadlock.
    QMutexLocker lock(&m_script->mutex);
    m_script->log.append(operation);
}

bool TestSipStack::start(const SipStackSettings &settings, QString *error)
{
    bindToCurrentThread();
    record(QStringLiteral("start"));
    QMutexLocker lock(&m_script->mutex);
    m_script->settings = settings;
    // Counts down: with failingStarts at 2, two starts fail and the third succeeds. A failed start
    // is still logged and leaves its settings in the script.
    if (m_script->failingStarts > 0) {
        --m_script->failingStarts;
        *error = m_script->startError;
        return false;
    }
    m_running = true;
    m_script->hdAudio = settings.hdAudio;
    return true;
}

void TestSipStack::closeTransports()
{
    if (!onSipThread("closeTransports"))
        return;
    record(QStringLiteral("closeTransports"));
}

void TestSipStack::stop()
{
    if (!onSipThread("stop"))
        return;
    record(QStringLiteral("stop"));
    m_running = false;
    m_listener = nullptr;
    // The calls go without an Ended report; events still queued for them find no handler in a
    // later iterate().
    m_calls.clear();
    m_pendingRegistration.reset();
}

int TestSipStack::iterate()
{
    if (!onSipThread("iterate"))
        return BusyIterateMs;
    QList<SipCallEvent> events;
    int incoming = 0;
    {
        // Taken over under the lock but reported without it, since a handler may call back into
        // answerCall() or hangupCall(), which lock the script again. What is queued meanwhile
        // waits for the next turn.
        QMutexLocker lock(&m_script->mutex);
        events.swap(m_script->events);
        std::swap(incoming, m_script->incomingToAnnounce);
    }
    for (; incoming > 0 && m_listener; --incoming) {
        const int id = newCallId();
        {
            QMutexLocker lock(&m_script->mutex);
            m_script->incomingIds.append(id);
        }
        const SipCallHandler handler = m_listener->onIncomingCall(id);
        if (!handler.sink)
            continue;
        // Entered before the first report, so that the sink can already answer or hang up the call
        // by its id.
        m_calls.insert(id, handler);
        SipCallEvent event;
        event.callId = id;
        event.state = SipInviteState::Incoming;
        event.sipCallId = QStringLiteral("call-%1@test").arg(id);
        handler.sink(event);
    }
    for (const SipCallEvent &event : std::as_const(events)) {
        // A copy, because the sink may change m_calls, for instance through makeCall(). An unknown
        // id yields an empty handler, and its event is dropped.
        const SipCallHandler handler = m_calls.value(event.callId);
        if (handler.sink)
            handler.sink(event);
    }
    if (!m_pendingRegistration || !m_listener)
        return BusyIterateMs;
    const bool registering = *m_pendingRegistration;
    // Cleared before the report: a setRegistration() called from onRegState() then stays queued
    // for the next turn.
    m_pendingRegistration.reset();
    int status;
    QString text, retryAfter;
    {
        QMutexLocker lock(&m_script->mutex);
        // The script decides a REGISTER only; an un-REGISTER ends with 200 OK and is reported
        // inactive. A registerStatus of 403 gives active false, 200 gives active true.
        status = registering ? m_script->registerStatus : 200;
        text = registering ? m_script->registerStatusText : QStringLiteral("OK");
        retryAfter = registering ? m_script->retryAfterHeader : QString();
    }
    m_listener->onRegState(registering && status == 200, status, text, retryAfter);
    return BusyIterateMs;
}

void TestSipStack::applyCodecPriorities(bool hdAudio)
{
    if (!onSipThread("applyCodecPriorities"))
        return;
    record(QStringLiteral("codecs(%1)").arg(hdAudio ? "hd" : "narrow"));
    QMutexLocker lock(&m_script->mutex);
    m_script->hdAudio = hdAudio;
}

bool TestSipStack::createAccount(const SipAccountSettings &settings, SipStackListener *listener, QString *error)
{
    if (!onSipThread("createAccount"))
        return false;
    record(QStringLiteral("createAccount"));
    if (!m_running) {
        *error = QStringLiteral("stack not running");
        return false;
    }
    m_listener = listener;
    QMutexLocker lock(&m_script->mutex);
    m_script->account = settings;
    return true;
}

void TestSipStack::destroyAccount()
{
    if (!onSipThread("destroyAccount"))
        return;
    record(QStringLiteral("destroyAccount"));
    // Calls stay in m_calls and go on receiving their events; incoming calls and registration
    // reports stop.
    m_listener = nullptr;
    m_pendingRegistration.reset();
}

int TestSipStack::setRegistration(bool registered, QString *error)
{
    if (!onSipThread("setRegistration"))
        return Failed;
    record(QStringLiteral("setRegistration(%1)").arg(registered ? "true" : "false"));
    if (!m_listener) {
        *error = QStringLiteral("no account");
        return Failed;
    }
    {
        QMutexLocker lock(&m_script->mutex);
        // A REGISTER takes one entry, an un-REGISTER none. With ObjectBusy and Success in the
        // list, the first try is refused with 171001, the second goes through, and so do later
        // ones, the list being empty.
        if (registered && !m_script->registrationRefusals.isEmpty()) {
            const int status = m_script->registrationRefusals.takeFirst();
            if (status != Success) {
                *error = QStringLiteral("refused with status %1").arg(status);
                return status;
            }
        }
    }
    // Only noted here and reported by iterate(). A second change before that turn replaces the
    // first, so one report comes for both.
    m_pendingRegistration = registered;
    return Success;
}

bool TestSipStack::knownCall(int callId, QString *error) const
{
    if (m_calls.contains(callId))
        return true;
    *error = QStringLiteral("no call %1").arg(callId);
    return false;
}

bool TestSipStack::makeCall(int callId, const QString &user, const QString &domain, const SipHeaders &headers,
                            const SipCallHandler &handler, QString *error)
{
    if (!onSipThread("makeCall"))
        return false;
    QStringList names;
    for (const auto &header : headers)
        names << QString::fromLatin1(header.first) + QLatin1Char('=') + header.second;
    // User, domain and headers go in through one arg() call, so a "%4" inside the user stays text.
    // An entry reads makeCall(3,100@pbx,X-A=1).
    record(QStringLiteral("makeCall(%1,%2@%3%4)")
                   .arg(callId)
                   .arg(user, domain, names.isEmpty() ? QString() : QLatin1Char(',') + names.join(QLatin1Char(','))));
    {
        QMutexLocker lock(&m_script->mutex);
        if (m_script->refuseCalls) {
            *error = QStringLiteral("call refused");
            return false;
        }
    }
    // Success brings no report by itself: the call's states come from events the script holds for
    // this id.
    m_calls.insert(callId, handler);
    return true;
}

bool TestSipStack::answerCall(int callId, int statusCode, QString *error)
{
    if (!onSipThread("answerCall"))
        return false;
    record(QStringLiteral("answer(%1,%2)").arg(callId).arg(statusCode));
    return knownCall(callId, error);
}

bool TestSipStack::hangupCall(int callId, QString *error)
{
    if (!onSipThread("hangupCall"))
        return false;
    record(QStringLiteral("hangup(%1)").arg(callId));
    return knownCall(callId, error);
}

bool TestSipStack::holdCall(int callId, bool hold, QString *error)
{
    if (!onSipThread("holdCall"))
        return false;
    record(QStringLiteral("hold(%1,%2)").arg(callId).arg(hold ? "true" : "false"));
    {
        QMutexLocker lock(&m_script->mutex);
        // An immediate refusal, which comes before the test for an unknown id. A refusal by the
        // far end is a HoldRefused event instead.
        if (m_script->refuseHold) {
            *error = QStringLiteral("hold refused");
            return false;
        }
    }
    return knownCall(callId, error);
}

bool TestSipStack::transferCall(int callId, int targetCallId, QString *error)
{
    if (!onSipThread("transferCall"))
        return false;
    record(QStringLiteral("transfer(%1,%2)").arg(callId).arg(targetCallId));
    return knownCall(callId, error) && knownCall(targetCallId, error);
}

QList<SipSoundDevice> TestSipStack::reloadSoundDevices()
{
    if (!onSipThread("reloadSoundDevices"))
        return {};
    QMutexLocker lock(&m_script->mutex);
    ++m_script->soundDeviceReloads;
    return m_script->soundDevices;
}

bool TestSipStack::setSoundDevice(bool playback, const QByteArray &id, QString *error)
{
    if (!onSipThread("setSoundDevice"))
        return false;
    record(QStringLiteral("%1(%2)").arg(playback ? QStringLiteral("playback") : QStringLiteral("capture"),
                                        QString::fromUtf8(id)));
    QMutexLocker lock(&m_script->mutex);
    for (const SipSoundDevice &device : std::as_const(m_script->soundDevices)) {
        // The id has to fit the direction: a capture-only device is refused for playback, and the
        // device chosen before stays.
        if (device.id == id && (playback ? device.canPlay : device.canCapture)) {
            (playback ? m_script->playbackDevice : m_script->captureDevice) = id;
            return true;
        }
    }
    *error = QStringLiteral("no such sound device: ") + QString::fromUtf8(id);
    return false;
}

bool TestSipStack::restartCallAudio(int callId, QString *error)
{
    if (!onSipThread("restartCallAudio"))
        return false;
    record(QStringLiteral("restartAudio(%1)").arg(callId));
    return knownCall(callId, error);
}

bool TestSipStack::sendDtmf(int callId, const QString &digits, QString *error)
{
    if (!onSipThread("sendDtmf"))
        return false;
    record(QStringLiteral("dtmf(%1,%2)").arg(callId).arg(digits));
    {
        QMutexLocker lock(&m_script->mutex);
        if (m_script->refuseDtmf) {
            *error = QStringLiteral("dtmf refused");
            return false;
        }
    }
    return knownCall(callId, error);
}

bool TestSipStack::setMicrophoneMuted(int callId, bool muted, QString *error)
{
    if (!onSipThread("setMicrophoneMuted"))
        return false;
    record(QStringLiteral("mute(%1,%2)").arg(callId).arg(muted ? "true" : "false"));
    return knownCall(callId, error);
}

bool TestSipStack::conferenceCalls(int heldCallId, int activeCallId, QString *error)
{
    if (!onSipThread("conferenceCalls"))
        return false;
    record(QStringLiteral("conference(%1,%2)").arg(heldCallId).arg(activeCallId));
    {
        QMutexLocker lock(&m_script->mutex);
        if (m_script->refuseConference) {
            *error = QStringLiteral("conference refused");
            return false;
        }
    }
    return knownCall(heldCallId, error) && knownCall(activeCallId, error);
}

bool TestSipStack::playTone(const QString &wavFile, QString *)
{
    if (!onSipThread("playTone"))
        return false;
    // The log takes the file name only, so it does not depend on the directory: /tmp/a/ring.wav
    // gives playTone(ring.wav). The script's tone keeps the full path.
    record(QStringLiteral("playTone(%1)").arg(QFileInfo(wavFile).fileName()));
    QMutexLocker lock(&m_script->mutex);
    m_script->tone = wavFile;
    return true;
}

void TestSipStack::stopTone()
{
    if (!onSipThread("stopTone"))
        return;
    record(QStringLiteral("stopTone"));
    QMutexLocker lock(&m_script->mutex);
    m_script->tone.clear();
}

bool TestSipStack::restartTone(QString *)
{
    if (!onSipThread("restartTone"))
        return false;
    record(QStringLiteral("restartTone"));
    return true;
}

} // namespace vx
