/*
 * Represents one SIP call on the GUI thread. Commands are posted as jobs to the SIP thread and
 * carry only ids and values, while the stack's events come back through the handler's sink, queued
 * to the GUI thread, and end in onEvent. The invite state and the local hold flag together give
 * the call state, which report announces when it or the status code changes. Once the call has
 * ended, further events are ignored. Final stream statistics are rated with the E-model and logged
 * as one line.
 */
#include "softphone/kxcall.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QPointer>

#include "softphone/emodel.h"
#include "softphone/kxsoftphone.h"

// The statistics line has a category of its own, so it can be switched on or off apart from the
// debug output.
Q_LOGGING_CATEGORY(lcKxCall, "util.KxCall")
Q_LOGGING_CATEGORY(lcCallStats, "_stats.call")

namespace vx {

KxCall::KxCall(int callId, bool incoming, const QString &callWavFile)
    : m_id(callId), m_incoming(incoming), m_callWavFile(callWavFile)
{
    qCDebug(lcKxCall) << "new KxCall" << this;
}

KxCall::~KxCall()
{
    qCDebug(lcKxCall) << "~KxCall" << this;
    // A call dropped before its end is hung up in the stack. The job runs when this object is
    // gone, so it takes a copy of the id, and its error is discarded as nobody is left to hear it.
    if (!m_ended && m_id >= 0) {
        const int id = m_id;
        KxSoftphone::postStackJob([id](SipStack &stack) {
            QString error;
            stack.hangupCall(id, &error);
        });
    }
}

QString KxCall::sipCallId() const
{
    // Pairs with the lock in onEvent, so the id can be read from another thread while the first
    // state event stores it.
    QMutexLocker lock(&m_sipCallIdMutex);
    return m_sipCallId;
}

void KxCall::setStatsPrefix(const QString &prefix)
{
    if (prefix == m_statsPrefix)
        return;
    m_statsPrefix = prefix;
    emit statsPrefixChanged();
}

int KxCall::getLastStatusCode() const
{
    if (m_id < 0) {
        qCCritical(lcKxCall) << "getLastStatusCode() for invalid callId: " << m_id;
        return -1;
    }
    return m_lastStatusCode;
}

// Combines the stack's state with the local hold wish. Confirmed with the flag set is already
// OnHold, so a hold shows before the stack has carried it out. Pausing and Paused are OnHold
// whatever the flag says, so a resume shows only when the stack leaves them. A pause by the far
// end alone still counts as BUSY.
KxCall::CallState KxCall::stateFor(SipInviteState state, bool onHold)
{
    switch (state) {
    case SipInviteState::Idle:
        return idle;
    case SipInviteState::Calling:
    case SipInviteState::Incoming:
    case SipInviteState::Early:
    case SipInviteState::EarlyMedia:
        return ringing;
    case SipInviteState::Confirmed:
    case SipInviteState::PausedByRemote:
        return onHold ? OnHold : BUSY;
    case SipInviteState::Pausing:
    case SipInviteState::Paused:
        return OnHold;
    case SipInviteState::Ended:
        return disconnected;
    }
    return idle;
}

KxCall::CallState KxCall::getCallState() const
{
    return stateFor(m_inviteState, m_onHold.load());
}

SipCallHandler KxCall::handler()
{
    QPointer<KxCall> self(this);
    SipCallHandler handler;
    handler.wavFile = m_callWavFile;
    handler.sink = [self](const SipCallEvent &event) {
        // The event is posted to the application object because the call may be deleted before
        // delivery; self is tested only once the queued function runs on the GUI thread.
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, event] {
                    if (self)
                        self->onEvent(event);
                },
                Qt::QueuedConnection);
    };
    return handler;
}

void KxCall::report(CallState state, int lastCode)
{
    // Ringing with code 180 twice is announced once, but ringing with 180 and then 183 is
    // announced twice. Idle is not announced at all.
    if (state == idle || (state == m_reportedState && lastCode == m_reportedCode))
        return;
    // Stored before the signal, so a slot that leads back here with the same values does not
    // announce them again.
    m_reportedState = state;
    m_reportedCode = lastCode;
    emit callState(m_id, state, lastCode);
}

