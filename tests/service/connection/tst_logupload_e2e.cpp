// The log upload through the real websocket transport to the test server.

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtTest>

#include "clientfixture.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "logging.pb.h"
#include "service/log/loggingservice.h"

using data::Account;

Q_LOGGING_CATEGORY(lcUploadTest, "test.upload")

class TestLogUploadEndToEnd : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    QPointer<service::log::LoggingService> m_logging;
    // Our records' texts per uploaded batch.
    QList<QStringList> m_batches;
    // When the client handed each batch to the connection: the pacing is the
    // client's, and the server's receipt of it may bunch on a loaded machine.
    QList<qint64> m_sent;
    QElapsedTimer m_clock;

    int uploaded() const
    {
        int count = 0;
        for (const QStringList &batch : m_batches)
            count += int(batch.size());
        return count;
    }

private slots:
    void initTestCase()
    {
        m_clock.start();
        connect(&m_client.server, &vxtest::TestServer::messageReceived, this,
                [this](const vx::proto::message::ClientMessage &msg) {
                    if (msg.msg_case() != vx::proto::message::ClientMessage::kLogMessagesEvent)
                        return;
                    QStringList ours;
                    for (const auto &record : msg.log_messages_event().messages()) {
                        const QString text = QString::fromStdString(record.message());
                        if (text.startsWith(QLatin1String("upload ")))
                            ours.append(text.section(QLatin1Char(' '), 0, 1));
                    }
                    if (ours.isEmpty())
                        return;
                    m_batches.append(ours);
                });
        QVERIFY(m_client.start([this] {
            auto *logging = new service::log::LoggingService();
            logging->setPriority(1);
            m_client.registry->add(logging);
            m_logging = logging;
            connect(logging, &service::log::LoggingService::setLastSentRowIdAsync, this,
                    [this] { m_sent.append(m_clock.elapsed()); });
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 20000);
    }

    void cleanupTestCase() { m_client.stop(); }

    void noUploadWhileACallExists()
    {
        auto call = data::call::PhonecallPtr::create();
        m_client.account()->calls()->add(call);
        qCCritical(lcUploadTest) << "upload held";
        m_logging->writer()->flushNow();
        m_logging->sendLogs();
        QTest::qWait(600);
        QCOMPARE(uploaded(), 0);
        QCOMPARE(m_logging->sendTimer().interval(), 10000);

        call->finish(false);
        m_logging->sendLogs();
        QTRY_COMPARE_WITH_TIMEOUT(uploaded(), 1, 5000);
        QCOMPARE(m_batches.constFirst().constFirst(), QStringLiteral("upload held"));
        m_batches.clear();
    }

    void batchesOf250Every250Milliseconds()
    {
        for (int i = 0; i < 600; ++i)
            qCCritical(lcUploadTest).noquote() << QStringLiteral("upload %1").arg(i, 3, 10, QLatin1Char('0'));
        m_logging->writer()->flushNow();
        m_sent.clear();
        // A tick of the short interval still due from an earlier batch does
        // not hurry the next one.
        m_logging->sendTimer().start(50);
        m_logging->sendLogs();
        QTRY_COMPARE_WITH_TIMEOUT(uploaded(), 600, 10000);
        QCOMPARE(m_batches.size(), 3);
        QCOMPARE(m_batches.at(0).size(), 250);
        QCOMPARE(m_batches.at(1).size(), 250);
        QCOMPARE(m_batches.at(2).size(), 100);
        QStringList all;
        for (const QStringList &batch : std::as_const(m_batches))
            all += batch;
        for (int i = 0; i < 600; ++i)
            QCOMPARE(all.at(i), QStringLiteral("upload %1").arg(i, 3, 10, QLatin1Char('0')));
        // The next batch waits for the stored marker and the 250 ms timer.
        QVERIFY(m_sent.size() >= 3);
        QVERIFY2(m_sent.at(1) - m_sent.at(0) >= 200, qPrintable(QString::number(m_sent.at(1) - m_sent.at(0))));
        QVERIFY2(m_sent.at(2) - m_sent.at(1) >= 200, qPrintable(QString::number(m_sent.at(2) - m_sent.at(1))));
        // The pass after the last batch finds nothing: back to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(m_logging->sendTimer().interval(), 10000, 20000);
        QTest::qWait(500);
        QCOMPARE(uploaded(), 600);
    }
};

QTEST_MAIN(TestLogUploadEndToEnd)
#include "tst_logupload_e2e.moc"
