#pragma once

#include <QSortFilterProxyModel>

namespace ui {

// One of the four toast areas of the main window: critical and error toasts
// by type, the others by whether they expire. Listed by falling toast id.
class ToastProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(FilterMode filterMode READ filterMode WRITE setFilterMode NOTIFY filterModeChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
public:
    // Fixed to int: a mode outside the four (from QML, or a caller's number)
    // is a value of the type and filters out every toast.
    enum FilterMode : int {
        Critical = 0,
        Error = 1,
        Info = 2,
        Infinite = 3,
    };
    Q_ENUM(FilterMode)

    explicit ToastProxyModel(QObject *parent = nullptr);

    FilterMode filterMode() const { return m_filterMode; }
    void setFilterMode(FilterMode mode);
    QString filter() const { return m_filter; }
    void setFilter(const QString &filter);

signals:
    void filterModeChanged();
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void refilter();

    FilterMode m_filterMode = Critical;
    QString m_filter;
};

} // namespace ui
