/*
 * Switches the account's auto-away on when the screen is locked, and off again on unlocking or
 * when the pointer moves. A poll timer compares the pointer's position once a second, and each
 * movement restarts both timers; calls and a locked screen stop them. Requests reach the account
 * only in the fast-forward connection state, so a lock that comes earlier is remembered and made
 * up for later. The delay in minutes is read once the store is ready.
 */
#include "autoawaycontroller.h"

#include <QCursor>
#include <QLoggingCategory>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/connectionstates.h"
#include "data/contacts/clientstate.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"

namespace ui {

Q_LOGGING_CATEGORY(lcAutoAway, "ui.AutoAwayController")

namespace {
const QString kTimeoutKey = QStringLiteral("autoAway~timeoutMin");
constexpr int kDefaultTimeoutMin = 10;
constexpr int kPollIntervalMs = 1000;

data::ClientState::ClientStateTypeEnum ownStateType(data::Account *account)
{
    const data::ClientStatePtr state = account->clientStatePtr();
    // Without a client state the account counts as offline, which neither of the two checks below
    // takes for a state already reached.
    return state ? state->type() : data::ClientState::Offline;
}
} // namespace

AutoAwayController::AutoAwayController() = default;

AutoAwayController::~AutoAwayController() = default;

void AutoAwayController::initController()
{
    m_awayTimer.setSingleShot(true);
    m_settings = registry()->get<service::SettingsStore>();
    const auto platform = registry()->get<service::PlatformService>();
    data::Account *account = this->account();

    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        const auto state = account->connectionState();
        if (state == data::Account::ConnectionSyncing)
            connected();
        else if (data::isDisconnectedState(state))
            disconnected();
        else if (state == data::Account::ConnectionFastForward && m_screenLocked)
            activateAutoAway();
    });
    m_pollTimer.setInterval(kPollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &AutoAwayController::checkPointer);
    connect(platform.data(), &service::PlatformService::screenLock, this, [this] {
        qCDebug(lcAutoAway) << "Screen locked";
        m_screenLocked = true;
        // Without this, polling would go on behind the lock, and a nudged mouse would end the
        // auto-away through checkPointer.
        stopTimers();
        activateAutoAway();
    });
    connect(platform.data(), &service::PlatformService::screenUnlock, this, [this] {
        qCDebug(lcAutoAway) << "Screen unlocked";
        m_screenLocked = false;
        restartTimers();
        deactivateAutoAway();
    });
    data::call::PhonecallList *calls = account->calls();
    connect(calls, &data::call::PhonecallList::callsCountChanged, this, [this, calls] {
        // Both timers rest while there is at least one call. When the count falls from 1 to 0 the
        // full delay begins again, so the time spent in the call does not count.
        if (calls->callsCount() < 1)
            restartTimers();
        else
            stopTimers();
    });
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
}

void AutoAwayController::activateAutoAway()
{
    data::Account *account = this->account();
    if (ownStateType(account) == data::ClientState::Abandoned)
        return;
    // Outside this state the request is dropped, not queued.
    if (account->connectionState() != data::Account::ConnectionFastForward)
        return;
    qCDebug(lcAutoAway) << "Activate auto away";
    emit account->doActivateAutoAway();
}

void AutoAwayController::deactivateAutoAway()
{
    data::Account *account = this->account();
    // Pointer movements arrive here often, so nothing is sent if the account is already available
    // on the desktop.
    if (ownStateType(account) == data::ClientState::AvailableOnDesktop)
        return;
    if (account->connectionState() != data::Account::ConnectionFastForward)
        return;
    qCDebug(lcAutoAway) << "Deactivate auto away";
    emit account->doDeactivateAutoAway();
}

void AutoAwayController::resetTimeout()
{
    deactivateAutoAway();
    restartTimers();
}

void AutoAwayController::connected()
{
    deactivateAutoAway();
    checkPointer();
}

void AutoAwayController::disconnected()
{
    m_awayTimer.stop();
}

void AutoAwayController::onStoreReady()
{
    // Sets only the value; a timer takes it over at the next restartTimers().
    m_timeout = m_settings->value(kTimeoutKey, kDefaultTimeoutMin).toInt();
    qCDebug(lcAutoAway) << "Restored auto away timer from db:" << m_timeout << "(min)";
    emit timeoutChanged();
}

void AutoAwayController::setTimeout(int minutes)
{
    if (minutes == m_timeout)
        return;
    qCDebug(lcAutoAway) << "Set auto away delay " << minutes;
    m_timeout = minutes;
    // Has to follow the assignment, because the interval is computed from the member. The new
    // delay counts from now, not from the last movement.
    restartTimers();
    m_settings->setInteger(kTimeoutKey, minutes);
    emit timeoutChanged();
}

void AutoAwayController::restartTimers()
{
    m_awayTimer.stop();
    m_pollTimer.stop();
    m_pollTimer.start();
    // Minutes to milliseconds: the default of 10 gives 600000. The product is an int, which holds
    // delays of up to 35791 minutes.
    m_awayTimer.setInterval(m_timeout * 60000);
    m_awayTimer.start();
}

void AutoAwayController::stopTimers()
{
    m_awayTimer.stop();
    m_pollTimer.stop();
}

void AutoAwayController::checkPointer()
{
    const QPoint position = QCursor::pos();
    if (position == m_lastPointer)
        return;
    // Remembered before the reset, so the next poll compares with this position and a pointer at
    // rest lets the delay run on.
    m_lastPointer = position;
    resetTimeout();
}

} // namespace ui
