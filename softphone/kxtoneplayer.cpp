/*
 * Writes three tones as WAV files and asks the SIP stack to play one of them at a time.
 * initToneGenerator has to succeed first; until then play returns without a sound. m_playing is
 * reset by stop or by a failure report from the stack. play and stop both advance m_generation, so
 * a report about an earlier tone leaves the current one alone. The busy tone also ends by a timer.
 */
#include "softphone/kxtoneplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <cmath>

#include "softphone/kxsoftphone.h"

Q_LOGGING_CATEGORY(lcKxTonePlayer, "util.KxTonePlayer")

namespace vx {

namespace {

// Shared by all players and read when the busy timer is started, so a change leaves a running
// timer as it is.
int s_busyToneMs = KxTonePlayer::BusyToneMs;

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

KxTonePlayer::KxTonePlayer(const QString &directory, QObject *parent) : QObject(parent), m_directory(directory)
{
    m_ringbackTones.insert(QStringLiteral("de_DE"), {{425, 0, 1000, 4000}});
    m_busyTones.insert(QStringLiteral("de_DE"), {{425, 0, 480, 480}});
    // Two beeps of 200 ms with 200 ms between them, then 5 s of silence: a period of 5600 ms.
    m_callWaitingTones.insert(QStringLiteral("de_DE"), {{425, 0, 200, 200}, {425, 0, 200, 5000}});
    m_stopTimer = new QTimer(this);
    m_stopTimer->setSingleShot(true);
    connect(m_stopTimer, &QTimer::timeout, this, &KxTonePlayer::stop);
}

KxTonePlayer::~KxTonePlayer()
{
    // The stop job captures nothing of this object, so it may run after the destructor.
    stop();
}

QByteArray KxTonePlayer::toneWav(const ToneSequence &tones, int minimumMs)
{
    QByteArray period;
    for (const ToneDesc &tone : tones) {
        const int on = SampleRate * tone.onMs / 1000;
        const int off = SampleRate * tone.offMs / 1000;
        for (int i = 0; i < on; ++i) {
            // The phase starts at 0 for each tone. At 425 Hz a 200 ms tone holds 85 whole cycles,
            // so it also ends close to zero, without a jump into the silence.
            double value = std::sin(2 * M_PI * tone.frequency1 * i / SampleRate);
            if (tone.frequency2 > 0)
                value = (value + std::sin(2 * M_PI * tone.frequency2 * i / SampleRate)) / 2;
            period.append(le16(quint16(qint16(std::lround(tone.volume * value)))));
        }
        period.append(QByteArray(off * 2, 0));
    }
    QByteArray data;
    const qsizetype minimumBytes = qsizetype(SampleRate) * 2 * minimumMs / 1000;
    // With no samples the loop below would never grow data and never end.
    if (period.isEmpty())
        return {};
    // Appends whole periods, so the rhythm holds where the file repeats. The busy period is 960 ms
    // or 30720 bytes; 30000 ms ask for 960000 bytes, so 32 periods make 983040 bytes, or 30.72 s.
    while (data.size() < minimumBytes || data.isEmpty())
        data.append(period);
    // The 36 counts what follows the RIFF size besides the samples: 4 bytes for WAVE, 24 for the
    // fmt chunk and 8 for the data chunk's header.
    return "RIFF" + le32(quint32(36 + data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(SampleRate)
           + le32(SampleRate * 2) + le16(2) + le16(16) + "data" + le32(quint32(data.size())) + data;
}

QString KxTonePlayer::fileFor(const QString &name) const
{
    return QDir(m_directory).filePath(name + QStringLiteral(".wav"));
}

void KxTonePlayer::setBusyToneDuration(int ms)
{
    s_busyToneMs = ms;
}

void KxTonePlayer::initToneGenerator()
{
    if (m_created)
        return;
    const QList<QPair<QString, ToneSequence>> files{
            {QStringLiteral("ringback"), m_ringbackTones.value(m_locale)},
            {QStringLiteral("busy"), m_busyTones.value(m_locale)},
            {QStringLiteral("callwaiting"), m_callWaitingTones.value(m_locale)}};
    for (const auto &[name, tones] : files) {
        QFile file(fileFor(name));
        const QByteArray wav = toneWav(tones, 30000);
        if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size()) {
            qCCritical(lcKxTonePlayer) << "failed to create tone" << name << file.errorString();
            // m_created stays false, so a later call writes the files again from the first.
            return;
        }
    }
    m_created = true;
}

void KxTonePlayer::play(const QString &name)
{
    qCDebug(lcKxTonePlayer) << "playing audio";
    if (!m_created)
        return;
    // stop also ends the busy timer, which would otherwise cut the new tone short.
    if (m_playing)
        stop();
    m_playing = true;
    const quint64 generation = ++m_generation;
    QPointer<KxTonePlayer> self(this);
    const QString file = fileFor(name);
    KxSoftphone::postStackJob([self, generation, file](SipStack &stack) {
        QString error;
        if (stack.playTone(file, &error))
            return;
        QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, error] {
                    if (error == QLatin1String("Playback device invalid"))
                        qCWarning(lcKxTonePlayer) << "Playback device invalid";
                    else
                        qCCritical(lcKxTonePlayer).noquote() << "failed to start transmitting audio:" << error;
                    if (self && self->m_generation == generation && self->m_playing) {
                        self->m_playing = false;
                        self->m_stopTimer->stop();
                        emit self->stopped();
                    }
                },
                Qt::QueuedConnection);
    });
    emit started();
}

void KxTonePlayer::playRingback()
{
    play(QStringLiteral("ringback"));
}

void KxTonePlayer::playBusy()
{
    play(QStringLiteral("busy"));
    // Still false when the tone files were not made, and then no timer is needed.
    if (m_playing)
        m_stopTimer->start(s_busyToneMs);
}

void KxTonePlayer::playCallWaiting()
{
    play(QStringLiteral("callwaiting"));
}

void KxTonePlayer::stop()
{
    qCDebug(lcKxTonePlayer) << "stop";
    m_stopTimer->stop();
    if (!m_created || !m_playing)
        return;
    m_playing = false;
    ++m_generation;
    KxSoftphone::postStackJob([](SipStack &stack) { stack.stopTone(); });
    emit stopped();
}

void KxTonePlayer::restartAudioTransmit()
{
    qCDebug(lcKxTonePlayer) << "restarting audio transmit";
    if (!m_playing)
        return;
    // A restarted busy tone gets its full time again: restarted after 3 s of the default 4 s, it
    // ends 7 s after it began.
    if (m_stopTimer->isActive())
        m_stopTimer->start(s_busyToneMs);
    KxSoftphone::postStackJob([](SipStack &stack) {
        QString error;
        if (!stack.restartTone(&error))
            qCCritical(lcKxTonePlayer).noquote() << "failed to restart audio transmit:" << error;
    });
}

} // namespace vx
