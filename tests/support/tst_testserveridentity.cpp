// The test server's answers about the user's identity and sessions, as two
// sessions of the user meet them over the wire: the commands the client
// has classes for but never sends (call data, dial preparation, push
// registration), the takeover by a waiting thin client and the session list
// every session hears.
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "service/connection/websocketclient.h"
#include "systemtruststore.h"
#include "telephonesystem.h"
#include "testserver.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// One session of the user: a websocket link with the token of its own
// installation, and what it received.
struct Session
{
    // Held by pointer so that a Session can be moved: assigning a fresh Session() destroys the old
    // socket and puts a new, unconnected one in its place.
    std::unique_ptr<service::WebSocketClient> socket = std::make_unique<service::WebSocketClient>();
    QList<ServerMessage> received;
    // Starts at 1 because an id that is not set reads as 0 in protobuf, so a message the server
    // sends unasked without an id is never taken for an answer.
    quint64 nextId = 1;

    // Copies the matching messages in order of arrival, so last() on a non-empty result is the
    // newest one.
    QList<ServerMessage> ofCase(ServerMessage::MsgCase msgCase) const
    {
        QList<ServerMessage> list;
        for (const auto &msg : received) {
            if (msg.msg_case() == msgCase)
                list.append(msg);
        }
        return list;
    }

    // Sends the request and returns its answer (the message with its id),
    // or an empty one when none came.
    ServerMessage ask(ClientMessage msg)
    {
        // The message came by value, so the id goes into this copy and the caller may send its own
        // message again.
        msg.set_id(nextId++);
        const std::string bytes = msg.SerializeAsString();
        socket->sendBinaryMessage(QByteArray(bytes.data(), qsizetype(bytes.size())));
        ServerMessage answer;
        // An empty answer when none came is the caller's to judge.
        (void)QTest::qWaitFor(
                [&] {
                    // Runs again and again while qWaitFor spins the event loop, which is what lets
                    // the handler from connectSession append to the list. Ids only grow within a
                    // session, so rescanning from the start can't hit an older answer.
                    for (const auto &each : received) {
                        if (each.id() == msg.id())
                            return answer = each, true;
                    }
                    return false;
                },
                10000);
        // After ten seconds without a match this is a default message, for which each
        // has_...response() check of the callers is false.
        return answer;
    }
};

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so each
// starts with a new server and two signed-in sessions. The tests send from m_desk through ask()
// and then look at the answer, at what m_thin received, or directly at the server object.
class TstTestServerIdentity : public QObject
{
    Q_OBJECT

    std::unique_ptr<vxtest::TestServer> m_server;
    // The message handlers keep a reference to these members, so the sessions must stay at their
    // address. Resetting one by assignment keeps the address and replaces what it holds.
    Session m_desk;
    Session m_thin;

    // Signs one session in and returns true only if the link comes up within ten seconds and the
    // first request is answered with a created session.
    bool connectSession(Session &session, const vxtest::TokenClaims &claims)
    {
        const QString token = m_server->issueToken(claims);
        // The server has to know the token before the open() below presents it.
        m_server->acceptAlso(token);
        // Connected before open(), so that nothing the server sends right after the link is up
        // gets lost. The connection ends with the socket that sends the signal.
        connect(session.socket.get(), &service::WebSocketClient::binaryMessageReceived, this,
                [&session](const QByteArray &bytes) {
                    ServerMessage msg;
                    // Bytes that don't parse are dropped, which a waiting ask() sees as no answer.
                    if (msg.ParseFromArray(bytes.constData(), int(bytes.size())))
                        session.received.append(msg);
                });
        // The spy has to exist before open(), or a quick connect could pass unseen.
        QSignalSpy connected(session.socket.get(), &service::WebSocketClient::connected);
        session.socket->open(QUrl(m_server->wsUrl()), "x-ws-authorization," + token.toLatin1());
        if (!connected.wait(10000))
            return false;
        ClientMessage hello;
        // The call is made for its side effect: it selects this request as the message's case, and
        // its fields can stay unset.
        hello.mutable_createsessionrequest();
        return session.ask(hello).has_createsessionresponse();
    }

private slots:
    // The server is started and filled before the sessions sign in, and the desk signs in before
    // the thin client; sessionsReachEverySession relies on that order. A failed check here keeps
    // the test function from running.
    void init()
    {
        m_server = std::make_unique<vxtest::TestServer>();
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        m_server->setIdentityState(true);
        vx::proto::legacy::Phonedevice desk;
        // With this id the phone is also addressed as "devices/device-1" in the dial preparation
        // rows, beside its plain name "desk".
        desk.set_id(1);
        desk.set_name("desk");
        m_server->setUserDevices({desk});
        vxtest::TelephoneSystem *phone = m_server->telephone();
        phone->addDeskPhone("desk", "1");
        // The rows of requests_data address this call as channel "SIP/desk-9001", so the phone's
        // name and 9001 can't change here alone.
        phone->seedCall("desk", {"0301234567", "Anna Schmidt", {}, {}}, false, "busy", 95, 9001);
        QVERIFY2(vxtest::trustInSystemStore(m_server->caCertificates(), &error), qPrintable(error));

        vxtest::TokenClaims deskClaims;
        // The identifier and the workstation come back in the session list as "install-desk
        // rdp-host online", and the takeover event names the asking session by the same
        // identifier.
        deskClaims.clientIdentifier = QStringLiteral("install-desk");
        deskClaims.workstation = QStringLiteral("rdp-host");
        deskClaims.appInfoJson = R"({"linuxAppInfo": {}})";
        QVERIFY(connectSession(m_desk, deskClaims));
        vxtest::TokenClaims thinClaims;
        thinClaims.clientIdentifier = QStringLiteral("install-thin");
        thinClaims.workstation = QStringLiteral("THIN-PC");
        // This flag is what lets the takeover succeed for "install-thin", and the session list
        // passes it on to the other sessions.
        thinClaims.appInfoJson = R"({"windowsAppInfo": {"isWaitingThinClient": true}})";
        QVERIFY(connectSession(m_thin, thinClaims));
    }

