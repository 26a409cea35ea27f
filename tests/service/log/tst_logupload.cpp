// Selection and batching of the log records that go up to the server.

#include <QDateTime>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/logwriteworker.h"
#include "logging.pb.h"
#include "service/log/loggingservice.h"
#include "service/registry.h"

using service::log::LoggingService;
using Messages = google::protobuf::RepeatedPtrField<vx::proto::logging::LogMessage>;

// Writes records through a real LogWriteWorker into a SQLite file and checks what
// LoggingService::getLogs() picks from it over a second connection. The registry and service live
// for the whole run, while init() gives every case its own file, writer and reading connection. A
// case calls write(), then drain(), which flushes the writer and repeats read, collect and
// mark-as-sent until the service reports nothing left. The position of the last sent row is kept
// in the log file itself, so a case starts from zero only because its file is new.
class TestLogUpload : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers both the log file and the reading connection, so the first case gets log1.db and RO1
    // and no name is used twice.
    int m_files = 0;
    QString m_path;
    std::unique_ptr<data::LogWriteWorker> m_writer;
    LogDbConfig m_read;
    service::Registry *m_registry = nullptr;
    LoggingService *m_service = nullptr;

    static qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

    // The fixed arguments show up again in what is sent: "desktop" as the category prefix, 42 and
    // 7 in the " pid=42 tid=7" ending that the cases compare with.
    void write(qint64 timestamp, QtMsgType level, const QString &category, const QString &message)
    {
        m_writer->writeLog(QStringLiteral("desktop"), QStringLiteral("42"), QStringLiteral("7"), quint64(timestamp),
                           level, category, message);
    }

    // Takes the batches the service would send one after the other, marking
    // each as sent the way the service does.
    QList<Messages> drain()
    {
        // Reading goes through another connection, which sees only what the writer has committed
        // to the file.
        m_writer->flushNow();
        QList<Messages> batches;
        for (;;) {
            const qint64 last = data::LogWriteWorker::readSetting(m_read.database, m_read.logDbKey, 0).toLongLong();
            Messages messages;
            const qint64 max = m_service->getLogs(m_read, &messages, last);
            // A negative result means no record is left to send, so a file with nothing to send
            // gives an empty list, not one empty batch.
            if (max < 0)
                break;
            batches.append(messages);
            // Moves the starting point of the next pass; without it getLogs() would be asked for
            // the same rows again.
            m_writer->setLastSentRowId(max, m_read.logDbKey);
            // Ends the loop if the mark ever stops advancing, so such an error shows as a wrong
            // batch count and not as a hanging test.
            if (batches.size() > 100)
                break;
        }
        return batches;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_registry = new service::Registry();
        m_service = new LoggingService();
        m_registry->add(m_service);
        m_registry->configure();
    }

    void cleanupTestCase() { delete m_registry; }

    // A fresh log file, one writer and one read-only connection per case.
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("log%1.db").arg(++m_files));
        m_writer = std::make_unique<data::LogWriteWorker>();
        // The writer works on its one connection of this name.
        const QString rw = QStringLiteral("mainLogRW");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), rw);
        db.setDatabaseName(m_path);
        m_writer->init({LogDbConfig{db, m_path, rw, QStringLiteral("p~lastTransmitRowid"), true}});
        // Uses the number already raised for the file name above. The writer is set up first
        // because a read-only SQLite connection cannot create a missing file.
        m_read = m_service->buildLogDbConfigs(m_path, QStringLiteral("RO%1").arg(m_files)).constFirst();
        m_service->openStore(m_read.database);
        QVERIFY(m_read.database.isOpen());
    }

    void cleanup()
    {
        m_read.database.close();
        // The writer has to go before its connection is removed: Qt warns about a connection still
        // in use and leaves its queries unusable. The next init() adds the same name again.
        m_writer.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("mainLogRW"));
    }

    void batchesOf250OldestFirstUntilNothingIsLeft()
    {
        const qint64 start = now() - 3600 * 1000;
        for (int i = 0; i < 600; ++i)
            write(start + i, QtCriticalMsg, QStringLiteral("service.Test"), QString::number(i));
        const QList<Messages> batches = drain();
        QCOMPARE(batches.size(), 3);
        QCOMPARE(batches.at(0).size(), 250);
        QCOMPARE(batches.at(1).size(), 250);
        QCOMPARE(batches.at(2).size(), 100);
        // Runs on across the batches, so a gap, a repeat or a swap at a batch border fails too.
        int expected = 0;
        for (const Messages &batch : batches) {
            for (const auto &message : batch)
                QCOMPARE(QString::fromStdString(message.message()), QStringLiteral("%1 pid=42 tid=7").arg(expected++));
        }
    }

    // A batch is chosen by row id and ordered by time, so a record written
    // early with a late time is sent in its own batch and never skipped.
    void recordsWithOutOfOrderTimesAreNotSkipped()
    {
        const qint64 start = now() - 3600 * 1000;
        // Gets the lowest row id but a time about 17 minutes after the others, still in the past.
        // The first batch therefore holds this record and 0 to 248, with this one last; the
        // remaining 51 follow in the second.
        write(start + 1000000, QtCriticalMsg, QStringLiteral("a"), QStringLiteral("late"));
        for (int i = 0; i < 300; ++i)
            write(start + i, QtCriticalMsg, QStringLiteral("a"), QString::number(i));
        const QList<Messages> batches = drain();
        QCOMPARE(batches.size(), 2);
        QCOMPARE(batches.at(0).size() + batches.at(1).size(), 301);
        QCOMPARE(QString::fromStdString(batches.at(0).rbegin()->message()), QStringLiteral("late pid=42 tid=7"));
        qint64 previous = 0;
        for (const auto &message : batches.at(0)) {
            // Seconds and nanoseconds back to milliseconds: 5 s and 250000000 ns give 5250.
            const qint64 ms = message.timestamp().seconds() * 1000 + message.timestamp().nanos() / 1000000;
            QVERIFY(ms >= previous);
            previous = ms;
        }
    }

    void selection_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("sentCategory");
        QTest::addColumn<int>("sentLength");

        QTest::newRow("critical") << int(QtCriticalMsg) << "ui.Main" << 0 << 10 << true << "desktop.ui.Main" << 10;
        QTest::newRow("fatal") << int(QtFatalMsg) << "ui.Main" << 0 << 10 << true << "desktop.ui.Main" << 10;
        QTest::newRow("warning") << int(QtWarningMsg) << "ui.Main" << 0 << 10 << false << "" << 0;
        // QtInfoMsg is 4, numerically above QtCriticalMsg (2) and QtFatalMsg (3), so a plain "at
        // least critical" comparison would wrongly let this row through.
        QTest::newRow("info") << int(QtInfoMsg) << "ui.Main" << 0 << 10 << false << "" << 0;
        QTest::newRow("statistics, whole text")
                << int(QtInfoMsg) << "_stats.sysinfo" << 0 << 400 << true << "desktop._stats.sysinfo" << 400;
        QTest::newRow("long text cut") << int(QtCriticalMsg) << "ui.Main" << 0 << 260 << true << "desktop.ui.Main"
                                       << 250;
        QTest::newRow("250 characters kept")
                << int(QtCriticalMsg) << "ui.Main" << 0 << 250 << true << "desktop.ui.Main" << 250;
        QTest::newRow("websocket protocol") << int(QtCriticalMsg) << "proto.ws" << 0 << 10 << false << "" << 0;
        QTest::newRow("SIP protocol") << int(QtCriticalMsg) << "proto.sip" << 0 << 10 << false << "" << 0;
        QTest::newRow("older than a week") << int(QtCriticalMsg) << "ui.Main" << 8 << 10 << false << "" << 0;
        QTest::newRow("six days old") << int(QtCriticalMsg) << "ui.Main" << 6 << 10 << true << "desktop.ui.Main" << 10;
        QTest::newRow("no category") << int(QtCriticalMsg) << "" << 0 << 10 << true << "desktop.unknown" << 10;
        // In an SQL LIKE pattern an underscore matches any one character, so an unescaped "_stats"
        // pattern would accept this category as well.
        QTest::newRow("wildcard-like category") << int(QtInfoMsg) << "xstats.a" << 0 << 10 << false << "" << 0;
    }

    void selection()
    {
        QFETCH(int, level);
        QFETCH(QString, category);
        QFETCH(int, ageDays);
        QFETCH(int, length);
        QFETCH(bool, sent);
        QFETCH(QString, sentCategory);
        QFETCH(int, sentLength);

        const QString text(length, QLatin1Char('x'));
        write(QDateTime::currentDateTime().addDays(-ageDays).addSecs(-60).toMSecsSinceEpoch(), QtMsgType(level),
              category, text);
        const QList<Messages> batches = drain();
        QCOMPARE(batches.size(), sent ? 1 : 0);
        if (!sent)
            return;
        QCOMPARE(batches.at(0).size(), 1);
        const auto &message = batches.at(0).Get(0);
        QCOMPARE(QString::fromStdString(message.category()), sentCategory);
        const QString body = QString::fromStdString(message.message());
        QVERIFY(body.endsWith(QStringLiteral(" pid=42 tid=7")));
        // The ending is added after the text is cut and does not count towards the limit: a cut
        // text arrives as 250 + 13 characters.
        const QString shownText = body.chopped(int(QStringLiteral(" pid=42 tid=7").size()));
        QCOMPARE(shownText.size(), sentLength);
        // The dots are part of the 250, so of 260 characters 247 remain, followed by "...".
        if (sentLength < length)
            QVERIFY(shownText.endsWith(QStringLiteral("...")));
    }

    // Checks the hasActiveCall() condition, not an upload; drain() calls getLogs() directly.
    // Finishing the call is enough to clear the condition, with no explicit removal from the list,
    // and it leaves the shared registry without an active call.
    void uploadsWaitWhileACallExists()
    {
        QVERIFY(!m_service->hasActiveCall());
        auto call = data::call::PhonecallPtr::create();
        m_registry->account()->calls()->add(call);
        QVERIFY(m_service->hasActiveCall());
        call->finish(false);
        QVERIFY(!m_service->hasActiveCall());
    }
};

QTEST_MAIN(TestLogUpload)
#include "tst_logupload.moc"
