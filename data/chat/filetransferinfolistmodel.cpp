/*
 * Keeps the queued files as list rows and moves the selection mark, a flag inside each entry, when
 * entries come and go. Selecting rewrites the flag on every entry, so one call both sets the new
 * mark and clears the old one. The removing methods note the row first, drop it through removeRow
 * and then choose a neighbour by the shortened list.
 */
#include "filetransferinfolistmodel.h"

namespace data {

FileTransferInfoListModel::FileTransferInfoListModel(QObject *parent) : QAbstractListModel(parent) {}

FileTransferInfoListModel::~FileTransferInfoListModel() = default;

int FileTransferInfoListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows only under the invalid parent.
    return parent.isValid() ? 0 : size();
}

QVariant FileTransferInfoListModel::data(const QModelIndex &index, int role) const
{
    if (role != InfoRole || index.row() < 0 || index.row() >= size())
        return {};
    return QVariant::fromValue(m_infos.at(index.row()));
}

QHash<int, QByteArray> FileTransferInfoListModel::roleNames() const
{
    return {{InfoRole, "info"}};
}

void FileTransferInfoListModel::clear()
{
    if (!m_infos.isEmpty()) {
        beginResetModel();
        m_infos.clear();
        endResetModel();
    }
    emit sizeChanged();
}

void FileTransferInfoListModel::append(const util::FileTransferInfo &info)
{
    const int row = size();
    // The new row number is the size before the append: with two entries queued, row 2 is
    // announced.
    beginInsertRows(QModelIndex(), row, row);
    m_infos.append(info);
    endInsertRows();
    emit sizeChanged();
}

util::FileTransferInfo FileTransferInfoListModel::selected() const
{
    for (const util::FileTransferInfo &info : m_infos) {
        if (info.selected)
            return info;
    }
    util::FileTransferInfo empty;
    // The fresh id keeps this placeholder from matching a queued entry.
    empty.id = QUuid::createUuid();
    return empty;
}

void FileTransferInfoListModel::selectAt(qsizetype row)
{
    // A row outside the list, such as -1, clears every mark.
    for (qsizetype i = 0; i < m_infos.size(); ++i)
        m_infos[i].selected = i == row;
}

void FileTransferInfoListModel::selectFirst()
{
    selectAt(0);
}

void FileTransferInfoListModel::selectLast()
{
    selectAt(m_infos.size() - 1);
}

void FileTransferInfoListModel::select(const QUuid &id)
{
    for (util::FileTransferInfo &info : m_infos)
        info.selected = info.id == id;
}

void FileTransferInfoListModel::removeRow(qsizetype row)
{
    // The row must exist: callers check it before coming here.
    beginRemoveRows(QModelIndex(), int(row), int(row));
    m_infos.removeAt(row);
    endRemoveRows();
    emit sizeChanged();
}

void FileTransferInfoListModel::removeSelected()
{
    qsizetype row = -1;
    for (qsizetype i = 0; i < m_infos.size(); ++i) {
        if (m_infos.at(i).selected) {
            row = i;
            break;
        }
    }
    if (row >= 0)
        removeRow(row);
    if (m_infos.isEmpty())
        return;
    if (row < 0) {
        // Nothing was selected: only a lone entry becomes selected.
        if (m_infos.size() == 1)
            selectFirst();
        return;
    }
    // The entry after the removed one now has its row number. Removing row 0 of three selects the
    // new row 0; removing row 2 leaves two entries, so the last, row 1, is selected.
    if (row >= m_infos.size() || m_infos.size() == 1)
        selectLast();
    else
        selectAt(row);
}

void FileTransferInfoListModel::removeById(const QUuid &id)
{
    qsizetype row = -1;
    bool wasSelected = false;
    for (qsizetype i = 0; i < m_infos.size(); ++i) {
        if (m_infos.at(i).id == id) {
            row = i;
            // Read before the removal, because the flag disappears with the entry.
            wasSelected = m_infos.at(i).selected;
            break;
        }
    }
    if (row >= 0)
        removeRow(row);
    if (m_infos.isEmpty())
        return;
    // A lone entry is selected even when the id was not found.
    if (m_infos.size() == 1) {
        selectFirst();
        return;
    }
    // Removing an unselected entry needs no step here, since the mark moves along with its entry.
    if (row >= 0 && wasSelected)
        selectAt(row >= m_infos.size() ? m_infos.size() - 1 : row);
}

QList<QUrl> FileTransferInfoListModel::urls() const
{
    QList<QUrl> result;
    result.reserve(m_infos.size());
    for (const util::FileTransferInfo &info : m_infos)
        result.append(QUrl::fromLocalFile(info.localFilePath));
    return result;
}

} // namespace data
