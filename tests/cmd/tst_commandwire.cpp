// The wire form of the legacy commands: every command that the client sends
// writes itself into the envelope exactly as the protoc-encoded golden frame,
// and the user record writes itself back without the fields it drops.

#include <QFile>
#include <QTest>

#include <functional>

#include "cmd/base/calleridupdate.h"
#include "cmd/base/dial.h"
#include "cmd/base/failure.h"
#include "cmd/base/hangup.h"
#include "cmd/base/pickup.h"
#include "cmd/base/success.h"
#include "cmd/base/transfer.h"
#include "cmd/commandfactory.h"
#include "cmd/datev/setdatevdata.h"
#include "cmd/faxserver/canceljob.h"
#include "cmd/faxserver/newjobinfo.h"
#include "cmd/legacyproto.h"
#include "cmd/location/find.h"
#include "cmd/location/logoutuser.h"
#include "cmd/location/setlocation.h"
#include "cmd/mobile/preparedial.h"
#include "cmd/mobile/pushinfo.h"
#include "cmd/mobile/startpairing.h"
#include "cmd/mobile/unpair.h"
#include "cmd/monitor/findrecord.h"
#include "cmd/monitor/start.h"
#include "cmd/monitor/stop.h"
#include "cmd/phone/conference.h"
#include "cmd/phone/dtmf.h"
#include "cmd/phone/hold.h"
#include "cmd/phone/offhook.h"
#include "cmd/phone/transfer.h"
#include "cmd/phonebook/copyphonebookentry.h"
#include "cmd/phonebook/find.h"
#include "cmd/phonebook/findphonebookentry.h"
#include "cmd/phonebook/movephonebookentry.h"
#include "cmd/phonebook/phonebookentry.h"
#include "cmd/phonebook/phonebookentryforphonecall.h"
#include "cmd/phonecall/findchain.h"
#include "cmd/queue/agentlogin.h"
#include "cmd/queue/agentlogout.h"
#include "cmd/queue/agentpause.h"
#include "cmd/queue/agentunpause.h"
#include "cmd/redirect/modifyown.h"
#include "cmd/router/findalllabels.h"
#include "cmd/voicemailbox/find.h"
#include "cmd/voicemailbox/move.h"
#include "cmd/xmppuser/userinfo.h"
#include "commandbuilder.h"

