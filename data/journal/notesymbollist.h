#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include "data/journal/journalannotation.h"

namespace data {

// How the views show one note symbol: glyph, colour, name, the journal
// predicate that selects it and the section a picker groups it under.
class NoteSymbol
{
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString color MEMBER color)
    Q_PROPERTY(data::JournalAnnotation::NoteSymbol iconVal MEMBER iconVal)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString predicate MEMBER predicate)
    Q_PROPERTY(QString section MEMBER section)
public:
    QString icon;
    QString color;
    JournalAnnotation::NoteSymbol iconVal = JournalAnnotation::None;
    QString name;
    QString predicate;
    QString section;
    bool operator==(const NoteSymbol &other) const = default;
};

// The note symbols a picker offers, in display order.
class NoteSymbolList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size CONSTANT)
public:
    enum Roles {
        SymbolRole = Qt::UserRole,
        IconRole,
        ColorRole,
        IconValRole,
        NameRole,
        PredicateRole,
        SectionRole
    };

    explicit NoteSymbolList(QObject *parent = nullptr);

    int size() const { return int(m_symbols.size()); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Inserts before `row`; a negative row appends.
    void insert(const NoteSymbol &symbol, int row);

private:
    QList<NoteSymbol> m_symbols;
};

} // namespace data

Q_DECLARE_METATYPE(data::NoteSymbol)
