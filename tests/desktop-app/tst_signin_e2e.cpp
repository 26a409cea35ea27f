#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

#include "e2eclient.h"
#include "keyringprompt.h"

// The real program as a new user meets it: vesmor_Client started as a
// process of its own on a fresh user directory, signing in through the login
// views against the test server (tests/support/e2eclient.h), with the test CA
// in its system trust store. A user script reports what the window shows and
// carries out the test's commands; every input the user would give goes
// through X (xdotool) or a second process. The client's system bus is one of
// the test's own, on which the test plays the login manager that announces a
// suspend and the resume.
class TstSignInE2e : public QObject
{
    Q_OBJECT

    using Client = vxtest::E2eClient;

    vxtest::E2eDeployment m_e2e;
    vxtest::TestServer &m_server = m_e2e.server;
    std::unique_ptr<vxtest::SignInServer> &m_signIn = m_e2e.signIn;
    QString m_userDir;
    std::unique_ptr<Client> m_running;

    std::unique_ptr<Client> startClient(const QStringList &arguments)
    {
        return m_e2e.startClient(m_userDir, arguments);
    }

    static bool stop(Client &client) { return client.stop(); }

    QHash<QString, QString> storedSettings() const
    {
        Client reader;
        reader.userDir = m_userDir;
        return reader.storedSettings();
    }

    static bool isOnline(const QString &state) { return vxtest::E2eDeployment::isOnline(state); }

    // The chat texts the server received, in order, and whether it answers
    // them: an answer names the text's new event.
    QStringList m_chatTexts;
    bool m_withholdChat = false;
    int m_chatAnswers = 0;

    std::optional<vx::proto::message::ServerMessage> answerChat(const vx::proto::message::ClientMessage &msg)
    {
        if (auto answer = answerChatAction(msg))
            return answer;
        if (msg.msg_case() != vx::proto::message::ClientMessage::kSendMessageRequest)
            return std::nullopt;
        const auto &request = msg.sendmessagerequest();
        m_chatTexts << QString::fromStdString(request.target()) + QLatin1Char(' ')
                               + QString::fromStdString(request.textmessage().message());
        if (m_withholdChat)
            return std::nullopt;
        vx::proto::message::ServerMessage answer;
        answer.mutable_sendmessageresponse()->set_name(
                QStringLiteral("events/sent-%1").arg(++m_chatAnswers).toStdString());
        return answer;
    }

    // What reached the server of the chat actions other than texts, in
    // order of arrival over the websocket and the upload endpoint: "asset
    // <parent>", "upload complete" or "upload stalled", "delete <event>",
    // "react <event> <emoji>".
    QStringList m_chatLog;
    int m_chatAssets = 0;

    // A chat file's asset is answered with an address on the upload
    // endpoint (the client puts its own server's host and port in); a
    // deletion and a reaction are accepted.
    std::optional<vx::proto::message::ServerMessage> answerChatAction(const vx::proto::message::ClientMessage &msg)
    {
        using vx::proto::message::ClientMessage;
        vx::proto::message::ServerMessage answer;
        switch (msg.msg_case()) {
        case ClientMessage::kCreateAssetRequest: {
            const QString parent = QString::fromStdString(msg.createassetrequest().parent());
            if (!parent.endsWith(QLatin1String("/assets/")))
                return std::nullopt;
            m_chatLog << QStringLiteral("asset ") + parent;
            auto *asset = answer.mutable_createassetresponse();
            asset->set_url(
                    QStringLiteral("https://upload.invalid/upload/chat-%1?token=t").arg(++m_chatAssets).toStdString());
            asset->mutable_fileasset()->set_display_name(msg.createassetrequest().fileasset().display_name());
            return answer;
        }
        case ClientMessage::kDeleteMessageRequest:
            m_chatLog << QStringLiteral("delete ") + QString::fromStdString(msg.deletemessagerequest().name());
            answer.mutable_deletemessageresponse()->set_outcome(
                    vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS);
            return answer;
        case ClientMessage::kCreateReactionRequest:
            m_chatLog << QStringLiteral("react %1 %2")
                                 .arg(QString::fromStdString(msg.createreactionrequest().name()),
                                      QString::fromStdString(msg.createreactionrequest().reaction()));
            answer.mutable_createreactionresponse()->set_outcome(
                    vx::proto::chat::CreateReactionResponse::OUTCOME_SUCCESS);
            return answer;
        default:
            return std::nullopt;
        }
    }

