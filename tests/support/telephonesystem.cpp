/*
 * Plays a telephone system for one user: it takes the client's commands, keeps the user's live and
 * ended calls, and pushes channel, record and pickup events through the TestServer. answer() picks
 * a handler, which checks the request and replies at once, while the effect mostly follows from a
 * zero timer so that the reply goes out first. A desk phone's calls are moved on by those timers;
 * a softphone's commands go to the client or the SIP side, whose sip...() reports then move the
 * call. setState() and end() carry most changes, and end() moves a call from m_calls to m_ended
 * and logs it. Pointers into m_calls go stale when that list changes, so timers keep ids and look
 * calls up again.
 */
#include "telephonesystem.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include "call.pb.h"
#include "event.pb.h"
#include "proto/timestamps.h"
#include "testserver.h"

namespace vxtest {

namespace {

// The server settings a dial "via settings" names.
const QString kGroupSetting = QStringLiteral("sys.asterisk.dialplan.global.group.extension");
const QString kVoicemailSetting = QStringLiteral("sys.asterisk.dialplan.global.voicebox.watched.value");
const QString kRedirectionSetting = QStringLiteral("sys.asterisk.dialplan.global.voicebox.aliasset.value");

qint64 wallClockMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

} // namespace

TelephoneSystem::TelephoneSystem(TestServer &server, QObject *parent) : QObject(parent), m_server(server) {}

TelephoneSystem::~TelephoneSystem() = default;

// Fills the directory that party() reads, keyed by number. The user's own name must be known in
// m_user beforehand, or the user's own contact lands in the directory like a colleague.
void TelephoneSystem::setDirectory(const QList<vx::proto::contact::Contact> &contacts)
{
    for (const auto &contact : contacts) {
        const QString name = text(contact.name());
        Party party;
        party.name = text(contact.display_name().value());
        // "contacts/user-7" becomes "users/user-7". Queues and doorbells get prefixes of their own
        // below, and other kinds of contact are skipped.
        party.resource = QString(name).replace(QStringLiteral("contacts/"), QStringLiteral("users/"));
        if (contact.has_usercontact()) {
            party.number = text(contact.usercontact().extension().value());
            party.user = text(contact.usercontact().username().value());
        } else if (contact.has_queuecontact()) {
            party.number = text(contact.queuecontact().extension().value());
            party.resource = QString(name).replace(QStringLiteral("contacts/"), QStringLiteral("queues/"));
        } else if (contact.has_doorbellcontact()) {
            party.number = text(contact.doorbellcontact().extension().value());
            party.resource = QString(name).replace(QStringLiteral("contacts/"), QStringLiteral("telephony/"));
            // A doorbell has no user name, from which newCall() would otherwise see that a party
            // is internal.
            party.internal = true;
        } else {
            continue;
        }
        // The user's own contact only supplies the resource name for the journal; it is not a
        // party to call.
        if (party.user == m_user.user && !party.user.isEmpty()) {
            m_user.resource = party.resource;
            continue;
        }
        // A contact without a number cannot be dialled. A later contact with the same number
        // replaces the earlier one.
        if (!party.number.isEmpty())
            m_directory.insert(party.number, party);
    }
}

void TelephoneSystem::addParty(const Party &party)
{
    m_directory.insert(party.number, party);
}

void TelephoneSystem::addDeskPhone(const QString &name, const QString &id)
{
    // A known name is not added twice, but a further id can still be attached to it. The first
    // desk phone added is the default for command().
    if (!m_deskPhones.contains(name))
        m_deskPhones.append(name);
    if (!id.isEmpty())
        m_deviceIds.insert(id, name);
}

void TelephoneSystem::addSoftphone(const QString &name, const QString &id)
{
    // The first softphone added is the one that calls reported by the SIP side are placed on.
    if (!m_softphones.contains(name))
        m_softphones.append(name);
    if (!id.isEmpty())
        m_deviceIds.insert(id, name);
}

// Never fails: a number missing from the directory becomes an outside party on a trunk, with no
// name and no user, and so not internal.
TelephoneSystem::Party TelephoneSystem::party(const QString &number) const
{
    if (m_directory.contains(number))
        return m_directory.value(number);
    Party outside;
    outside.number = number;
    outside.resource = QStringLiteral("trunks/trunk-1");
    return outside;
}

// Searches live calls only. The pointer holds until a call is added to or removed from m_calls.
TelephoneSystem::Call *TelephoneSystem::find(qint64 id)
{
    for (Call &call : m_calls)
        if (call.id == id)
            return &call;
    return nullptr;
}

// An empty device matches any, as hangup(), startRecord() and the sip...() reports use it. For a
// call over SIP the channel is the Call-ID.
TelephoneSystem::Call *TelephoneSystem::findChannel(const QString &device, const QString &channel)
{
    for (Call &call : m_calls)
        if (call.channel == channel && (device.isEmpty() || call.device == device))
            return &call;
    return nullptr;
}

// Returns a copy, so the caller may keep it. Ended calls are found too.
std::optional<TelephoneSystem::Call> TelephoneSystem::call(qint64 id) const
{
    for (const Call &each : m_calls + m_ended)
        if (each.id == id)
            return each;
    return std::nullopt;
}

std::optional<TelephoneSystem::Call> TelephoneSystem::callOnChannel(const QString &channel) const
{
    // Live calls come first, so a running call wins over an ended one on the same channel.
    for (const Call &each : m_calls + m_ended)
        if (each.channel == channel)
            return each;
    return std::nullopt;
}

QHash<QString, QString> TelephoneSystem::voicemailFolders() const
{
    QHash<QString, QString> folders;
    for (const Voicemail &each : m_voicemails)
        folders.insert(each.id, each.folder);
    return folders;
}

QStringList TelephoneSystem::voicemailEvents() const
{
    QStringList events;
    for (const Voicemail &each : m_voicemails)
        events.append(each.journalEvent);
    return events;
}

QList<TelephoneSystem::Call *> TelephoneSystem::liveCalls(const QString &device)
{
    QList<Call *> calls;
    for (Call &call : m_calls)
        if (call.device == device)
            calls.append(&call);
    return calls;
}

// Adds a call without telling anyone; the caller sets its state and sends the events. The returned
// reference is good until the next change to m_calls, so callers that go on later take the id.
TelephoneSystem::Call &TelephoneSystem::newCall(const QString &device, const QString &channel, bool outbound,
                                                const Party &other)
{
    Call call;
    call.id = m_nextCallId++;
    call.device = device;
    // Calls over SIP bring their Call-ID; others get a made-up channel, such as "SIP/desk-12" for
    // call 12 on the device "desk".
    call.channel = channel.isEmpty() ? QStringLiteral("SIP/%1-%2").arg(device).arg(call.id) : channel;
    call.chain = QStringLiteral("chain-%1").arg(call.id);
    call.outbound = outbound;
    call.party = other;
    // Internal means a colleague with a user name, or a party marked so, such as a doorbell.
    call.internal = !other.user.isEmpty() || other.internal;
    call.startedMs = now();
    call.recordNumber = 1;
    m_calls.append(call);
    return m_calls.last();
}

// Sends the call as it stands, under the given event type, which need not equal its state: a
// resumed call is "busy" but is announced as "unhold".
void TelephoneSystem::pushEvent(const Call &call, const QString &type)
{
    ServerMessage msg;
    auto *event = msg.mutable_channelevent();
    event->set_phonecallid(quint64(call.id));
    event->set_eventtype(type.toStdString());
    event->set_eventid(call.channel.toStdString());
    event->set_chain(call.chain.toStdString());
    event->set_device(call.device.toStdString());
    event->set_outbound(call.outbound);
    event->set_internal(call.internal);
    event->set_username(m_user.user.toStdString());
    const Party &self = m_user;
    // Source is whoever called. For an outbound call that is the user, otherwise the other party;
    // a party without a name shows its number.
    const Party &from = call.outbound ? self : call.party;
    const Party &to = call.outbound ? call.party : self;
    event->set_sourcenumber(from.number.toStdString());
    event->set_sourcename((from.name.isEmpty() ? from.number : from.name).toStdString());
    event->set_targetnumber(to.number.toStdString());
    event->set_targetname((to.name.isEmpty() ? to.number : to.name).toStdString());
    // Left out until the call has been connected, so its presence tells an answered call from a
    // ringing one.
    if (call.busySinceMs > 0)
        *event->mutable_busysince() = vx::proto::timestampFromMSecs(call.busySinceMs);
    m_server.push(msg);
}

// Updates times and state first and sends events afterwards, so that the event carries the new
// values.
void TelephoneSystem::setState(Call &call, const QString &state)
{
    // Kept because the same new state "busy" means an answer after "ringing" and a resume after
    // "hold".
    const QString before = call.state;
    // Stamped once: a call that comes back from hold keeps its first connect time.
    if (state == QLatin1String("busy") && call.busySinceMs == 0)
        call.busySinceMs = now();
    countHold(call, state);
    call.state = state;
    QString type = state;
    if (state == QLatin1String("busy") && before == QLatin1String("hold"))
        type = QStringLiteral("unhold");
    pushEvent(call, type);
    // A connected call may be recorded: the rule's permission comes with
    // its first record event.
    if (state == QLatin1String("busy") && before == QLatin1String("ringing"))
        pushRecordEvent(call, QStringLiteral("stop"));
    // Slots may end calls and so change m_calls, so the id is read before the signal and the call
    // is not touched after it.
    const qint64 id = call.id;
    emit callChanged(id, state);
}

// Keeps the hold time by holdSinceMs, which is nonzero just while on hold. Held from 10000 to
// 14000, a call gains 4000 ms and one hold; repeating a state changes nothing.
void TelephoneSystem::countHold(Call &call, const QString &state)
{
    const bool held = state == QLatin1String("hold");
    if (held && call.holdSinceMs == 0) {
        call.holdSinceMs = now();
        ++call.holdCount;
    } else if (!held && call.holdSinceMs > 0) {
        call.heldMs += now() - call.holdSinceMs;
        call.holdSinceMs = 0;
    }
}

// The file name "rec-" plus the call id is the same one that findRecord() and the journal use.
// Type "stop" is also sent for a call that was never recorded, just to carry the permission.
void TelephoneSystem::pushRecordEvent(const Call &call, const QString &type)
{
    ServerMessage msg;
    auto *event = msg.mutable_recordevent();
    event->set_phonecallid(int(call.id));
    event->set_eventtype(type.toStdString());
    event->set_eventid(QStringLiteral("record-%1-%2").arg(call.id).arg(type).toStdString());
    event->set_ruleid(1);
    event->set_permission("allow");
    event->set_identity(m_user.user.toStdString());
    event->set_file(QStringLiteral("rec-%1").arg(call.id).toStdString());
    event->set_headchannel(call.channel.toStdString());
    m_server.push(msg);
}

// Finishes a live call: closes its recording and its hold, sends the hangup, moves it to m_ended
// and logs it. It takes an id because it often runs from a timer; an id that is no longer live is
// ignored.
void TelephoneSystem::end(qint64 id, const QString &result)
{
    Call *live = find(id);
    if (!live)
        return;
    // The first result stays. A transfer marks the call before its hang-up arrives, so the later
    // "hangup" does not overwrite it.
    if (live->result.isEmpty())
        live->result = result;
    // A recording still running is counted up to now, and the client is told that it stopped.
    if (live->recording) {
        live->recording = false;
        live->recordedMs += now() - live->recordingSinceMs;
        pushRecordEvent(*live, QStringLiteral("stop"));
    }
    // Any state other than "hold" closes an open hold, so the held time is complete before the
    // call is filed.
    countHold(*live, QStringLiteral("hangup"));
    live->endedMs = now();
    live->state = QStringLiteral("hangup");
    pushEvent(*live, QStringLiteral("hangup"));
    // Copied before the removal, which leaves live dangling; from here on only the copy is used.
    const Call ended = *live;
    m_calls.removeIf([id](const Call &each) { return each.id == id; });
    m_ended.append(ended);
    // The log entry's id is kept with the ended call so that the two can be matched later.
    m_ended.last().journalEvent = pushJournal(ended);
    emit callChanged(id, QStringLiteral("hangup"));
}

QString TelephoneSystem::pushJournal(const Call &call)
{
    // Into the event log, as the server records every call: every session
    // of the user gets it, and a later replay too.
    vx::proto::event::Event event;
    // Stand-by names are used when a side has no resource of its own, so source and target are
    // always filled.
    const QString self = m_user.resource.isEmpty() ? QStringLiteral("users/user-42") : m_user.resource;
    const QString other = call.party.resource.isEmpty() ? QStringLiteral("trunks/trunk-1") : call.party.resource;
    event.set_source((call.outbound ? self : other).toStdString());
    event.set_target((call.outbound ? other : self).toStdString());
    *event.mutable_update_time() = vx::proto::timestampFromMSecs(now());
    auto *entry = event.mutable_payload()->mutable_call_journalentry();
    entry->set_inbound(!call.outbound);
    // Milliseconds are cut to whole seconds, 95400 to 95, and a start that lies ahead of now()
    // counts as 0.
    entry->set_duration(quint64(qMax<qint64>(0, now() - call.startedMs) / 1000));
    if (call.busySinceMs > 0)
        entry->set_connected(quint64(qMax<qint64>(0, now() - call.busySinceMs) / 1000));
    entry->set_display_name((call.party.name.isEmpty() ? call.party.number : call.party.name).toStdString());
    entry->set_number(call.party.number.toStdString());
    // A transfer outranks the rest. A call refused as "busy" was never connected, so it is logged
    // as not answered.
    if (call.result == QLatin1String("transfer"))
        entry->set_result(vx::proto::call::RESULT_TRANSFER);
    else if (call.busySinceMs == 0)
        entry->set_result(vx::proto::call::RESULT_NOANSWER);
    else
        entry->set_result(vx::proto::call::RESULT_HANGUP);
    // Names the chain and hop that findChain() can look up, such as "vxrs/chain-12/1".
    entry->set_record(QStringLiteral("vxrs/%1/%2").arg(call.chain).arg(call.recordNumber).toStdString());
    if (call.recorded)
        entry->set_recordid(QStringLiteral("rec-%1").arg(call.id).toStdString());
    entry->set_annotatable(true);
    return m_server.appendEvent(event);
}

// Sends a command to the client rather than a reply, for actions the softphone must carry out
// itself. Each gets a fresh id from the system's own counter.
void TelephoneSystem::forward(const ServerMessage &command)
{
    ServerMessage copy = command;
    copy.set_id(m_nextCommandId++);
    m_server.push(copy);
}

TelephoneSystem::ServerMessage TelephoneSystem::success(const QString &message) const
{
    ServerMessage reply;
    reply.mutable_success()->set_message(message.toStdString());
    return reply;
}

TelephoneSystem::ServerMessage TelephoneSystem::failure(const QString &message) const
{
    ServerMessage reply;
    reply.mutable_failure()->set_message(message.toStdString());
    return reply;
}

// Notes a handled command and hands its reply back unchanged. The handler runs while the arguments
// are being evaluated, so the entry is made after the command was checked, and failed commands are
// listed as well.
TelephoneSystem::ServerMessage TelephoneSystem::record(const QString &name, const QString &device,
                                                       const QString &argument, const ServerMessage &reply)
{
    Command command;
    command.name = name;
    command.device = device;
    command.argument = argument;
    command.accepted = !reply.has_failure();
    if (reply.has_failure())
        command.failure = text(reply.failure().message());
    m_commands.append(command);
    emit commandHandled(name, command.accepted);
    return reply;
}

// Returns nothing for a message that is not about telephony, which leaves it to the rest of the
// server; such messages are not noted in m_commands.
std::optional<vx::proto::message::ServerMessage> TelephoneSystem::answer(const ClientMessage &msg)
{
    switch (msg.msg_case()) {
    case ClientMessage::kDial:
        // The noted argument is target and setting run together. Usually one of them is empty, but
        // a group call has both.
        return record(QStringLiteral("dial"), text(msg.dial().device()),
                      text(msg.dial().target()) + text(msg.dial().viasetting()), dial(msg.dial()));
    case ClientMessage::kHangup:
        return record(QStringLiteral("hangup"), QString(), text(msg.hangup().phonecall()), hangup(msg.hangup()));
    case ClientMessage::kOffhook:
        return record(QStringLiteral("offhook"), text(msg.offhook().device()), text(msg.offhook().channel()),
                      offhook(msg.offhook()));
    case ClientMessage::kHold:
        return record(QStringLiteral("hold"), text(msg.hold().device()), text(msg.hold().channel()), hold(msg.hold()));
    case ClientMessage::kTransfer:
        return record(msg.transfer().both() ? QStringLiteral("transfer both") : QStringLiteral("transfer"), QString(),
                      text(msg.transfer().target()), blindTransfer(msg.transfer()));
    case ClientMessage::kPhoneTransfer:
        return record(QStringLiteral("attended transfer"), text(msg.phonetransfer().device()),
                      text(msg.phonetransfer().target()), attendedTransfer(msg.phonetransfer()));
    case ClientMessage::kConference:
        return record(QStringLiteral("conference"), text(msg.conference().device()), QString(),
                      conference(msg.conference()));
    case ClientMessage::kDtmf:
        return record(QStringLiteral("dtmf"), text(msg.dtmf().device()), text(msg.dtmf().digits()), dtmf(msg.dtmf()));
    case ClientMessage::kPickup:
        return record(QStringLiteral("pickup"), text(msg.pickup().device()), text(msg.pickup().target()),
                      pickup(msg.pickup()));
    case ClientMessage::kFindChain:
        return record(QStringLiteral("find chain"), QString(), text(msg.findchain().chain()),
                      findChain(msg.findchain()));
    case ClientMessage::kStart:
        // Start and stop share one handler; the flag tells them apart.
        return record(QStringLiteral("record start"), QString(), text(msg.start().channel()),
                      startRecord(msg.start().channel(), true));
    case ClientMessage::kStop:
        return record(QStringLiteral("record stop"), QString(), text(msg.stop().channel()),
                      startRecord(msg.stop().channel(), false));
    case ClientMessage::kFindRecord:
        return record(QStringLiteral("find record"), QString(), text(msg.findrecord().recordid()),
                      findRecord(msg.findrecord()));
    case ClientMessage::kFindVoicemailbox:
        return record(QStringLiteral("find voicemail"), QString(), text(msg.findvoicemailbox().id()),
                      findVoicemail(msg.findvoicemailbox()));
    case ClientMessage::kMove:
        // Noted as one string, for example "msg0001>Old".
        return record(QStringLiteral("move voicemail"), QString(),
                      text(msg.move().id()) + QLatin1Char('>') + text(msg.move().targetfolder()),
                      moveVoicemail(msg.move()));
    case ClientMessage::kGetAssetRequest:
        // Only names that audioAsset() knows are answered here; a request for another asset falls
        // through to the server.
        if (auto reply = audioAsset(msg.getassetrequest().name()))
            return record(QStringLiteral("fetch audio"), QString(), text(msg.getassetrequest().name()), *reply);
        return std::nullopt;
    case ClientMessage::kCallerIdUpdate:
        return record(QStringLiteral("caller name"), QString(), text(msg.calleridupdate().name()),
                      callerIdUpdate(msg.calleridupdate()));
    default:
        return std::nullopt;
    }
}

// Checks the request, then takes one of two ways: a softphone is told to place the call itself,
// while a desk phone's call is created here and answered by a timer.
vx::proto::message::ServerMessage TelephoneSystem::dial(const vx::proto::legacy::Dial &request)
{
    const QString device = deviceName(text(request.device()));
    const QString setting = text(request.viasetting());
    QString target = text(request.target());
    if (!isDevice(device))
        return failure(tr("Unknown device %1").arg(device));
    Party other;
    if (!setting.isEmpty()) {
        // A setting stands for a service number. For a group the target is its extension: 5 gives
        // the number "*42#5" and the resource "groups/group-5".
        if (setting == kVoicemailSetting) {
            other = {QStringLiteral("*86"), tr("Voicemail box"), QString(), QStringLiteral("voicemailboxes/own")};
        } else if (setting == kRedirectionSetting) {
            other = {QStringLiteral("*87"), tr("Voicemail redirection"), QString(),
                     QStringLiteral("voicemailboxes/own")};
        } else if (setting == kGroupSetting) {
            other = {QStringLiteral("*42#") + target, tr("Group call"), QString(),
                     QStringLiteral("groups/group-") + target};
        } else {
            return failure(tr("Unknown setting %1").arg(setting));
        }
        // Service numbers are open to desk phones only.
        if (isSoftphone(device))
            return failure(tr("%1 cannot be reached from the softphone").arg(other.name));
    } else {
        if (target.isEmpty())
            return failure(tr("No number to dial"));
        if (target == m_user.number)
            return failure(tr("Can not dial own phone number"));
        other = party(target);
    }
    // A phone has four lines.
    if (liveCalls(device).size() >= 4)
        return failure(tr("The phone has no free line"));

    if (isSoftphone(device)) {
        // A call from the softphone needs a real far end, so the colleague must have a registered
        // SIP phone.
        if (!m_sip || !m_sip->hasPhone(other.number))
            return failure(tr("%1 is not reachable").arg(other.number));
        // The softphone places the call itself; the colleague's phone tells
        // when it rings.
        m_pendingSoftphoneDials.append(other.number);
        // No call is created yet. sipRinging() does that once the colleague's phone rings and the
        // Call-ID is known.
        ServerMessage command;
        command.mutable_dial()->set_target(other.number.toStdString());
        command.mutable_dial()->set_device(device.toStdString());
        // The zero timer lets the reply to the dial leave before the command to the client does.
        QTimer::singleShot(0, this, [this, command] { forward(command); });
        return success();
    }

    // Only the id goes into the timers, because the call may end or move in the list before they
    // fire.
    const qint64 id = newCall(device, QString(), true, other).id;
    QTimer::singleShot(0, this, [this, id] {
        if (Call *call = find(id))
            setState(*call, QStringLiteral("ringing"));
    });
    // The far end answers after a moment.
    QTimer::singleShot(m_answerDelay, this, [this, id] {
        // Answers only a call that still rings; one hung up during the delay is not found or not
        // in that state.
        if (Call *call = find(id); call && call->state == QLatin1String("ringing"))
            setState(*call, QStringLiteral("busy"));
    });
    return success();
}

// Takes a call id, or, when that is not a number, the channel. A number that matches no live call
// fails without a look at the channel.
vx::proto::message::ServerMessage TelephoneSystem::hangup(const vx::proto::legacy::Hangup &request)
{
    const QString idText = text(request.phonecall());
    bool ok = false;
    const qint64 id = idText.toLongLong(&ok);
    // The client's call that the system has not named yet: it ends it
    // itself.
    if (ok && id == -1)
        return success();
    Call *live = ok ? find(id) : findChannel(QString(), text(request.channel()));
    if (!live)
        return failure(tr("No such call: %1").arg(idText));
    if (isSoftphone(live->device) && m_sip) {
        // The far end ends the call; its BYE ends the user's leg.
        m_sip->hangUp(live->channel);
        return success();
    }
    const qint64 callId = live->id;
    // Delayed so that the client has its reply before the hangup event.
    QTimer::singleShot(0, this, [this, callId] { end(callId, QStringLiteral("hangup")); });
    return success();
}

vx::proto::message::ServerMessage TelephoneSystem::offhook(const vx::proto::legacy::Offhook &request)
{
    const QString device = deviceName(text(request.device()));
    Call *live = findChannel(device, text(request.channel()));
    if (!live)
        return failure(tr("No such call on %1").arg(device));
    // Only an incoming call can be taken; an outbound one is answered by the far end.
    if (live->state != QLatin1String("ringing") || live->outbound)
        return failure(tr("The call is not ringing"));
    if (isSoftphone(device)) {
        ServerMessage command;
        command.mutable_offhook()->set_device(device.toStdString());
        command.mutable_offhook()->set_channel(live->channel.toStdString());
        // The state stays "ringing" until the client has answered over SIP and sipAnswered()
        // reports it.
        QTimer::singleShot(0, this, [this, command] { forward(command); });
        return success();
    }
    const qint64 id = live->id;
    QTimer::singleShot(0, this, [this, id] {
        // Checked again because the caller may have gone since the command was accepted.
        if (Call *call = find(id); call && call->state == QLatin1String("ringing"))
            setState(*call, QStringLiteral("busy"));
    });
    return success();
}

// One command serves both ways: a connected call goes on hold and a held one comes back. Any other
// state is refused.
vx::proto::message::ServerMessage TelephoneSystem::hold(const vx::proto::legacy::Hold &request)
{
    const QString device = deviceName(text(request.device()));
    Call *live = findChannel(device, text(request.channel()));
    if (!live)
        return failure(tr("No such call on %1").arg(device));
    if (live->state != QLatin1String("busy") && live->state != QLatin1String("hold"))
        return failure(tr("The call is neither connected nor on hold"));
    if (isSoftphone(device)) {
        ServerMessage command;
        command.mutable_hold()->set_device(device.toStdString());
        command.mutable_hold()->set_channel(live->channel.toStdString());
        // The client changes the SIP call, and sipHeld() then brings the state here into line.
        QTimer::singleShot(0, this, [this, command] { forward(command); });
        return success();
    }
    const qint64 id = live->id;
    // Decided now and not in the timer, so the outcome matches the state the command was checked
    // against.
    const QString next = live->state == QLatin1String("busy") ? QStringLiteral("hold") : QStringLiteral("busy");
    QTimer::singleShot(0, this, [this, id, next] {
        if (Call *call = find(id))
            setState(*call, next);
    });
    return success();
}

// Passes a call on without asking the target. For a desk phone the call merely ends with the
// result "transfer"; no call to the target is made.
vx::proto::message::ServerMessage TelephoneSystem::blindTransfer(const vx::proto::legacy::Transfer &request)
{
    Call *live = find(request.phonecall());
    if (!live)
        return failure(tr("No such call: %1").arg(request.phonecall()));
    const QString target = text(request.target());
    if (target.isEmpty())
        return failure(tr("No transfer target"));
    if (target == m_user.number)
        return failure(tr("The call is already yours"));
    // An incoming call may be passed on while it still rings, but an outbound one must be
    // connected first.
    if (live->outbound && live->state == QLatin1String("ringing"))
        return failure(tr("The call is not connected yet"));
    // Set before the SIP side acts, because its hang-up comes back as sipEnded(), and end() keeps
    // a result that is already there.
    live->result = QStringLiteral("transfer");
    if (isSoftphone(live->device) && m_sip) {
        if (!m_sip->transfer(live->channel, target)) {
            // Taken back on failure, or a normal hang-up later on would be logged as a transfer.
            live->result.clear();
            return failure(tr("%1 is not reachable").arg(target));
        }
        return success();
    }
    const qint64 id = live->id;
    QTimer::singleShot(0, this, [this, id] { end(id, QStringLiteral("transfer")); });
    return success();
}

// Joins the two other parties and takes the user out. The request's target is the channel of the
// connected call; the other call is whichever one is on hold.
vx::proto::message::ServerMessage TelephoneSystem::attendedTransfer(const vx::proto::legacy::PhoneTransfer &request)
{
    const QString device = deviceName(text(request.device()));
    Call *connected = findChannel(device, text(request.target()));
    if (!connected || connected->state != QLatin1String("busy"))
        return failure(tr("No connected call to transfer"));
    Call *held = nullptr;
    int heldCount = 0;
    for (Call *each : liveCalls(device)) {
        if (each->state == QLatin1String("hold")) {
            held = each;
            ++heldCount;
        }
    }
    // With none on hold there is nobody to join, and with two the choice would be unclear.
    if (heldCount != 1)
        return failure(tr("An attended transfer needs one call on hold"));
    // Both are marked now, since a softphone's calls end later through SIP reports that say
    // "hangup".
    connected->result = QStringLiteral("transfer");
    held->result = QStringLiteral("transfer");
    if (isSoftphone(device)) {
        ServerMessage command;
        command.mutable_phonetransfer()->set_device(device.toStdString());
        command.mutable_phonetransfer()->set_target(connected->channel.toStdString());
        QTimer::singleShot(0, this, [this, command] { forward(command); });
        return success();
    }
    const qint64 first = connected->id;
    const qint64 second = held->id;
    // A desk phone's calls have no SIP side to end them, so both are ended here, the connected one
    // first.
    QTimer::singleShot(0, this, [this, first, second] {
        end(first, QStringLiteral("transfer"));
        end(second, QStringLiteral("transfer"));
    });
    return success();
}

// Needs exactly one connected and one held call; a ringing call on the same device does not
// matter.
vx::proto::message::ServerMessage TelephoneSystem::conference(const vx::proto::legacy::Conference &request)
{
    const QString device = deviceName(text(request.device()));
    int busy = 0;
    Call *held = nullptr;
    int heldCount = 0;
    for (Call *each : liveCalls(device)) {
        // The comparison counts as 1 or 0.
        busy += each->state == QLatin1String("busy");
        if (each->state == QLatin1String("hold")) {
            held = each;
            ++heldCount;
        }
    }
    if (busy != 1 || heldCount != 1)
        return failure(tr("A conference needs one connected call and one on hold"));
    if (isSoftphone(device)) {
        ServerMessage command;
        command.mutable_conference()->set_device(device.toStdString());
        QTimer::singleShot(0, this, [this, command] { forward(command); });
        return success();
    }
    const qint64 id = held->id;
    // Resuming the held call while the other stays connected is the whole conference: the client
    // sees an "unhold" and then two busy calls.
    QTimer::singleShot(0, this, [this, id] {
        if (Call *call = find(id))
            setState(*call, QStringLiteral("busy"));
    });
    return success();
}

// Touch tones need a connected call; one on hold is refused.
vx::proto::message::ServerMessage TelephoneSystem::dtmf(const vx::proto::legacy::Dtmf &request)
{
    const QString device = deviceName(text(request.device()));
    Call *live = findChannel(device, text(request.channel()));
    if (!live)
        return failure(tr("No such call on %1").arg(device));
    if (live->state != QLatin1String("busy"))
        return failure(tr("The call is not connected"));
    if (isSoftphone(device)) {
        ServerMessage command;
        command.mutable_dtmf()->set_device(device.toStdString());
        command.mutable_dtmf()->set_channel(live->channel.toStdString());
        command.mutable_dtmf()->set_digits(request.digits());
        // Not noted on the call here: the tones come back through sipDtmf() when the colleague's
        // phone hears them, and would otherwise count twice.
        QTimer::singleShot(0, this, [this, command] { forward(command); });
        return success();
    }
    live->dtmf += text(request.digits());
    return success();
}

// Takes a call that rings at a colleague, found by the colleague's number. If several ring there,
// the first in the list is taken.
vx::proto::message::ServerMessage TelephoneSystem::pickup(const vx::proto::legacy::Pickup &request)
{
    const QString device = deviceName(text(request.device()));
    const QString colleague = text(request.target());
    if (!isDevice(device))
        return failure(tr("Unknown device %1").arg(device));
    const auto ringing = std::find_if(m_pickups.cbegin(), m_pickups.cend(),
                                      [&colleague](const Pickup &each) { return each.colleague == colleague; });
    if (ringing == m_pickups.cend())
        return failure(tr("No call is ringing at %1").arg(colleague));
    // A copy, because the entry is removed by endColleagueRinging() while the timer still needs
    // its values.
    const Pickup taken = *ringing;
    if (isSoftphone(device)) {
        // The caller's own SIP phone calls the user, so it has to be registered.
        if (!m_sip || !m_sip->callUser(taken.caller.number))
            return failure(tr("%1 is not reachable").arg(taken.caller.number));
        // Remembered so that sipRinging() knows the coming call as a pickup and has the softphone
        // answer it.
        m_pendingSoftphonePickups.append(taken.caller.number);
        QTimer::singleShot(0, this, [this, taken] { endColleagueRinging(taken.eventId); });
        return success();
    }
    Call &picked = newCall(device, QString(), false, taken.caller);
    picked.picked = true;
    const qint64 id = picked.id;
    // The desk phone takes the call at once.
    QTimer::singleShot(0, this, [this, id, taken] {
        endColleagueRinging(taken.eventId);
        if (Call *call = find(id)) {
            // The call goes straight to busy without a ringing event, so the connect time and both
            // events are set here. The record event brings the permission to record, as after a
            // normal answer.
            call->busySinceMs = now();
            call->state = QStringLiteral("busy");
            pushEvent(*call, QStringLiteral("busy"));
            pushRecordEvent(*call, QStringLiteral("stop"));
            emit callChanged(id, QStringLiteral("busy"));
        }
    });
    return success();
}

namespace {

// The user id of a colleague's resource ("users/user-7": 7); 0 for an
// outside party.
quint64 userIdOf(const TelephoneSystem::Party &party)
{
    // A colleague needs both a user name and a resource of this form. "users/user-7" gives 7; a
    // rest that is not a number gives 0 too.
    if (party.user.isEmpty() || !party.resource.startsWith(QLatin1String("users/user-")))
        return 0;
    return party.resource.mid(int(qstrlen("users/user-"))).toULongLong();
}

} // namespace

// Lists the calls of one chain as the system's log would show them, with running calls included up
// to the present moment.
vx::proto::message::ServerMessage TelephoneSystem::findChain(const vx::proto::legacy::FindChain &request)
{
    const QString chain = text(request.chain());
    ServerMessage reply;
    auto *list = reply.mutable_phonecallrecordlist();
    // Ended calls come before live ones.
    for (const Call &each : m_ended + m_calls) {
        if (each.chain != chain)
            continue;
        auto *hop = list->add_phonecallrecords();
        hop->set_id(each.recordNumber);
        *hop->mutable_timestamp() = vx::proto::timestampFromMSecs(each.startedMs);
        hop->set_chain(chain.toStdString());
        // A call still running has no result yet, so its state stands in: "busy" or "hold", for
        // example.
        hop->set_result((each.result.isEmpty() ? each.state : each.result).toStdString());
        // An ended hop keeps its own times; a running one's grow.
        const qint64 until = each.endedMs > 0 ? each.endedMs : now();
        hop->set_duration(quint64(qMax<qint64>(0, until - each.startedMs) / 1000));
        if (each.busySinceMs > 0)
            hop->set_connected(quint64(qMax<qint64>(0, until - each.busySinceMs) / 1000));
        // A hold in progress is added to the finished ones: 4000 ms held before and 3000 ms so far
        // give 7 seconds. end() has already closed the hold of an ended call.
        const qint64 held = each.heldMs + (each.holdSinceMs > 0 ? until - each.holdSinceMs : 0);
        hop->set_holdduration(quint64(qMax<qint64>(0, held) / 1000));
        hop->set_holdcount(each.holdCount);
        if (each.recorded)
            hop->set_recordid(QStringLiteral("rec-%1").arg(each.id).toStdString());
        // Same rule as in pushEvent(): the user is the source of an outbound call and the target
        // of an incoming one.
        const Party &from = each.outbound ? m_user : each.party;
        const Party &to = each.outbound ? each.party : m_user;
        hop->set_srcinternal(!from.user.isEmpty());
        hop->set_srcuserid(userIdOf(from));
        hop->set_dstuserid(userIdOf(to));
        hop->set_srcusername(from.user.toStdString());
        hop->set_srcname(from.name.toStdString());
        hop->set_srcnumber(from.number.toStdString());
        hop->set_srcextension(from.user.isEmpty() ? "" : from.number.toStdString());
        hop->set_dstinternal(!to.user.isEmpty());
        hop->set_dstusername(to.user.toStdString());
        hop->set_dstname(to.name.toStdString());
        hop->set_dstnumber(to.number.toStdString());
        hop->set_dstextension(to.user.isEmpty() ? "" : to.number.toStdString());
        // The device is the user's, so it is named only on the user's side of the hop.
        hop->set_dstdevicename((each.outbound ? QString() : each.device).toStdString());
        hop->set_srcdevicename((each.outbound ? each.device : QString()).toStdString());
    }
    // An unknown chain is a failure, never an empty list.
    if (list->phonecallrecords_size() == 0)
        return failure(tr("No such call chain: %1").arg(chain));
    return reply;
}

// Starts or stops the recording of a call that is connected or on hold. Asking for what is already
// so is refused, which keeps the start time and the sum below right.
vx::proto::message::ServerMessage TelephoneSystem::startRecord(const std::string &channelText, bool start)
{
    Call *live = findChannel(QString(), text(channelText));
    if (!live)
        return failure(tr("No such call: %1").arg(text(channelText)));
    if (live->state != QLatin1String("busy") && live->state != QLatin1String("hold"))
        return failure(tr("The call is not connected"));
    if (live->recording == start)
        return failure(start ? tr("The call is already recorded") : tr("The call is not recorded"));
    live->recording = start;
    // Stays true after the stop, since journal and lookups ask whether there is a recording, not
    // whether one is running.
    live->recorded = live->recorded || start;
    if (start) {
        live->recordingSinceMs = now();
        if (isSoftphone(live->device) && m_sip) {
            // For a softphone call the colleague's phone does the recording. An empty answer means
            // it has no file, and recordFile keeps what it had.
            const QString file = m_sip->startRecording(live->channel);
            if (!file.isEmpty())
                live->recordFile = file;
        }
    } else {
        // Several stretches add up: 3 seconds and later 5 seconds make 8000 ms.
        live->recordedMs += now() - live->recordingSinceMs;
        if (isSoftphone(live->device) && m_sip)
            m_sip->stopRecording(live->channel);
    }
    const qint64 id = live->id;
    QTimer::singleShot(0, this, [this, id, start] {
        // Sent after the reply, and only if the call is still live; end() sends its own stop.
        if (Call *call = find(id))
            pushRecordEvent(*call, start ? QStringLiteral("start") : QStringLiteral("stop"));
    });
    return success();
}

// Looks a recording up by the id made from its call, "rec-12" for call 12, among ended and live
// calls that were recorded at some time.
vx::proto::message::ServerMessage TelephoneSystem::findRecord(const vx::proto::legacy::FindRecord &request)
{
    const QString recordId = text(request.recordid());
    for (const Call &each : m_ended + m_calls) {
        if (!each.recorded || QStringLiteral("rec-%1").arg(each.id) != recordId)
            continue;
        ServerMessage reply;
        auto *entry = reply.mutable_recordentry();
        entry->set_id(recordId.toStdString());
        auto *hop = entry->mutable_phonecallrecord();
        hop->set_id(each.recordNumber);
        hop->set_chain(each.chain.toStdString());
        hop->set_recordid(recordId.toStdString());
        auto *file = entry->add_records();
        // Adds the stretch still running, so a recording in progress can be asked for as well.
        const qint64 recordedMs = each.recordedMs + (each.recording ? now() - each.recordingSinceMs : 0);
        // Whole seconds, but at least one: 400 ms give 1, and 2900 ms give 2.
        file->set_duration(quint64(qMax<qint64>(1000, recordedMs) / 1000));
        file->set_ruleid("1");
        file->set_file(recordId.toStdString());
        file->set_state("done");
        file->set_type("audio");
        auto *audio = file->add_audiofiles();
        audio->set_format("wav");
        audio->set_size(recordingAudio(each).size());
        return reply;
    }
    return failure(tr("No such recording: %1").arg(recordId));
}

vx::proto::message::ServerMessage TelephoneSystem::findVoicemail(const vx::proto::legacy::FindVoicemailbox &request)
{
    const QString id = text(request.id());
    for (const Voicemail &each : std::as_const(m_voicemails)) {
        if (each.id != id)
            continue;
        ServerMessage reply;
        auto *entry = reply.mutable_voicemailentry();
        entry->set_id(id.toStdString());
        // The duration is a text field here, in seconds.
        entry->set_duration(QString::number(each.seconds).toStdString());
        entry->set_folder(each.folder.toStdString());
        return reply;
    }
    return failure(tr("No such voicemail: %1").arg(id));
}

// Moves a message between the two folders the box has. The folder is checked first, so a wrong
// folder is reported even when the message is unknown too.
vx::proto::message::ServerMessage TelephoneSystem::moveVoicemail(const vx::proto::legacy::Move &request)
{
    const QString id = text(request.id());
    const QString folder = text(request.targetfolder());
    if (folder != QLatin1String("INBOX") && folder != QLatin1String("Old"))
        return failure(tr("No such folder: %1").arg(folder));
    for (Voicemail &each : m_voicemails) {
        if (each.id != id)
            continue;
        // Changed in place; no event is sent, so a client sees the new folder when it asks again.
        each.folder = folder;
        return success();
    }
    return failure(tr("No such voicemail: %1").arg(id));
}

vx::proto::message::ServerMessage TelephoneSystem::callerIdUpdate(const vx::proto::legacy::CallerIdUpdate &request)
{
    Call *live = findChannel(QString(), text(request.channel()));
    if (!live)
        return failure(tr("No such channel: %1").arg(text(request.channel())));
    // Only noted on the call: the party and the later journal entry keep their own name.
    live->callerName = text(request.name());
    return success(tr("Caller name of %1 is now %2").arg(live->channel, live->callerName));
}

// Puts a call in place as if it had been going on for busySeconds, without sending any event. Use
// announceCalls() to show it to a client.
qint64 TelephoneSystem::seedCall(const QString &device, const Party &other, bool outbound, const QString &state,
                                 qint64 busySeconds, qint64 id)
{
    const qint64 next = m_nextCallId;
    // newCall() takes its id from the counter, so a wanted id is lent to the counter for that one
    // call.
    if (id > 0)
        m_nextCallId = id;
    Call &call = newCall(device, QString(), outbound, other);
    // The counter never falls back. From 5, seeding 9001 moves it to 9002; from 9500 it stays at
    // 9500, so later calls do not reuse an id.
    if (id > 0)
        m_nextCallId = qMax(next, id + 1);
    // Started and connected at the same moment, as if answered without ringing time.
    call.startedMs = now() - busySeconds * 1000;
    call.busySinceMs = call.startedMs;
    // A call seeded on hold went on hold when it was seeded.
    countHold(call, state);
    // Written directly, because setState() would send events.
    call.state = state;
    return call.id;
}

// Seeds one connected incoming call and one outbound call on hold, with fixed ids.
void TelephoneSystem::seedDemoCalls(const QString &device)
{
    seedCall(device, {QStringLiteral("0301234567"), QStringLiteral("Anna Schmidt"), {}, {}}, false,
             QStringLiteral("busy"), 95, 9001);
    seedCall(device,
             {QStringLiteral("207"), QStringLiteral("Maria Jensen"), QStringLiteral("maria"),
              QStringLiteral("users/user-7")},
             true, QStringLiteral("hold"), 30, 9002);
    // Every time a replay finishes, the live calls are announced a second later, so a client that
    // connects late learns of them too.
    QObject::connect(&m_server, &TestServer::replayFinished, this,
                     [this] { QTimer::singleShot(1000, this, [this] { announceCalls(); }); });
}

// Replays each live call as a client would have seen it: ringing first, then its present state and
// its recording.
void TelephoneSystem::announceCalls()
{
    for (const Call &each : std::as_const(m_calls)) {
        Call ringing = each;
        // Cleared on a copy, so the ringing event carries no connect time and the stored call
        // keeps its own.
        ringing.busySinceMs = 0;
        pushEvent(ringing, QStringLiteral("ringing"));
        if (each.state != QLatin1String("ringing")) {
            pushEvent(each, each.state == QLatin1String("hold") ? QStringLiteral("hold") : QStringLiteral("busy"));
            pushRecordEvent(each, each.recording ? QStringLiteral("start") : QStringLiteral("stop"));
        }
    }
}

// Rings the user on a device. For a softphone, true means that the caller's phone was told to
// call; the call itself appears with sipRinging().
bool TelephoneSystem::ringUser(const QString &device, const Party &caller)
{
    if (isSoftphone(device))
        return m_sip && m_sip->callUser(caller.number);
    if (!isDevice(device))
        return false;
    Call &call = newCall(device, QString(), false, caller);
    // Sent at once, without a timer, because there is no reply that has to go first.
    setState(call, QStringLiteral("ringing"));
    return true;
}

// Returns the event id, which endColleagueRinging() needs to stop the ringing.
QString TelephoneSystem::ringColleague(const Party &caller, const QString &colleagueNumber)
{
    Pickup ringing;
    ringing.eventId = QStringLiteral("pickup-%1").arg(m_nextPickup++);
    ringing.caller = caller;
    ringing.colleague = colleagueNumber;
    // The colleague's presence shows the ringing phone, through which the
    // user picks the call up from the roster.
    // A record that showed a ringing phone before (as loaded) is free once
    // this call is gone.
    const int before = setColleaguePhoneState(colleagueNumber, vx::proto::contact::PHONE_RINGING);
    // -1 means that no contact has this number; it is kept as it is, and nothing is restored
    // later.
    ringing.phoneStateBefore =
            before == vx::proto::contact::PHONE_RINGING ? int(vx::proto::contact::PHONE_AVAILABLE) : before;
    m_pickups.append(ringing);
    ServerMessage msg;
    auto *event = msg.mutable_pickupevent();
    event->set_eventtype("ringing");
    event->set_eventid(ringing.eventId.toStdString());
    event->set_sourcename(caller.name.toStdString());
    event->set_sourcenumber(caller.number.toStdString());
    event->set_target(colleagueNumber.toStdString());
    event->set_targetname(party(colleagueNumber).name.toStdString());
    m_server.push(msg);
    return ringing.eventId;
}

// Adds an offset to the wall clock. Call times are taken from here, so raising the offset ages the
// running calls without waiting.
qint64 TelephoneSystem::now() const
{
    return wallClockMs() + m_clockAheadMs;
}

// Sets the phone state on the contact with this extension, pushes the contact to the clients and
// returns the state it had, or -1 if there is none.
int TelephoneSystem::setColleaguePhoneState(const QString &extension, int state)
{
    for (const auto &each : m_server.contactRecords()) {
        if (!each.has_usercontact() || QString::fromStdString(each.usercontact().extension().value()) != extension)
            continue;
        // The loop's element is read-only, so the record to change is fetched by its name.
        vx::proto::contact::Contact *record = m_server.contactRecord(each.name());
        const int before = record->usercontact().phone_state();
        record->mutable_usercontact()->set_phone_state(vx::proto::contact::PhoneState(state));
        m_server.pushContactRecord(*record);
        // Leaves right after the first match, so the list of records is not walked further once
        // one has changed.
        return before;
    }
    return -1;
}

// Stops the ringing started by ringColleague(). An id that is already gone does nothing, so a
// pickup and a direct call may both end the same one.
void TelephoneSystem::endColleagueRinging(const QString &eventId)
{
    const auto ringing = std::find_if(m_pickups.cbegin(), m_pickups.cend(),
                                      [&eventId](const Pickup &each) { return each.eventId == eventId; });
    if (ringing == m_pickups.cend())
        return;
    // Done before the removal below, which makes the iterator invalid.
    if (ringing->phoneStateBefore >= 0)
        setColleaguePhoneState(ringing->colleague, ringing->phoneStateBefore);
    m_pickups.removeIf([&eventId](const Pickup &each) { return each.eventId == eventId; });
    ServerMessage msg;
    msg.mutable_pickupevent()->set_eventtype("gone");
    msg.mutable_pickupevent()->set_eventid(eventId.toStdString());
    m_server.push(msg);
}

// Leaves a message in the box and logs the call that left it. The journal entry carries the
// message's id, by which a client can ask for it.
void TelephoneSystem::leaveVoicemail(const Party &caller, int seconds)
{
    Voicemail mail;
    // Padded to four digits: "msg0001" for number 1.
    mail.id = QStringLiteral("msg%1").arg(m_nextVoicemail++, 4, 10, QLatin1Char('0'));
    mail.folder = QStringLiteral("INBOX");
    mail.seconds = seconds;
    mail.caller = caller;
    // What the caller said: the system keeps it in the box.
    mail.audio = wavOfTones(qint64(qMax(1, seconds)) * 1000, 523, 659, 400);

    vx::proto::event::Event event;
    event.set_source((caller.resource.isEmpty() ? QStringLiteral("trunks/trunk-1") : caller.resource).toStdString());
    event.set_target((m_user.resource.isEmpty() ? QStringLiteral("users/user-42") : m_user.resource).toStdString());
    *event.mutable_update_time() = vx::proto::timestampFromMSecs(now());
    auto *entry = event.mutable_payload()->mutable_call_journalentry();
    entry->set_inbound(true);
    // Duration and connected time are equal, as the box answers at once.
    entry->set_duration(quint64(seconds));
    entry->set_connected(quint64(seconds));
    entry->set_display_name(caller.name.toStdString());
    entry->set_number(caller.number.toStdString());
    entry->set_result(vx::proto::call::RESULT_HANGUP);
    entry->set_resultdetails(vx::proto::call::RESULT_DETAILS_HANGUP_VOICEMAIL);
    entry->set_voicemailid(mail.id.toStdString());
    entry->set_record(QStringLiteral("vxrs/voicemail-%1/1").arg(mail.id).toStdString());
    entry->set_annotatable(true);
    // The entry's id is stored with the message before it goes into the list; voicemailEvents()
    // returns these ids.
    mail.journalEvent = m_server.appendEvent(event);
    m_voicemails.append(mail);
}

// Carries out one line of text: "call number [device]", "ring caller colleague", "voicemail caller
// seconds" or "hangup". Anything else returns false. Extra spaces are ignored, and seconds that
// are not a number count as 0.
bool TelephoneSystem::command(const QString &line)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() >= 2 && words.at(0) == QLatin1String("call")) {
        // Without a device: the softphone when the caller has a SIP phone
        // (the colleagues), otherwise the desk phone (the doorbell, an
        // outside number), which the system reaches without SIP.
        QString device = words.value(2);
        if (device.isEmpty()) {
            const bool overSip = !m_softphones.isEmpty() && m_sip && m_sip->hasPhone(words.at(1));
            // The softphone is also the fallback when there is no desk phone.
            device = overSip || m_deskPhones.isEmpty() ? m_softphones.value(0) : m_deskPhones.first();
        }
        return ringUser(device, party(words.at(1)));
    }
    if (words.size() == 3 && words.at(0) == QLatin1String("ring"))
        return !ringColleague(party(words.at(1)), words.at(2)).isEmpty();
    if (words.size() == 3 && words.at(0) == QLatin1String("voicemail")) {
        leaveVoicemail(party(words.at(1)), words.at(2).toInt());
        return true;
    }
    if (words.size() == 1 && words.at(0) == QLatin1String("hangup")) {
        // Every call on the user's devices ends from the other side: a
        // colleague's phone sends its BYE, a desk phone's call is dropped.
        const QList<Call> live = m_calls;
        // Walks a copy, because end() takes calls out of m_calls on the way.
        for (const Call &call : live) {
            if (isSoftphone(call.device) && m_sip)
                m_sip->hangUp(call.channel);
            else
                end(call.id, QStringLiteral("hangup"));
        }
        return true;
    }
    return false;
}

