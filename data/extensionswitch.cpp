/*
 * Carries a database row over into a switch item with an on/off state and an extension. Both
 * setters signal only a real change, so applying the same row again emits neither signal.
 */
#include "extensionswitch.h"

#include <QSqlRecord>

namespace data {

ExtensionSwitch::ExtensionSwitch(const QString &name) : RosterItem(name) {}

ExtensionSwitch::~ExtensionSwitch() = default;

ExtensionSwitchPtr ExtensionSwitch::create(const QString &name)
{
    return ExtensionSwitchPtr(new ExtensionSwitch(name));
}

void ExtensionSwitch::setState(bool state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void ExtensionSwitch::setExtension(const QString &extension)
{
    if (extension == m_extension)
        return;
    m_extension = extension;
    emit extensionChanged();
}

void ExtensionSwitch::updateFromRecord(const QSqlRecord &record)
{
    // Any number but 0 means on; a NULL or absent column converts to 0.
    setState(record.value(QStringLiteral("switch_state")).toLongLong() != 0);
    setExtension(record.value(QStringLiteral("extension")).toString());
    RosterItem::updateFromRecord(record);
}

} // namespace data
