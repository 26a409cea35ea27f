/*
 * Keeps the softphone's list of SIP calls and turns user actions and stack events into changes to
 * it. A call enters the list in dial or onNewIncomingCall, and leaves it in onCallState once
 * disconnected or in the failure report of its stack job. callsMutex guards the list and toneMutex
 * the tone player; callsMutex may be taken while toneMutex is held, not the other way round. The
 * state changes of the calls also decide which progress tone plays. Mute is remembered here and
 * handed to a call when its audio starts.
 */
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QSysInfo>
#include <QThread>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "service/platformservice.h"
#include "service/storeservice.h"
#include "softphone/kxsoftphone.h"
#include "softphone/kxsoftphone_p.h"

Q_DECLARE_LOGGING_CATEGORY(lcKxSoftphone)

namespace vx {

namespace {

// Covers the default codes of endCallToastCodes; onCallState asks for a text just for codes in
// that list. A code added there needs a case here too, or its toast comes up with an empty text.
QString endCallToastText(int code)
{
    switch (code) {
    case 403:
        return KxSoftphone::tr("Call rejected");
    case 404:
        return KxSoftphone::tr("Destination not found");
    case 480:
        return KxSoftphone::tr("Temporarily not available");
    case 486:
    case 600:
        return KxSoftphone::tr("Line is busy");
    default:
        return {};
    }
}

// The SIP headers of the resume dial, and its code: the call of the call
// list named by its phonecall id and channel is taken on this softphone.
SipHeaders resumeHeaders(const QString &channel)
{
    return {{QByteArrayLiteral("P-OFFHOOK-CHANNEL"), channel}};
}

QString resumeCode(qint64 phonecallId)
{
    // Phonecall id 42 gives ***#42.
    return QStringLiteral("***#%1").arg(phonecallId);
}

} // namespace

QString KxSoftphone::statsPrefix()
{
    // The values go into one arg call, which fills the places in a single pass; with chained calls
    // a %2 inside the version text would be replaced by the next value.
    return QStringLiteral("v=%1 os=%2 osv=%3 rdp=%4 datev=%5")
            .arg(service::StoreService::clientVersion(), QStringLiteral("linux"), QSysInfo::productVersion(),
                 QLatin1String(service::PlatformService::isRdpSession() ? "true" : "false"), QStringLiteral("false"));
}

QList<KxCallPtr> KxSoftphone::calls() const
{
    // The copy lets callers walk the calls without the mutex, and its shared pointers keep the
    // calls alive meanwhile, even when onCallState drops one from the list.
    QMutexLocker lock(&d->callsMutex);
    return d->calls;
}

KxCallPtr KxSoftphone::findCallBySipCallId(const QString &sipcallid) const
{
    {
        QMutexLocker lock(&d->callsMutex);
        // An empty id means the sole call. With two or more calls it is compared like other ids,
        // so it finds just a call whose own SIP id is empty, if there is one.
        if (sipcallid.isEmpty() && d->calls.size() == 1)
            return d->calls.first();
        for (const KxCallPtr &call : std::as_const(d->calls))
            if (call->sipCallId() == sipcallid)
                return call;
    }
    qCDebug(lcKxSoftphone) << "KxCall with sipCallID" << sipcallid << "not found";
    return {};
}

KxCallPtr KxSoftphone::findCallById(int id) const
{
    QMutexLocker lock(&d->callsMutex);
    for (const KxCallPtr &call : std::as_const(d->calls))
        if (call->getId() == id)
            return call;
    return {};
}

QList<int> KxSoftphone::callIds() const
{
    QMutexLocker lock(&d->callsMutex);
    QList<int> ids;
    for (const KxCallPtr &call : std::as_const(d->calls))
        ids.append(call->getId());
    return ids;
}

int KxSoftphone::sipCallsCount() const
{
    QMutexLocker lock(&d->callsMutex);
    return int(d->calls.size());
}

// One call that is neither BUSY nor OnHold, except itself included, refuses the whole request
// before a call is touched. An empty list succeeds. On success held receives the calls that were
// BUSY, so a dial that fails later can resume those and leave alone the ones already on hold.
bool KxSoftphone::holdOtherCalls(const KxCallPtr &except, QList<KxCallPtr> *held)
{
    QList<KxCallPtr> others;
    {
        QMutexLocker lock(&d->callsMutex);
        for (const KxCallPtr &call : std::as_const(d->calls)) {
            const KxCall::CallState state = call->getCallState();
            if (state != KxCall::BUSY && state != KxCall::OnHold) {
                qCInfo(lcKxSoftphone) << "Tried to change hold state while call with id" << call->getId()
                                      << "is still in progress";
                return false;
            }
        }
        others = d->calls;
    }
    // hold runs on the copy with callsMutex released: the mutex is not recursive, and onCallState
    // takes it again when it handles a state change.
    for (const KxCallPtr &call : std::as_const(others)) {
        if (call == except)
            continue;
        if (held && call->getCallState() == KxCall::BUSY)
            held->append(call);
        call->hold(true);
    }
    return true;
}

bool KxSoftphone::hasOutboundRingingCall() const
{
    QMutexLocker lock(&d->callsMutex);
    return std::any_of(d->calls.cbegin(), d->calls.cend(), [](const KxCallPtr &call) {
        return !call->isIncoming() && call->getCallState() == KxCall::ringing;
    });
}

KxCallPtr KxSoftphone::dial(const QString &destination)
{
    return dial(destination, {});
}

// A null result means that nothing was started: no account, remote-desktop mode, or another call
// that is neither BUSY nor OnHold. A returned call has not succeeded yet, since makeCall runs
// later as a stack job and its refusal arrives through onDialFailed.
KxCallPtr KxSoftphone::dial(const QString &destination, const SipHeaders &headers)
{
    if (!m_account)
        return {};
    if (account()->environment()->isRdpMode()) {
        qCWarning(lcKxSoftphone) << "Cannot dial in rdp mode";
        return {};
    }
    QList<KxCallPtr> held;
    if (!holdOtherCalls({}, &held))
        return {};
    // Released later: the last reference may go while the call emits.
    KxCallPtr call(new KxCall(SipStack::newCallId(), false, d->callWavFile), &QObject::deleteLater);
    call->setStatsPrefix(statsPrefix());
    {
        QMutexLocker lock(&d->callsMutex);
        // Listed before the stack job is posted, so that onCallState can find the call by its id
        // from the first state change on.
        d->calls.append(call);
        qCDebug(lcKxSoftphone) << "Add outbound call id" << call->getId() << ", now calls" << d->calls.size();
    }
    connect(call.data(), &KxCall::callState, this, &KxSoftphone::onCallState);
    qCDebug(lcKxSoftphone) << "Thread id kxsoftphone: threadID=" << QThread::currentThread();
    {
        QMutexLocker tone(&d->toneMutex);
        if (d->tonePlayer) {
            qCDebug(lcKxSoftphone) << "stop beeper sound before dial";
            d->tonePlayer->stop();
        }
    }

    const int id = call->getId();
    const SipCallHandler handler = call->handler();
    const QString domain = account()->environment()->loginDetailsInstanceName();
    QPointer<KxSoftphone> self(this);
    // Weak, because a lambda connected to the call's own signal captures it below: a strong
    // pointer there would let the call keep itself alive for as long as the connection stands.
    QWeakPointer<KxCall> weak = call;
    QList<QWeakPointer<KxCall>> heldByDial;
    for (const KxCallPtr &other : std::as_const(held))
        heldByDial.append(other);
    postStackJob([self, weak, id, destination, domain, headers, handler, heldByDial](SipStack &stack) {
        QString error;
        if (stack.makeCall(id, destination, domain, headers, handler, &error))
            return;
        // The report is queued on the application object rather than on the softphone, which may
        // be gone by then; self is tested once the report runs.
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, weak, error, heldByDial] {
                    if (!self)
                        return;
                    self->onDialFailed(weak.toStrongRef(), error);
                    // What the refused dial held goes back to the user.
                    for (const QWeakPointer<KxCall> &other : heldByDial)
                        if (const KxCallPtr strong = other.toStrongRef())
                            strong->unholdWhenPaused();
                },
                Qt::QueuedConnection);
    });

    connect(call.data(), &KxCall::audioStarted, this, &KxSoftphone::onCallStartedAudio);
    connect(call.data(), &KxCall::audioStarted, this, [this, weak] { followMute(weak.toStrongRef()); });
    emit newCall(call);
    emit callsCountChanged();
    return call;
}

