#include "extensionswitchlogentry.h"

#include <QSqlRecord>

#include "data/account.h"
#include "data/rosterlist.h"
#include "util/numbers.h"

namespace data {

ExtensionSwitchLogEntry::ExtensionSwitchLogEntry(QObject *parent) : QObject(parent) {}

ExtensionSwitchLogEntry::~ExtensionSwitchLogEntry() = default;

ExtensionSwitchLogEntry *ExtensionSwitchLogEntry::fromRecord(const QSqlRecord &record, Account *account)
{
    if (record.isEmpty())
        return nullptr;
    auto *entry = new ExtensionSwitchLogEntry();
    entry->setName(record.value(QStringLiteral("name")).toString());
    entry->setTarget(record.value(QStringLiteral("target")).toString());
    entry->setState(record.value(QStringLiteral("state")).toBool());
    entry->setTimestamp(QDateTime::fromMSecsSinceEpoch(util::integerOf<qint64>(record.value(QStringLiteral("updated")),
                                                                               0, util::Fraction::Truncate))
                                .toLocalTime());
    const QString source = record.value(QStringLiteral("source")).toString();
    if (account) {
        if (source == account->name())
            entry->setContact(account->self());
        else
            entry->setContact(account->roster()->resolveIdentity(source, tr("Vesmor System - Scheduler")));
    }
    return entry;
}

void ExtensionSwitchLogEntry::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void ExtensionSwitchLogEntry::setContact(const ContactPtr &contact)
{
    if (contact == m_contact)
        return;
    m_contact = contact;
    emit contactChanged();
}

void ExtensionSwitchLogEntry::setState(bool state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void ExtensionSwitchLogEntry::setTimestamp(const QDateTime &timestamp)
{
    if (timestamp == m_timestamp && timestamp.isValid() == m_timestamp.isValid())
        return;
    m_timestamp = timestamp;
    emit timestampChanged();
}

void ExtensionSwitchLogEntry::setTarget(const QString &target)
{
    if (target == m_target)
        return;
    m_target = target;
    emit targetChanged();
}

} // namespace data
