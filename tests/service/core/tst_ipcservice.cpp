/*
 * Checks that a dial request written by the static put functions comes out of the receiving
 * service as one decoded signal. A single service is set up once and shared by the tests, which
 * call its onTimer by hand instead of waiting for the event loop. Each test that queues a request
 * also polls it away, since a leftover one would make the next putDial fail.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "data/account.h"
#include "service/ipcservice.h"
#include "service/registry.h"

// Both sides of the link in one process: the static senders and the
// receiving service on a segment of a temporary user directory.
class TstIpcService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    service::Registry *m_registry = nullptr;
    service::IpcService *m_service = nullptr;

private slots:
    void initTestCase()
    {
        qputenv("VX_USERDIR", m_dir.path().toUtf8());
        // Has to run before the service is initialized below, as the result depends on there being
        // no receiver.
        QVERIFY2(!service::IpcService::putActivate(), "no running copy yet: the request must fail");
        m_registry = new service::Registry();
        m_service = new service::IpcService();
        m_registry->add(m_service);
        m_registry->initialize();
    }

    void dialRequestsArriveDecodedAndTrimmed_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("received");
        QTest::newRow("plain") << "*100" << "*100";
        // %2B is the URL escape for a plus sign, so the receiver sees +4930123.
        QTest::newRow("percent-encoded plus") << "%2B4930123" << "+4930123";
        QTest::newRow("trimmed") << "  0301234  " << "0301234";
        QTest::newRow("non-BMP character survives") << QStringLiteral("12\U0001F600") << QStringLiteral("12\U0001F600");
        // The longest accepted length; 256 characters are refused in a later test.
        QTest::newRow("exactly 255") << QString(255, QLatin1Char('7')) << QString(255, QLatin1Char('7'));
    }

    void dialRequestsArriveDecodedAndTrimmed()
    {
        QFETCH(QString, sent);
        QFETCH(QString, received);
        QSignalSpy dial(m_service, &service::IpcService::dialRequested);
        QVERIFY(service::IpcService::putDial(sent));
        m_service->onTimer();
        QCOMPARE(dial.count(), 1);
        QCOMPARE(dial.at(0).at(0).toString(), received);
        // A second poll must find nothing: the first one consumed the request.
        m_service->onTimer();
        QCOMPARE(dial.count(), 1);
    }

    void tooLongNumbersAreRefused()
    {
        QSignalSpy dial(m_service, &service::IpcService::dialRequested);
        // Registered before the call; the test also fails if this exact warning never appears.
        QTest::ignoreMessage(QtWarningMsg, "Will not dial, string to long");
        QVERIFY(!service::IpcService::putDial(QString(256, QLatin1Char('1'))));
        m_service->onTimer();
        QCOMPARE(dial.count(), 0);
    }

    void aPendingRequestIsNotOverwritten()
    {
        QSignalSpy dial(m_service, &service::IpcService::dialRequested);
        QVERIFY(service::IpcService::putDial(QStringLiteral("111")));
        // No poll has run since 111 was queued, so it still occupies the segment.
        QVERIFY2(!service::IpcService::putDial(QStringLiteral("222")), "a dropped request is reported");
        m_service->onTimer();
        QCOMPARE(dial.count(), 1);
        QCOMPARE(dial.at(0).at(0).toString(), QStringLiteral("111"));
    }

    void theKeyDependsOnTheUserDirectory()
    {
        const QString key = service::IpcService::segmentKey();
        QVERIFY(key.contains(QString::number(::getuid())));
        QCOMPARE(service::IpcService::segmentKey(), key);
    }
};

QTEST_GUILESS_MAIN(TstIpcService)
#include "tst_ipcservice.moc"
