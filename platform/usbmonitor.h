#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <cstdint>
#include <memory>

#include "service/abstractservice.h"

struct libusb_context;

namespace service {

// What the platform's USB monitor reports: the vendor ids on the bus after
// every change, never product ids, names or paths.
class AbstractNativeUsbMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual bool start() = 0;
    virtual bool stop() = 0;

signals:
    void devicesChanged(QSet<uint16_t> attachedVendors);
};

// Runs libusb's event handling on its own thread and reports hot-plug
// events as rescan requests to the monitor's thread.
class UsbEventWorker : public QObject
{
    Q_OBJECT
public:
    UsbEventWorker(libusb_context *context, QObject *parent = nullptr);

public slots:
    void run();
    void stopWorker();

signals:
    void rescan();

private:
    libusb_context *m_context;
    bool m_running = true;
};

// Linux: libusb hot-plug notification; after a burst of events the bus is
// enumerated once, 500 ms after the last of them.
class LinuxUsbMonitor : public AbstractNativeUsbMonitor
{
    Q_OBJECT
public:
    LinuxUsbMonitor();
    ~LinuxUsbMonitor() override;

    bool start() override;
    // Asks the worker to leave its event loop and wakes it at once.
    bool stop() override;
    void scanVendors();

    // The wait after the last hot-plug event before the bus is enumerated;
    // tests shorten it. Monitors made later use it.
    static void setScanDelay(int ms);
    static constexpr int ScanDelayMs = 500;

signals:
    void stopWorker();

private:
    // Stops the worker and waits until it has left libusb.
    void joinWorker();

    libusb_context *m_context = nullptr;
    QTimer m_scanTimer;
    QPointer<QThread> m_thread;
    QPointer<UsbEventWorker> m_worker;
};

// Tells the headset layer which USB vendors are plugged in. Reports of the
// platform monitor are collapsed into one devicesChanged() a second after the
// last of them. Monitoring starts once the store is ready and the first
// window has been opened, whichever comes last.
class UsbMonitor : public AbstractService
{
    Q_OBJECT
public:
    UsbMonitor();
    // For tests: a platform monitor of their own.
    explicit UsbMonitor(std::unique_ptr<AbstractNativeUsbMonitor> nativeMonitor);
    ~UsbMonitor() override;

    QSet<uint16_t> attachedVendors() const { return m_attachedVendors; }
    bool isRefreshInProgress() const { return m_refreshTimer.isActive(); }

    // The wait after the last platform report before devicesChanged();
    // tests shorten it. It applies from the next report on.
    static void setRefreshDelay(int ms);
    static constexpr int RefreshDelayMs = 1000;

    void setStoreReady(bool ready);
    void setWindowOpened(bool opened);

public slots:
    void initialize() override;
    void onStoreReady();
    void onNativeDevicesChanged(const QSet<uint16_t> &attachedVendors);

signals:
    void devicesChanged();

private:
    void startIfReady();

    QSet<uint16_t> m_attachedVendors;
    QTimer m_refreshTimer;
    bool m_storeReady = false;
    bool m_windowOpened = false;
    std::unique_ptr<AbstractNativeUsbMonitor> m_nativeMonitor;
};

} // namespace service
