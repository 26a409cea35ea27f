/*
 * Declares a sorting and filtering proxy whose filter text is a property that QML can bind to.
 */
#pragma once

#include <QSortFilterProxyModel>

namespace data {

// Instance names for the chooser: sorted case-insensitively, filtered by a
// case-sensitive substring.
class AccessTokenInstancesProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
public:
    explicit AccessTokenInstancesProxyModel(QObject *parent = nullptr);

    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);

public slots:
    // Filters and sorts again in ascending order, for use after the source has received new names.
    void invalidateList();

signals:
    // Emitted after the rows follow the new text, and not when the same text is set again.
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_filter;
};

} // namespace data
