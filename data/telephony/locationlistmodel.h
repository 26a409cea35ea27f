#pragma once

#include <QAbstractListModel>
#include <QList>

#include "data/telephony/dynamiclocation.h"

namespace data {

// Every location the user can log in to. Answers only its two roles; any
// other role, and a row outside the list, gives an empty location wrapper.
class LocationListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        LocationRole = Qt::UserRole,
        DisplayNameRole,
    };

    explicit LocationListModel(QObject *parent = nullptr);
    ~LocationListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every row inside one model reset.
    void setLocations(QList<DynamicLocationPtr> locations);
    void appendLocation(const DynamicLocationPtr &location);
    // The display name of a row in the list; the sorting proxy reads it
    // without a detour through QVariant.
    const QString &displayNameAt(int row) const { return m_displayNames.at(row); }
    // The display name case-folded once, so that sorting compares without
    // folding every character at each comparison.
    const QString &sortKeyAt(int row) const { return m_sortKeys.at(row); }

private:
    QList<DynamicLocationPtr> m_locations;
    // The rows' display names, kept next to each other for sorting.
    QStringList m_displayNames;
    QStringList m_sortKeys;
};

} // namespace data
