/*
 * Turns the server's channel events into calls in the account's list, and the user's actions on
 * those calls into commands. A dial first makes a temporary call without a server id; the channel
 * event that follows fills in that same object, while other calls are created from their first
 * event. addPhonecall() wires a call's signals to the control methods, which look the call up in
 * the list again before they act. Late replies and timers hold calls weakly and check their state,
 * because a call may have ended or been replaced by then.
 */
#include "service/calls/phonecallservice.h"

#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "cmd/base/calleridupdate.h"
#include "cmd/base/channelevent.h"
#include "cmd/base/dial.h"
#include "cmd/base/failure.h"
#include "cmd/base/hangup.h"
#include "cmd/base/success.h"
#include "cmd/base/transfer.h"
#include "cmd/phone/conference.h"
#include "cmd/phone/dtmf.h"
#include "cmd/phone/hold.h"
#include "cmd/phone/offhook.h"
#include "cmd/phone/transfer.h"
#include "cmd/phonecall/findchain.h"
#include "cmd/phonecall/phonecallrecordlist.h"
#include "data/account.h"
#include "data/call/phonecallchain.h"
#include "data/call/phonecalllist.h"
#include "data/contact.h"
#include "data/dialdecision.h"
#include "data/environment.h"
#include "data/label.h"
#include "data/mediastream.h"
#include "data/phonestate.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/teams/teamentry.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "data/telephony/outboundrulelist.h"
#include "service/connectionservice.h"
#include "service/identityservice.h"
#include "service/iqdispatcher.h"
#include "service/outboundrulecontrollerinterface.h"
#include "service/registry.h"
#include "service/toastservice.h"
#include "util/cmd/commandlistener.h"

Q_LOGGING_CATEGORY(lcPhonecallService, "service.PhonecallService")

