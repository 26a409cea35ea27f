#pragma once

#include <QDateTime>
#include <QPointer>
#include <QSharedPointer>
#include <QSignalTransition>
#include <QTimer>

#include <optional>

#include "data/connection/transportstates.h"
#include "service/abstractservice.h"

class QStateMachine;

namespace data {
class Account;
} // namespace data

namespace service {

class ConnectionService;
class SignInInterface;
class ToastService;

// Leaves FailureTemporary only once the server's retry time has passed.
class LeaveTemporaryFailureStateTransition : public QSignalTransition
{
    Q_OBJECT
public:
    using QSignalTransition::QSignalTransition;
    QDateTime notBefore;

protected:
    bool eventTest(QEvent *event) override;
};

// Leaves FailurePermanent only when credentials exist to try with.
class LeavePermanentFailureStateTransition : public QSignalTransition
{
    Q_OBJECT
public:
    using QSignalTransition::QSignalTransition;
    data::Account *account = nullptr;
    SignInInterface *signIn = nullptr;

protected:
    bool eventTest(QEvent *event) override;
};

struct TransportStateMachinePrivate;

// Owns the state machine of the server connection: when to authenticate,
// hand-shake, synchronise, sleep, retry after failures and recover quickly
// from a loss during calls. Publishes each step as the account's connection
// state; never touches the socket itself.
class TransportStateMachine : public AbstractService
{
    Q_OBJECT
public:
    TransportStateMachine();
    ~TransportStateMachine() override;

    int lossCount() const;

    // How long the session request may go unanswered before the state
    // machine gives the connection up and connects anew (30 s by default);
    // tests shorten it.
    static void setHandShakeTimeout(int ms);
    bool isRunning() const;

public slots:
    void initialize() override;

    void onFailure(data::transportstates::Failed failed);
    void onInitialStateEntered();
    void onConnectingStateEntered();
    void onHandShakeStateEntered();
    void onSyncingStateEntered();
    void onFailureStateEntered();
    void onFailureStateExited();
    void onFailureTemporaryStateEntered();
    void onFailurePermanentStateEntered();
    void onSleepStateEntered();
    void onLossStateEntered();
    void onSessionStalled(const QString &reason);

signals:
    void enterFailureState();
    void enterFailureTemporaryState();
    void enterFailurePermanentState();
    void enterConnectingState();
    void enterHandShakeState();
    void enterSyncingState();
    void enterFastForwardState();
    void enterSleepState();
    void enterWakeupState();
    void enterLossState();
    void scheduleImmediateUpdateCheck();

private:
    void setConnectionState(int state);
    void showOfflineToast();

    QScopedPointer<TransportStateMachinePrivate> d;
};

} // namespace service
