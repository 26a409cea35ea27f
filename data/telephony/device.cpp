/*
 * Wraps one device entry with getters and setters that work on a private copy; the current-pairing
 * flag lives beside it. update() replaces that copy, toDeviceEntry() writes chosen fields back
 * out, and setters other than those for the credentials announce changes by signal. Ringing for
 * internal, external and queue calls shares one scheme: the sign of a timeout says on or off, and
 * its size survives the switch.
 */
#include "data/telephony/device.h"

#include <QLoggingCategory>

#include "cmd/location/deviceentry.h"

Q_LOGGING_CATEGORY(lcDevice, "data.Device")

namespace data {

namespace {
// Compared as whole strings with type(), so the spelling must match the entry's.
const QString IntegratedSoftphone = QStringLiteral("Integrated Softphone");
const QString IntegratedExternalPhone = QStringLiteral("Integrated External Phone");
} // namespace

Device::Device(const vx::cmd::location::DeviceEntry &entry, QObject *parent)
    : QObject(parent), m_entry(std::make_unique<vx::cmd::location::DeviceEntry>(entry))
{
    // By method index: a functor connection costs each device one more
    // allocation, and a list of all locations holds thousands of devices.
    static const int doDialIndex =
            staticMetaObject.indexOfSignal("doDial(QString,QString,data::PhonebookEntryQmlProxy)");
    // Both look-ups go by signature text and run once for all devices; a renamed method or
    // parameter type would give -1 and no connection.
    static const int logDialIndex = staticMetaObject.indexOfSlot("logDial(QString)");
    QMetaObject::connect(this, doDialIndex, this, logDialIndex);
}

void Device::logDial(const QString &number)
{
    qCDebug(lcDevice) << "dial executed for device" << this << name() << "to number" << number;
}

Device::~Device() = default;

void Device::update(const vx::cmd::location::DeviceEntry &entry)
{
    const bool hadCredentials = hasSipCredentials();
    // Copied out now because the assignment below overwrites the entry they come from.
    const QString user = peeruser();
    const QString pass = peerpass();
    *m_entry = entry;
    // Credentials already held win over those in the new entry; if either part was missing, the
    // new entry's pair stands.
    if (hadCredentials) {
        setPeeruser(user);
        setPeerpass(pass);
    }
    // Emitted without comparing old and new values, so slots must accept signals with no change
    // behind them.
    emit delayChanged();
    emit enabledInternalChanged();
    emit enabledExternalChanged();
    emit enabledQueueChanged();
    emit deviceEntryChanged();
    emit gsmOnlyChanged();
    emit followMeChanged();
}

void Device::toDeviceEntry(vx::cmd::location::DeviceEntry *entry) const
{
    // A fresh phonedevice takes only the fields set here: credentials, pairing, SRTP, GSM number
    // and capabilities are not carried over.
    vx::cmd::phone::Phonedevice phone;
    phone.setName(name());
    bool ok = false;
    const int numericId = id().toInt(&ok);
    phone.setId(ok ? numericId : 0);
    phone.setType(type());
    // caption() falls back to the name, so an empty caption is written out as the name.
    phone.setCaption(caption());
    phone.setGsmOnly(gsmOnly());
    entry->setConfigurable(configurable());
    entry->setPhonedevice(phone);
    entry->setDelayinternal(delayInternal());
    entry->setTimeoutinternal(timeoutInternal());
    entry->setDelayexternal(delayExternal());
    entry->setTimeoutexternal(timeoutExternal());
    entry->setDelayqueue(delayQueue());
    entry->setTimeoutqueue(timeoutQueue());
}

QString Device::id() const
{
    return QString::number(m_entry->phonedevice().id());
}
int Device::deviceId() const
{
    return m_entry->phonedevice().id();
}
int Device::delayInternal() const
{
    return m_entry->delayinternal();
}
int Device::enabledInternal() const
{
    return m_entry->timeoutinternal() > 0 ? 1 : 0;
}
int Device::timeoutInternal() const
{
    return m_entry->timeoutinternal();
}
int Device::delayExternal() const
{
    return m_entry->delayexternal();
}
int Device::enabledExternal() const
{
    return m_entry->timeoutexternal() > 0 ? 1 : 0;
}
int Device::timeoutExternal() const
{
    return m_entry->timeoutexternal();
}
int Device::delayQueue() const
{
    return m_entry->delayqueue();
}
int Device::enabledQueue() const
{
    return m_entry->timeoutqueue() > 0 ? 1 : 0;
}
int Device::timeoutQueue() const
{
    return m_entry->timeoutqueue();
}
bool Device::paired() const
{
    return m_entry->phonedevice().paired();
}
bool Device::configurable() const
{
    return m_entry->configurable();
}
QString Device::name() const
{
    return m_entry->phonedevice().name();
}
QString Device::type() const
{
    return m_entry->phonedevice().type();
}

QString Device::caption() const
{
    const QString caption = m_entry->phonedevice().caption();
    return caption.isEmpty() ? name() : caption;
}

QString Device::peeruser() const
{
    return m_entry->phonedevice().peeruser();
}
QString Device::peerpass() const
{
    return m_entry->phonedevice().peerpass();
}
bool Device::srtp() const
{
    return m_entry->phonedevice().srtp();
}
bool Device::isIntegratedSoftphone() const
{
    return type() == IntegratedSoftphone;
}
bool Device::isIntegratedExternalPhone() const
{
    return type() == IntegratedExternalPhone;
}
bool Device::gsmOnly() const
{
    return m_entry->phonedevice().gsmOnly();
}
QString Device::gsmNumber() const
{
    return m_entry->phonedevice().gsmNumber();
}
QStringList Device::capabilities() const
{
    return m_entry->phonedevice().capabilities();
}

bool Device::hasSipCredentials() const
{
    return !peeruser().isEmpty() && !peerpass().isEmpty();
}

bool Device::isRingingDisabled() const
{
    // All three must be negative: 0, -20 and -20 give false, although each enabled getter then
    // returns 0.
    return timeoutInternal() < 0 && timeoutExternal() < 0 && timeoutQueue() < 0;
}

// Keeps the size and sets the sign, so switching back on restores the old value: 15 goes to -15
// and back to 15. Zero has no sign to carry the choice and becomes 20 or -20.
int Device::switchedTimeout(int timeout, bool on) const
{
    if (on)
        return timeout == 0 ? 20 : qAbs(timeout);
    return timeout == 0 ? -20 : -qAbs(timeout);
}

void Device::setDelayInternal(int value)
{
    if (value == delayInternal())
        return;
    m_entry->setDelayinternal(value);
    emit delayChanged();
}

void Device::setTimeoutInternal(int value)
{
    if (value == timeoutInternal())
        return;
    m_entry->setTimeoutinternal(value);
    emit delayChanged();
}

void Device::setEnabledInternal(bool on)
{
    // delayChanged comes from the timeout setter, and only if the value changed; the two signals
    // below follow in any case.
    setTimeoutInternal(switchedTimeout(timeoutInternal(), on));
    emit enabledInternalChanged();
    emit followMeChanged();
}

void Device::setDelayExternal(int value)
{
    if (value == delayExternal())
        return;
    m_entry->setDelayexternal(value);
    emit delayChanged();
}

void Device::setTimeoutExternal(int value)
{
    if (value == timeoutExternal())
        return;
    m_entry->setTimeoutexternal(value);
    emit delayChanged();
}

void Device::setEnabledExternal(bool on)
{
    setTimeoutExternal(switchedTimeout(timeoutExternal(), on));
    emit enabledExternalChanged();
    emit followMeChanged();
}

void Device::setDelayQueue(int value)
{
    if (value == delayQueue())
        return;
    m_entry->setDelayqueue(value);
    emit delayChanged();
}

void Device::setTimeoutQueue(int value)
{
    if (value == timeoutQueue())
        return;
    m_entry->setTimeoutqueue(value);
    emit delayChanged();
}

void Device::setEnabledQueue(bool on)
{
    setTimeoutQueue(switchedTimeout(timeoutQueue(), on));
    emit enabledQueueChanged();
    emit followMeChanged();
}

void Device::setIsCurrentPairedDevice(bool value)
{
    if (value == m_isCurrentPairedDevice)
        return;
    // Kept outside the entry, so update() does not touch it.
    m_isCurrentPairedDevice = value;
    emit isCurrentPairedDeviceChanged();
}

void Device::setGsmOnly(bool value)
{
    if (value == gsmOnly())
        return;
    // Written into the nested phonedevice, so the next update() replaces it with the new entry's
    // value.
    m_entry->phonedevice().setGsmOnly(value);
    emit gsmOnlyChanged();
}

void Device::setPeeruser(const QString &peeruser)
{
    // Sets the value without a signal; update() uses this to put back the saved user.
    m_entry->phonedevice().setPeeruser(peeruser);
}

void Device::setPeerpass(const QString &peerpass)
{
    m_entry->phonedevice().setPeerpass(peerpass);
}

bool Device::hasCapability(const QString &capability) const
{
    return capabilities().contains(capability);
}

bool Device::muteActionAvailable() const
{
    // An integrated external phone also has to be the current paired device; for other types the
    // capability is enough.
    return hasCapability(QStringLiteral("mute")) && (!isIntegratedExternalPhone() || isCurrentPairedDevice());
}

} // namespace data
