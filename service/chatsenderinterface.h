#pragma once

#include "service/abstractservice.h"
#include "util/filetransferinfo.h"

namespace data {
class FileTransferInfoListModel;
}

namespace service {

// What the services beside it ask of the chat: the files a contact's or a
// group's request sends (the file transfers), and the moment everything
// written while offline has been sent, after which the server's event log
// holds it (the event stream). The chat service implements it, so neither
// includes the chat service.
class ChatSenderInterface : public AbstractService
{
    Q_OBJECT
public:
    virtual void sendFile(util::FileTransferInfo fileTransferInfo) = 0;
    // The files queued in the model.
    virtual void sendFiles(data::FileTransferInfoListModel *model) = 0;

    // Time without transferred bytes after which a transfer is given up,
    // the chat's uploads and the file transfers' downloads alike: 60 s
    // unless a test sets it.
    static void setStallTimeout(int ms);
    static int stallTimeout();

signals:
    // Everything written while offline has been sent after a connection was
    // established; the event stream starts its replication on it.
    void finishedOfflineMessageTransmission();
};

} // namespace service
