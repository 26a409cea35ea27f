// The wire form of the schema: byte-exact encodings, frames encoded by protoc
// from text format and decoded by the generated classes, and the proto3 rules
// for unknown data and UTF-8.

#include <QFile>
#include <QTest>

#include <google/protobuf/util/time_util.h>

#include "bowser.pb.h"
#include "call.pb.h"
#include "contact.pb.h"
#include "guest.pb.h"
#include "legacy.pb.h"
#include "message.pb.h"
#include "pair.pb.h"
#include "restapi.pb.h"

using namespace vx::proto;

namespace {

// Serializes into a buffer of exactly ByteSizeLong() bytes, so it can start uninitialized: the
// encoding fills it. A message with nothing set gives an empty array.
QByteArray bytesOf(const google::protobuf::Message &msg)
{
    QByteArray out(qsizetype(msg.ByteSizeLong()), Qt::Uninitialized);
    if (!msg.SerializeToArray(out.data(), int(out.size())))
        qFatal("serialization failed");
    return out;
}

// A frame that cannot be opened ends the run; an empty array would otherwise parse as a message
// with nothing set.
QByteArray frame(const char *name)
{
    QFile file(QStringLiteral(VX_PROTO_TEST_FRAMES "/%1.bin").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing frame %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The caller must name T, as it cannot be deduced from the bytes. Unknown fields do not make the
// parse fail.
template<typename T> T parsed(const QByteArray &bytes)
{
    T msg;
    if (!msg.ParseFromArray(bytes.constData(), int(bytes.size())))
        qFatal("frame does not parse");
    return msg;
}

} // namespace

class TstWire : public QObject
{
    Q_OBJECT

private slots:
    // Each row encodes a message while the table is built and pairs it with the expected hex. A
    // tag is field number * 8 + wire type, with 0 for varint, 2 for length-delimited and 5 for
    // 32-bit values, so 2a 03 616263 is field 5, three bytes, "abc".
    void goldenBytes_data()
    {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expectedHex");

        base::Failure failure;
        failure.set_message("abc");
        QTest::newRow("failure text") << bytesOf(failure) << QByteArray("2a03616263");
        // 30 05 is field 6 as a varint with the value 5, written after field 5.
        failure.set_reason(base::Failure::FAILURE_PROFILE_CRUD_PERMISSIONS);
        QTest::newRow("failure text and reason") << bytesOf(failure) << QByteArray("2a036162633005");
        QTest::newRow("empty failure") << bytesOf(base::Failure()) << QByteArray();

        message::ServerMessage emptyFailure;
        // Calling mutable_failure() alone selects the oneof member, so tag 5a (field 11) is
        // written with length 0. An empty member and no member thus differ on the wire.
        emptyFailure.mutable_failure();
        QTest::newRow("envelope with empty member") << bytesOf(emptyFailure) << QByteArray("5a00");

        api::CreateSessionRequest session;
        // A false bool is the proto3 default and is left out, but the messages around it stay:
        // field 1 of length 2 holds field 3 of length 0.
        session.mutable_runtime_app_info()->mutable_linux_runtime_app_info()->set_rdp_mode_enabled(false);
        QTest::newRow("session request, rdp off") << bytesOf(session) << QByteArray("0a021a00");

        pair::PairResponse pairResponse;
        pairResponse.set_outcome(pair::PairResponse::OUTCOME_SUCCESS);
        QTest::newRow("pair outcome tag 0x18") << bytesOf(pairResponse) << QByteArray("1801");
        QTest::newRow("pair outcome 0") << bytesOf(pair::PairResponse()) << QByteArray();

        restapi::POSTResponse post;
        // 127 * 8 + 2 is 1018, too large for the seven bits of one varint byte, so the tag becomes
        // fa 07, which is 0x7a + 7 * 128.
        post.mutable_eventsucceededresponse();
        QTest::newRow("two-byte tag of 127") << bytesOf(post) << QByteArray("fa0700");

        webrtcview::ClientToBowser mute;
        mute.mutable_domutetrigger()->set_muted(false);
        QTest::newRow("empty mute trigger") << bytesOf(mute) << QByteArray("a20100");

        chat::TextMessage text;
        text.set_message("hi");
        QTest::newRow("text in field 3") << bytesOf(text) << QByteArray("1a026869");

        guest::GuestMessage guestMessage;
        // A negative int64 is encoded as its 64-bit two's complement, which takes ten varint
        // bytes: nine with seven bits each and 01 for the last bit.
        guestMessage.set_id(-1);
        QTest::newRow("negative int64 id") << bytesOf(guestMessage) << QByteArray("08ffffffffffffffffff01");

        call::AiConversationRecord ai;
        // The string is set first but is field 3, so it comes after the two empty entries 0a 00
        // and 12 00.
        ai.set_phonecall_record("r");
        ai.add_content();
        ai.add_result();
        QTest::newRow("number order, not declaration order") << bytesOf(ai) << QByteArray("0a0012001a0172");

        contact::ContactsChangedEvent changed;
        changed.add_newly_online_contacts("a");
        changed.mutable_event_time();
        QTest::newRow("contacts event 2 before 3") << bytesOf(changed) << QByteArray("12001a0161");

        legacy::ChannelEvent channel;
        channel.set_fromresource("q");
        channel.add_labels();
        QTest::newRow("field 21 after 20") << bytesOf(channel) << QByteArray("a20100aa010171");

        call::SendCallQualityStatsRequest stats;
        // Whether a float is left out is decided on its bits, not by comparing it with 0. -0.0f
        // has the sign bit set and is written little-endian as 00 00 00 80 under tag 25 (field 4),
        // while 0.0f is omitted.
        stats.set_rtcp_rtt_mean(-0.0f);
        QTest::newRow("negative zero float") << bytesOf(stats) << QByteArray("2500000080");
        stats.set_rtcp_rtt_mean(0.0f);
        QTest::newRow("positive zero float") << bytesOf(stats) << QByteArray();

        message::ClientMessage request;
        request.set_id(3);
        // 71 * 8 + 2 is 570, giving the tag ba 04; the member is three bytes long and holds field
        // 1 with "x".
        request.mutable_change_password_request()->set_password("x");
        QTest::newRow("snake-case member 71") << bytesOf(request) << QByteArray("0803ba04030a0178");
    }

    void goldenBytes()
    {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expectedHex);
        QCOMPARE(actual.toHex(), expectedHex);
    }

    void protocFrameOfEventBatch()
    {
        const auto msg = parsed<message::ServerMessage>(frame("server_events"));
        QCOMPARE(msg.msg_case(), message::ServerMessage::kEventsEvent);
        QCOMPARE(msg.id(), 0u);
        const auto &events = msg.eventsevent().events();
        QCOMPARE(events.size(), 3);
        QCOMPARE(events[0].payload().payload_case(), event::Payload::kChatTextMessage);
        QCOMPARE(QString::fromStdString(events[0].payload().chat_textmessage().message()),
                 QStringLiteral("Grüße aus Köln"));
        // The expected value is 1700000000 seconds plus 250 ms from the nanos part.
        QCOMPARE(google::protobuf::util::TimeUtil::TimestampToMilliseconds(events[0].update_time()), 1700000000250);
        QCOMPARE(events[1].payload().payload_case(), event::Payload::kCallJournalEntry);
        const auto &entry = events[1].payload().call_journalentry();
        QVERIFY(entry.inbound());
        QCOMPARE(entry.duration(), 75u);
        QCOMPARE(entry.result(), call::RESULT_HANGUP);
        QCOMPARE(entry.labels(0).type(), call::Label::GENERIC);
        QCOMPARE(events[2].payload().payload_case(), event::Payload::kEventDiscard);
        QCOMPARE(events[2].payload().event_discard().type(), event::Discard::CHAT);
    }

    void protocFrameOfChannelEventKeeps64BitIds()
    {
        const auto msg = parsed<message::ServerMessage>(frame("server_channel"));
        QCOMPARE(msg.msg_case(), message::ServerMessage::kChannelEvent);
        // The ids sit where a narrower type would lose them: 2^64-3 does not fit a signed 64-bit
        // integer, 2^53+1 is the first whole number a double cannot hold, and 5000000000 exceeds
        // 32 bits.
        QCOMPARE(msg.id(), Q_UINT64_C(18446744073709551613));
        const auto &ev = msg.channelevent();
        QCOMPARE(ev.phonecallid(), Q_UINT64_C(9007199254740993));
        QCOMPARE(ev.sourcephonebookentryid(), Q_INT64_C(5000000000));
        QCOMPARE(QString::fromStdString(ev.fromresource()), QStringLiteral("queues/queue-4"));
        QVERIFY(ev.resume());
        QCOMPARE(ev.labels(0).type(), call::Label::SKILL);
        // Re-encoding gives the frame protoc wrote.
        QCOMPARE(bytesOf(msg), frame("server_channel"));
    }

    void protocFrameOfFailure()
    {
        const auto msg = parsed<message::ServerMessage>(frame("server_failure"));
        QCOMPARE(msg.msg_case(), message::ServerMessage::kFailure);
        QCOMPARE(msg.id(), 7u);
        QCOMPARE(QString::fromStdString(msg.failure().message()), QStringLiteral("forbidden"));
        QCOMPARE(msg.failure().reason(), base::Failure::FAILURE_PROFILE_CRUD_PERMISSIONS);
    }

    void protocFrameOfContactChange()
    {
        const auto msg = parsed<message::ServerMessage>(frame("server_contacts"));
        QCOMPARE(msg.msg_case(), message::ServerMessage::kContactContactsChangedEvent);
        const auto &contact = msg.contact_contactschangedevent().contacts(0);
        // The usercontact() getters would return plain defaults if another member were set, so the
        // case is checked first.
        QCOMPARE(contact.item_case(), contact::Contact::kUserContact);
        // A wrapper that is present with an empty value differs from an absent one.
        QVERIFY(contact.has_display_name());
        QVERIFY(contact.display_name().value().empty());
        QVERIFY(!contact.usercontact().has_location_name());
        QCOMPARE(contact.usercontact().phone_state(), contact::PHONE_RINGING);
        QCOMPARE(contact.usercontact().profile_info().icon(), profile::ProfileInfo::STATUS_ICON_COFFEE);
        QCOMPARE(contact.avatar().value().size(), size_t(18));
        QCOMPARE(msg.contact_contactschangedevent().newly_online_contacts_size(), 1);
    }

    void protocFrameOfSessionRequest()
    {
        const auto msg = parsed<message::ClientMessage>(frame("client_session"));
        QCOMPARE(msg.msg_case(), message::ClientMessage::kCreateSessionRequest);
        QCOMPARE(msg.id(), 3u);
        const auto &info = msg.createsessionrequest().runtime_app_info();
        QCOMPARE(info.runtime_app_info_case(), api::RuntimeAppInfo::kLinuxRuntimeAppInfo);
        // Unlike in the "rdp off" row of goldenBytes, the flag is true here and so is really
        // present in the frame.
        QVERIFY(info.linux_runtime_app_info().rdp_mode_enabled());
    }

    // Data the schema does not know survives a parse and is written back.
    void unknownDataSurvives_data()
    {
        // expectedCase is the field number of the envelope member: 11 for failure, 31 for the
        // event batch, 0 when none is recognized. Unknown fields are written after the known ones
        // of their message, so a new row must put them last, or its bytes would come back in
        // another order.
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<int>("expectedCase");
        // id 9 and member 250 (length-delimited "abc"), a number no field has
        QTest::newRow("unknown envelope member") << QByteArray("0809d20f03616263") << 0;
        // failure { reason: 99 }, a number missing from the enum
        QTest::newRow("unknown enum number") << QByteArray("5a023063") << 11;
        // event batch with one event whose payload member is 99 (tag 9a 06, empty)
        QTest::newRow("unknown payload member") << QByteArray("fa01070a052a039a0600") << 31;
        // failure with reason 5 and an extra field 9 (varint 1)
        QTest::newRow("unknown field in member") << QByteArray("5a0430054801") << 11;
    }

    void unknownDataSurvives()
    {
        QFETCH(QByteArray, hex);
        QFETCH(int, expectedCase);
        const QByteArray bytes = QByteArray::fromHex(hex);
        message::ServerMessage msg;
        QVERIFY(msg.ParseFromArray(bytes.constData(), int(bytes.size())));
        QCOMPARE(int(msg.msg_case()), expectedCase);
        QCOMPARE(bytesOf(msg).toHex(), bytes.toHex());
        // The copy constructor takes the unknown fields along, so the copy encodes to the same
        // bytes.
        const message::ServerMessage copy(msg);
        QCOMPARE(bytesOf(copy).toHex(), bytes.toHex());
    }

    // Proto3 enums are open: 30 63 is field 6 with 99, and the number stays in reason() although
    // no constant has it. Code that switches over the enum must expect such values.
    void unknownEnumNumberStaysInTheField()
    {
        base::Failure failure;
        const QByteArray bytes = QByteArray::fromHex("3063");
        QVERIFY(failure.ParseFromArray(bytes.constData(), int(bytes.size())));
        QCOMPARE(int(failure.reason()), 99);
        QVERIFY(!base::Failure::Reason_IsValid(failure.reason()));
    }

    void unknownFieldOfJournalEntryIsCarried()
    {
        // inbound true, then field 14 (not declared) with varint 5
        const QByteArray bytes = QByteArray::fromHex("08017005");
        call::JournalEntry entry;
        QVERIFY(entry.ParseFromArray(bytes.constData(), int(bytes.size())));
        QVERIFY(entry.inbound());
        // Unlike an unknown enum number, an undeclared field lands in the unknown field set, which
        // is reached through reflection.
        QCOMPARE(entry.GetReflection()->GetUnknownFields(entry).field_count(), 1);
        QCOMPARE(bytesOf(entry).toHex(), bytes.toHex());
    }

    void invalidUtf8FailsTheParse_data()
    {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<bool>("parses");
        message::ServerMessage valid;
        valid.mutable_eventsevent()->add_events()->mutable_payload()->mutable_chat_textmessage()->set_message("hi");
        const QByteArray validHex = bytesOf(valid).toHex();
        // The invalid row below cuts the last four hex digits, so the frame has to end in the two
        // text bytes. c3 28 is as long as 68 69, so the length prefixes stay right and only the
        // text is bad: c3 opens a two-byte sequence and 28 is no continuation byte.
        QVERIFY(validHex.endsWith("6869"));
        QTest::newRow("valid text") << validHex << true;
        // the same frame with the two text bytes replaced by a truncated sequence
        QTest::newRow("invalid text in event") << validHex.left(validHex.size() - 4) + "c328" << false;
        // http request body is bytes: any content is fine
        QTest::newRow("bytes field") << QByteArray("ea0304") + "2202c328" << true;
    }

    // A proto3 string is checked for UTF-8 during the parse, and one bad string deep inside fails
    // the whole frame. A bytes field holding the same c3 28 passes.
    void invalidUtf8FailsTheParse()
    {
        QFETCH(QByteArray, hex);
        QFETCH(bool, parses);
        const QByteArray bytes = QByteArray::fromHex(hex);
        message::ServerMessage msg;
        QCOMPARE(msg.ParseFromArray(bytes.constData(), int(bytes.size())), parses);
    }

    void oneofHoldsOneMember()
    {
        message::ClientMessage msg;
        msg.mutable_createmediarequest()->set_parent("phonecalls/phonecall-1/media");
        QCOMPARE(msg.msg_case(), message::ClientMessage::kCreateMediaRequest);
        // Selecting a member clears the one held before, so the parent set above is gone.
        msg.mutable_typingevent();
        QCOMPARE(msg.msg_case(), message::ClientMessage::kTypingEvent);
        QVERIFY(!msg.has_createmediarequest());
        // The getter of an unset member returns the default instance, so this read is valid and
        // gives an empty string.
        QVERIFY(msg.createmediarequest().parent().empty());
        msg.clear_msg();
        QCOMPARE(int(msg.msg_case()), 0);
        // The id was not set either, so nothing is left to write.
        QCOMPARE(msg.ByteSizeLong(), size_t(0));
    }
};

QTEST_GUILESS_MAIN(TstWire)
#include "tst_wire.moc"
