/*
 * Holds a reference to each running transfer and watches its state signal to let go of it.
 * Clearing the account empties the list through the same shared pointers, without touching any
 * transfer's state.
 */
#include "filetransferlist.h"

#include "data/account.h"

namespace data {

FileTransferList::FileTransferList(Account *parent) : QObject(parent)
{
    if (parent)
        connect(parent, &Account::clearData, this, &FileTransferList::clear);
}

FileTransferList::~FileTransferList() = default;

void FileTransferList::addFileTransfer(const FileTransferPtr &fileTransfer)
{
    if (!fileTransfer)
        return;
    m_fileTransfers.append(fileTransfer);
    // The lambda captures the plain pointer: a shared one would make the transfer's own connection
    // keep it alive.
    FileTransfer *transfer = fileTransfer.data();
    connect(transfer, &FileTransfer::stateChanged, this, [this, transfer] {
        switch (transfer->state()) {
        case FileTransfer::Aborted:
        case FileTransfer::Error:
        case FileTransfer::Finished:
            break;
        default:
            return;
        }
        for (qsizetype i = 0; i < m_fileTransfers.size(); ++i) {
            if (m_fileTransfers.at(i).data() == transfer) {
                // May drop the last reference: setState touches nothing
                // after emitting.
                m_fileTransfers.removeAt(i);
                return;
            }
        }
    });
    // Announced last, so receivers can already look the transfer up and a state they set is
    // noticed.
    emit newFileTransfer(fileTransfer);
}

FileTransferPtr FileTransferList::fileTransfer(const QString &id) const
{
    for (const FileTransferPtr &transfer : m_fileTransfers) {
        if (transfer->id() == id)
            return transfer;
    }
    return {};
}

void FileTransferList::clear()
{
    m_fileTransfers.clear();
}

} // namespace data
