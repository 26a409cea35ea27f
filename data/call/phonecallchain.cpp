#include "data/call/phonecallchain.h"

#include <utility>

#include "cmd/phonecall/phonecallrecordlist.h"

namespace data {

PhonecallChain::PhonecallChain(QObject *parent) : QAbstractListModel(parent) {}

PhonecallChain::~PhonecallChain() = default;

int PhonecallChain::rowCount(const QModelIndex &) const
{
    return int(m_records.size());
}

QVariant PhonecallChain::data(const QModelIndex &index, int role) const
{
    if (role != RecordRole || index.row() < 0 || index.row() >= m_records.size())
        return {};
    return QVariant::fromValue(m_records.at(index.row()));
}

QHash<int, QByteArray> PhonecallChain::roleNames() const
{
    return {{RecordRole, "phonecallRecord"}};
}

PhonecallRecord *PhonecallChain::myPhonecallRecord() const
{
    for (PhonecallRecord *record : m_records) {
        if (record->id() == m_myRecordId)
            return record;
    }
    return nullptr;
}

void PhonecallChain::setChainId(const QString &chainId)
{
    if (chainId == m_chainId)
        return;
    clear();
    m_chainId = chainId;
}

void PhonecallChain::setMyRecordId(qint64 id)
{
    if (id == m_myRecordId)
        return;
    clear();
    m_myRecordId = id;
}

void PhonecallChain::setRecords(const vx::cmd::phonecall::PhonecallRecordList &records, const QString &userName)
{
    clear();
    const auto &list = records.list();
    if (list.isEmpty()) {
        emit myPhonecallRecordChanged();
        return;
    }
    beginInsertRows({}, 0, int(list.size()) - 1);
    for (const auto &record : list)
        m_records.append(new PhonecallRecord(record, record.srcUserName() == userName, this));
    endInsertRows();
    emit myPhonecallRecordChanged();
}

void PhonecallChain::clear()
{
    if (m_records.isEmpty())
        return;
    beginRemoveRows({}, 0, int(m_records.size()) - 1);
    const auto records = std::exchange(m_records, {});
    endRemoveRows();
    qDeleteAll(records);
}

} // namespace data
