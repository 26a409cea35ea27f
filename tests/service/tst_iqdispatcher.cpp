// The per-request command dispatcher against the connection service, with a
// transport that records what is sent and lets the test answer.

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "cmd/base/failure.h"
#include "cmd/base/success.h"
#include "cmd/base/transfer.h"
#include "cmd/commandfactory.h"
#include "cmd/legacyproto.h"
#include "cmd/phone/hold.h"
#include "cmd/phonebook/find.h"
#include "cmd/phonebook/phonebooklist.h"
#include "data/account.h"
#include "service/abstractconnectiontransport.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "util/ui/callback.h"

using namespace vx::cmd;
using data::Account;
using service::IQDispatcher;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

// The data tables below keep this enum in a typed column and QFETCH reads it back, which works
// through QVariant and so needs the enum declared as a metatype. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Account::ConnectionStateEnum)

namespace {

// Gives requests the ids 3, 5, 7 ... unless told to refuse, and hands
// received envelopes on as the websocket transport does.
class FakeTransport : public service::AbstractConnectionTransport
{
    Q_OBJECT
public:
    using AbstractConnectionTransport::AbstractConnectionTransport;

    // The caller's message is changed in place and its new id comes back as text. An empty string
    // means refused: nothing is recorded and no id is used up.
    QString sendRequest(ClientMessage &msg) override
    {
        if (refuse)
            return QString();
        // The id goes in before the message is recorded, so the copy in sent carries it too.
        msg.set_id(nextId);
        nextId += 2;
        sent.append(msg);
        return QString::number(msg.id());
    }
    void sendEvent(const ClientMessage &) override {}
    void authenticate() override {}
    void logout() override {}
    bool isConnected() override { return true; }

    // Plays the server. receivedResponse goes out first for each envelope, then exactly one of the
    // two other signals: commandReceived if the factory can make a command of it, else
    // serverMessageReceived with the raw envelope.
    void receive(const ServerMessage &msg)
    {
        const QString id = QString::number(msg.id());
        emit receivedResponse(id);
        if (const CommandPtr command = CommandFactory::instance().fromProto(msg))
            emit commandReceived(command);
        else
            emit serverMessageReceived(id, msg);
    }

    bool refuse = false;
    // init() makes a new transport for each test and data row, so the first request is 3 and the
    // second 5. The tests write these ids out in their answers.
    quint64 nextId = 3;
    QList<ClientMessage> sent;
};

// Only the total is filled in, no entries. It serves as a marker that tells one answer from
// another in the listener, such as 42 against 43.
ServerMessage phonebookAnswer(quint64 id, int total)
{
    ServerMessage msg;
    msg.set_id(id);
    msg.mutable_phonebooklist()->set_total(total);
    return msg;
}

// The text matters to the tests: it has to come out unchanged as the first argument of
// requestFailed.
ServerMessage failureAnswer(quint64 id, const char *text)
{
    ServerMessage msg;
    msg.set_id(id);
    msg.mutable_failure()->set_message(text);
    return msg;
}

ServerMessage successAnswer(quint64 id)
{
    ServerMessage msg;
    msg.set_id(id);
    msg.mutable_success()->set_message("ok");
    return msg;
}

// The command has no owner yet. The tests hand it straight to send() and do not delete it
// afterwards, not even when the sending fails.
phone::Hold *holdCommand()
{
    auto *hold = new phone::Hold;
    hold->setDevice(QStringLiteral("desk"));
    hold->setChannel(QStringLiteral("SIP/1"));
    return hold;
}

} // namespace

// The tests share no state: init() builds a registry, transport and service before each of them
// and cleanup() takes them down again. A test can therefore change the account's state or the
// transport freely.
class TstIqDispatcher : public QObject
{
    Q_OBJECT

private:
    service::Registry *m_registry = nullptr;
    FakeTransport *m_transport = nullptr;
    QSharedPointer<service::ConnectionService> m_service;
    // Every dispatcher made; one still waiting for its answer at the end of
    // a test is deleted with it (the program's request time-out would end it).
    QList<QPointer<IQDispatcher>> m_dispatchers;

    // The pointer is borrowed from the registry and must not be kept beyond cleanup(), which
    // deletes the registry.
    Account *account() const { return m_registry->account().data(); }

    // A dispatcher whose outcome signals are recorded.
    struct Probe
    {
        // The dispatcher may delete itself while a test still holds the probe. The guarded pointer
        // then turns null, while the spies are separate objects and keep what they recorded.
        QPointer<IQDispatcher> dispatcher;
        std::unique_ptr<QSignalSpy> succeeded;
        std::unique_ptr<QSignalSpy> failed;
        std::unique_ptr<QSignalSpy> done;
    };

