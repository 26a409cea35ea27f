#pragma once

#include <QString>

#include <random>

namespace util {

// The calling thread's generator, seeded once per thread from 624 words of the
// system's random device. Never hand it to another thread.
std::mt19937 &randomGenerator();

// Uniform over [a, b], both included; a <= b.
int randomInt(int a, int b);

// length characters, each drawn uniformly from alphabet (which must not be
// empty when length > 0).
QString randomString(int length, const QString &alphabet);

} // namespace util