namespace service {

using data::call::Phonecall;
using data::call::PhonecallList;
using data::call::PhonecallPtr;

namespace {

const QString GroupExtensionSetting = QStringLiteral("sys.asterisk.dialplan.global.group.extension");
const QString VoicemailBoxSetting = QStringLiteral("sys.asterisk.dialplan.global.voicebox.watched.value");
const QString VoicemailRedirectionSetting = QStringLiteral("sys.asterisk.dialplan.global.voicebox.aliasset.value");

// The device's identifier as the server takes it: its id, else (a record
// without an id) its name.
QString identifierOf(const data::DevicePtr &device)
{
    if (!device)
        return {};
    return device->deviceId() == 0 ? device->name() : device->id();
}

} // namespace

PhonecallService::PhonecallService() = default;

PhonecallService::~PhonecallService() = default;

void PhonecallService::initialize()
{
    AbstractService::initialize();
    m_connectionService = registry()->get<ConnectionService>();
    QPointer<PhonecallService> self(this);
    // The dispatcher outlives this service: the listener holds it guarded.
    m_connectionService->commandDispatcher().addListener(new util::cmd::CommandListener<vx::cmd::base::ChannelEvent>(
            [self](const vx::cmd::base::ChannelEvent &event) {
                if (self)
                    self->handleChannelEvent(event);
            }));
    m_toastService = registry()->get<ToastService>();

    data::Account *account = this->account();
    connect(account->roster(), &data::roster::RosterList::itemAdded, this, &PhonecallService::onRosterItemAdded);
    // The entries of a contact list often get their numbers only with their
    // details, after they were listed.
    connect(account->roster(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                // Contact details arrive for many rows in turn, so the whole batch is skipped when
                // no listed call waits for a roster entry.
                if (!hasCallAwaitingItsParty())
                    return;
                const QList<data::RosterItemPtr> items = this->account()->roster()->items();
                // The range is clipped to the entries in this list, since the signal's last row is
                // used as an index.
                for (int row = from.row(); row <= to.row() && row < items.size(); ++row)
                    adoptListedParticipant(items.at(row));
            });
    connect(account->devices(), &data::DeviceList::selectedDeviceChanged, this,
            &PhonecallService::onSelectedDeviceChanged);
    connect(account->calls(), &PhonecallList::doDialVoicemailBox, this,
            [this] { dialViaSettings(VoicemailBoxSetting, QString()); });
    connect(account->calls(), &PhonecallList::doToggleVoicemailBoxRedirection, this,
            [this] { dialViaSettings(VoicemailRedirectionSetting, QString()); });
    // Removes every receiver of doSendDial connected so far, so that a repeated initialize() does
    // not send each dial twice. Receivers connected elsewhere before this point are lost as well;
    // whoever wants to follow the signal must connect afterwards.
    disconnect(this, &PhonecallService::doSendDial, nullptr, nullptr);
    connect(this, &PhonecallService::doSendDial, this, &PhonecallService::onSendDial);
}

void PhonecallService::stop() {}

bool PhonecallService::hasSoftphone() const
{
    // A softphone counts as present when something is connected to resumeCallRequested; there is
    // no separate flag. Connecting to that signal for another purpose, such as logging, would
    // change how busy events and new dials are treated.
    return isSignalConnected(QMetaMethod::fromSignal(&PhonecallService::resumeCallRequested));
}

void PhonecallService::toast(const QString &message, const QString &tag)
{
    // Also before initialize: the softphone's remote control makes
    // temporary calls through this service.
    if (!m_toastService && registry() && registry()->contains<ToastService>())
        m_toastService = registry()->get<ToastService>();
    // Without a toast service the message is dropped, so callers must not rely on the user having
    // seen it.
    if (m_toastService)
        emit m_toastService->warning(lcPhonecallService(), message, tag, 5000);
}

PhonecallPtr PhonecallService::temporaryCall() const
{
    // The parked dial is looked at first because it is not in the list yet. Otherwise the call
    // listed under the id -1 is the one still waiting for the server's id. Null means that no dial
    // is under way, which is what the dial methods test before they start another.
    if (hasPendingDial())
        return m_pendingDial;
    return account()->calls()->phonecallById(-1);
}

bool PhonecallService::hasPendingDial() const
{
    return m_pendingDial && !m_pendingDial->isFinished();
}

void PhonecallService::showPendingDial()
{
    // Empties the member before the call is listed, so that of the timer, a channel event and
    // showSoftphoneDial(), whichever comes first lists the call and the others find nothing. A
    // dial that finished while parked is dropped without being listed.
    const PhonecallPtr call = std::exchange(m_pendingDial, {});
    if (call && !call->isFinished())
        addPhonecall(call);
}

void PhonecallService::showSoftphoneDial(const QString &number, const QString &device)
{
    // Creates a call only when no temporary one exists; otherwise the step below brings out the
    // parked one. Calling this again during the same dial therefore adds no second entry. Nothing
    // is sent to the server here.
    if (!temporaryCall())
        addPhonecall(createOutboundTemporaryCall(number, device));
    showPendingDial();
}

PhonecallPtr PhonecallService::strongCall(Phonecall *phonecall) const
{
    // The raw pointer is only compared with the listed calls and not dereferenced. Null comes back
    // for a call that has left the list or is not in it yet, so the control methods have no effect
    // on a dial that is still parked.
    if (!phonecall)
        return {};
    for (const PhonecallPtr &call : account()->calls()->phonecalls())
        if (call.data() == phonecall)
            return call;
    return {};
}

void PhonecallService::failCall(const PhonecallPtr &call)
{
    // The finished check makes a failure count once. When a temporary call is hung up it fails at
    // once, and a failure reply that arrives later finds it finished and does not ask for the busy
    // tone again.
    if (!call || call->isFinished())
        return;
    call->finish(false);
    emit playBusyRequested();
    emit establishCallFailed(call->outbound());
}

// --- channel events

void PhonecallService::handleChannelEvent(const vx::cmd::base::ChannelEvent &event)
{
    qCInfo(lcPhonecallService).nospace() << "R <- ChannelEvent phonecallId: " << event.phonecallId()
                                         << ", eventType: " << event.eventType() << ", device: " << event.device();
    // Such an event is dropped before showPendingDial(), so it does not bring a parked dial into
    // the list early.
    if (event.eventType() == QLatin1String("postcall") && event.device().isEmpty())
        return;
    // The events of a dial find its call listed.
    showPendingDial();
    data::Account *account = this->account();
    PhonecallList *calls = account->calls();
    const PhonecallPtr call = calls->phonecallById(event.phonecallId());
    // An event that would create or fill a call must name one of the account's devices. A call
    // already listed is followed even if the device is empty or unknown, so that its end still
    // gets through.
    if (!call && (event.device().isEmpty() || !account->devices()->findDevice(event.device()))) {
        qCCritical(lcPhonecallService) << "Unable to process Channel Event with unknown device" << event.device();
        return;
    }
    const data::DevicePtr selected = account->devices()->selectedDevicePtr();
    const PhonecallPtr temporary = temporaryCall();
    if (selected) {
        // A busy event on the selected device for a call marked for loss recovery asks the
        // softphone to resume it. The mark is cleared first, so this happens once and the next
        // busy event takes the ordinary path.
        if (selected->name() == event.device() && event.eventType() == QLatin1String("busy") && calls->callsCount() > 0
            && call && call->isLossRecoveryEnabled()) {
            call->setIsLossRecoveryEnabled(false);
            // Without a softphone nobody can resume the call here: the event
            // counts as any other.
            if (hasSoftphone()) {
                qCInfo(lcPhonecallService)
                        << "Resume phonecall " << event.phonecallId() << " channel " << event.eventId();
                emit resumeCallRequested(event.eventId(), event.phonecallId());
                return;
            }
        }
        // A listed call still follows its events, so that it can end.
        if (!call && selected->gsmOnly()) {
            qCDebug(lcPhonecallService) << "Ignoring channelEvent for gsm only mobile device";
            return;
        }
    }
    if (call) {
        // A hangup for the opposite direction would remove a channel from this call and could end
        // it. Other event types are not compared, and updatePhonecall() leaves the call's
        // direction as it is.
        if (call->outbound() != event.outbound() && event.eventType() == QLatin1String("hangup")) {
            qCWarning(lcPhonecallService) << "Call direction of hangup channel event doesn't match direction of "
                                             "current call, ignoring event";
            return;
        }
        updatePhonecall(call, event);
    } else if (event.eventType() == QLatin1String("hangup")) {
        // No listed call has the event's id, so the hangup is taken to mean the dial that has not
        // received its id yet. Without such a dial nothing happens.
        if (temporary)
            temporary->finish(false);
    } else {
        // With call waiting off and one call listed, a new incoming event is ignored. A temporary
        // call lifts this rule, because the event then fills that call in and adds no further one.
        if (!event.outbound() && !calls->callWaitingEnabled() && calls->callsCount() > 0 && !temporary) {
            qCDebug(lcPhonecallService) << "Ignoring phonecall" << event.phonecallId()
                                        << "because call waiting is disabled and a call is already active";
            return;
        }
        if (calls->hasGroupCall()) {
            qCDebug(lcPhonecallService) << "Ignoring phonecall" << event.phonecallId()
                                        << "because current call is a group call";
            return;
        }
        // Unlike the group call rule above, this one spares outbound events: a running video call
        // keeps out incoming calls only.
        const PhonecallPtr current = calls->activeCallOnDevice(QString());
        if (current && !event.outbound() && (current->mediaCameraAvailable() || current->mediaScreenAvailable())) {
            qCDebug(lcPhonecallService) << "Ignoring phonecall" << event.phonecallId()
                                        << "because current call is a video call";
            return;
        }
        // Filling in the temporary call keeps its signal connections and its place in the views. A
        // new object would leave the dial behind as a second entry until its timeout ended it.
        if (temporary)
            initPhonecall(temporary, event);
        else
            createPhonecall(event);
    }
    // Comes last because the steps above may have added, changed or ended a call. The events that
    // are ignored return before this point.
    calls->updateConferenceFlags();
}

void PhonecallService::createPhonecall(const vx::cmd::base::ChannelEvent &event)
{
    // Owned by its shared pointers only.
    auto call = PhonecallPtr::create();
    // The call is filled in before it is listed, so a view meets it with its number, participant
    // and server id in place. addPhonecall() then brings it to the front of the list.
    initPhonecall(call, event);
    qCDebug(lcPhonecallService) << "phonecall created id" << call->id();
    addPhonecall(call);
}

void PhonecallService::initPhonecall(const PhonecallPtr &call, const vx::cmd::base::ChannelEvent &event)
{
    qCDebug(lcPhonecallService) << "Initializing call";
    // Runs for a new call and for the temporary call of a dial alike, so the event's values
    // replace what createTemporaryCall() had put in, such as the direction and the number.
    const QString type = event.eventType();
    if (type == QLatin1String("busy"))
        call->setImmediatelyBusy(true);
    if (type == QLatin1String("precall"))
        call->setPrecall(true);
    call->setStateFromChannelType(type);
    call->setInternal(event.internal());
    call->setOutbound(event.outbound());
    // The participant is the far end: the target of an outbound call, the source of an incoming
    // one. If extension 20 calls 35, the outbound side takes 35, and if 35 calls 20, the incoming
    // side takes 35 too.
    if (event.outbound()) {
        call->setParticipantPhonebookEntryId(int(event.targetPhonebookEntryId()));
        call->setParticipantNumber(event.targetNumber());
    } else {
        call->setParticipantPhonebookEntryId(int(event.sourcePhonebookEntryId()));
        call->setParticipantNumber(event.sourceNumber());
    }
    // All four signs must agree: the same number at both ends, an incoming direction, an internal
    // call and the source name "System call". A call from a person with that name but another
    // number is not marked.
    call->setOriginateDial(event.targetNumber() == event.sourceNumber() && !event.outbound() && event.internal()
                           && event.sourceName() == QLatin1String("System call"));
    call->callChain()->setChainId(event.chain());
    resolvePreferredDevice(call, event.device());
    call->addChannel(event.device(), event.eventId());
    updateCurrentDevice(call);
    if (!event.fromName().isEmpty())
        call->setFrom(event.fromName());

    data::roster::RosterList *roster = account()->roster();
    // The roster is searched only when the event names another origin than the one the call
    // already has.
    if (event.fromResource() != call->fromResource()) {
        call->setFromResource(event.fromResource());
        if (event.fromResource().startsWith(QLatin1String("queues/queue-"))) {
            // A queue lends the call its avatar only if the roster has it as a team entry;
            // otherwise the avatar id stays as it was.
            const data::RosterItemPtr item = roster->find(event.fromResource());
            if (item && item->isTeamEntry())
                call->setCallerAvatarId(item->avatarId());
        }
        call->setFromContact(roster->find(data::resource::canonicalPath(event.fromResource())));
    }
    call->setPhonecallId(event.phonecallId());

    data::ContactPtr participant;
    // Only an internal call is matched with the roster. An external number keeps the name the
    // event gives, even if some roster entry has the same number.
    if (event.internal())
        participant = roster->findByPhoneNumber(call->participantNumber());
    // The entry the user dialled from takes precedence over the match by number. It is used up
    // here, so that the next outbound call is not shown under the same name.
    if (event.outbound() && m_pendingDialParticipant) {
        participant = m_pendingDialParticipant;
        m_pendingDialParticipant.clear();
    }
    // This plain contact is no roster item, which is how awaitsItsParty() recognises it. If the
    // call is internal, adoptListedParticipant() replaces it once the matching roster entry turns
    // up.
    if (!participant) {
        participant = data::Contact::create(QString());
        participant->setFullName(event.outbound() ? event.targetName() : event.sourceName());
        participant->setPhoneNumber(event.outbound() ? event.targetNumber() : event.sourceNumber());
    }
    call->setParticipant(participant);
    replaceLabels(call, event);
    // Set after the participant and the labels, so that whatever reacts to the id finds both in
    // place. From here on phonecallById() leads later events to this call.
    call->setId(event.phonecallId());
    updatePhonecall(call, event);
}

void PhonecallService::updatePhonecall(const PhonecallPtr &call, const vx::cmd::base::ChannelEvent &event)
{
    const QString type = event.eventType();
    PhonecallList *calls = account()->calls();
    // A conference is over as soon as one of its calls is held or hung up. The flag is therefore
    // cleared on every listed call, each with its own signal, before the event itself is applied.
    if ((type == QLatin1String("hold") || type == QLatin1String("hangup")) && call->inConference()) {
        emit conferenceClosed();
        for (const PhonecallPtr &listed : calls->phonecalls()) {
            listed->setInConference(false);
            emit conferenceChanged(listed, PhonecallPtr());
        }
    }
    // The start time is set once: a later busy or hold event finds it valid and leaves the
    // duration running. In the Android app it is not set here at all.
    if (!account()->environment()->isAndroidApp() && !call->startTime().isValid()) {
        if (type == QLatin1String("busy")) {
            call->setStartTime(QDateTime::currentDateTime());
        } else if (type == QLatin1String("hold")) {
            // A call first met on hold (already held when the client signed
            // in) was connected before: it counts from the moment the
            // telephone system names, or from now when it names none or one
            // ahead of this clock.
            const QDateTime now = QDateTime::currentDateTime();
            // With the clock at 12:00:00, a busySince of 11:58:00 is taken as it is, while
            // 12:00:05 or the value 0 gives 12:00:00. The call thus never starts in the future.
            const QDateTime since = QDateTime::fromMSecsSinceEpoch(event.busySince());
            call->setStartTime(event.busySince() > 0 && since <= now ? since : now);
        }
    }
    replaceLabels(call, event);
    if (type == QLatin1String("hangup")) {
        qCDebug(lcPhonecallService) << "Remove channel for device" << event.device()
                                    << ", expect subsequent call:" << (event.resume() ? "true" : "false");
        // Only the channel of this device goes. Whether that ends the call is left to the call,
        // and the isFinished() check below reads the outcome.
        call->removeChannel(event.device(), event.resume());
    } else {
        qCDebug(lcPhonecallService) << "Add channel for device" << event.device();
        call->addChannel(event.device(), event.eventId());
        call->setStateFromChannelType(type);
        resolvePreferredDevice(call, event.device());
    }
    // Must follow the channel change above, so that the name it reads belongs to the channels that
    // are left.
    updateCurrentDevice(call);
    // A finished call stays where it is; moving it would place it ahead of calls that are still
    // running.
    if (!call->isFinished())
        calls->moveToFront(call);
}

void PhonecallService::replaceLabels(const PhonecallPtr &call, const vx::cmd::base::ChannelEvent &event) const
{
    // Most events carry no labels: an empty model stays, as a new one would
    // show the same.
    const data::LabelListModel *current = call->labels();
    if (event.labelList().list().isEmpty() && current && current->rowCount() == 0)
        return;
    call->setLabels(new data::LabelListModel(event.labelList(), nullptr));
}

void PhonecallService::resolvePreferredDevice(const PhonecallPtr &call, const QString &device) const
{
    const data::DevicePtr selected = account()->devices()->selectedDevicePtr();
    // The text may be a name, as in the channel events, or an id, as a dial may carry, so both are
    // compared. For any device but the selected one the preferred device is left untouched, and
    // the methods that need one refuse to act while there is none.
    if (selected && (selected->name() == device || selected->id() == device))
        call->setPreferredDevice(selected);
}

void PhonecallService::updateCurrentDevice(const PhonecallPtr &call) const
{
    const QString name = call->currentDeviceName();
    // No name means no device, so the old one is cleared. A name that the device list does not
    // know is different: the call then keeps the device it had.
    if (name.isEmpty()) {
        call->setCurrentDevice({});
        return;
    }
    if (const data::DevicePtr device = account()->devices()->findDevice(name))
        call->setCurrentDevice(device);
}

void PhonecallService::addPhonecall(const PhonecallPtr &call)
{
    if (!call)
        return;
    // The connections hold the call weakly, since a shared pointer stored in a connection of the
    // call's own signal would keep the call alive for good. The raw pointer that strong() returns
    // carries no ownership; the methods called here pass it to strongCall() first, which takes a
    // reference of its own.
    const QWeakPointer<Phonecall> weak = call;
    Phonecall *raw = call.data();
    auto strong = [weak] { return weak.toStrongRef().data(); };
    connect(raw, &Phonecall::doAccept, this, [this, strong] { acceptCall(strong()); });
    connect(raw, &Phonecall::doHangup, this, [this, strong] {
        qCDebug(lcPhonecallService) << "doHangup emitted by:" << strong();
        hangupCall(strong());
    });
    connect(raw, &Phonecall::doHold, this, [this, strong] { holdCall(strong()); });
    connect(raw, &Phonecall::doUnhold, this, [this, strong] { unholdCall(strong()); });
    connect(raw, &Phonecall::doTransfer, this,
            [this, strong](const QString &target) { transferCall(strong(), target); });
    connect(raw, &Phonecall::doAttendedTransfer, this, [this, strong] { attendedTransferCall(strong()); });
    connect(raw, &Phonecall::doConference, this, [this, strong] { createConference(strong()); });
    connect(raw, &Phonecall::doSendDtmf, this, [this, strong](const QString &digits) { sendDtmf(strong(), digits); });
    connect(raw, &Phonecall::doTransferBoth, this,
            [this, strong](const QString &target) { transferBoth(strong(), target); });
    connect(raw, &QObject::destroyed, this, [] { qCDebug(lcPhonecallService) << "phonecall destroyed"; });
    // The chain gets its own guard because it may be held apart from the call. If it is gone the
    // pointer is null, and fetchChain() returns at once.
    QPointer<data::PhonecallChain> chain(raw->callChain());
    connect(raw->callChain(), &data::PhonecallChain::doFetchChain, this, [this, chain] { fetchChain(chain); });
    // Listed only after all connections are made, so that a view reacting to the new entry can
    // already accept the call or hang it up.
    account()->calls()->add(call);
    account()->calls()->moveToFront(call);
}

PhonecallPtr PhonecallService::findCallByChannel(const QString &channel) const
{
    for (const PhonecallPtr &call : account()->calls()->phonecalls())
        if (call->channelForPreferredDevice() == channel)
            return call;
    return {};
}

void PhonecallService::onSelectedDeviceChanged()
{
    data::DeviceList *devices = account()->devices();
    const data::DevicePtr selected = devices->selectedDevicePtr();
    if (selected) {
        // All listed devices are disconnected first. Otherwise the device selected before would go
        // on dialling, and selecting the same one again would make each dial run twice.
        for (const data::DevicePtr &device : devices->devices())
            disconnect(device.data(), &data::Device::doDial, this, nullptr);
        // The connection keeps a copy of the name rather than the device's shared pointer, which
        // would keep the device alive through its own signal.
        const QString name = selected->name();
        connect(selected.data(), &data::Device::doDial, this,
                [this, name](const QString &number, const QString &forceSetPrefix,
                             const data::PhonebookEntryQmlProxy &participant) {
                    // Stored before the dial, because initPhonecall() takes it from here when the
                    // call's first event arrives. If the dial is refused it is cleared again, so
                    // that it does not name a later call.
                    m_pendingDialParticipant = participant.itemPtr();
                    if (!dialChecked(number, name, forceSetPrefix))
                        m_pendingDialParticipant.clear();
                });
        return;
    }
    // An empty selection alone ends no calls; they are cleaned up only when the device list is
    // empty too. Temporary calls are left out, as their own timeout ends them.
    if (devices->size() == 0) {
        qCDebug(lcPhonecallService) << "no devices available, make sure to clean up all remaining calls";
        for (const PhonecallPtr &call : account()->calls()->phonecalls())
            if (!call->isTemporaryCall())
                call->finish(false);
    }
}

// --- dialling

void PhonecallService::onRosterItemAdded(const data::RosterItemPtr &item)
{
    if (!item)
        return;
    adoptListedParticipant(item);
    // Held weakly because the connection belongs to the entry's own signal; a shared pointer there
    // would keep an entry alive that the roster has dropped.
    const QWeakPointer<data::RosterItem> weak = item;
    // Users pass the availability check of dialRosterUser(), team entries and doorbells dial their
    // number directly, and groups are dialled through the server setting with their name. An entry
    // of another kind gets no dial connection here.
    if (item->isRosterUser()) {
        connect(item.data(), &data::RosterItem::doDial, this, [this, weak] {
            if (const auto strong = weak.toStrongRef())
                dialRosterUser(strong.staticCast<data::RosterUser>());
        });
    } else if (item->isTeamEntry() || item->isDoorbell()) {
        connect(item.data(), &data::RosterItem::doDial, this, [this, weak] {
            if (const auto strong = weak.toStrongRef())
                dial(strong->phoneNumber(), QString(), QString());
        });
    } else if (item->isGroup()) {
        connect(item.data(), &data::RosterItem::doDial, this, [this, weak] {
            if (const auto strong = weak.toStrongRef())
                dialViaSettings(GroupExtensionSetting, strong->name());
        });
    }
}

namespace {

// A colleague's call whose party is known by number only.
bool awaitsItsParty(const PhonecallPtr &call)
{
    // An external call, or one without a number, cannot be matched with a roster entry by number,
    // so it does not wait for one.
    if (!call->internal() || call->participantNumber().isEmpty())
        return false;
    const data::ContactPtr participant = call->participant();
    // A participant from the roster ends the wait, so a second entry with the same number does not
    // replace the first one found.
    return !participant || !qobject_cast<data::RosterItem *>(participant.data());
}

} // namespace

bool PhonecallService::hasCallAwaitingItsParty() const
{
    const QList<PhonecallPtr> calls = account()->calls()->phonecalls();
    return std::any_of(calls.cbegin(), calls.cend(), awaitsItsParty);
}

void PhonecallService::adoptListedParticipant(const data::RosterItemPtr &item)
{
    // Called for every entry of a contact list: only the few listed calls
    // are looked at.
    if (!item || item->isHidden())
        return;
    const QString number = item->phoneNumber();
    for (const PhonecallPtr &call : account()->calls()->phonecalls()) {
        if (!awaitsItsParty(call))
            continue;
        // A group call holds a dial code instead of the group's name. The code is turned into a
        // group path for the comparison, and an empty path means that the number is not such a
        // code.
        const QString groupPath = data::resource::groupPathOfDialCode(call->participantNumber());
        const bool matches = number == call->participantNumber()
                             || (!groupPath.isEmpty() && item->isGroup() && item->name() == groupPath);
        if (!matches)
            continue;
        qCDebug(lcPhonecallService) << "call" << call->id() << "takes the listed entry" << item->name();
        call->setParticipant(item);
    }
}

void PhonecallService::dialRosterUser(const QSharedPointer<data::RosterUser> &user)
{
    // Reachable when its phone button would dial it.
    if (data::decideDial(data::dialSituationOf(*user)) == data::DialAction::Dial) {
        if (user->phoneNumber().isEmpty())
            toast(tr("Dial failed, user doesn't have a valid phone number configured."), QString());
        else
            dial(user->phoneNumber(), QString(), QString());
        return;
    }
    // In these three states of the connection the user is told that the dial failed. In any other
    // state the number is tried although the button would not dial it, and dialChecked() catches
    // an empty one.
    switch (account()->currentConnectionState()) {
    case data::Account::ConnectionSyncing:
    case data::Account::ConnectionFastForward:
    case data::Account::ConnectionLoss:
        toast(tr("Dial failed, user is not available."), QString());
        return;
    default:
        dial(user->phoneNumber(), QString(), QString());
    }
}

void PhonecallService::dial(const QString &number, const QString &deviceName, const QString &forceSetPrefix)
{
    // The result is dropped, so a caller cannot tell whether the dial went out. The user learns of
    // a refusal by toast, except for a dial already in progress, which is only logged.
    dialChecked(number, deviceName, forceSetPrefix);
}

void PhonecallService::dial(const QString &number, const QString &deviceName)
{
    dialChecked(number, deviceName, QString());
}

void PhonecallService::dial(const QString &number)
{
    dialChecked(number, QString(), QString());
}

// Checks one reason for refusal after another and stops at the first, so the user sees one message
// at most. Only when all are passed is the temporary call made and the command handed on. True
// means that the dial was handed over, not that the server took it; onSendDial() deals with a
// failure.
bool PhonecallService::dialChecked(const QString &number, const QString &deviceName, const QString &forceSetPrefix)
{
    PhonecallList *calls = account()->calls();
    if (number.isEmpty()) {
        toast(tr("Can't dial empty number"), QString());
        return false;
    }
    // A second click during a dial ends here. It must not get further, as two temporary calls
    // could not be told apart when the first event arrives.
    if (temporaryCall()) {
        qCWarning(lcPhonecallService) << "A dial is already in progress";
        return false;
    }
    if (const PhonecallPtr current = calls->activeCallOnDevice(QString())) {
        if (current->mediaCameraAvailable() || current->mediaScreenAvailable()) {
            toast(tr("Dial failed, video call is currently running"), QString());
            return false;
        }
        if (data::resource::isGroupDialCode(number)) {
            toast(tr("Can not start group call during active call"), QStringLiteral("noGroupCallDuringActiveCall"));
            return false;
        }
    }
    // One call may be joined by a second, for example to consult someone before a transfer; with
    // two listed, a third is refused.
    if (calls->callsCount() > 1) {
        toast(tr("Dial failed because we already have two calls"), QString());
        return false;
    }
    const QList<PhonecallPtr> listed = calls->phonecalls();
    if (std::any_of(listed.cbegin(), listed.cend(), [](const PhonecallPtr &call) { return call->isSystemCall(); })) {
        toast(tr("Current call is a system call, can not create a new phonecall!"), QStringLiteral("systemCallActive"));
        return false;
    }
    if (calls->hasGroupCall()) {
        toast(tr("Current call is a group call, can not create a new phonecall!"), QStringLiteral("groupCallActive"));
        return false;
    }
    if (calls->hasRingingCall()) {
        toast(tr("There's already a ringing call, can not create a new phonecall!"),
              QStringLiteral("ringingCallActive"));
        return false;
    }
    if (number == account()->phoneNumber()) {
        toast(tr("Can not dial own phone number"), QString());
        return false;
    }
    // Shared with dialViaSettings(). It shows its own message, so none is added here.
    if (dialRefused())
        return false;

    auto dial = QSharedPointer<vx::cmd::base::Dial>::create();
    // An empty name stands for the selected device. The connection made in
    // onSelectedDeviceChanged() passes the device's name instead.
    dial->setDevice(deviceName.isEmpty() ? account()->devices()->selectedDeviceIdentifier() : deviceName);
    dial->setTarget(number);
    const PhonecallPtr call = createOutboundTemporaryCall(number, dial->device());
    // Only a call to an outside number gets a prefix; a colleague's number is dialled as it
    // stands.
    if (!call->internal())
        dial->setPrefix(outboundPrefix(forceSetPrefix));
    // onSendDial() runs within this statement. When it returns the request has been passed on, and
    // the call may already have failed.
    emit doSendDial(dial, call);
    return true;
}

data::OutboundRulePtr PhonecallService::activeOutboundRule(QString *route) const
{
    // Without a controller the route is not written, so callers start with an empty string and
    // test the returned rule before they use the route.
    if (!registry() || !registry()->containsImplementation<OutboundRuleControllerInterface>())
        return {};
    const auto controller = registry()->implementation<OutboundRuleControllerInterface>();
    *route = controller->activeRoute();
    if (data::OutboundRulePtr rule = account()->outboundRuleList()->ruleByName(*route))
        return rule;
    // The list is fetched only when a route picker opens; until then the
    // selected rule of the last handshake or change event stands for it.
    const data::OutboundRulePtr selected = controller->selectedRule();
    // The selected rule stands in only if its contact's name is the active route. Without this
    // check the prefix of another route could be dialled.
    if (selected && selected->contact() && selected->contact()->name() == *route)
        return selected;
    qCDebug(lcPhonecallService) << "No outbound route found for" << *route;
    return {};
}

QString PhonecallService::outboundPrefix(const QString &forceSetPrefix) const
{
    QString route;
    const data::OutboundRulePtr rule = activeOutboundRule(&route);
    // Without a rule even a forced prefix is ignored.
    if (!rule)
        return QString();
    QString prefix;
    // With the rule's prefix "7" on a route "work", the result is "7", and a forced "9" gives "9".
    // On the route "default" a forced "7" equals the rule's own prefix and so falls through to the
    // second test, which adds nothing.
    if (!forceSetPrefix.isEmpty() && forceSetPrefix != rule->prefix())
        prefix = forceSetPrefix;
    else if (route != QLatin1String("default"))
        prefix = rule->prefix();
    // The user's own identity carries the word "default", which dials with
    // no prefix at all.
    return prefix == QLatin1String("default") ? QString() : prefix;
}

QString PhonecallService::transferPrefix() const
{
    QString route;
    const data::OutboundRulePtr rule = activeOutboundRule(&route);
    // Unlike outboundPrefix(), this uses the rule's prefix on the route "default" as well; only a
    // prefix that is itself the word "default" is left out.
    if (!rule || rule->prefix() == QLatin1String("default"))
        return QString();
    return rule->prefix();
}

void PhonecallService::dialViaSettings(const QString &viaSettings)
{
    dialViaSettings(viaSettings, QString());
}

void PhonecallService::dialViaSettings(const QString &viaSettings, const QString &name)
{
    // A name below "groups/" is a group to be called, and any other is sent as the target
    // unchanged. The voicemail dials pass an empty name, so here an empty target is valid, unlike
    // in dialChecked().
    const bool groupDial = name.startsWith(QLatin1String("groups/"));
    if (temporaryCall()) {
        qCWarning(lcPhonecallService) << "A dial is already in progress";
        return;
    }
    if (groupDial && account()->calls()->activeCallOnDevice(QString())) {
        toast(tr("Can not start group call during active call"), QStringLiteral("noGroupCallDuringActiveCall"));
        return;
    }
    if (dialRefused())
        return;
    auto dial = QSharedPointer<vx::cmd::base::Dial>::create();
    dial->setViasetting(viaSettings);
    dial->setDevice(account()->devices()->selectedDeviceIdentifier());
    QString target = name;
    data::ContactPtr participant;
    if (groupDial) {
        // The server is given the id taken from the path, while the roster is searched by the
        // whole path. The lookup must therefore use the name and not the shortened target.
        target = data::resource::idStringOf(name);
        participant = account()->roster()->find(name);
    }
    // Marked internal, so no outbound prefix comes into play. Without a participant the call gets
    // a plain contact with the target as its number.
    const PhonecallPtr call = createTemporaryCall(target, dial->device(), true, participant, true, false);
    dial->setTarget(target);
    emit doSendDial(dial, call);
}

void PhonecallService::fetchVCardAndDial(const QString &userBareJid)
{
    const data::RosterItemPtr item = account()->roster()->findByBareJid(userBareJid);
    if (!item || !item->isRosterUser()) {
        qCCritical(lcPhonecallService) << "Can't find user with bareJid" << userBareJid;
        toast(tr("Dial failed."), QString());
        return;
    }
    // The first number that arrives dials once and ends the wait.
    auto *context = new QObject(this);
    // The context is the timer's parent and the receiver of both connections. Deleting it stops
    // the timer and ends the wait for the number together, so whichever comes first cancels the
    // other.
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::CoarseTimer);
    connect(timer, &QTimer::timeout, context, [this, context] {
        toast(tr("Dial failed."), QString());
        context->deleteLater();
    });
    connect(item.data(), &data::Contact::phoneNumberChanged, context, [this, context, userBareJid] {
        // The user is looked up again by JID, as the entry may have left the roster during the
        // wait. If it has, nothing is dialled and the timeout reports the failure.
        const data::RosterItemPtr user = account()->roster()->findByBareJid(userBareJid);
        if (!user || !user->isRosterUser())
            return;
        // Deletion is put off until control is back in the event loop; deleting the context
        // directly would destroy the connection whose code is running.
        context->deleteLater();
        dial(user->phoneNumber(), QString(), QString());
    });
    timer->start(FetchVCardDialTimeoutMs);
}