    // Values of the first column of the query's rows on the client's
    // database, read while the program may run.
    QStringList queryClient(const QString &sql, const QVariantList &values = {}) const
    {
        Client reader;
        reader.userDir = m_userDir;
        return reader.query(sql, values);
    }

    // The types of the rows waiting to be sent, in the order they were made.
    QStringList queuedTypes() const
    {
        return queryClient(
                QStringLiteral("SELECT type FROM chatmessage WHERE type IN (5, 6, 7, 8, 10, 12) ORDER BY id"));
    }

    // The temporary copies of files being sent in the user directory.
    QStringList temporaryCopies() const { return QDir(m_userDir).entryList({QStringLiteral("tmp~*")}, QDir::Files); }

    // The server's event id of the sent text, or nothing while it has none.
    QString sentId(const QString &text) const
    {
        const QStringList rows = chatRows(text);
        if (rows.size() != 1 || !rows.first().startsWith(QLatin1String("events/"))
            || !rows.first().endsWith(QLatin1String(" 0")))
            return QString();
        return rows.first().section(QLatin1Char(' '), 0, 0);
    }

    // "event_id type" of the stored chat rows with that text.
    QStringList chatRows(const QString &text) const
    {
        return queryClient(
                QStringLiteral("SELECT event_id || ' ' || type FROM chatmessage WHERE content = ? ORDER BY id"),
                {text});
    }

    // Ends the program as a crash or a power cut would: no clean-up runs.
    static void killClient(Client &client) { QVERIFY(client.kill()); }

    // A start on the stored details until the client is online again.
    void restartOnline()
    {
        m_running = startClient({});
        QString error;
        QVERIFY2(vxtest::E2eDeployment::waitOnline(*m_running, &error), qPrintable(error));
    }

    // The machine sleeps and wakes up: the client drops the connection
    // (disconnected, 1) and connects again at once on the resume, where
    // after a failure it would wait for its reconnect timer (15-25 s).
    void sleepAndWake(Client &client)
    {
        QString error;
        QVERIFY2(m_e2e.sleepAndWake(client, &error), qPrintable(error));
    }

    // The window as X shows it, saved as a PNG.
    void screenshot(Client &client, const QString &name)
    {
        QString error;
        QVERIFY2(m_e2e.screenshot(client, name, &error), qPrintable(error));
    }

    // The collection the keyring's "default" alias names; "/" for none.
    static QString defaultCollection()
    {
        QDBusMessage read = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
        read << QStringLiteral("default");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(read);
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).value<QDBusObjectPath>().path()
                                                          : reply.errorMessage();
    }

