/*
 * Keeps a vendor's two states and hands requests to start or stop support to the vendor's own
 * code. Neither enable() nor disable() changes `enabled` itself: the vendor answers with a signal
 * and that moves it, so a start that fails or takes time leaves it false.
 */
#include "headset/abstractheadset.h"

#include <QLoggingCategory>

namespace ui::headset {

namespace {
Q_LOGGING_CATEGORY(lcHeadset, "headset.AbstractHeadset")
const QString kKuandoName = QStringLiteral("Kuando Busylight");
} // namespace

QString HeadsetControl::toastTag(const AbstractHeadset *headset)
{
    const QString name = headset->vendorName();
    if (name == kKuandoName)
        return QStringLiteral("KuandoToast");
    // JabraHeadset, whose name is "Jabra", gets "HeadsetToast_Jabra".
    return QStringLiteral("HeadsetToast_") + name;
}

AbstractHeadset::AbstractHeadset(HeadsetControl *controller)
    : QObject(controller ? controller->headsetParent() : nullptr), m_controller(controller)
{
    // Made first, so that every other listener of these reports already
    // sees the new `enabled`.
    connect(this, &AbstractHeadset::supportEnabled, this, [this] { setEnabled(true); });
    connect(this, &AbstractHeadset::supportDisabled, this, [this] { setEnabled(false); });
}

AbstractHeadset::~AbstractHeadset() = default;

void AbstractHeadset::setEnabledState(EnabledState state)
{
    if (m_enabledState == state)
        return;
    m_enabledState = state;
    emit enabledStateChanged();
}

void AbstractHeadset::setEnabled(bool enabled)
{
    // A vendor may report the same result twice; the second report ends here and listeners see one
    // enabledChanged.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

QString AbstractHeadset::popupQml() const
{
    return QStringLiteral("mainContent/headset/HeadsetPopup.qml");
}

void AbstractHeadset::enable()
{
    if (m_enabled) {
        qCWarning(lcHeadset) << "Headset is already enabled";
        return;
    }
    if (m_enabledState == Ignore) {
        qCWarning(lcHeadset) << "Headset support is disabled, it's not possible to enable it";
        emit enablingFailed(tr("%1 headset support is disabled, it's not possible to enable it").arg(vendorName()),
                            QString());
        return;
    }
    emit enablingInProgress();
    enableSupport();
}

void AbstractHeadset::disable()
{
    // Done before `enabled` is looked at, so an offer toast also goes when support was never
    // started.
    if (m_controller)
        m_controller->removeHeadsetToasts(this);
    if (m_enabled)
        disableSupport();
    else
        qCDebug(lcHeadset) << "Headset is already disabled";
}

} // namespace ui::headset
