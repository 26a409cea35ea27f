#pragma once

#include <QString>

namespace google::protobuf {
class Message;
class Descriptor;
} // namespace google::protobuf

namespace vx::proto {
namespace message {
class ClientMessage;
class ServerMessage;
} // namespace message

// Helpers for the two envelopes (and any other message with a oneof `msg`).
// The case of an envelope is the field number of its set `msg` member; a member
// whose number the schema does not know leaves the case at 0.

// Text used for a case that names no field of the envelope's `msg` oneof.
QString unknownMemberName(int caseNumber);

// Full name of the `msg` member with the given field number, package, message
// and field joined by dots ("vx.proto.message.ClientMessage.createMediaRequest"),
// or "UNKOWN MESSAGE (%1)" when the oneof has no such member.
QString memberFullName(const google::protobuf::Descriptor *envelope, int caseNumber);
QString memberFullName(const google::protobuf::Message &envelope);

// The member's field name as the schema spells it ("createSessionRequest",
// "change_password_request"), or "UNKOWN MESSAGE (%1)"; used by protocol logs.
QString memberName(const google::protobuf::Descriptor *envelope, int caseNumber);
QString memberName(const google::protobuf::Message &envelope);
QString clientMessageName(const message::ClientMessage &msg);
QString serverMessageName(const message::ServerMessage &msg);

// Case number of the set `msg` member, 0 when none is set (or the message has
// no oneof `msg`).
int memberCase(const google::protobuf::Message &envelope);

// The set `msg` member through reflection, or nullptr when none is set. The
// pointer stays owned by the envelope.
const google::protobuf::Message *member(const google::protobuf::Message &envelope);

} // namespace vx::proto
