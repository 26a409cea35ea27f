/*
 * Runs the util helpers for threads, random numbers, signal emission, port checks, proxy lookup
 * and platform names, with one test slot per behaviour. The class has no data members, so each
 * slot can be run alone. Where a helper works per thread or from the pool, the slot brings in the
 * second thread itself and waits for it before comparing results. The proxy slot also sets process
 * environment variables, which it removes at its end.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>

#include "util/emitter.h"
#include "util/platform.h"
#include "util/proxydetector.h"
#include "util/random.h"
#include "util/tcpportchecker.h"
#include "util/threadparent.h"

class Published : public QObject
{
    Q_OBJECT
public:
    int slotCalls = 0;
signals:
    void ping();
    void withArgument(int value);
public slots:
    void touch() { ++slotCalls; }
};

class TestPlatformHelpers : public QObject
{
    Q_OBJECT

private slots:
    void threadParentIsPerThreadAndTakesItsChildrenAlong()
    {
        QObject *mine = util::threadParent();
        QCOMPARE(util::threadParent(), mine);

        QObject *theirs = nullptr;
        QObject *theirsAgain = nullptr;
        // Atomic because the worker may set it after wait() has returned, while this thread polls
        // it. The two plain pointers are written before the worker ends, so wait() orders those
        // writes before the reads below.
        std::atomic<bool> childDeleted = false;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            theirs = util::threadParent();
            theirsAgain = util::threadParent();
            auto *child = new QObject(util::threadParent());
            // With no receiver object the lambda runs directly in the thread that destroys the
            // child, so the worker needs no event loop.
            QObject::connect(child, &QObject::destroyed, [&childDeleted] { childDeleted = true; });
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        QVERIFY(theirs);
        QCOMPARE(theirsAgain, theirs);
        QVERIFY(theirs != mine);
        // Deleted with its thread's parent, when the thread's own objects
        // go, which may be just after wait() has returned.
        QTRY_VERIFY_WITH_TIMEOUT(childDeleted.load(), 5000);
    }

    // A length of zero or less and an empty alphabet must both give an empty string: -3 yields
    // length 0, and so do 4 characters drawn from nothing.
    void randomString_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<int>("expectedLength");
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        QTest::newRow("four letters") << 4 << letters << 4;
        QTest::newRow("long") << 500 << letters << 500;
        QTest::newRow("zero") << 0 << letters << 0;
        QTest::newRow("negative") << -3 << letters << 0;
        QTest::newRow("empty alphabet") << 4 << QString() << 0;
    }

    void randomString()
    {
        QFETCH(int, length);
        QFETCH(QString, alphabet);
        const QString s = util::randomString(length, alphabet);
        QTEST(int(s.size()), "expectedLength");
        for (const QChar c : s)
            QVERIFY(alphabet.contains(c));
    }

    void randomDrawsStayInRangeAndCoverIt()
    {
        QCOMPARE(util::randomInt(7, 7), 7);
        QSet<int> seen;
        // Both bounds are inclusive, so -2 to 3 holds six values. With even draws the chance that
        // 2000 of them miss one is about 6 * (5/6)^2000, below 1 in 10^150, so the coverage check
        // does not fail by luck.
        for (int i = 0; i < 2000; ++i) {
            const int v = util::randomInt(-2, 3);
            QVERIFY(v >= -2 && v <= 3);
            seen.insert(v);
        }
        QCOMPARE(seen.size(), 6);
    }

    void generatorsArePerThreadAndSeededDifferently()
    {
        std::mt19937 *mine = &util::randomGenerator();
        QCOMPARE(&util::randomGenerator(), mine);
        std::mt19937 *theirs = nullptr;
        std::mt19937 theirCopy;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            theirs = &util::randomGenerator();
            // Copied inside the worker, as its generator may be gone once the thread has ended.
            // Comparing mt19937 objects compares their whole state, not just the next number.
            theirCopy = *theirs;
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        QVERIFY(theirs != mine);
        QVERIFY(theirCopy != *mine);
    }

    void emitterEmitsSignalsOnly()
    {
        util::Emitter emitter;
        Published target;
        QSignalSpy ping(&target, &Published::ping);
        QSignalSpy withArgument(&target, &Published::withArgument);
        const QMetaObject *meta = target.metaObject();

        emitter.emitSignal(&target, meta->indexOfSignal("ping()"));
        QCOMPARE(ping.size(), 1);

        // A slot, a signal that needs an argument and indices that name no
        // method are refused.
        emitter.emitSignal(&target, meta->indexOfSlot("touch()"));
        emitter.emitSignal(&target, meta->indexOfMethod("deleteLater()"));
        emitter.emitSignal(&target, meta->indexOfSignal("withArgument(int)"));
        emitter.emitSignal(&target, meta->methodCount());
        emitter.emitSignal(&target, -1);
        QCOMPARE(target.slotCalls, 0);
        QCOMPARE(withArgument.size(), 0);
        QCOMPARE(ping.size(), 1);

        // An announced message that never arrives fails the test, so this line also proves that
        // the null target is reported.
        QTest::ignoreMessage(QtCriticalMsg, "Tried to call emitter with nullpointer callsite");
        emitter.emitSignal(nullptr, meta->indexOfSignal("ping()"));
    }

    void portCheckerRemembersTheLastSuccess()
    {
        TcpPortChecker checker;
        QCOMPARE(checker.localProtocol(), -1);
        QCOMPARE(checker.peerProtocol(), -1);
        QVERIFY(checker.peerAddress().isNull());

        QTcpServer server;
        // Port 0 lets the system choose a free port. The listening socket's backlog completes the
        // connection, so nothing has to accept it while check() blocks.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QVERIFY(checker.check(QStringLiteral("127.0.0.1"), server.serverPort(), 1000));
        QCOMPARE(checker.localProtocol(), int(QAbstractSocket::IPv4Protocol));
        QCOMPARE(checker.peerProtocol(), int(QAbstractSocket::IPv4Protocol));
        QCOMPARE(checker.peerAddress(), QHostAddress(QHostAddress::LocalHost));

        // A port that was just in use and is now closed refuses at once.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        // Read before close(), since serverPort() gives 0 once the server no longer listens.
        const quint16 closedPort = closed.serverPort();
        closed.close();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Timeout when checking \"127.0.0.1\" : \\d+ after  1000$"));
        QVERIFY(!checker.check(QStringLiteral("127.0.0.1"), closedPort, 1000));
        // A failed check keeps the answers of the last success instead of going back to -1 and a
        // null address.
        QCOMPARE(checker.peerAddress(), QHostAddress(QHostAddress::LocalHost));
        QCOMPARE(checker.localProtocol(), int(QAbstractSocket::IPv4Protocol));
    }

    void proxyDetectorAnswersFromThePool()
    {
        // The system configuration on Linux comes from the environment (Qt's
        // own reader takes https_proxy, libproxy http_proxy).
        qputenv("https_proxy", "http://127.0.0.1:3129");
        qputenv("http_proxy", "http://127.0.0.1:3129");
        qunsetenv("no_proxy");
        qunsetenv("NO_PROXY");
        util::ProxyDetector detector(QStringLiteral("server.example"));
        QList<QNetworkProxy> answer;
        // Queued, so the lambda writes answer in the test's thread while the QTRY loops process
        // events, not in the pool thread. The spy can therefore count the signal before answer is
        // filled, which is why both are awaited.
        connect(
                &detector, &util::ProxyDetector::proxiesDetected, this,
                [&](const QList<QNetworkProxy> &proxies) { answer = proxies; }, Qt::QueuedConnection);
        QSignalSpy spy(&detector, &util::ProxyDetector::proxiesDetected);
        QThreadPool::globalInstance()->start(&detector, 0);
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!answer.isEmpty(), 20000);
        QCOMPARE(answer.first().port(), quint16(3129));
        QCOMPARE(answer.first().hostName(), QStringLiteral("127.0.0.1"));
        // The detector is itself the runnable and lives in this stack frame, so the pool must be
        // done with it before the function returns.
        QThreadPool::globalInstance()->waitForDone(10000);
        qunsetenv("https_proxy");
        qunsetenv("http_proxy");
    }

    void platformNames()
    {
        QCOMPARE(util::platform::osName(), QStringLiteral("linux"));
        QCOMPARE(util::platform::hostName(), QSysInfo::machineHostName());
    }
};

QTEST_GUILESS_MAIN(TestPlatformHelpers)
#include "tst_platformhelpers.moc"
