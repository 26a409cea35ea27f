#pragma once

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <functional>

#include "softphone/sipstack.h"

namespace vx {

// One SIP call of the softphone. It lives on the GUI thread: its slots ask
// the SIP thread for the work, and the stack's reports on the call come back
// queued, so every accessor reads the last reported values.
class KxCall : public QObject
{
    Q_OBJECT
public:
    enum CallState {
        idle = 0,
        ringing = 1,
        BUSY = 2,
        OnHold = 3,
        disconnected = 4,
    };
    Q_ENUM(CallState)

    // callId comes from SipStack::newCallId() for an outgoing call, from the
    // stack for an incoming one.
    KxCall(int callId, bool incoming, const QString &callWavFile);
    // A call that has not ended yet is hung up.
    ~KxCall() override;

    int getId() const { return m_id; }
    QString sipCallId() const;
    bool isIncoming() const { return m_incoming; }
    bool hasSeen183() const { return m_seen183.load(); }
    QString callWavFile() const { return m_callWavFile; }
    QString statsPrefix() const { return m_statsPrefix; }
    void setStatsPrefix(const QString &prefix);

    int getLastStatusCode() const;
    CallState getCallState() const;
    bool isAudioActive() const { return m_audioActive; }
    bool hasEnded() const { return m_ended; }

    // The reduction of the stack's states: early media and the far end's
    // hold stay what they were (ringing, BUSY); pausing, paused and a
    // confirmed call held here are OnHold.
    static CallState stateFor(SipInviteState state, bool onHold);

    // Receives the stack's reports on the SIP thread and hands them to this
    // object's thread.
    SipCallHandler handler();

    // Asks the far end to call the target's far end in place of this client.
    void transferTo(const KxCall &target);
    // Mixes this (held) call with the active one here; the stack resumes
    // this call for it.
    void conferenceWith(const KxCall &active);
    // Resumes the call once the stack reports it paused (at once when it
    // is).
    void unholdWhenPaused();
    // Telephone events; false when the stack is not asked (no digits to
    // send is still a success).
    void sendDtmf(const QString &digits);
    void setMicrophoneMuted(bool muted);
    bool isMicrophoneMuted() const { return m_microphoneMuted; }
    // Connects the call's audio to the sound devices as they are now.
    void restartAudio();
    // Logs the quality line of the stream that ended (statistics category).
    void onStreamDestroyed(const SipStreamStatistics &statistics);
    static QString statisticsLine(const QString &sipCallId, const SipStreamStatistics &statistics, qint64 nowMs);

public slots:
    void hangup();
    void accept();
    // Holds or resumes only when the call is not already so.
    void hold(bool doHold);
    void hold();
    void unhold();

signals:
    void callState(int id, vx::KxCall::CallState state, int lastCode);
    void audioStatusChanged(int status);
    void accepting();
    void audioStarted();
    void statsPrefixChanged();

private:
    void onEvent(const SipCallEvent &event);
    void onHoldRefused(bool doHold, const QString &error);
    void report(CallState state, int lastCode);
    void postCallJob(std::function<bool(SipStack &, QString *)> job, const char *failureText,
                     std::function<void(const QString &)> onFailure = {});

    const int m_id;
    const bool m_incoming;
    const QString m_callWavFile;
    QString m_statsPrefix;
    mutable QMutex m_sipCallIdMutex;
    QString m_sipCallId;
    std::atomic<bool> m_onHold = false;
    std::atomic<bool> m_seen183 = false;
    SipInviteState m_inviteState = SipInviteState::Idle;
    int m_lastStatusCode = 0;
    bool m_audioActive = false;
    bool m_ended = false;
    bool m_microphoneMuted = false;
    bool m_unholdWhenPaused = false;
    CallState m_reportedState = idle;
    int m_reportedCode = -1;
};

using KxCallPtr = QSharedPointer<KxCall>;

} // namespace vx

Q_DECLARE_METATYPE(vx::KxCall::CallState)
Q_DECLARE_METATYPE(vx::KxCallPtr)
