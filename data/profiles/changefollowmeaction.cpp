/*
 * Describes a change of ringing for one device or a family of devices: whether internal, external
 * and queue calls ring, and after what delay. Device name and family exclude each other, so
 * setting one resets the other. updateDisplayName builds the styled summary from the current
 * values; no setter here calls it, so it has to run after edits.
 */
#include "changefollowmeaction.h"

#include "data/account.h"
#include "data/resource.h"
#include "data/telephony/devicelist.h"

namespace data::profile {

ChangeFollowMeAction::ChangeFollowMeAction(QObject *parent) : AbstractProfileAction(parent)
{
    setKindTexts();
}

// The base copies title, description and icon along with the id, so a clone does not need
// setKindTexts.
ChangeFollowMeAction::ChangeFollowMeAction(const ChangeFollowMeAction &other, QObject *parent)
    : AbstractProfileAction(other, parent), m_deviceFamily(other.m_deviceFamily),
      m_enableInternal(other.m_enableInternal), m_delayInternal(other.m_delayInternal),
      m_enableExternal(other.m_enableExternal), m_delayExternal(other.m_delayExternal),
      m_enableQueue(other.m_enableQueue), m_delayQueue(other.m_delayQueue), m_deviceName(other.m_deviceName),
      m_deviceDisplayName(other.m_deviceDisplayName)
{}

ChangeFollowMeAction::~ChangeFollowMeAction() = default;

void ChangeFollowMeAction::setKindTexts()
{
    setKind(ChangeFollowMe, tr("Change FollowMe"),
            tr("Change the FollowMe settings for one or more of your devices. Also enable/disable ringing "
               "entirely"),
            QStringLiteral("phone"));
}

// updateDisplayName recognises this caption by comparing the text, so it has to be stored
// unchanged; otherwise its tags would be escaped and shown.
QString ChangeFollowMeAction::unavailableDeviceText()
{
    return tr("<i>Currently not available device</i>");
}

void ChangeFollowMeAction::setDeviceFamily(int family)
{
    if (m_deviceFamily == family)
        return;
    // Clear first, assign second. With a device set the family is 0, so the nested
    // setDeviceFamily(0) returns at once and the recursion ends. Were the family assigned before,
    // the nested call would reset it to 0.
    setDeviceName(QString());
    m_deviceFamily = family;
    emit deviceFamilyChanged();
    emit profileActionChanged();
}

void ChangeFollowMeAction::setDeviceName(const QString &name)
{
    if (m_deviceName == name)
        return;
    // The mirror case: going from family 3 to a device, the nested call finds the name still
    // empty, so it only sets the family to 0 and announces that before the new name.
    setDeviceFamily(0);
    m_deviceName = name;
    emit deviceNameChanged();
    emit isValidChanged();
}

void ChangeFollowMeAction::setDeviceDisplayName(const QString &name)
{
    if (m_deviceDisplayName == name)
        return;
    m_deviceDisplayName = name;
    emit deviceDisplayNameChanged();
}

// The parameter takes the field's own type through decltype. A changed value is stored before both
// signals, so their receivers read the new one.
#define VX_FOLLOWME_SETTER(Setter, member, signal)                                                                     \
    void ChangeFollowMeAction::Setter(decltype(member) value)                                                          \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        emit signal();                                                                                                 \
        emit profileActionChanged();                                                                                   \
    }

VX_FOLLOWME_SETTER(setEnableInternal, m_enableInternal, enableInternalChanged)
VX_FOLLOWME_SETTER(setDelayInternal, m_delayInternal, delayInternalChanged)
VX_FOLLOWME_SETTER(setEnableExternal, m_enableExternal, enableExternalChanged)
VX_FOLLOWME_SETTER(setDelayExternal, m_delayExternal, delayExternalChanged)
VX_FOLLOWME_SETTER(setEnableQueue, m_enableQueue, enableQueueChanged)
VX_FOLLOWME_SETTER(setDelayQueue, m_delayQueue, delayQueueChanged)

#undef VX_FOLLOWME_SETTER

AbstractProfileAction *ChangeFollowMeAction::clone(QObject *parent) const
{
    return new ChangeFollowMeAction(*this, parent);
}

namespace {

// The switch outranks the delay: off with a delay of 20 still reads as off. When on, -1 leaves the
// delay as it is, 0 rings at once, and 20 fills "%1" to give "20s". Other negative values give an
// empty text.
QString ringLine(bool enabled, int delay, const QString &off, const QString &keep, const QString &immediately,
                 const QString &delayed)
{
    if (!enabled)
        return off;
    if (delay == -1)
        return keep;
    if (delay == 0)
        return immediately;
    if (delay > 0)
        return delayed.arg(delay);
    return QString();
}

} // namespace

void ChangeFollowMeAction::updateDisplayName()
{
    QString target;
    // A named device takes precedence over the family.
    if (!m_deviceName.isEmpty()) {
        // The placeholder is our own markup; a device caption comes from the
        // server and is shown as text.
        target = m_deviceDisplayName == unavailableDeviceText() ? m_deviceDisplayName
                                                                : m_deviceDisplayName.toHtmlEscaped();
    } else {
        // 0 and 5 both read as all phones; a value outside 0 to 5 leaves the target empty.
        switch (m_deviceFamily) {
        case 0:
        case 5:
            target = tr("<b>all phones</b>");
            break;
        case 1:
            target = tr("<b>mobile phones</b>");
            break;
        case 2:
            target = tr("<b>softphones</b>");
            break;
        case 3:
            target = tr("<b>deskphones</b>");
            break;
        case 4:
            target = tr("<b>dect phones</b>");
            break;
        default:
            break;
        }
    }
    const QString internal =
            ringLine(m_enableInternal, m_delayInternal, tr("<b>internal</b> calls <b>off</b>"),
                     tr("<b>internal</b> calls, delay unchanged"), tr("<b>internal</b> calls <b>immediately</b>"),
                     tr("<b>internal</b> calls <b>%1s</b> delayed"));
    const QString external =
            ringLine(m_enableExternal, m_delayExternal, tr("<b>external</b> calls <b>off</b>"),
                     tr("<b>external</b> calls, delay unchanged"), tr("<b>external</b> calls <b>immediately</b>"),
                     tr("<b>external</b> calls <b>%1s</b> delayed"));
    const QString queue = ringLine(
            m_enableQueue, m_delayQueue, tr("<b>queue</b> calls <b>off</b>"), tr("<b>queue</b> calls, delay unchanged"),
            tr("<b>queue</b> calls <b>immediately</b>"), tr("<b>queue</b> calls <b>%1s</b> delayed"));
    // One multi-argument substitution: a "%2" inside a device caption stays
    // text instead of taking the next argument.
    setDisplayName(tr("Ringing behavior for %1:<br>- %2<br>- %3<br>- %4").arg(target, internal, external, queue));
}

// Only a device that is found and is not configurable makes the action invalid. Without an account
// or device list, or when the lookup finds nothing, it counts as valid.
bool ChangeFollowMeAction::isValid() const
{
    if (!account() || !account()->devices())
        return true;
    const DevicePtr device = account()->devices()->findDevice(resource::idStringOf(m_deviceName));
    return device ? device->configurable() : true;
}

} // namespace data::profile