void KxSoftphone::onDialFailed(const KxCallPtr &call, const QString &error)
{
    qCCritical(lcKxSoftphone).noquote() << "Exception on dial:" << error;
    if (!call)
        return;
    // The call may have left the list already through onCallState, which sends callsCountChanged
    // itself, so the signal is sent here just for a real removal.
    bool removed = false;
    {
        QMutexLocker lock(&d->callsMutex);
        removed = d->calls.removeOne(call);
    }
    call->disconnect(this);
    if (removed)
        emit callsCountChanged();
}

// True says that the hang-up was passed on. The call stays in the list until onCallState sees it
// disconnected.
bool KxSoftphone::hangup(const QString &sipcallid)
{
    const KxCallPtr call = findCallBySipCallId(sipcallid);
    if (!call)
        return false;
    call->hangup();
    return true;
}

bool KxSoftphone::accept(const QString &sipcallid)
{
    if (account()->environment()->featureFlagRegisterless()) {
        qCCritical(lcKxSoftphone) << "Registerfull accept() called, but softphone is in registerless mode";
        return false;
    }
    const KxCallPtr call = findCallBySipCallId(sipcallid);
    if (!call || call->getCallState() != KxCall::ringing)
        return false;
    call->accept();
    return true;
}

bool KxSoftphone::accept(const QString &channel, qint64 phonecallId)
{
    if (!account()->environment()->featureFlagRegisterless()) {
        qCCritical(lcKxSoftphone) << "Registerless accept() called, but softphone is not in registerless mode";
        return false;
    }
    // The resume is an outgoing dial, so it holds the running calls first and fails while one of
    // them is neither BUSY nor OnHold.
    return !dial(resumeCode(phonecallId), resumeHeaders(channel)).isNull();
}

