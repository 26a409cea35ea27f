/*
 * Reduces typed phone numbers to one canonical digit form, and turns numbers in "00" form into
 * grouped text with a place and a country. For display, formatNumber strips the "00" and passes
 * the rest to lookupNumber, which packs the digits into an integer key, binary-searches the sorted
 * prefix table and confirms the row found digit by digit. Country rules may then replace the
 * grouping or set the country, and a country still empty is looked up by calling code.
 * formatNumber does not normalise its input, so a number with a leading '+' must go through
 * normalize first.
 */
#include "util/phonenumberutil.h"

#include <QCoreApplication>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace util {

namespace {

constexpr int kKeyDigits = 15;

// Indexed by how many digits a prefix falls short of 15, so that prefixKey can pad it with one
// multiplication. The padded value stays below 10^15 and cannot overflow 64 bits.
constexpr std::uint64_t kPow10[kKeyDigits + 1] = {
        1u,
        10u,
        100u,
        1000u,
        10000u,
        100000u,
        1000000u,
        10000000u,
        100000000u,
        1000000000u,
        10000000000u,
        100000000000u,
        1000000000000u,
        10000000000000u,
        100000000000000u,
        1000000000000000u,
};

inline bool isKeptChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'*' || c == u'#' || c == u'%';
}

inline bool isBracketedZero(const char16_t *p, qsizetype i, qsizetype n)
{
    // The length test must come first: it keeps a "(" or "(0" at the end of the text from being
    // read past.
    return i + 2 < n && p[i] == u'(' && p[i + 1] == u'0' && p[i + 2] == u')';
}

// Each text is marked with QT_TRANSLATE_NOOP where it stands, so that the
// extraction finds it.
QString translateQObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

