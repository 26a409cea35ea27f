/*
 * Creates the provisional call shown while the server has not yet reported one, and gives access
 * to the account's call list. createTemporaryCall does not list the call itself: the caller keeps
 * the returned pointer and passes it to addPhonecall. A timer finishes the call if its id is still
 * -1 when the time is up.
 */
#include "service/phonecallservice.h"

#include <QLoggingCategory>
#include <QTimer>

#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/contact.h"
#include "data/devicelist.h"
#include "service/registry.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcPhonecallService, "service.PhonecallService")

namespace service {

PhonecallService::PhonecallService() = default;

PhonecallService::~PhonecallService() = default;

data::call::PhonecallPtr PhonecallService::createTemporaryCall(const QString &number, const QString &device,
                                                               bool internal, const data::RosterItemPtr &participant,
                                                               bool outbound, bool fromPush)
{
    // Owned by its shared pointers only.
    auto call = data::call::PhonecallPtr::create();
    call->setOutbound(outbound);
    call->setInternal(internal);
    call->setIsFromPush(fromPush);
    call->setParticipantNumber(number);
    // Without a roster item the number itself stands in as the contact, so the call gets a
    // participant either way.
    call->setParticipant(participant ? data::ContactPtr(participant) : data::Contact::create(number));
    const data::DevicePtr selected = account()->devices()->selectedDevicePtr();
    // The device may be given by name or by id. If it is not the selected one, the call gets no
    // preferred device here.
    if (selected && (selected->name() == device || selected->id() == device))
        call->setPreferredDevice(selected);
    call->setState(data::call::Phonecall::Ringing);

    QWeakPointer<data::call::Phonecall> weak = call;
    // The weak pointer lets the call die before the timer fires; the handler then does nothing. It
    // also leaves a call alone whose id is no longer -1.
    QTimer::singleShot(TemporaryCallTimeoutMs, this, [this, weak, outbound] {
        const data::call::PhonecallPtr pending = weak.toStrongRef();
        if (!pending || pending->id() != -1)
            return;
        qCInfo(lcPhonecallService) << "Timeout reached for initializing temporary call, clean up again!";
        pending->finish(false);
        if (outbound) {
            if (registry()->contains<ToastService>())
                emit registry()->get<ToastService>()->warning(lcPhonecallService(), tr("Failed to establish call"),
                                                              QString(), 5000);
            emit playBusyRequested();
        }
        emit establishCallFailed(outbound);
    });
    qCDebug(lcPhonecallService) << "Created temporary call object for number" << number;
    // Emitted before the return: a directly connected slot runs before the caller has the call or
    // can list it.
    emit tempCallCreated();
    return call;
}

void PhonecallService::addPhonecall(const data::call::PhonecallPtr &call)
{
    account()->calls()->add(call);
}

data::call::PhonecallPtr PhonecallService::findCallByChannel(const QString &channel) const
{
    // Compares the channel text exactly; the first match in list order wins, and without one the
    // result is a null pointer.
    for (const data::call::PhonecallPtr &call : account()->calls()->phonecalls())
        if (call->channelForPreferredDevice() == channel)
            return call;
    return {};
}

} // namespace service
