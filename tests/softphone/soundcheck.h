#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtEndian>

#include <cmath>

// Listening to what the softphone plays: a parec recording of a PulseAudio
// sink's monitor, and the measures the tests take of recorded sound.
namespace soundcheck {

constexpr int Rate = 16000;

// 16-bit mono PCM at Rate from "<sink>.monitor" of the server, for as long
// as it lives.
class MonitorRecording
{
public:
    bool start(const QString &server, const QString &sink)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), server);
        m_process.setProcessEnvironment(env);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_samples.append(m_process.readAllStandardOutput()); });
        m_process.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=") + sink + QStringLiteral(".monitor"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(Rate),
                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        return m_process.waitForStarted(10000);
    }

    ~MonitorRecording()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Milliseconds recorded so far.
    qint64 recordedMs() const { return qint64(m_samples.size()) / 2 * 1000 / Rate; }
    const QByteArray &samples() const { return m_samples; }

private:
    QProcess m_process;
    QByteArray m_samples;
};

inline QList<qint16> toSamples(const QByteArray &pcm)
{
    QList<qint16> samples(pcm.size() / 2);
    for (qsizetype i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    return samples;
}

// A stretch of sound or of silence.
struct Run
{
    bool sound = false;
    int startMs = 0;
    int lengthMs = 0;
};

// Sound and silence in 10 ms frames, a frame being sound when its mean
// level is over threshold. Gaps under bridgeMs inside a sound (a late buffer
// on a loaded machine) count as sound.
inline QList<Run> runs(const QList<qint16> &samples, int rate = Rate, int threshold = 1000, int bridgeMs = 100)
{
    const int frame = rate / 100;
    QList<Run> result;
    for (qsizetype start = 0; start + frame <= samples.size(); start += frame) {
        qint64 sum = 0;
        for (int i = 0; i < frame; ++i)
            sum += std::abs(int(samples.at(start + i)));
        const bool sound = sum / frame > threshold;
        const int ms = int(start * 1000 / rate);
        if (!result.isEmpty() && result.last().sound == sound)
            result.last().lengthMs += 10;
        else
            result.append({sound, ms, 10});
    }
    for (qsizetype i = 1; i + 1 < result.size();) {
        if (!result.at(i).sound && result.at(i).lengthMs < bridgeMs && result.at(i - 1).sound
            && result.at(i + 1).sound) {
            result[i - 1].lengthMs += result.at(i).lengthMs + result.at(i + 1).lengthMs;
            result.remove(i, 2);
        } else {
            ++i;
        }
    }
    return result;
}

// The runs between the first sound and the last complete one: what lies
// outside may be cut by the recording's start or end.
inline QList<Run> completeRuns(QList<Run> all)
{
    while (!all.isEmpty() && !all.first().sound)
        all.removeFirst();
    if (!all.isEmpty() && all.last().sound)
        all.removeLast();
    return all;
}

inline QString describe(const QList<Run> &all)
{
    QStringList parts;
    for (const Run &run : all)
        parts.append(QStringLiteral("%1%2").arg(run.sound ? "+" : "-").arg(run.lengthMs));
    return parts.join(QLatin1Char(' '));
}

// The strongest frequency between low and high (whole hertz) in a stretch:
// one Goertzel filter per hertz over the whole stretch.
inline int peakFrequency(const QList<qint16> &samples, int startMs, int lengthMs, int low, int high, int rate = Rate)
{
    const qsizetype from = qsizetype(startMs) * rate / 1000;
    const qsizetype to = std::min(samples.size(), qsizetype(startMs + lengthMs) * rate / 1000);
    int best = 0;
    double bestPower = -1;
    for (int frequency = low; frequency <= high; ++frequency) {
        const double coefficient = 2 * std::cos(2 * M_PI * frequency / rate);
        double s1 = 0, s2 = 0;
        for (qsizetype i = from; i < to; ++i) {
            const double s = samples.at(i) + coefficient * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        if (power > bestPower) {
            bestPower = power;
            best = frequency;
        }
    }
    return best;
}

// The amplitude of one frequency in a stretch (Goertzel, 20 ms blocks
// averaged).
inline double amplitudeAt(const QList<qint16> &samples, qsizetype from, qsizetype to, double frequency, int rate)
{
    const int block = rate / 50;
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / rate);
    double total = 0;
    int blocks = 0;
    for (qsizetype start = from; start + block <= to; start += block) {
        double s1 = 0, s2 = 0;
        for (int i = 0; i < block; ++i) {
            const double s = samples.at(start + i) + coefficient * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        total += 2 * std::sqrt(std::max(0.0, power)) / block;
        ++blocks;
    }
    return blocks ? total / blocks : 0;
}

// A 16-bit mono WAV file of a tone.
inline bool writeTone(const QString &path, int frequency, int milliseconds, int rate = 8000, int level = 16000)
{
    const int count = rate * milliseconds / 1000;
    QByteArray data;
    for (int i = 0; i < count; ++i) {
        const qint16 sample = qint16(level * std::sin(2 * M_PI * frequency * i / rate));
        data.append(reinterpret_cast<const char *>(&sample), 2);
    }
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    const QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate)
                           + le32(rate * 2) + le16(2) + le16(16) + "data" + le32(data.size()) + data;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}

// A WAV file as written by a peer: its rate, channel count and the first
// channel's samples.
struct Wav
{
    int rate = 0;
    int channels = 0;
    QList<qint16> samples;
};

inline Wav readWav(const QString &path)
{
    Wav wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wav;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 44)
        return wav;
    wav.channels = qFromLittleEndian<quint16>(bytes.constData() + 22);
    wav.rate = int(qFromLittleEndian<quint32>(bytes.constData() + 24));
    const QList<qint16> all = toSamples(bytes.mid(44));
    const int channels = std::max(1, wav.channels);
    for (qsizetype i = 0; i < all.size(); i += channels)
        wav.samples.append(all.at(i));
    return wav;
}

} // namespace soundcheck