PhonecallPtr PhonecallService::createOutboundTemporaryCall(const QString &number, const QString &device)
{
    const data::RosterItemPtr item = account()->roster()->findByPhoneNumber(number);
    // A phonebook entry is an outside party: the call still shows it as its participant, but
    // counts as external and gets a prefix in dialChecked().
    const bool internal = item && !item->isPhonebookEntry();
    return createTemporaryCall(number, device, internal, item, true, false);
}

PhonecallPtr PhonecallService::createTemporaryCall(const QString &number, const QString &device, bool internal,
                                                   const data::ContactPtr &participant, bool outbound, bool fromPush)
{
    // Owned by its shared pointers only.
    auto call = PhonecallPtr::create();
    // The call is returned unlisted, and the caller decides when addPhonecall() makes it visible.
    // The timeout below starts now, so it also covers the time before that.
    call->setIsFromPush(fromPush);
    call->setImmediatelyBusy(false);
    call->setInternal(internal);
    call->setOutbound(outbound);
    call->setParticipantNumber(number);
    if (participant) {
        call->setParticipant(participant);
    } else {
        const data::ContactPtr contact = data::Contact::create(QString());
        contact->setPhoneNumber(number);
        call->setParticipant(contact);
    }
    // If the dial does not use the selected device, no preferred device is set here, and
    // onSendDial() then lists the call without parking it.
    resolvePreferredDevice(call, device);
    call->setState(Phonecall::Ringing);

    const QWeakPointer<Phonecall> weak = call;
    // A dial that ends without a server id takes its participant along, so
    // that no later call is named after it.
    connect(call.data(), &Phonecall::finished, this, [this, weak] {
        const PhonecallPtr strong = weak.toStrongRef();
        // The test for a temporary call matters: when a call that has its server id ends, the
        // participant noted by then may belong to a newer dial and must stay.
        if (strong && strong->isTemporaryCall())
            m_pendingDialParticipant.clear();
    });
    QTimer::singleShot(m_temporaryCallTimeoutMs, Qt::CoarseTimer, this, [this, weak] {
        const PhonecallPtr pending = weak.toStrongRef();
        // The timeout has nothing to do if the call is gone, has ended or was given its server id
        // by an event.
        if (!pending || pending->isFinished() || !pending->isTemporaryCall())
            return;
        qCInfo(lcPhonecallService) << "Timeout reached for initializing temporary call, clean up again!";
        pending->finish(false);
        // Only an outbound call brings a message and the busy tone. An incoming one ends quietly,
        // though establishCallFailed reports both. failCall() is not used here because it asks for
        // the tone in either direction.
        if (pending->outbound()) {
            toast(tr("Failed to establish call"), QString());
            emit playBusyRequested();
        }
        emit establishCallFailed(pending->outbound());
    });
    qCDebug(lcPhonecallService) << "Created temporary call object for number" << call->participantNumber();
    emit tempCallCreated();
    return call;
}

