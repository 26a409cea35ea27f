#include "util/random.h"

#include <array>
#include <cstdint>

namespace util {

namespace {

std::mt19937 seededGenerator()
{
    std::random_device device("default");
    std::array<std::uint32_t, std::mt19937::state_size> words;
    for (auto &w : words)
        w = device();
    std::seed_seq seq(words.begin(), words.end());
    return std::mt19937(seq);
}

} // namespace

std::mt19937 &randomGenerator()
{
    thread_local std::mt19937 generator = seededGenerator();
    return generator;
}

int randomInt(int a, int b)
{
    std::uniform_int_distribution<int> dist(a, b);
    return dist(randomGenerator());
}

QString randomString(int length, const QString &alphabet)
{
    QString out;
    if (length <= 0 || alphabet.isEmpty())
        return out;
    out.reserve(length);
    std::uniform_int_distribution<qsizetype> dist(0, alphabet.size() - 1);
    std::mt19937 &gen = randomGenerator();
    for (int i = 0; i < length; ++i)
        out.append(alphabet.at(dist(gen)));
    return out;
}

} // namespace util
