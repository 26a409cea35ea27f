/*
 * Takes a shared file from the user's click to a stored, uploaded message. A file is first
 * checked, copied to a temporary file and stored as an offline row, then the outbox is asked to go
 * on. When the row's turn comes, sendCreateAsset asks the server for an upload address,
 * startUpload posts the copy there, and onUploadFinished turns the row into a sent file or removes
 * it. The attempt number drawn from the outbox travels through these steps and is handed back at
 * the end, whichever way the attempt ends. initialize has to run first, since it supplies the
 * message store and the network manager.
 */
#include "service/chat/chatuploads.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <memory>

#include "asset.pb.h"
#include "data/account.h"
#include "data/chat/chatmessage.h"
#include "data/environment.h"
#include "data/rosteritem.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "service/chat/chatoutbox.h"
#include "service/chat/chatrows.h"
#include "service/chat/chatservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "util/fileutil.h"

namespace service {

using data::ChatMessage;
using data::ChatMessagePtr;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using namespace chatrows;

namespace {

// In bytes: 100 * 1024 * 1024. The check in sendFile uses "greater than", so a file of exactly
// this size still passes.
constexpr qint64 MaxFileSize = 104857600;

} // namespace

ChatUploads::ChatUploads(ChatService *service, ChatOutbox *outbox) : m_service(service), m_outbox(outbox) {}

ChatUploads::~ChatUploads()
{
    // The replies belong to the network manager, a child of this object that is destroyed after
    // the members. They are cut off here, while the hash still exists, so that no progress or
    // finished signal reaches the handlers during the teardown.
    for (const QPointer<QNetworkReply> &reply : std::as_const(m_uploads)) {
        if (reply)
            reply->disconnect(this);
    }
}

void ChatUploads::initialize()
{
    m_messageStore = m_service->registry()->get<store::ChatMessageStore>();
    m_networkManager = new QNetworkAccessManager(this);
}

// Looks at the replies, not at the size of the hash: an entry whose reply is gone or has stopped
// running does not count here, while contains still finds it.
bool ChatUploads::isUploading() const
{
    bool uploading = false;
    for (const auto &reply : std::as_const(m_uploads))
        uploading = uploading || (reply && reply->isRunning());
    return uploading;
}

// Only stops the transfer. The reply then finishes with OperationCanceledError, and
// onUploadFinished removes the row, warns the user and tells the outbox. An unknown id gives a
// null pointer and nothing happens.
void ChatUploads::abort(const QString &eventId)
{
    if (QPointer<QNetworkReply> reply = m_uploads.value(eventId)) {
        if (reply->isRunning())
            reply->abort();
    }
}

void ChatUploads::sendFile(util::FileTransferInfo info)
{
    // Without a local path the content must come from memory, and then both the preview and the
    // compressed image are required. With a path it has to name an existing regular file; a
    // directory is refused.
    const bool fromImage = info.localFilePath.isEmpty();
    if (fromImage ? (info.previewImage.isEmpty() || info.scaledAndCompressedImage.isEmpty())
                  : !QFileInfo(info.localFilePath).isFile()) {
        m_outbox->warn(ChatService::tr("Can't send file, it's not a regularly file"), QString());
        return;
    }
    if (info.fileSize > MaxFileSize) {
        m_outbox->warn(ChatService::tr("Can't send file, it's too large"), QString());
        return;
    }
    // A missing roster and an unknown target both end in a null receiver, so no row is queued that
    // has nobody to go to. sendCreateAsset later builds the request's parent from this receiver's
    // name.
    data::roster::RosterList *roster = m_service->account()->roster();
    const data::RosterItemPtr receiver = roster ? roster->find(info.targetName) : data::RosterItemPtr();
    if (!receiver) {
        qCWarning(lcChatService) << "Refusing a file to" << info.targetName << "which is not in the roster";
        m_outbox->warn(ChatService::tr("Can't send file"), QStringLiteral("sendFileFailed"));
        return;
    }
    // One uuid serves twice: in the name of the temporary copy and in the temporary event id of
    // the row.
    const QUuid uuid = QUuid::createUuid();
    const QString tmpPath =
            SettingsStore::userDirectory().filePath(QStringLiteral("tmp~%1").arg(uuid.toString(QUuid::WithoutBraces)));
    bool written = false;
    // Compressed bytes win over the source file, even when a path is given as well. A short write
    // or a failed flush, as on a full disk, counts as not written.
    if (!info.scaledAndCompressedImage.isEmpty()) {
        QFile file(tmpPath);
        written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                  && file.write(info.scaledAndCompressedImage) == info.scaledAndCompressedImage.size() && file.flush();
    } else {
        // The upload reads this copy, so the original may be changed or deleted while the row
        // waits in the queue.
        written = QFile::copy(info.localFilePath, tmpPath);
    }
    if (!written) {
        // Clears what a partial write may have left behind; no row refers to the file yet.
        QFile::remove(tmpPath);
        qCWarning(lcChatService) << "Can't write tmp file to disk";
        m_outbox->warn(ChatService::tr("Can't send file"), QStringLiteral("sendFileFailed"));
        return;
    }
    // The body carries the path of the copy because the upload may start much later and has only
    // the row to go by. onUploadFinished replaces this body with one that no longer names a local
    // file.
    QJsonObject content{{QStringLiteral("localTmpFile"), tmpPath},
                        {QStringLiteral("displayName"), info.sanitizedFileName}};
    if (!info.previewImage.isEmpty()) {
        // JSON holds text, so the picture bytes go in as Base64; sendCreateAsset decodes them
        // again for the request.
        content.insert(QStringLiteral("preview"), QString::fromLatin1(info.previewImage.toBase64()));
        content.insert(QStringLiteral("previewFileType"), QStringLiteral("jpg"));
        content.insert(QStringLiteral("thumbnail"),
                       QString::fromLatin1(util::FileUtil::createThumbnail(info.previewImage).toBase64()));
    }
    auto message = ChatMessagePtr(new ChatMessage());
    message->setSender(m_service->registry()->account());
    message->setReceiver(receiver);
    message->setEventId(newTemporaryId(uuid));
    message->setTime(QDateTime::currentDateTimeUtc());
    message->setBody(indented(content));
    message->setType(ChatMessage::OfflineFileAsset);
    message->setFileName(info.sanitizedFileName);
    // The row has to be stored before the outbox is asked to send, as the outbox works on stored
    // offline rows. If the write fails, nothing would refer to the copy, so it is removed too.
    if (!m_messageStore->writeMessage({message})) {
        qCWarning(lcChatService) << "Can't write send file asset to DB";
        m_outbox->warn(ChatService::tr("Can't send file"), QStringLiteral("sendFileFailed"));
        QFile::remove(tmpPath);
        return;
    }
    emit rowsChanged();
    // Asks for the oldest offline row, which need not be this one: with others waiting, this file
    // is sent when its turn comes.
    m_outbox->sendOldestOfflineChatMessage();
}

// Makes one attempt at a queued file row. The type is checked before beginAttempt, so a row of
// another type leaves no attempt open. The answer arrives later in one of the two listeners: the
// address goes on to startUpload, a failure ends the row.
void ChatUploads::sendCreateAsset(const ChatMessagePtr &message)
{
    if (message->type() != ChatMessage::OfflineFileAsset && message->type() != ChatMessage::SharedImageAsset) {
        qCDebug(lcChatService) << "message is not of type OfflineFileAsset or SharedImageAsset, will not send";
        return;
    }
    const quint64 which = m_outbox->beginAttempt();
    ClientMessage msg;
    auto *request = msg.mutable_createassetrequest();
    // For a receiver named abc the parent becomes abc/assets/.
    const QString receiver = message->receiverPtr() ? message->receiverPtr()->name() : QString();
    request->set_parent((receiver + QStringLiteral("/assets/")).toStdString());
    auto *asset = request->mutable_fileasset();
    asset->set_display_name(message->fileName().toStdString());
    if (!message->previewBase64().isEmpty()) {
        // The stored preview is decoded to make sure it is a picture, and the thumbnail is made
        // anew from it. If decoding fails, the request still goes out, without preview and
        // thumbnail.
        const QByteArray bytes = QByteArray::fromBase64(message->previewBase64().toLatin1());
        const QImage image = util::FileUtil::decodeImage(bytes);
        if (!image.isNull()) {
            asset->set_preview(bytes.toStdString());
            asset->set_thumbnail(util::FileUtil::createThumbnailFromImage(image).toStdString());
        } else {
            qCWarning(lcChatService) << "Failed to load image from data.";
        }
    }
    // No parent: the upload it starts outlives the request.
    auto *dispatcher = m_outbox->dispatcher(nullptr, which);
    dispatcher->listener().addListener<vx::proto::asset::CreateAssetResponse>(
            ServerMessage::kCreateAssetResponse,
            std::function<void(const vx::proto::asset::CreateAssetResponse &)>(
                    [this, dispatcher, message, which](const vx::proto::asset::CreateAssetResponse &response) {
                        // Noted for a late answer too, hence before the check below. Without that
                        // check, two answers for the same row would post the file twice.
                        m_outbox->markAnswered(dispatcher);
                        if (!m_outbox->isCurrent(which))
                            return; // an earlier attempt; the current one uploads
                        // The attempt stays open at this point: its number goes along with the
                        // upload and is handed back when that ends or can't start.
                        m_outbox->resetUnanswered();
                        startUpload(message, QString::fromStdString(response.url()), which);
                    }));
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure,
            std::function<void(const vx::proto::base::Failure &)>(
                    [this, dispatcher, message, which](const vx::proto::base::Failure &failure) {
                        m_outbox->markAnswered(dispatcher);
                        const QString text = QString::fromStdString(failure.message());
                        qCCritical(lcChatService) << "createAssetRequest failed:" << text;
                        if (text == QLatin1String("limit reached"))
                            m_outbox->warn(ChatService::tr("Can't send file, server reached limit"), QString());
                        else if (text == QLatin1String("forbidden"))
                            m_outbox->warn(ChatService::tr("You are not allowed to send a file"),
                                           QStringLiteral("sendFileForbidden"));
                        else
                            m_outbox->warn(ChatService::tr("Can't send file"), QStringLiteral("sendFileFailed"));
                        // A refusal is final: the row leaves the queue instead of being tried
                        // again, and the attempt is closed after that.
                        m_outbox->removeOfflineRow(message);
                        emit rowsChanged();
                        m_outbox->answered(which);
                    }));
    dispatcher->sendMessage(msg);
}

