#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "e2eclient.h"
#include "telephonesystem.h"

// Journeys around the user's desk on the real program
// (tests/support/e2eclient.h): the user's pause in a team, the door opened
// while its doorbell calls, and a fax sent. The user is signed in on two
// machines against a server that keeps the agents' states, the doors and
// the fax jobs for the run. Every journey clicks the views of the first
// machine with the mouse, as the user does (the probe's click commands);
// it checks what both machines show and what the server recorded.
class TstOfficeE2e : public QObject
{
    Q_OBJECT

    vxtest::E2eDeployment m_e2e;
    vxtest::TestServer &m_server = m_e2e.server;
    vxtest::TelephoneSystem *m_phone = nullptr;
    std::unique_ptr<vxtest::E2eClient> m_desk;
    std::unique_ptr<vxtest::E2eClient> m_laptop;
    const QString m_team = QStringLiteral("queues/queue-1");
    const QString m_door = QStringLiteral("contacts/doorbell-3");

    static vx::proto::legacy::Phonedevice deskPhone()
    {
        vx::proto::legacy::Phonedevice phone;
        phone.set_id(1);
        phone.set_name("desk");
        phone.set_caption("Desk phone");
        phone.set_type("sip");
        phone.add_capabilities("dial");
        phone.add_capabilities("offhook");
        return phone;
    }

    // Carries out the probe commands one after another on the client.
    static bool steps(vxtest::E2eClient &client, const QStringList &commands)
    {
        for (const QString &command : commands) {
            if (!client.command(command, 30000)) {
                qWarning().noquote() << "not carried out:" << command << "\n" << client.tail();
                return false;
            }
        }
        return true;
    }

    // Whether the client shows an item of that object name (asked until it
    // does or does not, as wanted).
    static bool shown(vxtest::E2eClient &client, const QString &name, bool wanted)
    {
        const QString expected = name + (wanted ? QStringLiteral(" true") : QStringLiteral(" false"));
        return client.reportedWhen(
                       QStringLiteral("shown"), [&](const QString &value) { return value == expected; }, name)
               == expected;
    }

    static bool toastShown(vxtest::E2eClient &client, const QString &message, int from)
    {
        return client
                .waitFor(
                        QStringLiteral("toast"), [&](const QString &text) { return text == message; }, 60000, from)
                .has_value();
    }

private slots:
    void initTestCase()
    {
        QString error;
        const QString source = qEnvironmentVariable("VX_TEST_SOURCE_DIR");
        const bool ready = m_e2e.setUpTwoSessions(
                [&](vxtest::TestServer &server) {
                    QString loadError;
                    if (!server.loadTeams(source + QStringLiteral("/scripts/demo-teams.json"), &loadError))
                        qWarning().noquote() << loadError;
                    server.setTeamState(true);
                    server.setSwitchState(true);
                    server.setFaxState(true);
                    server.setFaxDevice(QStringLiteral("249"));
                    server.setFailUnanswered(true);
                    server.setAccountState(true);
                    server.setUserDevices({deskPhone()});
                    m_phone = server.telephone();
                    m_phone->setDirectory(server.contactRecords());
                    m_phone->addDeskPhone(QStringLiteral("desk"), QStringLiteral("1"));
                },
                &m_desk, &m_laptop, &error);
        VX_E2E_REQUIRE(ready, error);
    }

    void cleanupTestCase() { m_e2e.tearDown({m_desk.get(), m_laptop.get()}); }

    // What the first machine showed when a journey failed.
    void cleanup()
    {
        if (!QTest::currentTestFailed() || !m_desk)
            return;
        QString error;
        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        if (!m_e2e.screenshot(*m_desk, QStringLiteral("office-%1-%2.png").arg(QTest::currentTestFunction(), row),
                              &error))
            qWarning().noquote() << error;
        QFile log(qEnvironmentVariable("VX_TEST_BINARY_DIR")
                  + QStringLiteral("/screenshots/office-%1-%2.log").arg(QTest::currentTestFunction(), row));
        m_desk->tail();
        if (log.open(QIODevice::WriteOnly))
            log.write(m_desk->output);
    }

