#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QTimer>

#include <functional>
#include <jabra.h>

#include "headset/abstractheadset.h"

namespace ui::headset {

// One event of the headset library, carried from the library's thread to
// the GUI thread.
class JabraAsyncAction : public QObject
{
    Q_OBJECT
public:
    std::function<void()> action;
};

using JabraAsyncActionPtr = QSharedPointer<JabraAsyncAction>;

class JabraHeadset;

// The functions the headset library calls on its own threads. They touch no
// state of the vendor object: they copy their arguments and queue the work to
// the vendor object's thread. The vendor object is found through a pointer
// under a lock, which the object sets when it is made and clears when it is
// destroyed; an event that finds no object is dropped.
class JabraCallbacks
{
public:
    static void jabra_firstScanForDevicesDone();
    static void jabra_deviceAttached(Jabra_DeviceInfo deviceInfo);
    static void jabra_deviceRemoved(unsigned short deviceId);
    static void jabra_buttonInDataRawHid(unsigned short deviceId, unsigned short usagePage, unsigned short usage,
                                         bool buttonInData);
    static void jabra_buttonInDataTranslated(unsigned short deviceId, Jabra_HidInput translatedInData,
                                             bool buttonInData);

    // The log text of a translated input, "OffHook(1)".
    static QString hidInputName(int input);

private:
    friend class JabraHeadset;
    static void setVendor(JabraHeadset *vendor);
    static void clearVendor(JabraHeadset *vendor);
    static void post(std::function<void(JabraHeadset *)> work);
};

// Jabra headsets and their USB dongles, driven through the headset library.
class JabraHeadset : public AbstractHeadset
{
    Q_OBJECT
public:
    struct DeviceRecord
    {
        quint16 id = 0;
        bool isDongle = false;
        QString name;
        bool offHook = false;
        bool ringer = false;
        bool hold = false;
        bool mute = false;
    };

    explicit JabraHeadset(HeadsetControl *controller);
    ~JabraHeadset() override;

    uint16_t vendorId() const override { return 0x0B0E; }
    QString vendorName() const override { return QStringLiteral("Jabra"); }
    QStringList alternativeVendorNames() const override;
    bool isDeviceAttached() const override { return !m_devices.isEmpty(); }

    QMap<quint16, DeviceRecord> devices() const { return m_devices; }
    bool isSupportEnabled() const { return m_supportEnabled; }
    // A synchronisation is due (call events arrived less than 200 ms ago).
    bool isSyncPending() const { return m_stateTimer.isActive(); }
    // How long call events are folded before one synchronisation; tests
    // shorten it. Vendors made later use it.
    static void setSyncDelay(int ms);
    static constexpr int SyncDelayMs = 200;

public slots:
    void enableSupport() override;
    void disableSupport() override;

    void onPhonecallAdded(data::call::PhonecallPtr call) override;
    void onPhonecallRinging(data::call::PhonecallPtr call) override;
    void onPhonecallHold(data::call::PhonecallPtr call) override;
    void onPhonecallBusy(data::call::PhonecallPtr call) override;
    void onPhonecallFinished(int phonecallId, bool outgoing) override;
    void onPhonecallMuted(bool muteEnabled) override;

    void onAsyncAction(QSharedPointer<ui::headset::JabraAsyncAction> a);

    void syncState();
    void addDevice(quint16 id, const QString &name, bool isDongle);
    void removeDevice(quint16 id);
    void handleButton(quint16 id, int input, bool data);
    void startStateTimer();

private:
    void initializeSdk();
    bool isRestartRequired() const;
    void updateDongleName();

    bool m_initialized = false;
    bool m_supportEnabled = false;
    QString m_dongleName;
    QTimer m_stateTimer;
    QMap<quint16, DeviceRecord> m_devices;
};

} // namespace ui::headset

Q_DECLARE_METATYPE(QSharedPointer<ui::headset::JabraAsyncAction>)
