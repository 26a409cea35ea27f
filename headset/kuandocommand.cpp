/*
 * Builds busylight programs and serialises them into the 65-byte report. The free functions each
 * fill one step and wrap it in a command; toReport then lays the steps out in 8-byte slots, adds
 * the trailer and closes with the checksum, which has to come last because it covers both.
 */
#include "headset/kuandocommand.h"

namespace kuando {

namespace {
constexpr uint8_t kTrailer[] = {0x06, 0x04, 0x55, 0xFF, 0xFF, 0xFF};
// Seven steps of 8 bytes fill bytes 1 to 56, so the trailer starts right behind the last slot.
constexpr int kTrailerOffset = 57;
constexpr int kStepSize = 8;

KuandoCommand single(const KuandoStep &step)
{
    KuandoCommand command;
    command.addStep(step);
    return command;
}

KuandoStep colour(uint8_t red, uint8_t green)
{
    KuandoStep step;
    step.red = red;
    step.green = green;
    return step;
}
} // namespace

void KuandoStep::setAudio(int tone, int volume)
{
    // Out-of-range values are masked, not clamped: tone 16 becomes 0. Tone 3 with volume 5 gives
    // 0x80 + 0x18 + 0x05 = 0x9D.
    audio = uint8_t(0x80 | ((tone & 0x0F) << 3) | (volume & 0x07));
}

void KuandoCommand::addStep(const KuandoStep &step)
{
    if (m_steps.size() < MaxSteps)
        m_steps.append(step);
}

QByteArray KuandoCommand::toReport() const
{
    QByteArray report(ReportSize, '\0');
    auto put = [&report](int at, uint8_t value) { report[at] = char(value); };
    for (int k = 0; k < m_steps.size() && k < MaxSteps; ++k) {
        const KuandoStep &step = m_steps.at(k);
        const int at = 1 + kStepSize * k;
        put(at, step.command < 0x10 ? uint8_t(step.command | 0x10) : step.command);
        put(at + 1, step.repeat);
        put(at + 2, step.red);
        put(at + 3, step.green);
        put(at + 4, step.blue);
        put(at + 5, step.onTime);
        put(at + 6, step.offTime);
        put(at + 7, step.audio);
    }
    for (int i = 0; i < int(sizeof kTrailer); ++i)
        put(kTrailerOffset + i, kTrailer[i]);
    uint16_t sum = 0;
    // The cast keeps a byte such as 0xFF from counting as -1 where char is signed. The keepalive
    // report sums to 143 + 128 + 860 for the trailer = 1131, stored as 0x04, 0x6B.
    for (int i = 1; i <= 62; ++i)
        sum = uint16_t(sum + uint8_t(report.at(i)));
    put(63, uint8_t(sum >> 8));
    put(64, uint8_t(sum & 0xFF));
    return report;
}

KuandoCommand keepaliveCommand()
{
    KuandoStep step;
    step.command = 0x8F;
    return single(step);
}

KuandoCommand offCommand()
{
    return single(colour(0, 0));
}

KuandoCommand redCommand()
{
    return single(colour(0xFF, 0));
}

KuandoCommand greenCommand()
{
    return single(colour(0, 0xFF));
}

KuandoCommand yellowCommand()
{
    return single(colour(0xFF, 0xFF));
}

KuandoCommand ringCommand(int tone, int volume)
{
    KuandoStep step = colour(0xFF, 0xFF);
    step.command = 1;
    step.repeat = 4;
    step.onTime = 3;
    step.offTime = 2;
    if (tone >= 0)
        step.setAudio(tone, volume);
    return single(step);
}

} // namespace kuando
