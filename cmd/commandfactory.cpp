#include "commandfactory.h"

#include "cmd/base/channelevent.h"
#include "cmd/base/dial.h"
#include "cmd/base/pickupevent.h"
#include "cmd/base/success.h"
#include "cmd/legacyproto.h"
#include "cmd/location/locationlist.h"
#include "cmd/location/setlocation.h"
#include "cmd/mobile/readytodial.h"
#include "cmd/mobile/startpairingresponse.h"
#include "cmd/monitor/recordentry.h"
#include "cmd/monitor/recordevent.h"
#include "cmd/phone/conference.h"
#include "cmd/phone/dtmf.h"
#include "cmd/phone/hold.h"
#include "cmd/phone/offhook.h"
#include "cmd/phone/register.h"
#include "cmd/phone/transfer.h"
#include "cmd/phonebook/phonebookentry.h"
#include "cmd/phonebook/phonebooklist.h"
#include "cmd/phonecall/phonecallrecordlist.h"
#include "cmd/queue/queuememberstate.h"
#include "cmd/router/labellist.h"
#include "cmd/voicemailbox/voicemailentry.h"
#include "cmd/xmppuser/userinfo.h"

namespace vx::cmd {

namespace {

using vx::proto::message::ServerMessage;

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

Command *build(const ServerMessage &message)
{
    switch (message.msg_case()) {
    case ServerMessage::kChannelEvent: {
        auto *command = new base::ChannelEvent;
        base::ChannelEvent::fromProto(*command, message.channelevent());
        return command;
    }
    case ServerMessage::kSuccess: {
        auto *command = new base::Success;
        command->setMessage(text(message.success().message()));
        return command;
    }
    case ServerMessage::kDial: {
        const auto &dial = message.dial();
        auto *command = new base::Dial;
        command->setTarget(text(dial.target()));
        command->setViasetting(text(dial.viasetting()));
        command->setPrefix(text(dial.prefix()));
        command->setDevice(text(dial.device()));
        command->setUserName(text(dial.username()));
        return command;
    }
    case ServerMessage::kPickupEvent: {
        const auto &event = message.pickupevent();
        auto *command = new base::PickupEvent;
        command->setEventType(text(event.eventtype()));
        command->setEventId(text(event.eventid()));
        command->setSourceName(text(event.sourcename()));
        command->setSourceNumber(text(event.sourcenumber()));
        command->setSourcePhonebookEntryId(event.sourcephonebookentryid());
        command->setTarget(toInt32(text(event.target())));
        command->setTargetName(text(event.targetname()));
        command->setQueue(text(event.queue()));
        command->setQueueName(text(event.queuename()));
        router::LabelList::fromProto(command->labelList(), event.labellist());
        return command;
    }
    case ServerMessage::kLocationList: {
        auto *command = new location::LocationList;
        location::LocationList::fromProto(*command, message.locationlist());
        return command;
    }
    case ServerMessage::kSetLocation: {
        const auto &setLocation = message.setlocation();
        auto *command = new location::SetLocation;
        command->setEventType(text(setLocation.eventtype()));
        command->setUserName(text(setLocation.username()));
        location::LocationList::fromProto(command->locationList(), setLocation.locationlist());
        return command;
    }
    case ServerMessage::kReadyToDial: {
        auto *command = new mobile::ReadyToDial;
        command->setGateway(text(message.readytodial().gateway()));
        return command;
    }
    case ServerMessage::kStartPairingResponse: {
        const auto &response = message.startpairingresponse();
        auto *command = new mobile::StartPairingResponse;
        command->setJid(text(response.jid()));
        command->setPassword(text(response.password()));
        command->setHost(text(response.host()));
        command->setQrcode(text(response.qrcode()));
        command->setPhoneNumber(text(response.phonenumber()));
        command->setLifetime(response.lifetime());
        return command;
    }
    case ServerMessage::kRecordEntry: {
        auto *command = new monitor::RecordEntry;
        monitor::RecordEntry::fromProto(*command, message.recordentry());
        return command;
    }
    case ServerMessage::kRecordEvent: {
        const auto &event = message.recordevent();
        auto *command = new monitor::RecordEvent;
        command->setEventType(text(event.eventtype()));
        command->setEventId(text(event.eventid()));
        command->setRuleId(event.ruleid());
        command->setPermission(text(event.permission()));
        command->setIdentity(text(event.identity()));
        command->setFile(text(event.file()));
        command->setHeadchannel(text(event.headchannel()));
        command->setTailchannel(text(event.tailchannel()));
        command->setPhonecallId(event.phonecallid());
        return command;
    }
    case ServerMessage::kConference: {
        auto *command = new phone::Conference;
        command->setDevice(text(message.conference().device()));
        command->setUserName(text(message.conference().username()));
        return command;
    }
    case ServerMessage::kDtmf: {
        const auto &dtmf = message.dtmf();
        auto *command = new phone::Dtmf;
        command->setDevice(text(dtmf.device()));
        command->setUserName(text(dtmf.username()));
        command->setChannel(text(dtmf.channel()));
        command->setDigits(text(dtmf.digits()));
        return command;
    }
    case ServerMessage::kHold: {
        const auto &hold = message.hold();
        auto *command = new phone::Hold;
        command->setDevice(text(hold.device()));
        command->setUserName(text(hold.username()));
        command->setChannel(text(hold.channel()));
        return command;
    }
    case ServerMessage::kOffhook: {
        const auto &offhook = message.offhook();
        auto *command = new phone::Offhook;
        command->setDevice(text(offhook.device()));
        command->setUserName(text(offhook.username()));
        command->setChannel(text(offhook.channel()));
        return command;
    }
    case ServerMessage::kPhoneTransfer: {
        const auto &transfer = message.phonetransfer();
        auto *command = new phone::Transfer;
        command->setDevice(text(transfer.device()));
        command->setUserName(text(transfer.username()));
        command->setTarget(text(transfer.target()));
        return command;
    }
    case ServerMessage::kRegister: {
        const auto &registration = message.register_();
        auto *command = new phone::Register;
        command->setUser(text(registration.user()));
        command->setUserAgent(text(registration.useragent()));
        command->setPeerName(text(registration.peername()));
        return command;
    }
    case ServerMessage::kPhonebookEntry: {
        auto *command = new phonebook::PhonebookEntry;
        phonebook::PhonebookEntry::fromProto(*command, message.phonebookentry());
        return command;
    }
    case ServerMessage::kPhonebookList: {
        auto *command = new phonebook::PhonebookList;
        phonebook::PhonebookList::fromProto(*command, message.phonebooklist());
        return command;
    }
    case ServerMessage::kPhonecallRecordList: {
        auto *command = new phonecall::PhonecallRecordList;
        phonecall::PhonecallRecordList::fromProto(*command, message.phonecallrecordlist());
        return command;
    }
    case ServerMessage::kQueueMemberState: {
        auto *command = new queue::QueueMemberState;
        queue::QueueMemberState::fromProto(*command, message.queuememberstate());
        return command;
    }
    case ServerMessage::kVoicemailEntry: {
        const auto &entry = message.voicemailentry();
        auto *command = new voicemailbox::VoicemailEntry;
        command->setFolder(text(entry.folder()));
        command->setId(text(entry.id()));
        command->setDuration(text(entry.duration()));
        return command;
    }
    case ServerMessage::kUserInfo: {
        auto *command = new xmppuser::UserInfo;
        xmppuser::UserInfo::fromProto(*command, message.userinfo());
        return command;
    }
    case ServerMessage::kLabelList: {
        auto *command = new router::LabelList;
        router::LabelList::fromProto(*command, message.labellist());
        return command;
    }
    default:
        return nullptr;
    }
}

} // namespace

CommandFactory &CommandFactory::instance()
{
    static CommandFactory factory;
    return factory;
}

CommandPtr CommandFactory::fromProto(const vx::proto::message::ServerMessage &message) const
{
    Command *command = build(message);
    if (!command)
        return {};
    // Through the base type: several records shadow id() with a field of their own.
    command->setId(QString::number(message.id()));
    return CommandPtr(command);
}

} // namespace vx::cmd
