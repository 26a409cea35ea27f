/*
 * Keeps an ordered list of key pointers for views and passes on each listed key's change signal as
 * its own. Keys enter through one insert path that connects them, and leaving the list disconnects
 * them again.
 */
#include "data/linekeys/blfsetmodel.h"

#include "data/linekeys/keydefinition.h"

namespace data {

BlfSetModel::BlfSetModel(QObject *parent) : QAbstractListModel(parent) {}

BlfSetModel::~BlfSetModel() = default;

int BlfSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_keys.size());
}

QVariant BlfSetModel::data(const QModelIndex &index, int role) const
{
    if (role != KeyDefinitionRole || !index.isValid() || index.row() < 0 || index.row() >= m_keys.size())
        return {};
    return QVariant::fromValue(m_keys.at(index.row()));
}

QHash<int, QByteArray> BlfSetModel::roleNames() const
{
    return {{KeyDefinitionRole, QByteArrayLiteral("keyDefinition")}};
}

void BlfSetModel::insertKeyDefinition(KeyDefinition *key, int index)
{
    if (!key)
        return;
    // With three keys, index 3 is valid and appends, as -1 and 9 do after this correction. It must
    // come before beginInsertRows, which has to announce the real row.
    if (index < 0 || index > m_keys.size())
        index = int(m_keys.size());
    beginInsertRows(QModelIndex(), index, index);
    m_keys.insert(index, key);
    connect(key, &KeyDefinition::keyDataChanged, this, &BlfSetModel::keyDataChanged);
    endInsertRows();
}

void BlfSetModel::appendKeyDefinitions(const QList<KeyDefinition *> &keys)
{
    for (KeyDefinition *key : keys)
        insertKeyDefinition(key, -1);
}

void BlfSetModel::move(int from, int to)
{
    const int n = int(m_keys.size());
    if (from >= 0 && to >= 0 && from < n && to < n && from != to) {
        // Swapping 0 and 3 in A B C D gives D B C A, which no single row move describes, hence the
        // reset.
        beginResetModel();
        m_keys.swapItemsAt(from, to);
        endResetModel();
    }
    emit moved();
}

void BlfSetModel::removeByKeyName(const QString &name)
{
    for (int row = 0; row < m_keys.size(); ++row) {
        if (m_keys.at(row)->keyName() != name)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        KeyDefinition *key = m_keys.takeAt(row);
        // The key may live on after its removal, and without this its later changes would still be
        // reported through the model.
        disconnect(key, nullptr, this, nullptr);
        endRemoveRows();
        return;
    }
}

void BlfSetModel::clear()
{
    if (m_keys.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_keys.size()) - 1);
    for (KeyDefinition *key : std::as_const(m_keys))
        disconnect(key, nullptr, this, nullptr);
    m_keys.clear();
    endRemoveRows();
}

} // namespace data
