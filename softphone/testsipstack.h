#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QStringList>

#include <optional>

#include "softphone/sipstack.h"

namespace vx {

// What the test stacks do and what they saw; shared by every stack a
// factory makes, and guarded, since the stacks run on the SIP thread.
struct TestSipStackScript
{
    mutable QMutex mutex;

    // Next starts that fail, and the error they give.
    int failingStarts = 0;
    QString startError = QStringLiteral("no audio device");
    // Statuses handed out, one per call, by setRegistration(true); an
    // empty list accepts.
    QList<int> registrationRefusals;
    // The answer to an accepted REGISTER, reported at the next iterate.
    int registerStatus = 200;
    QString registerStatusText = QStringLiteral("OK");
    QString retryAfterHeader;

    // Call requests the stack refuses.
    bool refuseCalls = false;
    bool refuseHold = false;
    bool refuseDtmf = false;
    bool refuseConference = false;
    // The tone being played (its file), empty when none.
    QString tone;
    // Reports handed out at the next iterate: new incoming calls (their
    // ids are stored in incomingIds) and events on calls.
    int incomingToAnnounce = 0;
    QList<int> incomingIds;
    QList<SipCallEvent> events;

    // The sound devices the stack lists, and the ids chosen for capture and
    // playback.
    QList<SipSoundDevice> soundDevices;
    QByteArray captureDevice;
    QByteArray playbackDevice;
    int soundDeviceReloads = 0;

    void setSoundDevices(const QList<SipSoundDevice> &devices)
    {
        QMutexLocker lock(&mutex);
        soundDevices = devices;
    }

    // Operations in the order they ran.
    QStringList log;
    SipStackSettings settings;
    SipAccountSettings account;
    std::optional<bool> hdAudio;

    QString currentTone() const
    {
        QMutexLocker lock(&mutex);
        return tone;
    }

    QStringList operations() const
    {
        QMutexLocker lock(&mutex);
        return log;
    }

    void report(int callId, SipInviteState state, int lastStatusCode)
    {
        SipCallEvent event;
        event.callId = callId;
        event.state = state;
        event.lastStatusCode = lastStatusCode;
        event.sipCallId = QStringLiteral("call-%1@test").arg(callId);
        QMutexLocker lock(&mutex);
        events.append(event);
    }

    void report(int callId, SipCallEvent::Kind kind, int audioStatus = 0)
    {
        SipCallEvent event;
        event.kind = kind;
        event.callId = callId;
        event.audioStatus = audioStatus;
        QMutexLocker lock(&mutex);
        events.append(event);
    }

    void announceIncomingCall()
    {
        QMutexLocker lock(&mutex);
        ++incomingToAnnounce;
    }

    QList<int> incomingCallIds() const
    {
        QMutexLocker lock(&mutex);
        return incomingIds;
    }
};

// The SIP stack of the tests: no network, answers as its script says.
class TestSipStack : public SipStack
{
public:
    explicit TestSipStack(QSharedPointer<TestSipStackScript> script);
    ~TestSipStack() override;

    static SipStackFactory factory(const QSharedPointer<TestSipStackScript> &script);

    bool start(const SipStackSettings &settings, QString *error) override;
    void closeTransports() override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    int iterate() override;
    void applyCodecPriorities(bool hdAudio) override;
    bool createAccount(const SipAccountSettings &settings, SipStackListener *listener, QString *error) override;
    void destroyAccount() override;
    int setRegistration(bool registered, QString *error) override;
    bool makeCall(int callId, const QString &user, const QString &domain, const SipHeaders &headers,
                  const SipCallHandler &handler, QString *error) override;
    bool answerCall(int callId, int statusCode, QString *error) override;
    bool hangupCall(int callId, QString *error) override;
    bool holdCall(int callId, bool hold, QString *error) override;
    bool transferCall(int callId, int targetCallId, QString *error) override;
    QList<SipSoundDevice> reloadSoundDevices() override;
    bool setSoundDevice(bool playback, const QByteArray &id, QString *error) override;
    bool restartCallAudio(int callId, QString *error) override;
    bool sendDtmf(int callId, const QString &digits, QString *error) override;
    bool setMicrophoneMuted(int callId, bool muted, QString *error) override;
    bool conferenceCalls(int heldCallId, int activeCallId, QString *error) override;
    bool playTone(const QString &wavFile, QString *error) override;
    void stopTone() override;
    bool restartTone(QString *error) override;

private:
    bool knownCall(int callId, QString *error) const;

    void record(const QString &operation);

    QSharedPointer<TestSipStackScript> m_script;
    SipStackListener *m_listener = nullptr;
    bool m_running = false;
    std::optional<bool> m_pendingRegistration;
    QHash<int, SipCallHandler> m_calls;
};

} // namespace vx
