#include "service/abstractconnectiontransport.h"

#include "data/account.h"
#include "service/registry.h"

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

AbstractConnectionTransport::AbstractConnectionTransport(QObject *registry) : QObject(registry), m_registry(registry) {}

AbstractConnectionTransport::~AbstractConnectionTransport() = default;

Registry *AbstractConnectionTransport::registry() const
{
    return qobject_cast<Registry *>(m_registry.data());
}

data::Account *AbstractConnectionTransport::account() const
{
    // The registry keeps the account alive for the whole process.
    return registry()->account().data();
}

bool AbstractConnectionTransport::shouldLogClientMessage(const ClientMessage &msg) const
{
    switch (int(msg.msg_case())) {
    case 20: // typingEvent
    case 43: // updateUserContactRequest
        return false;
    default:
        return true;
    }
}

bool AbstractConnectionTransport::shouldLogServerMessage(const ServerMessage &msg) const
{
    switch (int(msg.msg_case())) {
    case 8: // mediaConnectedEvent
    case 10: // mediaDisconnectedEvent
    case 29: // typingEvent
    case 31: // eventsEvent
    case 41: // contact_contactsChangedEvent
        return false;
    default:
        return true;
    }
}

QString AbstractConnectionTransport::sendRequestUnlogged(ClientMessage &)
{
    return QString();
}

vx::proto::api::RuntimeAppInfo *AbstractConnectionTransport::createRuntimeAppInfo()
{
    return nullptr;
}

void AbstractConnectionTransport::setup() {}

void AbstractConnectionTransport::reset() {}

void AbstractConnectionTransport::holdReading(bool) {}

} // namespace service
