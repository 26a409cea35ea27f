#pragma once

#include <QString>
#include <QtGlobal>

class QDateTime;

namespace google::protobuf {
class Timestamp;
}

namespace vx::proto {

// Conversions of google.protobuf.Timestamp with the library's time utilities.
// Timestamps are UTC; an unset Timestamp is the epoch. A timestamp outside
// the range the type allows (years 1 to 9999, nanos 0 to 999 999 999), as a
// server may send, is clamped into it by every conversion; callers that must
// tell such a value apart ask timestampInRange.
bool timestampInRange(const google::protobuf::Timestamp &ts);
google::protobuf::Timestamp timestampFromMSecs(qint64 msecsSinceEpoch);
qint64 timestampToMSecs(const google::protobuf::Timestamp &ts);
qint64 timestampToSecs(const google::protobuf::Timestamp &ts);
google::protobuf::Timestamp currentTimestamp();
// RFC 3339 text with a trailing "Z", e.g. "1970-01-01T00:00:00Z".
QString timestampToRfc3339(const google::protobuf::Timestamp &ts);

google::protobuf::Timestamp timestampFromDateTime(const QDateTime &dateTime);
QDateTime timestampToDateTime(const google::protobuf::Timestamp &ts);

} // namespace vx::proto