// Creates the call for a softphone once SIP shows that it rings, with the Call-ID as its channel,
// by which the later reports find it. A Call-ID already live is ignored.
void TelephoneSystem::sipRinging(const QString &callId, const QString &colleagueNumber, bool outbound)
{
    if (m_softphones.isEmpty() || findChannel(QString(), callId))
        return;
    // The dial that asked for this call is now fulfilled.
    if (outbound)
        m_pendingSoftphoneDials.removeOne(colleagueNumber);
    // Only a call coming in can be a pickup; one waiting entry is used up for each such call.
    const bool picked = !outbound && m_pendingSoftphonePickups.removeOne(colleagueNumber);
    Call &call = newCall(m_softphones.first(), callId, outbound, party(colleagueNumber));
    call.picked = picked;
    // Copied first, because slots run by setState() may change m_calls and leave the reference
    // stale.
    const QString device = call.device;
    setState(call, QStringLiteral("ringing"));
    if (!picked)
        return;
    // A picked-up call is answered on the phone that took it: the system
    // has the softphone go off hook, as it takes a desk phone's at once.
    ServerMessage command;
    command.mutable_offhook()->set_device(device.toStdString());
    command.mutable_offhook()->set_channel(callId.toStdString());
    QTimer::singleShot(0, this, [this, command] { forward(command); });
}

