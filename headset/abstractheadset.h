#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "data/call/phonecall.h"

namespace service {
class Registry;
}

namespace ui::headset {

class AbstractHeadset;

// What a vendor object needs of the headset controller. The controller sits
// in a higher layer; it implements this and hands itself to every vendor it
// creates.
class HeadsetControl
{
public:
    virtual ~HeadsetControl() = default;

    // The QObject parent of the vendor objects (the controller itself).
    virtual QObject *headsetParent() = 0;
    // Where vendors look up the services they use.
    virtual service::Registry *headsetRegistry() const = 0;
    // Removes every toast tagged with the vendor's toastTag.
    virtual void removeHeadsetToasts(AbstractHeadset *headset) = 0;

    // The tag of a vendor's offer toast.
    static QString toastTag(const AbstractHeadset *headset);
};

// One vendor's headset or busylight support. The base keeps what is the same
// for every vendor: the user's choice (enabledState), whether support runs
// (enabled) and the guarded entry points enable() and disable(); `enabled`
// follows only the vendor's own supportEnabled and supportDisabled reports.
class AbstractHeadset : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EnabledState enabledState READ enabledState WRITE setEnabledState NOTIFY enabledStateChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(QString vendorName READ vendorName CONSTANT)
    Q_PROPERTY(QStringList alternativeVendorNames READ alternativeVendorNames CONSTANT)

public:
    enum EnabledState {
        Auto = 0,
        Ignore = 1,
    };
    Q_ENUM(EnabledState)

    explicit AbstractHeadset(HeadsetControl *controller);
    ~AbstractHeadset() override;

    EnabledState enabledState() const { return m_enabledState; }
    void setEnabledState(EnabledState state);
    bool enabled() const { return m_enabled; }

    HeadsetControl *controller() const { return m_controller; }

    // Starts support unless it runs already or the user chose Ignore.
    void enable();
    // Removes the vendor's offer toasts, then stops support if it runs.
    void disable();

public slots:
    virtual uint16_t vendorId() const = 0;
    virtual QString vendorName() const = 0;
    virtual QStringList alternativeVendorNames() const = 0;
    virtual bool isDeviceAttached() const = 0;
    virtual QString popupQml() const;
    virtual void enableSupport() = 0;
    virtual void disableSupport() = 0;
    virtual void onPhonecallAdded(data::call::PhonecallPtr call) = 0;
    virtual void onPhonecallRinging(data::call::PhonecallPtr call) = 0;
    virtual void onPhonecallHold(data::call::PhonecallPtr call) = 0;
    virtual void onPhonecallBusy(data::call::PhonecallPtr call) = 0;
    virtual void onPhonecallFinished(int phonecallId, bool outgoing) = 0;
    virtual void onPhonecallMuted(bool muteEnabled) = 0;

signals:
    void enabledChanged();
    void doIgnore();
    void doConfigure();
    void enabledStateChanged();
    void enablingFailed(const QString &reason, const QString &explanation = QString());
    void supportEnabled();
    void disablingFailed(const QString &reason);
    void supportDisabled();
    void headsetAttached(const QString &headsetName);
    void headsetDetached(const QString &headsetName);
    void hookButtonPressed();
    void holdButtonPressed();
    void muteButtonPressed();
    void enablingInProgress();

private:
    void setEnabled(bool enabled);

    HeadsetControl *m_controller;
    EnabledState m_enabledState = Auto;
    bool m_enabled = false;
};

} // namespace ui::headset
