#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

#include "e2eclient.h"
#include "telephonesystem.h"

// The real program ends cleanly however and whenever the user ends it: by
// the desktop's SIGTERM (a log-out, a shutdown), by its own Quit, or by
// closing the window, at a random moment of its start, its sign-in, its
// synchronisation, a call or the restart a language change asks for. Each
// phase is run again and again within a bounded time; every end must be
// exit code 0 with no fatal line in the program's output. A failure names
// the seed (VX_EXIT_SEED replays it), the phase, the round, the way and the
// moment; VX_EXIT_ROUNDS runs more rounds of each phase.
class TstExitE2e : public QObject
{
    Q_OBJECT

    using Client = vxtest::E2eClient;
    using Output = vxtest::E2eDeployment::Output;

    vxtest::E2eDeployment m_e2e;
    vxtest::TestServer &m_server = m_e2e.server;
    QRandomGenerator m_random;
    quint32 m_seed = 0;
    // The signed-in user of the phases after the sign-in.
    QString m_userDir;
    // The language the next language change picks.
    bool m_german = true;
    int m_users = 0;

    // How long a probe command may take on a loaded machine.
    static constexpr int kCommandMs = 60000;

    enum class Way {
        Signal,
        QuitAction,
        CloseWindow
    };

    static QString wayName(Way way)
    {
        switch (way) {
        case Way::Signal:
            return QStringLiteral("SIGTERM");
        case Way::QuitAction:
            return QStringLiteral("the quit action");
        case Way::CloseWindow:
            return QStringLiteral("closing the window");
        }
        return QString();
    }

    // The rounds of each phase: at most this many, and no new one after
    // the phase's time is up (at least two).
    static int maxRounds()
    {
        return qEnvironmentVariableIsSet("VX_EXIT_ROUNDS") ? qEnvironmentVariableIntValue("VX_EXIT_ROUNDS") : 6;
    }
    static int phaseBudgetMs() { return qEnvironmentVariableIsSet("VX_EXIT_ROUNDS") ? 3600000 : 15000; }

    QString where(const QString &phase, int round, Way way, int delayMs) const
    {
        return QStringLiteral("seed %1, phase \"%2\", round %3: %4 after %5 ms")
                .arg(m_seed)
                .arg(phase)
                .arg(round)
                .arg(wayName(way))
                .arg(delayMs);
    }

    // A fatal line of the program's output, or nothing.
    static QString fatalLine(const QByteArray &output)
    {
        for (const QByteArray &line : output.split('\n')) {
            if (line.contains("[fatal]"))
                return QString::fromUtf8(line);
        }
        return QString();
    }

    // Waits until the process the test started ended; empty when it ended
    // with exit code 0 and printed no fatal line, else what went wrong.
    static QString cleanEnd(Client &client, int timeoutMs = 60000)
    {
        const bool finished =
                client.process.state() == QProcess::NotRunning || client.process.waitForFinished(timeoutMs);
        client.tail();
        if (!finished)
            return QStringLiteral("did not end within %1 s").arg(timeoutMs / 1000);
        if (client.process.exitStatus() != QProcess::NormalExit)
            return QStringLiteral("crashed (signal %1)").arg(client.process.exitCode());
        if (client.process.exitCode() != 0)
            return QStringLiteral("exit code %1").arg(client.process.exitCode());
        const QString fatal = fatalLine(client.output);
        return fatal.isEmpty() ? QString() : QStringLiteral("printed: ") + fatal;
    }

    // Ends the program the chosen way after the delay. A closed window
    // ends the program only while nobody is signed in (later it goes to
    // the tray); a program still running 10 s after the quit action or the
    // close gets SIGTERM. A restarted copy is ended by SIGTERM.
    void quitAfter(Client &client, Way way, int delayMs)
    {
        QElapsedTimer since;
        since.start();
        while (since.elapsed() < delayMs && client.runningPid() != 0)
            QTest::qWait(qMin<int>(10, int(delayMs - since.elapsed()) + 1));
        const qint64 pid = client.runningPid();
        if (pid == 0)
            return;
        const bool own = client.process.state() != QProcess::NotRunning;
        if (!own || way == Way::Signal) {
            ::kill(pid_t(pid), SIGTERM);
            return;
        }
        client.post(way == Way::QuitAction ? QStringLiteral("quit") : QStringLiteral("close"));
        if (!client.process.waitForFinished(10000))
            ::kill(pid_t(pid), SIGTERM);
    }

