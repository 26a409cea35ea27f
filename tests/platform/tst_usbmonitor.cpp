#include <QElapsedTimer>
#include <QMutex>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <libusb.h>

#include "data/account.h"
#include "platform/usbmonitor.h"
#include "service/registry.h"
#include "usbtestbed.h"

namespace {
QMutex s_logMutex;
QStringList s_log;
QtMessageHandler s_previous = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&s_logMutex);
        s_log << QString::fromLatin1(context.category ? context.category : "") + QLatin1Char(' ') + message;
    }
    s_previous(type, context, message);
}

int logIndex(const QString &text)
{
    QMutexLocker lock(&s_logMutex);
    for (int i = 0; i < s_log.size(); ++i)
        if (s_log.at(i).contains(text))
            return i;
    return -1;
}

int logCount(const QString &text)
{
    QMutexLocker lock(&s_logMutex);
    return int(s_log.filter(text).size());
}
} // namespace

// Plays the platform monitor: counts starts, reports what the test says.
class FakeNativeMonitor : public service::AbstractNativeUsbMonitor
{
    Q_OBJECT
public:
    int starts = 0;
    bool start() override
    {
        ++starts;
        return true;
    }
    bool stop() override { return true; }
    void report(const QSet<uint16_t> &vendors) { emit devicesChanged(vendors); }
};