bool PhonecallService::dialRefused()
{
    // Each refusal also clears the participant noted for the dial, so that it cannot turn up on a
    // later call dialled another way.
    if (account()->devices()->isSelectedDeviceGsmOnly()) {
        toast(tr("Dial failed because you don't have a phone"), QString());
        m_pendingDialParticipant.clear();
        return true;
    }
    if (account()->calls()->hasGroupCall()) {
        toast(tr("Current call is a group call, can not create a new phonecall!"), QStringLiteral("groupCallActive"));
        m_pendingDialParticipant.clear();
        return true;
    }
    return false;
}

void PhonecallService::onSendDial(QSharedPointer<vx::cmd::base::Dial> dial, PhonecallPtr temporaryCall)
{
    auto *dispatcher = new IQDispatcher(m_connectionService, m_connectionService.data());
    dispatcher->addListener<vx::cmd::base::Success>();
    // The answer may come late, after this dial's call has ended (a hangup
    // event) and another dial has begun: it speaks only for its own call.
    const QWeakPointer<Phonecall> dialled = temporaryCall;
    // Connected before the request is sent, because send() can fail at once when offline.
    // Connected later, this would miss that failure and leave the call ringing until its timeout.
    connect(dispatcher, &IQDispatcher::requestFailed, this, [this, dialled](const QString &reason, int) {
        const PhonecallPtr call = dialled.toStrongRef();
        if (!call || call->isFinished() || !call->isTemporaryCall()) {
            qCInfo(lcPhonecallService) << "Dial failed after its call had ended:" << reason;
            return;
        }
        // The reason also serves as the toast's tag, trimmed and in lower case: " No Route " is
        // shown as received and tagged "no route".
        if (reason.isEmpty())
            toast(tr("Dial failed."), QStringLiteral("dialFailed"));
        else
            toast(tr("Dial failed. Reason: %1").arg(reason), reason.trimmed().toLower());
        failCall(call);
    });
    // The request leaves before the call's views are built. The dispatcher
    // owns the command it sends.
    dispatcher->send(new vx::cmd::base::Dial(*dial), false);
    // Refused at once (offline): its failure has ended it.
    if (temporaryCall->isFinished())
        return;
    const data::DevicePtr device = temporaryCall->preferredDevice();
    // With the integrated softphone the call is parked and listed when the time is up or an event
    // arrives, whichever comes first. Until then temporaryCall() finds it in m_pendingDial, so a
    // second dial is still refused.
    if (hasSoftphone() && device && device->isIntegratedSoftphone()) {
        m_pendingDial = temporaryCall;
        QTimer::singleShot(PendingDialShowMs, Qt::PreciseTimer, this, &PhonecallService::showPendingDial);
        return;
    }
    addPhonecall(temporaryCall);
}