void TelephoneSystem::sipAnswered(const QString &callId)
{
    // Acts only on a ringing call, so a repeated report does not send a second busy event.
    if (Call *live = findChannel(QString(), callId); live && live->state == QLatin1String("ringing"))
        setState(*live, QStringLiteral("busy"));
}

void TelephoneSystem::sipHeld(const QString &callId, bool held)
{
    Call *live = findChannel(QString(), callId);
    if (!live)
        return;
    // Each report must fit the present state; one that would change nothing, or comes while
    // ringing, is dropped.
    if (held && live->state == QLatin1String("busy"))
        setState(*live, QStringLiteral("hold"));
    else if (!held && live->state == QLatin1String("hold"))
        setState(*live, QStringLiteral("busy"));
}

void TelephoneSystem::sipEnded(const QString &callId, bool answeredElsewhere)
{
    // The result given here counts only if the call has none yet: after a transfer it stays
    // "transfer".
    if (Call *live = findChannel(QString(), callId))
        end(live->id, answeredElsewhere ? QStringLiteral("transfer") : QStringLiteral("hangup"));
}

// Logs a call that the user's softphone turned away before it rang. It passes through ringing and
// hangup in one go, and the journal shows it as not answered because it has no connect time.
void TelephoneSystem::sipRefused(const QString &callId, const QString &colleagueNumber, const QString &result)
{
    if (m_softphones.isEmpty() || findChannel(QString(), callId))
        return;
    // A pickup the softphone refused is gone as well.
    m_pendingSoftphonePickups.removeOne(colleagueNumber);
    // As a company's system does: the leg to the softphone rang and ended
    // unanswered, and the call is logged as a missed one.
    Call &call = newCall(m_softphones.first(), callId, false, party(colleagueNumber));
    // Taken before the events go out, since end() finds the call by id and the reference may no
    // longer hold.
    const qint64 id = call.id;
    setState(call, QStringLiteral("ringing"));
    end(id, result);
}

