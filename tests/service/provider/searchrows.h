#pragma once

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

#include "data/pagedquerymodel.h"

namespace searchtest {

// One column of a query's rows, read by one statement with the query's
// bindings; the failure's text alone when it fails.
inline QStringList columnOf(const data::PagedQuery &query, const QString &column)
{
    QSqlQuery whole(query.database());
    whole.prepare(query.select);
    for (const auto &[name, value] : query.bindings)
        whole.bindValue(name, value);
    if (!whole.exec())
        return {whole.lastError().text()};
    QStringList values;
    while (whole.next())
        values.append(whole.value(column).toString());
    return values;
}

// Runs a provider's search and waits for its answer: the provider's model
// empties at once, in the call, and takes the search's rows in a later turn.
template<typename Search> bool searched(QAbstractItemModel *model, Search search)
{
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    search();
    if (reset.count() != 1 || model->rowCount() != 0)
        return false;
    return QTest::qWaitFor([&reset] { return reset.count() == 2; }, 10000);
}

// Every page of a list model read.
inline void fetchAll(QAbstractItemModel *model)
{
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
}

} // namespace searchtest