    void cleanup()
    {
        // The links go before the server they lead to. Assigning a new Session also empties the
        // received messages and sets the ids back to 1 for the next test.
        m_desk = Session();
        m_thin = Session();
        m_server.reset();
    }

    // The user's own phones come with follow-me settings the user may
    // change, as a location's phones do.
    void usersOwnPhonesAreConfigurable()
    {
        // connectSession reports only success or failure, so the request is sent a second time
        // over the same link to get at the answer's contents.
        ClientMessage hello;
        hello.mutable_createsessionrequest();
        const ServerMessage reply = m_desk.ask(hello);
        QVERIFY(reply.has_createsessionresponse());
        const auto &locations = reply.createsessionresponse().user_info().locationlist();
        // init() gave the user a single phone, hence one location with one entry. The sizes are
        // checked first because the indexed reads below need an element 0.
        QCOMPARE(locations.locations_size(), 1);
        QCOMPARE(locations.locations(0).deviceentries_size(), 1);
        const auto &entry = locations.locations(0).deviceentries(0);
        QVERIFY(entry.configurable());
        QCOMPARE(entry.timeoutinternal(), 20);
        QCOMPARE(entry.phonedevice().name(), "desk");
    }

    // A switched extension switch is logged under the switch's own name,
    // the one the client's roster and its switch log know it by.
    void switchedExtensionSwitchIsLoggedUnderItsName()
    {
        vx::proto::contact::Contact night;
        // The switch has two resource names, this one as a contact and
        // "telephony/extensionswitch-4" in the request. The log entry must carry the second.
        night.set_name("contacts/extensionswitch-4");
        night.mutable_extensionswitchcontact()->mutable_extension()->set_value("904");
        // The switch starts on and is turned off, so a log entry with the old state would fail the
        // last check.
        night.mutable_extensionswitchcontact()->mutable_state()->set_value(true);
        m_server->setContacts({}, {night});
        m_server->setSwitchState(true);
        ClientMessage msg;
        auto *request = msg.mutable_updateextensionswitchrequest();
        request->mutable_extension_switch()->set_name("telephony/extensionswitch-4");
        request->mutable_extension_switch()->set_state(false);
        // The mask names the field the request means to change.
        request->mutable_update_mask()->add_paths("state");
        QVERIFY(m_desk.ask(msg).has_updateextensionswitchresponse());
        // Read without waiting: the entry has to be there by the time the answer has arrived.
        const auto events = m_server->appendedEvents();
        QVERIFY(!events.isEmpty());
        QVERIFY(events.last().payload().has_telephony_extensionswitchlog());
        QCOMPARE(events.last().target(), "telephony/extensionswitch-4");
        QVERIFY(!events.last().payload().telephony_extensionswitchlog().state());
    }

