// The USB monitor on a umockdev testbed (run under umockdev-wrapper): how
// late devicesChanged() comes after the designed 1500 ms (500 ms to the bus
// scan, a second to the signal) from a hot-plug event, and how long the
// monitor's destruction takes until the worker, blocked in libusb's 15 s
// event wait, has ended.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QSignalSpy>
#include <QtAlgorithms>

#include <algorithm>
#include <cstdio>

#include "data/account.h"
#include "platform/usbmonitor.h"
#include "service/registry.h"
#include "usbtestbed.h"

namespace {
QElapsedTimer s_clock;
QMutex s_mutex;
qint64 s_workerEnd = -1;

void watchWorker(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("worker shutdown"))) {
        QMutexLocker lock(&s_mutex);
        s_workerEnd = s_clock.nsecsElapsed();
    }
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!vxtest::UsbTestbed::isWrapped()) {
        std::fprintf(stderr, "run under umockdev-wrapper\n");
        return 2;
    }
    QLoggingCategory::setFilterRules(QStringLiteral("UsbEventWorker.debug=true"));
    qInstallMessageHandler(watchWorker);
    s_clock.start();
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 10;

    vxtest::UsbTestbed testbed;
    testbed.addUsbDevice(2, 0x0b0e, 0x0001);
    QList<double> late, stops;
    QString plugged;
    for (int round = 0; round < rounds; ++round) {
        auto *registry = new service::Registry;
        auto *monitor = new service::UsbMonitor;
        registry->add(monitor);
        monitor->setRegistry(registry);
        monitor->initialize();
        registry->account()->setStoreState(data::Account::StoreReady);
        monitor->setWindowOpened(true);
        QSignalSpy changed(monitor, &service::UsbMonitor::devicesChanged);
        // The start's enumeration burst first.
        if (!changed.wait(20000))
            return 1;
        // One plug and one unplug per round.
        for (int event = 0; event < 2; ++event) {
            const qint64 start = s_clock.nsecsElapsed();
            if (plugged.isEmpty())
                plugged = testbed.addUsbDevice(3, 0x27bb, 0x3bca);
            else {
                testbed.removeDevice(plugged);
                plugged.clear();
            }
            if (!changed.wait(20000))
                return 1;
            late << (s_clock.nsecsElapsed() - start) / 1e6 - 1500.0;
        }
        // The worker sits in its 15 s event wait now.
        {
            QMutexLocker lock(&s_mutex);
            s_workerEnd = -1;
        }
        const qint64 stop = s_clock.nsecsElapsed();
        delete registry; // destroys the monitor
        QMutexLocker lock(&s_mutex);
        stops << (s_workerEnd - stop) / 1e6;
    }
    std::printf("devicesChanged after a hot-plug event, ms later than 1500: median %.1f, max %.1f (%lld events)\n",
                median(late), *std::max_element(late.begin(), late.end()), static_cast<long long>(late.size()));
    std::printf("destruction to worker end, ms: median %.2f, max %.2f (%lld runs)\n", median(stops),
                *std::max_element(stops.begin(), stops.end()), static_cast<long long>(stops.size()));
    return 0;
}
