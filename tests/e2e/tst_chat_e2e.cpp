/*
 * Runs chat journeys end to end: commands go to the desk client, and the outcome is read from the
 * server's event log and from the message rows that both clients report. messagesWhen is the
 * polling loop for those rows, with showsBody building its conditions and rowWith picking single
 * rows, while logged and loggedTexts search the log. The journeys share one deployment and one
 * conversation, and nothing is reset between them. So each sends a text of its own and finds its
 * rows by that text or by an event id.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

#include "e2eclient.h"

// Chat journeys on the real program (tests/support/e2eclient.h): the user
// signed in on two machines against a server that keeps the chat for the
// run, with a colleague (Maria, users/user-7) who answers. Each journey is
// driven through the views of the first client; it checks what the views of
// both clients show and what the server recorded. No answer is scripted per
// test.
class TstChatE2e : public QObject
{
    Q_OBJECT

    vxtest::E2eDeployment m_e2e;
    // Refers into m_e2e and must stay declared after it, since members are initialised in the
    // order of declaration.
    vxtest::TestServer &m_server = m_e2e.server;
    // Both are null until initTestCase hands them to setUpTwoSessions. Declared after m_e2e, they
    // are destroyed before it.
    std::unique_ptr<vxtest::E2eClient> m_desk;
    std::unique_ptr<vxtest::E2eClient> m_laptop;
    const QString m_maria = QStringLiteral("users/user-7");
    // The source by which the react journey tells the user's reaction from one the colleague made.
    const QString m_own = QStringLiteral("users/user-42");

    // The rows the conversation with the roster entry shows, once they
    // satisfy the condition (polled until the deadline); the last rows
    // shown otherwise.
    static QJsonArray messagesWhen(vxtest::E2eClient &client, const QString &name,
                                   const std::function<bool(const QJsonArray &)> &condition, int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        QJsonArray rows;
        do {
            // Reports pile up over the run, so the last one may answer an earlier command. Only a
            // count that grew shows a new one: with 4 before and 5 after, the fifth is read; with
            // 4 and 4, the rows of the round before are kept.
            const int before = int(client.reports(QStringLiteral("messages")).size());
            if (!client.command(QStringLiteral("messages ") + name))
                return rows;
            const QStringList reports = client.reports(QStringLiteral("messages"));
            if (reports.size() > before)
                rows = QJsonDocument::fromJson(reports.last().toUtf8()).array();
            // The condition must cope with an empty array, which it gets when the first round
            // brought no report or one that does not parse.
            if (condition(rows))
                return rows;
            QTest::qWait(200);
        } while (timer.elapsed() < timeoutMs);
        // Running out of time is not a failure here: the last rows are logged and returned, so a
        // caller has to check them again itself.
        qWarning().noquote() << "the conversation shows:" << QJsonDocument(rows).toJson(QJsonDocument::Compact);
        return rows;
    }

    // Gives the first match, or an empty object that callers test with isEmpty. A missing key
    // reads as an empty string, so searching for an empty value would also match rows without the
    // key.
    static QJsonObject rowWith(const QJsonArray &rows, const QString &key, const QString &value)
    {
        for (const QJsonValue &row : rows) {
            if (row.toObject().value(key).toString() == value)
                return row.toObject();
        }
        return {};
    }

    static std::function<bool(const QJsonArray &)> showsBody(const QString &body,
                                                             const std::function<bool(const QJsonObject &)> &also = {})
    {
        // Body and extra check are captured by value, because the returned condition outlives the
        // arguments. A lambda passed as the extra check may still refer to the caller's locals, so
        // the condition must not leave that scope.
        return [body, also](const QJsonArray &rows) {
            const QJsonObject row = rowWith(rows, QStringLiteral("body"), body);
            // A row whose id starts with tmp/ does not count yet; the wait goes on until the text
            // is shown under another id.
            return !row.isEmpty() && !row.value(QStringLiteral("eventId")).toString().startsWith(QLatin1String("tmp/"))
                   && (!also || also(row));
        };
    }

    // The server's logged chat events with that payload check.
    QList<vx::proto::event::Event> logged(const std::function<bool(const vx::proto::event::Event &)> &which) const
    {
        // The filter alone limits the result, which is not narrowed to the running journey, so it
        // should name a text or an event id.
        QList<vx::proto::event::Event> found;
        for (const auto &event : m_server.appendedEvents()) {
            if (which(event))
                found.append(event);
        }
        return found;
    }

    QList<vx::proto::event::Event> loggedTexts(const QString &text) const
    {
        // The payload case is tested first because protobuf returns a default message, with an
        // empty text, for a field that is not set.
        return logged([&](const vx::proto::event::Event &e) {
            return e.payload().has_chat_textmessage()
                   && QString::fromStdString(e.payload().chat_textmessage().message()) == text;
        });
    }

    // Sends a text from the desk client; its logged event.
    QString sendText(const QString &text)
    {
        // An empty result stands for both failures: the command was refused, or the text was not
        // logged in time.
        if (!m_desk->command(QStringLiteral("chat %1 %2").arg(m_maria, text)))
            return QString();
        // Waits for exactly one event. A text already sent earlier in the run would make it two
        // and the wait would fail, so a new journey needs a new text.
        if (!QTest::qWaitFor([&] { return loggedTexts(text).size() == 1; }, 60000))
            return QString();
        return QString::fromStdString(loggedTexts(text).first().name());
    }

private slots:
    void initTestCase()
    {
        QString error;
        const bool ready = m_e2e.setUpTwoSessions(
                [this](vxtest::TestServer &server) {
                    server.setChatState(true);
                    // Maria's answers are what the text and react journeys wait for, with the
                    // wording that colleagueReply gives for the text sent.
                    server.addAnsweringColleague(m_maria, 1500);
                },
                &m_desk, &m_laptop, &error);
        VX_E2E_REQUIRE(ready, error);
    }

    // Only lends the clients; the unique pointers keep them. QtTest calls this after a failed
    // initTestCase too, when a pointer may still be null.
    void cleanupTestCase() { m_e2e.tearDown({m_desk.get(), m_laptop.get()}); }

    void journeys_data()
    {
        // The value selects the branch in journeys. A new row needs a branch there, as an unknown
        // value runs no checks.
        QTest::addColumn<QString>("journey");
        QTest::newRow("send and receive a chat text") << "text";
        QTest::newRow("react to a colleague's text") << "react";
        QTest::newRow("delete a sent text") << "delete";
        QTest::newRow("send a file and open it") << "file";
    }

    void journeys()
    {
        QFETCH(QString, journey);
        QVERIFY(m_desk && m_laptop);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        if (journey == QLatin1String("text")) {
            const QString text = QStringLiteral("are you in the office today?");
            const QString id = sendText(text);
            QVERIFY(!id.isEmpty());
            // Sent, with the server's id, in both sessions; the colleague's
            // reply, reaction and read mark reach both.
            const QString reply = vxtest::TestServer::colleagueReply(text);
            for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
                // One condition for everything the text sets off: the sent row with the server's
                // id and the thumbs-up, and the reply as an inbound row. Each showsBody call
                // builds a check that is applied at once to the same rows.
                const QJsonArray rows = messagesWhen(*client, m_maria, [&](const QJsonArray &r) {
                    return showsBody(text,
                                     [&](const QJsonObject &row) {
                                         return row.value(QStringLiteral("eventId")).toString() == id
                                                && row.value(QStringLiteral("outbound")).toBool()
                                                && row.value(QStringLiteral("reactions"))
                                                           .toArray()
                                                           .contains(QStringLiteral("\U0001F44D"));
                                     })(r)
                           && showsBody(reply, [](const QJsonObject &row) {
                                  return !row.value(QStringLiteral("outbound")).toBool();
                              })(r);
                });
                // Checked again after the wait, because messagesWhen also returns when its time is
                // up.
                const QJsonObject sent = rowWith(rows, QStringLiteral("body"), text);
                QCOMPARE(sent.value(QStringLiteral("eventId")).toString(), id);
                QVERIFY(!rowWith(rows, QStringLiteral("body"), reply).isEmpty());
                // One row per text: the session that sent it keeps its own.
                int copies = 0;
                // Each comparison adds 0 or 1. A local row left beside the one from the server
                // would make it 2.
                for (const QJsonValue &row : rows)
                    copies += row.toObject().value(QStringLiteral("body")).toString() == text;
                QCOMPARE(copies, 1);
            }
            QCOMPARE(loggedTexts(text).first().target(), m_maria.toStdString());
            // Two sessions are signed in for the user, yet the text must be answered once.
            QCOMPARE(loggedTexts(reply).size(), 1);
        } else if (journey == QLatin1String("react")) {
            const QString text = QStringLiteral("lunch at noon?");
            QVERIFY(!sendText(text).isEmpty());
            const QString reply = vxtest::TestServer::colleagueReply(text);
            // The react command names its target by text, so the reply has to reach the desk
            // first.
            QVERIFY(!messagesWhen(*m_desk, m_maria, showsBody(reply)).isEmpty());
            const QString emoji = QStringLiteral("\U0001F602");
            QVERIFY(m_desk->command(QStringLiteral("react %1 %2").arg(emoji, reply)));
            const QString replyId = QString::fromStdString(loggedTexts(reply).first().name());
            // The macro evaluates the expression anew on each try, so the log is read afresh. Both
            // the reply's id and the user as source must match.
            QTRY_COMPARE_WITH_TIMEOUT(logged([&](const vx::proto::event::Event &e) {
                                          return e.payload().has_chat_reaction()
                                                 && e.payload().chat_reaction().name() == replyId.toStdString()
                                                 && e.source() == m_own.toStdString();
                                      }).size(),
                                      1, 60000);
            for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
                const QJsonArray rows = messagesWhen(*client, m_maria, showsBody(reply, [&](const QJsonObject &row) {
                    return row.value(QStringLiteral("reactions")).toArray().contains(emoji);
                }));
                const bool shown = rowWith(rows, QStringLiteral("body"), reply)
                                           .value(QStringLiteral("reactions"))
                                           .toArray()
                                           .contains(emoji);
                // Prints what the client has stored before the check fails, which separates a
                // reaction that never arrived from one that is stored but not shown. IFNULL is
                // needed because joining with NULL in SQL gives NULL and would lose the whole
                // line.
                if (!shown)
                    qWarning().noquote()
                            << (client == m_desk.get() ? "desk" : "laptop") << "stored reactions:"
                            << client->query(QStringLiteral(
                                       "SELECT event_id || ' ' || IFNULL(sender_id, 'null') || ' ' || receiving_event_id || ' ' || reaction FROM emojireaction"))
                            << "own roster rows:"
                            << client->query(QStringLiteral("SELECT id || ' ' || name FROM roster WHERE name LIKE ?"),
                                             {QStringLiteral("%user-42%")});
                QVERIFY2(shown, qPrintable(tag));
            }
        } else if (journey == QLatin1String("delete")) {
            const QString text = QStringLiteral("sent to the wrong person");
            const QString id = sendText(text);
            QVERIFY(!id.isEmpty());
            // Waits for the text in both views before deleting it, since its absence would also
            // hold for a view it had not reached yet.
            QVERIFY(!messagesWhen(*m_laptop, m_maria, showsBody(text)).isEmpty());
            QVERIFY(!messagesWhen(*m_desk, m_maria, showsBody(text)).isEmpty());
            QVERIFY(m_desk->command(QStringLiteral("delete ") + text));
            // A deletion is an event of its own that names the id of the text's event.
            QTRY_COMPARE_WITH_TIMEOUT(logged([&](const vx::proto::event::Event &e) {
                                          return e.payload().has_chat_deletedmessage()
                                                 && e.payload().chat_deletedmessage().name() == id.toStdString();
                                      }).size(),
                                      1, 60000);
            for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
                // showsBody only waits for a row to appear, so the opposite condition is written
                // out here.
                const QJsonArray rows = messagesWhen(*client, m_maria, [&](const QJsonArray &r) {
                    return rowWith(r, QStringLiteral("body"), text).isEmpty();
                });
                QVERIFY(rowWith(rows, QStringLiteral("body"), text).isEmpty());
            }
        } else if (journey == QLatin1String("file")) {
            const QString fileName = QStringLiteral("minutes.bin");
            const QString path = m_e2e.filePath(fileName);
            QByteArray content(256 * 1024, Qt::Uninitialized);
            // The fixed seed gives the same bytes on each run. fillRange counts 32-bit words:
            // 262144 bytes are 65536 words. The size must stay a multiple of 4, or the last bytes
            // would remain uninitialised.
            QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
            // Closing writes out what QFile still buffers; the client gets only the path and must
            // find the full content there.
            file.close();
            QVERIFY(m_desk->command(QStringLiteral("file %1 %2").arg(m_maria, path)));
            // Counts the files of the whole run, so another journey that uploads one would break
            // this and the choice of the first key below.
            QTRY_COMPARE_WITH_TIMEOUT(m_server.chatFiles().size(), 1, 60000);
            const QString id = m_server.chatFiles().keys().first();
            QVERIFY(m_server.chatFiles().value(id) == content);
            for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
                // The key the server stores the file under is also the event id of its row. While
                // that row is missing, the name reads as empty and the wait goes on.
                const QJsonArray rows = messagesWhen(*client, m_maria, [&](const QJsonArray &r) {
                    return rowWith(r, QStringLiteral("eventId"), id).value(QStringLiteral("fileName")).toString()
                           == fileName;
                });
                QCOMPARE(rowWith(rows, QStringLiteral("eventId"), id).value(QStringLiteral("fileName")).toString(),
                         fileName);
            }
            // Opened on the other machine: fetched through the asset request.
            QVERIFY(m_laptop->command(QStringLiteral("open-file ") + fileName));
            const QJsonArray rows = messagesWhen(*m_laptop, m_maria, [&](const QJsonArray &r) {
                return !rowWith(r, QStringLiteral("eventId"), id)
                                .value(QStringLiteral("localFile"))
                                .toString()
                                .isEmpty();
            });
            QString local = rowWith(rows, QStringLiteral("eventId"), id).value(QStringLiteral("localFile")).toString();
            if (local.isEmpty()) {
                m_laptop->tail();
                QByteArrayList transfer;
                // Keeps only the lines about the transfer; "ownload" matches the word with a
                // capital or a small d.
                for (const QByteArray &line : m_laptop->output.split('\n')) {
                    if (line.contains("FileTransfer") || line.contains("ownload") || line.contains("Asset")
                        || line.contains("open-file"))
                        transfer << line;
                }
                qWarning().noquote()
                        << "asset requests:"
                        << m_server.receivedOfCase(vx::proto::message::ClientMessage::kGetAssetRequest).size()
                        << "the laptop's file transfer:\n"
                        << transfer.join('\n');
            }
            if (local.startsWith(QLatin1String("file:")))
                local = QUrl(local).toLocalFile();
            QFile fetched(local);
            QVERIFY2(fetched.open(QIODevice::ReadOnly), qPrintable(local));
            QVERIFY(fetched.readAll() == content);
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TstChatE2e)
#include "tst_chat_e2e.moc"
