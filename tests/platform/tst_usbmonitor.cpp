#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <libusb.h>

#include "data/account.h"
#include "platform/usbmonitor.h"
#include "service/registry.h"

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
};

QTEST_GUILESS_MAIN(TstUsbMonitor)
#include "tst_usbmonitor.moc"
