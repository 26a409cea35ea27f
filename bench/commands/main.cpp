// Turns recorded legacy envelopes into commands through the factory, and
// writes outgoing commands into envelopes and bytes, as the receive and send
// paths do; prints records/s and commands/s for each kind.
//
// The received kinds are the frequent pushes (channel events with labels)
// and the large answers (a phonebook page of 100 entries, a call chain of 20
// hops, a user record with 40 roles, 10 locations and 50 queue memberships).

#include <QElapsedTimer>

#include <cstdio>
#include <string>

#include "cmd/base/dial.h"
#include "cmd/commandfactory.h"
#include "cmd/legacyproto.h"
#include "cmd/location/setlocation.h"
#include "cmd/phonebook/phonebookentry.h"

using namespace vx::cmd;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

ServerMessage channelEvent()
{
    ServerMessage msg;
    msg.set_id(101);
    auto *event = msg.mutable_channelevent();
    event->mutable_busysince()->set_seconds(1700000100);
    event->set_eventtype("ringing");
    event->set_eventid("SIP/softphone-0000a1b2");
    // This value is 2^53 + 1, which a double cannot hold exactly, so the id survives only as long
    // as it stays a 64-bit integer.
    event->set_phonecallid(9007199254740993ULL);
    event->set_chain("chain-4711");
    event->set_sourcename("Bob Example");
    event->set_sourcenumber("+4930123456");
    event->set_device("softphone");
    for (int i = 0; i < 3; ++i) {
        auto *label = event->add_labels();
        label->set_name("labels/label-" + std::to_string(10 + i));
        label->set_display_name("Label " + std::to_string(i));
        label->set_type(vx::proto::call::Label::SKILL);
    }
    return msg;
}

// Shared by the phonebook page, the user record's queue states and the phonebook entry sent from
// main, so a field added here changes the size and cost of all three. The index makes the entries
// differ: i = 7 gives id 1007, "First7" and "+4930100007".
void fillEntry(vx::proto::legacy::PhonebookEntry *entry, int i)
{
    entry->set_id(1000 + i);
    entry->set_type("028phonebook");
    entry->set_firstname("First" + std::to_string(i));
    entry->set_surname("Müller");
    entry->set_phone("+4930" + std::to_string(100000 + i));
    entry->set_email("person" + std::to_string(i) + "@example.org");
    entry->set_displayname("First Müller " + std::to_string(i));
    entry->mutable_labellist()->add_labels()->set_displayname("VIP");
}

ServerMessage phonebookPage()
{
    ServerMessage msg;
    msg.set_id(103);
    auto *list = msg.mutable_phonebooklist();
    // The total describes the whole phonebook and the limit the page, so the message carries fewer
    // entries than its total says.
    list->set_total(5000);
    list->set_limit(100);
    for (int i = 0; i < 100; ++i)
        fillEntry(list->add_phonebookentries(), i);
    return msg;
}

ServerMessage callChain()
{
    ServerMessage msg;
    msg.set_id(105);
    for (int i = 0; i < 20; ++i) {
        // The mutable accessor creates the list on its first call and returns the same one
        // afterwards, so the records of all rounds collect in one list.
        auto *record = msg.mutable_phonecallrecordlist()->add_phonecallrecords();
        record->set_id(i);
        record->mutable_timestamp()->set_seconds(1700000000 + i);
        record->set_chain("chain-4711");
        record->set_srcdevicename("softphone");
        record->set_dstdevicename("desk");
        record->set_srcnumber("201");
        record->set_dstnumber("202");
    }
    return msg;
}

