#pragma once

#include <QByteArray>

#include <cstdint>

namespace util {

// Folds Latin letters with diacritics (and ß, æ, œ, þ …) to one lower-case
// ASCII letter, lower-cases ASCII and trims spaces, tabs, CR and LF at both
// ends. Input and output are UTF-8.
QByteArray transliterate(const QByteArray &utf8);

// Levenshtein distance with unit costs.
std::uint32_t levenshteinDistance(const QByteArray &a, const QByteArray &b);

} // namespace util
