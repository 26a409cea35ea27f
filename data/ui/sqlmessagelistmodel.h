#pragma once

#include <QSqlQueryModel>

namespace data {
class Account;
}

namespace data::ui {

// The open conversation's rows of the chat database, newest first, as the
// chat service queries them. Each request of the message role builds a new
// ChatMessage without parent; the model keeps no cache and does not own it.
// QML takes such a message into its own care (JavaScript ownership), so the
// collector frees it once the view lets go.
class SQLMessageListModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(bool autoUpdate READ autoUpdate WRITE setAutoUpdate NOTIFY autoUpdateChanged)

public:
    enum Role {
        ChatMessageRole = Qt::UserRole + 1,
        TimeRole,
        TimestampRole,
    };
    Q_ENUM(Role)

    // The account is the parent and resolves the rows' names to contacts.
    explicit SQLMessageListModel(Account *account);
    ~SQLMessageListModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Whether the list follows new messages of the conversation.
    bool autoUpdate() const { return m_autoUpdate; }
    void setAutoUpdate(bool autoUpdate);

signals:
    void autoUpdateChanged();

private:
    QVariant timestamp(int row) const;

    Account *m_account;
    bool m_autoUpdate = true;
};

} // namespace data::ui
