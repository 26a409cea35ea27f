#pragma once

#include <QSortFilterProxyModel>

namespace data {

class Account;

// A view of a group's members, sorted case-insensitively and stably by full
// name: all of them, those who send media in the running group call, or
// those whose camera is to be shown (the user's own only while this client
// sends video).
class ParticipantListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(FilterType filterType READ filterType WRITE setFilterType NOTIFY filterTypeChanged)

public:
    enum FilterType {
        All = 0,
        ActiveMedia = 1,
        ActiveCamera = 2,
    };
    Q_ENUM(FilterType)

    // The account is the parent.
    explicit ParticipantListProxyModel(Account *account);
    ~ParticipantListProxyModel() override;

    FilterType filterType() const { return m_filterType; }
    void setFilterType(FilterType filterType);
    void invalidateAndSort();

signals:
    void filterTypeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    Account *m_account;
    FilterType m_filterType = All;
};

} // namespace data
