#pragma once

#include <QByteArray>
#include <QString>

namespace google::protobuf {
class Message;
}

namespace vx::proto {

// Parses JSON text in the library's JSON mapping of the schema into `out`
// (cleared first). JSON fields that the schema does not know are ignored, so
// text written by a newer schema that only adds fields still parses. On failure
// returns false and, when `error` is given, the parser's message.
bool fromJson(const QByteArray &json, google::protobuf::Message *out, QString *error = nullptr);

// The message in the library's JSON mapping (field names in lower camel case,
// fields with default values left out).
QByteArray toJson(const google::protobuf::Message &msg);

// Field-by-field comparison of two messages of the same type, unknown fields
// included.
bool equals(const google::protobuf::Message &a, const google::protobuf::Message &b);

} // namespace vx::proto
