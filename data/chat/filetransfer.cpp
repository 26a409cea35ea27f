/*
 * The setters of a file transfer store the value and signal on every call, equal or not.
 */
#include "filetransfer.h"

namespace data {

FileTransfer::FileTransfer(const RosterUserPtr &participant, QObject *parent)
    : QObject(parent), m_participant(participant)
{}

FileTransfer::~FileTransfer() = default;

void FileTransfer::setState(FileTransferState state)
{
    m_state = state;
    // Must stay last: a slot may release the last reference to this transfer.
    emit stateChanged();
}

void FileTransfer::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    emit fileNameChanged();
}

void FileTransfer::setErrorText(const QString &errorText)
{
    m_errorText = errorText;
    emit errorTextChanged();
}

} // namespace data
