#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

#include "service/abstractservice.h"
#include "softphone/kxcall.h"
#include "softphone/sipstack.h"
#include "softphone/workerthread.h"

namespace vx::cmd::phone {
class Register;
}

namespace vx {

class KxAccount;
class KxTonePlayer;

// The name and id of the user's softphone device, taken when the SIP
// account is built.
struct KxSoftphoneConfig
{
    QString deviceName;
    QString deviceId;
};

// Runs the built-in SIP phone: one SIP stack per process on its own thread
// (the SIP thread), the SIP account of the user's softphone device and its
// registration. Every call into the stack is a job on the SIP thread; the
// stack's reports come back queued, so everything here runs on the GUI
// thread and reads only the last reported values.
class KxSoftphone : public service::AbstractService
{
    Q_OBJECT
public:
    KxSoftphone();
    // Tests hand in their own stack.
    explicit KxSoftphone(SipStackFactory stackFactory);
    ~KxSoftphone() override;

    KxSoftphoneConfig configuration() const;
    QString callWavFile() const;
    bool hdAudio() const;
    void setHdAudio(bool hdAudio);
    bool isThisClientRegistered() const;
    // "%1@%2/%3": user, instance and installation id.
    QString userAgent() const;
    // Whether the stack is up: started and not yet stopped.
    bool isStackRunning() const;
    bool hasSipAccount() const { return m_account != nullptr; }
    // Reports of an account that was removed meanwhile are dropped.
    bool ownsAccount(const KxAccount *account) const { return account && account == m_account; }

    // Hands a job to the SIP thread; dropped while the stack is down.
    static void postSipJob(WorkerThread::Job job);
    // The same for a job on the stack itself.
    static void postStackJob(std::function<void(SipStack &)> job);

    // The live SIP calls, oldest first.
    QList<KxCallPtr> calls() const;
    KxCallPtr findCallBySipCallId(const QString &sipcallid) const;
    KxCallPtr findCallById(int id) const;
    QList<int> callIds() const;
    int sipCallsCount() const;
    // Holds every call but the given one; refused while a call is neither
    // connected nor held. The connected calls it holds go into held.
    bool holdOtherCalls(const KxCallPtr &except, QList<KxCallPtr> *held = nullptr);
    // "v=… os=… osv=… rdp=… datev=…", in front of every call's statistics.
    static QString statsPrefix();
    bool isMuted() const;
    // Null in remote-desktop mode and while the stack is down.
    KxTonePlayer *tonePlayer() const;

public slots:
    KxCallPtr dial(const QString &destination, const vx::SipHeaders &headers);
    KxCallPtr dial(const QString &destination);
    bool hangup(const QString &sipcallid);
    bool accept(const QString &sipcallid);
    // Registerless: takes the call of the call list on this softphone by
    // dialling its resume code.
    bool accept(const QString &channel, qint64 phonecallId);
    // The same resume dial; without a SIP account, once the next one is set up.
    void scheduleResumeCall(const QString &channel, qint64 phonecallId);
    bool toggleHold(const QString &sipcallid);
    bool transfer(const QString &sipcallid);
    bool createConference();
    bool dtmf(const QString &sipcallid, const QString &digits);
    // Connected calls only; a call whose audio starts while muted is muted
    // too, until unmuted.
    void mute(bool mute);
    void playBusy();
    // After the sound devices changed: the tone and every call's audio go to
    // the devices as they are now.
    void restartAudioTransmit();
    void restartAudioOnAllCalls();
    bool hasOutboundRingingCall() const;
    void cleanupCalls();
    void onNewIncomingCall(vx::KxCall *call);
    void onCallState(int id, vx::KxCall::CallState state, int lastStatusCode);
    void onCallStartedAudio();

    void initialize() override;
    void configure() override;
    void stop() override;

    void onCommand(const vx::cmd::phone::Register &reg);
    bool registerSoftphone(bool newRegisterState);
    bool isRegistered() const;
    bool registrationErrorOccured() const;
    bool isAcceptEnabled() const;
    void setAcceptEnabled(bool enabled);
    void reinitializeSipAccount();
    void initPjsip();
    bool initSipAccount();
    void destroySipAccount();
    void stopPjSip(bool silent);
    // The account's report of a registration result, queued on this thread.
    void onRegistrationStateChanged(bool isRegistered, int retryAfterSeconds);

signals:
    void newCall(vx::KxCallPtr call);
    void registerStateChanged(bool isRegistered, bool thisClient, bool registrationError);
    // The result of a registration change this softphone asked for: the
    // account's report, or the stack's refusal.
    void registrationResult(bool isRegistered);
    void callsCountChanged();
    void pjSipReady();
    void pjSipShutdown();
    void sipAccountInitialized();
    void acceptEnabledChanged();
    void callStartedAudio();

private:
    void applyCodecPriorities();
    void onStackStarted(quint64 generation, bool ok, const QString &error);
    void onAccountCreated(KxAccount *account, bool ok, const QString &error);
    void onRegistrationRefused(bool newRegisterState, int status, const QString &error);
    void takeStackDown();
    void onCallListCountChanged();
    void onDialFailed(const KxCallPtr &call, const QString &error);
    void followMute(const KxCallPtr &call);
    // Under toneMutex, with a tone player.
    void stopTone();
    void ringbackRule();

    struct Private;
    std::unique_ptr<Private> d;
    KxAccount *m_account = nullptr;
};

} // namespace vx

Q_DECLARE_METATYPE(vx::KxSoftphoneConfig)
