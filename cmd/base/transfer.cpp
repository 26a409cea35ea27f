#include "transfer.h"

#include <limits>

#include "cmd/legacyproto.h"

namespace vx::cmd::base {

bool Transfer::toProto(vx::proto::message::ClientMessage *message) const
{
    // The call id travels in a 32-bit field; an id that does not fit would
    // address another call, so the command is refused instead of cut.
    if (m_phonecall < std::numeric_limits<qint32>::min() || m_phonecall > std::numeric_limits<qint32>::max()) {
        qCWarning(lcProtoCommand).noquote()
                << QStringLiteral("call id %1 does not fit the transfer's 32-bit field; \"%2\" refused")
                           .arg(m_phonecall)
                           .arg(logForm());
        return false;
    }
    auto *transfer = message->mutable_transfer();
    transfer->set_channel(m_channel.toStdString());
    transfer->set_phonecall(static_cast<qint32>(m_phonecall));
    transfer->set_target(m_target.toStdString());
    transfer->set_prefix(m_prefix.toStdString());
    transfer->set_both(m_both);
    return true;
}

} // namespace vx::cmd::base
