#include "util/textutil.h"

#include <vector>

namespace util {

namespace {

// The ASCII letter a code point folds to, or 0 when it has none.
char foldedLetter(char32_t c)
{
    struct Range
    {
        char32_t first;
        char32_t last;
        char letter;
    };
    static constexpr Range ranges[] = {
            {0x00c0, 0x00c6, 'a'}, {0x00e0, 0x00e6, 'a'}, {0x0100, 0x0105, 'a'}, {0x00c7, 0x00c7, 'c'},
            {0x00e7, 0x00e7, 'c'}, {0x0106, 0x010d, 'c'}, {0x00d0, 0x00d0, 'd'}, {0x00f0, 0x00f0, 'd'},
            {0x010e, 0x0111, 'd'}, {0x00c8, 0x00cb, 'e'}, {0x00e8, 0x00eb, 'e'}, {0x0112, 0x011b, 'e'},
            {0x011c, 0x0123, 'g'}, {0x0124, 0x0127, 'h'}, {0x00cc, 0x00cf, 'i'}, {0x00ec, 0x00ef, 'i'},
            {0x0128, 0x0133, 'i'}, {0x0134, 0x0135, 'j'}, {0x0136, 0x0137, 'k'}, {0x0139, 0x0142, 'l'},
            {0x00d1, 0x00d1, 'n'}, {0x00f1, 0x00f1, 'n'}, {0x0143, 0x0148, 'n'}, {0x014a, 0x014b, 'n'},
            {0x00d2, 0x00d6, 'o'}, {0x00d8, 0x00d8, 'o'}, {0x00f2, 0x00f6, 'o'}, {0x00f8, 0x00f8, 'o'},
            {0x014c, 0x0153, 'o'}, {0x0154, 0x0159, 'r'}, {0x00df, 0x00df, 's'}, {0x015a, 0x0161, 's'},
            {0x017f, 0x017f, 's'}, {0x1e9e, 0x1e9e, 's'}, {0x00de, 0x00de, 't'}, {0x00fe, 0x00fe, 't'},
            {0x0162, 0x0167, 't'}, {0x00d9, 0x00dc, 'u'}, {0x00f9, 0x00fc, 'u'}, {0x0168, 0x0173, 'u'},
            {0x0174, 0x0175, 'w'}, {0x00dd, 0x00dd, 'y'}, {0x00fd, 0x00fd, 'y'}, {0x00ff, 0x00ff, 'y'},
            {0x0176, 0x0178, 'y'}, {0x0179, 0x017e, 'z'},
    };
    for (const Range &r : ranges) {
        if (c >= r.first && c <= r.last)
            return r.letter;
    }
    return 0;
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

QByteArray transliterate(const QByteArray &utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype n = utf8.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            out.append(lowerAscii(char(lead)));
            ++i;
            continue;
        }
        const int length = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        if (length == 1) { // stray continuation byte
            out.append(char(lead));
            ++i;
            continue;
        }
        if (length == 0 || i + length > n) {
            // Cut-off sequence or invalid lead byte: read as the Latin-1
            // character of that value.
            const char letter = foldedLetter(lead);
            out.append(letter ? letter : char(lead));
            ++i;
            continue;
        }
        // Continuation bits are taken as they are, without checking.
        char32_t c = lead & (0xff >> (length + 1));
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (p[i + k] & 0x3f);
        if (const char letter = foldedLetter(c))
            out.append(letter);
        else if (c < 0x80)
            out.append(lowerAscii(char(c)));
        else
            out.append(reinterpret_cast<const char *>(p + i), length);
        i += length;
    }
    qsizetype begin = 0;
    qsizetype end = out.size();
    while (begin < end && isTrimmed(out.at(begin)))
        ++begin;
    while (end > begin && isTrimmed(out.at(end - 1)))
        --end;
    return out.mid(begin, end - begin);
}

std::uint32_t levenshteinDistance(const QByteArray &a, const QByteArray &b)
{
    if (a.isEmpty())
        return std::uint32_t(b.size());
    if (b.isEmpty())
        return std::uint32_t(a.size());
    const qsizetype n = b.size();
    std::vector<std::uint32_t> previous(n + 1), current(n + 1);
    for (qsizetype j = 0; j <= n; ++j)
        previous[j] = std::uint32_t(j);
    for (qsizetype i = 0; i < a.size(); ++i) {
        current[0] = std::uint32_t(i + 1);
        for (qsizetype j = 0; j < n; ++j) {
            const std::uint32_t substitution = previous[j] + (a.at(i) == b.at(j) ? 0 : 1);
            current[j + 1] = std::min({previous[j + 1] + 1, current[j] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[n];
}

} // namespace util