void KxSoftphone::scheduleResumeCall(const QString &channel, qint64 phonecallId)
{
    if (m_account) {
        dial(resumeCode(phonecallId), resumeHeaders(channel));
        return;
    }
    // Dialled once, after the next successful set-up of the SIP account.
    auto *context = new QObject();
    connect(this, &KxSoftphone::sipAccountInitialized, context, [this, context, channel, phonecallId] {
        qCInfo(lcKxSoftphone) << "executing delayed resume call";
        context->deleteLater();
        // deleteLater destroys context only when the event loop gets to it; cutting the connection
        // at once keeps a second sipAccountInitialized from dialling again before that.
        disconnect(this, &KxSoftphone::sipAccountInitialized, context, nullptr);
        dial(resumeCode(phonecallId), resumeHeaders(channel));
    });
}

bool KxSoftphone::toggleHold(const QString &sipcallid)
{
    const KxCallPtr call = findCallBySipCallId(sipcallid);
    if (!call)
        return false;
    if (call->getCallState() != KxCall::OnHold) {
        call->hold();
        return true;
    }
    // With A BUSY and B OnHold, toggling B holds A and then resumes B. With a third call ringing,
    // holdOtherCalls refuses, B stays on hold and the result is false.
    if (!holdOtherCalls(call))
        return false;
    call->unhold();
    return true;
}

bool KxSoftphone::transfer(const QString &sipcallid)
{
    // Only the attended transfer of the two current calls.
    if (!sipcallid.isEmpty())
        return false;
    KxCallPtr target, active;
    {
        QMutexLocker lock(&d->callsMutex);
        if (d->calls.size() != 2)
            return false;
        for (const KxCallPtr &call : std::as_const(d->calls)) {
            if (call->getCallState() == KxCall::OnHold)
                target = call;
            else
                active = call;
        }
    }
    // Exactly one of the two calls must be on hold: with both held active stays null, with neither
    // held target does.
    if (!target || !active)
        return false;
    active->hold(true);
    active->transferTo(*target);
    return true;
}

