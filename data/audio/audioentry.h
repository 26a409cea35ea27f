#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

namespace vx::cmd {
class Command;
}

namespace data {

// A playable audio file of the call journal: a voicemail message or a call
// recording. It holds what the views show (playback state, length) and the
// address the file is played from, and asks for the work through its
// request signals; the file-transfer service and the journal audio player
// answer them.
class AudioEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PlayState state READ state NOTIFY stateChanged)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged)

public:
    enum PlayState {
        Playing = 0,
        Stopped = 1,
        RequestPlaying = 2
    };
    Q_ENUM(PlayState)

    explicit AudioEntry(QObject *parent = nullptr);
    ~AudioEntry() override;

    PlayState state() const { return m_state; }
    void setState(PlayState state);
    int duration() const { return m_duration; }
    void setDuration(int duration);
    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }

    // The name under which the server provides the file.
    virtual QString downloadFileName() const = 0;
    // The legacy command that asks the server to transfer the file; its
    // target is downloadFileName(), with "@player" for the player.
    virtual QSharedPointer<vx::cmd::Command> createTransferCommand(bool forPlayer) const = 0;

signals:
    void durationChanged();
    void stateChanged();
    void doPlay();
    void doStop();
    void doDownload();
    void doOpenInApp();

protected:
    static QString transferTarget(const QString &fileName, bool forPlayer)
    {
        return forPlayer ? fileName + QStringLiteral("@player") : fileName;
    }

private:
    PlayState m_state = Stopped;
    int m_duration = 0;
    QUrl m_url;
};

} // namespace data
