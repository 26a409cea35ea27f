#pragma once

#include <QList>
#include <QObject>

#include "data/chat/filetransfer.h"

namespace data {

class Account;

// The account's file transfers in the order they were added. A transfer
// leaves the list at its first final state (Aborted, Error, Finished) and
// the list empties whenever the account is cleared.
class FileTransferList : public QObject
{
    Q_OBJECT

public:
    explicit FileTransferList(Account *parent);
    ~FileTransferList() override;

    void addFileTransfer(const FileTransferPtr &fileTransfer);
    // The first transfer with exactly this id, or null.
    FileTransferPtr fileTransfer(const QString &id) const;
    QList<FileTransferPtr> fileTransfers() const { return m_fileTransfers; }

public slots:
    // Emits nothing.
    void clear();

signals:
    void newFileTransfer(QSharedPointer<data::FileTransfer> fileTransfer);

private:
    QList<FileTransferPtr> m_fileTransfers;
};

} // namespace data
