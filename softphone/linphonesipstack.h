#pragma once

#include <QDeadlineTimer>

#include "softphone/pjsiplogwriter.h"
#include "softphone/sipstack.h"

typedef struct _LinphoneCore LinphoneCore;
typedef struct _LinphoneAccount LinphoneAccount;
typedef struct _LinphoneCoreCbs LinphoneCoreCbs;
typedef struct _LinphoneCall LinphoneCall;
typedef struct _LinphonePlayer LinphonePlayer;
typedef struct _LinphonePlayerCbs LinphonePlayerCbs;

#include <atomic>
#include <map>
#include <memory>
#include <optional>

namespace vx {

// The SIP stack on liblinphone: one core, no configuration file, TLS only
// without a listening socket, SRTP mandatory, none of the library's own
// tones, echo canceller, STUN or session timers.
class LinphoneSipStack : public SipStack
{
public:
    LinphoneSipStack();
    ~LinphoneSipStack() override;

    bool start(const SipStackSettings &settings, QString *error) override;
    void closeTransports() override;
    void stop() override;
    bool isRunning() const override { return m_core != nullptr; }
    int iterate() override;
    QList<int> trafficSockets() override;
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

    // Between two touch tones of one call: the tone itself (about 100 ms of
    // telephone events) and a pause the far end tells them apart by; the
    // library spaces a sequence's tones the same.
    static constexpr int DtmfGapMs = 200;

    // Called on the SIP thread from inside iterate().
    void reportRegistration(LinphoneAccount *account, bool active, bool final);
    // Something is under way: iterate often for a while.
    void markBusy();
    void onCallStateChanged(LinphoneCall *call, int state);
    void onTransferStateChanged(LinphoneCall *call, int state);

    struct CallEntry
    {
        int id = -1;
        LinphoneCall *call = nullptr;
        SipCallHandler handler;
        bool ended = false;
        bool connected = false;
        // A transfer asked for while a re-INVITE was under way; it goes
        // out once that ends.
        int pendingTransferTarget = -1;
        bool transferDue = false;
        // A hold (1) or resume (0) asked for before the call had its media
        // or while a re-INVITE was under way; it goes out once the call has
        // settled. -1: none.
        int pendingHold = -1;
        bool holdDue = false;
        // The library's last state of the call: a hold or resume the far
        // end refuses takes it from pausing or resuming back to where it was.
        int state = -1;
        LinphonePlayer *player = nullptr;
        LinphonePlayerCbs *playerCallbacks = nullptr;
        // Set by the player's thread at the end of the file; the SIP
        // thread starts it again.
        std::atomic<bool> endOfFile = false;
        // The microphone mute asked for: -1 none, else 0 or 1. Applied while
        // the call has its streams, again each time they run anew.
        int micMuted = -1;
        // The audio codec of the streams while they last run: the library
        // no longer names it once the call has ended.
        QString codec;
        // Touch tones asked for and not sent yet, in order: one goes out at
        // a time, each DtmfGapMs after the one before (the library takes
        // one sequence at a time and refuses another while one plays).
        QByteArray dtmfQueue;
        QDeadlineTimer dtmfNext;
    };

private:
    CallEntry *entryOf(LinphoneCall *call) const;
    CallEntry *entryOf(int callId, QString *error) const;
    void report(CallEntry &entry, SipInviteState state, int lastStatusCode);
    void reportMedia(CallEntry &entry, int audioStatus);
    void reportHoldRefused(CallEntry &entry, bool hold);
    // Hands an event of the call on, of this kind and with the call's id;
    // none after the call's end.
    void deliver(CallEntry &entry, SipCallEvent::Kind kind, SipCallEvent event = {});
    void startWavFile(CallEntry &entry);
    void releasePlayer(CallEntry &entry);
    void applyMicrophoneMute(CallEntry &entry);
    void release(CallEntry &entry);
    bool transfer(CallEntry &entry, CallEntry &target, QString *error);
    bool applyHold(CallEntry &entry, bool hold, QString *error);
    void reportStatistics(CallEntry &entry);
    // Sends the next queued touch tone when its time has come.
    void sendQueuedDtmf(CallEntry &entry);
    bool openTonePlayer(QString *error);
    void closeTonePlayer();

    LinphoneCore *m_core = nullptr;
    LinphoneCoreCbs *m_callbacks = nullptr;
    LinphoneAccount *m_account = nullptr;
    SipStackListener *m_listener = nullptr;
    // The server's address when it is an address literal, else empty.
    QString m_literalServer;
    std::map<int, std::unique_ptr<CallEntry>> m_calls;
    QDeadlineTimer m_busyUntil;
    // Whether the last turn found nothing to do.
    bool m_idle = false;
    // The outgoing call being made: the stack reports on it before the
    // invite returns.
    std::optional<std::pair<int, SipCallHandler>> m_outgoing;
    // The call-progress tone, on the playback device.
    LinphonePlayer *m_tonePlayer = nullptr;
    LinphonePlayerCbs *m_tonePlayerCallbacks = nullptr;
    QString m_toneFile;
    // The held call of a conference, added once the library has set the
    // conference up with the active one (it takes one change at a time).
    int m_pendingConferenceCall = -1;
    std::atomic<bool> m_toneEndOfFile = false;
    // The SIP connections' sockets as last found, and when to look again
    // for new ones.
    QList<int> m_trafficSockets;
    QDeadlineTimer m_socketScanDue;
};

} // namespace vx