void KxCall::onEvent(const SipCallEvent &event)
{
    // Applies to every kind of event, so stream statistics are logged only if they arrive before
    // the end of the call.
    if (m_ended)
        return;
    switch (event.kind) {
    case SipCallEvent::State: {
        {
            QMutexLocker lock(&m_sipCallIdMutex);
            // The first non-empty id is kept for the life of the call; later events do not replace
            // it.
            if (m_sipCallId.isEmpty())
                m_sipCallId = event.sipCallId;
        }
        if (event.lastStatusCode == 183)
            m_seen183 = true;
        m_inviteState = event.state;
        m_lastStatusCode = event.lastStatusCode;
        if (event.state == SipInviteState::Ended) {
            // Set before report, so that slots already find the call ended and the destructor
            // sends no hangup for it.
            m_ended = true;
            m_audioActive = false;
        }
        // Members are read again after this signal, so a directly connected slot must not delete
        // the call at once; deleteLater is the way to do it.
        report(getCallState(), event.lastStatusCode);
        if (m_unholdWhenPaused && event.state == SipInviteState::Paused) {
            // Cleared first, so the request made through unholdWhenPaused is used once and a later
            // hold is not undone by it.
            m_unholdWhenPaused = false;
            unhold();
        }
        break;
    }
    case SipCallEvent::Media:
        // Only status 1 counts as running audio. audioStarted follows each such event, even when
        // audio was already running.
        m_audioActive = event.audioStatus == 1;
        emit audioStatusChanged(event.audioStatus);
        if (m_audioActive)
            emit audioStarted();
        break;
    case SipCallEvent::TransferDone:
        // The far end took the call over: it is over for this client.
        m_ended = true;
        m_audioActive = false;
        m_inviteState = SipInviteState::Ended;
        report(disconnected, m_lastStatusCode);
        break;
    case SipCallEvent::StreamStatistics:
        onStreamDestroyed(event.statistics);
        break;
    case SipCallEvent::HoldRefused: {
        const QString error = (event.hold ? QStringLiteral("the far end refused to hold the call (%1)")
                                          : QStringLiteral("the far end refused to resume the call (%1)"))
                                      .arg(event.lastStatusCode);
        qCCritical(lcKxCall).noquote() << "Exception on hold:" << error;
        // The refusal comes from the far end after the stack accepted the job; a job that fails at
        // once reaches the same method through postCallJob.
        onHoldRefused(event.hold, error);
        break;
    }
    case SipCallEvent::WavFileLooped:
        qCDebug(lcKxCall) << "call wav file played again from its start, call id" << m_id;
        break;
    }
}

// Runs a job on the SIP thread; true means success and nothing more happens. On failure the error
// travels back to the GUI thread and is logged even if the call is gone. onFailure runs only while
// the call still exists, which is why the callbacks given here use their pointer without a test of
// their own.
void KxCall::postCallJob(std::function<bool(SipStack &, QString *)> job, const char *failureText,
                         std::function<void(const QString &)> onFailure)
{
    QPointer<KxCall> self(this);
    const QString text = QString::fromLatin1(failureText);
    KxSoftphone::postStackJob([job = std::move(job), self, text, onFailure = std::move(onFailure)](SipStack &stack) {
        QString error;
        if (job(stack, &error))
            return;
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, text, error, onFailure] {
                    qCCritical(lcKxCall).noquote() << text << error;
                    if (self && onFailure)
                        onFailure(error);
                },
                Qt::QueuedConnection);
    });
}

void KxCall::accept()
{
    // Emitted before the job is posted, so directly connected slots run before the stack is asked
    // to answer.
    emit accepting();
    const int id = m_id;
    postCallJob([id](SipStack &stack, QString *error) { return stack.answerCall(id, 200, error); },
                "Exception on accept:");
}

