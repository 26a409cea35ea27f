#pragma once

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace data {

// Reads the columns of one row by name, as QSqlRecord::value(name) does, but
// without its linear, case-insensitive search for every name: the names of a
// column layout are resolved once and kept, per thread, for the rows that
// follow with the same layout.
class RecordColumns
{
    struct Layout
    {
        QStringList names;
        // Every name as it stands and case-folded, each to the first column
        // that matches it regardless of case.
        QHash<QString, int> exact;
        QHash<QString, int> folded;
        // Names given as literals, by the address of their text: the same
        // reads repeat for every row, and an address is found without
        // hashing the text. Each entry keeps its name to confirm the match.
        struct Literal
        {
            QString name;
            int index;
        };
        mutable QHash<const QChar *, Literal> literals;
    };

    struct Pin
    {
        const QSqlRecord *record = nullptr;
        std::shared_ptr<const Layout> layout;
        const QSqlQuery *query = nullptr;
    };

public:
    explicit RecordColumns(const QSqlRecord &record)
        : m_record(record), m_layout(pinned().record == &record ? pinned().layout : layoutOf(record)),
          m_query(pinned().record == &record ? pinned().query : nullptr)
    {}

    // The value of the first column whose name equals name regardless of
    // case; an invalid value when there is none.
    QVariant value(const QString &name) const
    {
        const bool literal = !name.data_ptr().isMutable() && !name.isNull();
        if (literal) {
            const auto found = m_layout->literals.constFind(name.constData());
            if (found != m_layout->literals.constEnd() && found->name == name)
                return valueAt(found->index);
        }
        if (name.contains(QLatin1Char('.')))
            return m_query ? m_query->value(name) : m_record.value(name);
        int index = m_layout->exact.value(name, -1);
        if (index < 0)
            index = m_layout->folded.value(name.toCaseFolded(), -1);
        if (literal) // A copy of its own: raw text may not outlive the call.
            m_layout->literals.insert(name.constData(), {QString(name.constData(), name.size()), index});
        return valueAt(index);
    }

    // The rows of one query: they all have the columns of the query's
    // record, whose names are resolved once here.
    class Rows
    {
    public:
        explicit Rows(const QSqlRecord &queryRecord) : m_layout(layoutOf(queryRecord)) {}

    private:
        friend class RecordColumns;
        std::shared_ptr<const Layout> m_layout;
    };

    // While it lives, the columns of record, one of rows, are read without
    // comparing its column names again. record outlives it unchanged.
    // Given a query, the values are read from the query's current row
    // instead: record then only names the columns (the query's record taken
    // before its first row), which spares building a record of every row
    // and copying each field out of it again. Code that reads such a record
    // reads it through RecordColumns only.
    class RowScope
    {
    public:
        RowScope(const QSqlRecord &record, const Rows &rows, const QSqlQuery *query = nullptr) : m_previous(pinned())
        {
            pinned() = {&record, rows.m_layout, query};
        }
        ~RowScope() { pinned() = m_previous; }
        RowScope(const RowScope &) = delete;
        RowScope &operator=(const RowScope &) = delete;

    private:
        Pin m_previous;
    };

private:
    QVariant valueAt(int index) const
    {
        if (index < 0)
            return QVariant();
        return m_query ? m_query->value(index) : m_record.value(index);
    }

    static Pin &pinned()
    {
        thread_local Pin pin;
        return pin;
    }

    static std::shared_ptr<const Layout> layoutOf(const QSqlRecord &record)
    {
        struct Cache
        {
            // The record last resolved: the classes of one row each read it
            // in turn, and a copy that shares its data compares equal at once.
            QSqlRecord record;
            // Few layouts are ever read; the most recent one comes first.
            QList<std::shared_ptr<const Layout>> layouts;
        };
        thread_local Cache cache;
        if (!cache.layouts.isEmpty() && cache.record == record)
            return cache.layouts.first();
        cache.record = record;
        auto &layouts = cache.layouts;
        const int count = record.count();
        for (qsizetype i = 0; i < layouts.size(); ++i) {
            const Layout &layout = *layouts.at(i);
            if (layout.names.size() != count)
                continue;
            bool same = true;
            for (int column = 0; same && column < count; ++column)
                same = layout.names.at(column) == record.fieldName(column);
            if (same) {
                if (i != 0)
                    layouts.move(i, 0);
                return layouts.first();
            }
        }
        auto layout = std::make_shared<Layout>();
        for (int column = 0; column < count; ++column) {
            const QString name = record.fieldName(column);
            layout->names.append(name);
            const QString folded = name.toCaseFolded();
            const int first = layout->folded.value(folded, column);
            layout->folded.insert(folded, first);
            if (!layout->exact.contains(name))
                layout->exact.insert(name, first);
        }
        layouts.prepend(std::move(layout));
        if (layouts.size() > 8)
            layouts.removeLast();
        return layouts.first();
    }

    const QSqlRecord &m_record;
    std::shared_ptr<const Layout> m_layout;
    const QSqlQuery *m_query;
};

} // namespace data
