/*
 * Feeds edge values to integerOf and checkedInteger, which turn JSON values, doubles and QVariants
 * into integers. Values that do not fit must give the caller's fallback or an empty result. The
 * tables use -1 for both outcomes, so a row whose correct result is -1 could not be told from a
 * rejected one.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

#include "util/numbers.h"

// Numbers from JSON, the database and the wire become integers only when
// they are whole and fit; the edges are where a plain cast is undefined.
class TstNumbers : public QObject
{
    Q_OBJECT

private slots:
    void int64FromJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("rejecting");
        QTest::addColumn<qint64>("truncating");

        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("whole") << QByteArray("1700000000123") << qint64(1700000000123) << qint64(1700000000123);
        QTest::newRow("negative") << QByteArray("-42") << qint64(-42) << qint64(-42);
        // With the default handling a fraction rejects the whole value; with Truncate, 1000.9
        // becomes 1000.
        QTest::newRow("fraction") << QByteArray("1000.9") << qint64(-1) << qint64(1000);
        // Truncation goes towards zero, so the result is -2, not the -3 that rounding down would
        // give.
        QTest::newRow("negative fraction") << QByteArray("-2.5") << qint64(-1) << qint64(-2);
        // Truncate only forgives a fraction. A value outside the range is rejected in both modes.
        QTest::newRow("1e20") << QByteArray("1e20") << qint64(-1) << qint64(-1);
        QTest::newRow("-1e20") << QByteArray("-1e20") << qint64(-1) << qint64(-1);
        // INT64_MAX written as a double is 2^63: one past the range.
        QTest::newRow("2^63") << QByteArray("9223372036854775807") << qint64(-1) << qint64(-1);
        // The range is not symmetric: -2^63 is both a valid qint64 and an exact double, so it
        // passes where 2^63 fails.
        QTest::newRow("-2^63") << QByteArray("-9223372036854775808") << min << min;
        // Doubles just below 2^63 lie 1024 apart, so the nearest one is 2^63 - 1024, which is max
        // - 1023. It shows that the upper limit is not drawn too tightly.
        QTest::newRow("largest double below 2^63") << QByteArray("9223372036854774784") << (max - 1023) << (max - 1023);
        QTest::newRow("1e308") << QByteArray("1e308") << qint64(-1) << qint64(-1);
        // A JSON string is not parsed as a number, unlike text in a QVariant, which storedValues()
        // expects to be read.
        QTest::newRow("text") << QByteArray("\"12\"") << qint64(-1) << qint64(-1);
        QTest::newRow("null") << QByteArray("null") << qint64(-1) << qint64(-1);
    }

    void int64FromJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, rejecting);
        QFETCH(qint64, truncating);
        // The literal is placed in an object so that it passes through the real parser. If it does
        // not parse, the value is undefined and looks like a rejection, so a new row needs valid
        // JSON.
        const QJsonValue value = QJsonDocument::fromJson("{\"v\":" + json + "}").object().value("v");
        QCOMPARE(util::integerOf<qint64>(value, -1), rejecting);
        QCOMPARE(util::integerOf<qint64>(value, -1, util::Fraction::Truncate), truncating);
    }

    void narrowTypesAndDoubles_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<int>("asUnsignedByte");

        QTest::newRow("zero") << 0.0 << 0 << 0;
        // A double holds every 32-bit integer exactly, so the int limits and their neighbours can
        // be tested without rounding.
        QTest::newRow("int max") << 2147483647.0 << std::numeric_limits<int>::max() << -1;
        QTest::newRow("int max + 1") << 2147483648.0 << -1 << -1;
        QTest::newRow("int min") << -2147483648.0 << std::numeric_limits<int>::min() << -1;
        QTest::newRow("int min - 1") << -2147483649.0 << -1 << -1;
        // 255 and 256 are the two sides of the quint8 limit, while both fit an int.
        QTest::newRow("255") << 255.0 << 255 << 255;
        QTest::newRow("256") << 256.0 << 256 << -1;
        // Comparisons with NaN are false, so a check that only looks for values too small or too
        // large would let it through to the cast.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << -1 << -1;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << -1 << -1;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << -1 << -1;
    }

    void narrowTypesAndDoubles()
    {
        QFETCH(double, number);
        QFETCH(int, asInt);
        QFETCH(int, asUnsignedByte);
        QCOMPARE(util::integerOf<int>(number, -1), asInt);
        const auto byte = util::checkedInteger<quint8>(number);
        // checkedInteger reports failure by an empty result, not by a fallback. Since a quint8
        // cannot be negative, -1 can stand for it once the value is widened to int.
        QCOMPARE(byte ? int(*byte) : -1, asUnsignedByte);
    }

    void storedValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");

        QTest::newRow("integer column") << QVariant(qlonglong(7)) << 7;
        // The cast comes before the shift because shifting a plain int by 40 is undefined.
        QTest::newRow("integer beyond int") << QVariant(qlonglong(1) << 40) << -1;
        QTest::newRow("real column, whole") << QVariant(3.0) << 3;
        QTest::newRow("real column 1e20") << QVariant(1e20) << -1;
        // Text is accepted if it spells a whole number in range; the limits are the same as for
        // numeric columns.
        QTest::newRow("text") << QVariant(QStringLiteral("12")) << 12;
        QTest::newRow("text beyond int") << QVariant(QStringLiteral("99999999999")) << -1;
        QTest::newRow("text 1e20") << QVariant(QStringLiteral("1e20")) << -1;
        // A real number SQLite keeps as text in a column of text affinity.
        QTest::newRow("text of a whole real") << QVariant(QStringLiteral("1700.0")) << 1700;
        // Reading text as a real number must not loosen the rule on fractions: 1700.0 passes,
        // 1700.5 does not.
        QTest::newRow("text of a real with a fraction") << QVariant(QStringLiteral("1700.5")) << -1;
        QTest::newRow("text of a real, bytes") << QVariant(QByteArray("3.0")) << 3;
        // Qt's text-to-double conversion accepts "nan", so a successful parse is not enough and
        // the value itself has to be checked.
        QTest::newRow("text nan") << QVariant(QStringLiteral("nan")) << -1;
        QTest::newRow("no number") << QVariant(QStringLiteral("seven")) << -1;
        QTest::newRow("null") << QVariant() << -1;
    }

    void storedValues()
    {
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        QCOMPARE(util::integerOf<int>(value, -1), expected);
    }
};

// No GUI class is used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TstNumbers)
#include "tst_numbers.moc"
