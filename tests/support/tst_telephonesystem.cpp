// The test server as the telephone system: every call command a client can
// send gets the answer a company server gives, and the channel, record,
// pickup and journal events that follow. A plain websocket client sends the
// commands, so what is checked is what goes over the wire.
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTest>
#include <QUrl>

#include "service/connection/websocketclient.h"
#include "systemtruststore.h"
#include "telephonesystem.h"
#include "testserver.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using Party = vxtest::TelephoneSystem::Party;

namespace {

// What the client received after its command, in order: "channel:<type>",
// "record:<type>", "pickup:<type>", "journal", "softphone:<command>".
QString describe(const ServerMessage &msg)
{
    // The text is a short code for a message, so a whole run of messages can be compared as one
    // QStringList and a failing test prints which one differs.
    switch (msg.msg_case()) {
    case ServerMessage::kChannelEvent:
        return QStringLiteral("channel:") + QString::fromStdString(msg.channelevent().eventtype());
    case ServerMessage::kRecordEvent:
        return QStringLiteral("record:") + QString::fromStdString(msg.recordevent().eventtype());
    case ServerMessage::kPickupEvent:
        return QStringLiteral("pickup:") + QString::fromStdString(msg.pickupevent().eventtype());
    case ServerMessage::kEventsEvent:
        return QStringLiteral("journal");
    case ServerMessage::kDial:
        return QStringLiteral("softphone:dial");
    case ServerMessage::kHold:
        return QStringLiteral("softphone:hold");
    case ServerMessage::kOffhook:
        return QStringLiteral("softphone:offhook");
    case ServerMessage::kDtmf:
        return QStringLiteral("softphone:dtmf");
    case ServerMessage::kConference:
        return QStringLiteral("softphone:conference");
    case ServerMessage::kPhoneTransfer:
        return QStringLiteral("softphone:transfer");
    default:
        // Messages without a name above, the answers to commands among them, read as their
        // protobuf field number, as in "case 101" in softphoneCalls(). That number is the
        // message's case and has nothing to do with the ids send() counts up.
        return QStringLiteral("case %1").arg(int(msg.msg_case()));
    }
}

// The SIP side as the softphone test sees it: colleagues 207 and 208 have
// phones; what the system asks of them is written down.
class FarEnds : public vxtest::SipFarEnds
{
public:
    // 209 has no phone here, which is what makes the first softphone dial in softphoneCalls()
    // fail; 903 and the outside numbers have none either, so their calls go to the desk phone.
    bool hasPhone(const QString &number) const override { return number == "207" || number == "208"; }
    // Only notes the request. The call goes on until the test itself reports its end with
    // sipEnded(), so a test can look at the state in between.
    void hangUp(const QString &callId) override { asked << "hangup " + callId; }
    // The request is noted even when the answer is false, so a refused call shows in the list too.
    bool callUser(const QString &from) override
    {
        asked << "call user from " + from;
        return hasPhone(from);
    }
    // The result depends on the target alone; the call id is not checked against any call.
    bool transfer(const QString &callId, const QString &target) override
    {
        asked << "transfer " + callId + " to " + target;
        return hasPhone(target);
    }
    void answer(const QString &callId) override { asked << "answer " + callId; }
    // The requests in the order they came. The object lives as long as the test class, so
    // cleanup() empties the list for the next test.
    QStringList asked;
};

} // namespace

// Each test function, and each data row, gets its own server and its own connected client from
// init(). Messages from the server land in m_received whenever the event loop runs, and a test
// typically sends a command, waits for the number of messages it expects and compares them. Tests
// that need the server's inner state read it directly through telephone(), since the server runs
// in the same process.
class TestTelephoneSystem : public QObject
{
    Q_OBJECT

