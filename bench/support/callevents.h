#pragma once

#include <QtGlobal>

#include "message.pb.h"

namespace benchsupport {

// The server's channel event of one internal call from "Anna Berg" (201) to
// the user's soft phone (100); type is its event type ("ringing", "hangup").
vx::proto::message::ServerMessage channelEvent(qint64 id, const char *type);

} // namespace benchsupport
