#pragma once

#include <QLoggingCategory>
#include <QString>

namespace vx::proto::message {
class ClientMessage;
class ServerMessage;
} // namespace vx::proto::message

Q_DECLARE_LOGGING_CATEGORY(lcProtoWs)

namespace service::protocollog {

// Name of the envelope member of a received message, as the schema spells
// it; "UNKOWN MESSAGE (%1)" for a case the schema does not declare.
QString serverMessageName(const vx::proto::message::ServerMessage &msg);

// The protocol lines on "proto.ws". With the full-log switch on, the whole
// envelope is written at debug level from a masked copy; otherwise a short
// line at info level when the info filter lets the envelope through. Text is
// built only when its level is enabled.
void logSentRequest(const vx::proto::message::ClientMessage &msg, bool fullLog, bool passesFilter);
void logSentEvent(const vx::proto::message::ClientMessage &msg, bool fullLog, bool passesFilter);
void logReceived(const vx::proto::message::ServerMessage &msg, bool fullLog, bool passesFilter);

} // namespace service::protocollog
