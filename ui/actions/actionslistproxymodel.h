#pragma once

#include <QSortFilterProxyModel>

namespace ui {

// The action list oldest first; with a filter type other than 0 only the
// enabled actions that do not carry the favourite flag (the actions menus).
class ActionsListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ActionsListProxyModel(QObject *parent = nullptr);

    int filterType() const { return m_filterType; }
    // Re-filters and sorts, also for an unchanged value.
    void setFilterType(int filterType);

signals:
    void filterTypeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int m_filterType = 0;
};

} // namespace ui
