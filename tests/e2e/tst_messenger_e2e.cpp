#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "e2eclient.h"

// The messenger on the real program (tests/support/e2eclient.h): the user,
// an agent of the team, signed in on two machines against a server that
// holds the demo's conversations. A text typed into a conversation on one
// machine goes to the server, comes back as the conversation's line in the
// event stream and shows on both machines.
class TstMessengerE2e : public QObject
{
    Q_OBJECT

    vxtest::E2eDeployment m_e2e;
    vxtest::TestServer &m_server = m_e2e.server;
    std::unique_ptr<vxtest::E2eClient> m_desk;
    std::unique_ptr<vxtest::E2eClient> m_laptop;
    // Lena Hoffmann's conversation with the team in the demo.
    const QString m_number = QStringLiteral("+4917612345678");

    // The lines the conversation shows once one of them has the text
    // (polled until the deadline); the last lines shown otherwise.
    QJsonArray linesWith(vxtest::E2eClient &client, const QString &text, int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        QJsonArray lines;
        do {
            const int before = int(client.reports(QStringLiteral("messenger")).size());
            if (!client.command(QStringLiteral("messenger ") + m_number))
                return lines;
            const QStringList reports = client.reports(QStringLiteral("messenger"));
            if (reports.size() > before)
                lines = QJsonDocument::fromJson(reports.last().toUtf8()).array();
            for (const QJsonValue &line : std::as_const(lines)) {
                if (line.toObject().value(QStringLiteral("msg")).toString() == text)
                    return lines;
            }
            QTest::qWait(200);
        } while (timer.elapsed() < timeoutMs);
        qWarning().noquote() << "the conversation shows:" << QJsonDocument(lines).toJson(QJsonDocument::Compact);
        return lines;
    }

    static QJsonObject lineWith(const QJsonArray &lines, const QString &text)
    {
        for (const QJsonValue &line : lines) {
            if (line.toObject().value(QStringLiteral("msg")).toString() == text)
                return line.toObject();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QString error;
        const bool ready = m_e2e.setUpTwoSessions(
                [](vxtest::TestServer &server) {
                    // The team whose conversations they are, with the user
                    // as its agent.
                    const QString scripts = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/");
                    QString loadError;
                    if (!server.loadTeams(scripts + QStringLiteral("demo-teams.json"), &loadError)
                        || !server.loadMessenger(scripts + QStringLiteral("demo-messenger.json"), &loadError)) {
                        qWarning().noquote() << loadError;
                    }
                    server.setSessionResponse(vxtest::TestServer::makeSessionResponse(
                            42, {QStringLiteral("chat.allowed")}, false, QStringLiteral("KX-18632_enable_whatsapp")));
                },
                &m_desk, &m_laptop, &error);
        VX_E2E_REQUIRE(ready, error);
    }

    void cleanupTestCase() { m_e2e.tearDown({m_desk.get(), m_laptop.get()}); }

    void sentTextShowsInTheConversationOnEveryMachine()
    {
        // The conversation as the demo brings it.
        QVERIFY(!lineWith(linesWith(*m_desk, QStringLiteral("Thanks! Can I change the delivery address?")),
                          QStringLiteral("Thanks! Can I change the delivery address?"))
                         .isEmpty());

        const QString text = QStringLiteral("Yes, tell me the new address, please.");
        QVERIFY(m_desk->command(QStringLiteral("messenger-send %1 %2").arg(m_number, text), 30000));

        // What reached the server: the text to the conversation's number.
        const auto sent = m_server.receivedOfCase(vx::proto::message::ClientMessage::kSendMessageRequest);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromStdString(sent.first().sendmessagerequest().target()),
                 QStringLiteral("queues/queue-1/whatsapp/tel-004917612345678"));
        QCOMPARE(QString::fromStdString(sent.first().sendmessagerequest().textmessage().message()), text);

        // The line the server's event carries, on both machines, as one of
        // the user's, under the name the answer gave.
        for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
            const QJsonObject line = lineWith(linesWith(*client, text), text);
            QVERIFY2(!line.isEmpty(), qPrintable(client == m_desk.get() ? "desk" : "laptop"));
            QVERIFY(line.value(QStringLiteral("outbound")).toBool());
            QVERIFY(line.value(QStringLiteral("name")).toString().startsWith(QLatin1String("events/event-")));
        }
        // Once: the line is not doubled by its echo.
        int shown = 0;
        for (const QJsonValue &line : linesWith(*m_desk, text))
            shown += line.toObject().value(QStringLiteral("msg")).toString() == text;
        QCOMPARE(shown, 1);
    }
};

QTEST_MAIN(TstMessengerE2e)
#include "tst_messenger_e2e.moc"