void ChatUploads::startUpload(const ChatMessagePtr &message, const QString &urlText, quint64 which)
{
    const QUrl url = m_service->account()->environment()->onLoginServer(urlText);

    auto file = std::make_unique<QFile>(message->localTmpFile());
    // Without the copy there is no reply whose end could clean up, so this branch does it all
    // itself: warning, removal of the row and closing of the attempt. The unique_ptr frees the
    // file on return.
    if (!file->open(QIODevice::ReadOnly)) {
        qCDebug(lcChatService) << "I/O error" << file->errorString() << int(file->error());
        m_outbox->warn(ChatService::tr("Can't send file"), QStringLiteral("sendFileFailed"));
        m_outbox->removeOfflineRow(message);
        emit rowsChanged();
        m_outbox->answered(which);
        return;
    }
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    // The file name in the form is fixed; the real one went to the server as the asset's display
    // name.
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"file\""));
    // setBodyDevice takes no ownership, yet the file must stay open until the transfer ends. It is
    // handed to multiPart, and multiPart to the reply, so deleting the reply frees all three.
    part.setBodyDevice(file.get());
    file.release()->setParent(multiPart);
    multiPart->append(part);

    QNetworkRequest request(url);
    QNetworkReply *reply = m_networkManager->post(request, multiPart);
    multiPart->setParent(reply);
    m_uploads.insert(message->eventId(), reply);

    // Qt sets no limit on a transfer that stops moving: 60 s without bytes
    // end it.
    auto *stall = new QTimer(reply);
    stall->setSingleShot(true);
    stall->setInterval(ChatSenderInterface::stallTimeout());
    QObject::connect(stall, &QTimer::timeout, reply, [reply] {
        // A stall and an abort by the user both end in OperationCanceledError; this mark tells
        // them apart in onUploadFinished. It has to be set before abort, which can run the
        // finished handler at once.
        reply->setProperty("vxStalled", true);
        reply->abort();
    });
    stall->start();
    const QString eventId = message->eventId();
    QObject::connect(reply, &QNetworkReply::uploadProgress, this, [this, stall, eventId](qint64 sent, qint64 total) {
        // Starting a running timer begins its interval anew, so a slow upload may take as long as
        // it likes while bytes still move.
        stall->start();
        // A total of 0 or less gives no fraction and is skipped. With 50 of 200 bytes sent, 0.25
        // is reported.
        if (total > 0)
            emit fileAssetTransferProgressChanged(eventId, float(qBound<qint64>(0, sent, total)) / float(total));
    });
    QObject::connect(reply, &QNetworkReply::finished, this,
                     [this, reply, message, which] { onUploadFinished(reply, message, which); });
}

