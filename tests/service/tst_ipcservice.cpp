/*
 * Tests both ends of the IPC link in one process: the static senders play the second start, and an
 * IpcService in a Registry plays the running copy. A request travels from a helper thread over a
 * local socket, is answered while the main thread runs its event loop, and is carried out in
 * onTimer, which the tests call by hand. Tests share one service, one desk device and two
 * environment variables that decide the socket path, so whoever changes the selection, the file
 * mode or the environment has to put it back. Two tests set up a registry of their own.
 */
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "cmd/location/deviceentry.h"
#include "data/account.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelist.h"
#include "service/ipcservice.h"
#include "service/registry.h"

namespace {

// The senders block until the running copy answers, so in one process they
// run on a thread of their own while this one serves the link.
bool fromAnotherThread(const std::function<bool()> &send)
{
    // Three states: -1 while send is running, then 1 for true or 0 for false. The loop below ends
    // at the first answer or after 20 seconds.
    std::atomic<int> result{-1};
    std::thread sender([&] { result = send() ? 1 : 0; });
    QDeadlineTimer deadline(20000);
    while (result == -1 && !deadline.hasExpired())
        QTest::qWait(5);
    // The lambda writes to result by reference, so the thread must have ended before this stack
    // frame goes away.
    sender.join();
    return result == 1;
}

// Lays out a raw record as it goes over the link: the number as 32-bit code points from byte 0,
// the operation as a 32-bit integer at byte 1020, zeros elsewhere. "*100" fills bytes 0 to 15 and
// leaves 16 to 1019 zero. Up to 255 code points fit, since 255 * 4 = 1020.
QByteArray record(qint32 operation, const QString &number)
{
    QByteArray bytes(service::IpcService::kSegmentSize, '\0');
    const QList<uint> codePoints = number.toUcs4();
    if (!codePoints.isEmpty()) // an empty list has no data to copy from
        std::memcpy(bytes.data(), codePoints.constData(), size_t(codePoints.size()) * sizeof(uint));
    std::memcpy(bytes.data() + 1020, &operation, sizeof operation);
    return bytes;
}

// Uses lstat, so a symbolic link would show as a link and not as its target. The -1 for a missing
// path has all type bits set, which matches neither S_ISSOCK nor S_ISDIR, so those checks fail as
// they should.
int modeOf(const QString &path)
{
    struct stat info
    {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode) : -1;
}

} // namespace