ServerMessage userRecord()
{
    ServerMessage msg;
    msg.set_id(107);
    auto *info = msg.mutable_userinfo();
    info->set_name("alice");
    info->set_features("a,b,c,d");
    info->mutable_identity()->set_userid(7);
    for (int i = 0; i < 40; ++i) {
        auto *role = info->mutable_rolelist()->add_roles();
        role->set_id(i);
        role->set_name("role" + std::to_string(i));
        role->mutable_roletypelist()->add_roletypes()->set_name("phone");
    }
    for (int i = 0; i < 10; ++i) {
        auto *location = info->mutable_locationlist()->add_locations();
        location->set_id(i);
        location->set_name("Location " + std::to_string(i));
        // Device ids and names restart at 0 in each location, so the record holds 30 devices but
        // only three distinct ids.
        for (int d = 0; d < 3; ++d) {
            auto *device = location->add_deviceentries()->mutable_phonedevice();
            device->set_id(d);
            device->set_name("device" + std::to_string(d));
            device->add_capabilities("hd");
        }
    }
    for (int i = 0; i < 50; ++i) {
        auto *state = info->mutable_queuememberstates()->add_queuememberstates();
        state->set_agent("alice");
        state->set_queue("queues/queue-" + std::to_string(i));
        fillEntry(state->mutable_phonebookentry(), i);
    }
    return msg;
}

// Times parsing and command building together, starting from bytes as they would arrive. rounds
// must be above zero, because the time per record is divided by it.
void receive(const char *kind, const ServerMessage &msg, int rounds)
{
    // Serialised once before the clock starts, so writing the message is not part of the result.
    const std::string bytes = msg.SerializeAsString();
    QElapsedTimer timer;
    timer.start();
    qint64 built = 0;
    for (int i = 0; i < rounds; ++i) {
        // A new message each round makes every parse pay for its own allocations; one reused
        // across rounds could keep memory from the round before.
        ServerMessage parsed;
        parsed.ParseFromString(bytes);
        // The command is a temporary that is gone before the next round, so its destruction is
        // timed too. A null result is not counted, which lowers records/s but leaves the time per
        // record unchanged, as that divides by rounds.
        if (CommandFactory::instance().fromProto(parsed))
            ++built;
    }
    // For example, 200000 rounds in 0.5 s, all of them built, print 400000 records/s and 2.50
    // us/record.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("receive %-14s %7zu bytes  %10.0f records/s  %8.2f us/record\n", kind, bytes.size(),
                double(built) / seconds, seconds * 1e6 / double(rounds));
}

// Times filling an envelope and serialising it, with the command built beforehand by the caller.
// rounds must be above zero here too, since both the size and the time are divided by it.
void send(const char *kind, const Command &command, int rounds)
{
    QElapsedTimer timer;
    timer.start();
    size_t bytes = 0;
    for (int i = 0; i < rounds; ++i) {
        ClientMessage msg;
        command.toProto(&msg);
        // Summing the sizes uses each serialised string; the sum divided by rounds is the average
        // envelope size printed below.
        bytes += msg.SerializeAsString().size();
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("send    %-14s %7zu bytes  %10.0f commands/s  %8.2f us/command\n", kind, bytes / size_t(rounds),
                double(rounds) / seconds, seconds * 1e6 / double(rounds));
}

} // namespace

int main()
{
    // The larger messages get fewer rounds; the printed figures are per record or per second, so
    // they don't depend on the round count.
    receive("channel event", channelEvent(), 200000);
    receive("phonebook page", phonebookPage(), 2000);
    receive("call chain", callChain(), 20000);
    receive("user record", userRecord(), 2000);

    base::Dial dial;
    dial.setTarget(QStringLiteral("+49 30 123456"));
    dial.setDevice(QStringLiteral("softphone"));
    send("dial", dial, 200000);

    // The locations come from the user record above. The assignment copies them while that
    // temporary record still exists, so the message owns its list afterwards.
    ServerMessage locations;
    *locations.mutable_setlocation()->mutable_locationlist() = userRecord().userinfo().locationlist();
    // The factory builds this command from a server message, and send then writes the same object
    // into client messages. Building it here, once, keeps the factory's cost out of the send
    // figure.
    const auto setLocation = CommandFactory::instance().fromProto(locations);
    send("set location", *setLocation, 20000);

    ServerMessage entry;
    fillEntry(entry.mutable_phonebookentry(), 1);
    const auto phonebookEntry = CommandFactory::instance().fromProto(entry);
    send("phonebook entry", *phonebookEntry, 200000);
    return 0;
}