bool KxSoftphone::createConference()
{
    if (sipCallsCount() < 2)
        return false;
    KxCallPtr held, active;
    {
        QMutexLocker lock(&d->callsMutex);
        for (const KxCallPtr &call : std::as_const(d->calls)) {
            // Takes the first held and the first BUSY call in list order; in a list of OnHold,
            // BUSY, OnHold the third call is left out of the conference.
            if (!held && call->getCallState() == KxCall::OnHold)
                held = call;
            else if (!active && call->getCallState() == KxCall::BUSY)
                active = call;
        }
    }
    if (!held || !active) {
        qCWarning(lcKxSoftphone) << "Cannot create conference because can't find one BUSY and one OnHold call";
        return false;
    }
    // The stack mixes both calls here and resumes the held one itself.
    held->conferenceWith(*active);
    return true;
}

bool KxSoftphone::dtmf(const QString &sipcallid, const QString &digits)
{
    const KxCallPtr call = findCallBySipCallId(sipcallid);
    if (!call || call->getCallState() != KxCall::BUSY)
        return false;
    call->sendDtmf(digits);
    return true;
}

void KxSoftphone::mute(bool mute)
{
    qCDebug(lcKxSoftphone) << "Changing mute state for all calls to: " << (mute ? "true" : "false");
    // Kept even when no call can be muted now: a call that is held or has no audio yet is skipped
    // below and picks the value up in followMute when its audio starts.
    d->muted = mute;
    QMutexLocker lock(&d->callsMutex);
    for (const KxCallPtr &call : std::as_const(d->calls))
        if (call->getCallState() == KxCall::BUSY && call->isAudioActive())
            call->setMicrophoneMuted(mute);
}

void KxSoftphone::followMute(const KxCallPtr &call)
{
    // A call whose audio starts (a resume, say) takes the user's mute as it
    // is now: muted while muted, and no longer muted once unmuted.
    if (call && call->isMicrophoneMuted() != d->muted)
        call->setMicrophoneMuted(d->muted);
}

bool KxSoftphone::isMuted() const
{
    return d->muted;
}

void KxSoftphone::playBusy()
{
    QMutexLocker tone(&d->toneMutex);
    if (d->tonePlayer)
        d->tonePlayer->playBusy();
}

void KxSoftphone::restartAudioTransmit()
{
    qCDebug(lcKxSoftphone) << "restarting audio transmit on all calls";
    {
        QMutexLocker tone(&d->toneMutex);
        if (d->tonePlayer)
            d->tonePlayer->restartAudioTransmit();
    }
    // Walks the copy from calls(), with neither mutex held while the calls restart their audio.
    for (const KxCallPtr &call : calls())
        call->restartAudio();
}

void KxSoftphone::restartAudioOnAllCalls()
{
    restartAudioTransmit();
}

KxTonePlayer *KxSoftphone::tonePlayer() const
{
    return d->tonePlayer;
}

