#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QTimer;

namespace vx {

// The softphone's call-progress tones (ringback, busy, call waiting) on the
// playback device. Each tone sequence is made into a WAV file once, played
// by the SIP stack in a loop until stopped. Lives on the GUI thread; the
// stack plays on the SIP thread, so isBusy() is what was last asked for.
class KxTonePlayer : public QObject
{
    Q_OBJECT
public:
    struct ToneDesc
    {
        int frequency1 = 0;
        // 0 for a single tone.
        int frequency2 = 0;
        int onMs = 0;
        int offMs = 0;
        int volume = 12288;
    };
    using ToneSequence = QList<ToneDesc>;

    static constexpr int SampleRate = 16000;
    static constexpr int BusyToneMs = 4000;
    // How long the busy tone plays before it stops by itself; tests
    // shorten it.
    static void setBusyToneDuration(int ms);

    // The files are written into directory.
    explicit KxTonePlayer(const QString &directory, QObject *parent = nullptr);
    ~KxTonePlayer() override;

    // Writes the tone files; until then every play only logs. A second call
    // does nothing.
    void initToneGenerator();
    bool isBusy() const { return m_playing; }

    // 16-bit mono PCM at SampleRate: the sequence repeated until at least
    // minimumMs long, so the stack's loop rarely restarts it.
    static QByteArray toneWav(const ToneSequence &tones, int minimumMs);

public slots:
    void playRingback();
    void playBusy();
    void playCallWaiting();
    void stop();
    void restartAudioTransmit();

signals:
    void started();
    void stopped();

private:
    void play(const QString &name);
    QString fileFor(const QString &name) const;

    const QString m_directory;
    QMap<QString, ToneSequence> m_ringbackTones;
    QMap<QString, ToneSequence> m_busyTones;
    QMap<QString, ToneSequence> m_callWaitingTones;
    QString m_locale = QStringLiteral("de_DE");
    QTimer *m_stopTimer = nullptr;
    bool m_created = false;
    bool m_playing = false;
    // Tells a failure report of an earlier play from the current one.
    quint64 m_generation = 0;
};

} // namespace vx