// --- call control

void PhonecallService::acceptCall(Phonecall *phonecall)
{
    const PhonecallPtr call = strongCall(phonecall);
    if (!call)
        return;
    // The offhook command names the channel to be answered, so without one on the preferred device
    // there is nothing to send.
    if (call->channelForPreferredDevice().isEmpty()) {
        qCCritical(lcPhonecallService)
                << "Can't accept the call because the channel for the preferred device could not be found";
        return;
    }
    if (call->state() != Phonecall::Ringing) {
        qCCritical(lcPhonecallService) << "Can't accept call which is not in ringing state";
        return;
    }
    if (call->outbound()) {
        qCDebug(lcPhonecallService) << "hangup call:" << call->id();
        emit call->doHangup();
    }
    const data::DevicePtr device = call->preferredDevice();
    if (!device || !device->hasCapability(QStringLiteral("offhook"))) {
        qCCritical(lcPhonecallService) << "Can't accept call because device doesn't have offhook capability";
        return;
    }
    // The running calls are held before the new one is answered. This goes through their own
    // signal, so holdCall() applies its checks to each of them.
    for (const PhonecallPtr &busy : account()->calls()->phonecallsInState(Phonecall::Busy))
        emit busy->doHold();
    auto *offhook = new vx::cmd::phone::Offhook;
    offhook->setChannel(call->channelForPreferredDevice());
    offhook->setDevice(identifierOf(device));
    auto *dispatcher = new IQDispatcher(m_connectionService, m_connectionService.data());
    dispatcher->addListener<vx::cmd::base::Success>();
    // A failure is only shown. The call is not changed here, so it can be accepted again as long
    // as it rings.
    connect(dispatcher, &IQDispatcher::requestFailed, this, [this](const QString &reason, int) {
        if (reason.isEmpty())
            toast(tr("Offhook failed."), QString());
        else
            toast(tr("Offhook failed. Reason: %1").arg(reason), QString());
    });
    // Emitted before the request leaves, so that directly connected receivers have run by the time
    // the command is sent.
    emit willSendOffhook();
    dispatcher->send(offhook, true);
}

