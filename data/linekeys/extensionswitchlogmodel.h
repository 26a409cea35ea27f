#pragma once

#include "data/pagedquerymodel.h"

namespace data {
class Account;
}

namespace data::ui {

// The switching log of one extension switch, newest first, read in pages.
// Its owner sets the query the extension switch store prepares; each row
// reaches QML as a new data::ExtensionSwitchLogEntry that the QML engine
// owns.
class ExtensionSwitchLogModel : public PagedQueryModel
{
    Q_OBJECT
public:
    enum Role {
        ExtensionSwitchLogRole = Qt::UserRole + 1
    };

    explicit ExtensionSwitchLogModel(Account *account);
    ~ExtensionSwitchLogModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    Account *m_account;
};

} // namespace data::ui