private slots:
    void initTestCase()
    {
        QString error;
        VX_E2E_REQUIRE(m_e2e.setUp(&error), error);
        m_userDir = m_e2e.newUserDir(QStringLiteral("user"));
        m_server.setSessionResponse(
                vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString()));
        m_server.setEventCount(20);
        // The server answers the contact list (the user and colleagues to
        // chat with): the offline queue and then the events follow it.
        QVERIFY2(m_server.loadContacts(qEnvironmentVariable("VX_TEST_SOURCE_DIR")
                                               + QStringLiteral("/scripts/demo-contacts.json"),
                                       &error),
                 qPrintable(error));
        m_server.setHandler([this](const vx::proto::message::ClientMessage &msg) { return answerChat(msg); });
        m_signIn->onUpload = [this](const vxtest::SignInServer::Upload &upload) {
            m_chatLog << (upload.complete ? QStringLiteral("upload complete") : QStringLiteral("upload stalled"));
        };
    }

    void cleanupTestCase()
    {
        if (m_running)
            stop(*m_running);
        m_e2e.tearDown();
    }

    void firstStartSignsInThroughTheLoginViews()
    {
        auto client = startClient({QStringLiteral("--server"), m_signIn->host()});
        QVERIFY2(client->waitFor(QStringLiteral("pane"), QStringLiteral("LoginPane")), client->tail().constData());
        QVERIFY(client->waitFor(QStringLiteral("view"), QStringLiteral("NoCredentials")));
        const auto button = client->waitFor(QStringLiteral("signin"), [](const QString &) { return true; });
        QVERIFY(button);
        const QStringList centre = button->split(QLatin1Char(' '));
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("mousemove"), centre.value(0), centre.value(1),
                                    QStringLiteral("click"), QStringLiteral("1")}),
                 0);

        // Before the first handshake nothing is known about the account.
        const auto handshake = client->waitFor(QStringLiteral("state"),
                                               [](const QString &s) { return s.startsWith(QLatin1String("8 ")); });
        QVERIFY2(handshake, client->tail().constData());
        QVERIFY2(handshake->contains(QLatin1String("chatAllowed=false")), qPrintable(*handshake));
        QVERIFY2(client->waitFor(QStringLiteral("state"), &isOnline), client->tail().constData());
        QVERIFY(client->waitFor(QStringLiteral("pane"), QStringLiteral("MainLayout")));
        QCOMPARE(m_signIn->authorizationCount(), 1);
        QCOMPARE(m_signIn->tokenCount(), 1);
        QCOMPARE(m_signIn->authCount(), 1);
        QVERIFY(m_signIn->lastAuthorization().startsWith("Bearer "));
        QCOMPARE(m_server.connectionCount(), 1);

        // The signed-in window in both themes.
        QVERIFY(client->waitFor(QStringLiteral("window"),
                                [](const QString &w) { return w.startsWith(QLatin1String("true ")); }));
        QVERIFY(client->command(QStringLiteral("theme light")));
        screenshot(*client, QStringLiteral("signed-in-light.png"));
        QVERIFY(client->command(QStringLiteral("theme dark")));
        screenshot(*client, QStringLiteral("signed-in-dark.png"));
        QVERIFY(client->command(QStringLiteral("theme light")));

        const QStringList lastState = client->reports(QStringLiteral("state"));
        QVERIFY(stop(*client));

        const QHash<QString, QString> settings = storedSettings();
        QCOMPARE(settings.value(QStringLiteral("connection~server")), m_signIn->host());
        QCOMPARE(settings.value(QStringLiteral("connection~instanceName")), QStringLiteral("testinstance"));
        QCOMPARE(settings.value(QStringLiteral("client~account")), QStringLiteral("users/user-42"));
        QCOMPARE(settings.value(QStringLiteral("client~chatAllowed")), QStringLiteral("1"));
        QVERIFY(settings.contains(QStringLiteral("connection~featureFlags")));
        // The API token is a secret: never in the settings in clear.
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            QVERIFY2(!it.value().contains(m_server.acceptedToken()), qPrintable(it.key()));
    }

    void secondStartSignsInFromTheStoredDetails()
    {
        const int authorizations = m_signIn->authorizationCount();
        m_running = startClient({});
        Client &client = *m_running;
        // The handshake's values of the last run are there before this
        // run's handshake.
        const auto handshake = client.waitFor(QStringLiteral("state"),
                                              [](const QString &s) { return s.startsWith(QLatin1String("8 ")); });
        QVERIFY2(handshake, client.tail().constData());
        QVERIFY2(handshake->contains(QLatin1String("chatAllowed=true")), qPrintable(*handshake));
        QVERIFY2(client.waitFor(QStringLiteral("state"), &isOnline), client.tail().constData());
        QVERIFY(client.waitFor(QStringLiteral("pane"), QStringLiteral("MainLayout")));
        QVERIFY2(!client.reports(QStringLiteral("pane")).contains(QStringLiteral("LoginPane")),
                 "the login pane was shown although sign-in details were stored");
        QCOMPARE(m_signIn->authorizationCount(), authorizations);
        QCOMPARE(m_server.connectionCount(), 2);
    }

    // The login keyring is locked when the program starts (as after a
    // desktop login that did not unlock it): the keyring asks for its
    // password in the desktop's prompt, and the program waits for that
    // answer, however long the user takes, with its window working, then
    // signs in with the stored token. It never shows the login pane.
    void aLockedKeyringIsAskedToUnlockAndTheStoredTokenUsed()
    {
        QVERIFY(m_running);
        QVERIFY(stop(*m_running));
        m_running.reset();
        const QString login = vxtest::keyring::loginCollection();
        QString error;
        QVERIFY2(vxtest::keyring::lockCollection(login, &error), qPrintable(error));
        // The desktop's prompter, on this session bus and display.
        vxtest::keyring::Prompter prompter;
        QVERIFY(prompter.waitRegistered());

        const int authorizations = m_signIn->authorizationCount();
        m_running = startClient({});
        Client &client = *m_running;
        QString window;
        QTRY_VERIFY_WITH_TIMEOUT(
                !(window = vxtest::keyring::promptWindow(QStringLiteral("Unlock Login Keyring"))).isEmpty(), 60000);
        // The user takes a while, longer than the program ever gave the
        // keyring before: no login pane meanwhile, and the window goes on
        // answering.
        QVERIFY2(!client.waitFor(QStringLiteral("pane"), QStringLiteral("LoginPane"), 12000),
                 "the login pane was shown while the keyring asked to be unlocked");
        QVERIFY(client.command(QStringLiteral("toasts")));
        const QStringList states = client.reports(QStringLiteral("state"));
        QVERIFY(states.isEmpty() || !isOnline(states.last()));

        // The password typed into the prompt, as the user would.
        QVERIFY(vxtest::keyring::answerPrompt({QStringLiteral("vx-test")}));
        QTRY_VERIFY_WITH_TIMEOUT(!vxtest::keyring::collectionLocked(login), 20000);
        QVERIFY2(client.waitFor(QStringLiteral("state"), &isOnline), client.tail().constData());
        QVERIFY(client.waitFor(QStringLiteral("pane"), QStringLiteral("MainLayout")));
        QVERIFY2(!client.reports(QStringLiteral("pane")).contains(QStringLiteral("LoginPane")),
                 "the login pane was shown although a valid token was stored");
        QCOMPARE(m_signIn->authorizationCount(), authorizations);
    }

    // Left alone, the signed-in window draws no frame: no running animation,
    // no cursor blinking on in the field that has the focus from the start,
    // no binding that keeps changing. It is given time to settle (a loaded
    // machine may still be drawing the roster); anything that draws at least
    // every few seconds keeps every count above zero.
    void idleWindowDrawsNoFrame()
    {
        Client &client = *m_running;
        QVERIFY(client.waitFor(QStringLiteral("pane"), QStringLiteral("MainLayout")));
        QStringList counts;
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 120000) {
            const int number = client.nextCommand;
            QVERIFY(client.command(QStringLiteral("frames 4")));
            const QString prefix = QString::number(number) + QLatin1Char(' ');
            QString count;
            for (const QString &report : client.reports(QStringLiteral("frames"))) {
                if (report.startsWith(prefix))
                    count = report.mid(prefix.size());
            }
            QVERIFY2(!count.isEmpty(), client.tail().constData());
            if (count == QLatin1String("0"))
                return;
            counts.append(count);
        }
        QFAIL(qPrintable(QStringLiteral("the idle window kept drawing; frames in each 4 s: ") + counts.join(", ")));
    }

    // A second start, "--exec open" and the tray's open entry bring a hidden
    // or minimised window back, shown and active.
    void windowIsRaisedAndActivated_data()
    {
        QTest::addColumn<QString>("away");
        QTest::addColumn<QString>("request");
        QTest::newRow("second start, hidden") << "hide"
                                              << "start";
        QTest::newRow("second start, minimised") << "minimize"
                                                 << "start";
        QTest::newRow("exec open, hidden") << "hide"
                                           << "exec";
        QTest::newRow("exec open, minimised") << "minimize"
                                              << "exec";
        QTest::newRow("tray entry, hidden") << "hide"
                                            << "tray";
    }

    void windowIsRaisedAndActivated()
    {
        QFETCH(QString, away);
        QFETCH(QString, request);
        QVERIFY(m_running);
        Client &client = *m_running;
        const int shownBefore = client.reports(QStringLiteral("window")).size();
        QVERIFY(client.command(away));
        QVERIFY2(client.waitFor(
                         QStringLiteral("window"),
                         [](const QString &w) {
                             return w.startsWith(QLatin1String("false "))
                                    || w.section(QLatin1Char(' '), 2, 2) == QLatin1String("3");
                         },
                         10000, shownBefore),
                 qPrintable(client.reports(QStringLiteral("window")).join(QLatin1Char('\n'))));

        const int before = client.reports(QStringLiteral("window")).size();
        if (request == QLatin1String("tray")) {
            QVERIFY(client.command(QStringLiteral("tray open")));
        } else {
            QCOMPARE(m_e2e.runBeside(client, request == QLatin1String("exec")
                                                     ? QStringList{QStringLiteral("--exec"), QStringLiteral("open")}
                                                     : QStringList()),
                     0);
        }
        // Visible, active and neither hidden nor minimised (Windowed).
        const auto shown = client.waitFor(
                QStringLiteral("window"), [](const QString &w) { return w.startsWith(QLatin1String("true true 2 ")); },
                15000, before);
        QVERIFY2(shown, qPrintable(client.reports(QStringLiteral("window")).join(QLatin1Char('\n'))));
    }

    void offlineWhileTheServerIsAwayAndBackByItself()
    {
        QVERIFY(m_running);
        Client &client = *m_running;
        const int before = client.reports(QStringLiteral("state")).size();
        const int connections = m_server.connectionCount();
        m_server.stopListening();
        m_signIn->stopListening();
        const auto offline = client.waitFor(
                QStringLiteral("state"), [](const QString &s) { return s.endsWith(QLatin1String("offline=true")); },
                60000, before);
        QVERIFY2(offline, client.tail().constData());
        QVERIFY(m_server.listenAgain());
        QVERIFY(m_signIn->listenAgain());
        const int after = client.reports(QStringLiteral("state")).size();
        QVERIFY2(client.waitFor(QStringLiteral("state"), &isOnline, 90000, after), client.tail().constData());
        // One connection more: the reconnect.
        QCOMPARE(m_server.connectionCount(), connections + 1);
    }

    // A server away for more than a minute: the client goes on trying every
    // 15 to 25 s, and a minute into the outage the window says so, however
    // many of those tries failed meanwhile. Back online, the notice goes.
    void offlineNoticeShowsAMinuteIntoAnOutage()
    {
        QVERIFY(m_running);
        Client &client = *m_running;
        const QString notice = QStringLiteral("You appear to be offline");
        const int statesBefore = client.reports(QStringLiteral("state")).size();
        const int toastsBefore = client.reports(QStringLiteral("toast")).size();
        QElapsedTimer away;
        away.start();
        m_server.stopListening();
        m_signIn->stopListening();
        auto back = qScopeGuard([this] {
            m_server.listenAgain();
            m_signIn->listenAgain();
        });
        QVERIFY2(client.waitFor(QStringLiteral("toast"), notice, 120000), client.tail().constData());
        const qint64 shownAfter = away.elapsed();
        QCOMPARE(client.reports(QStringLiteral("toast")).mid(toastsBefore), QStringList{notice});
        // Every try is an entry into Connecting ("3 ...") that failed again.
        const QStringList states = client.reports(QStringLiteral("state")).mid(statesBefore);
        const auto tries = std::count_if(states.cbegin(), states.cend(),
                                         [](const QString &s) { return s.startsWith(QLatin1String("3 ")); });
        qInfo() << "notice after" << shownAfter << "ms and" << tries << "tries";
        QVERIFY2(tries >= 2, qPrintable(states.join(QLatin1Char('\n'))));
        // A minute on a coarse timer.
        QVERIFY2(shownAfter >= 55000, qPrintable(QString::number(shownAfter)));
        const auto showsNotice = [&notice](const QString &texts) { return texts.contains(notice); };
        QVERIFY(showsNotice(client.reportedWhen(QStringLiteral("toasts"), showsNotice)));

        back.dismiss();
        QVERIFY(m_server.listenAgain());
        QVERIFY(m_signIn->listenAgain());
        const int after = client.reports(QStringLiteral("state")).size();
        QVERIFY2(client.waitFor(QStringLiteral("state"), &isOnline, 90000, after), client.tail().constData());
        const auto noNotice = [&notice](const QString &texts) { return !texts.isEmpty() && !texts.contains(notice); };
        QVERIFY(noNotice(client.reportedWhen(QStringLiteral("toasts"), noNotice)));
    }

    // A text written offline is stored at once and leaves after the
    // program was killed and started again; a text whose answer died with
    // the program is sent again once the server has shown no copy of it
    // for as long as it might still store the request (90 s after it
    // left). The client keeps one row of each.
    void chatTextsSurviveAKilledClient()
    {
        QVERIFY(m_running);
        const QString maria = QStringLiteral("users/user-7");
        const QString offlineText = QStringLiteral("written offline, then killed");
        const QString unansweredText = QStringLiteral("answer lost with the program");

        const int before = m_running->reports(QStringLiteral("state")).size();
        m_server.stopListening();
        m_signIn->stopListening();
        QVERIFY2(m_running->waitFor(
                         QStringLiteral("state"),
                         [](const QString &s) { return s.endsWith(QLatin1String("offline=true")); }, 60000, before),
                 m_running->tail().constData());
        QVERIFY(m_running->command(QStringLiteral("chat %1 %2").arg(maria, offlineText)));
        // Written through before the send returned: an offline text row.
        QCOMPARE(chatRows(offlineText).size(), 1);
        QVERIFY2(chatRows(offlineText).first().endsWith(QLatin1String(" 5")),
                 qPrintable(chatRows(offlineText).first()));
        QVERIFY(m_chatTexts.isEmpty());
        killClient(*m_running);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(m_server.listenAgain());
        QVERIFY(m_signIn->listenAgain());
        restartOnline();
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(chatRows(offlineText), QStringList{QStringLiteral("events/sent-1 0")}, 60000);
        QCOMPARE(m_chatTexts, QStringList{maria + QLatin1Char(' ') + offlineText});

        // Sent online, but the program dies before the answer.
        m_withholdChat = true;
        QVERIFY(m_running->command(QStringLiteral("chat %1 %2").arg(maria, unansweredText)));
        QTRY_COMPARE_WITH_TIMEOUT(m_chatTexts.size(), 2, 30000);
        killClient(*m_running);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(chatRows(unansweredText).size(), 1);
        m_withholdChat = false;
        restartOnline();
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(chatRows(unansweredText), QStringList{QStringLiteral("events/sent-2 0")}, 180000);
        QCOMPARE(m_chatTexts.size(), 3);
        QCOMPARE(m_chatTexts.last(), maria + QLatin1Char(' ') + unansweredText);
        QCOMPARE(chatRows(offlineText), QStringList{QStringLiteral("events/sent-1 0")});
    }

    // A file, a deletion and a reaction queued while offline act locally
    // at once and reach the server in the order they were made once the
    // client is back: after a reconnect, after the program was killed
    // offline, and after it was killed in the middle of the upload, whose
    // file then goes again, whole.
    void queuedFileDeletionAndReactionReachTheServerInOrder_data()
    {
        QTest::addColumn<QString>("kill");
        QTest::newRow("reconnect") << "none";
        QTest::newRow("killed offline") << "offline";
        QTest::newRow("killed mid-upload") << "upload";
    }

    void queuedFileDeletionAndReactionReachTheServerInOrder()
    {
        QFETCH(QString, kill);
        QVERIFY(m_running);
        const QString maria = QStringLiteral("users/user-7");
        const QString kept = QStringLiteral("reacted to offline (%1)").arg(kill);
        const QString gone = QStringLiteral("deleted offline (%1)").arg(kill);
        const QString emoji = QStringLiteral("\U0001F44D");
        const QString fileName = QStringLiteral("shared-%1.bin").arg(kill);
        const QString filePath = m_e2e.filePath(fileName);
        // Larger than every buffer between the client and a server that
        // stopped reading: a stalled upload cannot end.
        QByteArray content(32 * 1024 * 1024, Qt::Uninitialized);
        QRandomGenerator(42).fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
        QFile file(filePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        file.close();

        QVERIFY(m_running->command(QStringLiteral("chat %1 %2").arg(maria, kept)));
        QVERIFY(m_running->command(QStringLiteral("chat %1 %2").arg(maria, gone)));
        QTRY_VERIFY_WITH_TIMEOUT(!sentId(kept).isEmpty() && !sentId(gone).isEmpty(), 60000);
        const QString keptId = sentId(kept);
        const QString goneId = sentId(gone);

        const int states = m_running->reports(QStringLiteral("state")).size();
        m_server.stopListening();
        m_signIn->stopListening();
        QVERIFY2(m_running->waitFor(
                         QStringLiteral("state"),
                         [](const QString &s) { return s.endsWith(QLatin1String("offline=true")); }, 60000, states),
                 m_running->tail().constData());
        QVERIFY(m_running->command(QStringLiteral("file %1 %2").arg(maria, filePath)));
        QVERIFY(m_running->command(QStringLiteral("delete ") + gone));
        QVERIFY(m_running->command(QStringLiteral("react %1 %2").arg(emoji, kept)));
        // Stored before the actions returned: the file, the deletion and the
        // reaction queued, the text gone from the conversation.
        const QStringList queued = queuedTypes();
        if (queued != QStringList{QStringLiteral("6"), QStringLiteral("10"), QStringLiteral("12")})
            qWarning().noquote() << "the program printed last:\n" << m_running->tail(150);
        QCOMPARE(queued, (QStringList{QStringLiteral("6"), QStringLiteral("10"), QStringLiteral("12")}));
        QCOMPARE(temporaryCopies().size(), 1);
        QVERIFY(chatRows(gone).isEmpty());

        const int logged = int(m_chatLog.size());
        QStringList expected{QStringLiteral("asset %1/assets/").arg(maria), QStringLiteral("upload complete"),
                             QStringLiteral("delete ") + goneId, QStringLiteral("react %1 %2").arg(keptId, emoji)};
        if (kill == QLatin1String("offline")) {
            killClient(*m_running);
            if (QTest::currentTestFailed())
                return;
        } else if (kill == QLatin1String("upload")) {
            m_signIn->setUploadStall(1024 * 1024);
            expected = QStringList{expected.first(), QStringLiteral("upload stalled")} + expected;
        }
        QVERIFY(m_server.listenAgain());
        QVERIFY(m_signIn->listenAgain());
        if (kill != QLatin1String("offline")) {
            // Back without a restart: the machine wakes up from a sleep, and
            // the client connects again at once (coming back by itself after
            // the reconnect timer is offlineWhileTheServerIsAwayAndBackByItself).
            sleepAndWake(*m_running);
            if (QTest::currentTestFailed())
                return;
        }
        if (kill == QLatin1String("upload")) {
            // Killed while the upload is under way: part of the body is in.
            QTRY_VERIFY_WITH_TIMEOUT(m_chatLog.mid(logged).contains(QStringLiteral("upload stalled")), 120000);
            killClient(*m_running);
            if (QTest::currentTestFailed())
                return;
            m_signIn->setUploadStall(-1);
            const vxtest::SignInServer::Upload stalled = m_signIn->uploads().last();
            QVERIFY(!stalled.complete);
            QVERIFY2(stalled.length > content.size(), QByteArray::number(stalled.length));
        }
        if (kill != QLatin1String("none")) {
            restartOnline();
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_chatLog.size() - logged >= expected.size(), 180000);
        QCOMPARE(m_chatLog.mid(logged), expected);

        // The whole file, as the form part "file".
        const vxtest::SignInServer::Upload upload = m_signIn->uploads().last();
        QVERIFY(upload.complete);
        const vxtest::TestServer::FaxUpload form{upload.path, upload.contentType, upload.body};
        const QList<vxtest::TestServer::FaxUpload::Field> fields = form.fields();
        QCOMPARE(fields.size(), 1);
        QVERIFY2(fields.first().headers.contains("name=\"file\""), fields.first().headers.constData());
        QVERIFY(fields.first().content == content);

        // Every answer taken: nothing left to send, no copy left behind, the
        // file shared, the deleted text gone and the other one kept.
        QTRY_COMPARE_WITH_TIMEOUT(queuedTypes(), QStringList(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(temporaryCopies(), QStringList(), 30000);
        QCOMPARE(queryClient(QStringLiteral("SELECT type FROM chatmessage WHERE content LIKE ?"),
                             {QStringLiteral("%\"") + fileName + QStringLiteral("\"%")}),
                 QStringList{QStringLiteral("3")});
        QVERIFY(chatRows(gone).isEmpty());
        QCOMPARE(sentId(kept), keptId);
        QFile::remove(filePath);
    }

    // The desktop has no keyring yet (last: it takes the others' away). The
    // first sign-in's token goes to the keyring, which first asks for the
    // new keyring's password; the program does not give the token up while
    // the user takes a while, and the next start signs in with it.
    void aFirstKeyringIsCreatedWhileTheTokenWaits()
    {
        if (m_running) {
            QVERIFY(stop(*m_running));
            m_running.reset();
        }
        QDBusMessage remove = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/collection/login"),
                QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("Delete"));
        const QDBusMessage removed = QDBusConnection::sessionBus().call(remove);
        QVERIFY2(removed.type() == QDBusMessage::ReplyMessage, qPrintable(removed.errorMessage()));
        QCOMPARE(defaultCollection(), QStringLiteral("/"));

        vxtest::keyring::Prompter prompter;
        QVERIFY(prompter.waitRegistered());

        const QString userDir = m_e2e.newUserDir(QStringLiteral("first-keyring"));
        auto client = m_e2e.startClient(userDir, {QStringLiteral("--server"), m_signIn->host()});
        QString error;
        QVERIFY2(m_e2e.clickSignIn(*client, &error), qPrintable(error));
        QVERIFY2(vxtest::E2eDeployment::waitOnline(*client, &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(!vxtest::keyring::promptWindow().isEmpty(), 60000);
        // Longer than the program ever gave the keyring: the token is not
        // given up as one no keyring took.
        const auto notStored = [](const QString &toast) {
            return toast.contains(QLatin1String("could not be stored"));
        };
        QVERIFY2(!client->waitFor(QStringLiteral("toast"), notStored, 12000), "the token was given up");

        QVERIFY(vxtest::keyring::answerPrompt({QStringLiteral("vx-new"), QStringLiteral("vx-new")}));
        QTRY_VERIFY_WITH_TIMEOUT(defaultCollection() != QLatin1String("/"), 20000);
        QVERIFY(!client->waitFor(QStringLiteral("toast"), notStored, 2000));
        QVERIFY(stop(*client));

        // The next start has the token from the new keyring.
        const int authorizations = m_signIn->authorizationCount();
        auto again = m_e2e.restart(*client);
        QVERIFY2(again->waitFor(QStringLiteral("state"), &isOnline), again->tail().constData());
        QVERIFY(again->waitFor(QStringLiteral("pane"), QStringLiteral("MainLayout")));
        QVERIFY2(!again->reports(QStringLiteral("pane")).contains(QStringLiteral("LoginPane")),
                 "the token was not in the new keyring");
        QCOMPARE(m_signIn->authorizationCount(), authorizations);
        QVERIFY(stop(*again));
    }
};

QTEST_MAIN(TstSignInE2e)
#include "tst_signin_e2e.moc"
