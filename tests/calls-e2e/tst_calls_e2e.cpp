// Calls as a user makes them: the program as it ships, signed in to the
// in-process test server, which is the telephone system, with the SIP
// registrar on 5061 and the sign-in on 443 of the test's own network
// namespace, and the colleagues' phones on SIP. Each journey is a row of
// steps; each step acts through the probe or the system's console, or
// checks what the user sees (the call report of the probe), what reached
// the colleague's phone or what the system made of the command.
//
// Steps:
//   do <probe command>       as the user does it in the views
//   console <command>        the system's console (a colleague calls, ...)
//   pickup <caller> <number> a call rings at a colleague; the user takes it
//   view <pattern>           the call report matches (E2E call ...)
//   far <state>              the colleague's end of the newest call
//   system <state>           the system's record of the newest call
//   command <name>           the system accepted such a command
//   dtmf <digits>            the colleague's phone heard those tones
//   routed <from> <to>       the registrar routed a call between colleagues
//   journal                  every call the system ended so far shows in
//                            the user's journal: its direction, outcome,
//                            name and number
//   record <seconds>         the system has recorded that much of the call
//   play voicemail|recording the user presses Play on the newest voicemail
//                            or recording in the journal's details
//   audio <kind> <state>     the played file reached the state (0 playing,
//                            1 stopped)
//   heard                    the user's speaker plays sound
//   served <kind>            the sign-in server handed out such a file
//   shown <object name>      the window shows an item of that name
//   save|open voicemail      the user presses Download or "Open in default
//                            Player" on the newest voicemail in the journal's
//                            details
//   toast <text>             a toast starting with that text showed
//   opened <suffix>          the desktop's opener was handed a local file
//                            whose name ends so, saved whole from the system
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QtEndian>

#include <sys/prctl.h>

#include "e2eclient.h"
#include "pulsedaemon.h"
#include "telephonesip.h"
#include "telephonesystem.h"

