#include "extensionswitch.h"

#include <QSqlRecord>

#include "data/recordcolumns.h"
#include "util/numbers.h"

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
    const RecordColumns columns(record);
    setState(util::integerOf<qint64>(columns.value(QStringLiteral("switch_state")), 0, util::Fraction::Truncate) != 0);
    setExtension(columns.value(QStringLiteral("extension")).toString());
    RosterItem::updateFromRecord(record);
}

} // namespace data
