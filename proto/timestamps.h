#pragma once

#include <QString>
#include <QtGlobal>

class QDateTime;

namespace google::protobuf {
class Timestamp;
}

namespace vx::proto {

// Conversions of google.protobuf.Timestamp with the library's time utilities.
// Timestamps are UTC; an unset Timestamp is the epoch.
google::protobuf::Timestamp timestampFromMSecs(qint64 msecsSinceEpoch);
qint64 timestampToMSecs(const google::protobuf::Timestamp &ts);
qint64 timestampToSecs(const google::protobuf::Timestamp &ts);
google::protobuf::Timestamp currentTimestamp();
// RFC 3339 text with a trailing "Z", e.g. "1970-01-01T00:00:00Z".
QString timestampToRfc3339(const google::protobuf::Timestamp &ts);

google::protobuf::Timestamp timestampFromDateTime(const QDateTime &dateTime);
QDateTime timestampToDateTime(const google::protobuf::Timestamp &ts);

} // namespace vx::proto
