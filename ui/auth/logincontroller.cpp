/*
 * Turns the account's connection state and the sign-in service's signals into the login view to
 * show. When the account reports missing or invalid credentials, a state machine is built whose
 * view states write the view property on entry; the views' steps and the forwarded service signals
 * move it. Entering the browser state starts a sign-in, and entering NoCredentials cancels one. A
 * completed handshake removes the machine. A reset waits briefly, then drops the machine, logs
 * out, clears the account and the databases, and builds a new machine.
 */
#include "ui/auth/logincontroller.h"

#include <QHistoryState>
#include <QLoggingCategory>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>
#include <QTimer>

#include "data/account.h"
#include "service/auth/oauthservice.h"
#include "service/connection/transportstatemachine.h"
#include "service/connectionservice.h"
#include "service/log/loggingservice.h"
#include "service/registry.h"
#include "service/storeservice.h"
#include "ui/mainformcontroller.h"

Q_LOGGING_CATEGORY(lcLoginController, "controller.LoginController")

namespace ui {

namespace {
// Milliseconds that reset() and resynchronize() wait after queueing the closing of the drawers, so
// that the queued call can run before the data changes.
constexpr int kDeferredActionDelay = 500;
}

LoginController::LoginController() = default;
LoginController::~LoginController() = default;

bool LoginController::authActive() const
{
    // Without a sign-in service no flow can be active, so the answer is false.
    return m_oauthService && m_oauthService->oAuthActive();
}

void LoginController::setView(const QString &view)
{
    // The machine writes this property on entering a view state, so entering a state whose view
    // already shows must not notify again.
    if (m_view == view)
        return;
    m_view = view;
    emit viewChanged();
}

void LoginController::configure()
{
    // A sign-in from the views starts the connection.
    if (registry()->contains<service::TransportStateMachine>())
        connect(this, &LoginController::login, registry()->get<service::TransportStateMachine>().data(),
                &service::TransportStateMachine::enterConnectingState);
    AbstractController::configure();
}

void LoginController::initController()
{
    m_connectionService = registry()->get<service::ConnectionService>();
    m_storeService = registry()->get<service::StoreService>();
    m_mainFormController = registry()->get<MainFormController>();
    // The sign-in service is optional. When it is not registered the reference stays null, which
    // is why its later uses test it first.
    if (registry()->contains<service::OAuthService>()) {
        m_oauthService = registry()->get<service::OAuthService>();
        service::OAuthService *oauth = m_oauthService.data();
        connect(oauth, &service::OAuthService::oAuthActiveChanged, this, &LoginController::onAuthActiveChanged,
                Qt::UniqueConnection);
        // Forwarded signal to signal: the machine's transitions listen to this controller's
        // signals, not to the service's.
        connect(oauth, &service::OAuthService::showInstanceChooser, this, &LoginController::onAuthChooseInstance,
                Qt::UniqueConnection);
        connect(oauth, &service::OAuthService::authNoInstance, this, &LoginController::onAuthNoInstance,
                Qt::UniqueConnection);
        connect(oauth, &service::OAuthService::envInvalid, this, &LoginController::onEnvInvalid, Qt::UniqueConnection);
        connect(oauth, &service::OAuthService::authFailed, this, [this](const QString &message) {
            if (m_failureMessage == message)
                return;
            m_failureMessage = message;
            emit failureMessageChanged();
        });
    }
    connect(account(), &data::Account::connectionStateChanged, this, &LoginController::onConnectionStateChanged);
}

void LoginController::onConnectionStateChanged()
{
    switch (account()->connectionState()) {
    case data::Account::ConnectionHandShake:
        qCDebug(lcLoginController) << "Authentication done, resetting state machine.";
        // The handshake proves the credentials work, so the prompt flag is taken back and the
        // login views are no longer needed.
        if (m_oauthService)
            m_oauthService->setPromptLogin(false);
        // Deletion waits for the event loop. The QPointer then becomes null by itself, which lets
        // setupStateMachine() build a machine again later.
        if (m_machine)
            m_machine->deleteLater();
        break;
    case data::Account::ConnectionCredentialsInvalid:
        // With no machine yet, the new one begins in AuthInvalid and the signal below finds no
        // transition to take. With one running, this call only logs and returns, and the signal
        // moves it there from AuthBrowser or AuthInstanceChosen.
        setupStateMachine(true);
        emit onAuthInvalid();
        break;
    case data::Account::ConnectionNoCredentials:
        setupStateMachine(false);
        break;
    default:
        break;
    }
}

void LoginController::startAuth()
{
    // Drops the reason of the previous attempt, so that it is not shown for the new one.
    if (!m_failureMessage.isEmpty()) {
        m_failureMessage.clear();
        emit failureMessageChanged();
    }
    if (m_oauthService)
        m_oauthService->startOAuthFlow();
}

void LoginController::cancelAuth()
{
    if (m_oauthService)
        m_oauthService->cancelOAuthFlow();
}

void LoginController::onAuthActiveChanged()
{
    qCDebug(lcLoginController) << "onAuthActiveChanged" << (authActive() ? "true" : "false");
    // Emitted whenever the flow turns inactive, whatever ended it. Only the browser state has a
    // transition for it; in the other states it changes nothing.
    if (!authActive())
        emit onAuthFailure();
    emit authActiveChanged();
}

void LoginController::setupStateMachine(bool invalid)
{
    // One machine at a time: a second would write the same view property. Whoever wants a new one
    // must clear m_machine first, as reset() does.
    if (m_machine) {
        qCWarning(lcLoginController) << "State machine already initialized";
        return;
    }
    qCDebug(lcLoginController) << "Setup OAuth state machine";
    auto *machine = new QStateMachine(this);
    // The one string serves as object name and as view value, so the active state's name tells
    // which view file is shown.
    const auto viewState = [this](QState *parent, const char *view) {
        auto *state = new QState(parent);
        state->setObjectName(QString::fromLatin1(view));
        state->assignProperty(this, "view", QString::fromLatin1(view));
        return state;
    };

    auto *proxySettings = viewState(machine, "AuthProxySettings");
    auto *browser = viewState(machine, "AuthBrowser");
    auto *chooseInstance = viewState(machine, "AuthChooseInstance");
    // This state and AuthReset assign no view, so the view of the state before them stays on
    // screen while they are active.
    auto *instanceChosen = new QState(machine);
    instanceChosen->setObjectName(QStringLiteral("AuthInstanceChosen"));
    auto *start = new QState(machine);
    start->setObjectName(QStringLiteral("AuthStart"));
    auto *notMatching = viewState(machine, "AuthInstanceNotMatching");
    auto *invalidState = viewState(machine, "AuthInvalid");
    auto *resetState = new QState(machine);
    resetState->setObjectName(QStringLiteral("AuthReset"));

    // These three are children of AuthStart so that its history state can remember which of them
    // the user left for the proxy settings.
    auto *noCredentials = viewState(start, "NoCredentials");
    auto *failure = viewState(start, "AuthFailure");
    auto *noInstance = viewState(start, "AuthNoInstance");
    start->setInitialState(noCredentials);
    auto *startHistory = new QHistoryState(QHistoryState::ShallowHistory, start);

    // NoCredentials is also the initial child, so a machine that begins in AuthStart calls
    // cancelAuth() once at its start.
    connect(noCredentials, &QState::entered, this, &LoginController::cancelAuth);
    // Runs on each entry, so going on from AuthFailure, AuthNoInstance or AuthInvalid begins a new
    // sign-in.
    connect(browser, &QState::entered, this, &LoginController::startAuth);
    connect(instanceChosen, &QState::entered, this, [this] {
        if (m_oauthService)
            emit m_oauthService->authDone();
    });
    connect(resetState, &QState::entered, this, &LoginController::reset);

    // The meaning of onNextState depends on the active state: from NoCredentials it opens the
    // browser view, from AuthChooseInstance it confirms the instance, and from
    // AuthInstanceNotMatching it leads to the reset.
    noCredentials->addTransition(this, &LoginController::onNextState, browser);
    noCredentials->addTransition(this, &LoginController::onConfigureProxySettings, proxySettings);
    failure->addTransition(this, &LoginController::onConfigureProxySettings, proxySettings);
    noInstance->addTransition(this, &LoginController::onConfigureProxySettings, proxySettings);
    // Returns to the view the settings were opened from: opened from AuthFailure, closing them
    // shows AuthFailure again, not NoCredentials.
    proxySettings->addTransition(this, &LoginController::onProxyConfigured, startHistory);
    browser->addTransition(this, &LoginController::onCancel, noCredentials);
    browser->addTransition(this, &LoginController::onAuthChooseInstance, chooseInstance);
    browser->addTransition(this, &LoginController::onAuthInvalid, invalidState);
    browser->addTransition(this, &LoginController::onAuthFailure, failure);
    browser->addTransition(this, &LoginController::onAuthNoInstance, noInstance);
    browser->addTransition(this, &LoginController::onEnvInvalid, notMatching);
    chooseInstance->addTransition(this, &LoginController::onNextState, instanceChosen);
    // Cancelling here is more than a step back: AuthReset runs reset(), which logs out and clears
    // the account and the store.
    chooseInstance->addTransition(this, &LoginController::onCancel, resetState);
    instanceChosen->addTransition(this, &LoginController::onAuthInvalid, invalidState);
    failure->addTransition(this, &LoginController::onNextState, browser);
    noInstance->addTransition(this, &LoginController::onNextState, browser);
    invalidState->addTransition(this, &LoginController::onNextState, browser);
    notMatching->addTransition(this, &LoginController::onNextState, resetState);
    resetState->addTransition(this, &LoginController::onNextState, noCredentials);

    m_machine = machine;
    machine->setInitialState(invalid ? static_cast<QAbstractState *>(invalidState) : start);
    // The initial state is entered only once control is back in the event loop, so the view does
    // not change within this call.
    machine->start();
}

void LoginController::reset()
{
    qCDebug(lcLoginController) << "LoginController::reset()";
    // Queued, so the drawers close after the current signal or state entry has been handled.
    QMetaObject::invokeMethod(m_mainFormController.data(), &MainFormController::closeAllDrawerIfNeccessary,
                              Qt::QueuedConnection);
    // The timer is bound to this controller and does not fire once it is destroyed. The delay also
    // keeps the machine from being deleted while it is still entering AuthReset.
    QTimer::singleShot(kDeferredActionDelay, this, [this] {
        if (m_machine) {
            m_machine->stop();
            m_machine->deleteLater();
            // Cleared by hand because deleteLater() leaves the pointer set until the event loop
            // runs, and setupStateMachine() below would refuse to build a new machine.
            m_machine = nullptr;
        }
        // The session of the account that goes ends first, so that nothing
        // of it arrives once the account is cleared and its store new.
        if (m_connectionService)
            m_connectionService->logout();
        account()->clear();
        m_storeService->resetDatabase();
        if (auto *logging = service::log::LoggingService::instance())
            logging->resetDatabase();
        // Starts over at NoCredentials, whichever state led to the reset.
        setupStateMachine(false);
    });
}

void LoginController::resynchronize()
{
    // Set at once, before the delay, so that the progress does not show the value of the previous
    // synchronization meanwhile.
    account()->setSyncPercentage(0);
    QMetaObject::invokeMethod(m_mainFormController.data(), &MainFormController::closeAllDrawerIfNeccessary,
                              Qt::QueuedConnection);
    // Here resynchronize is a signal of the connection service, raised on its behalf; the account
    // and the login state stay untouched.
    QTimer::singleShot(kDeferredActionDelay, this, [this] { emit m_connectionService->resynchronize(); });
}

} // namespace ui
