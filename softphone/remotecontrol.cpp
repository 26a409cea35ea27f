/*
 * Turns commands from the server connection into softphone actions. initialize() fetches the
 * services and gives the connection's dispatcher a listener for each command class, which forwards
 * to a handler here. The handler checks that the command names this device, calls the softphone
 * and reports the outcome through answer(). The DTMF handler returns first and answers later, from
 * a timer. The handlers use the services without a null test, so initialize() has to come before
 * the first command.
 */
#include "softphone/remotecontrol.h"

#include <QLoggingCategory>
#include <QTimer>

#include "cmd/base/dial.h"
#include "cmd/base/failure.h"
#include "cmd/base/success.h"
#include "cmd/phone/conference.h"
#include "cmd/phone/dtmf.h"
#include "cmd/phone/hold.h"
#include "cmd/phone/offhook.h"
#include "cmd/phone/transfer.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/rosterlist.h"
#include "service/calls/phonecallservice.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "softphone/kxsoftphone.h"
#include "util/cmd/commandlistener.h"

Q_LOGGING_CATEGORY(lcRemoteControl, "service.RemoteControl")

namespace vx {

RemoteControl::RemoteControl() = default;

RemoteControl::~RemoteControl() = default;

void RemoteControl::initialize()
{
    AbstractService::initialize();
    m_softphone = registry()->get<KxSoftphone>();
    m_connectionService = registry()->get<service::ConnectionService>();
    m_phonecallService = registry()->get<service::PhonecallService>();

    // The dispatcher keeps the listeners past this service: they hold it
    // guarded.
    util::cmd::CommandDispatcher &dispatcher = m_connectionService->commandDispatcher();
    // Each lambda copies this pointer, which turns null when the object is destroyed. A command
    // dispatched after that is dropped without a response, where a captured this would dangle.
    QPointer<RemoteControl> self(this);
    dispatcher.addListener(
            new util::cmd::CommandListener<vx::cmd::base::Dial>([self](const vx::cmd::base::Dial &command) {
                if (self)
                    self->onDial(command);
            }));
    dispatcher.addListener(
            new util::cmd::CommandListener<vx::cmd::phone::Hold>([self](const vx::cmd::phone::Hold &command) {
                if (self)
                    self->onHold(command);
            }));
    dispatcher.addListener(
            new util::cmd::CommandListener<vx::cmd::phone::Offhook>([self](const vx::cmd::phone::Offhook &command) {
                if (self)
                    self->onOffhook(command);
            }));
    dispatcher.addListener(
            new util::cmd::CommandListener<vx::cmd::phone::Dtmf>([self](const vx::cmd::phone::Dtmf &command) {
                if (self)
                    self->onDtmf(command);
            }));
    dispatcher.addListener(
            new util::cmd::CommandListener<vx::cmd::phone::Transfer>([self](const vx::cmd::phone::Transfer &command) {
                if (self)
                    self->onTransfer(command);
            }));
    dispatcher.addListener(new util::cmd::CommandListener<vx::cmd::phone::Conference>(
            [self](const vx::cmd::phone::Conference &command) {
                if (self)
                    self->onConference(command);
            }));
}

void RemoteControl::stop() {}

bool RemoteControl::isForThisDevice(const QString &device) const
{
    const KxSoftphoneConfig config = m_softphone->configuration();
    // An empty device has to be turned away first: with id "a1" and no name configured, it would
    // equal the empty name below and match.
    if (device.isEmpty() || (config.deviceId.isEmpty() && config.deviceName.isEmpty())) {
        qCWarning(lcRemoteControl)
                << "Either matched device or softphone configuration is empty, can't determine device";
        return false;
    }
    if (!config.deviceId.isEmpty() && config.deviceId == device)
        return true;
    if (config.deviceName == device)
        return true;
    qCWarning(lcRemoteControl) << "Ignore request for wrong device:" << device;
    return false;
}

// The message travels with a Failure only; a caller that leaves it out sends an empty one.
void RemoteControl::answer(const vx::cmd::Command &request, bool success, const QString &message)
{
    if (success) {
        m_connectionService->sendResponse(request, new vx::cmd::base::Success());
        return;
    }
    auto *failure = new vx::cmd::base::Failure();
    failure->setMessage(message);
    m_connectionService->sendResponse(request, failure);
}

void RemoteControl::onHold(const vx::cmd::phone::Hold &command)
{
    // The && keeps a command for another device from touching the calls here; it gets the same
    // Failure as a hold the softphone refuses.
    answer(command, isForThisDevice(command.device()) && m_softphone->toggleHold(command.channel()));
}

void RemoteControl::onTransfer(const vx::cmd::phone::Transfer &command)
{
    answer(command, isForThisDevice(command.device()) && m_softphone->transfer(command.target()));
}

void RemoteControl::onOffhook(const vx::cmd::phone::Offhook &command)
{
    if (!isForThisDevice(command.device())) {
        answer(command, false);
        return;
    }
    // The one failure with a text and with offhookFailed(): a wrong device or a call that accept()
    // does not take gets a bare Failure.
    if (!m_softphone->isAcceptEnabled()) {
        qCDebug(lcRemoteControl) << "Accept is disabled, sending failure";
        answer(command, false, tr("Accepting calls is currently not possible"));
        emit offhookFailed();
        return;
    }
    bool accepted = false;
    // Without the registerless flag the channel alone identifies the call. With it the call must
    // first be found by its channel, so that its phonecallId can go along; if none is found,
    // accepted stays false.
    if (!account()->environment()->featureFlagRegisterless()) {
        accepted = m_softphone->accept(command.channel());
    } else if (const data::call::PhonecallPtr call = m_phonecallService->findCallByChannel(command.channel())) {
        accepted = m_softphone->accept(command.channel(), call->phonecallId());
    }
    // The server hears of an off-hook that no call took, too.
    answer(command, accepted);
}

void RemoteControl::onConference(const vx::cmd::phone::Conference &command)
{
    if (!isForThisDevice(command.device()) || !m_softphone->createConference()) {
        answer(command, false);
        return;
    }
    // The loop and the signal work on this copy, so they see the same calls even if a slot changes
    // the account's list meanwhile.
    const QList<data::call::PhonecallPtr> calls = account()->calls()->phonecalls();
    for (const data::call::PhonecallPtr &call : calls)
        call->setInConference(true);
    // Only a list that holds the two calls names them.
    if (calls.size() >= 2)
        emit m_phonecallService->conferenceChanged(calls.at(0), calls.at(1));
    answer(command, true);
}

void RemoteControl::onDial(const vx::cmd::base::Dial &command)
{
    // On Android the command is left alone: no dial, no log and no response from this handler.
    if (account()->environment()->isAndroidApp())
        return;
    bool dialled = false;
    if (isForThisDevice(command.device())) {
        // The INVITE leaves on the SIP thread while the call's views are
        // built here: the call of this client's own dial, or a new one for a
        // dial made elsewhere.
        dialled = !m_softphone->dial(command.target(), SipHeaders()).isNull();
        m_phonecallService->showSoftphoneDial(command.target(), command.device());
    }
    if (!dialled) {
        qCCritical(lcRemoteControl).noquote().nospace()
                << "Unable to execute remote controlled dial to number: " << command.target() << ".";
    }
    answer(command, dialled);
}

void RemoteControl::onDtmf(const vx::cmd::phone::Dtmf &command)
{
    if (!isForThisDevice(command.device())) {
        answer(command, false);
        return;
    }
    // One digit at once, each further one DtmfIntervalMs after the last;
    // a digit the softphone refuses ends the run.
    auto *timer = new QTimer(this);
    // Restarted by hand after each digit, so the pause counts from the return of dtmf(), and a run
    // ends by not starting again.
    timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early: the gap is a minimum.
    timer->setTimerType(Qt::PreciseTimer);
    // Shared because the lambda's captures are const and the rest of the digits has to last from
    // one timeout to the next. With "12#", 1 goes out at once, 2 after about 250 ms, # after about
    // 500 ms, and Success follows directly.
    auto remaining = std::make_shared<QString>(command.digits());
    QPointer<QTimer> guard(timer);
    connect(timer, &QTimer::timeout, this, [this, command, guard, remaining] {
        const QString digit = remaining->left(1);
        remaining->remove(0, 1);
        const bool sent = m_softphone->dtmf(command.channel(), digit);
        // With no digits in the command, digit is empty, the result of dtmf() does not count and
        // the command ends in Success.
        if (!sent && !digit.isEmpty()) {
            // Deferred, since this runs inside the timer's own signal: an immediate delete would
            // destroy the lambda while it runs.
            guard->deleteLater();
            answer(command, false);
            return;
        }
        if (!remaining->isEmpty()) {
            guard->start(DtmfIntervalMs);
            return;
        }
        guard->deleteLater();
        answer(command, true);
    });
    timer->start(0);
}

} // namespace vx
