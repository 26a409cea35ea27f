// The request-id counter of the server websocket.

#include <QTest>

#include "message.pb.h"
#include "proto/requestid.h"

using vx::proto::RequestId;

class TstRequestId : public QObject
{
    Q_OBJECT

private slots:
    // A fresh counter starts at 3 and steps by 2, so 0 and 1 are skipped and the ids stay odd.
    void startsAtThreeAndStaysOdd()
    {
        RequestId ids;
        QCOMPARE(ids.next(), 3u);
        QCOMPARE(ids.next(), 5u);
        QCOMPARE(ids.next(), 7u);
    }

    // Each row presets the last id and gives the next two. From 2^64-5 the step leads to 2^64-3,
    // and the one after falls back to 3 instead of reaching 2^64-1. From 2^64-4 the sum would
    // still fit, yet 3 is expected.
    void wrapsNearTheEndOfTheRange_data()
    {
        QTest::addColumn<quint64>("last");
        QTest::addColumn<quint64>("first");
        QTest::addColumn<quint64>("second");
        const quint64 max = ~quint64(0);
        QTest::newRow("2^64-5") << max - 4 << max - 2 << quint64(3);
        QTest::newRow("2^64-3") << max - 2 << quint64(3) << quint64(5);
        QTest::newRow("2^64-4") << max - 3 << quint64(3) << quint64(5);
        // Zero does not step to 2 but starts over at 3.
        QTest::newRow("zero") << quint64(0) << quint64(3) << quint64(5);
        QTest::newRow("above int64") << quint64(9223372036854775807) << quint64(9223372036854775809u)
                                     << quint64(9223372036854775811u);
    }

    void wrapsNearTheEndOfTheRange()
    {
        QFETCH(quint64, last);
        QFETCH(quint64, first);
        QFETCH(quint64, second);
        RequestId ids;
        ids.setLast(last);
        QCOMPARE(ids.next(), first);
        QCOMPARE(ids.next(), second);
    }

    // assign() draws a number only for a message whose id is 0. The preset 42 leaves last() at 3,
    // so the following message gets 5 and not 44.
    void presetIdIsKept()
    {
        RequestId ids;
        vx::proto::message::ClientMessage msg;
        QCOMPARE(ids.assign(msg), 3u);
        QCOMPARE(msg.id(), 3u);
        vx::proto::message::ClientMessage preset;
        preset.set_id(42);
        QCOMPARE(ids.assign(preset), 42u);
        QCOMPARE(ids.last(), 3u);
        vx::proto::message::ClientMessage next;
        QCOMPARE(ids.assign(next), 5u);
    }

    // This number is 2^64-3 and would print as -3 if it passed through a signed 64-bit type.
    void textIsUnsignedDecimal()
    {
        QCOMPARE(RequestId::toText(Q_UINT64_C(18446744073709551613)), QStringLiteral("18446744073709551613"));
        QCOMPARE(RequestId::toText(0), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TstRequestId)
#include "tst_requestid.moc"
