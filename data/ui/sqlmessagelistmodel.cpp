/*
 * Turns rows of an SQL query into chat messages, day labels and raw timestamps. Both time roles go
 * through timestamp, while the message role reads the full record.
 */
#include "sqlmessagelistmodel.h"

#include <QDateTime>
#include <QLocale>
#include <QQmlEngine>
#include <QSqlRecord>

#include "data/account.h"
#include "data/chat/chatmessage.h"

namespace data::ui {

SQLMessageListModel::SQLMessageListModel(Account *account) : QSqlQueryModel(account), m_account(account) {}

SQLMessageListModel::~SQLMessageListModel() = default;

QVariant SQLMessageListModel::data(const QModelIndex &index, int role) const
{
    // Where the database driver cannot report a result's size, rowCount covers only the rows
    // fetched so far.
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    switch (role) {
    case ChatMessageRole: {
        ChatMessage *message = ChatMessage::fromSqlRecord(record(index.row()), m_account);
        if (!message)
            return {};
        // The message has no parent, so without this call nothing would delete it after QML drops
        // it.
        QQmlEngine::setObjectOwnership(message, QQmlEngine::JavaScriptOwnership);
        return QVariant::fromValue(message);
    }
    case TimeRole: {
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(timestamp(index.row()).toLongLong());
        // Calendar days in local time count, not hours: a message from 23:59 shows a date two
        // minutes later. A missing timestamp converts to 0 and shows the 1970 epoch date.
        if (time.date().daysTo(QDate::currentDate()) == 0)
            return tr("Today");
        return QLocale().toString(time.date(), QLocale::ShortFormat);
    }
    case TimestampRole:
        return timestamp(index.row());
    default:
        return QSqlQueryModel::data(index, role);
    }
}

// Sorting reads this role for every comparison: one column, not a record.
QVariant SQLMessageListModel::timestamp(int row) const
{
    // The column is found by name, so the query may order its columns freely but must include this
    // one.
    const int column = record().indexOf(QStringLiteral("tmstmp"));
    if (column < 0)
        return {};
    return QSqlQueryModel::data(index(row, column), Qt::DisplayRole);
}

QHash<int, QByteArray> SQLMessageListModel::roleNames() const
{
    return {{ChatMessageRole, "chatMessage"}, {TimeRole, "time"}, {TimestampRole, "timestamp"}};
}

void SQLMessageListModel::setAutoUpdate(bool autoUpdate)
{
    if (autoUpdate == m_autoUpdate)
        return;
    m_autoUpdate = autoUpdate;
    emit autoUpdateChanged();
}

} // namespace data::ui
