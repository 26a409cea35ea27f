/*
 * Keeps the pickup entries in a list model and manages their lifetime. An entry is made by
 * create(), filled through its setters and then passed to add(), which appends a row and announces
 * it. It leaves by its event id, or with all others when the account clears its data.
 */
#include "data/call/pickupentry.h"

#include "data/account.h"
#include "data/label.h"
#include "util/threadparent.h"

namespace data::pickup {

PickupEntry::PickupEntry(const QString &eventId) : QObject(util::threadParent()), m_eventId(eventId) {}

PickupEntry::~PickupEntry()
{
    delete m_labels;
}

QSharedPointer<PickupEntry> PickupEntry::create(const QString &eventId)
{
    // The thread parent must not delete an entry that shared owners hold.
    return QSharedPointer<PickupEntry>(new PickupEntry(eventId), [](PickupEntry *entry) {
        entry->setParent(nullptr);
        delete entry;
    });
}

void PickupEntry::setSource(const ContactPtr &source)
{
    // A null contact never replaces a known one, so the source can be refined but not taken back.
    if (!source || source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
}

void PickupEntry::setLabels(LabelListModel *labels)
{
    // This check must come before the delete, which would otherwise free the very model that is
    // being kept.
    if (labels == m_labels)
        return;
    delete m_labels;
    m_labels = labels;
}

PickupList::PickupList(Account *account) : QAbstractListModel(account)
{
    if (account)
        connect(account, &Account::clearData, this, &PickupList::clearData);
}

PickupList::~PickupList() = default;

int PickupList::rowCount(const QModelIndex &) const
{
    return int(m_entries.size());
}

QVariant PickupList::data(const QModelIndex &index, int role) const
{
    // Checked by hand because views may ask with an invalid index, whose row is -1.
    if (index.row() < 0 || index.row() >= m_entries.size() || role != Qt::UserRole)
        return {};
    return QVariant::fromValue(PickupEntryQmlProxy(m_entries.at(index.row())));
}

QHash<int, QByteArray> PickupList::roleNames() const
{
    return {{Qt::UserRole, "pickupEntryProxy"}};
}

void PickupList::add(const PickupEntryPtr &entry)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append(entry);
    endInsertRows();
    emit entryAdded(entry);
}

void PickupList::removeByEventId(const QString &eventId)
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row) && m_entries.at(row)->eventId() == eventId) {
            beginRemoveRows(QModelIndex(), row, row);
            // This copy keeps the entry alive after removeAt() drops the list's reference, until
            // the function returns.
            const PickupEntryPtr entry = m_entries.at(row);
            emit entry->gone();
            m_entries.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

QVariant PickupList::pickupEntryForEventId(const QString &eventId) const
{
    for (const PickupEntryPtr &entry : m_entries) {
        if (entry && entry->eventId() == eventId)
            return QVariant::fromValue(PickupEntryQmlProxy(entry));
    }
    return {};
}

void PickupList::clearData()
{
    // With no entries the range below would be 0 to -1, which beginRemoveRows() does not accept.
    // Three entries give 0 to 2, as the last row is inclusive.
    if (m_entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, rowCount() - 1);
    m_entries.clear();
    endRemoveRows();
}

} // namespace data::pickup
