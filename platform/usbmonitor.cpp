/*
 * Follows USB hot-plug events through libusb and turns bursts of them into one notice about the
 * attached vendors. A worker thread waits in libusb and asks for a rescan on an arrival or
 * departure. The monitor's thread restarts a single-shot timer, enumerates the bus when it fires
 * and reports the vendor set; the service stores the set and restarts a second timer before it
 * tells its listeners. With the default delays, events at 0, 200 and 400 ms give one scan at 900
 * ms and one notice at about 1900 ms. Both threads use the same context, so the worker is joined
 * before the context is released.
 */
#include "platform/usbmonitor.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <libusb.h>

#include "data/account.h"

namespace {
Q_LOGGING_CATEGORY(lcUsbWorker, "UsbEventWorker")
Q_LOGGING_CATEGORY(lcUsbMonitor, "platform.LinuxUsbMonitor")
constexpr int kEventTimeoutS = 15;
// Process-wide delays. This one is copied into a monitor's timer at construction; the next is read
// at each native report.
int s_scanDelayMs = service::LinuxUsbMonitor::ScanDelayMs;
int s_refreshDelayMs = service::UsbMonitor::RefreshDelayMs;

// Called by libusb inside the worker's event wait, on the worker thread, and
// once per present device right after registration. Always 0: it stays
// registered.
int hotplugCallback(libusb_context *, libusb_device *device, libusb_hotplug_event event, void *userData)
{
    auto *worker = static_cast<service::UsbEventWorker *>(userData);
    if (!worker) {
        qCCritical(lcUsbWorker) << "LinuxUsbMonitor is not part of user data in hotplug_callback, cannot notify";
        return 0;
    }
    libusb_device_descriptor descriptor{};
    libusb_get_device_descriptor(device, &descriptor);
    if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED || event == LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT)
        emit worker->rescan();
    else
        qCDebug(lcUsbWorker) << "Unknown hotplug event: " << event;
    return 0;
}
} // namespace