// A single pass that gives exactly the result of these replacements, applied in
// order to the trimmed text:
//   1. "^[^\d*#%]*\+" -> "00"   (a '+' preceded only by other characters)
//   2. "^\(0\)"       -> "0"
//   3. "\(0\)"        -> ""
//   4. "[^\d*#%]"     -> ""
// (\d being ASCII digits only.) The phone book indexes every number of every
// entry through this, so it avoids regular expressions.
QString PhoneNumberUtil::normalize(const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype n = text.size();
    while (n > 0 && QChar::isSpace(p[n - 1]))
        --n;
    while (n > 0 && QChar::isSpace(p[0])) {
        ++p;
        --n;
    }

    // Step 1: the greedy class stops before the first kept character, so the
    // '+' that matches is the last one before it.
    qsizetype firstKept = 0;
    while (firstKept < n && !isKeptChar(p[firstKept]))
        ++firstKept;
    qsizetype plus = -1;
    for (qsizetype i = firstKept - 1; i >= 0; --i) {
        if (p[i] == u'+') {
            plus = i;
            break;
        }
    }

    // The only growth is a '+', one character read and two written, so n + 2 always has room.
    QString out(n + 2, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    qsizetype len = 0;
    qsizetype i = 0;
    // "+49 (0)30 123" starts with "00" and resumes after the '+', giving "004930123". "(0)30 123"
    // has no '+', so its bracketed zero is the trunk digit and stays: "030123".
    if (plus >= 0) {
        o[len++] = u'0';
        o[len++] = u'0';
        i = plus + 1;
    } else if (isBracketedZero(p, 0, n)) {
        o[len++] = u'0';
        i = 3;
    }
    while (i < n) {
        // Has to be tested before single characters, because the '0' inside the brackets would
        // otherwise be kept as a digit.
        if (isBracketedZero(p, i, n)) {
            i += 3;
            continue;
        }
        if (isKeptChar(p[i]))
            o[len++] = p[i];
        ++i;
    }
    if (len == 0)
        return text;
    out.truncate(len);
    return out;
}

QString PhoneNumberUtil::internationalPrefix(const QLocale &locale)
{
    const QString name = locale.name(); // "de_DE"
    if (name.isEmpty())
        return {};
    const QString territory = name.split(u'_', Qt::KeepEmptyParts).constLast();
    return territoryPrefixes().value(territory);
}

QString PhoneNumberUtil::toLocalNumber(const QString &number, const QLocale &locale)
{
    const QString prefix = internationalPrefix(locale);
    const QString n = normalize(number);
    // With the prefix "0049", "+49 30 123" and "030 123" both end as "30123". A number with
    // another country's "00" prefix passes both tests and keeps its full form.
    if (n.startsWith(prefix))
        return n.mid(prefix.size());
    if (n.startsWith(u'0') && !n.startsWith(QLatin1String("00")))
        return n.mid(1);
    return n;
}

QString PhoneNumberUtil::language()
{
    // Fixed at the first call for the life of the process.
    static const QString cached = [] {
        QString value;
        // The property has to be set before the first call. A call made before the application
        // object exists fixes "en" for good.
        if (const QCoreApplication *app = QCoreApplication::instance())
            value = app->property("VX_LANGUAGE").toString();
        return value.isEmpty() ? QStringLiteral("en") : value;
    }();
    return cached;
}

PhoneNumberUtil::FormattedNumber PhoneNumberUtil::formatNumber(const QString &number)
{
    return formatNumber(number, language());
}

PhoneNumberUtil::FormattedNumber PhoneNumberUtil::formatNumber(const QString &number, const QString &language)
{
    FormattedNumber result;
    if (!number.startsWith(QLatin1String("00")) || number.size() <= 4) {
        result.number = number;
        return result;
    }
    QString d = number.mid(2);
    NumberInfo info = lookupNumber(d, language);
    // From the last group end to the first, so earlier positions stay valid.
    // A group end at or past the end of the digits would only leave a trailing
    // space behind and is skipped.
    for (auto it = info.groupEnds.rbegin(); it != info.groupEnds.rend(); ++it) {
        // With group ends 2 and 4, "493012345678" becomes "4930 12345678" and then "49 30
        // 12345678". Inserting at 2 first would shift the digits and put the second space one
        // place too early.
        const int pos = *it;
        if (pos != 0 && pos < d.size())
            d.insert(pos, u' ');
    }
    while (d.endsWith(u' '))
        d.chop(1);
    result.number = u'+' + d;
    result.place = std::move(info.place);
    result.country = std::move(info.country);
    return result;
}

QString PhoneNumberUtil::formatGeoLocation(const FormattedNumber &number)
{
    QString location;
    if (!number.place.isEmpty() && !number.country.isEmpty())
        location = QStringLiteral("%1, %2").arg(number.place, number.country);
    else if (!number.place.isEmpty())
        location = number.place;
    else
        location = number.country;
    if (location.isEmpty())
        return number.number;
    // The two-argument arg() fills both places in one pass, so a '%' in the number, which
    // normalize keeps, is not taken for a placeholder.
    return translateQObject(QT_TRANSLATE_NOOP("QObject", "%1 (%2)")).arg(number.number, location);
}

std::uint64_t PhoneNumberUtil::prefixKey(QStringView digits)
{
    // Digits after the 15th do not affect the key. "4930" gives 4930 * 10^11 = 493000000000000, so
    // keys of different lengths sort like their digit strings. A character other than a digit
    // within this range yields 0, which lookupNumber treats as no key.
    const QStringView s = digits.left(kKeyDigits);
    const QStringView t = s.trimmed();
    if (t.isEmpty())
        return 0;
    std::uint64_t value = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value * kPow10[kKeyDigits - s.size()];
}

std::size_t PhoneNumberUtil::findPrefixRow(std::uint64_t key)
{
    // Finds the last row whose key is not above the given one. This needs at least one row and
    // keys in ascending order. A key below the first row also yields row 0, so the caller must
    // still compare the prefix.
    std::size_t lo = 0;
    std::size_t hi = geoRowCount - 1;
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (key >= geoKeys[mid])
            lo = mid;
        else
            hi = mid;
    }
    // The loop can end without having compared the initial hi, the last row, so it is checked
    // here.
    return key < geoKeys[hi] ? lo : hi;
}

QString PhoneNumberUtil::placeName(std::size_t row, const QString &language)
{
    if (language == QLatin1String("de")) {
        // A missing or empty German name falls back to the English column, as does every language
        // other than "de".
        const std::uint32_t german = geoPlacesGerman[row];
        if (german != 0 && geoNames[german] != '\0')
            return QString::fromUtf8(geoNames + german);
    }
    return QString::fromUtf8(geoNames + geoPlacesEnglish[row]);
}

QString PhoneNumberUtil::rowPrefix(std::size_t row)
{
    // Taking digits from the left works because calling codes do not start with 0, so the number
    // has all 15 digits of the key.
    const int total = (geoLengths[row] & 0x0f) + (geoLengths[row] >> 4);
    return QString::number(geoKeys[row]).left(total);
}

namespace {

bool startsWith(QStringView digits, const char *prefix)
{
    return digits.startsWith(QLatin1String(prefix));
}

void setEnds(PhoneNumberUtil::NumberInfo &info, std::initializer_list<std::uint8_t> ends)
{
    // Clearing first removes the ends taken from the prefix table, which could otherwise remain
    // behind a shorter list. The list may hold at most five ends, in ascending order, since
    // formatNumber inserts from the back.
    info.groupEnds = {};
    std::copy(ends.begin(), ends.end(), info.groupEnds.begin());
}

} // namespace

