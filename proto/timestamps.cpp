#include "proto/timestamps.h"

#include <google/protobuf/timestamp.pb.h>
#include <google/protobuf/util/time_util.h>

#include <QDateTime>
#include <QTimeZone>

namespace vx::proto {

using google::protobuf::util::TimeUtil;

google::protobuf::Timestamp timestampFromMSecs(qint64 msecsSinceEpoch)
{
    return TimeUtil::MillisecondsToTimestamp(msecsSinceEpoch);
}

qint64 timestampToMSecs(const google::protobuf::Timestamp &ts)
{
    return TimeUtil::TimestampToMilliseconds(ts);
}

qint64 timestampToSecs(const google::protobuf::Timestamp &ts)
{
    return TimeUtil::TimestampToSeconds(ts);
}

google::protobuf::Timestamp currentTimestamp()
{
    return TimeUtil::GetCurrentTime();
}

QString timestampToRfc3339(const google::protobuf::Timestamp &ts)
{
    return QString::fromStdString(TimeUtil::ToString(ts));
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
