/*
 * Checks phone numbers from raw input to display text: reduction to a normal form, conversion to a
 * national number, and lookup of place, country and digit groups by prefix. Normalisation is
 * compared with a slower reference built from regular expressions, on fixed rows and on random
 * strings. The lookup rests on a large sorted prefix table, so its key format, order and length
 * bytes are tested as well. The first test depends on state that lasts for the whole process, and
 * Qt Test runs the slots in the order of their declaration, so it has to stay at the top.
 */
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <random>

#include "util/phonenumberutil.h"

using util::PhoneNumberUtil;

namespace {

// The replacement steps that define the normalised form; the scanner in
// PhoneNumberUtil must give exactly their result.
QString normalizeByRegex(const QString &text)
{
    // The character class includes the plus itself and is greedy, so the match runs to the last
    // plus before any digit, star, hash or percent sign. "++49" and "Tel: +49" thus both become
    // 0049, while the plus in "1+2" is out of reach. By default \d covers only ASCII digits here.
    static const QRegularExpression leadingPlus(QStringLiteral("^[^\\d*#%]*\\+"));
    static const QRegularExpression leadingTrunk(QStringLiteral("^\\(0\\)"));
    static const QRegularExpression trunk(QStringLiteral("\\(0\\)"));
    static const QRegularExpression other(QStringLiteral("[^\\d*#%]"));
    // Trimming comes first so that the anchored patterns see the first real character.
    QString s = text.trimmed();
    s.replace(leadingPlus, QStringLiteral("00"));
    // A trunk zero at the very start is part of a national number and keeps its digit: "(0)30"
    // becomes "030". This has to run before the next step, which deletes the remaining "(0)"
    // groups, and after the plus step, so that in "+(0)30" the group no longer stands at the
    // start.
    s.replace(leadingTrunk, QStringLiteral("0"));
    s.replace(trunk, QString());
    // Runs last because it removes the brackets and plus signs the earlier patterns look for.
    s.replace(other, QString());
    // If nothing is left, the input is returned as passed, not even trimmed.
    return s.isEmpty() ? text : s;
}

// Joins the group ends into one string, so that a table row can hold them in a single column and a
// failure shows them all.
QString ends(const PhoneNumberUtil::NumberInfo &info)
{
    QStringList parts;
    for (const auto e : info.groupEnds)
        parts << QString::number(e);
    return parts.join(u',');
}

} // namespace