// Takes ownership of incoming. The call is listed and counted before the decision to ring or
// decline, so a declined call stays in the list until it ends or its stack job fails;
// callsCountChanged is sent for it, newCall is not.
void KxSoftphone::onNewIncomingCall(KxCall *incoming)
{
    KxCallPtr call(incoming, &QObject::deleteLater);
    call->setStatsPrefix(statsPrefix());
    int count = 0;
    {
        QMutexLocker lock(&d->callsMutex);
        d->calls.append(call);
        count = int(d->calls.size());
        qCDebug(lcKxSoftphone).nospace() << "Add inbound call id " << call->getId() << ", now " << count << " calls";
    }
    connect(call.data(), &KxCall::callState, this, &KxSoftphone::onCallState);
    connect(call.data(), &KxCall::audioStarted, this, &KxSoftphone::onCallStartedAudio);
    QWeakPointer<KxCall> weak = call;
    connect(call.data(), &KxCall::audioStarted, this, [this, weak] { followMute(weak.toStrongRef()); });
    emit callsCountChanged();

    const int id = call->getId();
    const data::call::PhonecallList *list = account()->calls();
    const bool callWaiting = list->callWaitingEnabled();
    const data::call::PhonecallPtr current = list->activeCall();
    // 180: ringing; else the code the call is declined with.
    int status = 180;
    // count includes the new call, and the first rule that fits wins. With call waiting off, a
    // second call gets 603. With it on, a second call may ring unless a group or video call is
    // active, and a third gets 603 while the account's list has a waiting call.
    if (count > 1 && !callWaiting) {
        qCInfo(lcKxSoftphone).nospace() << "Auto decline inbound call id " << id << ", no call waiting support!";
        status = 603;
    } else if (callWaiting && count > 2 && list->findWaitingCall()) {
        qCInfo(lcKxSoftphone).nospace() << "Auto decline second waiting call with id " << id;
        status = 603;
    } else if (callWaiting && list->hasGroupCall()) {
        qCWarning(lcKxSoftphone).nospace() << "Auto decline waiting call with id " << id << ", group call is active";
        status = 603;
    } else if (current && (current->mediaCameraAvailable() || current->mediaScreenAvailable())) {
        // The call service shows no second call beside a video call: the
        // caller hears busy rather than a ringing nobody sees.
        qCInfo(lcKxSoftphone).nospace() << "Auto decline inbound call id " << id
                                        << " as busy, current call is a video call";
        status = 486;
        // Marked before the job is posted, so the mark is there when the call ends. The 603
        // declines need none, as 603 is not among the default toast codes.
        d->declinedAsBusy.insert(id);
    }
    const bool decline = status != 180;
    QPointer<KxSoftphone> self(this);
    postStackJob([self, weak, id, status](SipStack &stack) {
        QString error;
        if (stack.answerCall(id, status, &error))
            return;
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, weak, error, id] {
                    qCCritical(lcKxSoftphone).noquote() << "Exception on onNewIncomingCall" << error;
                    const KxCallPtr strong = weak.toStrongRef();
                    if (!self || !strong)
                        return;
                    // The call is cut off from this object below, so onCallState would no longer
                    // clear the mark.
                    self->d->declinedAsBusy.remove(id);
                    bool removed = false;
                    {
                        QMutexLocker lock(&self->d->callsMutex);
                        removed = self->d->calls.removeOne(strong);
                    }
                    strong->disconnect(self);
                    if (removed)
                        emit self->callsCountChanged();
                },
                Qt::QueuedConnection);
    });
    if (!decline)
        emit newCall(call);
}

// Needs a tone player and does not test for one; onCallState and onCallStartedAudio do that first,
// under toneMutex.
void KxSoftphone::stopTone()
{
    qCDebug(lcKxSoftphone) << "stop beeper sound";
    d->tonePlayer->stop();
}

// Falls silent, then starts the ringback again if an outgoing call is still ringing. Example: a
// waiting call's tone has replaced the ringback of an outgoing call; when the waiting call ends
// with 487, the ringback comes back.
void KxSoftphone::ringbackRule()
{
    stopTone();
    if (sipCallsCount() > 0 && hasOutboundRingingCall()) {
        qCDebug(lcKxSoftphone) << "Start ringback tone";
        d->tonePlayer->playRingback();
    }
}

