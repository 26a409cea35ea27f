#pragma once

#include <QJsonValue>
#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace util {

// What a number with a fractional part becomes.
enum class Fraction {
    Reject, // no integer
    Truncate, // cut towards zero (times kept as doubles)
};

// The one conversion of a JSON, stored or wire number to an integer type. A
// number that is not finite or lies outside T's range has no integer:
// converting such a double is undefined, so the range is checked before the
// cast, never after it.
template<typename T> std::optional<T> checkedInteger(double number, Fraction fraction = Fraction::Reject)
{
    static_assert(std::is_integral_v<T>);
    // The lowest value is zero or minus a power of two, and max + 1 a power
    // of two: both are exact as doubles, while max itself may round up past
    // the range (double(INT64_MAX) is 2^63).
    constexpr double lowest = double(std::numeric_limits<T>::lowest());
    constexpr double beyond = double(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    const double whole = std::trunc(number);
    if (!(whole >= lowest && whole < beyond))
        return std::nullopt;
    if (fraction == Fraction::Reject && whole != number)
        return std::nullopt;
    return T(whole);
}

template<typename T> T integerOf(double number, T fallback = T(0), Fraction fraction = Fraction::Reject)
{
    return checkedInteger<T>(number, fraction).value_or(fallback);
}

// A JSON value that is a number; anything else (a string, null) yields
// `fallback`, as does a number without an integer of type T.
template<typename T> T integerOf(const QJsonValue &value, T fallback = T(0), Fraction fraction = Fraction::Reject)
{
    return value.isDouble() ? integerOf<T>(value.toDouble(), fallback, fraction) : fallback;
}

// A stored value (a database column, a setting): a real number is checked as
// above, an integer or a text is taken when it fits T. SQLite keeps a real
// number written to a column of text affinity as its text ("1700000000000.0"),
// so a text that is no whole number is read as a real number.
template<typename T> T integerOf(const QVariant &value, T fallback = T(0), Fraction fraction = Fraction::Reject)
{
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float)
        return integerOf<T>(value.toDouble(), fallback, fraction);
    bool ok = false;
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        const QString text = value.toString().trimmed();
        const qlonglong whole = text.toLongLong(&ok);
        if (!ok) {
            const double number = text.toDouble(&ok);
            return ok ? integerOf<T>(number, fallback, fraction) : fallback;
        }
        return integerOf<T>(QVariant(whole), fallback, fraction);
    }
    if constexpr (std::is_signed_v<T>) {
        const qlonglong number = value.toLongLong(&ok);
        if (!ok || number < qlonglong(std::numeric_limits<T>::lowest())
            || number > qlonglong(std::numeric_limits<T>::max()))
            return fallback;
        return T(number);
    } else {
        const qulonglong number = value.toULongLong(&ok);
        if (!ok || number > qulonglong(std::numeric_limits<T>::max()))
            return fallback;
        return T(number);
    }
}

} // namespace util
