#include "setdatevdata.h"

#include "cmd/legacyproto.h"

namespace vx::cmd::datev {

bool SetDatevData::toProto(vx::proto::message::ClientMessage *message) const
{
    auto *setDatevData = message->mutable_setdatevdata();
    setDatevData->set_calldata(m_callData.toStdString());
    setDatevData->set_channel(m_channel.toStdString());
    return true;
}

} // namespace vx::cmd::datev
