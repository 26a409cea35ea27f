#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

#include "service/registry.h"

namespace benchsupport {

// A store working on a database the benchmark opened and filled itself,
// instead of the client's own connection.
template<typename Store> class OnDatabase : public Store
{
public:
    QSqlDatabase db;
    QSqlDatabase database() override { return db; }
};

// Adds a store of type Store to the registry, working on db.
template<typename Store> OnDatabase<Store> *addStore(service::Registry &registry, const QSqlDatabase &db)
{
    auto *store = new OnDatabase<Store>;
    store->db = db;
    registry.add<Store>(store);
    store->setRegistry(&registry);
    return store;
}

// A SQLite database at path under its own connection name, opened; check
// isOpen().
QSqlDatabase openDatabase(const QString &path, const QString &connection);

// The median of runs timings of work, in ms.
double medianMs(int runs, const std::function<void()> &work);

} // namespace benchsupport