void PhonecallService::hangupCall(Phonecall *phonecall)
{
    const PhonecallPtr call = strongCall(phonecall);
    if (!call)
        return;
    qCDebug(lcPhonecallService) << "Send hangup for call " << call->id();
    // Noted now, because the call may have received its server id by the time the reply arrives.
    const bool temporary = call->isTemporaryCall();
    const QWeakPointer<Phonecall> weak = call;
    auto *dispatcher = new IQDispatcher(m_connectionService, m_connectionService.data());
    // The clean-up belongs to this call object only; a temporary call is
    // over already, and a newer dial must not end with it.
    dispatcher->addListener<vx::cmd::base::Success>([this, weak, temporary](const vx::cmd::base::Success &) {
        if (temporary)
            return;
        // Success confirms the command, while the call itself normally ends with a hangup event.
        // If none comes in this time, the call is finished here, unless it has ended or left the
        // list meanwhile.
        QTimer::singleShot(HangupCleanupMs, Qt::CoarseTimer, this, [this, weak] {
            const PhonecallPtr strong = weak.toStrongRef();
            if (!strong || strong->isFinished() || !account()->calls()->phonecalls().contains(strong))
                return;
            qCInfo(lcPhonecallService) << "Did not receive hangup for already ended" << strong->id()
                                       << " call after 2.5s, cleaning up";
            strong->finish(false);
        });
    });
    connect(dispatcher, &IQDispatcher::requestFailed, this, [this, weak](const QString &reason, int code) {
        qCDebug(lcPhonecallService) << "Failed to send hangup" << reason << code;
        // If the call no longer exists this passes null, which failCall() accepts.
        failCall(weak.toStrongRef());
    });
    auto *hangup = new vx::cmd::base::Hangup;
    hangup->setPhonecall(QString::number(call->id()));
    dispatcher->send(hangup, false);
    // A temporary call cannot count on a hangup event under its own id, so it ends right after the
    // request has been passed on. The later replies then find it finished.
    if (temporary)
        failCall(call);
}

