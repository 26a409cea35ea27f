#pragma once

#include "data/pagedquerymodel.h"

namespace data {
class Account;
}

namespace data::ui {

// The open conversation's rows of the chat database, newest first, as the
// chat service queries them, read a page at a time as the view scrolls back
// (no statement stays open between pages). Each request of the message role builds a new
// ChatMessage without parent; the model keeps no cache and does not own it.
// QML takes such a message into its own care (JavaScript ownership), so the
// collector frees it once the view lets go.
class SQLMessageListModel : public PagedQueryModel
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

    // What the media filters need of a row, read from its columns without
    // building a message; the same outcome as the message reader's. True
    // for a shared file (FileAsset) that is not deleted and whose sender and
    // receiver are known.
    bool sharedFileAt(int row, QString *fileName, bool *hasPreview) const;

    // Whether the list follows new messages of the conversation.
    bool autoUpdate() const { return m_autoUpdate; }
    void setAutoUpdate(bool autoUpdate);

signals:
    void autoUpdateChanged();

private:
    void readColumns();
    QVariant timestamp(int row) const;
    QVariant column(int row, int column) const;

    Account *m_account;
    bool m_autoUpdate = true;
    // Columns of the current query, -1 when absent.
    int m_typeColumn = -1;
    int m_contentColumn = -1;
    int m_senderColumn = -1;
    int m_receiverColumn = -1;
    int m_timestampColumn = -1;
};

} // namespace data::ui
