/*
 * Holds a client state's type in a shared object owned by C++ and signals a change only when the
 * type differs.
 */
#include "clientstate.h"

#include "contact.h"

namespace data {

ClientState::ClientState() : QObject(nullptr)
{
    keepCppOwnership(this);
}

ClientStatePtr ClientState::create()
{
    return ClientStatePtr(new ClientState());
}

void ClientState::setType(ClientStateTypeEnum type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

} // namespace data
