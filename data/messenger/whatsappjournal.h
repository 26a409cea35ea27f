#pragma once

#include "data/messenger/whatsappentry.h"
#include "data/pagedquerymodel.h"
#include "data/querycolumns.h"

namespace data {
class Account;
}

namespace data::ui {

// The lines of one messenger conversation; its controller gives it the
// query of the conversation.
class WhatsappJournal : public PagedQueryModel
{
    Q_OBJECT
public:
    enum Roles {
        EntryRole = Qt::UserRole,
        TimeRole
    };

    explicit WhatsappJournal(Account *account);

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    Account *m_account;
    ModelColumns<WhatsappEntry::Columns> m_columns{this};
};

} // namespace data::ui
