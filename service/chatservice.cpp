#include "chatservice.h"

#include "data/account.h"

namespace service {

ChatService::ChatService() = default;
ChatService::~ChatService() = default;

void ChatService::initialize()
{
    AbstractService::initialize();
    connect(account(), &data::Account::connectionStateChanged, this, &ChatService::onConnectionStateChanged);
}

void ChatService::onConnectionStateChanged()
{
    // Messages written offline are queued nowhere yet, so the transmission
    // is over as soon as the link is ready for requests.
    if (account()->currentConnectionState() == data::Account::ConnectionSyncing)
        emit finishedOfflineMessageTransmission();
}

} // namespace service