class TestCallsE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qgetenv("VX_TEST_NETNS") != "1")
            QSKIP("no network namespace here: the SIP side needs 443 and 5061 of its own");
        QString error;
        VX_E2E_REQUIRE(m_e2e.setUp(&error), error);
        // The user's sound server: calls and the journal's audio play on
        // its null sink, whose monitor the test listens to.
        QVERIFY2(m_pulse.start(&error), qPrintable(error));
        // The client reaches the SIP side at its login host on 5061, as in
        // a deployment: the sign-in on 443 gives it the bare host.
        m_e2e.signIn = std::make_unique<vxtest::SignInServer>(m_e2e.server);
        QVERIFY2(m_e2e.signIn->start(&error, 443), qPrintable(error));
        // The softphone reads the named certificates of the trust store.
        QVERIFY(QFile::copy(m_e2e.caFile(), m_e2e.filePath("certs") + "/vx-test-ca.pem"));

        const QString source = qEnvironmentVariable("VX_TEST_SOURCE_DIR");
        QVERIFY2(m_e2e.server.loadContacts(source + "/scripts/demo-contacts.json", &error), qPrintable(error));
        m_phone = m_e2e.server.telephone();
        m_phone->setDirectory(m_e2e.server.contactRecords());
        m_phone->setAnswerDelay(500);
        m_phone->addDeskPhone("desk", "1");
        m_phone->addSoftphone("soft", "2");
        m_e2e.server.setUserDevices({device(1, "desk", "Desk phone", "sip", {}), softphone()});
        // As in the demo, the user takes a second call while in one.
        m_e2e.server.setCallWaiting(true);
        m_e2e.server.setVoicemailbox(m_phone->mailbox(), m_phone->user().name);

        m_sip = std::make_unique<vxtest::SipPhones>(*m_phone);
        vxtest::SipPhones::Options options;
        const QString certificates = m_e2e.server.certificateDir();
        options.port = 5061;
        options.certificate = certificates + "/server.pem";
        options.key = certificates + "/server.key";
        options.caFile = certificates + "/ca.pem";
        options.userSipName = "242";
        options.answerDelay = 700;
        QVERIFY2(m_sip->start(options, {"207", "208", "209"}, &error), qPrintable(error));

        // The doors open and the fax jobs are kept, as the demo's server
        // does; the user has a fax device.
        m_e2e.server.setSwitchState(true);
        m_e2e.server.setFaxState(true);
        m_e2e.server.setFaxDevice("249");

        // The program's output goes to a file, which the copy it restarts
        // itself as writes on too (the language change's restart); the test
        // adopts that copy, detached from the program, to end it.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        m_client = m_e2e.signInNewClient("alice", &error, vxtest::E2eDeployment::Output::OutputFile);
        QVERIFY2(m_client, qPrintable(error));
        // The softphone registered: its REGISTER reached the registrar.
        QTRY_VERIFY_WITH_TIMEOUT(m_sip->registrarLog().contains("SIP REGISTERED user=[242]"), 30000);
    }

    void cleanupTestCase()
    {
        if (m_client)
            m_client->stop();
        m_sip.reset();
        m_e2e.tearDown();
    }

    // A journey that failed half-way may leave a call on a line: it ends
    // from the other side, so that the next journey starts with none.
    void cleanup()
    {
        if (!QTest::currentTestFailed() || !m_phone || !m_client)
            return;
        m_phone->command("hangup");
        QTRY_VERIFY_WITH_TIMEOUT(m_phone->calls().isEmpty(), 15000);
        const auto viewEmpty = [this] {
            const QStringList calls = m_client->reports("call");
            return !calls.isEmpty() && calls.last().startsWith("0 -");
        };
        QTRY_VERIFY_WITH_TIMEOUT(viewEmpty(), 15000);
    }

    void journeys_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("softphone call to a colleague, timer runs, hang up")
                << QStringList{"do device soft",
                               "do dial 207",
                               "view ^1 1 Maria_Jensen",
                               "far ringing",
                               "view ^1 0 Maria_Jensen 00:00:0[1-9] soft",
                               "far connected",
                               "system busy",
                               "do hangup",
                               "view ^0 -",
                               "far ended",
                               "system hangup"};
        QTest::newRow("desk phone call to a colleague") << QStringList{"do device desk",
                                                                       "do dial 208",
                                                                       "view ^1 1 Tom_Becker",
                                                                       "system ringing",
                                                                       "view ^1 0 Tom_Becker .* desk",
                                                                       "system busy",
                                                                       "do hangup",
                                                                       "view ^0 -",
                                                                       "system hangup",
                                                                       "command hangup"};
        QTest::newRow("hold and resume on the softphone")
                << QStringList{"do device soft", "do dial 207", "view ^1 0 Maria_Jensen",
                               "do hold",        "view ^1 2 ",  "far paused",
                               "system hold",    "do unhold",   "view ^1 0 ",
                               "far connected",  "system busy", "do hangup",
                               "view ^0 -"};
        QTest::newRow("touch tones reach the colleague")
                << QStringList{"do device soft", "do dial 209", "view ^1 0 Lena_Fischer", "do dtmf 12#", "dtmf 12#",
                               "do hangup",      "view ^0 -"};
        QTest::newRow("transfer to a third colleague")
                << QStringList{"do device soft", "do dial 207",      "view ^1 0 Maria_Jensen", "do transfer 209",
                               "view ^0 -",      "command transfer", "routed 207 209",         "system hangup"};
        // The held call is taken back into the conference and is the active
        // call then: the hang-up ends it, and the second call stays.
        QTest::newRow("conference of a held call and a second one") << QStringList{"do device soft",
                                                                                   "do dial 207",
                                                                                   "view ^1 0 Maria_Jensen",
                                                                                   "do hold",
                                                                                   "view ^1 2 ",
                                                                                   "do dial 208",
                                                                                   "view ^2 0 Tom_Becker",
                                                                                   "do conference",
                                                                                   "view ^2 0 Maria_Jensen .* true ",
                                                                                   "command conference",
                                                                                   "do hangup",
                                                                                   "view ^1 0 Tom_Becker",
                                                                                   "do hangup",
                                                                                   "view ^0 -"};
        QTest::newRow("a colleague calls the softphone, the user answers and hangs up")
                << QStringList{"do device soft",
                               "console call 208",
                               "view ^1 1 Tom_Becker",
                               "do accept",
                               "view ^1 0 Tom_Becker",
                               "far connected",
                               "do hangup",
                               "view ^0 -",
                               "far ended"};
        QTest::newRow("pick up a colleague's ringing call on the desk phone") << QStringList{
                "do device desk", "pickup 0301999 208", "view ^1 0 ", "command pickup", "do hangup", "view ^0 -"};
        // The colleague's roster entry shows the ringing phone and offers
        // the pickup on its call button.
        QTest::newRow("pick up a colleague's ringing call from the roster") << QStringList{
                "do device desk", "console ring 0301999 208", "do click-roster users/user-8 cellDialButton Pickup",
                "view ^1 0 ",     "command pickup",           "do hangup",
                "view ^0 -"};
        // On the softphone the system has the softphone go off hook for the
        // picked call, which comes from the caller's SIP phone.
        QTest::newRow("pick up a colleague's ringing call on the softphone")
                << QStringList{"do device soft",
                               "console ring 209 208",
                               "do click-roster users/user-8 cellDialButton Pickup",
                               "view ^1 0 ",
                               "command pickup",
                               "far connected",
                               "do hangup",
                               "view ^0 -",
                               "far ended"};
        // The doorbell's call waits beside a running desk phone call.
        QTest::newRow("the doorbell rings during a desk phone call")
                << QStringList{"do device desk", "do dial 208",           "view ^1 0 Tom_Becker", "console call 903",
                               "view ^2 ",       "shown CallWaitingView", "console hangup",       "view ^0 -"};
        // The doorbell has no SIP phone: the console's call rings the desk
        // phone, whose call view opens the door.
        QTest::newRow("the doorbell rung from the console, the door opened")
                << QStringList{"do device desk",
                               "console call 903",
                               "view ^1 1 Front_Door",
                               "do click acceptButton in IncomingDoorbellCallView",
                               "view ^1 0 Front_Door",
                               "do click callButton_openDoor",
                               "door doorbell-3",
                               "do hangup",
                               "view ^0 -"};
        QTest::newRow("a refused command gives its toast at once")
                << QStringList{"do device soft",         "do dial 210", "refused dial", "do dial 207",
                               "view ^1 0 Maria_Jensen", "do hangup",   "view ^0 -"};
        // After the calls of the rows above (and two of its own: one the
        // colleague ends while it rings, a missed call for the user).
        QTest::newRow("every call in the journal afterwards")
                << QStringList{"do device soft", "do dial 208",      "view ^1 0 Tom_Becker",   "do hangup",
                               "view ^0 -",      "console call 209", "view ^1 1 Lena_Fischer", "console hangup",
                               "view ^0 -",      "journal"};
        QTest::newRow("listen to a voicemail")
                << QStringList{"console voicemail 209 4", "play voicemail",   "audio voicemail 0",     "heard",
                               "audio voicemail 1",       "served voicemail", "command move voicemail"};
        // Saved from the sign-in server into the download folder: the
        // toast tells of it; opened, the file goes to the desktop's player.
        QTest::newRow("save a voicemail and open it in the player")
                << QStringList{"console voicemail 209 3", "save voicemail", "toast Saved file ",
                               "served voicemail",        "open voicemail", "opened .wav"};
        QTest::newRow("record a call and listen to the recording")
                << QStringList{"do device soft",  "do dial 207",           "view ^1 0 Maria_Jensen",
                               "do record start", "view ^1 0 .* true at",  "record 3",
                               "do record stop",  "view ^1 0 .* false at", "do hangup",
                               "view ^0 -",       "play recording",        "audio recording 0",
                               "heard",           "audio recording 1",     "served recording"};
    }

    void journeys()
    {
        QFETCH(QStringList, steps);
        const int from = m_client->reports("call").size();
        const int audioFrom = m_client->reports("audio").size();
        const int toastFrom = int(m_client->reports("toast").size());
        const int openedFrom = int(m_e2e.openedUrls().size());
        for (const QString &step : std::as_const(steps)) {
            const QString verb = step.section(' ', 0, 0);
            const QString rest = step.section(' ', 1);
            if (verb == "do") {
                QVERIFY2(m_client->command(rest), qPrintable(step + "\n" + m_client->tail()));
            } else if (verb == "console") {
                QVERIFY2(m_phone->command(rest), qPrintable(step));
            } else if (verb == "pickup") {
                const QString event = m_phone->ringColleague({rest.section(' ', 0, 0), "Paul Meier", {}, {}},
                                                             rest.section(' ', 1, 1));
                QVERIFY2(m_client->command("pickup " + event), qPrintable(step + "\n" + m_client->tail()));
            } else if (verb == "view") {
                const QRegularExpression pattern(rest);
                const auto seen = m_client->waitFor(
                        "call", [&pattern](const QString &value) { return pattern.match(value).hasMatch(); }, 30000,
                        from);
                QVERIFY2(seen, qPrintable(step + "\nreports: " + m_client->reports("call").mid(from).join("\n")));
            } else if (verb == "far") {
                QTRY_COMPARE_WITH_TIMEOUT(m_sip->farEndState(newest().channel), rest, 15000);
            } else if (verb == "system") {
                QTRY_COMPARE_WITH_TIMEOUT(newest().state, rest, 15000);
            } else if (verb == "command" || verb == "refused") {
                const bool accepted = verb == "command";
                const auto handled = [&] {
                    const auto commands = m_phone->commands();
                    return std::any_of(commands.cbegin(), commands.cend(), [&](const auto &each) {
                        return each.name == rest && each.accepted == accepted;
                    });
                };
                QTRY_VERIFY2_WITH_TIMEOUT(handled(), qPrintable(step), 15000);
            } else if (verb == "door") {
                const auto opened = [&] {
                    const QStringList doors = m_e2e.server.openedDoors();
                    return !doors.isEmpty()
                           && QString::fromStdString(vxtest::lastSegment(doors.last().toStdString())) == rest;
                };
                QTRY_VERIFY2_WITH_TIMEOUT(opened(), qPrintable(step), 15000);
            } else if (verb == "dtmf") {
                QTRY_COMPARE_WITH_TIMEOUT(m_sip->receivedDtmf(newest().channel), rest, 15000);
            } else if (verb == "routed") {
                const QString line =
                        QStringLiteral("from=[%1] to=[%2]").arg(rest.section(' ', 0, 0), rest.section(' ', 1, 1));
                QTRY_VERIFY2_WITH_TIMEOUT(m_sip->registrarLog().contains(line), qPrintable(step), 15000);
            } else if (verb == "journal") {
                QVERIFY2(journalShowsEveryCall(), qPrintable(step));
            } else if (verb == "record") {
                const qint64 wanted = rest.toLongLong() * 1000;
                const auto recorded = [&] {
                    const auto call = newest();
                    return call.recordedMs
                           + (call.recording ? QDateTime::currentMSecsSinceEpoch() - call.recordingSinceMs : 0);
                };
                QTRY_VERIFY_WITH_TIMEOUT(recorded() >= wanted, int(wanted) + 15000);
                QVERIFY2(!newest().recordFile.isEmpty(), "the softphone call is recorded on SIP");
            } else if (verb == "play") {
                QString entry;
                if (rest == "voicemail") {
                    QTRY_VERIFY_WITH_TIMEOUT(!m_phone->voicemailEvents().isEmpty(), 15000);
                    entry = m_phone->voicemailEvents().last();
                } else {
                    QTRY_VERIFY_WITH_TIMEOUT(!newest().journalEvent.isEmpty(), 15000);
                    entry = newest().journalEvent;
                }
                QVERIFY2(m_client->command("journal-play " + entry + " " + rest, 60000),
                         qPrintable(step + "\n" + m_client->tail()));
            } else if (verb == "save" || verb == "open") {
                QTRY_VERIFY_WITH_TIMEOUT(!m_phone->voicemailEvents().isEmpty(), 15000);
                const QString button = verb == "save" ? "downloadButton" : "openInPlayerButton";
                QVERIFY2(m_client->command("journal-audio " + m_phone->voicemailEvents().last() + " " + rest + " "
                                                   + button,
                                           60000),
                         qPrintable(step + "\n" + m_client->tail()));
            } else if (verb == "toast") {
                const auto seen = m_client->waitFor(
                        "toast", [&rest](const QString &text) { return text.startsWith(rest); }, 30000, toastFrom);
                QVERIFY2(seen, qPrintable(step + "\nreports: " + m_client->reports("toast").mid(toastFrom).join("\n")
                                          + "\n" + m_client->tail()));
            } else if (verb == "opened") {
                const auto opened = [&] {
                    const QStringList urls = m_e2e.openedUrls().mid(openedFrom);
                    return std::any_of(urls.cbegin(), urls.cend(), [&rest](const QString &url) {
                        const QString file = QUrl(url).toLocalFile();
                        return QUrl(url).isLocalFile() && file.endsWith(rest) && QFileInfo(file).size() > 44;
                    });
                };
                QTRY_VERIFY2_WITH_TIMEOUT(
                        opened(),
                        qPrintable(step + "\nopened: " + m_e2e.openedUrls().join("\n") + "\n" + m_client->tail()),
                        30000);
            } else if (verb == "audio") {
                const auto seen = m_client->waitFor(
                        "audio", [&rest](const QString &value) { return value == rest; }, 30000, audioFrom);
                QVERIFY2(seen, qPrintable(step + "\nreports: " + m_client->reports("audio").mid(audioFrom).join("\n")
                                          + "\n" + m_client->tail()));
            } else if (verb == "heard") {
                QVERIFY2(speakerHearsSound(), qPrintable(step));
            } else if (verb == "shown") {
                const QString shown = m_client->reportedWhen(
                        "shown", [&rest](const QString &value) { return value == rest + " true"; }, rest, 30000);
                QVERIFY2(shown == rest + " true", qPrintable(step + "\n" + m_client->tail()));
            } else if (verb == "served") {
                const auto served = [&] {
                    const QStringList downloads = m_phone->audioDownloads();
                    return std::any_of(downloads.cbegin(), downloads.cend(),
                                       [&rest](const QString &name) { return name.startsWith(rest + '/'); });
                };
                QTRY_VERIFY2_WITH_TIMEOUT(served(), qPrintable(step), 15000);
            } else {
                QFAIL(qPrintable("unknown step " + step));
            }
        }
        // Nothing is left on any line for the next journey.
        QTRY_VERIFY_WITH_TIMEOUT(m_phone->calls().isEmpty(), 15000);
    }

    // A PDF chosen with the dial pad's fax key is uploaded to the sign-in
    // server (the bare host, as a deployment gives it) and sent from the
    // send-fax view: the fax service gets the document and the number.
    void sendFaxFromTheDialPad()
    {
        const QString path = m_e2e.filePath("letter.pdf");
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        const QByteArray document = "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";
        pdf.write(document);
        pdf.close();
        const int toasts = int(m_client->reports("toast").size());
        for (const QString &step : QStringList{"click faxButton", "choose-file faxFileDialog " + path})
            QVERIFY2(m_client->command(step), qPrintable(step + "\n" + m_client->tail()));
        const auto toast = [&](const QString &message) {
            return m_client->waitFor(
                    "toast", [&](const QString &text) { return text.startsWith(message); }, 60000, toasts);
        };
        QVERIFY2(toast("Uploading fax_letter.pdf: 100%"),
                 qPrintable(m_client->reports("toast").join("\n") + "\n" + m_client->tail(120)));
        for (const QString &step : QStringList{"keys 0301234567 in faxDialpad", "click sendFaxButton"})
            QVERIFY2(m_client->command(step), qPrintable(step + "\n" + m_client->tail()));
        QVERIFY2(toast("Successfully sent fax"), qPrintable(m_client->reports("toast").join("\n")));
        const auto sent = [&]() -> std::optional<vxtest::TestServer::FaxJob> {
            for (int n = 1; n < 100; ++n) {
                const auto job = m_e2e.server.faxJob(QString::number(n));
                if (job && job->document == document)
                    return job;
            }
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(sent() && sent()->state == QStringLiteral("sent"), 30000);
        QCOMPARE(sent()->number, QStringLiteral("0301234567"));
        QVERIFY(m_client->reports("toast").mid(toasts).filter("Sending fax failed").isEmpty());
    }

    // The user picks German in the settings and presses the toast's
    // "Restart": the program starts itself again and comes back signed in to
    // the same session (no sign-in view, no new sign-in at the server), in
    // German, with its roster, and its softphone registers again. Last, as
    // the rows above run in English.
    void languageChangeRestartsIntoTheSameSession()
    {
        const int authorizations = m_e2e.signIn->authorizationCount();
        const QString registered = QStringLiteral("SIP REGISTERED user=[242]");
        const int registrations = int(m_sip->registrarLog().count(registered));
        for (const QString &step : QStringList{"click SettingsButton", "click menuItem_ClientSettings",
                                               "click languageBox", "click language_de"})
            QVERIFY2(m_client->command(step), qPrintable(step + "\n" + m_client->tail()));
        const int states = int(m_client->reports("state").size());
        const int panes = int(m_client->reports("pane").size());
        // The program may end before it reports the click done.
        m_client->command("click restartLink");
        QVERIFY2(m_client->waitForRestartedCopy(60000) > 0, qPrintable(m_client->tail()));
        QCOMPARE(m_client->process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_client->process.exitCode(), 0);
        // The copy's probe reads the same command file: it starts empty.
        QFile commands(m_client->commandFile);
        QVERIFY(commands.open(QIODevice::WriteOnly | QIODevice::Truncate));
        commands.close();

        QString error;
        QVERIFY2(vxtest::E2eDeployment::waitOnline(*m_client, &error, 90000, states), qPrintable(error));
        QVERIFY2(m_client->waitFor(
                         "pane", [](const QString &pane) { return pane == "MainLayout"; }, 30000, panes),
                 qPrintable(m_client->tail()));
        QVERIFY2(!m_client->reports("pane").mid(panes).contains("LoginPane"),
                 qPrintable(m_client->reports("pane").mid(panes).join(' ')));
        QCOMPARE(m_e2e.signIn->authorizationCount(), authorizations);
        const auto drawn = [](const QString &shown) { return shown.startsWith("true "); };
        QVERIFY(drawn(m_client->reportedWhen("drawn", drawn, "Maria Jensen", 30000)));
        QVERIFY2(m_client->command("click SettingsButton"), qPrintable(m_client->tail()));
        QVERIFY(drawn(m_client->reportedWhen("drawn", drawn, "Darstellung", 30000)));
        QTRY_VERIFY_WITH_TIMEOUT(m_sip->registrarLog().count(registered) > registrations, 30000);
    }

private:
    // Every call the system ended has its entry in the journal the user
    // sees, with the direction and outcome of the call, the other party's
    // name and number.
    bool journalShowsEveryCall()
    {
        QList<vxtest::TelephoneSystem::Call> ended;
        for (qint64 id = 9201; m_phone->call(id); ++id) {
            if (m_phone->call(id)->state == "hangup")
                ended.append(*m_phone->call(id));
        }
        if (ended.size() < 2) {
            qWarning("fewer than two calls ended");
            return false;
        }
        QJsonArray shown;
        const auto lacking = [&] {
            const int before = int(m_client->reports("journal-calls").size());
            if (!m_client->command("journal-calls"))
                return QStringLiteral("no journal report");
            const QStringList reports = m_client->reports("journal-calls");
            if (reports.size() > before)
                shown = QJsonDocument::fromJson(reports.last().toUtf8()).array();
            for (const auto &call : std::as_const(ended)) {
                // Missed (0) or answered (1) incoming; redirected (5),
                // unanswered (2) or answered (3) outgoing.
                const bool transferred = call.result == "transfer";
                const int type = call.outbound ? (transferred             ? 5
                                                  : call.busySinceMs == 0 ? 2
                                                                          : 3)
                                               : (transferred || call.busySinceMs != 0 ? 1 : 0);
                const QString name = call.party.name.isEmpty() ? call.party.number : call.party.name;
                const bool found = std::any_of(shown.cbegin(), shown.cend(), [&](const QJsonValue &row) {
                    const QJsonObject entry = row.toObject();
                    return entry.value("name").toString() == call.journalEvent && entry.value("type").toInt(-1) == type
                           && entry.value("displayName").toString() == name
                           && entry.value("number").toString() == call.party.number;
                });
                if (!found)
                    return QStringLiteral("%1 (type %2, %3, %4)")
                            .arg(call.journalEvent)
                            .arg(type)
                            .arg(name, call.party.number);
            }
            return QString();
        };
        QString missing;
        const bool all = QTest::qWaitFor([&] { return (missing = lacking()).isEmpty(); }, 30000);
        if (!all)
            qWarning().noquote() << "the journal lacks" << missing << "; it shows"
                                 << QJsonDocument(shown).toJson(QJsonDocument::Compact);
        return all;
    }

    bool speakerHearsSound() { return m_pulse.hearsSound(QStringLiteral("builtin_out"), 10000); }

    // The newest call the system knows, live or ended.
    vxtest::TelephoneSystem::Call newest() const
    {
        vxtest::TelephoneSystem::Call latest;
        for (qint64 id = 9201; m_phone->call(id); ++id)
            latest = *m_phone->call(id);
        return latest;
    }

    static vx::proto::legacy::Phonedevice device(int id, const char *name, const char *caption, const char *type,
                                                 const QList<const char *> &extra)
    {
        vx::proto::legacy::Phonedevice phone;
        phone.set_id(id);
        phone.set_name(name);
        phone.set_caption(caption);
        phone.set_type(type);
        for (const char *capability : {"dial", "offhook", "hold", "transfer", "conference", "dtmf"})
            phone.add_capabilities(capability);
        for (const char *capability : extra)
            phone.add_capabilities(capability);
        return phone;
    }

    static vx::proto::legacy::Phonedevice softphone()
    {
        vx::proto::legacy::Phonedevice soft = device(2, "soft", "Softphone", "Integrated Softphone", {"mute"});
        soft.set_peeruser("242");
        soft.set_peerpass("secret");
        soft.set_srtp(true);
        return soft;
    }

    PulseDaemon m_pulse;
    vxtest::E2eDeployment m_e2e;
    vxtest::TelephoneSystem *m_phone = nullptr;
    std::unique_ptr<vxtest::SipPhones> m_sip;
    std::unique_ptr<vxtest::E2eClient> m_client;
};

QTEST_MAIN(TestCallsE2e)
#include "tst_calls_e2e.moc"
