#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>

#include <cstdint>

namespace kuando {

// One step of a busylight program: colour, blink timing and tone.
struct KuandoStep
{
    uint8_t command = 0; // below 0x10 a step number (sent as 0x10 + n); 0x8F keeps alive
    uint8_t repeat = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t onTime = 0;
    uint8_t offTime = 0;
    uint8_t audio = 0x80; // bit 7 always set; bits 3-6 tone, bits 0-2 volume

    // tone 0 to 15, volume 0 to 7.
    void setAudio(int tone, int volume);
};

// A busylight program of up to seven steps and the 65-byte HID output report
// that carries it. A plain value.
class KuandoCommand
{
public:
    static constexpr int MaxSteps = 7;
    static constexpr int ReportSize = 65;

    // Appends the step; an eighth step is dropped.
    void addStep(const KuandoStep &step);
    QList<KuandoStep> steps() const { return m_steps; }

    // Report number 0, the steps at 1 + 8k, the fixed trailer at 57 to 62
    // and the 16-bit sum of bytes 1 to 62, big-endian, at 63 and 64.
    QByteArray toReport() const;

private:
    QList<KuandoStep> m_steps;
};

KuandoCommand keepaliveCommand();
KuandoCommand offCommand();
KuandoCommand redCommand();
KuandoCommand greenCommand();
KuandoCommand yellowCommand();
// Red plus green blinking; a negative tone rings silently.
KuandoCommand ringCommand(int tone, int volume);

} // namespace kuando

Q_DECLARE_METATYPE(kuando::KuandoCommand)