// Changes no state here: the call counts as ended only when the stack's Ended event arrives.
void KxCall::hangup()
{
    const int id = m_id;
    postCallJob([id](SipStack &stack, QString *error) { return stack.hangupCall(id, error); }, "Exception on hangup:");
}

void KxCall::hold(bool doHold)
{
    // A request that matches the present flag sends nothing, so repeated calls cause no further
    // jobs.
    if (doHold && !m_onHold)
        hold();
    else if (!doHold && m_onHold)
        unhold();
}

void KxCall::hold()
{
    const int id = m_id;
    // Set before the job's result is known, so the report below can show OnHold at once;
    // onHoldRefused takes it back on failure.
    m_onHold = true;
    QPointer<KxCall> self(this);
    postCallJob([id](SipStack &stack, QString *error) { return stack.holdCall(id, true, error); },
                "Exception on hold:", [self](const QString &error) { self->onHoldRefused(true, error); });
    report(getCallState(), getLastStatusCode());
}

void KxCall::unhold()
{
    const int id = m_id;
    m_onHold = false;
    QPointer<KxCall> self(this);
    postCallJob([id](SipStack &stack, QString *error) { return stack.holdCall(id, false, error); },
                "Exception on hold:", [self](const QString &error) { self->onHoldRefused(false, error); });
    // While the stack still says Paused this yields OnHold again and report drops the repeat; BUSY
    // follows with the Confirmed event.
    report(getCallState(), getLastStatusCode());
}

void KxCall::onHoldRefused(bool doHold, const QString &)
{
    // The stack kept the call as it was: report what it really is.
    if (m_onHold == doHold)
        m_onHold = !doHold;
    report(getCallState(), getLastStatusCode());
}

// Only the two ids go into the job, so either object may be deleted before it runs. Success
// arrives later as TransferDone, which ends this call.
void KxCall::transferTo(const KxCall &target)
{
    const int id = m_id;
    const int targetId = target.getId();
    postCallJob([id, targetId](SipStack &stack, QString *error) { return stack.transferCall(id, targetId, error); },
                "Exception on transfer:");
}

void KxCall::conferenceWith(const KxCall &active)
{
    const int id = m_id;
    const int activeId = active.getId();
    // Joining takes this call off hold, so a failure is handled like a refused resume.
    m_onHold = false;
    QPointer<KxCall> self(this);
    postCallJob([id, activeId](SipStack &stack, QString *error) { return stack.conferenceCalls(id, activeId, error); },
                "Throws error when try to create conference",
                [self](const QString &error) { self->onHoldRefused(false, error); });
    report(getCallState(), getLastStatusCode());
}

// Resumes a call whose hold may still be under way. In Paused the resume goes out now; otherwise
// the wish is remembered and onEvent carries it out when Paused arrives.
void KxCall::unholdWhenPaused()
{
    if (m_ended)
        return;
    if (m_inviteState == SipInviteState::Paused) {
        unhold();
        return;
    }
    m_unholdWhenPaused = true;
}

void KxCall::sendDtmf(const QString &digits)
{
    const int id = m_id;
    postCallJob([id, digits](SipStack &stack, QString *error) { return stack.sendDtmf(id, digits, error); },
                "Exception on dtmf");
}

void KxCall::setMicrophoneMuted(bool muted)
{
    m_microphoneMuted = muted;
    const int id = m_id;
    postCallJob([id, muted](SipStack &stack, QString *error) { return stack.setMicrophoneMuted(id, muted, error); },
                "Can't mute call:");
}

void KxCall::restartAudio()
{
    const int id = m_id;
    // Uses no member inside the job, so it may outlive the call. A failure is only logged, on the
    // SIP thread, and nothing goes back to the GUI thread.
    KxSoftphone::postStackJob([id](SipStack &stack) {
        QString error;
        if (!stack.restartCallAudio(id, &error))
            qCWarning(lcKxCall).noquote() << "FAILED to start audio," << error;
    });
}