    // The spies are attached before the caller can reach send(). A request made while offline
    // fails inside send() itself, and a spy attached afterwards would miss that signal.
    Probe makeDispatcher()
    {
        Probe probe;
        probe.dispatcher = new IQDispatcher(m_service);
        m_dispatchers.append(probe.dispatcher);
        probe.succeeded = std::make_unique<QSignalSpy>(probe.dispatcher.data(), &IQDispatcher::requestSuccessful);
        probe.failed = std::make_unique<QSignalSpy>(probe.dispatcher.data(), &IQDispatcher::requestFailed);
        probe.done = std::make_unique<QSignalSpy>(probe.dispatcher.data(), &IQDispatcher::requestDone);
        return probe;
    }

    // The dispatcher deletes itself at the next turn of the event loop.
    static bool deletedSoon(const QPointer<IQDispatcher> &dispatcher)
    {
        // With a null receiver this carries out the pending deferred deletions of all objects,
        // without running an event loop. No wait is needed before looking at the guarded pointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dispatcher.isNull();
    }

private slots:
    // The service is built on the transport, put into the registry and only then told about that
    // registry. The shared pointer the dispatchers need is fetched back from the registry by type.
    void init()
    {
        m_registry = new service::Registry;
        m_transport = new FakeTransport(m_registry);
        auto *connection = new service::ConnectionService(m_transport);
        m_registry->add(connection);
        connection->setRegistry(m_registry);
        m_service = m_registry->get<service::ConnectionService>();
        // The account is taken through connecting to syncing, a state in which requests are sent.
        // Tests that need another state set it themselves.
        account()->setConnectionState(Account::ConnectionConnecting);
        account()->setConnectionState(Account::ConnectionSyncing);
    }

