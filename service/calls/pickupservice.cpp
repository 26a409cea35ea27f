#include "service/calls/pickupservice.h"

#include <QLoggingCategory>
#include <QPointer>

#include "cmd/base/failure.h"
#include "cmd/base/pickup.h"
#include "cmd/base/pickupevent.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/call/pickupentry.h"
#include "data/label.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "data/telephony/devicelist.h"
#include "service/calls/phonecallservice.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "service/toastservice.h"
#include "util/cmd/commandlistener.h"

Q_LOGGING_CATEGORY(lcPickupService, "service.PickupService")

namespace service {

PickupService::PickupService() = default;

PickupService::~PickupService() = default;

void PickupService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    QPointer<PickupService> self(this);
    // The dispatcher outlives this service: the listener holds it guarded.
    m_connectionService->commandDispatcher().addListener(
            new util::cmd::CommandListener<vx::cmd::base::PickupEvent>([self](const vx::cmd::base::PickupEvent &event) {
                if (self)
                    self->onPickupEvent(event);
            }));
    m_toastService = registry()->get<ToastService>();
    m_pickups = account()->pickups();
    connect(account()->roster(), &data::roster::RosterList::userAdded, this, &PickupService::onNewUserAdded);
}

void PickupService::stop() {}

void PickupService::onNewUserAdded(const data::RosterUserPtr &rosterUser)
{
    if (!rosterUser)
        return;
    const QString name = rosterUser->name();
    connect(rosterUser.data(), &data::RosterUser::doPickupCall, this, [this, name] {
        const data::RosterItemPtr item = account()->roster()->find(name);
        if (item && item->isRosterUser())
            pickupCall(item.staticCast<data::RosterUser>());
    });
}

void PickupService::onPickupEvent(const vx::cmd::base::PickupEvent &event)
{
    if (event.eventType() == QLatin1String("ringing"))
        addPickupEntry(event);
    else if (event.eventType() == QLatin1String("gone"))
        m_pickups->removeByEventId(event.eventId());
}

void PickupService::addPickupEntry(const vx::cmd::base::PickupEvent &event)
{
    data::roster::RosterList *roster = account()->roster();
    const data::RosterItemPtr target = roster->findByPhoneNumber(QString::number(event.target()));
    if (!target || !target->isRosterUser()) {
        qCWarning(lcPickupService) << "Can't find target for pickup event";
        return;
    }
    const data::pickup::PickupEntryPtr entry = data::pickup::PickupEntry::create(event.eventId());
    entry->setTarget(target.staticCast<data::RosterUser>());

    const data::RosterItemPtr caller = roster->findByPhoneNumber(event.sourceNumber());
    if (caller && caller->isRosterUser()) {
        entry->setSource(caller);
    } else {
        const data::ContactPtr contact = data::Contact::create(QString::number(event.sourcePhonebookEntryId()));
        contact->setFullName(event.sourceName());
        contact->setPhoneNumber(event.sourceNumber());
        entry->setSource(contact);
    }
    entry->setLabels(new data::LabelListModel(event.labelList(), nullptr));
    if (!event.queueName().isEmpty()) {
        for (const data::RosterItemPtr &item : roster->items()) {
            if (item && item->isTeamEntry() && item->fullName() == event.queueName()) {
                entry->setTeam(item);
                break;
            }
        }
    }
    m_pickups->add(entry);
}

void PickupService::pickupCall(const data::RosterUserPtr &targetUser)
{
    if (!targetUser) {
        qCWarning(lcPickupService) << "Can't pickup call because target user is null";
        return;
    }
    if (account()->calls()->callsCount() > 0) {
        emit m_toastService->warning(
                lcPickupService(),
                tr("Pickup failed. Reason: %1").arg(tr("Can't pickup call because there already is an active call")),
                QStringLiteral("NoPickupDuringActiveCall"), 5000);
        return;
    }
    const QSharedPointer<PhonecallService> calls = registry()->get<PhonecallService>();
    data::DeviceList *devices = account()->devices();
    const data::call::PhonecallPtr call = calls->createTemporaryCall(
            targetUser->phoneNumber(), devices->selectedDeviceName(), true, targetUser, true, false);
    call->setIsPickedCall(true);
    calls->addPhonecall(call);

    auto *pickup = new vx::cmd::base::Pickup;
    pickup->setTarget(targetUser->phoneNumber());
    pickup->setDevice(devices->selectedDeviceIdentifier());
    auto *dispatcher = new IQDispatcher(m_connectionService, m_connectionService.data());
    const QWeakPointer<data::call::Phonecall> weak = call;
    QPointer<PickupService> self(this);
    dispatcher->addListener<vx::cmd::base::Failure>([self, weak](const vx::cmd::base::Failure &failure) {
        if (!self)
            return;
        emit self->m_toastService->warning(lcPickupService(), tr("Pickup failed. Reason: %1").arg(failure.message()),
                                           QString(), 5000);
        // No call that the server refused may block dials and pickups.
        const data::call::PhonecallPtr strong = weak.toStrongRef();
        if (strong && strong->isTemporaryCall() && !strong->isFinished())
            strong->finish(false);
    });
    dispatcher->send(pickup, true);
}

} // namespace service
