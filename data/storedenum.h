#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QVariant>

#include <limits>
#include <optional>

#include "util/numbers.h"

namespace data {

// A stored or received number as one of the values a (Q_ENUM) enum names.
// Anything else — no value, text that is no whole number, a fraction, or a
// number the enum does not name — gives no value: values from the database
// or the server are never cast into an enum unchecked.
template<typename Enum> std::optional<Enum> storedEnumValue(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    // Outside int's range (where the fallback lies) counts as no value.
    constexpr qint64 absent = qint64(std::numeric_limits<int>::max()) + 1;
    const qint64 number = util::integerOf<qint64>(value, absent);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    if (!QMetaEnum::fromType<Enum>().valueToKey(int(number)))
        return std::nullopt;
    return Enum(int(number));
}

// The same with a stand-in for no value.
template<typename Enum> Enum storedEnum(const QVariant &value, Enum absent)
{
    return storedEnumValue<Enum>(value).value_or(absent);
}

} // namespace data