namespace service {

UsbEventWorker::UsbEventWorker(libusb_context *context, QObject *parent) : QObject(parent), m_context(context) {}

// Runs inside the thread's started signal, before the thread's own event loop. Each way out asks
// the thread to quit; otherwise it would go on into that event loop and joinWorker would wait
// forever.
void UsbEventWorker::run()
{
    if (libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) <= 0) {
        qCWarning(lcUsbWorker) << "Missing hot plug capability";
    } else {
        libusb_hotplug_callback_handle handle = 0;
        // The enumerate flag makes libusb report the devices already attached, so monitoring
        // begins with a scan even when nothing is plugged in afterwards.
        const int registered = libusb_hotplug_register_callback(
                m_context,
                static_cast<libusb_hotplug_event>(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED
                                                  | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
                LIBUSB_HOTPLUG_ENUMERATE, LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
                &hotplugCallback, this, &handle);
        if (registered != 0) {
            qCWarning(lcUsbWorker) << "Failed to register usb hotplug callback";
            QThread::currentThread()->quit();
            return;
        }
        qCDebug(lcUsbWorker) << "Starting worker";
        while (m_running) {
            // An upper bound for one idle wait. A timeout returns 0 and the loop goes round again;
            // a stop request need not wait for it, because stop() interrupts the wait.
            timeval timeout{kEventTimeoutS, 0};
            const int result = libusb_handle_events_timeout_completed(m_context, &timeout, nullptr);
            if (result != 0) {
                qCWarning(lcUsbWorker) << "libusb handle event failed" << result;
                break;
            }
            // A queued stopWorker runs here, between two event waits.
            QCoreApplication::processEvents();
        }
        libusb_hotplug_deregister_callback(m_context, handle);
    }
    qCDebug(lcUsbWorker) << "worker shutdown";
    QThread::currentThread()->quit();
}

// Connected across threads in start(), so it arrives as a queued call and m_running is touched on
// the worker's thread alone, without a lock.
void UsbEventWorker::stopWorker()
{
    m_running = false;
}

LinuxUsbMonitor::LinuxUsbMonitor()
{
    const int result = libusb_init(&m_context);
    if (result != 0) {
        // Without a context nothing is followed: no worker, empty scans.
        qCWarning(lcUsbMonitor) << "libusb could not be initialised:" << libusb_error_name(result);
        m_context = nullptr;
    }
    m_scanTimer.setSingleShot(true);
    m_scanTimer.setInterval(s_scanDelayMs);
    connect(&m_scanTimer, &QTimer::timeout, this, &LinuxUsbMonitor::scanVendors);
}

LinuxUsbMonitor::~LinuxUsbMonitor()
{
    // The worker may still be inside libusb: the context outlives it.
    joinWorker();
    if (m_context) {
        libusb_exit(m_context);
        qCDebug(lcUsbMonitor) << "libusb context released";
    }
}

void LinuxUsbMonitor::joinWorker()
{
    stop();
    // Null before the first start, and again once a thread that ended by itself has been deleted.
    if (!m_thread)
        return;
    // The woken worker leaves at once.
    m_thread->wait();
    // The thread has finished, so no worker code can still be running. Both QPointers turn null
    // here, and a second call returns early.
    delete m_worker;
    delete m_thread;
}

void LinuxUsbMonitor::setScanDelay(int ms)
{
    s_scanDelayMs = ms;
}

bool LinuxUsbMonitor::start()
{
    // Two workers never share the context's event handling.
    joinWorker();
    if (!m_context)
        return true; // without libusb there is nothing to follow
    auto *worker = new UsbEventWorker(m_context);
    auto *thread = new QThread();
    worker->moveToThread(thread);
    // The lambda runs on the monitor's thread, since a QTimer must be started from the thread it
    // lives in. Each request restarts the full delay.
    connect(worker, &UsbEventWorker::rescan, this, [this] { m_scanTimer.start(); });
    connect(thread, &QThread::started, worker, &UsbEventWorker::run);
    // A restart or the destructor may have deleted both already.
    connect(thread, &QThread::finished, this, [worker = QPointer(worker), thread = QPointer(thread)] {
        if (worker)
            worker->deleteLater();
        if (thread)
            thread->deleteLater();
    });
    connect(this, &LinuxUsbMonitor::stopWorker, worker, &UsbEventWorker::stopWorker);
    m_worker = worker;
    m_thread = thread;
    // Comes after the connections, or the started signal could pass before run() is connected to
    // it.
    thread->start(QThread::InheritPriority);
    return true;
}

bool LinuxUsbMonitor::stop()
{
    emit stopWorker();
    // The stop request is posted first, so the woken worker finds it.
    if (m_context && m_thread)
        libusb_interrupt_event_handler(m_context);
    return true;
}

void LinuxUsbMonitor::scanVendors()
{
    QSet<uint16_t> vendors;
    if (m_context) {
        libusb_device **list = nullptr;
        // On failure the count is negative and the list stays null, so the loop and the release
        // are skipped and an empty set is reported.
        const ssize_t count = libusb_get_device_list(m_context, &list);
        for (ssize_t i = 0; i < count && list[i]; ++i) {
            libusb_device_descriptor descriptor{};
            if (libusb_get_device_descriptor(list[i], &descriptor) == 0)
                vendors.insert(descriptor.idVendor);
        }
        // The second argument also drops the reference held on each listed device.
        if (list)
            libusb_free_device_list(list, 1);
    }
    // Listeners are called from a later pass of the event loop, not from within the scan. The
    // pending call is dropped if the monitor is destroyed first.
    QMetaObject::invokeMethod(
            this, [this, vendors] { emit devicesChanged(vendors); }, Qt::QueuedConnection);
}

UsbMonitor::UsbMonitor() : UsbMonitor(std::make_unique<LinuxUsbMonitor>()) {}

UsbMonitor::UsbMonitor(std::unique_ptr<AbstractNativeUsbMonitor> nativeMonitor)
    : m_nativeMonitor(std::move(nativeMonitor))
{
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &UsbMonitor::devicesChanged);
}

// The native monitor is the last member and so is destroyed first, while the refresh timer and the
// vendor set still exist.
UsbMonitor::~UsbMonitor() = default;

void UsbMonitor::setRefreshDelay(int ms)
{
    s_refreshDelayMs = ms;
}

void UsbMonitor::initialize()
{
    data::Account *account = this->account();
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    connect(m_nativeMonitor.get(), &AbstractNativeUsbMonitor::devicesChanged, this,
            &UsbMonitor::onNativeDevicesChanged);
    // A store that became ready before this service was initialized.
    if (account->storeState() == data::Account::StoreReady)
        onStoreReady();
}

void UsbMonitor::onStoreReady()
{
    setStoreReady(true);
}

void UsbMonitor::setStoreReady(bool ready)
{
    // A repeated ready notice must not reach start(), which would replace a running worker.
    if (m_storeReady == ready)
        return;
    m_storeReady = ready;
    startIfReady();
}

void UsbMonitor::setWindowOpened(bool opened)
{
    if (m_windowOpened == opened)
        return;
    m_windowOpened = opened;
    startIfReady();
}

void UsbMonitor::startIfReady()
{
    if (m_storeReady && m_windowOpened)
        m_nativeMonitor->start();
}

void UsbMonitor::onNativeDevicesChanged(const QSet<uint16_t> &attachedVendors)
{
    // An unchanged set still restarts the timer: a second device of a known vendor leads to a
    // notice too. The new set is readable at once, before devicesChanged() is emitted.
    if (attachedVendors != m_attachedVendors)
        m_attachedVendors = attachedVendors;
    m_refreshTimer.start(s_refreshDelayMs);
}

} // namespace service
