#pragma once

#include <QSortFilterProxyModel>

namespace data::queue {

// The waiting calls with the longest-waiting call first.
class TeamWaitingCallsProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit TeamWaitingCallsProxyModel(QObject *parent = nullptr);
    ~TeamWaitingCallsProxyModel() override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

} // namespace data::queue
