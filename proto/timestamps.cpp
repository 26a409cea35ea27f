#include "proto/timestamps.h"

#include <QDateTime>
#include <QTimeZone>

#include <google/protobuf/timestamp.pb.h>
#include <google/protobuf/util/time_util.h>

namespace vx::proto {

using google::protobuf::util::TimeUtil;

namespace {

// The range a google.protobuf.Timestamp may hold: 0001-01-01T00:00:00Z to
// 9999-12-31T23:59:59.999999999Z. The library's conversions multiply without
// checks, so a timestamp from outside is brought into this range first.
constexpr qint64 MinSeconds = -62135596800LL;
constexpr qint64 MaxSeconds = 253402300799LL;
constexpr qint32 MaxNanos = 999999999;

google::protobuf::Timestamp clamped(const google::protobuf::Timestamp &ts)
{
    if (timestampInRange(ts))
        return ts;
    google::protobuf::Timestamp result;
    result.set_seconds(qBound(MinSeconds, qint64(ts.seconds()), MaxSeconds));
    result.set_nanos(qBound(0, ts.nanos(), MaxNanos));
    return result;
}

} // namespace

bool timestampInRange(const google::protobuf::Timestamp &ts)
{
    return ts.seconds() >= MinSeconds && ts.seconds() <= MaxSeconds && ts.nanos() >= 0 && ts.nanos() <= MaxNanos;
}

google::protobuf::Timestamp timestampFromMSecs(qint64 msecsSinceEpoch)
{
    return TimeUtil::MillisecondsToTimestamp(msecsSinceEpoch);
}

qint64 timestampToMSecs(const google::protobuf::Timestamp &ts)
{
    return TimeUtil::TimestampToMilliseconds(clamped(ts));
}

qint64 timestampToSecs(const google::protobuf::Timestamp &ts)
{
    return TimeUtil::TimestampToSeconds(clamped(ts));
}

google::protobuf::Timestamp currentTimestamp()
{
    return TimeUtil::GetCurrentTime();
}

QString timestampToRfc3339(const google::protobuf::Timestamp &ts)
{
    return QString::fromStdString(TimeUtil::ToString(clamped(ts)));
}

google::protobuf::Timestamp timestampFromDateTime(const QDateTime &dateTime)
{
    return timestampFromMSecs(dateTime.toMSecsSinceEpoch());
}

QDateTime timestampToDateTime(const google::protobuf::Timestamp &ts)
{
    return QDateTime::fromMSecsSinceEpoch(timestampToMSecs(ts), QTimeZone::utc());
}

} // namespace vx::proto
