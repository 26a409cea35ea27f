/*
 * Creates teams behind shared pointers and refreshes them from database rows, signalling the
 * has_waba flag only when it changes.
 */
#include "teamentry.h"

#include <QSqlRecord>

#include "recordcolumns.h"

namespace data {

TeamEntry::TeamEntry(const QString &name) : RosterItem(name) {}

TeamEntry::~TeamEntry() = default;

TeamPtr TeamEntry::createShared(const QString &name)
{
    return TeamPtr(new TeamEntry(name));
}

void TeamEntry::setHasWaba(bool hasWaba)
{
    if (hasWaba == m_hasWaba)
        return;
    m_hasWaba = hasWaba;
    emit hasWabaChanged();
}

void TeamEntry::updateFromRecord(const QSqlRecord &record)
{
    const RecordColumns columns(record);
    RosterItem::updateFromRecord(record);
    // Null or non-numeric text converts to 0 and gives false; 1, 2 or -1 gives true.
    setHasWaba(columns.value(QStringLiteral("has_waba")).toLongLong() != 0);
}

} // namespace data
