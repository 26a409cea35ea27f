#include "extensionswitchlogmodel.h"

#include <QJSEngine>
#include <QSqlRecord>

#include "data/account.h"
#include "data/linekeys/extensionswitchlogentry.h"

namespace data::ui {

ExtensionSwitchLogModel::ExtensionSwitchLogModel(Account *account) : PagedQueryModel(account), m_account(account)
{
    qRegisterMetaType<data::ExtensionSwitchLogEntry *>("data::ExtensionSwitchLogEntry*");
}

ExtensionSwitchLogModel::~ExtensionSwitchLogModel() = default;

QHash<int, QByteArray> ExtensionSwitchLogModel::roleNames() const
{
    return {{ExtensionSwitchLogRole, QByteArrayLiteral("extensionSwitchLog")}};
}

QVariant ExtensionSwitchLogModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    if (role != ExtensionSwitchLogRole)
        return PagedQueryModel::data(index, role);
    ExtensionSwitchLogEntry *entry = ExtensionSwitchLogEntry::fromRecord(record(index.row()), m_account);
    if (!entry)
        return QVariant();
    // Built anew for every call and handed to the view, which releases it.
    QJSEngine::setObjectOwnership(entry, QJSEngine::JavaScriptOwnership);
    return QVariant::fromValue(entry);
}

} // namespace data::ui
