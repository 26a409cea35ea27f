// Normalises and formats 100000 phone numbers written in the usual ways and
// prints the throughput of each step.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "util/phonenumberutil.h"

using util::PhoneNumberUtil;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int count = 100000;
    const char *const forms[] = {"+49 (0)30 %1", "0049 89 %1", "+1 (212) 555-%1", "030 / %1-0", "Tel: +41 44 %1",
                                 "+33 1 %1",     "%1",         "+43 1 %1 - 22"};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> digits(1000, 9999999);
    QStringList numbers;
    numbers.reserve(count);
    for (int i = 0; i < count; ++i)
        numbers << QString::fromLatin1(forms[i % std::size(forms)]).arg(digits(rng));

    // Each step runs five times over all numbers; the median run is reported,
    // so that the allocator's first growth does not count.
    constexpr int runs = 5;
    QStringList normalized;
    qsizetype checksum = 0;
    std::vector<qint64> normalizeNs, formatNs;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        normalized.clear();
        normalized.reserve(count);
        timer.start();
        for (const QString &n : numbers)
            normalized << PhoneNumberUtil::normalize(n);
        normalizeNs.push_back(timer.nsecsElapsed());

        timer.restart();
        for (const QString &n : normalized)
            checksum += PhoneNumberUtil::formatNumber(n, QStringLiteral("en")).number.size();
        formatNs.push_back(timer.nsecsElapsed());
    }
    std::sort(normalizeNs.begin(), normalizeNs.end());
    std::sort(formatNs.begin(), formatNs.end());
    const double nNs = normalizeNs[runs / 2];
    const double fNs = formatNs[runs / 2];
    std::printf("normalize: %d numbers in %.1f ms, %.0f numbers/s\n", count, nNs / 1e6, count / (nNs / 1e9));
    std::printf("formatNumber: %d numbers in %.1f ms, %.0f numbers/s (checksum %lld)\n", count, fNs / 1e6,
                count / (fNs / 1e9), static_cast<long long>(checksum));
    return 0;
}
