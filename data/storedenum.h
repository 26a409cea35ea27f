#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>

namespace data {

// A stored or received number as one of the values a (Q_ENUM) enum names.
// Anything else — no value, text that is no whole number, a fraction, or a
// number the enum does not name — gives no value: values from the database
// or the server are never cast into an enum unchecked.
template <typename Enum>
std::optional<Enum> storedEnumValue(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    qint64 number = 0;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double d = value.toDouble();
        if (!(d >= -2147483648.0 && d <= 2147483647.0) || std::trunc(d) != d)
            return std::nullopt;
        number = qint64(d);
    } else {
        bool ok = false;
        number = value.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    if (!QMetaEnum::fromType<Enum>().valueToKey(int(number)))
        return std::nullopt;
    return Enum(int(number));
}

// The same with a stand-in for no value.
template <typename Enum>
Enum storedEnum(const QVariant &value, Enum absent)
{
    return storedEnumValue<Enum>(value).value_or(absent);
}

} // namespace data
