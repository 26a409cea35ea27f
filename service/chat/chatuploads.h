#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include "util/filetransferinfo.h"
#include "util/serviceref.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace data {
class ChatMessage;
using ChatMessagePtr = QSharedPointer<ChatMessage>;
} // namespace data

namespace service {

class ChatOutbox;
class ChatService;
class SettingsStore;
namespace store {
class ChatMessageStore;
}

// The chat service's uploads: a file the user shares is copied next to the
// chat store and queued as an offline row; when its turn in the outbox comes
// the server names an upload address and the copy is posted there. Owned by
// the chat service.
class ChatUploads : public QObject
{
    Q_OBJECT
public:
    ChatUploads(ChatService *service, ChatOutbox *outbox);
    ~ChatUploads() override;

    void initialize();

    void sendFile(util::FileTransferInfo info);
    // The outbox's step for a queued file row.
    void sendCreateAsset(const data::ChatMessagePtr &message);
    // Whether any upload still runs.
    bool isUploading() const;
    bool contains(const QString &eventId) const { return m_uploads.contains(eventId); }
    // Aborts the running upload of that row.
    void abort(const QString &eventId);

signals:
    void rowsChanged();
    void fileAssetTransferProgressChanged(QString eventId, float progress);

private:
    void startUpload(const data::ChatMessagePtr &message, const QString &url, quint64 which);
    void onUploadFinished(QNetworkReply *reply, const data::ChatMessagePtr &message, quint64 which);

    ChatService *m_service;
    ChatOutbox *m_outbox;
    util::ServiceRef<store::ChatMessageStore> m_messageStore;
    QHash<QString, QPointer<QNetworkReply>> m_uploads;
    QNetworkAccessManager *m_networkManager = nullptr;
};

} // namespace service