    // Waits until the process runs the program itself and has taken over
    // the desktop's quit signal: the test starts it through a shell that
    // sets up its trust store and then execs it, and until the program's
    // first line runs (while the libraries load) SIGTERM ends any process.
    static bool waitForProgram(Client &client)
    {
        const qint64 pid = client.process.processId();
        const QString exe = QStringLiteral("/proc/%1/exe").arg(pid);
        const auto catchesTerm = [pid] {
            QFile status(QStringLiteral("/proc/%1/status").arg(pid));
            if (!status.open(QIODevice::ReadOnly))
                return false;
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("SigCgt:"))
                    return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1) != 0;
            }
            return false;
        };
        return QTest::qWaitFor(
                [&] {
                    return client.process.state() == QProcess::NotRunning
                           || (QFileInfo(exe).symLinkTarget().endsWith(QLatin1String("/vesmor_Client"))
                               && catchesTerm());
                },
                30000);
    }

    Way randomWay(bool windowMayClose)
    {
        const int ways = windowMayClose ? 3 : 2;
        return Way(m_random.bounded(ways));
    }

    static bool online(Client &client, int from = 0)
    {
        QString error;
        return vxtest::E2eDeployment::waitOnline(client, &error, 90000, from);
    }

    // Runs the rounds of a phase; `round` starts the program, brings it to
    // the phase and ends it (quitAfter), returning the failure, if any.
    void runPhase(const QString &phase, const std::function<QString(int round)> &round)
    {
        QElapsedTimer took;
        took.start();
        int rounds = 0;
        while (rounds < maxRounds() && (rounds < 2 || took.elapsed() < phaseBudgetMs())) {
            const QString failure = round(rounds + 1);
            ++rounds;
            if (!failure.isEmpty())
                QFAIL(qPrintable(failure));
        }
        qInfo().noquote() << phase << ":" << rounds << "ends, all clean, in" << took.elapsed() << "ms";
    }

