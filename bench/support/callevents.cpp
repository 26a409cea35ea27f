/*
 * Builds channel events in which the id alone tells calls apart: 7 gives phone call 7,
 * "SIP/soft-7" and "chain-7", so a ringing and a hangup with the same id describe one call.
 */
#include "callevents.h"

#include <QString>

namespace benchsupport {

vx::proto::message::ServerMessage channelEvent(qint64 id, const char *type)
{
    vx::proto::message::ServerMessage msg;
    auto *event = msg.mutable_channelevent();
    event->set_phonecallid(quint64(id));
    event->set_eventtype(type);
    event->set_device("soft");
    event->set_internal(true);
    event->set_eventid(QStringLiteral("SIP/soft-%1").arg(id).toStdString());
    event->set_sourcenumber("201");
    event->set_sourcename("Anna Berg");
    event->set_targetnumber("100");
    event->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
    return msg;
}

} // namespace benchsupport