class TestPhoneNumberUtil : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: the language is fixed by the first formatting call.
    void firstFormattingFixesTheLanguage()
    {
        // The test only means something if no language was set before, so this is checked first.
        QVERIFY(!QCoreApplication::instance()->property("VX_LANGUAGE").isValid());
        // With no property set, this call settles on English.
        QCOMPARE(PhoneNumberUtil::formatNumber(QStringLiteral("00498912345")).place, QStringLiteral("Munich"));
        // Changing the property afterwards must have no effect. It remains set for the rest of the
        // run, which does no harm because the later formatting and lookup tests pass their
        // language explicitly.
        QCoreApplication::instance()->setProperty("VX_LANGUAGE", QStringLiteral("de"));
        QCOMPARE(PhoneNumberUtil::language(), QStringLiteral("en"));
        QCOMPARE(PhoneNumberUtil::formatNumber(QStringLiteral("00498912345")).place, QStringLiteral("Munich"));
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        // Nothing usable remains, so all three spaces come back. Callers cannot take a non-empty
        // result as proof of a number.
        QTest::newRow("only spaces kept as passed") << "   "
                                                    << "   ";
        QTest::newRow("letters kept as passed") << "abc"
                                                << "abc";
        QTest::newRow("plus alone") << "+"
                                    << "00";
        QTest::newRow("label before plus") << "Tel: +49 30"
                                           << "004930";
        QTest::newRow("bracketed plus") << "(+49)"
                                        << "0049";
        QTest::newRow("double plus") << "++49"
                                     << "0049";
        // A plus after a digit is no international prefix; it is dropped like any other separator.
        QTest::newRow("plus after digit dropped") << "1+2"
                                                  << "12";
        QTest::newRow("leading trunk kept") << "(0)30 1234"
                                            << "0301234";
        // The plus gives 00, the inner (0) goes, then spaces, slash and hyphen go: 0049 30 123 45
        // without the gaps.
        QTest::newRow("inner trunk dropped") << "+49 (0) 30 / 123-45"
                                             << "00493012345";
        QTest::newRow("trunk after code") << "0049(0)30"
                                          << "004930";
        QTest::newRow("service code") << "*21*0049301#"
                                      << "*21*0049301#";
        QTest::newRow("percent kept") << "%1234"
                                      << "%1234";
        // These are Arabic-Indic digits. A Unicode-wide digit test would keep them, but the normal
        // form has ASCII digits only.
        QTest::newRow("other scripts' digits dropped") << QString::fromUtf8("12\u0663\u0664") << "12";
        QTest::newRow("tabs and newlines") << "\t+49\n30 "
                                           << "004930";
        // The star counts as dialled content, so the plus behind it is no longer leading and is
        // removed without becoming 00.
        QTest::newRow("plus after star") << "*+49"
                                         << "*49";
    }

    void normalize()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(PhoneNumberUtil::normalize(input), expected);
        // The reference is held to the same rows, so that the random comparison does not rest on
        // an untested model.
        QCOMPARE(normalizeByRegex(input), expected);
    }

    void normalizeMatchesTheReplacementSteps()
    {
        // The alphabet has members of each kind the patterns tell apart: digits, plus, brackets,
        // kept signs, separators and letters. The Arabic digit and the no-break space catch a
        // scanner whose idea of a digit or a space differs from that of the reference.
        const QString alphabet = QString::fromUtf8("0123456789+()*#% -/x.aT:\t\u0663\u00a0");
        // The fixed seed makes a failure repeatable with the same standard library; the
        // distributions may produce other values in another one.
        std::mt19937 rng(20240611);
        std::uniform_int_distribution<int> length(0, 18);
        // Both bounds are inclusive, hence the size minus one.
        std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
        std::uniform_int_distribution<int> pattern(0, 9);
        for (int i = 0; i < 50000; ++i) {
            QString s;
            // Counts steps, not characters: a step may add three characters, so 18 steps give at
            // most 54. Zero steps cover the empty string.
            const int n = length(rng);
            for (int j = 0; j < n; ++j) {
                // About one step in ten adds a whole trunk group, which single random characters
                // would seldom form.
                if (pattern(rng) == 0)
                    s += QStringLiteral("(0)"); // make the trunk patterns frequent
                else
                    s += alphabet.at(pick(rng));
            }
            const QString fast = PhoneNumberUtil::normalize(s);
            QCOMPARE(fast, normalizeByRegex(s));
            // An unchanged string needs no second run, as it would repeat the call just made.
            if (fast != s) // a normalised result is its own normal form
                QCOMPARE(PhoneNumberUtil::normalize(fast), fast);
        }
    }

    void internationalPrefix_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de_DE") << "de_DE"
                               << "0049";
        QTest::newRow("en_US") << "en_US"
                               << "001";
        QTest::newRow("de_CH") << "de_CH"
                               << "0041";
        // Country codes are not unique to a territory: Kazakhstan shares 7, so a prefix cannot be
        // turned back into one locale.
        QTest::newRow("kk_KZ shares 7") << "kk_KZ"
                                        << "007";
        // The C locale has no territory, so there is no prefix to give.
        QTest::newRow("C locale") << "C"
                                  << "";
    }

    void internationalPrefix()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(PhoneNumberUtil::internationalPrefix(QLocale(locale)), expected);
    }

    void toLocalNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own prefix") << "de_DE"
                                    << "004930123"
                                    << "30123";
        // The number is brought to its normal form 004930123 before the own prefix 0049 is taken
        // off.
        QTest::newRow("plus and trunk") << "de_DE"
                                        << "+49 (0)30 123"
                                        << "30123";
        // A single leading zero is the trunk digit and is removed, so that this form and the
        // international one give the same local number.
        QTest::newRow("trunk digit") << "de_DE"
                                     << "030 123"
                                     << "30123";
        QTest::newRow("foreign number") << "de_DE"
                                        << "0044 20 1234"
                                        << "0044201234";
        // Two zeros mark an international number. Taking off one of them as a trunk digit would
        // leave 030123, which looks like a national number.
        QTest::newRow("other 00 number") << "de_DE"
                                         << "0030123"
                                         << "0030123";
        QTest::newRow("national without trunk") << "de_DE"
                                                << "30123"
                                                << "30123";
        QTest::newRow("service code") << "de_DE"
                                      << "*31#"
                                      << "*31#";
        // Without a known territory it is unclear whether the zero is a trunk digit, so it stays.
        QTest::newRow("no territory entry") << "C"
                                            << "030123"
                                            << "030123";
    }

    void toLocalNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, number);
        QFETCH(QString, expected);
        QCOMPARE(PhoneNumberUtil::toLocalNumber(number, QLocale(locale)), expected);
    }

    void formatNumber_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("country");
        QTest::newRow("Berlin") << "00493012345678"
                                << "en"
                                << "+49 30 12345678"
                                << "Berlin"
                                << "Germany";
        QTest::newRow("New York") << "0012125551234"
                                  << "en"
                                  << "+1 212 555 1234"
                                  << "New York, NY"
                                  << "United States of America";
        // Groups may be known where a place is not. The ends 2, 3, 5, 7 and 9 cut 33123456789 into
        // 33 1 23 45 67 89.
        QTest::newRow("France by rule") << "0033123456789"
                                        << "en"
                                        << "+33 1 23 45 67 89"
                                        << ""
                                        << "France";
        // The language affects the place here, but the country stays in its English form.
        QTest::newRow("Munich in German") << "00498912345"
                                          << "de"
                                          << "+49 89 12345"
                                          << "München"
                                          << "Germany";
        QTest::newRow("Geneva in German") << "0041221234567"
                                          << "de"
                                          << "+41 22 123 45 67"
                                          << "Genf"
                                          << "Switzerland";
        // Only the exact code "de" selects German names. Other spellings, also "de_DE" below, fall
        // back to English, so a caller holding a locale name has to shorten it first.
        QTest::newRow("upper-case DE is not German") << "00498912345"
                                                     << "DE"
                                                     << "+49 89 12345"
                                                     << "Munich"
                                                     << "Germany";
        QTest::newRow("de_DE is not German") << "00498912345"
                                             << "de_DE"
                                             << "+49 89 12345"
                                             << "Munich"
                                             << "Germany";
        // Two zeros and a country code alone are too short to format: the 00 stays and nothing is
        // looked up.
        QTest::newRow("four characters") << "0049"
                                         << "en"
                                         << "0049"
                                         << ""
                                         << "";
        // Input is expected in the 00 form. A number with a plus is returned as it is, without
        // place or country, so it has to be normalised first.
        QTest::newRow("plus form unchanged") << "+4930123"
                                             << "en"
                                             << "+4930123"
                                             << ""
                                             << "";
        // The second group ends exactly at the last digit. A space is put between groups only, so
        // none follows.
        QTest::newRow("group end at the end, no trailing space") << "004930"
                                                                 << "en"
                                                                 << "+49 30"
                                                                 << "Berlin"
                                                                 << "Germany";
        // France has ends at 5, 7 and 9, but only three digits follow the 00. Ends beyond the text
        // must be ignored, not filled up with spaces.
        QTest::newRow("group ends past the end, no padding") << "00331"
                                                             << "en"
                                                             << "+33 1"
                                                             << ""
                                                             << "France";
        // The leading 00 still becomes a plus although the rest is no number; only the lookup
        // yields nothing.
        QTest::newRow("not digits") << "00abc12"
                                    << "en"
                                    << "+abc12"
                                    << ""
                                    << "";
        // For some prefixes the table holds the name of a network, and it is reported as the
        // place.
        QTest::newRow("network name") << "00998991234567"
                                      << "en"
                                      << "+998 99 1234567"
                                      << "Uzbektelecom"
                                      << "Uzbekistan";
        QTest::newRow("Moscow") << "0074951234567"
                                << "en"
                                << "+7 495 1234567"
                                << "Moscow"
                                << "Russian Federation";
    }

    void formatNumber()
    {
        QFETCH(QString, input);
        QFETCH(QString, language);
        const PhoneNumberUtil::FormattedNumber f = PhoneNumberUtil::formatNumber(input, language);
        QTEST(f.number, "number");
        QTEST(f.place, "place");
        QTEST(f.country, "country");
        // Checked for each row in addition to the exact number, as a rule of its own.
        QVERIFY(!f.number.endsWith(u' '));
    }

    void formatGeoLocation_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "Berlin"
                              << "Germany"
                              << "+49 30 1 (Berlin, Germany)";
        QTest::newRow("country only") << ""
                                      << "Germany"
                                      << "+49 30 1 (Germany)";
        QTest::newRow("place only") << "Berlin"
                                    << ""
                                    << "+49 30 1 (Berlin)";
        // With neither part known the brackets are left out altogether.
        QTest::newRow("neither") << ""
                                 << ""
                                 << "+49 30 1";
    }

    void formatGeoLocation()
    {
        QFETCH(QString, place);
        QFETCH(QString, country);
        // The members are filled by position, so number, place and country must keep this order.
        const PhoneNumberUtil::FormattedNumber f{QStringLiteral("+49 30 1"), place, country};
        QTEST(PhoneNumberUtil::formatGeoLocation(f), "expected");
    }

    void lookupNumber_data()
    {
        QTest::addColumn<QString>("digits");
        // Each end is a count of digits from the start, country code included, and zeros fill the
        // unused slots. "2,4,0,0,0" cuts 493012345678 into 49, 30 and 12345678.
        QTest::addColumn<QString>("ends");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("country");
        QTest::newRow("Berlin") << "493012345678"
                                << "2,4,0,0,0"
                                << "Berlin"
                                << "Germany";
        // The number may end right where the prefix does; no further digit is needed for a match.
        QTest::newRow("prefix alone") << "4930"
                                      << "2,4,0,0,0"
                                      << "Berlin"
                                      << "Germany";
        QTest::newRow("NANP") << "12125551234"
                              << "1,4,7,0,0"
                              << "New York, NY"
                              << "United States of America";
        QTest::newRow("Canada") << "14165551234"
                                << "1,4,7,0,0"
                                << "Ontario"
                                << "Canada";
        // The area code 876 decides the country within the shared code 1, even though no place is
        // known.
        QTest::newRow("NANP territory") << "18765551234"
                                        << "1,4,7,0,0"
                                        << ""
                                        << "Jamaica";
        // The grouping follows from the leading 1 alone, so it is present although neither place
        // nor country is found.
        QTest::newRow("no area code table") << "19995551234"
                                            << "1,4,7,0,0"
                                            << ""
                                            << "";
        // Lands on the row of 1201200, which it does not begin with; the search
        // does not step back to 1201.
        QTest::newRow("between prefixes") << "12012"
                                          << "1,4,7,0,0"
                                          << ""
                                          << "United States of America";
        // Ranges are nested: after the row for 1201200 the shorter prefix 1201 starts again at key
        // 120120100000000. The padded number 120120155550000 lies above that, so the result is New
        // Jersey and not Jersey City.
        QTest::newRow("resumed shorter prefix") << "12012015555"
                                                << "1,4,7,0,0"
                                                << "New Jersey"
                                                << "United States of America";
        // Where a longer prefix matches, its more precise place replaces the New Jersey of 1201.
        QTest::newRow("longest prefix") << "12015305555"
                                        << "1,4,7,0,0"
                                        << "Teaneck, NJ"
                                        << "United States of America";
        QTest::newRow("Zurich") << "41441234567"
                                << "2,4,7,9,0"
                                << "Zurich"
                                << "Switzerland";
        QTest::newRow("Moscow") << "74951234567"
                                << "1,4,0,0,0"
                                << "Moscow"
                                << "Russian Federation";
        QTest::newRow("Abkhazia 7840") << "78401234567"
                                       << "0,0,0,0,0"
                                       << ""
                                       << "Abkhazia";
        // Both Abkhazian prefixes set the country, but only this one has a place and group ends.
        // The three results are thus independent, and one may be present without the others.
        QTest::newRow("Abkhazia 7940") << "79401234567"
                                       << "1,3,0,0,0"
                                       << "GLONASS"
                                       << "Abkhazia";
        QTest::newRow("Kazakhstan rule") << "78121234567"
                                         << "1,4,0,0,0"
                                         << "St Petersburg"
                                         << "Republic of Kazakhstan";
        QTest::newRow("France rule") << "33123456789"
                                     << "2,3,5,7,9"
                                     << ""
                                     << "France";
        // The area code has three digits, so the ends are 2 and 5: 43, 463, 12345. Vienna in the
        // next row has one digit and ends at 3.
        QTest::newRow("Klagenfurt rule") << "4346312345"
                                         << "2,5,0,0,0"
                                         << "Klagenfurt"
                                         << "Austria";
        QTest::newRow("Vienna rule") << "431234"
                                     << "2,3,0,0,0"
                                     << "Vienna"
                                     << "Austria";
        QTest::newRow("code from the row only") << "352123456"
                                                << "0,0,0,0,0"
                                                << ""
                                                << "";
        QTest::newRow("empty") << ""
                               << "0,0,0,0,0"
                               << ""
                               << "";
        // The lookup does not clean its input. A single space makes the whole number unknown, so
        // callers have to pass bare digits.
        QTest::newRow("inner space") << "49 30 123"
                                     << "0,0,0,0,0"
                                     << ""
                                     << "";
        QTest::newRow("zeros") << "000"
                               << "0,0,0,0,0"
                               << ""
                               << "";
        // The search key holds 15 digits, so these 19 are cut for the search. The prefix lies well
        // within them and the result is the same.
        QTest::newRow("longer than 15 digits") << "4930123456789012345"
                                               << "2,4,0,0,0"
                                               << "Berlin"
                                               << "Germany";
    }

    void lookupNumber()
    {
        QFETCH(QString, digits);
        const PhoneNumberUtil::NumberInfo info = PhoneNumberUtil::lookupNumber(digits, QStringLiteral("en"));
        QTEST(ends(info), "ends");
        QTEST(info.place, "place");
        QTEST(info.country, "country");
    }

    void prefixKeyAndSearchBounds()
    {
        // Keys are padded with zeros on the right to 15 digits, which makes numeric order equal to
        // prefix order. Without padding, 4930 would sort before 12125551234.
        QCOMPARE(PhoneNumberUtil::prefixKey(u"4930"), Q_UINT64_C(493000000000000));
        // Digits after the fifteenth are cut off, which keeps the key within the same scale.
        QCOMPARE(PhoneNumberUtil::prefixKey(u"1234567890123456789"), Q_UINT64_C(123456789012345));
        QCOMPARE(PhoneNumberUtil::prefixKey(u""), Q_UINT64_C(0));
        // One character that is no digit voids the whole key, so zero stands for empty and for
        // invalid input alike.
        QCOMPARE(PhoneNumberUtil::prefixKey(u"49x"), Q_UINT64_C(0));
        // A key below the first row still gives row 0, and one above the last gives the last row.
        // The search thus returns a valid index even without a match, and the caller has to
        // compare the row's prefix with the number.
        QCOMPARE(PhoneNumberUtil::findPrefixRow(1), std::size_t(0));
        QCOMPARE(PhoneNumberUtil::findPrefixRow(Q_UINT64_C(999999999999999)), PhoneNumberUtil::geoRowCount - 1);
        QCOMPARE(PhoneNumberUtil::rowPrefix(0), QStringLiteral("1201"));
        QCOMPARE(PhoneNumberUtil::rowPrefix(PhoneNumberUtil::geoRowCount - 1), QStringLiteral("99899"));
    }

    // The form of the generated range table that the search relies on.
    void rangeTableIsOrderedAndConsistent()
    {
        const std::size_t n = PhoneNumberUtil::geoRowCount;
        // A lower bound, not an exact count, so the table may change while one generated empty or
        // cut short still fails.
        QVERIFY(n > 100000);
        // The low four bits hold the length of the country code, the high four the length of the
        // rest. For 1201 that is 1 and 3, so the byte is 1 + 3 * 16 = 49.
        QCOMPARE(PhoneNumberUtil::geoLengths[0], std::uint8_t(1 | (3 << 4)));
        QCOMPARE(PhoneNumberUtil::placeName(0, QStringLiteral("en")), QStringLiteral("New Jersey"));
        QCOMPARE(PhoneNumberUtil::rowPrefix(1), QStringLiteral("1201200"));
        QCOMPARE(PhoneNumberUtil::placeName(1, QStringLiteral("en")), QStringLiteral("Jersey City, NJ"));
        // Row 2 repeats the prefix of row 0: it takes up 1201 again where the range of 1201200
        // ends. Prefixes may therefore occur more than once, but a pair of key and length may not.
        QCOMPARE(PhoneNumberUtil::rowPrefix(2), QStringLiteral("1201"));
        QCOMPARE(PhoneNumberUtil::geoKeys[2], Q_UINT64_C(120120100000000));
        for (std::size_t i = 0; i < n; ++i) {
            const int cc = PhoneNumberUtil::geoLengths[i] & 0x0f;
            const int rest = PhoneNumberUtil::geoLengths[i] >> 4;
            // The rest has at least one digit, and both parts together must fit the 15 digits of a
            // key.
            if (cc < 1 || cc > 3 || rest < 1 || cc + rest > 15)
                QFAIL(qPrintable(QStringLiteral("bad length byte in row %1").arg(i)));
            // Row 0 has no row before it, and i - 1 would wrap around as the index is unsigned.
            if (i == 0)
                continue;
            const std::uint64_t a = PhoneNumberUtil::geoKeys[i - 1];
            const std::uint64_t b = PhoneNumberUtil::geoKeys[i];
            // Keys must not fall. Where two are equal because of the zero padding, as for 120 and
            // 1200, the longer prefix has to come second. The >= also rejects exact duplicates.
            if (a > b || (a == b && PhoneNumberUtil::geoLengths[i - 1] >> 4 >= rest))
                QFAIL(qPrintable(QStringLiteral("rows %1 and %2 out of order").arg(i - 1).arg(i)));
        }
    }

    void germanNamesOnlyUnderTheirCodes()
    {
        // Country codes under which the German column may have names.
        const QStringList codes{QStringLiteral("49"), QStringLiteral("43"), QStringLiteral("352"), QStringLiteral("32"),
                                QStringLiteral("41")};
        int german = 0;
        for (std::size_t i = 0; i < PhoneNumberUtil::geoRowCount; ++i) {
            // Zero marks a row without a German name.
            if (PhoneNumberUtil::geoPlacesGerman[i] == 0)
                continue;
            ++german;
            const QString prefix = PhoneNumberUtil::rowPrefix(i);
            // Codes differ in length, so the row's own length nibble decides how much of the
            // prefix to compare; 352 takes three digits, 49 two.
            const int cc = PhoneNumberUtil::geoLengths[i] & 0x0f;
            if (!codes.contains(prefix.left(cc)))
                QFAIL(qPrintable(QStringLiteral("German name under %1").arg(prefix)));
        }
        // Without this the loop would also pass on a table with no German names at all.
        QVERIFY(german > 1000);
    }
};

// Creates the QCoreApplication whose property the first test reads and sets; no GUI is needed.
QTEST_GUILESS_MAIN(TestPhoneNumberUtil)
#include "tst_phonenumberutil.moc"