private slots:
    void initTestCase()
    {
        m_seed = qEnvironmentVariableIsSet("VX_EXIT_SEED") ? quint32(qEnvironmentVariableIntValue("VX_EXIT_SEED"))
                                                           : QRandomGenerator::global()->generate();
        m_random.seed(m_seed);
        qInfo() << "seed" << m_seed;
        QString error;
        VX_E2E_REQUIRE(m_e2e.setUp(&error), error);
        // The copy a language change starts is detached from the program:
        // the test adopts it to learn how it ended.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        m_server.setSessionResponse(
                vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString()));
        QVERIFY2(m_server.loadContacts(qEnvironmentVariable("VX_TEST_SOURCE_DIR")
                                               + QStringLiteral("/scripts/demo-contacts.json"),
                                       &error),
                 qPrintable(error));
        // A desk phone that calls the colleagues of the contact list.
        vx::proto::legacy::Phonedevice desk;
        desk.set_id(1);
        desk.set_name("desk");
        desk.set_caption("Desk phone");
        desk.set_type("sip");
        desk.add_capabilities("dial");
        desk.add_capabilities("offhook");
        m_server.setUserDevices({desk});
        m_server.telephone()->setDirectory(m_server.contactRecords());
        m_server.telephone()->addDeskPhone(QStringLiteral("desk"), QStringLiteral("1"));
        m_server.setEventCount(200);

        // The user of the later phases, signed in once.
        auto client = m_e2e.signInNewClient(QStringLiteral("user"), &error);
        QVERIFY2(client, qPrintable(error));
        m_userDir = client->userDir;
        ::kill(pid_t(client->process.processId()), SIGTERM);
        const QString failure = cleanEnd(*client);
        QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("the first sign-in's end: ") + failure + '\n'
                                               + QString::fromUtf8(client->tail())));
    }

    void cleanupTestCase() { m_e2e.tearDown(); }

    // A new user starts the program and signs in through the login views
    // (the browser's sign-in, the token, the session, the first
    // synchronisation); the end comes in the program's first second or up
    // to a few seconds after the click.
    void endDuringTheSignIn()
    {
        runPhase(QStringLiteral("sign-in"), [this](int round) {
            const Way way = randomWay(true);
            const int delay = m_random.bounded(4000);
            // Every other round ends in the program's first second, while
            // it sets itself up and opens the window.
            const bool beforeClick = m_random.bounded(2) == 0;
            const int startDelay = delay / 4;
            auto client = m_e2e.startClient(m_e2e.newUserDir(QStringLiteral("new-%1").arg(++m_users)),
                                            {QStringLiteral("--server"), m_e2e.signIn->host()});
            QString error;
            if (beforeClick) {
                // Signals only: the window may not be up yet.
                if (!waitForProgram(*client))
                    return where(QStringLiteral("sign-in"), round, way, delay)
                           + QStringLiteral(": the program did not start");
                quitAfter(*client, Way::Signal, startDelay);
            } else {
                if (!m_e2e.clickSignIn(*client, &error))
                    return where(QStringLiteral("sign-in"), round, way, delay) + QStringLiteral(": no sign-in: ")
                           + error;
                quitAfter(*client, way, delay);
            }
            const QString failure = cleanEnd(*client);
            if (failure.isEmpty())
                return QString();
            return where(QStringLiteral("sign-in"), round, beforeClick ? Way::Signal : way,
                         beforeClick ? startDelay : delay)
                   + (beforeClick ? QStringLiteral(" from the start") : QStringLiteral(" from the click"))
                   + QStringLiteral(": the program ") + failure + '\n' + QString::fromUtf8(client->tail());
        });
    }

    // The signed-in user starts the program while the server holds
    // thousands of new events: the end comes during the connection and the
    // replay.
    void endDuringTheSynchronisation()
    {
        runPhase(QStringLiteral("synchronisation"), [this](int round) {
            const Way way = randomWay(false);
            const int delay = m_random.bounded(5000);
            m_server.setEventCount(m_server.eventCount() + 10000);
            auto client = m_e2e.startClient(m_userDir);
            // The moment counts from the window's first report: the probe
            // carries out commands from then on.
            if (!client->waitFor(QStringLiteral("pane"), [](const QString &) { return true; }))
                return where(QStringLiteral("synchronisation"), round, way, delay) + QStringLiteral(": no window\n")
                       + QString::fromUtf8(client->tail());
            quitAfter(*client, way, delay);
            const QString failure = cleanEnd(*client);
            if (failure.isEmpty())
                return QString();
            return where(QStringLiteral("synchronisation"), round, way, delay) + QStringLiteral(": the program ")
                   + failure + '\n' + QString::fromUtf8(client->tail());
        });
    }

    // The user picks another language and restarts from the toast: the
    // program ends and starts a copy of itself, which is ended at a random
    // moment of its start. Both ends are clean.
    void endDuringALanguageRestart()
    {
        runPhase(QStringLiteral("language restart"), [this](int round) {
            const int delay = m_random.bounded(2500);
            const QString at = where(QStringLiteral("language restart"), round, Way::Signal, delay);
            auto client = m_e2e.startClient(m_userDir, {}, Output::OutputFile);
            if (!online(*client))
                return at + QStringLiteral(": not online\n") + QString::fromUtf8(client->tail());
            const QString language = m_german ? QStringLiteral("de") : QStringLiteral("en");
            m_german = !m_german;
            for (const QString &step :
                 {QStringLiteral("click SettingsButton"), QStringLiteral("click menuItem_ClientSettings"),
                  QStringLiteral("click languageBox"), QStringLiteral("click language_") + language}) {
                if (!client->command(step, kCommandMs))
                    return at + QStringLiteral(": ") + step + QStringLiteral(" not done\n")
                           + QString::fromUtf8(client->tail());
            }
            client->post(QStringLiteral("click restartLink"));
            const QString first = cleanEnd(*client);
            if (!first.isEmpty())
                return at + QStringLiteral(": the program restarting itself ") + first + '\n'
                       + QString::fromUtf8(client->tail());
            if (client->waitForRestartedCopy(60000) <= 0)
                return at + QStringLiteral(": no restarted copy\n") + QString::fromUtf8(client->tail());
            // The copy's end is learnt from its exit status, which only
            // the test's wait for it reads (stop()).
            QTest::qWait(delay);
            const bool clean = client->stop();
            const QString fatal = fatalLine(client->output);
            if (clean && fatal.isEmpty())
                return QString();
            return at + QStringLiteral(": the restarted copy ")
                   + (fatal.isEmpty() ? QStringLiteral("did not end cleanly") : QStringLiteral("printed: ") + fatal)
                   + '\n' + QString::fromUtf8(client->tail());
        });
    }

    // The signed-in user, online, calls a colleague from the desk phone
    // or is called: the end comes while it rings or talks.
    void endDuringACall()
    {
        // From here on, as on the demo's desk phone, a connected call and a
        // held one run on the desk phone, announced a second after each
        // synchronisation.
        m_server.telephone()->seedDemoCalls(QStringLiteral("desk"));
        runPhase(QStringLiteral("call"), [this](int round) {
            const Way way = randomWay(false);
            const int delay = m_random.bounded(3000);
            const bool incoming = m_random.bounded(2) == 0;
            auto client = m_e2e.startClient(m_userDir);
            const QString at =
                    where(QStringLiteral("call"), round, way, delay)
                    + (incoming ? QStringLiteral(" into a call to the user") : QStringLiteral(" into the user's call"));
            if (!online(*client))
                return at + QStringLiteral(": not online\n") + QString::fromUtf8(client->tail());
            if (incoming) {
                if (!m_server.telephone()->ringUser(
                            QStringLiteral("desk"),
                            {QStringLiteral("0301234567"), QStringLiteral("Anna Schmidt"), QString(), QString()}))
                    return at + QStringLiteral(": the desk phone did not ring");
            } else if (!client->command(QStringLiteral("device desk"), kCommandMs)
                       || !client->command(QStringLiteral("dial 207"), kCommandMs)) {
                return at + QStringLiteral(": no call\n") + QString::fromUtf8(client->tail());
            }
            quitAfter(*client, way, delay);
            const QString failure = cleanEnd(*client);
            return failure.isEmpty()
                           ? QString()
                           : at + QStringLiteral(": the program ") + failure + '\n' + QString::fromUtf8(client->tail());
        });
    }
};

QTEST_MAIN(TstExitE2e)
#include "tst_exit_e2e.moc"