    // A file sent in a messenger conversation is uploaded to the sign-in
    // server, which keeps it, and the asset named in the answer is fetched
    // from there.
    void messengerFileIsKeptAndServed()
    {
        m_server->setMessengerFiles();
        ClientMessage create;
        create.mutable_createassetrequest()->set_parent("queues/queue-1/whatsapp/+4915112345/assets/");
        create.mutable_createassetrequest()->mutable_fileasset()->set_display_name("plan.pdf");
        const ServerMessage created = m_desk.ask(create);
        QVERIFY2(created.has_createassetresponse(), created.DebugString().c_str());
        const QUrl upload(QString::fromStdString(created.createassetresponse().url()));
        const std::string name = created.createassetresponse().fileasset().object_name();
        QCOMPARE(created.createassetresponse().fileasset().display_name(), "plan.pdf");
        // QUrl reports -1 for an address without an explicit port.
        QVERIFY(upload.port() == -1);
        const QByteArray uploadPath = upload.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        QVERIFY(m_server->takeMessengerUpload(uploadPath, "application/pdf", "%PDF-1.4 plan"));
        // Once only.
        QVERIFY(!m_server->takeMessengerUpload(uploadPath, "application/pdf", "%PDF-1.4 other"));

        ClientMessage fetch;
        fetch.mutable_getassetrequest()->set_name(name);
        const ServerMessage fetched = m_desk.ask(fetch);
        QVERIFY2(fetched.has_getassetresponse(), fetched.DebugString().c_str());
        const QUrl download(QString::fromStdString(fetched.getassetresponse().url()));
        // The second upload had other content, so this also shows that the refused one did not
        // replace the first.
        QCOMPARE(m_server->messengerDownload(download.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)),
                 std::optional<QByteArray>("%PDF-1.4 plan"));
    }

    // Each request from the desk session: the answer's case, and what the
    // server keeps afterwards.
    void requests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("answer");
        // The prefix chooses what requests() looks up afterwards: "data " the live call's data,
        // "push " the registrations. An empty string checks the answer alone.
        QTest::addColumn<QString>("kept");
        // Stores the request as bytes, a type the test table can hold, and without an id, which
        // ask() adds when the row runs.
        const auto row = [](const char *name, const std::function<void(ClientMessage &)> &fill, int answer,
                            const QString &kept) {
            ClientMessage msg;
            fill(msg);
            QTest::newRow(name) << QByteArray::fromStdString(msg.SerializeAsString()) << answer << kept;
        };
        const int success = ServerMessage::kSuccess;
        const int failure = ServerMessage::kFailure;
        row(
                "call data for the live call",
                [](ClientMessage &m) {
                    m.mutable_setdatevdata()->set_channel("SIP/desk-9001");
                    m.mutable_setdatevdata()->set_calldata("client=4711");
                },
                success, "data client=4711");
        row(
                "call data for no call",
                [](ClientMessage &m) {
                    // No call has this channel. The expected "data " leaves nothing after its
                    // prefix, so the live call's data must still be empty.
                    m.mutable_setdatevdata()->set_channel("SIP/nothing");
                    m.mutable_setdatevdata()->set_calldata("client=4711");
                },
                failure, "data ");
        row(
                "dial preparation on the desk phone",
                [](ClientMessage &m) {
                    m.mutable_preparedial()->set_target("208");
                    m.mutable_preparedial()->set_device("desk");
                },
                success, "");
        row(
                "dial preparation by the device's resource",
                [](ClientMessage &m) {
                    m.mutable_preparedial()->set_target("208");
                    m.mutable_preparedial()->set_device("devices/device-1");
                },
                success, "");
        row(
                "dial preparation without a number",
                [](ClientMessage &m) { m.mutable_preparedial()->set_device("desk"); }, failure, "");
        row(
                "dial preparation on a phone not the user's",
                [](ClientMessage &m) {
                    m.mutable_preparedial()->set_target("208");
                    // init() registers only the phone with id 1, so this resource belongs to none
                    // of the user's phones.
                    m.mutable_preparedial()->set_device("devices/device-9");
                },
                failure, "");
        row(
                "push registration",
                [](ClientMessage &m) {
                    // The expected "push fcm token-1" holds vendor and token but not the secret.
                    m.mutable_pushinfo()->set_token("token-1");
                    m.mutable_pushinfo()->set_secret("s3cret-value");
                    m.mutable_pushinfo()->set_vendor("fcm");
                },
                success, "push fcm token-1");
        row(
                "push registration without a token", [](ClientMessage &m) { m.mutable_pushinfo()->set_vendor("fcm"); },
                failure, "push ");
    }

    void requests()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, answer);
        QFETCH(QString, kept);
        ClientMessage msg;
        QVERIFY(msg.ParseFromArray(request.constData(), int(request.size())));
        QCOMPARE(int(m_desk.ask(msg).msg_case()), answer);
        // mid(5) cuts the prefix off: "data client=4711" is compared as "client=4711".
        if (kept.startsWith(QLatin1String("data ")))
            QCOMPARE(m_server->callData(QStringLiteral("SIP/desk-9001")), kept.mid(5));
        if (kept.startsWith(QLatin1String("push ")))
            QCOMPARE(m_server->pushRegistrations().join(QLatin1Char(',')), kept.mid(5));
        // What the server records holds no secret.
        const auto recorded = m_server->received().last();
        // Matters for the row that sends "s3cret-value". In the other rows the push info is unset
        // and protobuf reads its fields as empty.
        QVERIFY(recorded.pushinfo().secret().empty());
        QVERIFY(recorded.change_password_request().password().empty());
    }

    // A session asks the server to let a waiting thin client take over:
    // only another online session of the user that waits as thin client
    // may, and it gets a token the server accepts for the session.
    void thinClientTakeover_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the waiting thin client") << "install-thin" << true;
        QTest::newRow("the asking session itself") << "install-desk" << false;
        QTest::newRow("a session the server does not know") << "install-gone" << false;
        QTest::newRow("no session named") << "" << false;
    }

    void thinClientTakeover()
    {
        QFETCH(QString, identifier);
        QFETCH(bool, taken);
        ClientMessage msg;
        msg.mutable_connectthinclientrequest()->set_client_identifier(identifier.toStdString());
        const ServerMessage answer = m_desk.ask(msg);
        // A refused takeover is answered with this response too, with an error outcome, and not
        // with the general failure message.
        QVERIFY(answer.has_connectthinclientresponse());
        QCOMPARE(answer.connectthinclientresponse().outcome(),
                 taken ? vx::proto::session::ConnectThinClientResponse::OUTCOME_SUCCESS
                       : vx::proto::session::ConnectThinClientResponse::OUTCOME_ERROR);
        if (!taken) {
            // An event that must not come can't be waited for, so the event loop runs for 100 ms
            // to let a wrong one arrive before the check.
            QTest::qWait(100);
            QVERIFY(m_thin.ofCase(ServerMessage::kBecomeSessionEvent).isEmpty());
            return;
        }
        // The event travels over the other session's link and may arrive after the desk has its
        // answer, hence the retry.
        QTRY_COMPARE(m_thin.ofCase(ServerMessage::kBecomeSessionEvent).size(), 1);
        const auto become = m_thin.ofCase(ServerMessage::kBecomeSessionEvent).first().becomesessionevent();
        QCOMPARE(become.client_identifier(), std::string("install-desk"));
        const QString token = QString::fromStdString(become.api_token());
        QVERIFY(m_server->accepts(token));
        // The token must be a new one. The check for empty comes first because any token would
        // differ from an empty one.
        QVERIFY(!m_server->acceptedToken().isEmpty() && token != m_server->acceptedToken());
        QVERIFY(m_desk.ofCase(ServerMessage::kBecomeSessionEvent).isEmpty());
    }

    // Every session hears the user's sessions when one signs in or goes.
    void sessionsReachEverySession()
    {
        // Reads only the newest batch, as each is expected to list all the user's sessions and not
        // just the change.
        const auto sessions = [](const Session &session) {
            QStringList list;
            const auto batches = session.ofCase(ServerMessage::kClientChangeEvents);
            if (batches.isEmpty())
                return list;
            for (const auto &event : batches.last().clientchangeevents().events())
                list << QStringLiteral("%1 %2 %3")
                                .arg(QString::fromStdString(event.client_identifier()),
                                     QString::fromStdString(event.workstation()),
                                     event.is_online() ? QStringLiteral("online") : QStringLiteral("offline"));
            return list;
        };
        // The comparison depends on the order, which is that of the sign-ins in init().
        const QStringList both{"install-desk rdp-host online", "install-thin THIN-PC online"};
        // The desk may at first hold an earlier batch without the thin client, so the check is
        // repeated until the newest one lists both.
        QTRY_COMPARE(sessions(m_desk), both);
        QTRY_COMPARE(sessions(m_thin), both);
        // Index 1 is the thin client's entry, as the comparison above has just established.
        const auto thin = m_thin.ofCase(ServerMessage::kClientChangeEvents).last().clientchangeevents().events(1);
        QVERIFY(thin.app_info().windows_app_info().is_waiting_thin_client());
        // Once the link is gone the session must stay in the list, marked offline.
        m_thin.socket->abort();
        QTRY_COMPARE(sessions(m_desk), QStringList({"install-desk rdp-host online", "install-thin THIN-PC offline"}));
    }
};

// The tests need an event loop for their sockets but no display, so the program runs on a
// QCoreApplication.
QTEST_GUILESS_MAIN(TstTestServerIdentity)
#include "tst_testserveridentity.moc"