    enum Reply {
        // The values index the expected[] array in deskPhoneCommands(), so a new entry here needs
        // its message case there at the same position.
        Success,
        Failure,
        Records,
        RecordEntry,
        Voicemail,
        Asset
    };

private slots:
    // Qt Test runs this before every test function and every data row. A check that fails here
    // returns at once and the test function is not run.
    void init()
    {
        m_server = std::make_unique<vxtest::TestServer>();
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        const QString token = m_server->issueToken(vxtest::TokenClaims());
        vxtest::TelephoneSystem *phone = m_server->telephone();
        // Short, so that dialled calls connect quickly. deskPhoneCommands() waits three times this
        // long for stray events; a longer delay here needs a longer wait there.
        phone->setAnswerDelay(50);
        // The second argument is the phone's id, which commands may give in place of its name:
        // "hold by the phone's id" addresses this phone as "1".
        phone->addDeskPhone("desk", "1");
        phone->addSoftphone("soft", "2");
        phone->addParty({"207", "Maria Jensen", "maria", "users/user-7"});
        phone->addParty({"208", "Tom Becker", "tom", "users/user-8"});
        // The system works with the fixture's own object, which is how the tests can read what was
        // asked of it. cleanup() ends the server while that object still exists.
        phone->setSipFarEnds(&m_farEnds);
        // A connected outside caller and a colleague on hold on the desk
        // phone, a colleague ringing at it, a call ringing at colleague 208
        // and a voicemail in the box.
        phone->seedCall("desk", {"0301234567", "Anna Schmidt", {}, {}}, false, "busy", 95, 9001);
        // The last argument is the call's id, and the names the commands use are built from it:
        // 9002 is channel "SIP/desk-9002", as 9001 is "SIP/desk-9001" in chain "chain-9001". The
        // two calls differ in state so that one can be held or sent digits while the other is
        // resumed or refuses them.
        phone->seedCall("desk", {"207", "Maria Jensen", "maria", "users/user-7"}, true, "hold", 30, 9002);
        // The server's CA is in the system trust store, as a deployment's
        // private CA is.
        QVERIFY2(vxtest::trustInSystemStore(m_server->caCertificates(), &error), qPrintable(error));
        m_socket = std::make_unique<service::WebSocketClient>();
        // Runs only while the event loop does, that is inside the QTRY macros, wait() and qWait().
        // Between those m_received does not change, so tests may keep references into it until
        // they next wait or clear it. A message that cannot be parsed marks the test as failed;
        // the return leaves only this lambda.
        connect(m_socket.get(), &service::WebSocketClient::binaryMessageReceived, this,
                [this](const QByteArray &bytes) {
                    ServerMessage msg;
                    QVERIFY(msg.ParseFromArray(bytes.constData(), int(bytes.size())));
                    m_received.append(msg);
                });
        // The spy has to exist before open(), or a signal sent early would be missed.
        QSignalSpy connected(m_socket.get(), &service::WebSocketClient::connected);
        m_socket->open(QUrl(m_server->wsUrl()), "x-ws-authorization," + token.toLatin1());
        QVERIFY(connected.wait(10000));
        // The signal above speaks for the client's side only; this waits until the server counts
        // the connection as well.
        QTRY_COMPARE(m_server->openConnections(), 1);
        // Caught up with the event log, as a client is: from then on the
        // journal entries the system logs reach it live.
        QSignalSpy caughtUp(m_server.get(), &vxtest::TestServer::replayFinished);
        // The request has no fields to fill. Calling the mutable accessor is enough, as it selects
        // the message's case.
        send([](ClientMessage &m) { m.mutable_geteventsrequest(); });
        QVERIFY(caughtUp.wait(10000));
        // The server finishing its replay does not mean the client has read it. Without waiting
        // for the closing fast-forward event, the rest of the replay could arrive after the clear
        // below and be counted as a test's own messages.
        QTRY_VERIFY(!m_received.isEmpty() && m_received.last().has_fastforwardevent());
        m_received.clear();
    }

    // The client goes before the server it is connected to. The lists are emptied by hand because
    // the members outlive a single test function.
    void cleanup()
    {
        m_socket.reset();
        m_server.reset();
        m_received.clear();
        m_farEnds.asked.clear();
    }

