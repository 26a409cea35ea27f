/*
 * Turns the server's answer for one journal entry into list rows, each handing out a Record object
 * under the role "record". A fill goes through clear first, so views see the old rows removed
 * before the new ones are inserted.
 */
#include "recordings.h"

#include "cmd/monitor/recordentry.h"

namespace data::recording {

Recordings::Recordings(const QString &recordId, QObject *parent) : QAbstractListModel(parent), m_recordId(recordId) {}

Recordings::~Recordings() = default;

int Recordings::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant Recordings::data(const QModelIndex &index, int role) const
{
    if (role != RecordRole || index.row() < 0 || index.row() >= m_records.size())
        return {};
    return QVariant::fromValue(m_records.at(index.row()));
}

QHash<int, QByteArray> Recordings::roleNames() const
{
    return {{RecordRole, QByteArrayLiteral("record")}};
}

void Recordings::clear()
{
    if (m_records.isEmpty())
        return;
    // The last row is inclusive: three records go as rows 0 to 2. An empty list has returned
    // above, since 0 to -1 is no valid range.
    beginRemoveRows(QModelIndex(), 0, int(m_records.size()) - 1);
    qDeleteAll(m_records);
    m_records.clear();
    endRemoveRows();
}

void Recordings::fill(const vx::cmd::monitor::RecordEntry &entry)
{
    clear();
    const auto &records = entry.list();
    if (records.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(records.size()) - 1);
    for (const auto &legacy : records) {
        auto *record = new Record(m_recordId, legacy, this);
        m_records.append(record);
        emit recordAdded(record);
    }
    endInsertRows();
}

} // namespace data::recording
