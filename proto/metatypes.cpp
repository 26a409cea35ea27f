/*
 * Registers the protobuf message types with Qt's meta-type system at run time, in one call.
 */
#include "proto/metatypes.h"

namespace vx::proto {

void registerMetaTypes()
{
    // Has to run before the first queued connection made by signature strings, since Qt looks up
    // the argument types by name there.
    qRegisterMetaType<vx::proto::message::ServerMessage>();
    qRegisterMetaType<vx::proto::message::ClientMessage>();
    qRegisterMetaType<vx::proto::message::ClientMessage::MsgCase>();
    qRegisterMetaType<vx::proto::event::Event>();
    qRegisterMetaType<QList<vx::proto::event::Event>>();
    qRegisterMetaType<vx::proto::webrtcview::BowserToClient>();
    qRegisterMetaType<vx::proto::adapter::LogMessage>();
    qRegisterMetaType<vx::proto::call::OutboundRouteChangedEvent>();
    qRegisterMetaType<vx::proto::api::CreateSessionResponse>();
    qRegisterMetaType<vx::proto::rtc::GroupCallStartedEvent>();
    qRegisterMetaType<vx::proto::rtc::GroupCallEndedEvent>();
}

} // namespace vx::proto
