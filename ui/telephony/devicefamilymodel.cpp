/*
 * Serves a flat list of key and caption pairs to views: five fixed family rows first, then one row
 * for each device added. The constructor fills the families, and running fillFamilies again drops
 * the devices, which then have to be added anew. Lookups by key and by row work on the same list
 * that data reads.
 */
#include "ui/telephony/devicefamilymodel.h"

#include "profile.pb.h"

namespace ui {

namespace {

using Action = vx::proto::profile::Action;

QString familyKey(Action::ChangeFollowMe::FamilyGroup group)
{
    return QString::number(int(group));
}

} // namespace

DeviceFamilyModel::DeviceFamilyModel(QObject *parent) : QAbstractListModel(parent)
{
    fillFamilies();
}

DeviceFamilyModel::~DeviceFamilyModel() = default;

int DeviceFamilyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DeviceFamilyModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const QPair<QString, QString> &row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.second;
    case ValueRole:
        return row.first;
    case SectionRole:
        // Family keys are plain numbers, so the prefix alone tells them from device keys such as
        // "devices/device-12".
        return row.first.startsWith(QLatin1String("devices")) ? tr("My Devices") : tr("Device types");
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceFamilyModel::roleNames() const
{
    return {{NameRole, "name"}, {ValueRole, "val"}, {SectionRole, "sec"}};
}

void DeviceFamilyModel::fillFamilies()
{
    beginResetModel();
    // "All" has to stay first, because FollowMeController falls back to row 0 for an unknown key;
    // the number of entries has to match FamilyRows.
    m_rows = {
            {familyKey(Action::ChangeFollowMe::FAMILY_GROUP_ALL), tr("All")},
            {familyKey(Action::ChangeFollowMe::FAMILY_GROUP_MOBILE), tr("Mobile")},
            {familyKey(Action::ChangeFollowMe::FAMILY_GROUP_SOFTPHONE), tr("Softphone")},
            {familyKey(Action::ChangeFollowMe::FAMILY_GROUP_DESKPHONE), tr("Deskphone")},
            {familyKey(Action::ChangeFollowMe::FAMILY_GROUP_DECT), tr("Dect")},
    };
    endResetModel();
}

void DeviceFamilyModel::addDevice(const data::DevicePtr &device)
{
    if (!device)
        return;
    const int row = int(m_rows.size());
    // The new row's index is the old size, so the first device after the five families lands in
    // row 5. Qt requires this call before the list grows.
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append({QStringLiteral("devices/device-%1").arg(device->id()), device->caption()});
    endInsertRows();
}

int DeviceFamilyModel::rowOf(const QString &key) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).first == key)
            return row;
    }
    return -1;
}

QString DeviceFamilyModel::displayNameAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).second : QString();
}

} // namespace ui
