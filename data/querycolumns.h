#pragma once

#include <QAbstractItemModel>
#include <QLatin1String>
#include <QObject>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

namespace data {

// The positions of named columns in the records of one query, looked up once
// as QSqlRecord::indexOf finds them (the first field whose name equals the
// name regardless of case), so that a row's fields are read by position:
// reading by name compares the name with every field before it, on every
// read. A name the query lacks reads as an invalid value.
template<std::size_t N> class QueryColumns
{
public:
    using Names = std::array<QLatin1String, N>;

    QueryColumns(const QSqlRecord &layout, const Names &names)
    {
        for (std::size_t i = 0; i < N; ++i)
            m_positions[i] = layout.indexOf(QString(names[i]));
    }

    // The field of record (a row of the query whose layout was given) at
    // the position of the column-th name.
    QVariant value(const QSqlRecord &record, std::size_t column) const
    {
        const int position = m_positions[column];
        return position < 0 ? QVariant() : record.value(position);
    }

private:
    std::array<int, N> m_positions;
};

// The Columns (a QueryColumns with its names, made from a record's layout)
// of a query model's current query: looked up on the first read after the
// model took a new query or changed its columns, then kept. The model is
// any with record() giving its rows' layout (QSqlQueryModel,
// PagedQueryModel).
template<typename Columns> class ModelColumns
{
public:
    template<typename Model> explicit ModelColumns(Model *model) : m_layout([model] { return model->record(); })
    {
        // Both ends of a reset: a read from a slot of the first still sees
        // the old query.
        const auto forget = [this] { m_columns.reset(); };
        m_connections = {QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, model, forget),
                         QObject::connect(model, &QAbstractItemModel::modelReset, model, forget),
                         QObject::connect(model, &QAbstractItemModel::columnsInserted, model, forget),
                         QObject::connect(model, &QAbstractItemModel::columnsRemoved, model, forget)};
    }
    ~ModelColumns()
    {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }
    ModelColumns(const ModelColumns &) = delete;
    ModelColumns &operator=(const ModelColumns &) = delete;

    const Columns &get() const
    {
        if (!m_columns)
            m_columns.emplace(m_layout());
        return *m_columns;
    }

private:
    std::function<QSqlRecord()> m_layout;
    std::array<QMetaObject::Connection, 4> m_connections;
    mutable std::optional<Columns> m_columns;
};

} // namespace data
