#include "clientstate.h"

#include "data/contact.h"

namespace data {

ClientState::ClientState() : QObject(nullptr)
{
    keepCppOwnership(this);
}

ClientStatePtr ClientState::create()
{
    // The object and its reference count in one allocation.
    return ClientStatePtr::create();
}

void ClientState::setType(ClientStateTypeEnum type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

int ClientState::presenceOf(const ClientState *state)
{
    return presenceOf(state ? state->type() : Offline);
}

int ClientState::presenceOf(ClientStateTypeEnum type)
{
    switch (type) {
    case Standby:
        return 3;
    case Abandoned:
        return 1;
    case AvailableOnDesktop:
    case AvailableOnMobile:
    case AvailableOnWeb:
        return 0;
    default:
        return 4;
    }
}

} // namespace data
