/*
 * Writes a note and then sets a label on one journal entry from the desk client, and checks the
 * server's record and the details both clients show. The entry is posted while the deployment is
 * set up, and its name in m_entry ties commands, server records and views together. journalWhen
 * polls the details, and holds looks for a value in one of their lists. The server keeps notes and
 * labels in the same list, so the note journey, which expects exactly one item, has to run before
 * the label journey, which reads the last.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "e2eclient.h"

// Journal journeys on the real program (tests/support/e2eclient.h): the user
// signed in on two machines against a server that keeps the journal's notes
// and labels for the run. Each journey is driven through the journal's
// views of the first client; it checks what the views of both clients show
// and what the server recorded.
class TstJournalE2e : public QObject
{
    Q_OBJECT

    vxtest::E2eDeployment m_e2e;
    vxtest::TestServer &m_server = m_e2e.server;
    // Filled by setUpTwoSessions and null before that, which journeys checks first.
    std::unique_ptr<vxtest::E2eClient> m_desk;
    std::unique_ptr<vxtest::E2eClient> m_laptop;
    // Set inside the setup callback from what postJournalEntry returns; both journeys need it.
    QString m_entry;

    // What the entry's details show once the condition holds (polled).
    static QJsonObject journalWhen(vxtest::E2eClient &client, const QString &entry,
                                   const std::function<bool(const QJsonObject &)> &condition, int timeoutMs = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        QJsonObject shown;
        do {
            // A later count above this one proves that the details were reported anew; otherwise
            // the object of the previous round is tested again.
            const int before = int(client.reports(QStringLiteral("journal")).size());
            if (!client.command(QStringLiteral("journal ") + entry, 30000))
                return shown;
            const QStringList reports = client.reports(QStringLiteral("journal"));
            if (reports.size() > before)
                shown = QJsonDocument::fromJson(reports.last().toUtf8()).object();
            if (condition(shown))
                return shown;
            QTest::qWait(200);
        } while (timer.elapsed() < timeoutMs);
        // Reached only when the time is up. The last details are still returned, so callers repeat
        // their check on them.
        qWarning().noquote() << "the details show:" << QJsonDocument(shown).toJson(QJsonDocument::Compact);
        return shown;
    }

    // Matches whole list items: "ACME-42" does not find "Customer: ACME-42". A missing key reads
    // as an empty list and gives false.
    static bool holds(const QJsonObject &shown, const QString &key, const QString &value)
    {
        return shown.value(key).toArray().contains(value);
    }

private slots:
    void initTestCase()
    {
        QString error;
        const bool ready = m_e2e.setUpTwoSessions(
                [this](vxtest::TestServer &server) {
                    server.setJournalState(true);
                    // The label journey sets the second of these by its name.
                    server.setJournalLabels({QStringLiteral("Callback"), QStringLiteral("Customer")});
                    server.setFailUnanswered(true);
                    vx::proto::call::JournalEntry call;
                    call.set_inbound(true);
                    call.set_result(vx::proto::call::RESULT_HANGUP);
                    call.set_number("0301234567");
                    call.set_display_name("Anna Schmidt");
                    call.set_duration(95);
                    call.set_annotatable(true);
                    call.set_record("vxrs/chain-e2e-1/1");
                    m_entry = server.postJournalEntry(call, QStringLiteral("trunks/trunk-1"));
                },
                &m_desk, &m_laptop, &error);
        VX_E2E_REQUIRE(ready, error);
    }

    void cleanupTestCase() { m_e2e.tearDown({m_desk.get(), m_laptop.get()}); }

    void journeys_data()
    {
        QTest::addColumn<QString>("journey");
        QTest::newRow("write a journal note") << "note";
        QTest::newRow("set a label and find the entry by it") << "label";
    }

    void journeys()
    {
        QFETCH(QString, journey);
        QVERIFY(m_desk && m_laptop);
        if (journey == QLatin1String("note")) {
            const QString text = QStringLiteral("Called back, she orders on Monday");
            // The result is kept first, so that the desk's last output can be printed before the
            // check ends the journey.
            const bool noted = m_desk->command(QStringLiteral("journal-note %1 %2").arg(m_entry, text), 30000);
            if (!noted)
                qWarning().noquote() << "the desk printed last:\n" << m_desk->tail(150);
            QVERIFY(noted);
            QTRY_COMPARE_WITH_TIMEOUT(m_server.journalNotes().size(), 1, 60000);
            QCOMPARE(QString::fromStdString(m_server.journalNotes().first().message().message()), text);
            QCOMPARE(QString::fromStdString(m_server.journalNotes().first().event_name()), m_entry);
            // Saved: the field is empty on the desk, and both machines show
            // the note in the entry's comments.
            const QJsonObject desk = journalWhen(*m_desk, m_entry, [&](const QJsonObject &shown) {
                return holds(shown, QStringLiteral("notes"), text)
                       && shown.value(QStringLiteral("input")).toString().isEmpty();
            });
            QVERIFY(holds(desk, QStringLiteral("notes"), text));
            QCOMPARE(desk.value(QStringLiteral("input")).toString(), QString());
            QVERIFY(!desk.value(QStringLiteral("notSaved")).toBool());
            // The text was never typed on this machine, so only the note itself is awaited.
            const QJsonObject laptop = journalWhen(*m_laptop, m_entry, [&](const QJsonObject &shown) {
                return holds(shown, QStringLiteral("notes"), text);
            });
            QVERIFY(holds(laptop, QStringLiteral("notes"), text));
        } else if (journey == QLatin1String("label")) {
            QVERIFY(m_desk->command(QStringLiteral("journal-label %1 Customer ACME-42").arg(m_entry), 30000));
            // The list is tested for being empty first, because last() needs an item. While the
            // newest item does not carry exactly one label operation, the wait goes on.
            QTRY_VERIFY_WITH_TIMEOUT(!m_server.journalNotes().isEmpty()
                                             && m_server.journalNotes().last().label_operations_size() == 1,
                                     60000);
            // A copy, so it does not depend on how long the list it comes from lives.
            const vx::proto::call::LabelOp operation = m_server.journalNotes().last().label_operations(0);
            QCOMPARE(QString::fromStdString(operation.display_name()), QStringLiteral("Customer"));
            QCOMPARE(QString::fromStdString(operation.value()), QStringLiteral("ACME-42"));
            // The details show name and value joined by a colon and a space.
            const QString label = QStringLiteral("Customer: ACME-42");
            for (vxtest::E2eClient *client : {m_desk.get(), m_laptop.get()}) {
                const QJsonObject shown = journalWhen(*client, m_entry, [&](const QJsonObject &s) {
                    return holds(s, QStringLiteral("labels"), label);
                });
                QVERIFY(holds(shown, QStringLiteral("labels"), label));
            }
            // Found by its label's value in the journal's search.
            QStringList listed;
            // The macro runs the lambda again on each try, so each try sends a new search and a
            // slow index or a late report only costs another round.
            QTRY_VERIFY_WITH_TIMEOUT(
                    [&] {
                        const int before = int(m_laptop->reports(QStringLiteral("journal-list")).size());
                        if (!m_laptop->command(QStringLiteral("journal-search ACME-42")))
                            return false;
                        const QStringList reports = m_laptop->reports(QStringLiteral("journal-list"));
                        if (reports.size() <= before)
                            return false;
                        // Emptied on each try, or names from an earlier one would be listed twice
                        // and break the exact comparison below.
                        listed.clear();
                        for (const QJsonValue &name : QJsonDocument::fromJson(reports.last().toUtf8()).array())
                            listed << name.toString();
                        return listed.contains(m_entry);
                    }(),
                    60000);
            // The search must give this entry and nothing else.
            QCOMPARE(listed, QStringList{m_entry});
        }
    }
};

QTEST_MAIN(TstJournalE2e)
#include "tst_journal_e2e.moc"
