#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "e2eclient.h"

// Journeys of the user's own record and identity on the real program
// (tests/support/e2eclient.h): the user signed in on two machines against a
// server that keeps the own contact record, the status profiles, the
// password and the PIN. A change made on the first machine must reach the
// second through the server, as the company server sends it to every
// session of the user.
class TstOwnContactE2e : public QObject
{
    Q_OBJECT

    vxtest::E2eDeployment m_e2e;
    vxtest::TestServer &m_server = m_e2e.server;
    std::unique_ptr<vxtest::E2eClient> m_desk;
    std::unique_ptr<vxtest::E2eClient> m_laptop;
    const QString m_firstPassword = QStringLiteral("Start2026go");

    // The own record as the client shows it, once it satisfies the
    // condition (asked again until the deadline).
    static QJsonObject ownWhen(vxtest::E2eClient &client, const std::function<bool(const QJsonObject &)> &condition,
                               int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        QJsonObject shown;
        do {
            const int before = int(client.reports(QStringLiteral("own")).size());
            if (!client.command(QStringLiteral("own")))
                return shown;
            const QStringList reports = client.reports(QStringLiteral("own"));
            if (reports.size() > before)
                shown = QJsonDocument::fromJson(reports.last().toUtf8()).object();
            if (condition(shown))
                return shown;
            QTest::qWait(200);
        } while (timer.elapsed() < timeoutMs);
        qWarning().noquote() << "own record shows:" << QJsonDocument(shown).toJson(QJsonDocument::Compact);
        return shown;
    }

    const vx::proto::contact::Contact *ownRecord() { return m_server.contactRecord("contacts/user-42"); }

private slots:
    void initTestCase()
    {
        QString error;
        const bool ready = m_e2e.setUpTwoSessions(
                [this](vxtest::TestServer &server) {
                    // The user may keep profiles of their own.
                    server.setSessionResponse(vxtest::TestServer::makeSessionResponse(
                            42, {QStringLiteral("chat.allowed"), QStringLiteral("profile.personal")}, false,
                            QString()));
                    server.setAccountState(true);
                    server.setIdentityState(true);
                    server.setFailUnanswered(true);
                    server.setPassword(m_firstPassword);
                    server.setPin(QStringLiteral("4711"));
                    QString reason;
                    if (!server.loadProfiles(qEnvironmentVariable("VX_TEST_SOURCE_DIR")
                                                     + QStringLiteral("/scripts/demo-profiles.json"),
                                             &reason))
                        qWarning().noquote() << reason;
                },
                &m_desk, &m_laptop, &error);
        VX_E2E_REQUIRE(ready, error);
        // The profiles the user can choose, as the server announces them.
        m_server.pushProfileList();
    }

    void cleanupTestCase() { m_e2e.tearDown({m_desk.get(), m_laptop.get()}); }

    // A user without a picture gets the initials picture the client makes
    // at sign-in: the server keeps it in the own record, and both machines
    // show the same picture.
    void initialsAvatarAtSignIn()
    {
        QVERIFY(m_desk && m_laptop);
        QTRY_VERIFY_WITH_TIMEOUT(ownRecord() && !ownRecord()->avatar().value().empty(), 60000);
        QImage picture;
        QVERIFY(picture.loadFromData(QByteArray::fromStdString(ownRecord()->avatar().value())));
        QCOMPARE(picture.size(), QSize(512, 512));
        const QJsonObject desk = ownWhen(*m_desk, [](const QJsonObject &own) {
            return !own.value(QStringLiteral("avatar")).toString().isEmpty();
        });
        const QString avatar = desk.value(QStringLiteral("avatar")).toString();
        QVERIFY(!avatar.isEmpty());
        const QJsonObject laptop = ownWhen(*m_laptop, [&](const QJsonObject &own) {
            return own.value(QStringLiteral("avatar")).toString() == avatar;
        });
        QCOMPARE(laptop.value(QStringLiteral("avatar")).toString(), avatar);
    }

    // The status text and the profile switched on one machine show on the
    // other; a profile switch clears the status text.
    void statusAndProfile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("status");
        QTest::newRow("write a status text") << "status-text Back at three"
                                             << ""
                                             << "Back at three";
        QTest::newRow("switch to a profile of the user's") << "profile Lunch"
                                                           << "Lunch"
                                                           << "";
        QTest::newRow("switch to a profile of the system's") << "profile DND"
                                                             << "DND"
                                                             << "";
    }

    void statusAndProfile()
    {
        QFETCH(QString, command);
        QFETCH(QString, profile);
        QFETCH(QString, status);
        QVERIFY(m_desk && m_laptop);
        QVERIFY(m_desk->command(command));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(ownRecord()->usercontact().status_text().value()), status,
                                  60000);
        const auto shows = [&](const QJsonObject &own) {
            return own.value(QStringLiteral("status")).toString() == status
                   && (profile.isEmpty() || own.value(QStringLiteral("profile")).toString() == profile);
        };
        for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
            const QJsonObject own = ownWhen(*client, shows);
            QCOMPARE(own.value(QStringLiteral("status")).toString(), status);
            if (!profile.isEmpty())
                QCOMPARE(own.value(QStringLiteral("profile")).toString(), profile);
        }
    }

    // A new password the company's rules refuse leaves the old one; one
    // they accept is the one that signs in from then on.
    void changePassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no upper-case letter or digit") << "lowercaseonly" << false;
        QTest::newRow("no digit") << "NoDigitsHere" << false;
        QTest::newRow("meets the rules") << "Summer2027nights" << true;
    }

    void changePassword()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        QVERIFY(m_desk);
        const QString before = m_server.passwordMatches(m_firstPassword) ? m_firstPassword : QString();
        const int requests =
                int(m_server.receivedOfCase(vx::proto::message::ClientMessage::kChangePasswordRequest).size());
        QVERIFY(m_desk->command(QStringLiteral("password ") + password));
        QTRY_COMPARE_WITH_TIMEOUT(
                int(m_server.receivedOfCase(vx::proto::message::ClientMessage::kChangePasswordRequest).size()),
                requests + 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.passwordMatches(password), accepted, 10000);
        if (!before.isEmpty())
            QCOMPARE(m_server.passwordMatches(before), !accepted);
        // The server's record of the request holds no password.
        const auto recorded = m_server.receivedOfCase(vx::proto::message::ClientMessage::kChangePasswordRequest);
        QVERIFY(recorded.last().change_password_request().password().empty());
    }

    // The PIN the account settings ask for is the server's, on either
    // machine.
    void pin()
    {
        for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
            QVERIFY(client);
            const int before = int(client->reports(QStringLiteral("pin")).size());
            QVERIFY(client->command(QStringLiteral("pin")));
            const auto shown = client->waitFor(
                    QStringLiteral("pin"), [](const QString &) { return true; }, 60000, before);
            QVERIFY(shown);
            QCOMPARE(*shown, QStringLiteral("\"4711\""));
        }
    }
};

QTEST_MAIN(TstOwnContactE2e)
#include "tst_owncontact_e2e.moc"
