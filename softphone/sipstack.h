#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace vx {

// Settings of the stack as a whole, fixed when it starts.
struct SipStackSettings
{
    // The User-Agent header is "<userAgentName>/<userAgentVersion>".
    QString userAgentName;
    QString userAgentVersion;
    // The stack's own log output and SIP message dumps.
    bool debugLogging = false;
    bool hdAudio = true;
    // Private directory for whatever the stack keeps on disk; nothing in it
    // outlives the stack.
    QString dataDirectory;
    // CA bundle that verifies the SIP server; empty for the system's.
    QString rootCaFile;
};

// The one SIP account.
struct SipAccountSettings
{
    QString idUri;
    QString registrarUri;
    // The route every request takes, "<registrar>;transport=tls".
    QString proxy;
    // Appended to the Contact URI, starting with ';'.
    QString contactUriParams;
    QString authUser;
    QString authPassword;
    bool ipv6 = false;
    int retryIntervalSec = 40;
    int randomRetryIntervalSec = 10;
    int delayBeforeRefreshSec = 15;
};

// Where a call stands, as the stack sees it.
enum class SipInviteState {
    Idle,
    Calling,
    Incoming,
    // 180 received
    Early,
    // 183 received: the far end sends early media
    EarlyMedia,
    Confirmed,
    PausedByRemote,
    Pausing,
    Paused,
    // Ended or failed; reported once per call.
    Ended,
};

// The figures of one audio stream, read as it ends. Times in ms unless
// named otherwise; jitters and the round trip in microseconds.
struct SipStreamStatistics
{
    bool valid = false;
    // Why valid is false, for the log.
    int status = 0;
    int streamIndex = 0;
    // Empty when the stream's format is unknown.
    QString codec;
    double jitterBufferAverageMs = 0;
    double jitterBufferMinMs = 0;
    double jitterBufferMaxMs = 0;
    quint64 jitterBufferLost = 0;
    qint64 durationMs = 0;
    quint32 rttMeanUs = 0;
    quint32 rxPackets = 0;
    quint32 rxLost = 0;
    bool rxBurstLoss = false;
    quint32 rxJitterMeanUs = 0;
    quint32 txPackets = 0;
    quint32 txLost = 0;
    bool txBurstLoss = false;
    quint32 txJitterMeanUs = 0;
};

// One report of the stack on one call.
struct SipCallEvent
{
    enum Kind {
        State,
        // The call's audio stream: status 0 none, 1 active, 2 held here,
        // 3 held by the far end.
        Media,
        // The far end completed the transfer this call asked for.
        TransferDone,
        // The call's WAV file started again from its beginning.
        WavFileLooped,
        // The figures of the call's audio stream as it ends (statistics).
        StreamStatistics,
        // The far end answered the call's hold (hold true) or resume with
        // an error (lastStatusCode): the call stays as it was.
        HoldRefused,
    };
    Kind kind = State;
    int callId = -1;
    SipInviteState state = SipInviteState::Idle;
    int lastStatusCode = 0;
    QString sipCallId;
    int audioStatus = 0;
    bool hold = false;
    SipStreamStatistics statistics;
};

// Receives a call's reports on the SIP thread; it must not block.
using SipCallSink = std::function<void(const SipCallEvent &)>;

// What the stack needs of a call's owner.
struct SipCallHandler
{
    SipCallSink sink;
    // Played to the far end in a loop while the call's audio runs; empty
    // for none.
    QString wavFile;
};

using SipHeaders = QList<QPair<QByteArray, QString>>;

// One sound device of the stack, as its device list reports it.
struct SipSoundDevice
{
    QByteArray id;
    QByteArray name;
    QByteArray driver;
    bool canCapture = false;
    bool canPlay = false;
};

// What the stack reports. Every call comes on the SIP thread.
class SipStackListener
{
public:
    virtual ~SipStackListener() = default;
    // The end of a REGISTER transaction (or of one the stack gave up on):
    // whether the registration is active, the final status, its phrase and
    // the Retry-After header as received ("Retry-After: 120"), or empty.
    virtual void onRegState(bool active, int statusCode, const QString &statusText,
                            const QString &retryAfterHeader) = 0;
    // A new incoming INVITE with the id the stack gave it; the handler
    // receives every report on the call, this one's Incoming state first.
    // A handler without a sink declines the call.
    virtual SipCallHandler onIncomingCall(int callId) = 0;
};

// The SIP stack behind the softphone. Every member is called on the SIP
// thread only (the thread that ran start()); a call from another thread is
// refused, logged and counted.
class SipStack
{
public:
    // Statuses setRegistration reports for a change the stack refuses; both
    // mean the account must be built again.
    enum Status {
        Success = 0,
        Failed = -1,
        UnsupportedTransport = 171060,
        ObjectBusy = 171001,
    };

