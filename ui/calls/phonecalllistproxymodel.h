#pragma once

#include <QSortFilterProxyModel>

namespace ui {

// The call views' list of the calls other than the one they show in full:
// all of them, the held ones, the busy ones or the conference members, in
// the call list's order. The call list announces each listed call's change
// of state or conference flag for the call role, which this proxy filters
// on, so a row leaves or joins the view at once.
class PhonecallListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(FilterMode filterMode READ filterMode WRITE setFilterMode NOTIFY filterModeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(qint64 activeCallId READ activeCallId WRITE setActiveCallId NOTIFY activeCallIdChanged)

public:
    // QML hands in any integer: a fixed type keeps unknown modes defined.
    enum FilterMode : int {
        ShowAll = 0,
        ShowHoldCalls = 1,
        ShowBusyCalls = 2,
        ShowConferenceCalls = 3,
    };
    Q_ENUM(FilterMode)

    explicit PhonecallListProxyModel(QObject *parent = nullptr);

    FilterMode filterMode() const { return m_filterMode; }
    // Re-filters and notifies also when the mode is unchanged.
    void setFilterMode(FilterMode mode);
    int count() const { return rowCount(); }
    // The call that never passes the filter; -2 matches no call.
    qint64 activeCallId() const { return m_activeCallId; }
    void setActiveCallId(qint64 id);

signals:
    void filterModeChanged();
    void activeCallIdChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void refilter();

    FilterMode m_filterMode = ShowAll;
    bool m_refiltering = false;
    qint64 m_activeCallId = 0;
};

} // namespace ui
