/*
 * Offers a flat list of note symbols to item views, where SymbolRole hands out the whole symbol
 * and the other roles one field each.
 */
#include "data/journal/notesymbollist.h"

namespace data {

NoteSymbolList::NoteSymbolList(QObject *parent) : QAbstractListModel(parent) {}

int NoteSymbolList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_symbols.size());
}

QHash<int, QByteArray> NoteSymbolList::roleNames() const
{
    return {{SymbolRole, QByteArrayLiteral("symbol")},  {IconRole, QByteArrayLiteral("icon")},
            {ColorRole, QByteArrayLiteral("color")},    {IconValRole, QByteArrayLiteral("iconVal")},
            {NameRole, QByteArrayLiteral("name")},      {PredicateRole, QByteArrayLiteral("predicate")},
            {SectionRole, QByteArrayLiteral("section")}};
}

QVariant NoteSymbolList::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1, so the lower bound covers it as well.
    if (index.row() < 0 || index.row() >= m_symbols.size())
        return {};
    const NoteSymbol &symbol = m_symbols.at(index.row());
    switch (role) {
    case SymbolRole:
        return QVariant::fromValue(symbol);
    case IconRole:
        return symbol.icon;
    case ColorRole:
        return symbol.color;
    case IconValRole:
        return QVariant::fromValue(symbol.iconVal);
    case NameRole:
        return symbol.name;
    case PredicateRole:
        return symbol.predicate;
    case SectionRole:
        return symbol.section;
    default:
        return {};
    }
}

void NoteSymbolList::insert(const NoteSymbol &symbol, int row)
{
    // A row past the end also appends: with three symbols, -1, 3 and 9 all insert at 3, while 1
    // inserts before the second symbol. The clamped position must be the one given to
    // beginInsertRows.
    const int at = row < 0 || row > m_symbols.size() ? int(m_symbols.size()) : row;
    beginInsertRows(QModelIndex(), at, at);
    m_symbols.insert(at, symbol);
    endInsertRows();
}

} // namespace data
