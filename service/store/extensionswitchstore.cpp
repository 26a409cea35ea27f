#include "extensionswitchstore.h"

#include <QLoggingCategory>

#include "data/linekeys/extensionswitchlogentry.h"
#include "service/store/storetransaction.h"

Q_LOGGING_CATEGORY(lcExtensionSwitchStore, "ExtensionSwitchStore")

namespace service::store {

ExtensionSwitchStore::ExtensionSwitchStore() = default;

ExtensionSwitchStore::~ExtensionSwitchStore() = default;

bool ExtensionSwitchStore::insertLogEntries(const QList<data::ExtensionSwitchLogEntryPtr> &entries)
{
    // An empty batch leaves the caller's unit alone.
    if (entries.isEmpty())
        return true;
    auto unit = transaction();
    for (const auto &entry : entries)
        insertLogEntry(entry);
    // Listeners read the rows back: they hear of them once they are there.
    afterCommit([this] { emit refreshExtensionSwitchLogs(); });
    markSuccess(unit);
    return true;
}

bool ExtensionSwitchStore::insertLogEntry(const data::ExtensionSwitchLogEntryPtr &entry)
{
    if (!entry || entry->name().isEmpty())
        return false;
    auto unit = transaction();
    // Prepared once per connection: the replay writes many thousands.
    QSqlQuery &insert =
            cachedQuery(QStringLiteral("INSERT OR IGNORE INTO extensionswitch (name, updated, state, source, target)"
                                       " VALUES (:name, :updated, :state, :source, :target)"));
    const data::ContactPtr contact = entry->contactPtr();
    // Who switched, or the empty text (not NULL) when nobody is known.
    const QString source = contact && !contact->name().isNull() ? contact->name() : QString(QLatin1String(""));
    insert.bindValue(QStringLiteral(":name"), entry->name());
    insert.bindValue(QStringLiteral(":updated"), entry->timestamp().toMSecsSinceEpoch());
    insert.bindValue(QStringLiteral(":state"), entry->state());
    insert.bindValue(QStringLiteral(":source"), source);
    insert.bindValue(QStringLiteral(":target"), entry->target());
    if (!execQuery(insert)) {
        qCCritical(lcExtensionSwitchStore) << "insert failed" << entry->name();
        return false;
    }
    return markSuccess(unit);
}

data::PagedQuery ExtensionSwitchStore::logEntriesForTarget(const QString &target)
{
    const QSqlDatabase db = database();
    if (!db.isOpen())
        return {};
    // Every row has its time and a name (insertLogEntry): the keys of the
    // pages, newest first.
    return data::PagedQuery(db, QStringLiteral("SELECT * FROM extensionswitch WHERE target = :target"),
                            {{QStringLiteral(":target"), target}}, {QStringLiteral("updated"), QStringLiteral("name")});
}

} // namespace service::store
