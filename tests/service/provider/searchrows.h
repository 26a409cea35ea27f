#pragma once

#include <QAbstractItemModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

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

// Every page of a list model read.
inline void fetchAll(QAbstractItemModel *model)
{
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
}

} // namespace searchtest
