// Converts 1000 typical chat bodies with fromConvertedText, with the Markdown
// flag set and clear, and translates the emoticons of a 2000-character text;
// prints the median of several runs and the totals.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "ui/textconverter.h"
#include "uifixture.h"
#include "util/convertedchatmessage.h"

namespace {

QStringList chatBodies(int count)
{
    const char *const forms[] = {
            "ok",
            "See you tomorrow at 10, the room is booked.",
            "Can you call me back? 030 1234567",
            "Here is the link: https://example.com/docs/page?id=%1",
            "**Important**: the build is *green* again",
            "\xF0\x9F\x91\x8D",
            "\xF0\x9F\x98\x80\xF0\x9F\x98\x82",
            "Thanks a lot! I will have a look after lunch and let you know what I find out about ticket %1.",
            "- first\n- second\n- third",
            "Line one\nline two\nline three",
            "`code` and a [link](https://example.org)",
            "Meeting moved to 14:30 :)",
    };
    // The fixed seed makes repeated runs of one build convert the same bodies, so their timings
    // can be compared.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> pick(0, int(std::size(forms)) - 1);
    QStringList bodies;
    for (int i = 0; i < count; ++i)
        bodies << QString::fromUtf8(forms[pick(rng)]).replace(QLatin1String("%1"), QString::number(i));
    return bodies;
}

QString longText(int length)
{
    const QString words =
            QStringLiteral("Hello team, please have a look at www.example.com/status before the call; the numbers "
                           "from yesterday look fine :) but the graph needs another check. ");
    QString text;
    // Whole copies are appended until the text is long enough, then the excess is cut, so the
    // result has exactly the asked length and may end inside a word.
    while (text.size() < length)
        text += words;
    text.truncate(length);
    return text;
}

// Takes its own copy, so sorting leaves the caller's samples in run order. Samples are in ns, the
// result in ms; 7 runs give the sample at index 3, 51 runs the one at index 25. The list must not
// be empty.
double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2] / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text measurement needs fonts, not a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    UiFixture fixture(dir.path(), UiFixture::Core);
    auto *converter = fixture.add(new ui::TextConverter(), 90);
    fixture.start();
    data::Environment *environment = fixture.account()->environment();

    const QStringList bodies = chatBodies(1000);
    constexpr int runs = 7;
    QElapsedTimer timer;
    // Collects something from every conversion and is printed at the end, so the compiler cannot
    // drop the timed work as unused.
    qsizetype checksum = 0;
    for (bool markdown : {true, false}) {
        // Switched outside the timed section, so the samples hold conversions only, and all runs
        // of a pass share one setting.
        environment->setServerFeatureFlags(markdown ? QStringList{QStringLiteral("CL-1124_markdown")} : QStringList{});
        std::vector<qint64> ns;
        qint64 total = 0;
        for (int run = 0; run < runs; ++run) {
            // Restarted for each run; a sample covers all 1000 bodies, not a single one.
            timer.start();
            for (const QString &body : bodies)
                checksum += converter->fromConvertedText(body).value<util::ConvertedChatMessage>().textWidth;
            ns.push_back(timer.nsecsElapsed());
            // Adds the stored sample instead of reading the timer again, so the total is exactly
            // the sum of the samples.
            total += ns.back();
        }
        std::printf(
                "fromConvertedText, 1000 bodies, Markdown %s: median %.2f ms (goal %d ms), total of %d runs %.1f ms\n",
                markdown ? "on " : "off", median(ns), markdown ? 40 : 20, runs, total / 1e6);
    }

    const QString text = longText(2000);
    std::vector<qint64> ns;
    qint64 total = 0;
    // One pass over a single text is short, so more runs are taken here than for the bodies.
    for (int run = 0; run < 51; ++run) {
        timer.start();
        checksum += converter->translateEmojis(text).size();
        ns.push_back(timer.nsecsElapsed());
        total += ns.back();
    }
    std::printf("translateEmojis, 2000 characters: median %.3f ms (goal 0.5 ms), total of 51 runs %.1f ms\n",
                median(ns), total / 1e6);
    std::printf("(checksum %lld)\n", static_cast<long long>(checksum));
    return 0;
}
