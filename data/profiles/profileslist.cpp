/*
 * Offers profiles to views as model rows and keeps the rows fresh. setProfiles swaps the whole
 * content and ties each profile's display name, colour and icon signals to refreshRow, which turns
 * them into dataChanged for a single row. Whatever drops a profile also cuts these connections,
 * because a shared profile can outlive its row. listChanged is emitted once the model is
 * consistent again.
 */
#include "profileslist.h"

namespace data::profile {

ProfilesList::ProfilesList(QObject *parent) : QAbstractListModel(parent) {}

ProfilesList::~ProfilesList() = default;

int ProfilesList::rowCount(const QModelIndex &) const
{
    return int(m_profiles.size());
}

QVariant ProfilesList::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_profiles.size())
        return QVariant();
    // The pointer needs no null check, since setProfiles is the one place that appends and it
    // skips null entries.
    Profile *profile = m_profiles.at(index.row()).data();
    switch (role) {
    case ProfileRole:
        return QVariant::fromValue(profile);
    case DisplayNameRole:
        // The internal name decides, not the shown one: "system" in lower case anywhere in it
        // selects the translated text.
        return profile->name().contains(QLatin1StringView("system")) ? profile->translatedDisplayName()
                                                                     : profile->displayName();
    case ColorRole:
        return int(profile->color());
    case IconRole:
        return int(profile->icon());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ProfilesList::roleNames() const
{
    return {{ProfileRole, "profile"}, {DisplayNameRole, "displayName"}, {ColorRole, "color"}, {IconRole, "icon"}};
}

void ProfilesList::setProfiles(const QList<ProfilePtr> &profiles)
{
    beginResetModel();
    // A profile that lives on elsewhere, or returns in the new list, would otherwise keep its old
    // connections and refresh its row several times per change.
    for (const ProfilePtr &old : std::as_const(m_profiles))
        disconnect(old.data(), nullptr, this, nullptr);
    m_profiles.clear();
    for (const ProfilePtr &profile : profiles) {
        if (!profile)
            continue;
        // The name taken now finds the row again, wherever it has moved.
        const QString name = profile->name();
        const auto refresh = [this, name] { refreshRow(name); };
        connect(profile.data(), &Profile::displayNameChanged, this, refresh);
        connect(profile.data(), &Profile::colorChanged, this, refresh);
        connect(profile.data(), &Profile::iconChanged, this, refresh);
        m_profiles.append(profile);
    }
    endResetModel();
    emit listChanged();
}

void ProfilesList::refreshRow(const QString &name)
{
    // The search runs at signal time because rows shift after removals; a name no longer listed
    // ends the loop without a signal.
    for (int row = 0; row < m_profiles.size(); ++row) {
        if (m_profiles.at(row)->name() == name) {
            emit dataChanged(index(row), index(row));
            return;
        }
    }
}

void ProfilesList::clear()
{
    if (m_profiles.isEmpty())
        return;
    // The last row is inclusive, so three profiles give 0 to 2. An empty list would give -1, which
    // is why it returns earlier.
    beginRemoveRows(QModelIndex(), 0, int(m_profiles.size()) - 1);
    for (const ProfilePtr &old : std::as_const(m_profiles))
        disconnect(old.data(), nullptr, this, nullptr);
    m_profiles.clear();
    endRemoveRows();
    emit listChanged();
}

void ProfilesList::removeProfile(const QString &name)
{
    for (int row = 0; row < m_profiles.size(); ++row) {
        if (m_profiles.at(row)->name() == name) {
            beginRemoveRows(QModelIndex(), row, row);
            // The local copy keeps the profile alive for the disconnect and until the signals
            // below have been delivered.
            const ProfilePtr removed = m_profiles.takeAt(row);
            disconnect(removed.data(), nullptr, this, nullptr);
            endRemoveRows();
            emit listChanged();
            return;
        }
    }
}

} // namespace data::profile
