// The command factory: which envelope cases become which commands, the id
// text, and the record conversions (channel events, pickup events, call
// records, user records, locations and their round trip through the setting).

#include <QTest>

#include <limits>

#include <google/protobuf/util/message_differencer.h>

#include "cmd/base/channelevent.h"
#include "cmd/base/dial.h"
#include "cmd/base/pickupevent.h"
#include "cmd/base/success.h"
#include "cmd/commandfactory.h"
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
#include "proto/metatypes.h"

using namespace vx::cmd;
using vx::proto::message::ServerMessage;
namespace legacy = vx::proto::legacy;
using Attributes = QHash<QString, QString>;

namespace {

// Runs the envelope through the shared factory. A case without a command class comes back as a
// null pointer, so tests check the result before they use it.
CommandPtr build(const ServerMessage &message)
{
    return CommandFactory::instance().fromProto(message);
}

// The dynamic cast gives null both when the factory builds nothing and when it builds another
// class. One QVERIFY on the result therefore checks that a command exists and that it has type T.
template<typename T> QSharedPointer<T> buildAs(const ServerMessage &message)
{
    return build(message).dynamicCast<T>();
}

// Copying into mutable_channelevent() also selects that member of the envelope's oneof, which is
// what the factory switches on. The envelope id stays 0, so tests that look at the id must build
// their own message.
ServerMessage withChannelEvent(const legacy::ChannelEvent &event)
{
    ServerMessage message;
    *message.mutable_channelevent() = event;
    return message;
}

// Shared input for the user record, location and round trip tests, which rely on its exact shape:
// location 3 has two device entries, location 4 has none. Changing a value here means changing the
// expectations in those tests.
legacy::LocationList sampleLocations()
{
    legacy::LocationList list;
    auto *office = list.add_locations();
    office->set_id(3);
    office->set_name("Office");
    office->set_isstatic(true);
    office->set_username("alice");
    auto *entry = office->add_deviceentries();
    // The six times are 1 to 6, each different, so a conversion that mixes up two of them fails
    // the comparison.
    entry->set_delayinternal(1);
    entry->set_timeoutinternal(2);
    entry->set_delayexternal(3);
    entry->set_timeoutexternal(4);
    entry->set_delayqueue(5);
    entry->set_timeoutqueue(6);
    entry->set_configurable(true);
    auto *device = entry->mutable_phonedevice();
    device->set_id(9);
    device->set_name("desk");
    device->set_caption("Desk phone");
    device->set_type("sip");
    device->set_peeruser("u9");
    device->set_peerpass("p9");
    // Two capabilities in a fixed order; locationConversion compares the list as a whole, so a
    // changed order would fail as well.
    device->add_capabilities("hd");
    device->add_capabilities("video");
    device->set_srtp(true);
    device->set_paired(true);
    device->set_gsmonly(true);
    device->set_gsmnumber("0170");
    // This entry has a delay but no phone device at all. It covers the absent submessage, which
    // reads back as an empty device and is written out again as a present but empty one.
    office->add_deviceentries()->set_delayinternal(7);
    // A location with only an id: no name, no user and no entries.
    list.add_locations()->set_id(4);
    return list;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its columns with QFETCH. The slots share
// no state, since each builds its own envelope.
class TstCommandFactory : public QObject
{
    Q_OBJECT

private slots:
    // Every legacy case becomes its class, whose id is the envelope id.
    void legacyCaseBuildsItsClass_data()
    {
        // The column names and types must match the QFETCH calls in the test function, as QtTest
        // looks them up by name at run time.
        QTest::addColumn<int>("msgCase");
        QTest::addColumn<QString>("key");
        // Each pair holds the field number of the envelope member and the listener key its command
        // must report. A new case in the factory needs a row here.
        const QList<QPair<int, const char *>> cases = {
                {92, "base.ChannelEvent"},
                {101, "base.Success"},
                {102, "base.Dial"},
                {103, "base.PickupEvent"},
                {104, "location.LocationList"},
                {105, "location.SetLocation"},
                {106, "mobile.ReadyToDial"},
                {107, "mobile.StartPairingResponse"},
                {108, "monitor.RecordEntry"},
                {109, "monitor.RecordEvent"},
                {110, "phone.Conference"},
                {111, "phone.Dtmf"},
                {112, "phone.Hold"},
                {113, "phone.Offhook"},
                {114, "phone.Transfer"},
                {115, "phone.Register"},
                {116, "phonebook.PhonebookEntry"},
                {117, "phonebook.PhonebookList"},
                {118, "phonecall.PhonecallRecordList"},
                {119, "queue.QueueMemberState"},
                {120, "voicemailbox.VoicemailEntry"},
                {122, "xmppuser.UserInfo"},
                {130, "router.LabelList"},
        };
        // Number and key together form the row name, for example "92 base.ChannelEvent", so a
        // failing row shows which case broke.
        for (const auto &[msgCase, key] : cases)
            QTest::addRow("%d %s", msgCase, key) << msgCase << QString::fromLatin1(key);
    }

    void legacyCaseBuildsItsClass()
    {
        QFETCH(int, msgCase);
        QFETCH(QString, key);
        ServerMessage message;
        message.set_id(5);
        // Looking the member up by number lets one test body serve all rows without naming the
        // generated accessors. A number that is not a field gives a null descriptor, and the next
        // check stops there.
        const auto *field = ServerMessage::descriptor()->FindFieldByNumber(msgCase);
        QVERIFY(field);
        // Reflection creates the submessage with all fields at their defaults, which is enough to
        // select the case. The test thus also shows that an empty record converts to a command
        // instead of to null.
        message.GetReflection()->MutableMessage(&message, field);
        // Confirms that the field belongs to the oneof; a plain field with the same number would
        // leave the case unset.
        QCOMPARE(int(message.msg_case()), msgCase);

        const CommandPtr command = build(message);
        QVERIFY(command);
        QCOMPARE(command->listenerKey(), key);
        // The id is read through the general command pointer. That matters for classes such as
        // VoicemailEntry, which have an id() of their own with another meaning.
        QCOMPARE(command->id(), QStringLiteral("5"));
    }

    void otherCasesBuildNothing_data()
    {
        // QtTest carries column values as QVariant, so the message type has to be usable as a Qt
        // metatype.
        QTest::addColumn<ServerMessage>("message");
        ServerMessage message;
        // The row stores a copy of the message as it is now, so the changes made below for later
        // rows do not reach it.
        QTest::newRow("no member") << message;
        message.mutable_failure()->set_message("x");
        QTest::newRow("11 failure") << message;
        // Selecting another oneof member clears the one before. This row therefore holds only the
        // channel list, not the failure as well, although the same variable is used again.
        message.mutable_get_channel_list_events_response();
        QTest::newRow("91 channel list") << message;
        message.mutable_userentrylist();
        QTest::newRow("123 user entries") << message;
    }

    void otherCasesBuildNothing()
    {
        QFETCH(ServerMessage, message);
        // With an id set, a null result can only come from the case and not from an id of 0.
        message.set_id(9);
        QVERIFY(!build(message));
    }

    void idIsUnsignedDecimal()
    {
        ServerMessage message;
        // The largest 64-bit value, 2^64 - 1. Formatted as a signed number it would read "-1", and
        // passed through a double it would lose its last digits.
        message.set_id(std::numeric_limits<quint64>::max());
        message.mutable_success()->set_message("ok");
        const auto success = buildAs<base::Success>(message);
        QVERIFY(success);
        QCOMPARE(success->id(), QStringLiteral("18446744073709551615"));
        QCOMPARE(success->message(), QStringLiteral("ok"));
    }

    void simpleRecordsCopyTheirFields()
    {
        // One envelope serves all the records below. Each mutable_ call replaces the oneof member
        // of the step before, while the id 5 lies outside the oneof and stays, which the voicemail
        // check at the end relies on.
        ServerMessage message;
        message.set_id(5);
        auto *hold = message.mutable_hold();
        hold->set_device("desk");
        hold->set_username("alice");
        hold->set_channel("SIP/1");
        const auto command = buildAs<phone::Hold>(message);
        QVERIFY(command);
        QCOMPARE(command->device(), QStringLiteral("desk"));
        QCOMPARE(command->userName(), QStringLiteral("alice"));
        QCOMPARE(command->channel(), QStringLiteral("SIP/1"));

        auto *dial = message.mutable_dial();
        dial->set_target("201");
        dial->set_viasetting("via");
        dial->set_prefix("0");
        dial->set_device("softphone");
        // A name outside ASCII: protobuf strings hold UTF-8, so decoding the bytes as Latin-1
        // would turn the one letter "ö" into two characters and fail the comparison.
        dial->set_username("Jörg");
        const auto received = buildAs<base::Dial>(message);
        QVERIFY(received);
        QCOMPARE(received->target(), QStringLiteral("201"));
        QCOMPARE(received->viasetting(), QStringLiteral("via"));
        QCOMPARE(received->prefix(), QStringLiteral("0"));
        QCOMPARE(received->device(), QStringLiteral("softphone"));
        QCOMPARE(received->userName(), QStringLiteral("Jörg"));

        auto *pairing = message.mutable_startpairingresponse();
        pairing->set_qrcode("qr");
        pairing->set_lifetime(300);
        pairing->set_phonenumber("0170");
        const auto response = buildAs<mobile::StartPairingResponse>(message);
        QVERIFY(response);
        QCOMPARE(response->qrcode(), QStringLiteral("qr"));
        QCOMPARE(response->lifetime(), 300);
        QCOMPARE(response->phoneNumber(), QStringLiteral("0170"));

        auto *event = message.mutable_recordevent();
        event->set_phonecallid(77);
        event->set_ruleid(3);
        event->set_permission("all");
        const auto recordEvent = buildAs<monitor::RecordEvent>(message);
        QVERIFY(recordEvent);
        QCOMPARE(recordEvent->phonecallId(), 77);
        QCOMPARE(recordEvent->ruleId(), 3);
        QCOMPARE(recordEvent->permission(), QStringLiteral("all"));

        auto *voicemail = message.mutable_voicemailentry();
        // The record brings a text id of its own next to the numeric id of the envelope, so the
        // command has two ids to keep apart.
        voicemail->set_id("msg-1");
        voicemail->set_duration("12");
        voicemail->set_folder("INBOX");
        const auto entry = buildAs<voicemailbox::VoicemailEntry>(message);
        QVERIFY(entry);
        QCOMPARE(entry->id(), QStringLiteral("msg-1"));
        // VoicemailEntry::id() hides the one of the base class. Seen as a Command, the same object
        // must still answer with the envelope id "5", not with "msg-1".
        QCOMPARE(static_cast<const Command &>(*entry).id(), QStringLiteral("5"));
        QCOMPARE(entry->duration(), QStringLiteral("12"));
        QCOMPARE(entry->folder(), QStringLiteral("INBOX"));
    }

    // 64-bit ids of a channel event keep their full value.
    void channelEventNumbers_data()
    {
        // Tells an absent timestamp from one that is present with value zero; only with true does
        // the test create the submessage.
        QTest::addColumn<bool>("hasBusySince");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("nanos");
        QTest::addColumn<qint64>("busySince");
        QTest::addColumn<quint64>("phonecallId");
        QTest::addColumn<qint64>("phonebookEntryId");
        // Without a timestamp the command reports 0 milliseconds, and no warning is expected.
        QTest::newRow("no busySince") << false << qint64(0) << 0 << qint64(0) << quint64(1) << qint64(1);
        // 1 s is 1000 ms, and 1500000 ns are 1.5 ms, cut to 1, which gives 1001. The call id
        // 4294967297 is 2^32 + 1 and would shrink to 1 in 32 bits.
        QTest::newRow("1 s 1.5 ms") << true << qint64(1) << 1500000 << qint64(1001) << quint64(4294967297)
                                    << qint64(5000000000);
        // 999999999 ns count as 999 ms: the rest is cut off, not rounded up to the next second.
        // The call id 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, and the
        // entry id is negative and too large for 32 bits.
        QTest::newRow("recent") << true << qint64(1700000100) << 999999999 << qint64(1700000100999)
                                << quint64(9007199254740993) << qint64(-5000000000);
        // Out of the timestamp's range: clamped to its first or last second
        // (years 1 and 9999), nanos into 0..999999999, with a warning.
        QTest::newRow("max seconds") << true << std::numeric_limits<qint64>::max() << 0 << qint64(253402300799000)
                                     << quint64(1) << qint64(1);
        // The seconds are clamped to -62135596800 while the nanos are valid and stay. That makes
        // -62135596800000 + 999 = -62135596799001 ms.
        QTest::newRow("min seconds") << true << std::numeric_limits<qint64>::min() << 999999999
                                     << qint64(-62135596799001) << quint64(1) << qint64(1);
        // The smallest number of seconds whose product with 1000 no longer fits a signed 64-bit
        // value. The clamp must come before the multiplication; the other way round the product
        // would overflow first.
        QTest::newRow("first second past milliseconds") << true << std::numeric_limits<qint64>::max() / 1000 + 1 << 0
                                                        << qint64(253402300799000) << quint64(1) << qint64(1);
        // Only the nanos are out of range here. They are raised to 0 and the second is kept, so
        // the result is 1000 ms.
        QTest::newRow("negative nanos") << true << qint64(1) << std::numeric_limits<int>::min() << qint64(1000)
                                        << quint64(1) << qint64(1);
    }

    void channelEventNumbers()
    {
        QFETCH(bool, hasBusySince);
        QFETCH(qint64, seconds);
        QFETCH(int, nanos);
        QFETCH(qint64, busySince);
        QFETCH(quint64, phonecallId);
        QFETCH(qint64, phonebookEntryId);
        legacy::ChannelEvent event;
        if (hasBusySince) {
            event.mutable_busysince()->set_seconds(seconds);
            event.mutable_busysince()->set_nanos(nanos);
        }
        // The field is unsigned but the command returns a signed number. The values in the table
        // fit both, so the cast in the comparison below changes nothing.
        event.set_phonecallid(phonecallId);
        event.set_sourcephonebookentryid(phonebookEntryId);
        event.set_targetphonebookentryid(phonebookEntryId);
        // Repeats the limits of the conversion to tell which rows must warn. The expectation has
        // to be registered before the conversion runs, and QtTest fails the row if the warning
        // does not come. A new row with nanos above 999999999 would need this condition extended.
        if (hasBusySince && (seconds < -62135596800 || seconds > 253402300799 || nanos < 0))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("busySince out of range")));
        const auto command = buildAs<base::ChannelEvent>(withChannelEvent(event));
        QVERIFY(command);
        QCOMPARE(command->busySince(), busySince);
        QCOMPARE(command->phonecallId(), qint64(phonecallId));
        QCOMPARE(command->sourcePhonebookEntryId(), phonebookEntryId);
        QCOMPARE(command->targetPhonebookEntryId(), phonebookEntryId);
    }

