#pragma once

#include <QString>
#include <QUrl>

#include "service/abstractservice.h"
#include "util/serviceref.h"

namespace data {
class AudioEntry;
}

namespace service {

class ConnectionService;
class ToastService;

// Moves files between the desktop and the server. Its journal part: the
// voicemail messages and call recordings ask here for their file, whose
// address the server names through an asset request; a play request hands
// the entry to the audio player.
class FileTransferService : public AbstractService
{
    Q_OBJECT

public:
    FileTransferService();
    ~FileTransferService() override;

    void initialize() override;

    // The server's name of an entry's file: "voicemail/<mailbox>/<id>" or
    // "recording/<record id>/<rule>/<file>"; empty for anything else.
    QString assetPathForAudioEntry(data::AudioEntry *entry) const;
    // The download address of an asset response's path: https on the
    // login server.
    QUrl downloadAddress(const QString &url) const;

public slots:
    void connectAudioEntry(data::AudioEntry *entry);

signals:
    void doPlayAudio(data::AudioEntry *audioEntry);
    void doStopAudio(data::AudioEntry *audioEntry);

private:
    void fetchAudioEntry(data::AudioEntry *entry, bool play, bool openInApp);

    util::ServiceRef<ToastService> m_toastService;
    util::ServiceRef<ConnectionService> m_connectionService;
};

} // namespace service
