/*
 * List model of the known headsets, with lookups by vendor id or name. Rows keep the order of
 * appending, and duplicates are not filtered out; a lookup returns the first match or a null
 * pointer.
 */
#include "headset/supportedheadsets.h"

#include "headset/abstractheadset.h"

namespace ui::headset {

SupportedHeadsets::SupportedHeadsets(QObject *parent) : QAbstractListModel(parent) {}

int SupportedHeadsets::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is one of its rows and has no children.
    return parent.isValid() ? 0 : int(m_headsets.size());
}

QVariant SupportedHeadsets::data(const QModelIndex &index, int role) const
{
    if (role != HeadsetRole || index.row() < 0 || index.row() >= m_headsets.size() || index.column() != 0)
        return QVariant();
    // The view gets a bare pointer; ownership stays with the shared pointers in m_headsets.
    return QVariant::fromValue(m_headsets.at(index.row()).data());
}

QHash<int, QByteArray> SupportedHeadsets::roleNames() const
{
    return {{HeadsetRole, QByteArrayLiteral("headset")}};
}

bool SupportedHeadsets::contains(quint16 vendorId) const
{
    return !headset(vendorId).isNull();
}

QSharedPointer<AbstractHeadset> SupportedHeadsets::headset(quint16 vendorId) const
{
    for (const auto &h : m_headsets) {
        if (h->vendorId() == vendorId)
            return h;
    }
    return {};
}

QSharedPointer<AbstractHeadset> SupportedHeadsets::headsetByName(const QString &vendorName) const
{
    for (const auto &h : m_headsets) {
        if (h->vendorName() == vendorName)
            return h;
    }
    return {};
}

QList<QSharedPointer<AbstractHeadset>> SupportedHeadsets::enabledHeadsets() const
{
    QList<QSharedPointer<AbstractHeadset>> enabled;
    for (const auto &h : m_headsets) {
        if (h->enabled())
            enabled << h;
    }
    return enabled;
}

void SupportedHeadsets::append(QSharedPointer<AbstractHeadset> headset)
{
    if (!headset)
        return;
    const int row = int(m_headsets.size());
    // Views must hear of the new row before the list grows; row is the old size, so the first
    // headset is inserted as row 0.
    beginInsertRows(QModelIndex(), row, row);
    m_headsets.append(std::move(headset));
    endInsertRows();
}

} // namespace ui::headset