    // Covers the text fields and flags of a channel event in one pass. The values differ between
    // source, target and from fields, so a getter that returns the wrong side is noticed.
    void channelEventTexts()
    {
        legacy::ChannelEvent event;
        event.set_username("alice");
        event.set_eventtype("busy");
        event.set_eventid("ev-1");
        event.set_eventdetails("details");
        event.set_outbound(true);
        event.set_internal(true);
        event.set_sourcename("Jörg");
        event.set_sourcenumber("201");
        event.set_targetname("Bob");
        event.set_targetnumber("202");
        event.set_device("desk");
        event.set_fromname("From");
        event.set_fromnumber("203");
        // The resource name is passed on as whole text. Label names have the same path form, but
        // there the number is taken out.
        event.set_fromresource("queues/queue-4");
        event.set_chain("chain-1");
        event.set_resume(true);
        const auto command = buildAs<base::ChannelEvent>(withChannelEvent(event));
        QVERIFY(command);
        QCOMPARE(command->userName(), QStringLiteral("alice"));
        // The event type is the one text here compared with a shared constant: "busy" on the wire
        // has to equal EventTypeBusy.
        QCOMPARE(command->eventType(), EventTypeBusy);
        QCOMPARE(command->eventId(), QStringLiteral("ev-1"));
        QCOMPARE(command->eventDetails(), QStringLiteral("details"));
        QVERIFY(command->outbound() && command->internal() && command->resume());
        QCOMPARE(command->sourceName(), QStringLiteral("Jörg"));
        QCOMPARE(command->sourceNumber(), QStringLiteral("201"));
        QCOMPARE(command->targetName(), QStringLiteral("Bob"));
        QCOMPARE(command->targetNumber(), QStringLiteral("202"));
        QCOMPARE(command->device(), QStringLiteral("desk"));
        QCOMPARE(command->fromName(), QStringLiteral("From"));
        QCOMPARE(command->fromNumber(), QStringLiteral("203"));
        QCOMPARE(command->fromResource(), QStringLiteral("queues/queue-4"));
        QCOMPARE(command->chain(), QStringLiteral("chain-1"));
    }

