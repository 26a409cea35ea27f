// JSON of AppInfo, message comparison and Timestamp conversion.

#include <QDateTime>
#include <QTest>

#include <limits>

#include <google/protobuf/timestamp.pb.h>

#include "api.pb.h"
#include "proto/json.h"
#include "proto/timestamps.h"

using namespace vx::proto;

namespace {
api::AppInfo linuxAppInfo()
{
    api::AppInfo info;
    info.mutable_linux_app_info()->set_os("linux");
    info.mutable_linux_app_info()->set_os_version("12");
    return info;
}
} // namespace

class TstConversions : public QObject
{
    Q_OBJECT

private slots:
    void appInfoFromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("equal");
        QTest::newRow("json mapping names")
                << QByteArray(R"({"linuxAppInfo":{"os":"linux","osVersion":"12"}})") << true << true;
        QTest::newRow("proto field names")
                << QByteArray(R"({"linux_app_info":{"os":"linux","os_version":"12"}})") << true << true;
        QTest::newRow("unknown fields ignored")
                << QByteArray(R"({"linuxAppInfo":{"os":"linux","osVersion":"12","kernel":"6.1"},"future":{"x":1}})")
                << true << true;
        QTest::newRow("known field differs")
                << QByteArray(R"({"linuxAppInfo":{"os":"linux","osVersion":"13"}})") << true << false;
        QTest::newRow("other platform") << QByteArray(R"({"macAppInfo":{"os":"linux","osVersion":"12"}})") << true
                                        << false;
        QTest::newRow("not json") << QByteArray("{linux") << false << false;
    }

    void appInfoFromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(bool, equal);
        api::AppInfo parsedInfo;
        QString error;
        QCOMPARE(fromJson(json, &parsedInfo, &error), ok);
        QCOMPARE(error.isEmpty(), ok);
        QCOMPARE(equals(parsedInfo, linuxAppInfo()), equal);
    }

    void jsonRoundTrip()
    {
        api::AppInfo back;
        QVERIFY(fromJson(toJson(linuxAppInfo()), &back));
        QVERIFY(equals(back, linuxAppInfo()));
        QCOMPARE(toJson(linuxAppInfo()), QByteArray(R"({"linuxAppInfo":{"os":"linux","osVersion":"12"}})"));
    }

    void timestamps_data()
    {
        QTest::addColumn<qint64>("msecs");
        QTest::addColumn<qint64>("secs");
        QTest::addColumn<QString>("rfc3339");
        QTest::newRow("epoch") << qint64(0) << qint64(0) << "1970-01-01T00:00:00Z";
        QTest::newRow("millis") << qint64(1700000000250) << qint64(1700000000) << "2023-11-14T22:13:20.250Z";
        QTest::newRow("before epoch") << qint64(-1500) << qint64(-2) << "1969-12-31T23:59:58.500Z";
    }

    void timestamps()
    {
        QFETCH(qint64, msecs);
        QFETCH(qint64, secs);
        QFETCH(QString, rfc3339);
        const auto ts = timestampFromMSecs(msecs);
        QCOMPARE(timestampToMSecs(ts), msecs);
        QCOMPARE(timestampToSecs(ts), secs);
        QCOMPARE(timestampToRfc3339(ts), rfc3339);
        QCOMPARE(timestampToDateTime(ts).toMSecsSinceEpoch(), msecs);
        QCOMPARE(timestampToMSecs(timestampFromDateTime(QDateTime::fromMSecsSinceEpoch(msecs))), msecs);
    }

    // A timestamp from outside the type's range (years 1 to 9999, nanos
    // 0..999999999) is clamped into it instead of overflowing.
    void outOfRangeTimestampsAreClamped_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("nanos");
        QTest::addColumn<bool>("inRange");
        QTest::addColumn<qint64>("msecs");
        QTest::addColumn<QString>("rfc3339");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("last second") << qint64(253402300799) << 999999999 << true << qint64(253402300799999)
                                     << "9999-12-31T23:59:59.999999999Z";
        QTest::newRow("first second") << qint64(-62135596800) << 0 << true << qint64(-62135596800000)
                                      << "0001-01-01T00:00:00Z";
        QTest::newRow("one past the last")
                << qint64(253402300800) << 0 << false << qint64(253402300799000) << "9999-12-31T23:59:59Z";
        QTest::newRow("int64 max") << max << 0 << false << qint64(253402300799000) << "9999-12-31T23:59:59Z";
        QTest::newRow("int64 min") << min << 0 << false << qint64(-62135596800000) << "0001-01-01T00:00:00Z";
        QTest::newRow("past milliseconds")
                << max / 1000 + 1 << 999999999 << false << qint64(253402300799999) << "9999-12-31T23:59:59.999999999Z";
        QTest::newRow("negative nanos") << qint64(10) << -1 << false << qint64(10000) << "1970-01-01T00:00:10Z";
        QTest::newRow("nanos past a second") << qint64(10) << std::numeric_limits<int>::max() << false << qint64(10999)
                                             << "1970-01-01T00:00:10.999999999Z";
    }

    void outOfRangeTimestampsAreClamped()
    {
        QFETCH(qint64, seconds);
        QFETCH(int, nanos);
        QFETCH(bool, inRange);
        QFETCH(qint64, msecs);
        QFETCH(QString, rfc3339);
        google::protobuf::Timestamp ts;
        ts.set_seconds(seconds);
        ts.set_nanos(nanos);
        QCOMPARE(timestampInRange(ts), inRange);
        QCOMPARE(timestampToMSecs(ts), msecs);
        QCOMPARE(timestampToSecs(ts), msecs >= 0 ? msecs / 1000 : (msecs - 999) / 1000);
        QCOMPARE(timestampToRfc3339(ts), rfc3339);
        QCOMPARE(timestampToDateTime(ts).toMSecsSinceEpoch(), msecs);
    }

    void currentTimeIsNow()
    {
        // Two clocks read one after the other: allow a generous margin.
        const qint64 qtNow = QDateTime::currentMSecsSinceEpoch();
        const qint64 now = timestampToMSecs(currentTimestamp());
        QVERIFY2(qAbs(now - qtNow) < 60000, qPrintable(QStringLiteral("%1 vs %2").arg(now).arg(qtNow)));
        QCOMPARE(timestampToMSecs(google::protobuf::Timestamp()), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TstConversions)
#include "tst_conversions.moc"