    // One command each on the desk phone: the answer and what follows.
    void deskPhoneCommands_data()
    {
        // The command travels as serialized bytes, a type QFETCH can handle without registering
        // the protobuf class with Qt.
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QStringList>("after");

        // The command is built and serialized while the table is filled, still without an id; the
        // test adds that when it sends it.
        const auto row = [](const char *name, const std::function<void(ClientMessage &)> &fill, Reply reply,
                            const QStringList &after) {
            ClientMessage msg;
            fill(msg);
            QTest::newRow(name) << QByteArray::fromStdString(msg.SerializeAsString()) << int(reply) << after;
        };
        // For commands where the answer is all that comes back.
        const QStringList none;
        // The dialled colleague answers after the delay set in init(), so the call goes from
        // ringing to busy by itself. "busy" is the state of a connected call here, not a refused
        // one.
        row("dial a colleague",
            [](ClientMessage &m) { m.mutable_dial()->set_target("208"), m.mutable_dial()->set_device("desk"); },
            Success, {"channel:ringing", "channel:busy", "record:stop"});
        row(
                "dial on no device",
                [](ClientMessage &m) { m.mutable_dial()->set_target("208"), m.mutable_dial()->set_device("fax"); },
                Failure, none);
        row(
                "dial nothing", [](ClientMessage &m) { m.mutable_dial()->set_device("desk"); }, Failure, none);
        // No target is given: the number to dial is named by a setting instead, and the call then
        // runs like any other.
        row("dial the voicemail box",
            [](ClientMessage &m) {
                m.mutable_dial()->set_viasetting("sys.asterisk.dialplan.global.voicebox.watched.value");
                m.mutable_dial()->set_device("desk");
            },
            Success, {"channel:ringing", "channel:busy", "record:stop"});
        row("hang up", [](ClientMessage &m) { m.mutable_hangup()->set_phonecall("9001"); }, Success,
            {"channel:hangup", "journal"});
        row(
                "hang up no call", [](ClientMessage &m) { m.mutable_hangup()->set_phonecall("4711"); }, Failure, none);
        // "-1" names no particular call and is accepted, unlike 4711 above, but neither seeded
        // call may end: no event follows.
        row(
                "hang up the unnamed call", [](ClientMessage &m) { m.mutable_hangup()->set_phonecall("-1"); }, Success,
                none);
        row("hold",
            [](ClientMessage &m) {
                m.mutable_hold()->set_device("desk"), m.mutable_hold()->set_channel("SIP/desk-9001");
            },
            Success, {"channel:hold"});
        row("hold by the phone's id",
            [](ClientMessage &m) { m.mutable_hold()->set_device("1"), m.mutable_hold()->set_channel("SIP/desk-9001"); },
            Success, {"channel:hold"});
        // There is no separate resume command. Hold switches the state of the call it names, so
        // the held 9002 reports "unhold" where the connected 9001 reported "hold".
        row("resume",
            [](ClientMessage &m) {
                m.mutable_hold()->set_device("desk"), m.mutable_hold()->set_channel("SIP/desk-9002");
            },
            Success, {"channel:unhold"});
        // The channel exists but belongs to the desk phone, so device and channel have to agree.
        row(
                "hold on another phone",
                [](ClientMessage &m) {
                    m.mutable_hold()->set_device("soft"), m.mutable_hold()->set_channel("SIP/desk-9001");
                },
                Failure, none);
        row(
                "answer a connected call",
                [](ClientMessage &m) {
                    m.mutable_offhook()->set_device("desk"), m.mutable_offhook()->set_channel("SIP/desk-9001");
                },
                Failure, none);
        // The user's leg ends as soon as the call is handed on, hence the same two events as after
        // a plain hang-up.
        row("blind transfer",
            [](ClientMessage &m) {
                m.mutable_transfer()->set_phonecall(9001), m.mutable_transfer()->set_target("208");
            },
            Success, {"channel:hangup", "journal"});
        row(
                "blind transfer to nobody", [](ClientMessage &m) { m.mutable_transfer()->set_phonecall(9001); },
                Failure, none);
        // Joins the connected call named here with the held one, so the user leaves both: 9001 and
        // 9002 each give a hang-up and a journal entry.
        row("attended transfer",
            [](ClientMessage &m) {
                m.mutable_phonetransfer()->set_device("desk"), m.mutable_phonetransfer()->set_target("SIP/desk-9001");
            },
            Success, {"channel:hangup", "journal", "channel:hangup", "journal"});
        // The target has to be the connected call; naming the held one is refused and leaves both
        // as they were.
        row(
                "attended transfer of the held call",
                [](ClientMessage &m) {
                    m.mutable_phonetransfer()->set_device("desk"),
                            m.mutable_phonetransfer()->set_target("SIP/desk-9002");
                },
                Failure, none);
        // Takes only the device. Of its two calls just the held one changes state, hence a single
        // "unhold".
        row("conference", [](ClientMessage &m) { m.mutable_conference()->set_device("desk"); }, Success,
            {"channel:unhold"});
        row(
                "dtmf",
                [](ClientMessage &m) {
                    m.mutable_dtmf()->set_device("desk"), m.mutable_dtmf()->set_channel("SIP/desk-9001"),
                            m.mutable_dtmf()->set_digits("12#");
                },
                Success, none);
        // Digits go to a connected call only; the same command on 9001 is accepted above.
        row(
                "dtmf on the held call",
                [](ClientMessage &m) {
                    m.mutable_dtmf()->set_device("desk"), m.mutable_dtmf()->set_channel("SIP/desk-9002"),
                            m.mutable_dtmf()->set_digits("1");
                },
                Failure, none);
        // The call ringing at 208 comes from the test body, which starts it before each row. It
        // first vanishes from the colleague's pickup list and then turns up as a connected call on
        // the desk phone.
        row("pickup",
            [](ClientMessage &m) { m.mutable_pickup()->set_target("208"), m.mutable_pickup()->set_device("desk"); },
            Success, {"pickup:gone", "channel:busy", "record:stop"});
        row(
                "pickup where nothing rings",
                [](ClientMessage &m) { m.mutable_pickup()->set_target("207"), m.mutable_pickup()->set_device("desk"); },
                Failure, none);
        row(
                "call chain", [](ClientMessage &m) { m.mutable_findchain()->set_chain("chain-9001"); }, Records, none);
        row(
                "unknown call chain", [](ClientMessage &m) { m.mutable_findchain()->set_chain("chain-1"); }, Failure,
                none);
        row("record start", [](ClientMessage &m) { m.mutable_start()->set_channel("SIP/desk-9001"); }, Success,
            {"record:start"});
        // No row sees another's effects, as each has a fresh server, so the recording started in
        // the row above does not exist here.
        row(
                "record stop unrecorded", [](ClientMessage &m) { m.mutable_stop()->set_channel("SIP/desk-9001"); },
                Failure, none);
        row(
                "unknown recording", [](ClientMessage &m) { m.mutable_findrecord()->set_recordid("rec-1"); }, Failure,
                none);
        // The test body leaves one message before each row. On a fresh server it gets the first
        // id, msg0001, so msg0099 is unknown.
        row(
                "voicemail", [](ClientMessage &m) { m.mutable_findvoicemailbox()->set_id("msg0001"); }, Voicemail,
                none);
        row(
                "unknown voicemail", [](ClientMessage &m) { m.mutable_findvoicemailbox()->set_id("msg0099"); }, Failure,
                none);
        row(
                "voicemail read",
                [](ClientMessage &m) {
                    m.mutable_move()->set_id("msg0001"), m.mutable_move()->set_targetfolder("Old");
                },
                Success, none);
        // The message exists, so it is the folder name that is refused.
        row(
                "voicemail to no folder",
                [](ClientMessage &m) {
                    m.mutable_move()->set_id("msg0001"), m.mutable_move()->set_targetfolder("Trash");
                },
                Failure, none);
        // The new name is accepted without a channel event to announce it.
        row(
                "caller name",
                [](ClientMessage &m) {
                    m.mutable_calleridupdate()->set_channel("SIP/desk-9001"),
                            m.mutable_calleridupdate()->set_name("Anna S.");
                },
                Success, none);
        // The audio of the box's message; another box holds none of the
        // user's, and a call nobody recorded has no recording.
        row(
                "voicemail audio",
                [](ClientMessage &m) { m.mutable_getassetrequest()->set_name("voicemail/242/msg0001"); }, Asset, none);
        // The middle part of the name is the mailbox. The message id is the one that works for box
        // 242, so the refusal comes from the box alone.
        row(
                "voicemail audio of another box",
                [](ClientMessage &m) { m.mutable_getassetrequest()->set_name("voicemail/243/msg0001"); }, Failure,
                none);
        row(
                "unknown voicemail audio",
                [](ClientMessage &m) { m.mutable_getassetrequest()->set_name("voicemail/242/msg0099"); }, Failure,
                none);
        // The name has the form of a real recording, as deskCallRecord() builds one: "recording/",
        // then record id, rule and file. It fails because 9001 was never recorded.
        row(
                "audio of an unrecorded call",
                [](ClientMessage &m) { m.mutable_getassetrequest()->set_name("recording/rec-9001/1/rec-9001"); },
                Failure, none);
        row(
                "caller name of no call",
                [](ClientMessage &m) {
                    m.mutable_calleridupdate()->set_channel("SIP/desk-1"), m.mutable_calleridupdate()->set_name("x");
                },
                Failure, none);
    }

