/*
 * Turns the rows of a message query into a new message object, a day label or the raw timestamp.
 * After each model reset readColumns() looks up the column positions, and the row readers then
 * fetch single cells by position. sharedFileAt() judges a row from such cells, so a filter can run
 * over a conversation without creating objects.
 */
#include "sqlmessagelistmodel.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQmlEngine>
#include <QSqlRecord>

#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/rosterlist.h"
#include "util/numbers.h"

namespace data::ui {

SQLMessageListModel::SQLMessageListModel(Account *account) : PagedQueryModel(account), m_account(account)
{
    // A new query's columns are known once the model is reset with its first
    // page, before the filter models on top read its rows. Connected here,
    // ahead of any model that takes this one as its source.
    connect(this, &QAbstractItemModel::modelReset, this, &SQLMessageListModel::readColumns);
}

SQLMessageListModel::~SQLMessageListModel() = default;

QVariant SQLMessageListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount())
        return {};
    switch (role) {
    case ChatMessageRole: {
        ChatMessage *message = ChatMessage::fromSqlRecord(record(index.row()), m_account);
        // A row that makes no message gives an invalid variant, so a caller can test the variant
        // before it takes the pointer out.
        if (!message)
            return {};
        QQmlEngine::setObjectOwnership(message, QQmlEngine::JavaScriptOwnership);
        return QVariant::fromValue(message);
    }
    // The timestamp is read as milliseconds since the epoch and turned into a local date, so the
    // label changes at local midnight.
    case TimeRole: {
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(
                util::integerOf<qint64>(timestamp(index.row()), 0, util::Fraction::Truncate));
        if (time.date().daysTo(QDate::currentDate()) == 0)
            return tr("Today");
        return QLocale().toString(time.date(), QLocale::ShortFormat);
    }
    // The stored number rather than the label: two messages of one day share a label but can still
    // be ordered by this value.
    case TimestampRole:
        return timestamp(index.row());
    default:
        return PagedQueryModel::data(index, role);
    }
}

void SQLMessageListModel::readColumns()
{
    // Positions come from the query's own column names, so a query may list its columns in another
    // order.
    const QSqlRecord columns = record();
    m_typeColumn = columns.indexOf(QStringLiteral("type"));
    m_contentColumn = columns.indexOf(QStringLiteral("content"));
    m_senderColumn = columns.indexOf(QStringLiteral("sender"));
    m_receiverColumn = columns.indexOf(QStringLiteral("receiver"));
    m_timestampColumn = columns.indexOf(QStringLiteral("tmstmp"));
}

QVariant SQLMessageListModel::column(int row, int column) const
{
    return value(row, column);
}

// Sorting reads this role for every comparison: one column, not a record.
QVariant SQLMessageListModel::timestamp(int row) const
{
    return column(row, m_timestampColumn);
}

bool SQLMessageListModel::sharedFileAt(int row, QString *fileName, bool *hasPreview) const
{
    if (row < 0 || row >= rowCount())
        return false;
    // Testing the type first keeps other rows cheap: they cost one cell, with no roster lookup and
    // no JSON parsing.
    if (util::integerOf<int>(column(row, m_typeColumn)) != ChatMessage::FileAsset)
        return false;
    // Known means the account's own name or one the roster finds. Without an account no name is
    // known and the row is refused.
    const auto known = [this](const QString &name) {
        return m_account && (name == m_account->name() || m_account->roster()->find(name));
    };
    if (!known(column(row, m_senderColumn).toString()) || !known(column(row, m_receiverColumn).toString()))
        return false;
    // Content that is no JSON object gives an empty one, which reads as not deleted, without a
    // name and without a preview; the row then still counts as a shared file.
    const QJsonObject file = QJsonDocument::fromJson(column(row, m_contentColumn).toString().toUtf8()).object();
    if (file.value(QStringLiteral("deleted")).toBool())
        return false;
    // Either output may be null if the caller does not need it. Both stay untouched when the
    // answer is false.
    if (fileName)
        *fileName = file.value(QStringLiteral("displayName")).toString();
    // Image data without a file type counts as no preview, which puts the row among the plain
    // files.
    if (hasPreview)
        *hasPreview = !file.value(QStringLiteral("preview")).toString().isEmpty()
                      && !file.value(QStringLiteral("previewFileType")).toString().isEmpty();
    return true;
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
