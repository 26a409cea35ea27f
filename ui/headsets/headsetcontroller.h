#pragma once

#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QTimer>
#include <QVariant>

#include <cstdint>

#include "data/call/phonecall.h"
#include "headset/abstractheadset.h"
#include "ui/abstractcontroller.h"

namespace data::call {
class PhonecallList;
}

namespace service {
class SettingsStore;
class UsbMonitor;
} // namespace service

namespace ui {

class MainFormController;
class ToastController;

namespace headset {
class SupportedHeadsets;
class JabraHeadset;
class KuandoBusylight;
} // namespace headset

// Switches each headset and busylight vendor on and off by the presence of
// its USB devices and the user's per-vendor choice, shows the feature's
// toasts and popups, and links the enabled vendors with the calls: device
// buttons act on the active call, call states go to the vendors.
class HeadsetController : public AbstractController, public headset::HeadsetControl
{
    Q_OBJECT
    Q_MOC_INCLUDE("headset/supportedheadsets.h")
    Q_MOC_INCLUDE("headset/jabraheadset.h")
    Q_MOC_INCLUDE("headset/kuandobusylight.h")
    Q_PROPERTY(ui::headset::SupportedHeadsets *supportedHeadsets READ supportedHeadsets CONSTANT)
    Q_PROPERTY(ui::headset::KuandoBusylight *kuando READ kuando CONSTANT)
    Q_PROPERTY(ui::headset::JabraHeadset *jabra READ jabra CONSTANT)
    Q_PROPERTY(QVariant epos READ epos CONSTANT)
    Q_PROPERTY(QVariant poly READ poly CONSTANT)
    Q_PROPERTY(QVariant yealink READ yealink CONSTANT)
public:
    HeadsetController();
    ~HeadsetController() override;

    headset::SupportedHeadsets *supportedHeadsets() const;
    headset::KuandoBusylight *kuando() const;
    headset::JabraHeadset *jabra() const;
    QVariant epos() const;
    QVariant poly() const;
    QVariant yealink() const;

    using HeadsetControl::toastTag;
    QObject *headsetParent() override { return this; }
    service::Registry *headsetRegistry() const override { return registry(); }
    void removeHeadsetToasts(headset::AbstractHeadset *headset) override;
    void showKuandoToast(headset::AbstractHeadset *headset);

    // The presence check runs this long after the last USB or device
    // change; tests shorten it. It applies from the next change on.
    static void setPresenceCheckDelay(int ms);
    static constexpr int PresenceCheckDelayMs = 2000;
    bool isPresenceCheckPending() const { return m_deviceConfigurationTimer.isActive(); }
    // A detached vendor is switched off two seconds later unless a device
    // is back by then; true while such a look is still to come.
    bool isDetachCheckPending() const { return m_pendingDetachChecks > 0; }

public slots:
    void configure() override;
    void initController() override;
    void stop() override;

    void addNewSupportedHeadset(QSharedPointer<ui::headset::AbstractHeadset> headset);
    void onStoreReady();
    void onClearData();
    void onHeadsetEnabledStateChanged(uint16_t vendorId);
    void onIgnore(uint16_t vendorId);
    void onConfigure(ui::headset::AbstractHeadset *headset);
    void onHeadsetEnabled(uint16_t vendorId);
    void onHeadsetDisabled(uint16_t vendorId);
    void onAttachDevice(const QString &deviceName);
    void onDetachDevice(const QString &deviceName, uint16_t vendorId);
    void onUsbDevicesChanged();
    void restartDeviceConfigurationTimer();
    void onSelectedDeviceChanged();
    bool checkIgnoredVendors();

    void onHookButtonPressed();
    void onHoldButtonPressed();
    void onMuteButtonPressed();
    void onNewPhonecall(data::call::PhonecallPtr phonecall);
    void processCall(data::call::PhonecallPtr phonecall);
    void updatePhonecallState();

signals:
    void phonecallAdded(data::call::PhonecallPtr call);
    void phonecallRinging(data::call::PhonecallPtr call);
    void phonecallHold(data::call::PhonecallPtr call);
    void phonecallBusy(data::call::PhonecallPtr call);
    void phonecallFinished(int id, bool outgoing);
    void phonecallMuted(bool muteEnabled);
    void enabledStatesChanged();

private:
    QVariant headsetByNameVariant(const QString &name) const;
    static QString settingsKey(uint16_t vendorId);
    data::call::PhonecallList *calls() const;

    headset::SupportedHeadsets *m_supportedHeadsets;
    QSharedPointer<service::UsbMonitor> m_usbMonitor;
    QSharedPointer<ToastController> m_toasts;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<MainFormController> m_mainForm;
    QTimer m_deviceConfigurationTimer;
    int m_pendingDetachChecks = 0;
    // Vendors the user asked to configure that have not been enabled since:
    // the busylight among them is not offered again.
    QSet<uint16_t> m_configureRequested;
};

} // namespace ui