void KxSoftphone::onCallState(int id, KxCall::CallState state, int lastStatusCode)
{
    const KxCallPtr call = findCallById(id);
    if (!call) {
        qCWarning(lcKxSoftphone) << "Could not find call with id" << id;
        return;
    }
    const bool terminatedOrDeclined = lastStatusCode == 487 || lastStatusCode == 603;
    if (state == KxCall::disconnected) {
        {
            QMutexLocker lock(&d->callsMutex);
            // Removed before a tone is chosen: ringbackRule looks through the list, and the ended
            // call must not figure in it. The local pointer keeps the call alive until this method
            // returns.
            d->calls.removeOne(call);
            qCDebug(lcKxSoftphone).nospace() << "Removing call id " << id << ", now " << d->calls.size() << " calls";
        }
        call->disconnect(this);
        const bool declinedHere = d->declinedAsBusy.remove(id);
        emit callsCountChanged();
        QMutexLocker tone(&d->toneMutex);
        // Without a tone player the end-call toast is skipped along with the tones.
        if (!d->tonePlayer)
            return;
        stopTone();
        // Tested first because 486, the code such a call is declined with, is also among the
        // default endCallToastCodes and would bring up the toast and the busy tone. A code that
        // fits no branch, such as 200, leaves silence.
        if (declinedHere) {
            ringbackRule();
        } else if (d->endCallToastCodes.contains(lastStatusCode)) {
            emit d->toastService->warning(lcKxSoftphone(), endCallToastText(lastStatusCode), QString(), 5000);
            qCDebug(lcKxSoftphone) << "Start busy tone";
            d->tonePlayer->playBusy();
        } else if (terminatedOrDeclined) {
            ringbackRule();
        }
        return;
    }

    QMutexLocker tone(&d->toneMutex);
    if (!d->tonePlayer)
        return;
    if (!call->isIncoming() && state == KxCall::ringing) {
        if (lastStatusCode == 180) {
            // In SIP a 183 can announce early media, so a 180 that follows one does not lay the
            // local ringback over the sound from the network.
            if (!call->hasSeen183()) {
                qCDebug(lcKxSoftphone) << "Start ringback tone";
                d->tonePlayer->playRingback();
            }
        } else if (lastStatusCode == 183) {
            // The local ringback goes on until the call has audio of its own. isBusy is true for
            // whichever tone is playing, not just for the busy tone.
            if (call->isAudioActive() && d->tonePlayer->isBusy())
                stopTone();
        } else if (terminatedOrDeclined) {
            ringbackRule();
        }
        return;
    }
    // An incoming call beside another one, with call waiting on: its ringing gets the call-waiting
    // tone, and a later state ends that tone. A sole incoming call falls through to the last test,
    // where ringing neither starts nor stops a tone.
    if (sipCallsCount() > 1 && account()->calls()->callWaitingEnabled() && call->isIncoming()) {
        if (state == KxCall::ringing) {
            if (d->tonePlayer->isBusy())
                stopTone();
            qCDebug(lcKxSoftphone) << "Start call waiting ringback tone";
            d->tonePlayer->playCallWaiting();
        } else if (terminatedOrDeclined) {
            ringbackRule();
        } else {
            stopTone();
        }
        return;
    }
    if (terminatedOrDeclined)
        ringbackRule();
    else if (state != KxCall::ringing)
        stopTone();
}

void KxSoftphone::onCallStartedAudio()
{
    {
        QMutexLocker tone(&d->toneMutex);
        if (d->tonePlayer) {
            stopTone();
            d->tonePlayer->restartAudioTransmit();
        }
    }
    // Sent after toneMutex is released, so that directly connected slots run without this method
    // holding it.
    emit callStartedAudio();
}

// Compares the account's call list with the SIP calls kept here. When the first is empty and the
// second is not, the timer leaves the SIP calls time to end by themselves; a new entry in the
// account's list stops it.
void KxSoftphone::onCallListCountChanged()
{
    if (account()->calls()->callsCount() != 0) {
        qCDebug(lcKxSoftphone) << "Call list is non-zero, stopping cleanup timer";
        d->cleanupTimer.stop();
    } else if (sipCallsCount() > 0) {
        qCDebug(lcKxSoftphone) << "Call list dropped to 0 but there are still sip calls, starting cleanup timer";
        d->cleanupTimer.start();
    }
}

void KxSoftphone::cleanupCalls()
{
    // Counted again here, so an entry that has come back since the timer was started keeps the SIP
    // calls from being hung up.
    if (account()->calls()->callsCount() > 0) {
        qCInfo(lcKxSoftphone) << "cleanupCalls() - but there are still data::Phonecall calls, doing nothing";
        return;
    }
    // Works from a copy of the ids and looks each call up again, because a hang-up may take calls
    // out of the list during the loop.
    const QList<int> ids = callIds();
    if (ids.isEmpty())
        return;
    qCWarning(lcKxSoftphone) << "cleanupCalls(), there are no data::Phonecalls left, but still" << ids.size()
                             << "KxCalls. Cleaning up";
    for (int id : ids)
        if (const KxCallPtr call = findCallById(id))
            call->hangup();
}

} // namespace vx
