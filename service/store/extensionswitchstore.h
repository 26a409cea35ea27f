#pragma once

#include <QDateTime>
#include <QList>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QString>

#include "data/pagedquerymodel.h"
#include "service/store/abstractstore.h"

namespace data {
class ExtensionSwitchLogEntry;
using ExtensionSwitchLogEntryPtr = QSharedPointer<ExtensionSwitchLogEntry>;
} // namespace data

namespace service::store {

// The log of extension switch changes (`extensionswitch`): one row per
// change the server reported, named by its event.
class ExtensionSwitchStore : public AbstractStore
{
    Q_OBJECT
public:
    ExtensionSwitchStore();
    ~ExtensionSwitchStore() override;

    // Stores the batch in one unit; refreshExtensionSwitchLogs follows once
    // it has committed. Always true: a failing entry fails the unit.
    bool insertLogEntries(const QList<data::ExtensionSwitchLogEntryPtr> &entries);
    // An entry without a name is not stored (false).
    bool insertLogEntry(const data::ExtensionSwitchLogEntryPtr &entry);
    // The switch's rows, newest first, in pages; invalid without a database.
    data::PagedQuery logEntriesForTarget(const QString &target);

public slots:
    void configure() override {}

signals:
    void refreshExtensionSwitchLogs();
};

} // namespace service::store
