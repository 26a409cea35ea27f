// Parses a mixed stream of recorded ServerMessage frames and dispatches each by
// its case, as the websocket transport does, on one thread; prints frames/s.
//
// The stream is recorded once at start-up from representative envelopes
// (event batches with chat texts and journal entries, channel events, contact
// changes, legacy successes, failures, typing notices and replies) so that the
// timed loop only parses and dispatches.

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <string>
#include <vector>

#include "message.pb.h"

using namespace vx::proto;

namespace {

// One pass sends each of these frames through the loop once; the rate is worked out from this
// number times the rounds.
constexpr int FrameCount = 100000;

// Builds one envelope of each of eight kinds. The caller draws an index evenly, so each kind makes
// up about an eighth of the stream whatever its size.
std::vector<message::ServerMessage> templates()
{
    std::vector<message::ServerMessage> out;

    message::ServerMessage events;
    // Odd turns add a chat text and even turns a journal entry, so the batch holds two texts (i =
    // 1, 3) and three entries (i = 0, 2, 4).
    for (int i = 0; i < 5; ++i) {
        auto *ev = events.mutable_eventsevent()->add_events();
        ev->set_name("events/event-" + std::to_string(100000 + i));
        ev->mutable_update_time()->set_seconds(1700000000 + i);
        ev->set_source("users/user-12");
        ev->set_target("groups/group-3");
        if (i % 2)
            ev->mutable_payload()->mutable_chat_textmessage()->set_message(
                    "See you at the meeting at three, bring the slides");
        else {
            auto *entry = ev->mutable_payload()->mutable_call_journalentry();
            entry->set_inbound(true);
            entry->set_duration(125);
            entry->set_display_name("Alice Example");
            entry->set_number("+4922112345678");
            entry->set_result(call::RESULT_HANGUP);
            auto *label = entry->add_labels();
            label->set_name("labels/label-9");
            label->set_display_name("VIP");
        }
    }
    out.push_back(events);

    message::ServerMessage channel;
    channel.set_id(0);
    auto *ce = channel.mutable_channelevent();
    ce->mutable_busysince()->set_seconds(1700000100);
    ce->set_eventtype("ringing");
    ce->set_eventid("SIP/softphone-0000a1b2");
    // The id is odd: the dispatch adds its lowest bit, so each channel frame raises the checksum
    // by one.
    ce->set_phonecallid(9007199254740993ULL);
    ce->set_chain("chain-4711");
    ce->set_sourcename("Bob");
    ce->set_sourcenumber("201");
    ce->set_device("softphone");
    ce->set_targetname("Alice");
    ce->set_targetnumber("202");
    out.push_back(channel);

    message::ServerMessage contacts;
    for (int i = 0; i < 3; ++i) {
        auto *c = contacts.mutable_contact_contactschangedevent()->add_contacts();
        c->set_name("contacts/user-" + std::to_string(7 + i));
        c->mutable_display_name()->set_value("Colleague " + std::to_string(i));
        auto *u = c->mutable_usercontact();
        u->set_phone_state(contact::PHONE_AVAILABLE);
        u->set_client_state(contact::CLIENT_DESKTOP);
        u->mutable_extension()->set_value(std::to_string(200 + i));
        u->mutable_profile_info()->set_display_name("Available");
    }
    out.push_back(contacts);

    message::ServerMessage success;
    success.set_id(41);
    // Calling the mutable accessor is enough to select this case. Without it the frame would carry
    // an id and no case, although the message itself has no field set.
    success.mutable_success();
    out.push_back(success);

    message::ServerMessage failure;
    failure.set_id(43);
    failure.mutable_failure()->set_message("forbidden");
    out.push_back(failure);

    message::ServerMessage typing;
    typing.mutable_typingevent()->set_source("users/user-7");
    typing.mutable_typingevent()->set_target("users/user-12");
    out.push_back(typing);

    message::ServerMessage reply;
    reply.set_id(45);
    reply.mutable_sendmessageresponse()->set_name("events/event-100006");
    out.push_back(reply);

    message::ServerMessage media;
    auto *m = media.mutable_mediaconnectedevent()->add_medias();
    m->set_name("phonecalls/phonecall-77/media/media-3");
    m->set_participant("users/user-7");
    m->mutable_publishcamera();
    out.push_back(media);
    return out;
}

} // namespace

// Serializes the random mix first, then times five passes of parse and switch over the same byte
// strings. The exit code depends on parse failures alone, not on the speed goal.
int main()
{
    const auto kinds = templates();
    std::vector<std::string> frames;
    frames.reserve(FrameCount);
    // A fixed seed gives the same sequence of kinds on each run, so byte counts and checksums can
    // be compared between runs.
    QRandomGenerator rng(4711);
    size_t bytes = 0;
    for (int i = 0; i < FrameCount; ++i) {
        frames.push_back(kinds[rng.bounded(int(kinds.size()))].SerializeAsString());
        bytes += frames.back().size();
    }

    // Indexed by case number; the mask in the default branch keeps the index between 0 and 255.
    quint64 perCase[256] = {};
    quint64 failed = 0;
    QElapsedTimer timer;
    timer.start();
    const int rounds = 5;
    for (int round = 0; round < rounds; ++round) {
        for (const std::string &frame : frames) {
            // A new message per frame puts its construction and destruction inside the measured
            // time; moving it out of the loop would reuse memory and change the figure.
            message::ServerMessage msg;
            if (!msg.ParseFromArray(frame.data(), int(frame.size())))
                ++failed;
            switch (msg.msg_case()) {
            case message::ServerMessage::kEventsEvent:
                // Adds the number of events, not of frames: five for each batch recorded here.
                perCase[31] += quint64(msg.eventsevent().events_size());
                break;
            case message::ServerMessage::kChannelEvent:
                perCase[92] += msg.channelevent().phonecallid() & 1;
                break;
            default:
                ++perCase[int(msg.msg_case()) & 0xff];
                break;
            }
        }
    }
    // Read before the first print so that output is not timed.
    const qint64 nsecs = timer.nsecsElapsed();
    const double total = double(FrameCount) * rounds;
    // For example, 500000 frames in half a second are 1000000 frames/s, or 1.00 us per frame.
    const double perSecond = total / (double(nsecs) / 1e9);
    std::printf("frames: %d x %d rounds, %zu bytes per pass, %llu parse failures\n", FrameCount, rounds, bytes,
                (unsigned long long)failed);
    std::printf("parse + dispatch: %.0f frames/s per core (%.2f us/frame)\n", perSecond, 1e6 / perSecond);
    // Printing sums taken from the parsed messages makes the loop's results observable, so the
    // optimizer cannot drop the dispatch.
    std::printf("checksum: %llu\n", (unsigned long long)(perCase[31] + perCase[92] + perCase[11] + perCase[101]));
    std::printf("goal: 500000 frames/s: %s\n", perSecond >= 500000 ? "met" : "NOT met");
    return failed == 0 ? 0 : 1;
}
