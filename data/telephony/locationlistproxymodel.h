#pragma once

#include <QSortFilterProxyModel>

namespace data {

// The selectable locations ordered by display name (ignoring case) and
// filtered by a text contained in the display name (ignoring case).
class LocationListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
public:
    explicit LocationListProxyModel(QObject *parent = nullptr);
    ~LocationListProxyModel() override;

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);

signals:
    void filterChanged();

public slots:
    // Filters and sorts every row again.
    void invalidateList();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_filter;
};

} // namespace data