void PhonecallService::holdCall(Phonecall *phonecall)
{
    sendHold(phonecall, Phonecall::Busy, "Can't hold call which is not in busy state",
             "Can't hold call because device doesn't have hold capability");
}

void PhonecallService::unholdCall(Phonecall *phonecall)
{
    sendHold(phonecall, Phonecall::Hold, "Can't unhold call which is not in hold state",
             "Can't unhold call because device doesn't have hold capability");
}

// Hold and resume are one command that toggles the call's hold on its device.
void PhonecallService::sendHold(Phonecall *phonecall, int expectedState, const char *wrongState,
                                const char *noCapability)
{
    const PhonecallPtr call = strongCall(phonecall);
    if (!call)
        return;
    // Since the same command holds and resumes, the state check gives it its direction: without
    // it, asking to hold a call that is already held would resume it.
    if (call->state() != expectedState) {
        qCCritical(lcPhonecallService) << wrongState;
        return;
    }
    const data::DevicePtr device = call->preferredDevice();
    if (!device || !device->hasCapability(QStringLiteral("hold"))) {
        qCCritical(lcPhonecallService) << noCapability;
        return;
    }
    auto *hold = new vx::cmd::phone::Hold;
    hold->setChannel(call->currentChannel());
    hold->setDevice(identifierOf(device));
    m_connectionService->sendCommand(hold, true);
}

void PhonecallService::transferCall(Phonecall *phonecall, const QString &target)
{
    const PhonecallPtr call = strongCall(phonecall);
    if (!call)
        return;
    // An incoming call may be passed on while it still rings; an outbound one must be answered
    // first.
    if (call->state() == Phonecall::Ringing && call->outbound()) {
        qCCritical(lcPhonecallService) << "Can't Transfer a outbound call which is in Ringing state";
        return;
    }
    const data::DevicePtr device = call->preferredDevice();
    if (!device || !device->hasCapability(QStringLiteral("transfer"))) {
        qCCritical(lcPhonecallService) << "Can't transfer call because device doesn't have transfer capability";
        return;
    }
    auto *transfer = new vx::cmd::base::Transfer;
    transfer->setPhonecall(call->id());
    transfer->setTarget(target);
    // A number known to the roster or a group path is reached inside the telephone system and goes
    // without a prefix. Any other target gets that of the active outbound rule.
    const bool colleague =
            account()->roster()->findByPhoneNumber(target) || target.startsWith(QLatin1String("groups/group-"));
    if (!colleague)
        transfer->setPrefix(transferPrefix());
    m_connectionService->sendCommand(transfer, true);
}

void PhonecallService::attendedTransferCall(Phonecall *phonecall)
{
    const data::DevicePtr device = deviceForJoiningHeldCall(
            phonecall, QStringLiteral("transfer"), "Can't do attended transfer for call which is not on BUSY state",
            "Can't transfer call because device doesn't have transfer capability",
            "For attended transfer you need to have one call which is on HOLD");
    if (!device)
        return;
    auto *transfer = new vx::cmd::phone::Transfer;
    // The lookup cannot give null here: a device is returned only after the same call was found in
    // the list.
    transfer->setTarget(strongCall(phonecall)->currentChannel());
    transfer->setDevice(identifierOf(device));
    m_connectionService->sendCommand(transfer, true);
}

