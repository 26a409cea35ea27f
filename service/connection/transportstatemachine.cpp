/*
 * Drives the server connection as a QStateMachine and copies its progress into the account's
 * connection state. The usual path runs from initial through connecting, handshake and syncing to
 * fast-forward; failure and sleep branch off and lead back to connecting. Timers, other services
 * and the handlers here never switch states directly: they emit enter signals, and a signal acts
 * only if the current state has a transition for it. The last failure and the retry counters are
 * shared between the handlers through the private struct. initialize() builds the machine, which
 * starts when the store reports ready.
 */
#include "service/connection/transportstatemachine.h"

#include <QLoggingCategory>
#include <QState>
#include <QStateMachine>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/telephony/device.h"
#include "data/toast.h"
#include "service/abstractconnectiontransport.h"
#include "service/connection/websocketconnectiontransport.h"
#include "service/connectionservice.h"
#include "service/eventservice.h"
#include "service/identityservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/signininterface.h"
#include "service/storeservice.h"
#include "service/toastservice.h"
#include "util/random.h"
#include "util/serviceref.h"

Q_LOGGING_CATEGORY(lcTransportStateMachine, "service.TransportStateMachine")

namespace service {

using data::transportstates::Failed;

// Lets a reconnect through only once the wait set by onFailure is over. With retryAfter 60 and a
// timer of 22 s, the ticks at 22 s and 44 s are refused and the one at 66 s passes. Without a
// wait, notBefore is invalid and the first tick passes.
bool LeaveTemporaryFailureStateTransition::eventTest(QEvent *event)
{
    if (!QSignalTransition::eventTest(event))
        return false;
    return !notBefore.isValid() || notBefore < QDateTime::currentDateTime();
}

// Keeps the permanent failure until the sign-in holds credentials for the account's environment.
// The reconnect timer does not run in that state, so it is a finished sign-in (authDone) that
// brings the signal.
bool LeavePermanentFailureStateTransition::eventTest(QEvent *event)
{
    if (!QSignalTransition::eventTest(event))
        return false;
    return signIn && signIn->hasCredentials(*account->environment());
}

namespace {
int s_handShakeTimeoutMs = 30000;
} // namespace

struct TransportStateMachinePrivate
{
    util::ServiceRef<ToastService> toastService;
    util::ServiceRef<ConnectionService> connectionService;
    util::ServiceRef<SignInInterface> signIn;
    QPointer<QStateMachine> stateMachine;
    QPointer<LeaveTemporaryFailureStateTransition> leaveTemporaryTransition;
    QTimer offlineToastTimer;
    QTimer reconnectTimer;
    QTimer handShakeTimer;
    // Quick reconnects tried since the last handshake; at 10 the failure state stops choosing
    // them.
    int lossCount = 0;
    // Set by onFailure and cleared on entering connecting. Empty inside the failure state means
    // that enterFailureState was emitted without a reason, as resynchronize does.
    std::optional<Failed> lastFailure;
    // The offline countdown of this outage has started; a session request
    // sent (HandShake) ends the outage.
    bool offlineCountdownStarted = false;
};

TransportStateMachine::TransportStateMachine() : d(new TransportStateMachinePrivate) {}

TransportStateMachine::~TransportStateMachine() = default;

void TransportStateMachine::setHandShakeTimeout(int ms)
{
    // Zero or a negative number brings back the 30 s default. A handshake already running keeps
    // its time, as the value is read when the state is entered.
    s_handShakeTimeoutMs = ms > 0 ? ms : 30000;
}

int TransportStateMachine::lossCount() const
{
    return d->lossCount;
}

bool TransportStateMachine::isRunning() const
{
    return d->stateMachine && d->stateMachine->isRunning();
}

void TransportStateMachine::setConnectionState(int state)
{
    account()->setConnectionState(data::Account::ConnectionStateEnum(state));
}

void TransportStateMachine::initialize()
{
    AbstractService::initialize();
    d->toastService = registry()->get<ToastService>();
    d->connectionService = registry()->get<ConnectionService>();
    d->signIn = registry()->implementation<SignInInterface>();

    // Only a WebSocket transport reports its failures and its established link here; for another
    // kind these two signals are not wired.
    if (auto *transport = qobject_cast<WebSocketConnectionTransport *>(d->connectionService->transport())) {
        connect(transport, &WebSocketConnectionTransport::failed, this, &TransportStateMachine::onFailure);
        connect(transport, &WebSocketConnectionTransport::connected, this, &TransportStateMachine::enterHandShakeState);
    }

    connect(d->connectionService.data(), &ConnectionService::resynchronize, this,
            &TransportStateMachine::enterFailureState);
    connect(d->connectionService.data(), &ConnectionService::sessionStalled, this,
            &TransportStateMachine::onSessionStalled);
    auto platformService = registry()->get<PlatformService>();
    connect(platformService.data(), &PlatformService::sleep, this, &TransportStateMachine::enterSleepState);
    connect(platformService.data(), &PlatformService::wakeup, this, &TransportStateMachine::enterWakeupState);
    auto identityService = registry()->get<IdentityService>();
    connect(identityService.data(), &IdentityService::handShakeCompleted, this,
            &TransportStateMachine::enterSyncingState);
    auto eventService = registry()->get<EventService>();
    // The signal tells of a change in either direction, so the value is checked: only true may
    // move syncing on to fast-forward.
    connect(eventService.data(), &EventService::fastForwardEventReceivedChanged, this, [this] {
        if (registry()->get<EventService>()->fastForwardEventReceived())
            emit enterFastForwardState();
    });
    connect(d->signIn.data(), &SignInInterface::authDone, this, &TransportStateMachine::enterConnectingState);
    auto storeService = registry()->get<StoreService>();
    // A reset database is handled like missing credentials: the machine goes to the permanent
    // failure and waits for a new sign-in.
    connect(storeService.data(), &StoreService::databaseReset, this, [this] {
        onFailure(Failed{Failed::NoCredentials, 0});
    });
    connect(account(), &data::Account::storeStateChanged, this, [this] {
        // The machine does not exist yet when this is connected, hence the null check. The running
        // check keeps later store changes from starting it again.
        if (account()->storeState() == data::Account::StoreReady && d->stateMachine && !d->stateMachine->isRunning())
            d->stateMachine->start();
    });

    d->offlineToastTimer.setSingleShot(true);
    d->offlineToastTimer.setInterval(60000);
    connect(&d->offlineToastTimer, &QTimer::timeout, this, &TransportStateMachine::showOfflineToast);
    d->handShakeTimer.setSingleShot(true);
    connect(&d->handShakeTimer, &QTimer::timeout, this,
            [this] { d->connectionService->reportStalledSession(QStringLiteral("no answer to the session request")); });
    // It must repeat: a tick refused by the temporary failure's transition leaves the state as it
    // is, and with a single shot no further try would follow.
    d->reconnectTimer.setSingleShot(false);
    connect(&d->reconnectTimer, &QTimer::timeout, this, [this] {
        qCInfo(lcTransportStateMachine) << "try reconnect";
        emit enterConnectingState();
    });

    auto *machine = new QStateMachine(this);
    d->stateMachine = machine;

    auto *failure = new QState();
    auto *failureInitial = new QState(failure);
    failure->setInitialState(failureInitial);
    // Connected to the initial child, not to failure itself, because the three transitions the
    // handler chooses between start from this child.
    connect(failureInitial, &QState::entered, this, &TransportStateMachine::onFailureStateEntered);
    // Moving between the children does not exit the parent, so a timer started by a child runs
    // until the whole failure state is left.
    connect(failure, &QState::exited, this, &TransportStateMachine::onFailureStateExited);

    auto *failureTemporary = new QState(failure);
    auto *failurePermanent = new QState(failure);
    auto *loss = new QState(failure);
    connect(failureTemporary, &QState::entered, this, &TransportStateMachine::onFailureTemporaryStateEntered);
    connect(failurePermanent, &QState::entered, this, &TransportStateMachine::onFailurePermanentStateEntered);
    connect(loss, &QState::entered, this, &TransportStateMachine::onLossStateEntered);
    failureInitial->addTransition(this, &TransportStateMachine::enterFailureTemporaryState, failureTemporary);
    failureInitial->addTransition(this, &TransportStateMachine::enterFailurePermanentState, failurePermanent);
    failureInitial->addTransition(this, &TransportStateMachine::enterLossState, loss);
    machine->addState(failure);

    auto *initial = new QState();
    auto *connecting = new QState();
    auto *handShake = new QState();
    auto *syncing = new QState();
    auto *fastForward = new QState();
    auto *sleep = new QState();
    for (QState *state : {initial, connecting, handShake, syncing, fastForward, sleep})
        machine->addState(state);
    connect(initial, &QState::entered, this, &TransportStateMachine::onInitialStateEntered);
    connect(connecting, &QState::entered, this, &TransportStateMachine::onConnectingStateEntered);
    connect(handShake, &QState::entered, this, &TransportStateMachine::onHandShakeStateEntered);
    // Stopped on every way out, be it an answer, sleep or a failure, so that a late timeout cannot
    // report a session that has moved on.
    connect(handShake, &QState::exited, &d->handShakeTimer, &QTimer::stop);
    connect(syncing, &QState::entered, this, &TransportStateMachine::onSyncingStateEntered);
    connect(fastForward, &QState::entered, this, [this] { setConnectionState(data::Account::ConnectionFastForward); });
    connect(sleep, &QState::entered, this, &TransportStateMachine::onSleepStateEntered);

    // These transitions decide which signals count. A second enterFailureState while already in
    // failure, for example, finds none and is ignored, and sleep is left only by a wakeup.
    initial->addTransition(this, &TransportStateMachine::enterConnectingState, connecting);
    initial->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    connecting->addTransition(this, &TransportStateMachine::enterHandShakeState, handShake);
    connecting->addTransition(this, &TransportStateMachine::enterSleepState, sleep);
    connecting->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    handShake->addTransition(this, &TransportStateMachine::enterSyncingState, syncing);
    handShake->addTransition(this, &TransportStateMachine::enterSleepState, sleep);
    handShake->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    syncing->addTransition(this, &TransportStateMachine::enterFastForwardState, fastForward);
    syncing->addTransition(this, &TransportStateMachine::enterSleepState, sleep);
    syncing->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    fastForward->addTransition(this, &TransportStateMachine::enterSleepState, sleep);
    fastForward->addTransition(this, &TransportStateMachine::enterFailureState, failure);
    sleep->addTransition(this, &TransportStateMachine::enterWakeupState, connecting);
    // Defined on the parent, so it holds for all its children. The way to connecting is defined
    // per child instead, as each has its own condition.
    failure->addTransition(this, &TransportStateMachine::enterSleepState, sleep);

    auto *leaveTemporary = new LeaveTemporaryFailureStateTransition(this, &TransportStateMachine::enterConnectingState);
    leaveTemporary->setTargetState(connecting);
    failureTemporary->addTransition(leaveTemporary);
    d->leaveTemporaryTransition = leaveTemporary;

    auto *leavePermanent = new LeavePermanentFailureStateTransition(this, &TransportStateMachine::enterConnectingState);
    leavePermanent->account = registry()->account().data();
    // Needs the service reference taken at the top of initialize(); with a null signIn the
    // transition would refuse every signal.
    leavePermanent->signIn = d->signIn.data();
    leavePermanent->setTargetState(connecting);
    failurePermanent->addTransition(leavePermanent);

    // A plain transition: the quick reconnect during calls takes the first tick and does not look
    // at notBefore.
    loss->addTransition(this, &TransportStateMachine::enterConnectingState, connecting);

    machine->setInitialState(initial);
}

void TransportStateMachine::onFailure(Failed failed)
{
    // Stored before the signal, because the failure state's handler reads it to choose the kind of
    // failure. With retryAfter 0 an earlier notBefore stays in force.
    d->lastFailure = failed;
    if (failed.retryAfter != 0 && d->leaveTemporaryTransition)
        d->leaveTemporaryTransition->notBefore = QDateTime::currentDateTime().addSecs(failed.retryAfter);
    emit enterFailureState();
}

void TransportStateMachine::onInitialStateEntered()
{
    setConnectionState(data::Account::ConnectionInitial);
    // A locked keyring first asks the user to unlock it: the decision waits
    // for that answer, however long it takes, and the window goes on
    // working meanwhile. Without a keyring it is taken at once.
    d->signIn->restoreLoginDetails(this, [this](bool suffice) {
        if (suffice) {
            emit enterConnectingState();
            return;
        }
        // Token credentials that do not suffice count as invalid; having none at all is reported
        // as missing credentials. Both end in the permanent failure.
        const bool token = d->signIn->hasTokenCredentials(*account()->environment());
        onFailure(Failed{token ? Failed::CredentialsInvalid : Failed::NoCredentials, 0});
    });
}

void TransportStateMachine::onConnectingStateEntered()
{
    setConnectionState(data::Account::ConnectionConnecting);
    // Cleared before authenticate(), so that a failure reported during that call is kept and one
    // from the previous attempt is not taken for it.
    d->lastFailure.reset();
    if (auto *transport = d->connectionService->transport())
        transport->authenticate();
}

void TransportStateMachine::onHandShakeStateEntered()
{
    // An established link ends the outage for the counters: the next failure gets ten quick
    // reconnects and a full offline countdown again.
    d->lossCount = 0;
    d->offlineToastTimer.stop();
    d->offlineCountdownStarted = false;
    emit d->toastService->removeByTag(QStringLiteral("ConnectionError"));
    emit d->toastService->removeByTag(QStringLiteral("connectionLossError"));
    setConnectionState(data::Account::ConnectionHandShake);

    vx::proto::message::ClientMessage msg;
    msg.set_id(0);
    auto *request = msg.mutable_createsessionrequest();
    data::Environment *environment = account()->environment();
    environment->setLoginDetailsInstanceName(environment->apiToken().instance());
    // set_allocated hands the created object over to the request, which deletes it.
    if (auto *transport = qobject_cast<WebSocketConnectionTransport *>(d->connectionService->transport()))
        request->set_allocated_runtime_app_info(transport->createRuntimeAppInfo());
    // If no answer moves the machine on in time, the timer reports a stalled session to the
    // connection service.
    d->handShakeTimer.start(s_handShakeTimeoutMs);
    d->connectionService->sendRequest(msg, false);
}

void TransportStateMachine::onSyncingStateEntered()
{
    // The offline toast stays through the handshake and goes only now that the session request has
    // been answered.
    emit d->toastService->removeByTag(QStringLiteral("connectionOfflineError"));
    // ChatService reacts to this state by emitting finishedOfflineMessageTransmission.
    setConnectionState(data::Account::ConnectionSyncing);
}

void TransportStateMachine::onSleepStateEntered()
{
    // Disconnected first: the socket that closes now is no failure.
    setConnectionState(data::Account::ConnectionDisconnected);
    d->connectionService->logout();
}

void TransportStateMachine::onFailureStateExited()
{
    d->reconnectTimer.stop();
}

void TransportStateMachine::onFailureStateEntered()
{
    // Calls in progress come before the outcome of the failure. lossCount 0 to 9 allows ten quick
    // reconnects; the eleventh failure in a row is judged by its outcome below, even if a call is
    // still listed.
    if (data::call::PhonecallList::of(account())->callsCount() > 0 && d->lossCount < 10) {
        emit enterLossState();
        return;
    }
    if (!d->lastFailure) {
        setConnectionState(data::Account::ConnectionFailed);
        emit enterFailureTemporaryState();
        return;
    }
    switch (d->lastFailure->outcome) {
    case Failed::UnsupportedVersion:
    case Failed::NoSuchInstance:
        // The outcomes that lead to the permanent failure drop the API token; the temporary ones
        // keep it.
        account()->environment()->setApiToken(util::token::ApiTokenClaims());
        setConnectionState(data::Account::ConnectionError);
        emit enterFailurePermanentState();
        return;
    case Failed::CredentialsInvalid:
        account()->environment()->setApiToken(util::token::ApiTokenClaims());
        setConnectionState(data::Account::ConnectionCredentialsInvalid);
        emit enterFailurePermanentState();
        return;
    case Failed::NoCredentials:
        account()->environment()->setApiToken(util::token::ApiTokenClaims());
        setConnectionState(data::Account::ConnectionNoCredentials);
        emit enterFailurePermanentState();
        return;
    case Failed::RateLimit:
        setConnectionState(data::Account::ConnectionFailedRateLimit);
        emit enterFailureTemporaryState();
        return;
    default:
        setConnectionState(data::Account::ConnectionFailed);
        emit enterFailureTemporaryState();
        return;
    }
}

void TransportStateMachine::onFailureTemporaryStateEntered()
{
    emit d->toastService->removeByTag(QStringLiteral("connectionLossError"));
    // The random delay keeps clients that lost the server together from all coming back at the
    // same moment.
    const int delay = util::randomInt(15000, 25000);
    qCInfo(lcTransportStateMachine).noquote() << "scheduled a reconnect after" << delay << "ms";
    d->reconnectTimer.start(delay);
    // Counted from the outage's first failure: each failed retry comes back
    // here within the minute, and starting anew would never let it end.
    if (!d->offlineCountdownStarted) {
        // With retries failing at 20 s and 40 s, the toast still comes 60 s after the first
        // failure. The flag stays set after that, so the toast is not raised again in the same
        // outage.
        d->offlineCountdownStarted = true;
        d->offlineToastTimer.start();
    }
}

void TransportStateMachine::onFailurePermanentStateEntered()
{
    if (!d->lastFailure)
        return;
    // Only these two outcomes raise a toast here; for missing or invalid credentials the account's
    // connection state is the only sign. Both toasts share a tag, which the next handshake
    // removes.
    const auto outcome = d->lastFailure->outcome;
    if (outcome == Failed::UnsupportedVersion) {
        emit d->toastService->addCustomToast(lcTransportStateMachine(), data::ui::Toast::Critical,
                                             tr("Please update the client, server doesn't support installed version"),
                                             -1, QStringLiteral("vxComponents/ConnectionErrorToast.qml"),
                                             QStringLiteral("ConnectionError"), true);
        emit scheduleImmediateUpdateCheck();
    } else if (outcome == Failed::NoSuchInstance) {
        emit d->toastService->addCustomToast(
                lcTransportStateMachine(), data::ui::Toast::Critical, tr("Server instance not available"), -1,
                QStringLiteral("vxComponents/ConnectionErrorToast.qml"), QStringLiteral("ConnectionError"), true);
    }
}

void TransportStateMachine::onLossStateEntered()
{
    setConnectionState(data::Account::ConnectionLoss);
    // About one second instead of the usual 15 to 25 s, as calls are in progress.
    d->reconnectTimer.start(util::randomInt(900, 1200));
    ++d->lossCount;
    emit d->toastService->error(lcTransportStateMachine(), tr("Connection lost. Reconnecting.."),
                                QStringLiteral("connectionLossError"), -1, false);
    const auto calls = data::call::PhonecallList::of(account())->phonecalls();
    for (const auto &call : calls) {
        // Set to false as well for calls on other devices; a call without a current device is left
        // unchanged.
        if (const auto device = call->currentDevice())
            call->setIsLossRecoveryEnabled(device->isIntegratedSoftphone());
    }
}

// The session's start waits for an answer that does not come: the link is
// given up as failed, so the usual reconnect (or the quick one during calls)
// starts a new session, whose start sends every request again.
void TransportStateMachine::onSessionStalled(const QString &reason)
{
    qCWarning(lcTransportStateMachine).noquote() << "Reconnecting:" << reason;
    // Emitted before logout(), so the machine already has its failure event when the link is
    // closed. The outcome falls under the default case, a temporary failure.
    onFailure(Failed{Failed::UnspecifiedFailure, 0});
    d->connectionService->logout();
}

void TransportStateMachine::showOfflineToast()
{
    emit d->toastService->addCustomToast(
            lcTransportStateMachine(), data::ui::Toast::Error, tr("You appear to be offline"), -1,
            QStringLiteral("vxComponents/OfflineToast.qml"), QStringLiteral("connectionOfflineError"), true);
}

} // namespace service