    // Sends one row's command and checks four things: the answer and its id, the events after it
    // in order, that nothing else follows, and that the server's own log holds the command with
    // the right outcome.
    void deskPhoneCommands()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, reply);
        QFETCH(QStringList, after);
        // Gives the pickup and voicemail rows something to act on. Both calls announce themselves
        // to the client, one message each, and these have to be in and cleared before the command
        // goes out, or they would be taken for its results.
        m_server->telephone()->ringColleague({"0301999", "Paul Meier", {}, {}}, "208");
        m_server->telephone()->leaveVoicemail({"0301888", "Eva Braun", {}, {}}, 20);
        QTRY_COMPARE(m_received.size(), 2);
        m_received.clear();

        ClientMessage msg;
        QVERIFY(msg.ParseFromArray(request.constData(), int(request.size())));
        // Set here and not by send(), so the answer can be checked against a known id.
        msg.set_id(77);
        const std::string bytes = msg.SerializeAsString();
        m_socket->sendBinaryMessage(QByteArray::fromStdString(bytes));
        QTRY_VERIFY(!m_received.isEmpty());
        // The answer has to be the first message, ahead of the events its command causes. Taking
        // it out leaves only those events for the comparison below.
        const ServerMessage answer = m_received.takeFirst();
        QCOMPARE(answer.id(), 77u);
        // In the order of the Reply enum: Success is 0 and picks kSuccess, Asset is 5 and picks
        // kGetAssetResponse.
        const ServerMessage::MsgCase expected[] = {
                ServerMessage::kSuccess,     ServerMessage::kFailure,        ServerMessage::kPhonecallRecordList,
                ServerMessage::kRecordEntry, ServerMessage::kVoicemailEntry, ServerMessage::kGetAssetResponse};
        QCOMPARE(int(answer.msg_case()), int(expected[reply]));
        if (answer.has_failure())
            QVERIFY(!answer.failure().message().empty());
        // Waiting for the count first lets late events arrive; comparing the texts afterwards
        // shows which one is wrong or out of order.
        QTRY_COMPARE(m_received.size(), after.size());
        QStringList seen;
        for (const ServerMessage &each : std::as_const(m_received))
            seen << describe(each);
        QCOMPARE(seen, after);
        // Nothing more comes after a moment (the far end answers after 50 ms).
        QTest::qWait(150);
        // Catches surplus events, such as a call that connects although its dial was refused.
        QCOMPARE(m_received.size(), after.size());
        // Exactly one entry: neither the event request sent by init() nor the ring and voicemail
        // set up above count as call commands.
        QCOMPARE(m_server->telephone()->commands().size(), 1);
        QCOMPARE(m_server->telephone()->commands().first().accepted, reply != Failure);
    }

    // A desk call's life in the server's record: what it keeps and what the
    // journal and the chain say of it afterwards.
    void deskCallRecord()
    {
        // The call is dialled, gets digits and a recording, and is hung up; then the journal entry
        // leads to the record, the record to the audio address and the address to the sound.
        vxtest::TelephoneSystem *phone = m_server->telephone();
        send([](ClientMessage &m) { m.mutable_dial()->set_target("207"), m.mutable_dial()->set_device("desk"); });
        // The two calls seeded by init() plus the new one, which is appended last.
        QTRY_COMPARE(phone->calls().size(), 3);
        const qint64 id = phone->calls().last().id;
        // Digits are accepted on a connected call only, so the colleague has to have answered
        // before they are sent.
        QTRY_COMPARE(phone->call(id)->state, QStringLiteral("busy"));
        const QString channel = phone->call(id)->channel;
        send([&](ClientMessage &m) {
            m.mutable_dtmf()->set_device("desk"), m.mutable_dtmf()->set_channel(channel.toStdString()),
                    m.mutable_dtmf()->set_digits("42");
        });
        send([&](ClientMessage &m) { m.mutable_start()->set_channel(channel.toStdString()); });
        // Makes sure the recording runs before the call ends; the record id and audio checked
        // below depend on it.
        QTRY_VERIFY(phone->call(id)->recording);
        send([&](ClientMessage &m) { m.mutable_hangup()->set_phonecall(QByteArray::number(id).toStdString()); });
        QTRY_COMPARE(phone->call(id)->state, QStringLiteral("hangup"));
        // An ended call stays in the system's list, so it can still be looked up by id.
        QCOMPARE(phone->call(id)->dtmf, QStringLiteral("42"));

        // The journal's event follows the hang-up on its own way to the client.
        const auto journalEvent = [this] {
            // Searches again at every call, because messages that arrive meanwhile may move the
            // list's storage and leave an earlier iterator dangling.
            return std::find_if(m_received.cbegin(), m_received.cend(),
                                [](const ServerMessage &m) { return m.has_eventsevent(); });
        };
        QTRY_VERIFY(journalEvent() != m_received.cend());
        // Taken after the wait, and valid until the list is cleared below, since no event loop
        // runs in between.
        const auto journal = journalEvent();
        const auto &entry = journal->eventsevent().events(0).payload().call_journalentry();
        // For an outbound call the number, name and target are the colleague's, not the user's.
        QVERIFY(!entry.inbound());
        QCOMPARE(entry.number(), "207");
        QCOMPARE(entry.display_name(), "Maria Jensen");
        QCOMPARE(entry.result(), vx::proto::call::RESULT_HANGUP);
        QCOMPARE(journal->eventsevent().events(0).target(), "users/user-7");
        QCOMPARE(entry.record(), QStringLiteral("vxrs/chain-%1/1").arg(id).toStdString());
        // A copy, because the entry it comes from goes away with the clear below while the id is
        // needed to the end of the test.
        const std::string recordId = entry.recordid();
        QVERIFY(!recordId.empty());

        m_received.clear();
        // Both queries go out before either answer is awaited. The checks by index rely on the
        // answers coming back in the same order: the record at 0, the chain at 1.
        send([&](ClientMessage &m) { m.mutable_findrecord()->set_recordid(recordId); });
        send([&](ClientMessage &m) {
            m.mutable_findchain()->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
        });
        QTRY_COMPARE(m_received.size(), 2);
        QCOMPARE(m_received.at(0).recordentry().records_size(), 1);
        QCOMPARE(m_received.at(0).recordentry().records(0).audiofiles(0).format(), "wav");
        QCOMPARE(m_received.at(1).phonecallrecordlist().phonecallrecords_size(), 1);
        QCOMPARE(m_received.at(1).phonecallrecordlist().phonecallrecords(0).dstname(), "Maria Jensen");
        QCOMPARE(m_received.at(1).phonecallrecordlist().phonecallrecords(0).recordid(), recordId);

        // The recording plays: its address gives the WAV the entry named.
        const qint64 size = qint64(m_received.at(0).recordentry().records(0).audiofiles(0).size());
        // Size, file and rule are copied out before the list is cleared, as they are needed for
        // the asset's name and the check of the audio.
        const std::string file = m_received.at(0).recordentry().records(0).file();
        const std::string rule = m_received.at(0).recordentry().records(0).ruleid();
        m_received.clear();
        send([&](ClientMessage &m) {
            m.mutable_getassetrequest()->set_name("recording/" + recordId + "/" + rule + "/" + file);
        });
        QTRY_COMPARE(m_received.size(), 1);
        QVERIFY2(m_received.at(0).has_getassetresponse(), m_received.at(0).DebugString().c_str());
        const QUrl address(QString::fromStdString(m_received.at(0).getassetresponse().url()));
        // Asking for the address is not a download yet; only fetching the audio below is counted
        // as one.
        QVERIFY(phone->audioDownloads().isEmpty());
        const auto audio = m_server->callAudio(address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority));
        QVERIFY(audio);
        QCOMPARE(audio->size(), size);
        QVERIFY(audio->startsWith("RIFF"));
        // The download is listed under the asset's name, not under the address it was fetched
        // from.
        QCOMPARE(phone->audioDownloads(),
                 QStringList{QString::fromStdString("recording/" + recordId + "/" + rule + "/" + file)});
        // Another path is not the system's.
        QVERIFY(!m_server->callAudio("/download/" + QByteArray::fromStdString(recordId)));
    }

    // The chain of an ended call tells its hop as it was: its length, its
    // connected and hold times stay after the end, and the hop names the
    // colleague it reached by user id, which the journal's details need to
    // show the hop's outcome. The system's clock is run ahead instead of
    // waiting.
    void chainHopKeepsItsTimesAndOutcome()
    {
        vxtest::TelephoneSystem *phone = m_server->telephone();
        send([](ClientMessage &m) { m.mutable_dial()->set_target("207"), m.mutable_dial()->set_device("desk"); });
        QTRY_COMPARE(phone->calls().size(), 3);
        const qint64 id = phone->calls().last().id;
        QTRY_COMPARE(phone->call(id)->state, QStringLiteral("busy"));
        const std::string channel = phone->call(id)->channel.toStdString();
        // Used for both holding and resuming, as the command switches the state of the call.
        const auto hold = [&] {
            send([&](ClientMessage &m) {
                m.mutable_hold()->set_device("desk"), m.mutable_hold()->set_channel(channel);
            });
        };
        // The times add up to the checks below: 10 s of talk, 5 s on hold and 3 s of talk make 18
        // s. Each change of state is waited for before the clock moves on, or the seconds would be
        // counted to the wrong phase.
        phone->advanceClock(10000);
        hold();
        QTRY_COMPARE(phone->call(id)->state, QStringLiteral("hold"));
        phone->advanceClock(5000);
        hold();
        QTRY_COMPARE(phone->call(id)->state, QStringLiteral("busy"));
        phone->advanceClock(3000);
        send([&](ClientMessage &m) { m.mutable_hangup()->set_phonecall(QByteArray::number(id).toStdString()); });
        QTRY_COMPARE(phone->call(id)->state, QStringLiteral("hangup"));

        // Asks for the chain anew and returns its first hop. On a timeout or an empty list it
        // gives a default record, whose duration of 0 fails the first comparison; QVERIFY cannot
        // be used, since its bare return does not fit a lambda that returns a value.
        const auto hop = [&] {
            m_received.clear();
            send([&](ClientMessage &m) {
                m.mutable_findchain()->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
            });
            if (!QTest::qWaitFor([&] { return !m_received.isEmpty(); }, 10000)
                || m_received.constFirst().phonecallrecordlist().phonecallrecords_size() == 0)
                return vx::proto::legacy::PhonecallRecord();
            // Returned by value, as the next call clears the list while the earlier hop is still
            // being compared.
            return m_received.constFirst().phonecallrecordlist().phonecallrecords(0);
        };
        const auto atEnd = hop();
        // The call ran 18 s (its ringing lasted 50 ms), 5 s of them on hold.
        QCOMPARE(atEnd.duration(), 18u);
        // The connected time includes the hold; without it there would be about 13 s. Leaving out
        // the 50 ms of ringing can bring the value just under 18 s, which whole seconds show as
        // 17.
        QVERIFY2(atEnd.connected() == 17u || atEnd.connected() == 18u, qPrintable(QString::number(atEnd.connected())));
        QCOMPARE(atEnd.holdduration(), 5u);
        QCOMPARE(atEnd.holdcount(), 1);
        QCOMPARE(atEnd.result(), "hangup");
        // The number at the end of "users/user-7", the user the party was registered with in
        // init().
        QCOMPARE(atEnd.dstuserid(), 7u);
        QCOMPARE(atEnd.dstname(), "Maria Jensen");

        // Four more minutes must not change an ended call; figures measured up to the present
        // would grow by 240 here.
        phone->advanceClock(240000);
        const auto later = hop();
        QCOMPARE(later.duration(), atEnd.duration());
        QCOMPARE(later.connected(), atEnd.connected());
        QCOMPARE(later.holdduration(), atEnd.holdduration());

        // A call seeded on hold counts its hold time while it is held.
        const auto held = std::find_if(phone->calls().cbegin(), phone->calls().cend(),
                                       [](const auto &each) { return each.id == 9002; });
        QVERIFY(held != phone->calls().cend());
        m_received.clear();
        send([&](ClientMessage &m) { m.mutable_findchain()->set_chain(held->chain.toStdString()); });
        QTRY_VERIFY(!m_received.isEmpty());
        // The clock was advanced by 10 + 5 + 3 + 240 = 258 s in this test and the call was on hold
        // throughout. The check is a lower bound because real time passes as well.
        QVERIFY(m_received.constFirst().phonecallrecordlist().phonecallrecords(0).holdduration() >= 258u);
    }

    // A call ringing at a colleague shows in the colleague's contact record
    // (the roster offers the pickup from it) until it is picked up.
    void colleaguesRecordShowsTheRingingCall()
    {
        vx::proto::contact::Contact tom;
        tom.set_name("contacts/user-8");
        tom.mutable_usercontact()->mutable_extension()->set_value("208");
        // The state the record has before the ringing, and the one it must return to after the
        // pickup.
        tom.mutable_usercontact()->set_phone_state(vx::proto::contact::PHONE_CONNECTED);
        m_server->setContacts({}, {tom});
        // Gathers the phone states from all messages so far. A message of another kind needs no
        // check: protobuf returns an empty default for an unset case, which has no contacts to
        // loop over.
        const auto states = [this] {
            QList<int> seen;
            for (const ServerMessage &each : std::as_const(m_received)) {
                for (const auto &contact : each.contact_contactschangedevent().contacts())
                    seen << int(contact.usercontact().phone_state());
            }
            return seen;
        };
        QVERIFY(m_server->telephone()->command("ring 0301999 208"));
        QTRY_COMPARE(states(), QList<int>{vx::proto::contact::PHONE_RINGING});
        send([](ClientMessage &m) { m.mutable_pickup()->set_device("desk"), m.mutable_pickup()->set_target("208"); });
        // The whole history is compared, so a repeated or additional change fails the test. The
        // parentheses keep the macro from splitting the list at its comma.
        QTRY_COMPARE(states(), (QList<int>{vx::proto::contact::PHONE_RINGING, vx::proto::contact::PHONE_CONNECTED}));
    }

    // The console's "call" without a device rings the softphone for a
    // colleague with a SIP phone and the desk phone for a caller without
    // one (the doorbell, an outside number).
    void consoleCallRingsTheDeviceTheCallerReaches_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("device");
        QTest::newRow("colleague") << "207"
                                   << "soft";
        QTest::newRow("doorbell") << "903"
                                  << "desk";
        QTest::newRow("outside number") << "0301999"
                                        << "desk";
    }

    void consoleCallRingsTheDeviceTheCallerReaches()
    {
        QFETCH(QString, caller);
        QFETCH(QString, device);
        vxtest::TelephoneSystem *phone = m_server->telephone();
        QVERIFY(phone->command("call " + caller));
        // The softphone's call is only requested from the SIP side. It would enter the call list
        // once that side reports ringing, which this fake never does by itself, so there is no
        // call to check.
        if (device == "soft") {
            QCOMPARE(m_farEnds.asked, QStringList{"call user from " + caller});
            return;
        }
        QVERIFY(m_farEnds.asked.isEmpty());
        // No wait is needed: the console command runs in this process and the desk phone's call is
        // in the list when it returns.
        QCOMPARE(phone->calls().last().device, device);
        QCOMPARE(phone->calls().last().party.number, caller);
        QCOMPARE(phone->calls().last().state, QStringLiteral("ringing"));
    }

    // The softphone's commands go back to the client for its softphone;
    // the channel events follow what the SIP side reports.
    void softphoneCalls()
    {
        vxtest::TelephoneSystem *phone = m_server->telephone();
        // 209 has no phone at the far end, so the dial is refused and nothing is passed on to the
        // softphone.
        send([](ClientMessage &m) { m.mutable_dial()->set_target("209"), m.mutable_dial()->set_device("soft"); });
        QTRY_COMPARE(m_received.size(), 1);
        QVERIFY(m_received.takeFirst().has_failure());

        send([](ClientMessage &m) { m.mutable_dial()->set_target("207"), m.mutable_dial()->set_device("soft"); });
        // The answer comes first, then the dial command sent back for the client's softphone to
        // carry out.
        QTRY_COMPARE(m_received.size(), 2);
        QVERIFY(m_received.at(0).has_success());
        QCOMPARE(describe(m_received.at(1)), QStringLiteral("softphone:dial"));
        QCOMPARE(m_received.at(1).dial().target(), "207");
        QCOMPARE(m_received.at(1).dial().device(), "soft");
        QVERIFY(m_received.at(1).id() != 0);
        m_received.clear();
        // Nothing rings before the colleague's phone does.
        QCOMPARE(phone->calls().size(), 2);

        // Here the test plays the SIP side. Its call id becomes the call's channel, the name later
        // commands use for it, and the last argument says that the user placed the call.
        phone->sipRinging("call-id-1", "207", true);
        phone->sipAnswered("call-id-1");
        QTRY_COMPARE(m_received.size(), 3);
        QCOMPARE(describeAll(), QStringList({"channel:ringing", "channel:busy", "record:stop"}));
        QCOMPARE(m_received.at(0).channelevent().eventid(), "call-id-1");
        QCOMPARE(m_received.at(0).channelevent().device(), "soft");
        QCOMPARE(m_received.at(0).channelevent().targetname(), "Maria Jensen");
        m_received.clear();

        send([](ClientMessage &m) {
            m.mutable_hold()->set_device("soft"), m.mutable_hold()->set_channel("call-id-1");
        });
        QTRY_COMPARE(m_received.size(), 2);
        // The first entry is the command's answer, which describe() shows by number. No
        // "channel:hold" yet: accepting the command changes no state, the report from the SIP side
        // below does.
        QCOMPARE(describeAll(), QStringList({"case 101", "softphone:hold"}));
        QCOMPARE(m_received.at(1).hold().channel(), "call-id-1");
        m_received.clear();
        phone->sipHeld("call-id-1", true);
        phone->sipHeld("call-id-1", false);
        QTRY_COMPARE(m_received.size(), 2);
        QCOMPARE(describeAll(), QStringList({"channel:hold", "channel:unhold"}));
        m_received.clear();

        send([](ClientMessage &m) {
            // On a fresh server the first call the system adds is 9201, and the colleague's call
            // further down is 9202. The dials before it took no number, as they created no call.
            m.mutable_transfer()->set_phonecall(9201), m.mutable_transfer()->set_target("208");
        });
        QTRY_COMPARE(m_received.size(), 1);
        QVERIFY(m_received.takeFirst().has_success());
        // The transfer is handed to the far end under the SIP call id, not the system's number.
        // The call ends only with the report that follows.
        QCOMPARE(m_farEnds.asked, QStringList({"transfer call-id-1 to 208"}));
        phone->sipEnded("call-id-1");
        QTRY_COMPARE(m_received.size(), 2);
        QCOMPARE(describeAll(), QStringList({"channel:hangup", "journal"}));
        // The system remembers the accepted transfer, so the end of the leg is logged as one and
        // not as an ordinary hang-up.
        QCOMPARE(m_received.at(1).eventsevent().events(0).payload().call_journalentry().result(),
                 vx::proto::call::RESULT_TRANSFER);
        m_received.clear();

        // A colleague calls the softphone; the user answers through the
        // softphone and hangs up through the far end.
        QVERIFY(phone->ringUser("soft", {"208", "Tom Becker", "tom", "users/user-8"}));
        phone->sipRinging("call-id-2", "208", false);
        QTRY_COMPARE(m_received.size(), 1);
        QCOMPARE(describeAll(), QStringList({"channel:ringing"}));
        QVERIFY(!m_received.at(0).channelevent().outbound());
        // On an inbound call the colleague is the source; on the outbound call above the name was
        // the target's.
        QCOMPARE(m_received.at(0).channelevent().sourcename(), "Tom Becker");
        m_received.clear();
        send([](ClientMessage &m) {
            m.mutable_offhook()->set_device("soft"), m.mutable_offhook()->set_channel("call-id-2");
        });
        QTRY_COMPARE(m_received.size(), 2);
        QCOMPARE(describeAll(), QStringList({"case 101", "softphone:offhook"}));
        m_received.clear();
        phone->sipAnswered("call-id-2");
        send([](ClientMessage &m) { m.mutable_hangup()->set_phonecall("9202"); });
        // The two events of the answered call, busy and record stop, and the answer to the
        // hang-up. Waiting for all three ensures that the command has been handled before the far
        // end's list is read.
        QTRY_COMPARE(m_received.size(), 3);
        // The list still holds the transfer from the first call, hence a search and not a
        // comparison.
        QVERIFY(m_farEnds.asked.contains("hangup call-id-2"));
        // The far end's BYE ends the leg, not the command.
        QCOMPARE(phone->call(9202)->state, QStringLiteral("busy"));
        phone->sipEnded("call-id-2");
        // Read at once, as sipEnded() is a direct call that changes the state before it returns.
        QCOMPARE(phone->call(9202)->state, QStringLiteral("hangup"));
    }

private:
    QStringList describeAll() const
    {
        QStringList seen;
        for (const ServerMessage &each : std::as_const(m_received))
            seen << describe(each);
        return seen;
    }

    // Sends without waiting. The answer arrives once the test lets the event loop run, so several
    // commands can be sent in a row.
    void send(const std::function<void(ClientMessage &)> &fill)
    {
        ClientMessage msg;
        fill(msg);
        msg.set_id(++m_nextId);
        m_socket->sendBinaryMessage(QByteArray::fromStdString(msg.SerializeAsString()));
    }

    std::unique_ptr<vxtest::TestServer> m_server;
    std::unique_ptr<service::WebSocketClient> m_socket;
    // What the client has received since the list was last cleared, oldest first. Tests clear it
    // between steps so that counts and indexes start from zero.
    QList<ServerMessage> m_received;
    FarEnds m_farEnds;
    // Raised before use, so the first command has id 101. It is not reset between tests.
    quint64 m_nextId = 100;
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestTelephoneSystem)
#include "tst_telephonesystem.moc"