class TstUsbMonitor : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        service::Registry registry;
        FakeNativeMonitor *native = new FakeNativeMonitor;
        service::UsbMonitor *monitor = new service::UsbMonitor(std::unique_ptr<FakeNativeMonitor>(native));
        Fixture()
        {
            registry.add(monitor);
            monitor->setRegistry(&registry);
            monitor->initialize();
        }
        ~Fixture() { registry.stop(); }
    };

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("UsbEventWorker.debug=true\n"
                                                        "platform.LinuxUsbMonitor.debug=true"));
        s_previous = qInstallMessageHandler(captureLog);
    }

    // Monitoring starts once both the store and the first window are
    // there, in either order, and only once.
    void startsWhenStoreAndWindowAreReady_data()
    {
        QTest::addColumn<bool>("windowFirst");
        QTest::newRow("store first") << false;
        QTest::newRow("window first") << true;
    }
    void startsWhenStoreAndWindowAreReady()
    {
        QFETCH(bool, windowFirst);
        Fixture f;
        auto storeReady = [&] { f.registry.account()->setStoreState(data::Account::StoreReady); };
        auto windowOpened = [&] { f.monitor->setWindowOpened(true); };
        if (windowFirst)
            windowOpened();
        else
            storeReady();
        QCOMPARE(f.native->starts, 0);
        if (windowFirst)
            storeReady();
        else
            windowOpened();
        QCOMPARE(f.native->starts, 1);

        // Later signals change nothing.
        f.monitor->setWindowOpened(true);
        f.registry.account()->setStoreState(data::Account::StoreMigrating);
        f.registry.account()->setStoreState(data::Account::StoreReady);
        QCOMPARE(f.native->starts, 1);
    }

    // A store that was ready before the monitor was initialized counts.
    void storeReadyBeforeInitialize()
    {
        service::Registry registry;
        registry.account()->setStoreState(data::Account::StoreReady);
        auto *native = new FakeNativeMonitor;
        auto *monitor = new service::UsbMonitor(std::unique_ptr<FakeNativeMonitor>(native));
        registry.add(monitor);
        monitor->setRegistry(&registry);
        monitor->initialize();
        monitor->setWindowOpened(true);
        QCOMPARE(native->starts, 1);
        registry.stop();
    }

    // A burst of reports gives one devicesChanged() a second after the last
    // of them; the vendor set follows the last report.
    void burstOfReportsGivesOneSignal_data()
    {
        QTest::addColumn<QList<QSet<uint16_t>>>("reports");
        QTest::addColumn<QSet<uint16_t>>("vendors");
        const QSet<uint16_t> headset{0x0b0e}, both{0x0b0e, 0x27bb};
        QTest::newRow("one device") << QList<QSet<uint16_t>>{headset} << headset;
        QTest::newRow("same vendor again") << QList<QSet<uint16_t>>{headset, headset} << headset;
        QTest::newRow("second vendor plugged") << QList<QSet<uint16_t>>{headset, both} << both;
        QTest::newRow("last of a vendor unplugged") << QList<QSet<uint16_t>>{both, headset} << headset;
        QTest::newRow("everything unplugged") << QList<QSet<uint16_t>>{both, {}} << QSet<uint16_t>{};
    }
    void burstOfReportsGivesOneSignal()
    {
        QFETCH(QList<QSet<uint16_t>>, reports);
        QFETCH(QSet<uint16_t>, vendors);
        Fixture f;
        QSignalSpy changed(f.monitor, &service::UsbMonitor::devicesChanged);
        QVERIFY(!f.monitor->isRefreshInProgress());
        QElapsedTimer sinceLast;
        for (const auto &report : reports) {
            f.native->report(report);
            sinceLast.start();
            QVERIFY(f.monitor->isRefreshInProgress());
        }
        QVERIFY(changed.wait(10000));
        // A second after the last report (a coarse timer may fire 5 % early).
        QVERIFY2(sinceLast.elapsed() >= 940, qPrintable(QString::number(sinceLast.elapsed())));
        QCOMPARE(f.monitor->attachedVendors(), vendors);
        QVERIFY(!f.monitor->isRefreshInProgress());
        QCOMPARE(changed.count(), 1);
    }

    // A report while a refresh runs restarts the full second.
    void reportDuringRefreshRestartsIt()
    {
        Fixture f;
        QSignalSpy changed(f.monitor, &service::UsbMonitor::devicesChanged);
        f.native->report({0x046d});
        QTRY_VERIFY_WITH_TIMEOUT(changed.isEmpty() && f.monitor->isRefreshInProgress(), 100);
        // Part of the second passes (on a stalled machine perhaps all of
        // it: then the first refresh has ended and the second starts anew).
        QTest::qWait(300);
        const int before = changed.count();
        QElapsedTimer sinceSecond;
        f.native->report({0x046d, 0x0b0e});
        sinceSecond.start();
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), before + 1, 10000);
        QVERIFY2(sinceSecond.elapsed() >= 940, qPrintable(QString::number(sinceSecond.elapsed())));
        QVERIFY(!f.monitor->isRefreshInProgress());
        QCOMPARE(changed.count(), before + 1);
    }

    // The libusb monitor: a scan reports on a later pass of the event loop,
    // and the worker, blocked in libusb, leaves at once when stopped.
    void linuxMonitorScansAndStops()
    {
        libusb_context *probe = nullptr;
        if (libusb_init(&probe) != 0)
            QSKIP("libusb cannot be used here (no USB file system on this machine)");
        libusb_exit(probe);

        QElapsedTimer elapsed;
        {
            service::LinuxUsbMonitor monitor;
            QSignalSpy reports(&monitor, &service::AbstractNativeUsbMonitor::devicesChanged);
            QVERIFY(monitor.start());
            QVERIFY(monitor.start()); // a second start replaces the worker
            monitor.scanVendors();
            QCOMPARE(reports.count(), 0);
            QVERIFY(reports.wait(10000));
            // Only the destruction is timed: the first report may be slow to come.
            elapsed.start();
        }
        // libusb's event wait is 15 s: the destruction did not sit it out.
        QVERIFY2(elapsed.elapsed() < 12000, qPrintable(QString::number(elapsed.elapsed())));
    }

    // The service over real libusb on a umockdev testbed: the enumeration
    // burst of the devices present at start gives one scan 500 ms later and
    // one devicesChanged() a second after that; later plugs follow the same
    // road.
    void followsTheTestbed()
    {
        if (!vxtest::UsbTestbed::isWrapped())
            QSKIP("needs umockdev-wrapper");
        {
            QMutexLocker lock(&s_logMutex);
            s_log.clear();
        }
        vxtest::UsbTestbed testbed;
        testbed.addUsbDevice(2, 0x0b0e, 0x0001);
        testbed.addUsbDevice(3, 0x0b0e, 0x0002);
        const QString mouse = testbed.addUsbDevice(4, 0x046d, 0xc52b);

        service::Registry registry;
        auto *native = new service::LinuxUsbMonitor;
        auto *monitor = new service::UsbMonitor(std::unique_ptr<service::AbstractNativeUsbMonitor>(native));
        registry.add(monitor);
        monitor->setRegistry(&registry);
        monitor->initialize();

        QElapsedTimer clock;
        clock.start();
        QList<qint64> reportTimes, changeTimes;
        QList<bool> refreshingAtReport, refreshingAtChange;
        // Connected after the service's own handler: it has run by then.
        connect(native, &service::AbstractNativeUsbMonitor::devicesChanged, this, [&] {
            reportTimes << clock.elapsed();
            refreshingAtReport << monitor->isRefreshInProgress();
        });
        connect(monitor, &service::UsbMonitor::devicesChanged, this, [&] {
            changeTimes << clock.elapsed();
            refreshingAtChange << monitor->isRefreshInProgress();
        });

        // Nothing is followed before both the store and the window are there.
        registry.account()->setStoreState(data::Account::StoreReady);
        QCOMPARE(logIndex(QStringLiteral("Starting worker")), -1);
        const qint64 started = clock.elapsed();
        monitor->setWindowOpened(true);
        QTRY_COMPARE_WITH_TIMEOUT(changeTimes.size(), 1, 20000);
        QCOMPARE(reportTimes.size(), 1);
        // (A coarse timer may fire 5 % early.)
        QVERIFY2(reportTimes.at(0) - started >= 470, qPrintable(QString::number(reportTimes.at(0) - started)));
        QVERIFY2(changeTimes.at(0) - reportTimes.at(0) >= 940,
                 qPrintable(QString::number(changeTimes.at(0) - reportTimes.at(0))));
        QCOMPARE(refreshingAtReport, QList<bool>{true});
        QCOMPARE(refreshingAtChange, QList<bool>{false});
        QCOMPARE(monitor->attachedVendors(), (QSet<uint16_t>{0x0b0e, 0x046d}));

        struct Step
        {
            const char *what;
            std::function<void()> act;
            QSet<uint16_t> vendors;
        };
        QString third;
        const QList<Step> steps{
                {"a device of a vendor already present",
                 [&] { third = testbed.addUsbDevice(5, 0x0b0e, 0x0003); },
                 {0x0b0e, 0x046d}},
                {"a new vendor", [&] { testbed.addUsbDevice(6, 0x27bb, 0x3bca); }, {0x0b0e, 0x046d, 0x27bb}},
                {"the last device of a vendor leaves", [&] { testbed.removeDevice(mouse); }, {0x0b0e, 0x27bb}},
                {"one of several devices of a vendor leaves", [&] { testbed.removeDevice(third); }, {0x0b0e, 0x27bb}},
        };
        for (const Step &step : steps) {
            const int before = int(changeTimes.size());
            const qint64 acted = clock.elapsed();
            step.act();
            QTRY_COMPARE_WITH_TIMEOUT(changeTimes.size(), before + 1, 20000);
            QVERIFY2(reportTimes.size() == before + 1, step.what);
            QVERIFY2(reportTimes.last() - acted >= 470, step.what);
            QVERIFY2(changeTimes.last() - reportTimes.last() >= 940, step.what);
            QVERIFY2(monitor->attachedVendors() == step.vendors, step.what);
        }
        QCOMPARE(logCount(QStringLiteral("Starting worker")), 1);
        registry.stop();
    }

    // Quitting wakes the worker out of its 15 s wait: it has ended, and its
    // thread with it, before the libusb context is released, within a
    // second.
    void destructionEndsTheWorkerFirst()
    {
        if (!vxtest::UsbTestbed::isWrapped())
            QSKIP("needs umockdev-wrapper");
        vxtest::UsbTestbed testbed;
        testbed.addUsbDevice(2, 0x0b0e, 0x0001);
        {
            QMutexLocker lock(&s_logMutex);
            s_log.clear();
        }
        QElapsedTimer elapsed;
        {
            service::LinuxUsbMonitor monitor;
            QSignalSpy reports(&monitor, &service::AbstractNativeUsbMonitor::devicesChanged);
            QVERIFY(monitor.start());
            QVERIFY(reports.wait(20000));
            QCOMPARE(reports.at(0).at(0).value<QSet<uint16_t>>(), QSet<uint16_t>{0x0b0e});
            // The worker is inside libusb's event wait now.
            QTRY_VERIFY_WITH_TIMEOUT(logIndex(QStringLiteral("Starting worker")) >= 0, 20000);
            elapsed.start();
        }
        const qint64 took = elapsed.elapsed();
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        const int shutdown = logIndex(QStringLiteral("worker shutdown"));
        const int released = logIndex(QStringLiteral("libusb context released"));
        QVERIFY(shutdown >= 0);
        QVERIFY2(released > shutdown, qPrintable(QString::number(released)));
    }
};

QTEST_GUILESS_MAIN(TstUsbMonitor)
#include "tst_usbmonitor.moc"
