#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "data/chat/group.h"
#include "data/journal/journalentry.h"
#include "data/rosteruser.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace data {
class AudioEntry;
class ChatMessage;
} // namespace data

namespace service {

class ConnectionService;
class SettingsStore;
class ToastService;

// Moves files between the desktop and the server: the files a contact or
// group is asked to send go to the chat service; file assets (of chat
// messages, messenger entries, voicemail messages, call recordings and
// received faxes) are fetched from the address an asset request names and
// saved in the user's download folder. A play request of a voicemail or
// recording entry hands the entry to the audio player.
class FileTransferService : public AbstractService
{
    Q_OBJECT

public:
    FileTransferService();
    ~FileTransferService() override;

    void initialize() override;

    // Downloads the asset with this name, saved under fileName (empty: the
    // name of the download address).
    void downloadAsset(const QString &name, const QString &fileName, bool openDirectly);
    // Downloads the file of a chat file asset, one download per message at
    // a time. The message belongs to the views: it is held weakly.
    void downloadChatFileAsset(const QPointer<data::ChatMessage> &message, bool openDirectly);
    // Event ids of the asset downloads that have not ended yet.
    QStringList pendingDownloads() const { return m_pendingDownloads; }

    // The server's name of an entry's file: "voicemail/<mailbox>/<id>" or
    // "recording/<record id>/<rule>/<file>"; empty for anything else.
    QString assetPathForAudioEntry(data::AudioEntry *entry) const;
    // The download address of an asset response's path: https on the
    // login server.
    QUrl downloadAddress(const QString &url) const;

public slots:
    void connectAudioEntry(data::AudioEntry *entry);
    void onNewUserAdded(data::RosterUserPtr rosterUser);
    void onNewGroupAdded(data::GroupPtr group);
    void onSendFiles(QString targetName, QList<QUrl> urls);

signals:
    void doPlayAudio(data::AudioEntry *audioEntry);
    void doStopAudio(data::AudioEntry *audioEntry);
    // A download was saved at file and is not to be opened; eventId is null
    // for voicemail, recordings and faxes.
    void fileDownloaded(QString file, QString eventId);
    // Fraction of a running download; 0 once it has ended.
    void fileAssetTransferProgressChanged(QString eventId, float progress);
    // A download was saved at file and is to be opened.
    void openFile(QString file, QString eventId);
    // A download ended, after its file signal when it saved one.
    void downloadEnded(QString eventId);

private:
    void connectSendFiles(QObject *contact, const QString &name);
    void sendQueuedOrGiven(const QString &name, const QList<QUrl> &urls);
    void connectFaxDownload(const data::JournalEntryPtr &journalEntry);
    void fetchAudioEntry(data::AudioEntry *entry, bool play, bool openInApp);
    void downloadFax(const data::JournalEntryPtr &journalEntry);
    // announcedSize: the size the asset answer gave, 0 when it gave none.
    void downloadUrl(const QUrl &url, const QString &fileName, const QString &eventId, bool openDirectly,
                     qint64 announcedSize);
    struct Download;
    // The body goes to its file in the download folder as it arrives.
    bool openTarget(QNetworkReply *reply, Download &download);
    bool writeArrived(QNetworkReply *reply, Download &download);
    void failDownload(QNetworkReply *reply, Download &download, const QString &toast, const QString &tag);
    void saveDownload(QNetworkReply *reply, Download &download);
    void endDownload(const QString &eventId);
    QString downloadFolder();

    QNetworkAccessManager *m_networkManager = nullptr;
    util::ServiceRef<ToastService> m_toastService;
    util::ServiceRef<SettingsStore> m_settingsStore;
    util::ServiceRef<ConnectionService> m_connectionService;
    QStringList m_pendingDownloads;
};

} // namespace service
