#include "proto/requestid.h"

#include "message.pb.h"

namespace vx::proto {

quint64 RequestId::next()
{
    if (m_last == 0 || m_last >= WrapAt)
        m_last = 1;
    m_last += 2;
    return m_last;
}

quint64 RequestId::assign(message::ClientMessage &msg)
{
    if (msg.id() == 0)
        msg.set_id(next());
    return msg.id();
}

} // namespace vx::proto