// A tone may arrive after its call has been filed, so ended calls are searched next. An unknown
// Call-ID is ignored.
void TelephoneSystem::sipDtmf(const QString &callId, QChar digit)
{
    if (Call *live = findChannel(QString(), callId))
        live->dtmf += digit;
    else if (const auto ended = std::find_if(m_ended.begin(), m_ended.end(),
                                             [&callId](const Call &each) { return each.channel == callId; });
             ended != m_ended.end())
        ended->dtmf += digit;
}

} // namespace vxtest

namespace vxtest {

// Made at the first request and kept for the server's lifetime; a server that is never asked has
// no telephone system.
TelephoneSystem *TestServer::telephone()
{
    if (!m_telephone)
        m_telephone = std::make_unique<TelephoneSystem>(*this);
    return m_telephone.get();
}

// Offers a client message to the telephone system; false leaves it to the server's other handlers.
// It uses m_telephone unchecked, so telephone() must have been called before.
bool TestServer::answerCalls(QWebSocket *socket, const vx::proto::message::ClientMessage &msg)
{
    auto reply = m_telephone->answer(msg);
    if (!reply)
        return false;
    // The reply takes the request's id, by which the client matches the two.
    reply->set_id(msg.id());
    send(socket, *reply);
    return true;
}

} // namespace vxtest