    // The label id is not a field of its own but is read from the digits at the end of the
    // resource name, and the enum type becomes a text. A name that does not fit gives id 0 while
    // the other fields are still copied.
    void channelEventLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typeText");
        // "labels/label-17" gives 17, so more than one digit is read.
        QTest::newRow("skill, id 17") << "labels/label-17" << int(vx::proto::call::Label::SKILL) << 17 << "Skill";
        QTest::newRow("generic") << "labels/label-3" << int(vx::proto::call::Label::GENERIC) << 3 << "Generic";
        QTest::newRow("unknown") << "labels/label-3" << int(vx::proto::call::Label::UNKNOWN) << 3 << "Unknown";
        // The message can carry a number the enum does not define. Such a value falls back to
        // "Generic", unlike the defined UNKNOWN, which keeps its own text "Unknown".
        QTest::newRow("value outside the enum") << "labels/label-3" << 42 << 3 << "Generic";
        QTest::newRow("no dash and digits") << "labels/vip" << int(vx::proto::call::Label::GENERIC) << 0 << "Generic";
        // The digits are there, but without the "labels/" part in front the name does not count as
        // a label path and the id is 0.
        QTest::newRow("not a path") << "label-5" << int(vx::proto::call::Label::GENERIC) << 0 << "Generic";
        // 99999999999 is above 2147483647, the largest 32-bit int. The id becomes 0 rather than a
        // wrapped number, and the type is still converted.
        QTest::newRow("beyond 32 bits") << "labels/label-99999999999" << int(vx::proto::call::Label::SKILL) << 0
                                        << "Skill";
    }

    void channelEventLabels()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, typeText);
        legacy::ChannelEvent event;
        auto *label = event.add_labels();
        label->set_name(name.toStdString());
        label->set_display_name("Support");
        label->set_type(static_cast<vx::proto::call::Label::Type>(type));
        label->set_value("v");
        label->set_visible(true);
        // A second label with only a display name shows that the order is kept and that unset
        // fields, such as visible, do not take values from the label before.
        event.add_labels()->set_display_name("second");
        const auto command = buildAs<base::ChannelEvent>(withChannelEvent(event));
        QVERIFY(command);
        const auto labels = command->labelList().list();
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels.at(0).id(), id);
        QCOMPARE(labels.at(0).type(), typeText);
        QCOMPARE(labels.at(0).displayName(), QStringLiteral("Support"));
        QCOMPARE(labels.at(0).value(), QStringLiteral("v"));
        QVERIFY(labels.at(0).visible());
        QCOMPARE(labels.at(1).displayName(), QStringLiteral("second"));
        QVERIFY(!labels.at(1).visible());
    }

    // The target arrives as text and the command holds an int. Text that is no number, is empty or
    // does not fit 32 bits yields 0, so 0 cannot be told apart from a target "0".
    void pickupEventTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("value");
        QTest::newRow("201") << "201" << 201;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("beyond 32 bits") << "99999999999" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void pickupEventTarget()
    {
        QFETCH(QString, target);
        QFETCH(int, value);
        ServerMessage message;
        auto *event = message.mutable_pickupevent();
        event->set_eventtype("new");
        event->set_sourcephonebookentryid(12);
        event->set_target(target.toStdString());
        // Sent as 99 but expected as 0 below: the conversion does not take over this field,
        // whereas the source id 12 does arrive.
        event->set_targetphonebookentryid(99);
        event->set_queue("queues/queue-4");
        event->set_queuename("Support");
        // Labels in this record carry their id as a number, so it is copied directly and no name
        // is parsed as for channel events.
        auto *label = event->mutable_labellist()->add_labels();
        label->set_id(8);
        label->set_displayname("VIP");
        const auto command = buildAs<base::PickupEvent>(message);
        QVERIFY(command);
        QCOMPARE(command->target(), value);
        QCOMPARE(command->eventType(), QStringLiteral("new"));
        QCOMPARE(command->sourcePhonebookEntryId(), 12);
        QCOMPARE(command->targetPhonebookEntryId(), 0);
        QCOMPARE(command->queue(), QStringLiteral("queues/queue-4"));
        QCOMPARE(command->queueName(), QStringLiteral("Support"));
        QCOMPARE(command->labelList().list().size(), 1);
        QCOMPARE(command->labelList().list().at(0).id(), 8);
    }

    // Both sides of every hop are complete: the chain takes its device name
    // from either side.
    void callRecordsKeepBothSides()
    {
        // Fills two records with nearly equal content. Only the id, the parent id, the timestamp
        // and the device names depend on i, and those are what the checks on the second record
        // use.
        ServerMessage message;
        auto *list = message.mutable_phonecallrecordlist();
        for (int i = 1; i <= 2; ++i) {
            auto *record = list->add_phonecallrecords();
            record->set_id(i);
            // Only the first record gets seconds. The second has a timestamp with nanos alone,
            // which must become the epoch itself and not an invalid date.
            if (i == 1)
                record->mutable_timestamp()->set_seconds(1700000000);
            // Half a second in both records. The expected times are whole seconds, so the fraction
            // has to be dropped.
            record->mutable_timestamp()->set_nanos(500000000);
            // Gives parent 0 to the first record and parent 1 to the second, which links the
            // second hop to the first.
            record->set_parentid(i - 1);
            record->set_chain("chain-1");
            record->set_result("connected");
            record->set_resultdetails("rd");
            record->set_via("via");
            record->set_viadetails("vd");
            record->set_recordid("rec");
            record->set_duration(60);
            record->set_connected(50);
            record->set_holdduration(5);
            record->set_holdcount(1);
            record->set_srcinternal(true);
            // Too large for 32 bits, so a user id stored in an int on the way would come out
            // changed.
            record->set_srcuserid(5000000000);
            record->set_srcusername("alice");
            record->set_srcname("Alice");
            record->set_srcphonebookentryid(11);
            record->set_srcdeviceid(21);
            // The name holds side and record number, as in "src-1" and "dst-2". A swap of sides or
            // of records therefore shows up.
            record->set_srcdevicename(QStringLiteral("src-%1").arg(i).toStdString());
            record->set_srclocationid(31);
            record->set_srclocationname("Office");
            record->set_srcprefix("0");
            record->set_srcnumber("201");
            record->set_srcextension("201");
            record->set_dstinternal(false);
            record->set_dstuserid(6);
            record->set_dstusername("bob");
            record->set_dstname("Bob");
            record->set_dstphonebookentryid(12);
            record->set_dstdeviceid(22);
            record->set_dstdevicename(QStringLiteral("dst-%1").arg(i).toStdString());
            record->set_dstlocationid(32);
            record->set_dstlocationname("Home");
            record->set_dstprefix("9");
            record->set_dstnumber("202");
            record->set_dstextension("202");
            // Set on the wire, yet expected to be empty in the command: the conversion leaves this
            // field out.
            record->set_data("{\"a\":1}");
        }
        const auto command = buildAs<phonecall::PhonecallRecordList>(message);
        QVERIFY(command);
        QCOMPARE(command->list().size(), 2);
        const auto &first = command->list().at(0);
        QCOMPARE(first.id(), 1);
        QCOMPARE(first.timestamp(), QDateTime::fromSecsSinceEpoch(1700000000));
        // Comparing two QDateTime values compares the moment, not the time zone. The local time
        // spec thus needs its own check.
        QCOMPARE(first.timestamp().timeSpec(), Qt::LocalTime);
        QCOMPARE(command->list().at(1).timestamp(), QDateTime::fromSecsSinceEpoch(0));
        QCOMPARE(first.parentId(), 0);
        QCOMPARE(first.chain(), QStringLiteral("chain-1"));
        QCOMPARE(first.result(), QStringLiteral("connected"));
        QCOMPARE(first.resultDetails(), QStringLiteral("rd"));
        QCOMPARE(first.via(), QStringLiteral("via"));
        QCOMPARE(first.viaDetails(), QStringLiteral("vd"));
        QCOMPARE(first.recordId(), QStringLiteral("rec"));
        QCOMPARE(first.duration(), qint64(60));
        QCOMPARE(first.connected(), qint64(50));
        QCOMPARE(first.holdDuration(), qint64(5));
        QCOMPARE(first.holdCount(), 1);
        QVERIFY(first.srcInternal());
        QCOMPARE(first.srcUserId(), qint64(5000000000));
        QCOMPARE(first.srcUserName(), QStringLiteral("alice"));
        QCOMPARE(first.srcName(), QStringLiteral("Alice"));
        QCOMPARE(first.srcPhonebookEntryId(), 11);
        QCOMPARE(first.srcDeviceId(), qint64(21));
        QCOMPARE(first.srcDeviceName(), QStringLiteral("src-1"));
        QCOMPARE(first.srcLocationId(), qint64(31));
        QCOMPARE(first.srcLocationName(), QStringLiteral("Office"));
        QCOMPARE(first.srcPrefix(), QStringLiteral("0"));
        QCOMPARE(first.srcNumber(), QStringLiteral("201"));
        QCOMPARE(first.srcExtension(), QStringLiteral("201"));
        QVERIFY(!first.dstInternal());
        QCOMPARE(first.dstUserId(), qint64(6));
        QCOMPARE(first.dstUserName(), QStringLiteral("bob"));
        QCOMPARE(first.dstName(), QStringLiteral("Bob"));
        QCOMPARE(first.dstPhonebookEntryId(), 12);
        QCOMPARE(first.dstDeviceId(), qint64(22));
        QCOMPARE(first.dstDeviceName(), QStringLiteral("dst-1"));
        QCOMPARE(first.dstLocationId(), qint64(32));
        QCOMPARE(first.dstLocationName(), QStringLiteral("Home"));
        QCOMPARE(first.dstPrefix(), QStringLiteral("9"));
        QCOMPARE(first.dstNumber(), QStringLiteral("202"));
        QCOMPARE(first.dstExtension(), QStringLiteral("202"));
        QVERIFY(first.data().isEmpty());
        QCOMPARE(command->list().at(1).id(), 2);
        QCOMPARE(command->list().at(1).srcDeviceName(), QStringLiteral("src-2"));
        QCOMPARE(command->list().at(1).dstDeviceName(), QStringLiteral("dst-2"));
    }

    void userIdentityAttributes_data()
    {
        QTest::addColumn<bool>("hasIdentity");
        QTest::addColumn<int>("authMethod");
        QTest::addColumn<Attributes>("expected");
        // The attributes are all texts: numbers in decimal and the boolean as "false". A call
        // waiting value of false is still present as an attribute, not left out.
        const Attributes common{{AttributeUserId, "7"},       {AttributeExtension, "201"},
                                {AttributePhonebookId, "12"}, {AttributeCallWaiting, "false"},
                                {AttributeDebug, "dbg"},      {AttributeAuthRole, "user"}};
        // Without an identity submessage the expected table is empty, so none of the probed keys
        // may exist.
        QTest::newRow("no identity") << false << 0 << Attributes();
        // Method 0 gives the common attributes but no authentication method key at all, rather
        // than a key with an empty text.
        QTest::newRow("unknown method") << true << 0 << common;
        // Each known method starts from a copy of the common table and adds one key, so the rows
        // differ only in the text of the method: 1 is LOCAL, 2 is PAM and 3 is EXTERN.
        Attributes local = common;
        local.insert(AttributeAuthMethod, "LOCAL");
        QTest::newRow("local") << true << 1 << local;
        Attributes pam = common;
        pam.insert(AttributeAuthMethod, "PAM");
        QTest::newRow("pam") << true << 2 << pam;
        Attributes external = common;
        external.insert(AttributeAuthMethod, "EXTERN");
        QTest::newRow("extern") << true << 3 << external;
    }

    void userIdentityAttributes()
    {
        QFETCH(bool, hasIdentity);
        QFETCH(int, authMethod);
        QFETCH(Attributes, expected);
        ServerMessage message;
        auto *info = message.mutable_userinfo();
        info->set_name("alice");
        if (hasIdentity) {
            auto *identity = info->mutable_identity();
            identity->set_userid(7);
            identity->set_extension("201");
            identity->set_phonebookid(12);
            identity->set_callwaiting(false);
            identity->set_authmethod(static_cast<legacy::Identity::AuthMethod>(authMethod));
            identity->set_authrole("user");
            // Display name and user name are filled in although no expected table contains them.
            // The test shows that they do not turn into attributes.
            identity->set_display_name("Alice");
            identity->set_username("alice");
            identity->set_debug("dbg");
        }
        const auto command = buildAs<xmppuser::UserInfo>(message);
        QVERIFY(command);
        const base::Identity identity = command->identity();
        // Includes keys that must be absent, since looping over the expected table alone would not
        // notice an extra attribute.
        const QStringList keys{AttributeUserId,
                               AttributeExtension,
                               AttributePhonebookId,
                               AttributeCallWaiting,
                               AttributeDebug,
                               AttributeAuthRole,
                               AttributeAuthMethod,
                               QStringLiteral("display_name"),
                               QStringLiteral("userName")};
        for (const QString &key : keys) {
            // Checks presence in both directions: a missing key fails and so does an unexpected
            // one. The comparison after it then expects an empty text for an absent key.
            QCOMPARE(identity.hasAttribute(key), expected.contains(key));
            QCOMPARE(identity.attribute(key), expected.value(key));
        }
    }

    void userRecordParts()
    {
        ServerMessage message;
        auto *info = message.mutable_userinfo();
        info->set_features("a,b");
        // Creates a role list that is present but empty, while the subscription list is never
        // touched. Both must read as empty lists.
        info->mutable_rolelist();
        auto *proxy = info->mutable_csproxy();
        proxy->set_voipmedia("media:1");
        proxy->set_publicaddress("1.2.3.4");
        info->mutable_faxdevice()->set_extension("299");
        // mutable_faxdevice() returns the submessage made by the line before, so both values end
        // up in the same device.
        info->mutable_faxdevice()->set_email("fax@example.org");
        auto *rule = info->mutable_outboundrulelist()->add_outboundrules();
        rule->set_name("mobile");
        rule->set_preferred(true);
        auto *state = info->mutable_queuememberstates()->add_queuememberstates();
        state->set_agent("alice");
        state->set_paused(true);
        // A phonebook entry nested in a queue member state, which checks that the conversion also
        // goes down to this level.
        state->mutable_phonebookentry()->set_firstname("Ann");
        *info->mutable_locationlist() = sampleLocations();

        const auto command = buildAs<xmppuser::UserInfo>(message);
        QVERIFY(command);
        QCOMPARE(command->features(), QStringLiteral("a,b"));
        QVERIFY(command->roleList().list().isEmpty());
        // The attribute key is not the field name: voipmedia is found under "VOIP_MEDIA".
        QCOMPARE(command->csProxy().attribute(QStringLiteral("VOIP_MEDIA")), QStringLiteral("media:1"));
        // The SIP value was not set. Either an absent attribute or an empty one is accepted.
        QVERIFY(!command->csProxy().hasAttribute(QStringLiteral("VOIP_SIP"))
                || command->csProxy().attribute(QStringLiteral("VOIP_SIP")).isEmpty());
        QCOMPARE(command->faxdevice().attribute(QStringLiteral("extension")), QStringLiteral("299"));
        QCOMPARE(command->outboundRuleList().list().size(), 1);
        QVERIFY(command->outboundRuleList().list().at(0).preferred());
        QCOMPARE(command->queueMemberStates().list().size(), 1);
        QVERIFY(command->queueMemberStates().list().at(0).paused());
        QCOMPARE(command->queueMemberStates().list().at(0).phonebookEntry().firstname(), QStringLiteral("Ann"));
        QCOMPARE(command->locationList().list().size(), 2);
        QVERIFY(command->subscriptionList().list().isEmpty());
    }

    void locationConversion()
    {
        ServerMessage message;
        *message.mutable_locationlist() = sampleLocations();
        const auto command = buildAs<location::LocationList>(message);
        QVERIFY(command);
        QCOMPARE(command->list().size(), 2);
        const location::Location office = command->list().at(0);
        // The numeric id 3 becomes the resource name "locations/location-3". This is the reverse
        // of channel event labels, where a name is turned into a number.
        QCOMPARE(office.id(), QStringLiteral("locations/location-3"));
        QCOMPARE(office.name(), QStringLiteral("Office"));
        QVERIFY(office.isstatic());
        QCOMPARE(office.username(), QStringLiteral("alice"));
        // The entry without a device still counts; dropping it would also shift the entries behind
        // it.
        QCOMPARE(office.list().size(), 2);
        const location::DeviceEntry entry = office.list().at(0);
        QCOMPARE(entry.delayinternal(), 1);
        QCOMPARE(entry.timeoutinternal(), 2);
        QCOMPARE(entry.delayexternal(), 3);
        QCOMPARE(entry.timeoutexternal(), 4);
        QCOMPARE(entry.delayqueue(), 5);
        QCOMPARE(entry.timeoutqueue(), 6);
        QVERIFY(entry.configurable());
        const phone::Phonedevice device = entry.phonedevice();
        QCOMPARE(device.id(), 9);
        QCOMPARE(device.name(), QStringLiteral("desk"));
        QCOMPARE(device.caption(), QStringLiteral("Desk phone"));
        QCOMPARE(device.type(), QStringLiteral("sip"));
        QCOMPARE(device.peeruser(), QStringLiteral("u9"));
        QCOMPARE(device.peerpass(), QStringLiteral("p9"));
        QCOMPARE(device.capabilities(), QStringList({QStringLiteral("hd"), QStringLiteral("video")}));
        QVERIFY(device.srtp() && device.paired() && device.gsmOnly());
        QCOMPARE(device.gsmNumber(), QStringLiteral("0170"));
        // An entry without a device keeps an empty one.
        QCOMPARE(office.list().at(1).phonedevice().id(), 0);
        // Id and name are both checked, so the missing device has to read as an empty one and must
        // not repeat the values of the first entry.
        QVERIFY(office.list().at(1).phonedevice().name().isEmpty());
        QCOMPARE(command->list().at(1).id(), QStringLiteral("locations/location-4"));
    }

    // The location list is kept in the setting "client~locations" as Base64
    // of the serialized legacy list and restored through a setLocation
    // envelope; both directions give back the same list.
    void locationListSettingRoundTrip()
    {
        // The first half plays the pushed change and the second half the restore from the setting.
        // Between them only the text in the variable setting is passed on.
        ServerMessage pushed;
        pushed.set_id(3);
        auto *setLocation = pushed.mutable_setlocation();
        setLocation->set_eventtype("changeFollowme");
        setLocation->set_username("alice");
        *setLocation->mutable_locationlist() = sampleLocations();
        const auto received = buildAs<location::SetLocation>(pushed);
        QVERIFY(received);
        QCOMPARE(received->eventType(), QStringLiteral("changeFollowme"));
        QCOMPARE(received->userName(), QStringLiteral("alice"));

        legacy::LocationList written;
        // Fills the given message from the command. The ids have to go back from
        // "locations/location-3" to the number 3, or the comparison with the sample fails.
        received->locationList().toLegacyProto(&written);
        // Written back, a device entry always carries its (here empty) device.
        legacy::LocationList expected = sampleLocations();
        // Location 0, entry 1 is the entry without a device in the sample. Equals treats a present
        // empty submessage as different from an absent one, so the expected list must have it too.
        expected.mutable_locations(0)->mutable_deviceentries(1)->mutable_phonedevice();
        QVERIFY(google::protobuf::util::MessageDifferencer::Equals(written, expected));
        const std::string serialized = written.SerializeAsString();
        // Base64 uses ASCII characters only, so the way through QString and Latin-1 loses nothing,
        // whereas the raw serialized bytes may contain zeros and invalid text.
        const QString setting =
                QString::fromLatin1(QByteArray(serialized.data(), qsizetype(serialized.size())).toBase64());

        const QByteArray decoded = QByteArray::fromBase64(setting.toLatin1());
        ServerMessage restoring;
        // Parsing straight into the nested list also selects the setLocation case, so the factory
        // recognizes the envelope. It returns false if the bytes are not a valid message.
        QVERIFY(restoring.mutable_setlocation()->mutable_locationlist()->ParseFromArray(decoded.constData(),
                                                                                        int(decoded.size())));
        // The restoring envelope has no id, event type or user name; the list alone is enough to
        // build the command.
        const auto restored = buildAs<location::SetLocation>(restoring);
        QVERIFY(restored);
        legacy::LocationList rewritten;
        restored->locationList().toLegacyProto(&rewritten);
        // The empty device was already added in the first pass, so the second has nothing left to
        // add and the bytes must be equal. Otherwise the setting would change each time it is read
        // and stored.
        QCOMPARE(rewritten.SerializeAsString(), serialized);
        QCOMPARE(restored->locationList().list().at(0).id(), QStringLiteral("locations/location-3"));
    }

    void recordEntryConversion()
    {
        ServerMessage message;
        auto *entry = message.mutable_recordentry();
        // As with voicemails, id() of this command is the record's own text, here "rec-9".
        entry->set_id("rec-9");
        // The chain is set so that the last check of this test means something: it expects an
        // empty call record, so this part is not taken over.
        entry->mutable_phonecallrecord()->set_chain("chain-1");
        auto *record = entry->add_records();
        // This duration and the file size below exceed 32 bits and must arrive unchanged.
        record->set_duration(5000000000);
        record->set_ruleid("r1");
        record->set_file("a.wav");
        record->set_state("done");
        record->set_type("call");
        auto *file = record->add_audiofiles();
        file->set_format("wav");
        file->set_size(6000000000);
        record->add_audiofiles()->set_format("mp3");
        entry->add_records()->set_file("b.wav");
        const auto command = buildAs<monitor::RecordEntry>(message);
        QVERIFY(command);
        QCOMPARE(command->id(), QStringLiteral("rec-9"));
        QCOMPARE(command->list().size(), 2);
        const monitor::Record first = command->list().at(0);
        QCOMPARE(first.duration(), qint64(5000000000));
        QCOMPARE(first.ruleId(), QStringLiteral("r1"));
        QCOMPARE(first.file(), QStringLiteral("a.wav"));
        QCOMPARE(first.state(), QStringLiteral("done"));
        QCOMPARE(first.type(), QStringLiteral("call"));
        QCOMPARE(first.list().size(), 2);
        // This size() belongs to the audio file and gives its bytes, not a number of elements as
        // in the line above.
        QCOMPARE(first.list().at(0).size(), qint64(6000000000));
        QCOMPARE(first.list().at(1).format(), QStringLiteral("mp3"));
        QCOMPARE(command->list().at(1).file(), QStringLiteral("b.wav"));
        QVERIFY(command->phonecallRecord().chain().isEmpty());
    }

    void phonebookListConversion()
    {
        ServerMessage message;
        auto *list = message.mutable_phonebooklist();
        // The four paging values differ, so mixed up fields are noticed. The total of 120 is taken
        // as sent and has nothing to do with the two entries in this list.
        list->set_total(120);
        list->set_offset(50);
        list->set_limit(25);
        list->set_scroll(1);
        auto *entry = list->add_phonebookentries();
        entry->set_id(42);
        entry->set_eventid("ev");
        entry->set_displayname("Jörg Müller");
        // A plain 64-bit number that is copied as it is, unlike the timestamps of calls and
        // channel events, which are converted from seconds and nanos.
        entry->set_timestamp(1700000000123);
        auto *label = entry->mutable_labellist()->add_labels();
        label->set_id(3);
        // The label type is already text here and is copied, while a channel event label has an
        // enum that must be translated.
        label->set_type("Generic");
        label->set_visible(true);
        // The second entry has no label list and must give an empty one, without the label of the
        // first.
        list->add_phonebookentries()->set_id(43);
        const auto command = buildAs<phonebook::PhonebookList>(message);
        QVERIFY(command);
        QCOMPARE(command->total(), 120);
        QCOMPARE(command->offset(), 50);
        QCOMPARE(command->limit(), 25);
        QCOMPARE(command->scroll(), 1);
        QCOMPARE(command->list().size(), 2);
        const phonebook::PhonebookEntry first = command->list().at(0);
        QCOMPARE(first.id(), 42);
        QCOMPARE(first.eventId(), QStringLiteral("ev"));
        QCOMPARE(first.displayname(), QStringLiteral("Jörg Müller"));
        QCOMPARE(first.timestamp(), qint64(1700000000123));
        QCOMPARE(first.labelList().list().size(), 1);
        QCOMPARE(first.labelList().list().at(0).type(), QStringLiteral("Generic"));
        QVERIFY(command->list().at(1).labelList().list().isEmpty());
    }
};

// Runs the tests with a QCoreApplication only, so no display is needed. Because the class with
// Q_OBJECT is defined in this source file, the generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TstCommandFactory)
#include "tst_commandfactory.moc"
