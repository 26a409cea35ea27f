#pragma once

// Qt meta types of the messages that travel by value through signals and
// queued connections; a queued delivery carries its own copy. Include this
// header where such a signal is declared or connected.

#include <QList>
#include <QMetaType>

#include "adapter.pb.h"
#include "api.pb.h"
#include "bowser.pb.h"
#include "call.pb.h"
#include "event.pb.h"
#include "message.pb.h"
#include "rtc.pb.h"

Q_DECLARE_METATYPE(vx::proto::message::ServerMessage)
Q_DECLARE_METATYPE(vx::proto::message::ClientMessage)
Q_DECLARE_METATYPE(vx::proto::message::ClientMessage::MsgCase)
Q_DECLARE_METATYPE(vx::proto::event::Event)
Q_DECLARE_METATYPE(QList<vx::proto::event::Event>)
Q_DECLARE_METATYPE(vx::proto::webrtcview::BowserToClient)
Q_DECLARE_METATYPE(vx::proto::adapter::LogMessage)
Q_DECLARE_METATYPE(vx::proto::call::OutboundRouteChangedEvent)
Q_DECLARE_METATYPE(vx::proto::api::CreateSessionResponse)
Q_DECLARE_METATYPE(vx::proto::rtc::GroupCallStartedEvent)
Q_DECLARE_METATYPE(vx::proto::rtc::GroupCallEndedEvent)

namespace vx::proto {

// Registers the types above under their class names, so that string-based
// connections and QVariant conversions find them. Safe to call repeatedly.
void registerMetaTypes();

} // namespace vx::proto