// The common end of a posted upload, be it success, network error, stall or abort. Both branches
// meet in uploadEnded, so the outbox hears of the end in either case.
void ChatUploads::onUploadFinished(QNetworkReply *reply, const ChatMessagePtr &message, quint64 which)
{
    // Deferred, because this runs inside a signal of the reply itself.
    reply->deleteLater();
    m_uploads.remove(message->eventId());
    if (reply->error() != QNetworkReply::NoError) {
        const bool stalled = reply->property("vxStalled").toBool();
        qCWarning(lcChatService).noquote()
                << "File upload failed or canceled by user: "
                << QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()))
                << reply->errorString();
        if (reply->error() == QNetworkReply::OperationCanceledError && !stalled)
            m_outbox->warn(ChatService::tr("File transfer aborted"), QStringLiteral("sendFileFailed"));
        else
            m_outbox->warn(ChatService::tr("Can't send file"), QStringLiteral("sendFileFailed"));
        m_outbox->removeOfflineRow(message);
    } else {
        qCDebug(lcChatService) << "sucessfully uploaded file";
        // Must be read before setBody: the new body has no local path, and the copy could no
        // longer be found for removal.
        const QString tmpFile = message->localTmpFile();
        QJsonObject content{{QStringLiteral("displayName"), message->fileName()}};
        if (!message->previewBase64().isEmpty()) {
            content.insert(QStringLiteral("preview"), message->previewBase64());
            content.insert(QStringLiteral("previewFileType"), message->previewFileType());
        }
        if (!message->thumbnailImage().isEmpty())
            content.insert(QStringLiteral("thumbnail"), QString::fromLatin1(message->thumbnailImage().toBase64()));
        message->setBody(indented(content));
        message->setType(ChatMessage::FileAsset);
        // The message takes the time the upload ended, not the time the file was queued.
        message->setTime(QDateTime::currentDateTimeUtc());
        m_messageStore->updateMessageContent(message);
        ChatOutbox::removeTemporaryCopy(tmpFile);
    }
    // Sets the progress back to 0 in both outcomes, also after a success that had reached 1.
    emit fileAssetTransferProgressChanged(message->eventId(), 0);
    emit rowsChanged();
    // Comes last: by now the row is removed or no longer of an offline type, so the outbox doesn't
    // meet it again as the oldest waiting row.
    m_outbox->uploadEnded(which);
}

} // namespace service