using namespace vx::cmd;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Reads one golden frame by its base name. VX_CMD_TEST_FRAMES must be defined as a string literal,
// as it is joined with "/%1.bin" at compile time: the name client_base_dial opens
// client_base_dial.bin in that directory.
QByteArray frame(const QString &name)
{
    QFile file(QStringLiteral(VX_CMD_TEST_FRAMES "/%1.bin").arg(name));
    // qFatal ends the whole run here. Going on with an empty array would be misleading, because an
    // envelope with nothing set also serialises to zero bytes and would match it.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing frame %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The size is passed along explicitly because the wire form is binary and may hold zero bytes, at
// which a plain C string would end.
QByteArray bytesOf(const google::protobuf::Message &message)
{
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Byte equality, with both sides printed as text when they differ.
template<typename Envelope> bool sameAsFrame(const Envelope &actual, const QString &frameName)
{
    const QByteArray expected = frame(frameName);
    // The serialised bytes are compared, not the parsed fields, so a field that is present but
    // empty counts as different from one that is absent.
    if (bytesOf(actual) == expected)
        return true;
    Envelope golden;
    // Parsing the frame only serves the printout. The verdict is already negative here, so a frame
    // that cannot be parsed still ends in false.
    golden.ParseFromArray(expected.constData(), int(expected.size()));
    qWarning().noquote() << "actual:\n"
                         << QString::fromStdString(actual.DebugString()) << "\nexpected:\n"
                         << QString::fromStdString(golden.DebugString());
    return false;
}

// Creates a command of the concrete type, lets the caller fill it through that type's own setters
// and only then hands it out as the general CommandPtr. T has to be named at the call, since it
// cannot be deduced from a generic lambda.
template<typename T> CommandPtr make(const std::function<void(T &)> &fill)
{
    auto command = QSharedPointer<T>::create();
    fill(*command);
    return command;
}

// A phonebook entry with different text in each of its text fields, so that two swapped fields
// change the bytes. The umlauts check the UTF-8 conversion and the notes carry a line break.
phonebook::PhonebookEntry fullEntry()
{
    phonebook::PhonebookEntry entry;
    entry.setEventId(QStringLiteral("ev-9"));
    entry.setEventType(QStringLiteral("UPDATE"));
    entry.setPhonebookType(QStringLiteral("identity"));
    entry.setPhonebookName(QStringLiteral("alice"));
    entry.setType(QStringLiteral("028phonebook"));
    entry.setId(42);
    entry.setFirstname(QStringLiteral("Jörg"));
    entry.setSurname(QStringLiteral("Müller"));
    entry.setPhone(QStringLiteral("201"));
    entry.setFax(QStringLiteral("299"));
    entry.setMobile(QStringLiteral("0170"));
    entry.setHomephone(QStringLiteral("030"));
    entry.setEmail(QStringLiteral("j@example.org"));
    entry.setDisplayname(QStringLiteral("Jörg Müller"));
    entry.setOrganisation(QStringLiteral("ACME"));
    entry.setNotes(QStringLiteral("line1\nline2"));
    router::LabelList labels;
    router::Label vip;
    vip.setId(3);
    vip.setDisplayName(QStringLiteral("VIP"));
    vip.setType(QStringLiteral("Generic"));
    vip.setValue(QStringLiteral("v"));
    vip.setVisible(true);
    // Unlike the first label, this one leaves value and visible unset, so the frame covers a full
    // label next to a sparse one, and the order of the two.
    router::Label hidden;
    hidden.setId(4);
    hidden.setDisplayName(QStringLiteral("Hidden"));
    hidden.setType(QStringLiteral("Skill"));
    labels.list() << vip << hidden;
    entry.setLabelList(labels);
    // This millisecond count is far above 4294967295, the largest unsigned 32-bit number, so a
    // write through a 32-bit field would change it.
    entry.setTimestamp(1700000000123);
    return entry;
}

// A nested list for the location command: Office holds one configured device entry and one default
// entry, Home holds no entries. Together they cover a filled, a bare and an absent element at the
// inner level.
location::LocationList twoLocations()
{
    phone::Phonedevice softphone;
    softphone.setId(7);
    softphone.setName(QStringLiteral("softphone"));
    softphone.setCaption(QStringLiteral("Softphone"));
    softphone.setType(QStringLiteral("sip"));
    softphone.setCapabilities({QStringLiteral("video"), QStringLiteral("hd")});
    softphone.setPeeruser(QStringLiteral("u7"));
    softphone.setPeerpass(QStringLiteral("p7"));
    softphone.setSrtp(true);
    softphone.setGsmNumber(QStringLiteral("0170"));

    location::DeviceEntry configured;
    configured.setConfigurable(true);
    // Delays 1, 2, 3 and timeouts 20, 30, 40 for internal, external and queue are all different,
    // so a value written into a neighbour's field shows up in the bytes.
    configured.setDelayinternal(1);
    configured.setTimeoutinternal(20);
    configured.setDelayexternal(2);
    configured.setTimeoutexternal(30);
    configured.setDelayqueue(3);
    configured.setTimeoutqueue(40);
    configured.setPhonedevice(softphone);

    location::Location office;
    office.setName(QStringLiteral("Office"));
    office.setIsstatic(true);
    office.setUsername(QStringLiteral("alice"));
    office.setId(QStringLiteral("locations/location-17"));
    // The default-constructed entry has to appear as a second list element even though nothing was
    // set on it; leaving it out would shorten the list from two to one.
    office.list() << configured << location::DeviceEntry();

    location::Location home;
    home.setName(QStringLiteral("Home"));
    home.setId(QStringLiteral("locations/location-18"));

    location::LocationList list;
    list.list() << office << home;
    return list;
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name plus _data and runs it once for each
// row. The slots share no state: each builds its own commands and envelopes, so the order of the
// tests does not matter.
class TstCommandWire : public QObject
{
    Q_OBJECT

private slots:
    // Each command lands in its own envelope case with the golden bytes; an
    // envelope that held another member (or an older one of the same case)
    // ends up with exactly the command's member, and its id is kept.
    void toProtoMatchesGoldenFrame_data()
    {
        // The column stores a function that builds the command, not the command itself, so each
        // row gets a fresh object when the test body runs.
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QString>("frameName");

        // The row name doubles as the frame name, so a failing row points straight to its file.
        // Taking Builder as the parameter type converts the lambda before it is streamed, as Qt
        // Test expects a value of the column's exact type.
        auto row = [](const char *frameName, Builder build) {
            QTest::newRow(frameName) << build << QString::fromLatin1(frameName);
        };

        row("client_base_calleridupdate", [] {
            return make<base::CallerIdUpdate>([](auto &c) {
                c.setChannel(QStringLiteral("SIP/201-0001"));
                c.setName(QStringLiteral("Jörg Müller"));
            });
        });
        row("client_base_dial", [] {
            return make<base::Dial>([](auto &c) {
                c.setTarget(QStringLiteral("+49 30 1234"));
                c.setPrefix(QStringLiteral("0"));
                c.setViasetting(QStringLiteral("via-mobile"));
                c.setDevice(QStringLiteral("softphone"));
                c.setUserName(QStringLiteral("alice"));
            });
        });
        row("client_base_hangup", [] {
            return make<base::Hangup>([](auto &c) {
                c.setChannel(QStringLiteral("SIP/201-0002"));
                c.setPhonecall(QStringLiteral("4711"));
            });
        });
        row("client_base_pickup", [] {
            return make<base::Pickup>([](auto &c) {
                c.setTarget(QStringLiteral("group-3"));
                c.setDevice(QStringLiteral("desk"));
            });
        });
        row("client_base_transfer", [] {
            return make<base::Transfer>([](auto &c) {
                c.setChannel(QStringLiteral("SIP/201-0003"));
                // 2147483647 is the largest value a signed 32-bit field holds, so this row shows
                // that the upper limit is still written unchanged. Larger ids are covered by
                // transferRefusesCallIdBeyond32Bits.
                c.setPhonecall(2147483647);
                c.setTarget(QStringLiteral("202"));
                c.setPrefix(QStringLiteral("9"));
                c.setBoth(true);
            });
        });
        row("client_base_success",
            [] { return make<base::Success>([](auto &c) { c.setMessage(QStringLiteral("done")); }); });
        row("client_base_failure", [] {
            return make<base::Failure>([](auto &c) {
                c.setCode(5);
                c.setMessage(QStringLiteral("not allowed"));
            });
        });
        row("client_datev_setdatevdata", [] {
            return make<datev::SetDatevData>([](auto &c) {
                c.setChannel(QStringLiteral("SIP/201-0005"));
                // The call data is JSON text, but for the envelope it is one plain string, so its
                // quotes and braces must come through as they are.
                c.setCallData(QStringLiteral("{\"k\":1}"));
            });
        });
        row("client_faxserver_newjobinfo", [] {
            return make<faxserver::NewJobInfo>([](auto &c) {
                c.setId(QStringLiteral("job-1"));
                c.setFax(QStringLiteral("+4930555"));
                c.setTag(QStringLiteral("Invoice 12"));
                c.setPrefix(QStringLiteral("auto"));
            });
        });
        row("client_faxserver_canceljob",
            [] { return make<faxserver::CancelJob>([](auto &c) { c.setId(QStringLiteral("job-1")); }); });
        // A request without any fields. Its frame carries nothing but the choice of the envelope
        // member, which is why selecting the case matters even when there is nothing to fill in.
        row("client_location_find", [] { return CommandPtr(new location::Find); });
        row("client_location_logoutuser", [] { return CommandPtr(new location::LogoutUser); });
        row("client_location_setlocation", [] {
            return make<location::SetLocation>([](auto &c) {
                c.setEventType(QStringLiteral("changeFollowme"));
                c.setUserName(QStringLiteral("alice"));
                c.setLocationList(twoLocations());
            });
        });
        // The same command with no event type, user name or location list set. It pins which parts
        // are still written for a default object, next to the full form in the row before.
        row("client_location_setlocation_empty", [] { return CommandPtr(new location::SetLocation); });
        row("client_mobile_preparedial", [] {
            return make<mobile::PrepareDial>([](auto &c) {
                c.setTarget(QStringLiteral("201"));
                c.setViasetting(QStringLiteral("gsm"));
                c.setDevice(QStringLiteral("mobile"));
            });
        });
        row("client_mobile_pushinfo", [] {
            return make<mobile::PushInfo>([](auto &c) {
                c.setToken(QStringLiteral("tok"));
                c.setSecret(QStringLiteral("sec"));
                c.setVendor(QStringLiteral("fcm"));
            });
        });
        row("client_mobile_startpairing",
            [] { return make<mobile::StartPairing>([](auto &c) { c.setDevice(QStringLiteral("phone-1")); }); });
        row("client_mobile_unpair",
            [] { return make<mobile::Unpair>([](auto &c) { c.setDevice(QStringLiteral("phone-1")); }); });
        row("client_monitor_findrecord",
            [] { return make<monitor::FindRecord>([](auto &c) { c.setRecordId(QStringLiteral("rec-9")); }); });
        row("client_monitor_start",
            [] { return make<monitor::Start>([](auto &c) { c.setChannel(QStringLiteral("SIP/201-0004")); }); });
        row("client_monitor_stop",
            [] { return make<monitor::Stop>([](auto &c) { c.setChannel(QStringLiteral("SIP/201-0004")); }); });
        row("client_phone_conference",
            [] { return make<phone::Conference>([](auto &c) { c.setDevice(QStringLiteral("desk")); }); });
        row("client_phone_dtmf", [] {
            return make<phone::Dtmf>([](auto &c) {
                c.setDevice(QStringLiteral("desk"));
                c.setChannel(QStringLiteral("SIP/1"));
                c.setDigits(QStringLiteral("*12#"));
            });
        });
        row("client_phone_hold", [] {
            return make<phone::Hold>([](auto &c) {
                c.setDevice(QStringLiteral("desk"));
                c.setChannel(QStringLiteral("SIP/1"));
            });
        });
        row("client_phone_offhook", [] {
            return make<phone::Offhook>([](auto &c) {
                c.setDevice(QStringLiteral("desk"));
                c.setChannel(QStringLiteral("SIP/1"));
            });
        });
        row("client_phone_transfer", [] {
            return make<phone::Transfer>([](auto &c) {
                c.setDevice(QStringLiteral("desk"));
                c.setTarget(QStringLiteral("203"));
            });
        });
        row("client_phonebook_find", [] {
            return make<phonebook::Find>([](auto &c) {
                c.setName(QStringLiteral("private"));
                // The scope is passed as an enumerator here, while name, query and letter are
                // text; the golden frame fixes how that enumerator is represented on the wire.
                c.setType(PhonebookScopeIdentity);
                c.setQuery(QStringLiteral("mül"));
                c.setLetter(QStringLiteral("M"));
                c.setOffset(50);
                c.setLimit(25);
            });
        });
        // Name, type and query stay unset and the offset is set to 0 explicitly, so this row pins
        // how a default scope and a zero offset are encoded.
        row("client_phonebook_find_letter", [] {
            return make<phonebook::Find>([](auto &c) {
                c.setLetter(QStringLiteral("A"));
                c.setOffset(0);
                c.setLimit(100);
            });
        });
        row("client_phonebook_findphonebookentry",
            [] { return make<phonebook::FindPhonebookEntry>([](auto &c) { c.setPhonebookEntryId(42); }); });
        // Copy and move are given identical values. A command that wrote itself into the other
        // one's member would therefore differ from its frame by the member alone.
        row("client_phonebook_copyphonebookentry", [] {
            return make<phonebook::CopyPhonebookEntry>([](auto &c) {
                c.setPhonebookEntryId(42);
                c.setSourceType(PhonebookScopeAll);
                c.setSourceName(QStringLiteral("company"));
                c.setTargetType(PhonebookScopeIdentity);
                c.setTargetName(QStringLiteral("alice"));
            });
        });
        row("client_phonebook_movephonebookentry", [] {
            return make<phonebook::MovePhonebookEntry>([](auto &c) {
                c.setPhonebookEntryId(42);
                c.setSourceType(PhonebookScopeAll);
                c.setSourceName(QStringLiteral("company"));
                c.setTargetType(PhonebookScopeIdentity);
                c.setTargetName(QStringLiteral("alice"));
            });
        });
        // The command is a heap copy of the entry returned by fullEntry(), and the CommandPtr
        // takes over its ownership.
        row("client_phonebook_phonebookentry", [] { return CommandPtr(new phonebook::PhonebookEntry(fullEntry())); });
        // Only the id is set, so the label list keeps its initial state. This separates an entry
        // without labels from the one above, which has two.
        row("client_phonebook_phonebookentry_nolabels",
            [] { return make<phonebook::PhonebookEntry>([](auto &c) { c.setId(1); }); });
        row("client_phonebook_phonebookentryforphonecall", [] {
            return make<phonebook::PhonebookEntryForPhonecall>([](auto &c) {
                // The entry is a complete command of its own, but here it is nested inside another
                // one, so its fields have to be written into a sub-message and not into the
                // envelope.
                phonebook::PhonebookEntry entry;
                entry.setId(5);
                entry.setFirstname(QStringLiteral("Ann"));
                c.setChain(QStringLiteral("chain-1"));
                c.setPhonebookEntry(entry);
            });
        });
        row("client_phonecall_findchain",
            [] { return make<phonecall::FindChain>([](auto &c) { c.setChain(QStringLiteral("chain-1")); }); });
        row("client_queue_agentlogin", [] {
            return make<queue::AgentLogin>([](auto &c) {
                c.setAgent(QStringLiteral("alice"));
                c.setQueue(QStringLiteral("queues/queue-4"));
            });
        });
        row("client_queue_agentlogout", [] {
            return make<queue::AgentLogout>([](auto &c) {
                c.setAgent(QStringLiteral("alice"));
                c.setQueue(QStringLiteral("queues/queue-4"));
                // The penalty is set as text, not as a number, unlike the numeric ids in other
                // rows.
                c.setPenalty(QStringLiteral("2"));
            });
        });
        row("client_queue_agentpause", [] {
            return make<queue::AgentPause>([](auto &c) {
                c.setAgent(QStringLiteral("alice"));
                c.setQueue(QStringLiteral("queues/queue-4"));
                c.setReason(QStringLiteral("Lunch"));
            });
        });
        row("client_queue_agentunpause", [] {
            return make<queue::AgentUnpause>([](auto &c) {
                c.setAgent(QStringLiteral("alice"));
                c.setQueue(QStringLiteral("queues/queue-4"));
            });
        });
        row("client_redirect_modifyown",
            [] { return make<redirect::ModifyOwn>([](auto &c) { c.setTarget(QStringLiteral("0170123")); }); });
        row("client_router_findalllabels", [] { return CommandPtr(new router::FindAllLabels); });
        row("client_voicemailbox_find", [] {
            return make<voicemailbox::Find>([](auto &c) {
                c.setId(QStringLiteral("msg-1"));
                c.setMailbox(QStringLiteral("201"));
            });
        });
        row("client_voicemailbox_move", [] {
            return make<voicemailbox::Move>([](auto &c) {
                c.setId(QStringLiteral("msg-1"));
                c.setTargetfolder(QStringLiteral("Old"));
                c.setMailbox(QStringLiteral("201"));
            });
        });
    }

    void toProtoMatchesGoldenFrame()
    {
        QFETCH(Builder, build);
        QFETCH(QString, frameName);
        // One command object is written twice below, into a fresh and into a used envelope.
        // Writing must therefore leave the command unchanged, or the second comparison would fail.
        const CommandPtr command = build();

        ClientMessage fresh;
        // The result is checked first because toProto returns false when a command refuses to be
        // written, as an oversized call id in a transfer does.
        QVERIFY(command->toProto(&fresh));
        QVERIFY(sameAsFrame(fresh, frameName));

        // A dial holds every text field; whatever is left of it after the
        // write is a fault (for the dial row the member is reused and every
        // field overwritten).
        ClientMessage used;
        used.set_id(99);
        // Selecting dial makes it the active member of the envelope's oneof. For the other rows
        // toProto has to switch the case, and protobuf then discards the dial with all its texts.
        auto *stale = used.mutable_dial();
        stale->set_target("stale");
        stale->set_viasetting("stale");
        stale->set_prefix("stale");
        stale->set_device("stale");
        stale->set_username("stale");
        QVERIFY(command->toProto(&used));
        QCOMPARE(used.id(), quint64(99));
        // The id has been checked by now. It goes back to 0, the value it has in the fresh
        // envelope, because both envelopes are compared with the same frame and an id of 99 would
        // add bytes.
        used.set_id(0);
        QVERIFY(sameAsFrame(used, frameName));
    }

    // The empty requests select their case and keep a member of the same case.
    void emptyRequestKeepsExistingMember_data()
    {
        QTest::addColumn<Builder>("build");
        // The expected case is kept as an int because protobuf gives each oneof enumerator the
        // number of its field, and the test uses it both as a case and as a field number.
        QTest::addColumn<int>("msgCase");
        QTest::newRow("location.Find") << Builder([] { return CommandPtr(new location::Find); })
                                       << int(ClientMessage::kGetDynamicLocationsRequest);
        QTest::newRow("location.LogoutUser")
                << Builder([] { return CommandPtr(new location::LogoutUser); }) << int(ClientMessage::kLogoutUser);
        QTest::newRow("router.FindAllLabels")
                << Builder([] { return CommandPtr(new router::FindAllLabels); }) << int(ClientMessage::kFindAllLabels);
    }

    void emptyRequestKeepsExistingMember()
    {
        QFETCH(Builder, build);
        QFETCH(int, msgCase);
        // Looking the field up by number lets one test body serve every row without naming the
        // generated accessor of each request.
        const auto *field = ClientMessage::descriptor()->FindFieldByNumber(msgCase);
        QVERIFY(field);
        ClientMessage message;
        // Starting with a dial forces the first toProto to switch the case, so the member examined
        // afterwards was created by the command itself.
        message.mutable_dial()->set_target("replaced");
        QVERIFY(build()->toProto(&message));
        QCOMPARE(int(message.msg_case()), msgCase);
        // The address is remembered after the first write. Comparing contents would prove nothing,
        // since an empty member that was deleted and created again has the same bytes; only the
        // same address shows that it was kept.
        const auto *member = &message.GetReflection()->GetMessage(message, field);
        QVERIFY(build()->toProto(&message));
        QCOMPARE(&message.GetReflection()->GetMessage(message, field), member);
        // Two bytes of tag and a zero length: nothing of the dial is left.
        QCOMPARE(message.ByteSizeLong(), size_t(3));
    }

    // A call id that does not fit the transfer's 32-bit field is refused, never
    // cut to another call's id.
    void transferRefusesCallIdBeyond32Bits_data()
    {
        QTest::addColumn<qint64>("phonecall");
        QTest::addColumn<bool>("sent");
        QTest::newRow("max int32") << qint64(2147483647) << true;
        // Written as a subtraction because 2147483648 without its sign does not fit a 32-bit int;
        // the result is -2147483648, the smallest value that may still be sent.
        QTest::newRow("min int32") << qint64(-2147483647 - 1) << true;
        // The first value above the range. Cut to a signed 32-bit number it would turn into
        // -2147483648.
        QTest::newRow("2^31") << qint64(2147483648) << false;
        // 4294967301 is 4294967296 + 5. Keeping only the low 32 bits would leave 5, a
        // valid-looking id that belongs to a different call.
        QTest::newRow("2^32 + 5 would become 5") << qint64(4294967301) << false;
        QTest::newRow("below min int32") << qint64(-2147483649) << false;
    }

    void transferRefusesCallIdBeyond32Bits()
    {
        QFETCH(qint64, phonecall);
        QFETCH(bool, sent);
        base::Transfer transfer;
        transfer.setPhonecall(phonecall);
        transfer.setTarget(QStringLiteral("202"));

        ClientMessage message;
        message.set_id(7);
        // The envelope already holds another member, which makes a refusal visible: toProto must
        // check the id before it touches the envelope, or this success message would be lost.
        message.mutable_success()->set_message("kept");
        // Qt Test fails a test whose expected message does not arrive, so the warning is announced
        // only for the rows that are refused. The pattern may match anywhere in the text.
        if (!sent)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not fit")));
        QCOMPARE(transfer.toProto(&message), sent);
        if (sent) {
            QCOMPARE(message.msg_case(), ClientMessage::kTransfer);
            // The field is widened back to 64 bits for the comparison, so the stored number is
            // compared with the full input and not with a shortened copy of it.
            QCOMPARE(qint64(message.transfer().phonecall()), phonecall);
        } else {
            QCOMPARE(message.msg_case(), ClientMessage::kSuccess);
            QCOMPARE(message.success().message(), std::string("kept"));
        }
        // The envelope's id must be 7 in both outcomes, whether the member was replaced or left
        // alone.
        QCOMPARE(message.id(), quint64(7));
    }

    // The record read by the factory and written back keeps what the client
    // carries and drops the rest; the envelope's other member is replaced and
    // its id kept.
    void userInfoRoundTripDropsUncarriedFields()
    {
        const QByteArray input = frame(QStringLiteral("server_userinfo_in"));
        ServerMessage received;
        QVERIFY(received.ParseFromArray(input.constData(), int(input.size())));
        // The factory returns the general command type. The cast gives a null pointer if it chose
        // another class, so the check that follows also covers a wrong choice by the factory.
        const auto command = CommandFactory::instance().fromProto(received).dynamicCast<xmppuser::UserInfo>();
        QVERIFY(command);

        ServerMessage written;
        written.set_id(77);
        written.mutable_success()->set_message("other member");
        command->toLegacyProto(&written);
        // The id is not reset before this comparison, so the golden output frame contains 77
        // itself and the bytes prove that it was kept.
        QVERIFY(sameAsFrame(written, QStringLiteral("server_userinfo_out")));
    }

    // Writes a record on which nothing was set. A sub-message that is present but empty still
    // takes up a tag and a zero length on the wire, so a missing one shows in the comparison.
    void defaultUserInfoWritesEverySubMessage()
    {
        ServerMessage written;
        xmppuser::UserInfo().toLegacyProto(&written);
        QVERIFY(sameAsFrame(written, QStringLiteral("server_userinfo_empty")));
    }
};

// Supplies a main with a QCoreApplication, so the tests need no display. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstCommandWire)
#include "tst_commandwire.moc"