void PhoneNumberUtil::applyCountryRules(QStringView digits, NumberInfo &info)
{
    // "12125550123" is split as 1 212 555 0123. An area code found in none of the three tables
    // leaves the country empty, and lookupNumber then tries the code "1".
    if (startsWith(digits, "1")) {
        setEnds(info, {1, 4, 7});
        const QString area = digits.mid(1, 3).toString();
        if (canadaAreaCodes().contains(area))
            info.country = translateQObject(QT_TRANSLATE_NOOP("QObject", "Canada"));
        else if (usAreaCodes().contains(area))
            info.country = translateQObject(QT_TRANSLATE_NOOP("QObject", "United States of America"));
        else if (const char *name = nanpTerritories().value(area, nullptr))
            info.country = QCoreApplication::translate("nanp-prefixes", name);
    } else if (startsWith(digits, "7")) {
        // These longer prefixes must come before "78", which would also match "7840". The grouping
        // from the prefix table is kept in this branch.
        if (startsWith(digits, "7840") || startsWith(digits, "7940"))
            info.country = translateQObject(QT_TRANSLATE_NOOP("QObject", "Abkhazia"));
        else if (startsWith(digits, "77") || startsWith(digits, "78"))
            info.country = translateQObject(QT_TRANSLATE_NOOP("QObject", "Republic of Kazakhstan"));
        else
            info.country = translateQObject(QT_TRANSLATE_NOOP("QObject", "Russian Federation"));
    } else if (startsWith(digits, "33")) {
        // "33123456789" is split as 33 1 23 45 67 89.
        setEnds(info, {2, 3, 5, 7, 9});
    } else if (startsWith(digits, "41")) {
        setEnds(info, {2, 4, 7, 9});
    } else if (startsWith(digits, "431")) {
        setEnds(info, {2, 3});
    } else if (startsWith(digits, "43463")) {
        setEnds(info, {2, 5});
    } else if (startsWith(digits, "45")) {
        // From here on, longer prefixes stand before the shorter ones that contain them: "478"
        // before "47" and "614" before "61". In the reverse order the longer ones would never be
        // reached.
        setEnds(info, {2, 6});
    } else if (startsWith(digits, "478")) {
        setEnds(info, {2, 5, 7});
    } else if (startsWith(digits, "47")) {
        setEnds(info, {2, 3, 5, 7, 9});
    } else if (startsWith(digits, "614")) {
        setEnds(info, {2, 5, 8});
    } else if (startsWith(digits, "61")) {
        setEnds(info, {2, 3, 7});
    } else if (startsWith(digits, "224")) {
        setEnds(info, {3, 6, 9});
    } else if (startsWith(digits, "354")) {
        setEnds(info, {3, 6});
    } else if (startsWith(digits, "852") || startsWith(digits, "853")) {
        setEnds(info, {3, 7});
    }
}

PhoneNumberUtil::NumberInfo PhoneNumberUtil::lookupNumber(QStringView digits, const QString &language)
{
    NumberInfo info;
    const std::uint64_t key = prefixKey(digits);
    // The result then has no groups, place or country, and formatNumber shows the digits ungrouped
    // after a '+'.
    if (key == 0)
        return info;

    const std::size_t row = findPrefixRow(key);
    // A length byte of 0x22 means a two-digit calling code and two more digits, so total is 4. The
    // total must not exceed 15, the digits held in keyText.
    const int cc = geoLengths[row] & 0x0f;
    const int total = cc + (geoLengths[row] >> 4);
    // The prefix is the first `total` digits of the 15-digit key.
    char keyText[kKeyDigits + 1];
    std::uint64_t k = geoKeys[row];
    for (int i = kKeyDigits - 1; i >= 0; --i) {
        keyText[i] = char('0' + k % 10);
        k /= 10;
    }
    // The search returns the nearest row at or below the key, not necessarily a matching one: a
    // number starting with 4931 can land on a row for 4930 and is rejected at the fourth digit.
    // The size test also keeps the loop inside digits.
    bool matches = digits.size() >= total;
    for (int i = 0; matches && i < total; ++i)
        matches = digits[i] == QLatin1Char(keyText[i]);
    if (matches) {
        info.groupEnds[0] = std::uint8_t(cc);
        info.groupEnds[1] = std::uint8_t(total);
        info.place = placeName(row, language);
    }

    // Runs even when no row matched, so these countries are still grouped. It must precede the
    // country lookup below, which reads groupEnds[0] as the length of the calling code and must
    // not replace a more specific name set here.
    applyCountryRules(digits, info);

    if (info.country.isEmpty()) {
        const QString code = digits.left(info.groupEnds[0]).toString();
        if (const char *name = countryNames().value(code, nullptr))
            info.country = QCoreApplication::translate("country-name-by-prefix", name);
    }
    return info;
}

} // namespace util
