#pragma once

#include "service/abstractservice.h"

namespace service {

// Chats of the user. The main window follows its automatic closing of the
// open conversation.
class ChatService : public AbstractService
{
    Q_OBJECT
public:
    ChatService();
    ~ChatService() override;

public slots:
    void initialize() override;

signals:
    // The service closed the open conversation by itself.
    void autoClosedConversation();
    // Everything written while offline has been sent after a connection was
    // established; the event stream starts its replication on it.
    void finishedOfflineMessageTransmission();

private:
    void onConnectionStateChanged();
};

} // namespace service