// Both sides of the link in one process: the static senders and the
// receiving service on the socket of a temporary user directory.
class TstIpcService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Separate from m_dir, so that a test can tell from the socket's path which of the two
    // directories was chosen.
    QTemporaryDir m_runtime;
    service::Registry *m_registry = nullptr;
    // Not deleted by this class; cleared together with m_registry and not to be used after that.
    service::IpcService *m_service = nullptr;
    // A child of the test object, so the segment stays in existence through all the tests.
    QSharedMemory *m_foreignSegment = nullptr;
    data::DevicePtr m_desk;

    // Builds the name from the user id and the first 24 hex digits, that is 12 bytes, of the
    // SHA-256 of the absolute user directory.
    static QString oldSegmentKey(const QString &userDir)
    {
        const QByteArray hash =
                QCryptographicHash::hash(QDir(userDir).absolutePath().toUtf8(), QCryptographicHash::Sha256).toHex();
        return QStringLiteral("vesmor-ipc-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(24)));
    }

private slots:
    void initTestCase()
    {
        // Both variables must be set before the first IpcService call, because senders and service
        // work out the socket path from them.
        qputenv("VX_USERDIR", m_dir.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        // Has to run before the service starts below. It needs no helper thread, as nobody is
        // there to wait for.
        QVERIFY2(!service::IpcService::putActivate(), "no running copy yet: the request must fail");
        // Someone else's shared-memory segment under the name the link used
        // to have: it must not reach the running copy.
        m_foreignSegment = new QSharedMemory(oldSegmentKey(m_dir.path()), this);
        QVERIFY(m_foreignSegment->create(service::IpcService::kSegmentSize));
        m_registry = new service::Registry();
        m_service = new service::IpcService();
        m_registry->add(m_service);
        m_registry->initialize();
        // The user's desk phone is the selected device.
        vx::cmd::location::DeviceEntry entry;
        entry.phonedevice().setName(QStringLiteral("desk"));
        entry.phonedevice().setId(7);
        entry.phonedevice().setType(QStringLiteral("SIP"));
        // Kept as a member because later tests put the same device into registries of their own.
        m_desk = data::DevicePtr::create(entry, nullptr);
        devices()->rebuild({m_desk});
        devices()->selectDevice(QStringLiteral("desk"));
        QCOMPARE(devices()->selectedDevicePtr(), m_desk);
    }

    data::DeviceList *devices() const { return m_registry->account()->devices(); }

    // The request becomes a dial of the selected device, which the call
    // service sends to the telephone system; without a selected device it
    // is dropped.
    void dialGoesOutFromTheSelectedDevice()
    {
        // doDial carries two arguments: the number, and a second one that stays empty for a dial
        // from the link.
        QSignalSpy dialled(m_desk.data(), &data::Device::doDial);
        QVERIFY(fromAnotherThread([] { return service::IpcService::putDial(QStringLiteral("*100")); }));
        m_service->onTimer();
        QCOMPARE(dialled.count(), 1);
        QCOMPARE(dialled.at(0).at(0).toString(), QStringLiteral("*100"));
        QCOMPARE(dialled.at(0).at(1).toString(), QString());

        devices()->selectDevice(QStringLiteral("no such device"));
        QVERIFY(!devices()->selectedDevicePtr());
        QSignalSpy requested(m_service, &service::IpcService::dialRequested);
        // Still answered with success: the link accepts the request, and the missing device only
        // matters when onTimer carries it out.
        QVERIFY(fromAnotherThread([] { return service::IpcService::putDial(QStringLiteral("0123")); }));
        m_service->onTimer();
        QCOMPARE(requested.count(), 0);
        QCOMPARE(dialled.count(), 1);
        // The dropped request is gone; nothing goes out once a device is back.
        devices()->selectDevice(QStringLiteral("desk"));
        m_service->onTimer();
        QCOMPARE(dialled.count(), 1);
    }

    void cleanupTestCase()
    {
        m_registry->stop();
        delete m_registry;
        m_registry = nullptr;
        m_service = nullptr;
        // segmentKey is static and works from the environment, so it still names the path after
        // the service is gone.
        QVERIFY(!QFile::exists(service::IpcService::segmentKey()));
    }

    void dialRequestsArriveDecodedAndTrimmed_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("received");
        QTest::newRow("plain") << "*100"
                               << "*100";
        // %2B is the percent-encoded form of "+", so the number arrives one sign and seven digits
        // long.
        QTest::newRow("percent-encoded plus") << "%2B4930123"
                                              << "+4930123";
        QTest::newRow("trimmed") << "  0301234  "
                                 << "0301234";
        QTest::newRow("separators") << "+49 (30) 123-45.6/7#"
                                    << "+49 (30) 123-45.6/7#";
        // The longest number a record can hold: 255 code points of 4 bytes end at byte 1020,
        // exactly where the operation begins.
        QTest::newRow("exactly 255") << QString(255, QLatin1Char('7')) << QString(255, QLatin1Char('7'));
    }

    void dialRequestsArriveDecodedAndTrimmed()
    {
        QFETCH(QString, sent);
        QFETCH(QString, received);
        QSignalSpy dial(m_service, &service::IpcService::dialRequested);
        QVERIFY(fromAnotherThread([sent] { return service::IpcService::putDial(sent); }));
        m_service->onTimer();
        QCOMPARE(dial.count(), 1);
        QCOMPARE(dial.at(0).at(0).toString(), received);
        // The first tick used the request up; a second one must not dial it again.
        m_service->onTimer();
        QCOMPARE(dial.count(), 1);
    }

    void numbersThatAreNoDialStringsAreRefused_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::newRow("letters") << "0301234abc";
        // Two UTF-16 units in the QString but a single 32-bit value in a record.
        QTest::newRow("non-BMP character") << QStringLiteral("12\U0001F600");
        QTest::newRow("markup") << "<b>1</b>";
        QTest::newRow("empty") << "";
        // One too many: 256 * 4 = 1024 bytes would run over the operation at byte 1020.
        QTest::newRow("too long") << QString(256, QLatin1Char('1'));
    }

    void numbersThatAreNoDialStringsAreRefused()
    {
        QFETCH(QString, sent);
        QSignalSpy dial(m_service, &service::IpcService::dialRequested);
        // Also a check: QtTest fails the test if the announced warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Will not dial, ")));
        // Called on this thread on purpose. The sender has to refuse by itself, since this thread
        // could not answer the link while blocked in the call.
        QVERIFY(!service::IpcService::putDial(sent));
        m_service->onTimer();
        QCOMPARE(dial.count(), 0);
    }

    void aPendingRequestIsNotOverwritten()
    {
        QSignalSpy dial(m_service, &service::IpcService::dialRequested);
        // The account's store has not been set ready here, so the request stays pending until
        // onTimer runs and keeps the place taken for the next one.
        QVERIFY(fromAnotherThread([] { return service::IpcService::putDial(QStringLiteral("111")); }));
        QVERIFY2(!fromAnotherThread([] { return service::IpcService::putDial(QStringLiteral("222")); }),
                 "a dropped request is reported");
        m_service->onTimer();
        QCOMPARE(dial.count(), 1);
        QCOMPARE(dial.at(0).at(0).toString(), QStringLiteral("111"));
    }

    // What a sender that skips the checks of putDial may write.
    void theRunningCopyRefusesMalformedRequests_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // True where the record is complete and the running copy can judge it and reply; false
        // where it waits for bytes that never come.
        QTest::addColumn<bool>("answered");
        QTest::newRow("unknown operation") << record(7, QStringLiteral("123")) << true;
        QTest::newRow("no operation") << record(0, QStringLiteral("123")) << true;
        QTest::newRow("dial of letters") << record(1, QStringLiteral("call me")) << true;
        QTest::newRow("dial of a control character") << record(1, QStringLiteral("12\n3")) << true;
        QTest::newRow("dial of nothing") << record(1, QString()) << true;
        // 100 bytes end well before the operation at byte 1020, so there is nothing to decide on
        // yet.
        QTest::newRow("short record") << QByteArray(100, '1') << false;
    }

    void theRunningCopyRefusesMalformedRequests()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, answered);
        QSignalSpy dial(m_service, &service::IpcService::dialRequested);
        if (answered)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refusing a ")));
        // Writes straight to the socket, so that the checks of the receiving side are tested
        // alone. Both ends live on this thread, which is why the wait for the reply has to keep
        // the event loop running.
        QLocalSocket socket;
        socket.connectToServer(service::IpcService::segmentKey());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(bytes);
        if (answered) {
            QTRY_VERIFY_WITH_TIMEOUT(socket.bytesAvailable() > 0, 20000);
            // The reply is a single character, and "0" means refused.
            QCOMPARE(socket.read(1), QByteArray("0"));
        } else {
            QVERIFY(socket.waitForBytesWritten(5000));
            // Hangs up in the middle of a record. The partial bytes must neither dial nor get
            // mixed into the proper request that follows.
            socket.disconnectFromServer();
        }
        m_service->onTimer();
        QCOMPARE(dial.count(), 0);
        // The link still serves a proper request afterwards.
        QVERIFY(fromAnotherThread([] { return service::IpcService::putDial(QStringLiteral("42")); }));
        m_service->onTimer();
        QCOMPARE(dial.count(), 1);
    }

    void theSocketIsThisUsersOnly()
    {
        const QString path = service::IpcService::segmentKey();
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(m_runtime.path()).absolutePath());
        const int mode = modeOf(path);
        QVERIFY(S_ISSOCK(mode));
        // 077 covers the permission bits of group and others; a single one set would let another
        // user at the socket.
        QCOMPARE(mode & 077, 0);

        // Opened up to others, the file is no longer taken for the link.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^IPC Problem: .*this user only")));
        QSignalSpy dial(m_service, &service::IpcService::dialRequested);
        // Runs without the helper thread: the sender looks at the file's mode and gives up before
        // it waits for an answer.
        QVERIFY(!service::IpcService::putDial(QStringLiteral("123")));
        // Restored because the later tests connect through this same socket file.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0700) == 0);
        m_service->onTimer();
        QCOMPARE(dial.count(), 0);
    }

    void aForeignSegmentIsNotRead()
    {
        QSignalSpy dial(m_service, &service::IpcService::dialRequested);
        QVERIFY(m_foreignSegment->lock());
        // A well-formed dial record, so a missing dial can't be put down to bad contents, only to
        // the segment not being read.
        const QByteArray bytes = record(1, QStringLiteral("0900666"));
        std::memcpy(m_foreignSegment->data(), bytes.constData(), size_t(bytes.size()));
        m_foreignSegment->unlock();
        m_service->onTimer();
        QCOMPARE(dial.count(), 0);
    }

    void theSocketLivesInAPrivateDirectory_data()
    {
        QTest::addColumn<QByteArray>("runtime");
        QTest::addColumn<int>("runtimeMode");
        QTest::addColumn<bool>("inRuntime");
        QTest::newRow("private runtime directory") << QByteArray("runtime") << 0700 << true;
        QTest::newRow("runtime directory open to others") << QByteArray("runtime") << 0755 << false;
        // With an empty name no directory is made and the variable is unset, so the mode of 0 is
        // not used.
        QTest::newRow("no runtime directory") << QByteArray() << 0 << false;
    }

    void theSocketLivesInAPrivateDirectory()
    {
        QFETCH(QByteArray, runtime);
        QFETCH(int, runtimeMode);
        QFETCH(bool, inRuntime);
        QTemporaryDir other;
        const QString runtimeDir = other.filePath(QString::fromLatin1(runtime));
        if (runtime.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            QVERIFY(QDir().mkdir(runtimeDir));
            // Set with chmod because the mode given at creation is subject to the umask.
            QVERIFY(::chmod(QFile::encodeName(runtimeDir).constData(), mode_t(runtimeMode)) == 0);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
        }
        const QString path = service::IpcService::segmentKey();
        // Put back before the comparisons, as a failing QCOMPARE returns at once and would leave
        // the later tests with the wrong directory.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        // A runtime directory that is absent or open to others is passed over for the user
        // directory, here m_dir.
        QCOMPARE(QFileInfo(path).absolutePath(),
                 inRuntime ? QDir(runtimeDir).absolutePath() : QDir(m_dir.path()).absolutePath());
        QVERIFY(QFileInfo(path).fileName().contains(QString::number(::getuid())));
    }

    // A user directory too deep for a socket address (107 bytes) puts the
    // link into a private folder with a short path; a second start reaches
    // the running copy there.
    void aDeepUserDirectoryStillGetsALink()
    {
        QTemporaryDir base;
        QString deep = base.path();
        // Each round adds 20 characters: a base path of 24 characters grows to 204 in nine rounds.
        while (deep.size() < 200)
            deep += QStringLiteral("/user-directory-part");
        QVERIFY(QDir().mkpath(deep));
        QVERIFY(deep.size() >= 200);
        // With a usable runtime directory the depth of the user directory would not matter, so it
        // is taken away.
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("VX_USERDIR", QFile::encodeName(deep));
        // Runs on every way out, including the early return of a failed QVERIFY, so the shared
        // service can be reached again afterwards.
        const auto restore = qScopeGuard([this] {
            qputenv("VX_USERDIR", m_dir.path().toUtf8());
            qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        });

        const QString path = service::IpcService::segmentKey();
        QVERIFY2(QFile::encodeName(path).size() <= 107, qPrintable(path));
        const QString folder = QFileInfo(path).absolutePath();
        QVERIFY(!folder.startsWith(deep));
        QCOMPARE(modeOf(folder) & 0777, 0700);
        QVERIFY(S_ISDIR(modeOf(folder)));

        service::Registry registry;
        auto *running = new service::IpcService();
        registry.add(running);
        registry.initialize();
        registry.account()->devices()->rebuild({m_desk});
        registry.account()->devices()->selectDevice(QStringLiteral("desk"));
        QVERIFY(S_ISSOCK(modeOf(path)));
        QCOMPARE(modeOf(path) & 077, 0);
        // The shared service is still running on its own socket; watching this one proves that the
        // request took the path worked out from the deep directory.
        QSignalSpy dial(running, &service::IpcService::dialRequested);
        QVERIFY(fromAnotherThread([] { return service::IpcService::putDial(QStringLiteral("*200")); }));
        running->onTimer();
        QCOMPARE(dial.count(), 1);
        QCOMPARE(dial.at(0).at(0).toString(), QStringLiteral("*200"));
        registry.stop();
        QVERIFY(!QFile::exists(path));
    }

    // With the database ready a request is carried out at once, and its
    // place stays taken for the poll interval: "--exec dial" given twice
    // within a second dials once; after the interval the link takes
    // requests again.
    void aSecondDialWithinASecondIsDropped()
    {
        QTemporaryDir userDir;
        // The shared service is still running, so this test needs a link of its own, and another
        // user directory gives it one.
        qputenv("VX_USERDIR", userDir.path().toUtf8());
        const auto restore = qScopeGuard([this] { qputenv("VX_USERDIR", m_dir.path().toUtf8()); });
        service::Registry registry;
        auto *running = new service::IpcService();
        registry.add(running);
        registry.initialize();
        registry.account()->devices()->rebuild({m_desk});
        registry.account()->devices()->selectDevice(QStringLiteral("desk"));
        // From here a request is dialled as it arrives, which is why the counts below are checked
        // without a call to onTimer.
        registry.account()->setStoreState(data::Account::StoreReady);
        QSignalSpy dial(running, &service::IpcService::dialRequested);
        const auto put = [](const char *number) {
            return fromAnotherThread([number] { return service::IpcService::putDial(QLatin1String(number)); });
        };

        bool judged = false;
        for (int attempt = 0; attempt < 5 && !judged; ++attempt) {
            // Drops the signals of an earlier attempt, so the counts start from zero.
            dial.clear();
            QElapsedTimer sinceFirst;
            sinceFirst.start();
            QVERIFY(put("111"));
            QCOMPARE(dial.count(), 1);
            const bool second = put("222");
            // Only a pair within the interval (less the timer's leeway)
            // tells anything; a machine too busy for that tries again.
            if (sinceFirst.elapsed() < 900) {
                QVERIFY2(!second, "the second request is dropped");
                QCOMPARE(dial.count(), 1);
                QCOMPARE(dial.at(0).at(0).toString(), QStringLiteral("111"));
                judged = true;
            }
            // Asks again until a request is accepted, which shows that the place is freed once the
            // interval is over. Refused tries emit no signal.
            QVERIFY(QTest::qWaitFor([&] { return put("333"); }, 20000));
        }
        QVERIFY2(judged, "no two requests within a second in five attempts");
        // Looks at the last signal and not at the count, which depends on how the attempts went.
        QCOMPARE(dial.last().at(0).toString(), QStringLiteral("333"));
        registry.stop();
    }

    void theKeyDependsOnTheUserDirectory()
    {
        // Two calls in an unchanged environment must agree, since a second start finds the running
        // copy by working out the path for itself.
        const QString key = service::IpcService::segmentKey();
        QVERIFY(key.contains(QString::number(::getuid())));
        QCOMPARE(service::IpcService::segmentKey(), key);
    }
};

QTEST_GUILESS_MAIN(TstIpcService)
#include "tst_ipcservice.moc"