// The device of a busy call that is to be joined with the one held call
// (attended transfer, conference); null, with the matching log line, when the
// call is not busy, its device lacks the capability or not exactly one call
// is held.
data::DevicePtr PhonecallService::deviceForJoiningHeldCall(Phonecall *phonecall, const QString &capability,
                                                           const char *notBusy, const char *noCapability,
                                                           const char *noHeldCall)
{
    const PhonecallPtr call = strongCall(phonecall);
    if (!call)
        return {};
    if (call->state() != Phonecall::Busy) {
        qCCritical(lcPhonecallService) << notBusy;
        return {};
    }
    const data::DevicePtr device = call->preferredDevice();
    if (!device || !device->hasCapability(capability)) {
        qCCritical(lcPhonecallService) << noCapability;
        return {};
    }
    // With no held call there is nothing to join, and with two it would be open which one is
    // meant.
    if (account()->calls()->holdCallCount() != 1) {
        qCCritical(lcPhonecallService) << noHeldCall;
        return {};
    }
    return device;
}

void PhonecallService::transferBoth(Phonecall *phonecall, const QString &target)
{
    const PhonecallPtr call = strongCall(phonecall);
    if (!call)
        return;
    auto *transfer = new vx::cmd::base::Transfer;
    transfer->setPhonecall(call->id());
    transfer->setTarget(target);
    // This flag is what sets the command apart from the one transferCall() sends. The call is
    // named by its id, so no device or channel is needed.
    transfer->setBoth(true);
    m_connectionService->sendCommand(transfer, true);
}

void PhonecallService::createConference(Phonecall *phonecall)
{
    const data::DevicePtr device = deviceForJoiningHeldCall(
            phonecall, QStringLiteral("conference"), "Can't create conference for call which is not on BUSY state",
            "Can't create conference call because device doesn't have conference capability",
            "For conference call er you need to have one call which is on HOLD");
    if (!device)
        return;
    // Checked after the device, so the message about video appears only when a conference would
    // otherwise be possible.
    if (account()->calls()->hasAnyVideoInCall()) {
        toast(tr("Can not create conference, video or screensharing is still active"),
              QStringLiteral("videoInCallActive"));
        return;
    }
    // The command carries the device and names neither call. The checks for one busy and exactly
    // one held call must therefore come before it.
    auto *conference = new vx::cmd::phone::Conference;
    conference->setDevice(identifierOf(device));
    m_connectionService->sendCommand(conference, true);
}

void PhonecallService::sendDtmf(Phonecall *phonecall, const QString &dtmfDigits)
{
    const PhonecallPtr call = strongCall(phonecall);
    if (!call)
        return;
    // Digits are sent only while the call is connected; a ringing or held call is left alone.
    if (call->state() != Phonecall::Busy) {
        qCCritical(lcPhonecallService) << "Can't send DTMF for call which is not on BUSY state";
        return;
    }
    const data::DevicePtr device = call->preferredDevice();
    if (!device) {
        qCCritical(lcPhonecallService) << "Can't send DMTF because device it's not valid";
        return;
    }
    auto *dtmf = new vx::cmd::phone::Dtmf;
    dtmf->setChannel(call->currentChannel());
    dtmf->setDevice(identifierOf(device));
    dtmf->setDigits(dtmfDigits);
    m_connectionService->sendCommand(dtmf, false);
}

void PhonecallService::sendCallerIdUpdate(const PhonecallPtr &call, const QString &name)
{
    // The call must be in the list, so a dial that is still parked sends nothing. The null test
    // comes first to keep null from being searched for.
    if (!call || !account()->calls()->phonecalls().contains(call)) {
        qCDebug(lcPhonecallService) << "CallerID update failed, invalid call given!";
        return;
    }
    auto *update = new vx::cmd::base::CallerIdUpdate;
    update->setChannel(call->currentChannel());
    update->setName(name);
    auto *dispatcher = new IQDispatcher(m_connectionService, m_connectionService.data());
    // Both listeners only log and capture nothing, so they do not depend on the call or this
    // service still existing when the answer comes.
    dispatcher->addListener<vx::cmd::base::Success>([](const vx::cmd::base::Success &success) {
        qCInfo(lcPhonecallService) << "CallerID update success: " << success.message();
    });
    dispatcher->addListener<vx::cmd::base::Failure>([](const vx::cmd::base::Failure &failure) {
        qCCritical(lcPhonecallService) << "CallerID update failed: " << failure.message();
    });
    dispatcher->send(update, false);
}

void PhonecallService::applyPhonebookEntry(const PhonecallPtr &call, const data::PhonebookEntryPtr &entry)
{
    if (call)
        call->setPhonebookEntry(entry);
}

void PhonecallService::refreshParticipantAvatar(const PhonecallPtr &call)
{
    if (call)
        IdentityService::applyGeneratedAvatar(call->participant());
}

void PhonecallService::fetchChain(data::PhonecallChain *phonecallChain)
{
    // Without an id there is no chain to ask for, and the records stay as they are.
    if (!phonecallChain || phonecallChain->id().isEmpty())
        return;
    auto *find = new vx::cmd::phonecall::FindChain;
    find->setChain(phonecallChain->id());
    // The request goes with the chain.
    auto *dispatcher = new IQDispatcher(m_connectionService, phonecallChain);
    QPointer<data::PhonecallChain> chain(phonecallChain);
    // The records go to the chain alone, so a reply that arrives after the call has left the list
    // can still fill a view that holds the chain.
    dispatcher->addListener<vx::cmd::phonecall::PhonecallRecordList>(
            [this, chain](const vx::cmd::phonecall::PhonecallRecordList &records) {
                if (chain)
                    chain->setRecords(records, account()->username());
            });
    dispatcher->send(find, false);
}

void PhonecallService::onStreamAdded(const QSharedPointer<data::ui::MediaStream> &stream)
{
    if (!stream || !stream->isPublished())
        return;
    // The stream's path tells which call it belongs to. A path without a call id belongs to no
    // phone call, and the stream is ignored.
    const QString id = data::resource::phonecallIdOfMediaPath(stream->effectiveName());
    if (id.isEmpty())
        return;
    for (const PhonecallPtr &call : account()->calls()->phonecalls())
        if (QString::number(call->id()) == id)
            call->addMediaStream(stream);
}

void PhonecallService::onStreamRemoved(const QSharedPointer<data::ui::MediaStream> &stream)
{
    if (!stream)
        return;
    // Unlike on adding, the published flag is not asked for, so a stream that lost it meanwhile is
    // still taken off its call. The effective name must be the one it was added under.
    const QString id = data::resource::phonecallIdOfMediaPath(stream->effectiveName());
    if (id.isEmpty())
        return;
    for (const PhonecallPtr &call : account()->calls()->phonecalls())
        if (QString::number(call->id()) == id)
            call->removeMediaStream(stream->effectiveName());
}

} // namespace service