    virtual ~SipStack();

    virtual bool start(const SipStackSettings &settings, QString *error) = 0;
    // Closes the connections at once (connection loss), before stop().
    virtual void closeTransports() = 0;
    // Takes down everything start() built; harmless when nothing runs.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // Lets the stack do its work on the SIP thread; returns the time in ms
    // it wants until the next turn.
    virtual int iterate() = 0;
    // The sockets the stack's traffic comes in on, for the SIP thread to
    // wait on between its turns: data on one of them is handled at once,
    // not at the end of the idle interval. Called right after iterate().
    virtual QList<int> trafficSockets() { return {}; }
    // While anything is under way (a call, a transaction): often enough
    // that a call is set up no slower than by linphonec. With nothing to
    // do the library's own background pace: its timers are seconds apart
    // then; a new incoming INVITE wakes the SIP thread through its socket
    // (trafficSockets()).
    static constexpr int BusyIterateMs = 10;
    static constexpr int IdleIterateMs = 500;
    // The idle pace in force: IdleIterateMs, unless a test made it longer
    // to show that traffic is read without it.
    static int idleIterateMs();
    static void setIdleIterateMs(int ms);
    virtual void applyCodecPriorities(bool hdAudio) = 0;
    // The listener hears of this account until destroyAccount() or stop().
    virtual bool createAccount(const SipAccountSettings &settings, SipStackListener *listener, QString *error) = 0;
    virtual void destroyAccount() = 0;
    // Starts a REGISTER (or un-REGISTER); a Status other than Success when
    // the change is refused, with the reason in error.
    virtual int setRegistration(bool registered, QString *error) = 0;

    // Calls. Each call has an id from newCallId(), never used again in the
    // process; the handler hears of the call until after its Ended report.
    // False, with the reason in error, when the stack refuses the request.
    // The callee is user@domain; the user part is escaped as SIP needs, so
    // it cannot change the address. Headers whose name or value would
    // break the message are left out.
    virtual bool makeCall(int callId, const QString &user, const QString &domain, const SipHeaders &headers,
                          const SipCallHandler &handler, QString *error) = 0;
    // 180 rings, 200 accepts, any other final status declines.
    virtual bool answerCall(int callId, int statusCode, QString *error) = 0;
    virtual bool hangupCall(int callId, QString *error) = 0;
    virtual bool holdCall(int callId, bool hold, QString *error) = 0;
    // Asks the far end of the call to call the target's far end in its
    // place (attended transfer).
    virtual bool transferCall(int callId, int targetCallId, QString *error) = 0;
    // Connects the call's audio to the sound devices the stack has now (after
    // they changed). Refused for a call without an audio stream.
    virtual bool restartCallAudio(int callId, QString *error) = 0;
    // Telephone events (RFC 2833), one per character.
    virtual bool sendDtmf(int callId, const QString &digits, QString *error) = 0;
    // Whether the user's microphone reaches the far end of the call.
    virtual bool setMicrophoneMuted(int callId, bool muted, QString *error) = 0;
    // Mixes the two calls here: each far end hears the other and the user.
    virtual bool conferenceCalls(int heldCallId, int activeCallId, QString *error) = 0;

    // The call-progress tone: a WAV file played on the playback device in a
    // loop until stopped; one at a time.
    virtual bool playTone(const QString &wavFile, QString *error) = 0;
    virtual void stopTone() = 0;
    // Moves a playing tone to the playback device the stack has now.
    virtual bool restartTone(QString *error) = 0;

    // Sound devices. Lists the devices anew (reload first); a running call
    // keeps its device.
    virtual QList<SipSoundDevice> reloadSoundDevices() = 0;
    // Makes the device with this id the default and current capture or
    // playback device, so running calls move to it; false, with the reason
    // in error, for an id the stack does not list.
    virtual bool setSoundDevice(bool playback, const QByteArray &id, QString *error) = 0;

    // A call id that was never handed out in this process.
    static int newCallId();

    // Calls made from a thread other than the SIP thread, since the process
    // started.
    static int offThreadCalls();

protected:
    // True on the SIP thread; otherwise logs, counts and returns false.
    bool onSipThread(const char *operation) const;
    void bindToCurrentThread();

private:
    QThread *m_thread = nullptr;
    static std::atomic<int> s_offThreadCalls;
    static std::atomic<int> s_idleIterateMs;
    static std::atomic<int> s_lastCallId;
};

using SipStackFactory = std::function<std::unique_ptr<SipStack>()>;

} // namespace vx
