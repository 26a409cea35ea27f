#include "findchain.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::phonecall {

bool FindChain::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *findChain = message->mutable_findchain();
    findChain->set_chain(m_chain.toStdString());
    return true;
}

} // namespace vx::cmd::phonecall