    // The user pauses, resumes, logs out and in through the team view's
    // buttons and its pause menu: the server keeps the agent's state in
    // the queue and the user's own record, and both machines show it in the
    // team's head and its agent list.
    void teamPause_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("pauseButton");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("reason");
        // 0 available, 1 paused, 3 logged out.
        QTest::addColumn<int>("agentState");
        QTest::newRow("pause for lunch") << QStringList{"click pauseButton", "click-menu Lunch"} << "Paused: Lunch"
                                         << "Resume" << true << "Lunch" << 1;
        QTest::newRow("another reason while paused")
                << QStringList{"click pauseButton", "click-menu Meeting"} << "Paused: Meeting"
                << "Resume" << true << "Meeting" << 1;
        QTest::newRow("end the pause") << QStringList{"click pauseButton", "click-menu End pause"} << "Available"
                                       << "Pause" << true << "" << 0;
        QTest::newRow("log out of the team") << QStringList{"click logoutButton"} << "Offline"
                                             << "Pause" << false << "" << 3;
        QTest::newRow("log in again") << QStringList{"click loginButton"} << "Available"
                                      << "Pause" << true << "" << 0;
    }

    void teamPause()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, status);
        QFETCH(QString, pauseButton);
        QFETCH(bool, loggedIn);
        QFETCH(QString, reason);
        QFETCH(int, agentState);
        QVERIFY(m_desk && m_laptop);
        const QString own = m_server.ownUserName();
        // Both machines show the team view with its agents.
        for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
            const QString team = client->reportedWhen(
                    QStringLiteral("team"), [](const QString &) { return true; }, m_team);
            if (!QJsonDocument::fromJson(team.toUtf8()).object().value("open").toBool())
                QVERIFY2(client->command(QStringLiteral("open ") + m_team, 30000), qPrintable(client->tail()));
        }
        QVERIFY(steps(*m_desk, clicks));

        const auto recorded = [&] {
            const auto member = m_server.queueMember(m_team, own);
            return member && member->loggedin() == loggedIn && member->paused() == (agentState == 1)
                   && QString::fromStdString(member->pause_reason()) == reason;
        };
        QTRY_VERIFY_WITH_TIMEOUT(recorded(), 30000);
        bool ownRecord = false;
        const vx::proto::legacy::QueueMemberStates ownStates = m_server.ownQueueStates();
        for (const auto &state : ownStates.queuememberstates()) {
            if (state.queue() == "Support")
                ownRecord = state.loggedin() == loggedIn && state.paused() == (agentState == 1)
                            && QString::fromStdString(state.pausereason()) == reason;
        }
        QVERIFY(ownRecord);

        for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
            const auto matches = [&](const QString &json) {
                const QJsonObject team = QJsonDocument::fromJson(json.toUtf8()).object();
                return team.value("status").toString() == status && team.value("pauseButton").toString() == pauseButton
                       && team.value("members").toObject().value(own).toInt(-1) == agentState;
            };
            const QString shownTeam = client->reportedWhen(QStringLiteral("team"), matches, m_team);
            QVERIFY2(matches(shownTeam), qPrintable(shownTeam));
        }
    }

    // The doorbell calls the desk phone: the call view offers the door
    // opener only for a door that may be opened; its click opens the door
    // on the server.
    void openDoor_data()
    {
        QTest::addColumn<bool>("canOpen");
        QTest::newRow("the door opens") << true;
        QTest::newRow("a door that may not be opened offers no opener") << false;
    }

    void openDoor()
    {
        QFETCH(bool, canOpen);
        QVERIFY(m_desk && m_laptop);
        vx::proto::contact::Contact *door = m_server.contactRecord(m_door.toStdString());
        QVERIFY(door);
        if (door->doorbellcontact().can_open_door().value() != canOpen) {
            door->mutable_doorbellcontact()->mutable_can_open_door()->set_value(canOpen);
            m_server.pushContactRecord(*door);
        }
        const qsizetype opened = m_server.openedDoors().size();
        QVERIFY(m_phone->command(QStringLiteral("call 903 desk")));
        const auto ringing = m_desk->waitFor(QStringLiteral("call"),
                                             [](const QString &call) { return call.startsWith("1 1 Front_Door"); });
        QVERIFY2(ringing, "the doorbell's call is not shown");
        const auto hangUp = qScopeGuard([this] { m_phone->command(QStringLiteral("hangup")); });
        // The user answers the doorbell; the running call's buttons offer
        // the opener.
        QVERIFY(steps(*m_desk, {QStringLiteral("click acceptButton in IncomingDoorbellCallView")}));
        QVERIFY2(m_desk->waitFor(QStringLiteral("call"),
                                 [](const QString &call) { return call.startsWith("1 0 Front_Door"); }),
                 "the doorbell's call is not connected");
        QVERIFY(shown(*m_desk, QStringLiteral("callButton_openDoor"), canOpen));
        if (canOpen) {
            QVERIFY(steps(*m_desk, {QStringLiteral("click callButton_openDoor")}));
            QTRY_COMPARE_WITH_TIMEOUT(m_server.openedDoors().size(), opened + 1, 30000);
            QCOMPARE(QString::fromStdString(vxtest::lastSegment(m_server.openedDoors().last().toStdString())),
                     QStringLiteral("doorbell-3"));
        } else {
            QCOMPARE(m_server.openedDoors().size(), opened);
        }
        // The door opener leaves the call as it is.
        QVERIFY(m_desk->reports(QStringLiteral("call")).last().startsWith("1 0 Front_Door"));
    }

    // A PDF chosen through the call view's fax button is uploaded, the
    // send-fax view opens, the number is typed on its pad; sending gives the
    // job to the fax service, which logs it as an outgoing fax in both
    // journals, and cancelling drops the job.
    void sendFax_data()
    {
        QTest::addColumn<bool>("send");
        QTest::newRow("send a fax") << true;
        QTest::newRow("cancel a fax") << false;
    }

    void sendFax()
    {
        QFETCH(bool, send);
        QVERIFY(m_desk && m_laptop);
        const QString number = send ? QStringLiteral("0301234567") : QStringLiteral("0407654");
        const QString path = m_e2e.filePath(QStringLiteral("letter.pdf"));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        const QByteArray document =
                "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n" + number.toUtf8();
        pdf.write(document);
        pdf.close();
        // The call view shows the fax button again once the door's call
        // ended.
        QTRY_VERIFY_WITH_TIMEOUT(m_phone->calls().isEmpty(), 30000);
        QVERIFY(shown(*m_desk, QStringLiteral("faxDialpad"), false));
        const int toasts = int(m_desk->reports(QStringLiteral("toast")).size());
        QVERIFY(steps(*m_desk,
                      {QStringLiteral("click faxButton"), QStringLiteral("choose-file faxFileDialog ") + path}));
        QVERIFY(shown(*m_desk, QStringLiteral("faxDialpad"), true));
        QVERIFY(toastShown(*m_desk, QStringLiteral("Uploading fax_letter.pdf: 100%"), toasts));
        QVERIFY(steps(*m_desk,
                      {QStringLiteral("keys ") + number + QStringLiteral(" in faxDialpad"),
                       send ? QStringLiteral("click sendFaxButton") : QStringLiteral("click cancelFaxButton")}));

        // The job the upload opened is the newest one with this document.
        QString id;
        const auto job = [&]() -> std::optional<vxtest::TestServer::FaxJob> {
            for (int n = 40; n < 60; ++n) {
                const auto each = m_server.faxJob(QString::number(n));
                if (each && each->document == document) {
                    id = QString::number(n);
                    return each;
                }
            }
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(job() && job()->state != QLatin1String("waiting"), 30000);
        QCOMPARE(job()->state, send ? QStringLiteral("sent") : QStringLiteral("cancelled"));
        // The view closes either way.
        QVERIFY(shown(*m_desk, QStringLiteral("faxDialpad"), false));
        if (!send) {
            QVERIFY(job()->journalEvent.isEmpty());
            return;
        }
        QCOMPARE(job()->number, number);
        QCOMPARE(job()->title, QStringLiteral("fax_letter.pdf"));
        QVERIFY(toastShown(*m_desk, QStringLiteral("Successfully sent fax"), toasts));
        // Both machines keep the outgoing fax in their journal.
        const QString event = job()->journalEvent;
        QVERIFY(!event.isEmpty());
        for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
            const auto faxes = [&] {
                return client->query(QStringLiteral("SELECT number FROM journal WHERE name = ? AND via = 4"), {event});
            };
            QTRY_COMPARE_WITH_TIMEOUT(faxes(), QStringList{number}, 30000);
        }
    }
};

QTEST_MAIN(TstOfficeE2e)
#include "tst_office_e2e.moc"
