#pragma once

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

namespace util {

// Canonical form, local form and display form of phone numbers, with the
// country and place tables behind the display form. Everything here is
// immutable after start-up and may be used from any thread.
class PhoneNumberUtil
{
public:
    struct FormattedNumber
    {
        QString number; // "+49 30 12345678", or the input when not in "00" form
        QString place; // place or network name of the prefix, may be empty
        QString country; // translated country or territory name, may be empty
    };

    struct NumberInfo
    {
        // Positions in the digits after which a group ends; 0 means none.
        std::array<std::uint8_t, 5> groupEnds{};
        QString place;
        QString country;
    };

    // Only ASCII digits, '*', '#' and '%'; a leading '+' becomes "00".
    // Returns the argument unchanged when nothing would be left.
    static QString normalize(const QString &text);
    // "00" + calling code of the locale's territory ("0049" for de_DE), or empty.
    static QString internationalPrefix(const QLocale &locale);
    // The normalised number without the locale's own international prefix or
    // national trunk digit.
    static QString toLocalNumber(const QString &number, const QLocale &locale);
    // The application language (property "VX_LANGUAGE"), read once; "en" when unset.
    static QString language();
    static FormattedNumber formatNumber(const QString &number);
    static FormattedNumber formatNumber(const QString &number, const QString &language);
    // "+49 30 12345678 (Berlin, Germany)"
    static QString formatGeoLocation(const FormattedNumber &number);

    // digits: an international number without its leading "00".
    static NumberInfo lookupNumber(QStringView digits, const QString &language);

    // Start-up tables; built once, before main, by initTables().
    static void initTables();
    static const QHash<QString, QString> &territoryPrefixes();
    // Values are untranslated source texts (context "country-name-by-prefix").
    static const QHash<QString, const char *> &countryNames();
    static const QSet<QString> &canadaAreaCodes();
    static const QSet<QString> &usAreaCodes();
    // Values are untranslated source texts (context "nanp-prefixes").
    static const QHash<QString, const char *> &nanpTerritories();

    // Inner steps of lookupNumber.
    static std::uint64_t prefixKey(QStringView digits);
    static std::size_t findPrefixRow(std::uint64_t key);
    static QString placeName(std::size_t row, const QString &language);
    static QString rowPrefix(std::size_t row);
    static void applyCountryRules(QStringView digits, NumberInfo &info);

    // Geocoding range table (generated, see tools/geocoding). Row i covers the
    // keys from geoKeys[i] up to geoKeys[i + 1]; a key is the prefix padded
    // with zeros to 15 digits. geoLengths: low 4 bits the length of the calling
    // code, high 4 bits the prefix digits after it. The place columns are byte
    // offsets of NUL-terminated UTF-8 names in geoNames (0: no name).
    static const std::size_t geoRowCount;
    static const char geoNames[];
    static const std::uint64_t geoKeys[];
    static const std::uint8_t geoLengths[];
    static const std::uint32_t geoPlacesEnglish[];
    static const std::uint32_t geoPlacesGerman[];
};

} // namespace util
