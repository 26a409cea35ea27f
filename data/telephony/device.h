#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <memory>

#include "data/phonebookentry.h"
#include "util/qmlshared.h"

namespace vx::cmd::location {
class DeviceEntry;
}

namespace data {

class Device;

// QML value wrapper of a shared device; an empty wrapper has a null item.
class DeviceQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Device *item READ item CONSTANT)
public:
    DeviceQmlProxy() = default;
    explicit DeviceQmlProxy(const QSharedPointer<Device> &device) : m_item(device) {}
    Device *item() const { return m_item.data(); }
    QSharedPointer<Device> itemPtr() const { return m_item; }
    bool operator==(const DeviceQmlProxy &other) const { return m_item == other.m_item; }

private:
    util::QmlShared<Device> m_item;
};

// One telephony device of the user as a location lists it: a desk phone, a
// DECT handset, the mobile app or the built-in softphone. The location that
// lists it creates it (and is its QObject parent) and refreshes it in place
// from later entries with the same device name, so the device list and the
// call objects keep one identity per device.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(int delayInternal READ delayInternal WRITE setDelayInternal NOTIFY delayChanged)
    Q_PROPERTY(int enabledInternal READ enabledInternal WRITE setEnabledInternal NOTIFY enabledInternalChanged)
    Q_PROPERTY(int timeoutInternal READ timeoutInternal WRITE setTimeoutInternal NOTIFY delayChanged)
    Q_PROPERTY(int delayExternal READ delayExternal WRITE setDelayExternal NOTIFY delayChanged)
    Q_PROPERTY(int enabledExternal READ enabledExternal WRITE setEnabledExternal NOTIFY enabledExternalChanged)
    Q_PROPERTY(int timeoutExternal READ timeoutExternal WRITE setTimeoutExternal NOTIFY delayChanged)
    Q_PROPERTY(int delayQueue READ delayQueue WRITE setDelayQueue NOTIFY delayChanged)
    Q_PROPERTY(int enabledQueue READ enabledQueue WRITE setEnabledQueue NOTIFY enabledQueueChanged)
    Q_PROPERTY(int timeoutQueue READ timeoutQueue WRITE setTimeoutQueue NOTIFY delayChanged)
    Q_PROPERTY(bool paired READ paired NOTIFY deviceEntryChanged)
    Q_PROPERTY(bool configurable READ configurable NOTIFY deviceEntryChanged)
    Q_PROPERTY(QString name READ name NOTIFY deviceEntryChanged)
    Q_PROPERTY(QString type READ type NOTIFY deviceEntryChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY deviceEntryChanged)
    Q_PROPERTY(QString peeruser READ peeruser NOTIFY deviceEntryChanged)
    Q_PROPERTY(QString peerpass READ peerpass NOTIFY deviceEntryChanged)
    Q_PROPERTY(bool SRTP READ srtp NOTIFY deviceEntryChanged)
    Q_PROPERTY(bool isSoftphone READ isSoftphone NOTIFY deviceEntryChanged)
    Q_PROPERTY(bool isCurrentPairedDevice READ isCurrentPairedDevice WRITE setIsCurrentPairedDevice NOTIFY
                       isCurrentPairedDeviceChanged)
    Q_PROPERTY(bool isIntegratedSoftphone READ isIntegratedSoftphone NOTIFY deviceEntryChanged)
    Q_PROPERTY(bool isIntegratedExternalPhone READ isIntegratedExternalPhone NOTIFY deviceEntryChanged)
    Q_PROPERTY(bool gsmOnly READ gsmOnly WRITE setGsmOnly NOTIFY gsmOnlyChanged)
    Q_PROPERTY(QString gsmNumber READ gsmNumber NOTIFY deviceEntryChanged)
public:
    Device(const vx::cmd::location::DeviceEntry &entry, QObject *parent);
    ~Device() override;

    // Refreshes the device from a newer entry of the same device. SIP
    // credentials once received survive entries that carry others or none.
    void update(const vx::cmd::location::DeviceEntry &entry);
    // Writes the follow-me configuration into an entry about to be sent; the
    // SIP credentials are never written.
    void toDeviceEntry(vx::cmd::location::DeviceEntry *entry) const;

    QString id() const;
    int deviceId() const;
    int delayInternal() const;
    int enabledInternal() const;
    int timeoutInternal() const;
    int delayExternal() const;
    int enabledExternal() const;
    int timeoutExternal() const;
    int delayQueue() const;
    int enabledQueue() const;
    int timeoutQueue() const;
    bool paired() const;
    bool configurable() const;
    QString name() const;
    QString type() const;
    QString caption() const;
    QString peeruser() const;
    QString peerpass() const;
    bool srtp() const;
    bool isSoftphone() const { return isIntegratedSoftphone() || isIntegratedExternalPhone(); }
    bool isCurrentPairedDevice() const { return m_isCurrentPairedDevice; }
    bool isIntegratedSoftphone() const;
    bool isIntegratedExternalPhone() const;
    bool gsmOnly() const;
    QString gsmNumber() const;
    QStringList capabilities() const;
    bool hasSipCredentials() const;
    bool isRingingDisabled() const;

    void setDelayInternal(int value);
    void setEnabledInternal(bool on);
    void setTimeoutInternal(int value);
    void setDelayExternal(int value);
    void setEnabledExternal(bool on);
    void setTimeoutExternal(int value);
    void setDelayQueue(int value);
    void setEnabledQueue(bool on);
    void setTimeoutQueue(int value);
    void setIsCurrentPairedDevice(bool value);
    void setGsmOnly(bool value);
    // Replace the stored credentials without a signal.
    void setPeeruser(const QString &peeruser);
    void setPeerpass(const QString &peerpass);

    Q_INVOKABLE bool hasCapability(const QString &capability) const;
    Q_INVOKABLE bool muteActionAvailable() const;

signals:
    // QML may give one, two or three arguments; the participant is the
    // phonebook entry the number was picked from, if any.
    void doDial(QString number, QString forceSetPrefix = QString(),
                data::PhonebookEntryQmlProxy participant = data::PhonebookEntryQmlProxy());
    void doOffhook();
    void delayChanged();
    void gsmOnlyChanged();
    void isCurrentPairedDeviceChanged();
    void enabledInternalChanged();
    void enabledExternalChanged();
    void enabledQueueChanged();
    void deviceEntryChanged();
    void followMeChanged();

private slots:
    void logDial(const QString &number);

private:
    int switchedTimeout(int timeout, bool on) const;

    std::unique_ptr<vx::cmd::location::DeviceEntry> m_entry;
    bool m_isCurrentPairedDevice = false;
};

using DevicePtr = QSharedPointer<Device>;

} // namespace data

Q_DECLARE_METATYPE(data::DeviceQmlProxy)