    // The order matters: finished dispatchers go first, then those still waiting, and only then
    // the service, transport and registry they work with.
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Dispatchers that have already deleted themselves show up here as null, and deleting null
        // does nothing.
        for (const QPointer<IQDispatcher> &dispatcher : std::as_const(m_dispatchers))
            delete dispatcher.data();
        m_dispatchers.clear();
        m_service.reset();
        // The transport is the registry's child: it goes first, or with it.
        delete m_transport;
        // Deleting the transport above also took it off the registry's list of children, so it is
        // not deleted a second time here.
        delete m_registry;
        // The interval is a static setting that outlives the objects of one test. Two tests lower
        // it to 5, and restoring it here works even when such a test stops early at a failed
        // check.
        util::AbstractDispatcher::setTickInterval(1000);
    }

    void answerRunsListenerOnce()
    {
        Probe probe = makeDispatcher();
        QList<int> totals;
        probe.dispatcher->addListener<phonebook::PhonebookList>(
                [&](const phonebook::PhonebookList &list) { totals << list.total(); });
        auto *find = new phonebook::Find;
        find->setQuery(QStringLiteral("mül"));
        probe.dispatcher->send(find, false);

        QCOMPARE(m_transport->sent.size(), 1);
        // The umlaut shows that the query reaches the message as UTF-8, since the expected value
        // is the plain byte string from this source file.
        QCOMPARE(m_transport->sent.at(0).getphonebookrequest().query(), std::string("mül"));
        QCOMPARE(probe.dispatcher->pendingId(), QStringLiteral("3"));
        QVERIFY(probe.dispatcher->isRequestInProgress());

        // The class fits the listener but the id is 5 while 3 is pending, so the id alone has to
        // keep the listener from running.
        m_transport->receive(phonebookAnswer(5, 1)); // someone else's answer
        QVERIFY(totals.isEmpty());
        QVERIFY(probe.dispatcher->isRequestInProgress());

        m_transport->receive(phonebookAnswer(3, 42));
        QCOMPARE(totals, QList<int>{42});
        QCOMPARE(probe.succeeded->size(), 1);
        QCOMPARE(probe.failed->size(), 0);
        QCOMPARE(probe.done->size(), 1);

        // The dispatcher still exists at this point, because its deletion waits for the event
        // loop. It has to turn away the second answer itself, or totals would become 42, 43.
        m_transport->receive(phonebookAnswer(3, 43)); // a late duplicate
        QCOMPARE(totals, QList<int>{42});
        QVERIFY(deletedSoon(probe.dispatcher));
    }

    // Sends only in handshake, syncing, fast-forward and no-event-replication;
    // elsewhere it fails at once and sends nothing.
    void sendsOnlyInConnectedStates_data()
    {
        // The code column is the second argument of requestFailed. It is compared only in rows
        // that send nothing, so the 0 in the other rows plays no part.
        QTest::addColumn<Account::ConnectionStateEnum>("state");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("code");
        QTest::newRow("initial") << Account::ConnectionInitial << false << 9584;
        QTest::newRow("disconnected") << Account::ConnectionDisconnected << false << 9584;
        QTest::newRow("connecting") << Account::ConnectionConnecting << false << 9584;
        QTest::newRow("failed") << Account::ConnectionFailed << false << 9584;
        QTest::newRow("handshake") << Account::ConnectionHandShake << true << 0;
        QTest::newRow("syncing") << Account::ConnectionSyncing << true << 0;
        QTest::newRow("fast-forward") << Account::ConnectionFastForward << true << 0;
        QTest::newRow("no event replication") << Account::ConnectionNoEventReplication << true << 0;
        // A lost connection sends nothing either, but it is not reported as offline: the code is 0
        // and the text is that of the log warning instead of "You're offline".
        QTest::newRow("loss") << Account::ConnectionLoss << false << 0;
    }

    void sendsOnlyInConnectedStates()
    {
        QFETCH(Account::ConnectionStateEnum, state);
        QFETCH(bool, sent);
        QFETCH(int, code);
        account()->setConnectionState(state);
        // Makes sure the account took the state over. Otherwise the row would quietly test the
        // state that init() left behind.
        QCOMPARE(account()->connectionState(), state);

        Probe probe = makeDispatcher();
        probe.dispatcher->addListener<base::Success>();
        // The gap after "iqId:" is the missing id, as none is given before a request is sent. The
        // expectation has to be set before send(), which logs during the call, and QtTest fails
        // the test if the message never comes.
        if (!sent)
            QTest::ignoreMessage(QtWarningMsg, "Failed to send command: iqId:  cmd: phone::Hold");
        probe.dispatcher->send(holdCommand(), false);

        QCOMPARE(m_transport->sent.size(), sent ? 1 : 0);
        QCOMPARE(probe.dispatcher->isRequestInProgress(), sent);
        // In these rows the request stays unanswered and cleanup() deletes the waiting dispatcher.
        if (sent)
            return;
        QCOMPARE(probe.failed->size(), 1);
        const QList<QVariant> failure = probe.failed->takeFirst();
        QCOMPARE(failure.at(1).toInt(), code);
        QCOMPARE(failure.at(0).toString(), code == 0 ? QStringLiteral("Failed to send command: iqId:  cmd: phone::Hold")
                                                     : QStringLiteral("You're offline"));
        QVERIFY(deletedSoon(probe.dispatcher));
    }

    // A transport that refuses to send (or a command that refuses to be
    // written) fails the request with the text or as offline, by state.
    void refusedSendFails_data()
    {
        // Where refusedByTransport is false, the transport would accept the message and the
        // refusal comes from writing the command into it.
        QTest::addColumn<Account::ConnectionStateEnum>("state");
        QTest::addColumn<bool>("refusedByTransport");
        QTest::addColumn<int>("code");
        QTest::newRow("syncing, transport refuses") << Account::ConnectionSyncing << true << 0;
        QTest::newRow("fast-forward, transport refuses") << Account::ConnectionFastForward << true << 0;
        // A handshake is a state in which requests may go out, yet a refusal there counts as
        // offline with code 9584. In syncing and fast-forward the same refusal gives code 0.
        QTest::newRow("handshake, transport refuses") << Account::ConnectionHandShake << true << 9584;
        QTest::newRow("syncing, call id beyond 32 bits") << Account::ConnectionSyncing << false << 0;
    }

    void refusedSendFails()
    {
        QFETCH(Account::ConnectionStateEnum, state);
        QFETCH(bool, refusedByTransport);
        QFETCH(int, code);
        account()->setConnectionState(state);
        m_transport->refuse = refusedByTransport;

        Probe probe = makeDispatcher();
        auto *transfer = new base::Transfer;
        // 4294967301 is 2 to the power of 32 plus 5. Cut down to 32 bits it would become 5 and
        // name a different call, so the command must not be written at all. 12 is an ordinary id
        // that fits.
        transfer->setPhonecall(refusedByTransport ? 12 : 4294967301);
        QTest::ignoreMessage(QtWarningMsg, "Failed to send command: iqId:  cmd: base::Transfer");
        // The oversized id logs a warning of its own in addition to the general one expected
        // above.
        if (!refusedByTransport)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not fit")));
        probe.dispatcher->send(transfer, true);

        // Holds in both cases: a refusing transport returns before it records anything, and the
        // unwritable command never gets that far.
        QVERIFY(m_transport->sent.isEmpty());
        QCOMPARE(probe.failed->size(), 1);
        QCOMPARE(probe.failed->at(0).at(1).toInt(), code);
        QVERIFY(deletedSoon(probe.dispatcher));
    }

    // A server failure always fails the request with its text; a listener
    // registered for it still runs.
    void serverFailureFailsTheRequest_data()
    {
        QTest::addColumn<bool>("withFailureListener");
        QTest::newRow("no failure listener") << false;
        QTest::newRow("failure listener") << true;
    }

    void serverFailureFailsTheRequest()
    {
        QFETCH(bool, withFailureListener);
        Probe probe = makeDispatcher();
        QStringList seen;
        probe.dispatcher->addListener<base::Success>();
        if (withFailureListener) {
            probe.dispatcher->addListener<base::Failure>([&](const base::Failure &failure) {
                // Joins the request's id, read through the Command base class, and the server's
                // text, so "3 x" proves that the listener got both.
                seen << static_cast<const Command &>(failure).id() + QLatin1Char(' ') + failure.message();
            });
        }
        probe.dispatcher->send(holdCommand());
        // Id 9 belongs to no request of this test, and the pending 3 must not fail because of it.
        m_transport->receive(failureAnswer(9, "other request"));
        QCOMPARE(probe.failed->size(), 0);

        m_transport->receive(failureAnswer(3, "x"));
        QCOMPARE(probe.succeeded->size(), 0);
        QCOMPARE(probe.failed->size(), 1);
        QCOMPARE(probe.failed->at(0).at(0).toString(), QStringLiteral("x"));
        QCOMPARE(probe.failed->at(0).at(1).toInt(), 0);
        // The listener runs, but that does not turn the failure into a success: requestSuccessful
        // stays silent in both rows.
        QCOMPARE(seen, withFailureListener ? QStringList{QStringLiteral("3 x")} : QStringList());
        QVERIFY(deletedSoon(probe.dispatcher));
    }

    // An answer with the right id but a class nobody listens for ends the request as failed. QFAIL
    // only leaves the lambda, but it still marks the test as failed.
    void unexpectedAnswerFails()
    {
        Probe probe = makeDispatcher();
        probe.dispatcher->addListener<phonebook::PhonebookList>(
                [](const phonebook::PhonebookList &) { QFAIL("listener ran for another class"); });
        probe.dispatcher->send(new phonebook::Find);
        // One text serves twice: it is logged as a warning and handed to requestFailed word for
        // word.
        const QString text = QStringLiteral(
                "Cannot Handle Response for iqId: 3 cmd: base::Success, but it's not a base::Failure. Probably no listener added?");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(text));
        m_transport->receive(successAnswer(3));
        QCOMPARE(probe.failed->size(), 1);
        QCOMPARE(probe.failed->at(0).at(0).toString(), text);
        QCOMPARE(probe.failed->at(0).at(1).toInt(), 0);
    }

    // Other server messages with the request's id leave it waiting.
    void otherServerMessagesAreIgnored()
    {
        Probe probe = makeDispatcher();
        probe.dispatcher->addListener<base::Success>();
        probe.dispatcher->send(holdCommand());
        ServerMessage other;
        other.set_id(3);
        // Calling the mutable accessor is enough to choose this payload, even with nothing filled
        // in.
        other.mutable_userentrylist();
        m_transport->receive(other);
        QVERIFY(probe.dispatcher->isRequestInProgress());
        QCOMPARE(probe.done->size(), 0);
        m_transport->receive(successAnswer(3));
        QCOMPARE(probe.succeeded->size(), 1);
    }

    // A frame with the request's id that could not be read ends the request
    // at once instead of leaving it to the time-out.
    void unreadableAnswerFails()
    {
        Probe probe = makeDispatcher();
        probe.dispatcher->addListener<base::Success>();
        probe.dispatcher->send(holdCommand());
        // The signal is emitted directly, since receive() needs a message that could be read. The
        // first id, 5, is not the pending one and must change nothing.
        emit m_transport->unparsableMessageReceived(QStringLiteral("5"));
        QCOMPARE(probe.done->size(), 0);
        QTest::ignoreMessage(QtWarningMsg, "Unparsable answer for iqId: 3 cmd: phone::Hold");
        emit m_transport->unparsableMessageReceived(QStringLiteral("3"));
        QCOMPARE(probe.failed->size(), 1);
        QCOMPARE(probe.failed->at(0).at(0).toString(), QStringLiteral("Could not read the server's answer"));
        QCOMPARE(probe.failed->at(0).at(1).toInt(), 0);
    }

    // The first request must survive the second send(): one message recorded, id 3 still pending,
    // and its answer still counted as a success.
    void secondSendIsDiscarded()
    {
        Probe probe = makeDispatcher();
        probe.dispatcher->addListener<base::Success>();
        probe.dispatcher->send(holdCommand());
        auto *second = new phonebook::Find;
        probe.dispatcher->send(second);
        QCOMPARE(m_transport->sent.size(), 1);
        QCOMPARE(probe.dispatcher->pendingId(), QStringLiteral("3"));
        // A null command is described by an empty string, so callers need not check for null
        // first.
        QCOMPARE(IQDispatcher::describe(CommandPtr()), QString());
        m_transport->receive(successAnswer(3));
        QCOMPARE(probe.succeeded->size(), 1);
    }

    void lockUiAnnouncesTheRequest()
    {
        // The spy watches the service, not a dispatcher, so it would also see an announcement from
        // the second, unlocked request below. That is why the count must stay at 1.
        QSignalSpy sending(m_service.data(), &service::ConnectionService::sendingRequest);
        Probe probe = makeDispatcher();
        probe.dispatcher->send(holdCommand(), true);
        QCOMPARE(sending.size(), 1);
        QCOMPARE(sending.at(0).at(0).toString(), QStringLiteral("3"));

        Probe unlocked = makeDispatcher();
        unlocked.dispatcher->send(holdCommand(), false);
        QCOMPARE(sending.size(), 1);
    }

    // With a tick of 5 instead of the usual 1000 the time-out comes 200 times sooner. The 5000
    // given to wait() is only an upper bound.
    void timesOutAfterThirtyTicks()
    {
        util::AbstractDispatcher::setTickInterval(5);
        Probe probe = makeDispatcher();
        probe.dispatcher->addListener<base::Success>();
        probe.dispatcher->send(holdCommand());
        // The pattern leaves the middle of the message open and pins down its start, the id and
        // the command.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^request timeout: .* iqId: 3 cmd: phone::Hold$")));
        QVERIFY(probe.failed->wait(5000));
        QCOMPARE(probe.failed->size(), 1);
        QCOMPARE(probe.failed->at(0).at(0).toString(), QStringLiteral("Request timeout"));
        QCOMPARE(probe.failed->at(0).at(1).toInt(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(probe.dispatcher.isNull(), 20000);
    }

    void failsWhenTheAccountGoesOffline()
    {
        util::AbstractDispatcher::setTickInterval(5);
        Probe probe = makeDispatcher();
        probe.dispatcher->send(holdCommand());
        account()->setConnectionState(Account::ConnectionDisconnected);
        // wait() counts only signals that arrive after it starts. The failure therefore has to
        // come from a later turn of the event loop, not from inside the state change above.
        QVERIFY(probe.failed->wait(5000));
        QCOMPARE(probe.failed->at(0).at(0).toString(), QStringLiteral("You're offline"));
        QCOMPARE(probe.failed->at(0).at(1).toInt(), 9584);
        QTRY_VERIFY_WITH_TIMEOUT(probe.dispatcher.isNull(), 20000);
    }

    void callbackLearnsTheOutcome()
    {
        Probe probe = makeDispatcher();
        auto *callback = new util::ui::Callback;
        // success is overloaded, so the spy has to name the variant that carries a map.
        QSignalSpy success(callback, qOverload<const QVariantMap &>(&util::ui::Callback::success));
        QSignalSpy done(callback, &util::ui::Callback::done);
        // Connected before send(), so that the callback misses nothing of the request.
        probe.dispatcher->connectCallback(callback);
        probe.dispatcher->addListener<base::Success>();
        probe.dispatcher->send(holdCommand());
        m_transport->receive(successAnswer(3));
        QCOMPARE(done.size(), 1);
        QCOMPARE(success.size(), 1);
        delete callback;
    }
};

// The guiless main gives the tests a core application and its event loop without any window
// system. The moc file is included below because classes with Q_OBJECT are declared in this source
// file.
QTEST_GUILESS_MAIN(TstIqDispatcher)
#include "tst_iqdispatcher.moc"