QString KxCall::statisticsLine(const QString &sipCallId, const SipStreamStatistics &stats, qint64)
{
    // Half the round trip, from microseconds to milliseconds: 80000 us gives 40 ms one way.
    const double delayMs = stats.rttMeanUs / 2000.0;
    // "unknown" matches no preset, so such a stream is rated with the G.711 values.
    const QString codec = stats.codec.isEmpty() ? QStringLiteral("unknown") : stats.codec;
    const EModelResult rx = estimateStreamQuality({stats.rxPackets, stats.rxLost, stats.rxBurstLoss}, codec, delayMs);
    const EModelResult tx = estimateStreamQuality({stats.txPackets, stats.txLost, stats.txBurstLoss}, codec, delayMs);
    auto fixed = [](double value, int decimals) { return QString::number(value, 'f', decimals); };
    QString line;
    // Each field brings its own leading space, so the prefix can be put directly in front of the
    // line.
    line += QStringLiteral(" callid=") + sipCallId;
    line += QStringLiteral(" codec=") + codec;
    line += QStringLiteral(" j.avg=") + QString::number(qint64(stats.jitterBufferAverageMs));
    line += QStringLiteral(" j.min=") + QString::number(qint64(stats.jitterBufferMinMs));
    line += QStringLiteral(" j.max=") + QString::number(qint64(stats.jitterBufferMaxMs));
    line += QStringLiteral(" j.lost=") + QString::number(stats.jitterBufferLost);
    line += QStringLiteral(" rtcp.dur=") + QString::number(stats.durationMs);
    line += QStringLiteral(" rtcp.rtt.mean=") + QString::number(stats.rttMeanUs);
    line += QStringLiteral(" rtcp.rx.pkt=") + QString::number(stats.rxPackets);
    // A packet count, like tx.lost below, not a percentage. If the model failed, the MOS and R
    // fields read "nan".
    line += QStringLiteral(" rtcp.rx.loss=") + QString::number(stats.rxLost);
    line += QStringLiteral(" rtcp.rx.mos=") + fixed(rx.MOS, 2);
    line += QStringLiteral(" rtcp.rx.r_factor=") + fixed(rx.R, 1);
    line += QStringLiteral(" rtcp.rx.jitter.mean=") + QString::number(stats.rxJitterMeanUs);
    line += QStringLiteral(" rtcp.tx.pkt=") + QString::number(stats.txPackets);
    line += QStringLiteral(" rtcp.tx.lost=") + QString::number(stats.txLost);
    line += QStringLiteral(" rtcp.tx.mos=") + fixed(tx.MOS, 2);
    line += QStringLiteral(" rtcp.tx.r_factor=") + fixed(tx.R, 1);
    line += QStringLiteral(" rtcp.tx.jitter.mean=") + QString::number(stats.txJitterMeanUs);
    line += QStringLiteral(" emodel.delay_ms=") + fixed(delayMs, 1);
    // Repeats the choice of 2 or 1 made in estimateStreamQuality; the two must change together or
    // the log shows a ratio that was not used.
    line += QStringLiteral(" emodel.rx.burst_ratio=") + fixed(stats.rxBurstLoss ? 2.0 : 1.0, 1);
    line += QStringLiteral(" emodel.tx.burst_ratio=") + fixed(stats.txBurstLoss ? 2.0 : 1.0, 1);
    return line;
}

void KxCall::onStreamDestroyed(const SipStreamStatistics &statistics)
{
    qCDebug(lcKxCall) << "Stream destroyed for stream index:" << statistics.streamIndex;
    // Without valid figures no line is written, so a failed query cannot pass for a stream with
    // zero packets.
    if (!statistics.valid) {
        qCWarning(lcKxCall) << "Failed to get final stream statistics for stream" << statistics.streamIndex
                            << "status:" << statistics.status;
        return;
    }
    qCInfo(lcCallStats).noquote().nospace()
            << m_statsPrefix << statisticsLine(sipCallId(), statistics, QDateTime::currentMSecsSinceEpoch());
}

} // namespace vx
