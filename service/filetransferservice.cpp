#include "service/filetransferservice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include "asset.pb.h"
#include "base.pb.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/account.h"
#include "data/audio/record.h"
#include "data/audio/voicemailentry.h"
#include "data/call/phonecallchain.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/environment.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "service/chat/chatservice.h"
#include "service/connectionservice.h"
#include "service/journal/journalservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/store/journalstore.h"
#include "service/toastservice.h"
#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcFileTransferService, "service.FileTransferService")

namespace service {

using vx::proto::message::ServerMessage;

namespace {

const QString kDownloadFolderKey = QStringLiteral("client~downloadFolder");
const QString kDownloadFolderMissing = QStringLiteral("downloadFolderMissing");

} // namespace

FileTransferService::FileTransferService() = default;

FileTransferService::~FileTransferService() = default;

void FileTransferService::initialize()
{
    AbstractService::initialize();
    m_toastService = registry()->get<ToastService>();
    m_settingsStore = registry()->get<SettingsStore>();
    m_connectionService = registry()->get<ConnectionService>();
    m_networkManager = new QNetworkAccessManager(this);

    data::roster::RosterList *roster = account()->roster();
    connect(roster, &data::roster::RosterList::userAdded, this, &FileTransferService::onNewUserAdded);
    connect(roster, &data::roster::RosterList::groupAdded, this, &FileTransferService::onNewGroupAdded);

    // A composition without the journal (a tool, a test) has no audio
    // entries or faxes to fetch.
    if (!registry()->contains<JournalService>())
        return;
    auto journal = registry()->get<JournalService>();
    connect(journal.data(), &JournalService::newRecord, this,
            [this](data::recording::Record *record) { connectAudioEntry(record); });
    connect(journal.data(), &JournalService::newVoicemailEntry, this,
            [this](data::VoicemailEntry *entry) { connectAudioEntry(entry); });
    connect(journal.data(), &JournalService::selectedEntryChanged, this, &FileTransferService::connectFaxDownload);
}

// --- sending ---

void FileTransferService::onNewUserAdded(data::RosterUserPtr rosterUser)
{
    if (rosterUser)
        connectSendFiles(rosterUser.data(), rosterUser->name());
}

void FileTransferService::onNewGroupAdded(data::GroupPtr group)
{
    if (group)
        connectSendFiles(group.data(), group->name());
}

void FileTransferService::connectSendFiles(QObject *contact, const QString &name)
{
    // A contact announced again keeps one connection: one request sends once.
    if (auto *user = qobject_cast<data::RosterUser *>(contact)) {
        disconnect(user, &data::RosterUser::doSendFiles, this, nullptr);
        connect(user, &data::RosterUser::doSendFiles, this,
                [this, name](const QList<QUrl> &urls) { sendQueuedOrGiven(name, urls); });
    } else if (auto *group = qobject_cast<data::Group *>(contact)) {
        disconnect(group, &data::Group::doSendFiles, this, nullptr);
        connect(group, &data::Group::doSendFiles, this,
                [this, name](const QList<QUrl> &urls) { sendQueuedOrGiven(name, urls); });
    }
}

void FileTransferService::sendQueuedOrGiven(const QString &name, const QList<QUrl> &urls)
{
    if (!urls.isEmpty()) {
        onSendFiles(name, urls);
        return;
    }
    // No files given: the files queued in the conversation go, whoever asked.
    registry()->get<ChatService>()->sendFiles(account()->conversation()->fileTransferInfoModel());
}

void FileTransferService::onSendFiles(QString targetName, QList<QUrl> urls)
{
    // Looked up when used: compositions without chat (the journal's audio
    // alone) still download.
    auto chat = registry()->get<ChatService>();
    for (const QUrl &url : std::as_const(urls)) {
        const QString path = QQmlFile::urlToLocalFileOrQrc(url);
        chat->sendFile(util::FileUtil::createFileTransferInfo(path, targetName, QString()));
    }
}

// --- asset downloads ---

void FileTransferService::downloadChatFileAsset(const QPointer<data::ChatMessage> &message, bool openDirectly)
{
    if (!message || message->type() != data::ChatMessage::FileAsset)
        return;
    if (m_pendingDownloads.contains(message->eventId()))
        return;
    downloadAsset(message->eventId(), message->fileName(), openDirectly);
}

void FileTransferService::downloadAsset(const QString &name, const QString &fileName, bool openDirectly)
{
    m_pendingDownloads.append(name);
    vx::proto::message::ClientMessage message;
    message.mutable_getassetrequest()->set_name(name.toStdString());
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    QPointer<FileTransferService> self(this);
    dispatcher->listener().addListener<vx::proto::asset::GetAssetResponse>(
            ServerMessage::kGetAssetResponse,
            [self, name, fileName, openDirectly](const vx::proto::asset::GetAssetResponse &response) {
                if (self)
                    self->downloadUrl(self->downloadAddress(QString::fromStdString(response.url())), fileName, name,
                                      openDirectly);
            });
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [self, name](const vx::proto::base::Failure &failure) {
                qCCritical(lcFileTransferService).noquote()
                        << "getAssetRequest failed:" << QString::fromStdString(failure.message());
                if (self)
                    self->endDownload(name);
            });
    connect(dispatcher, &ServerMessageDispatcher::requestFailed, this, [this, name](const QString &reason) {
        emit m_toastService->warning(lcFileTransferService(), reason, QString(), 5000);
        endDownload(name);
    });
    dispatcher->sendMessage(message);
}

void FileTransferService::endDownload(const QString &eventId)
{
    m_pendingDownloads.removeAll(eventId);
    emit fileAssetTransferProgressChanged(eventId, 0);
    emit downloadEnded(eventId);
}

QUrl FileTransferService::downloadAddress(const QString &url) const
{
    return account()->environment()->onLoginServer(url);
}

// --- voicemail, recordings and faxes ---

void FileTransferService::connectAudioEntry(data::AudioEntry *entry)
{
    if (!entry)
        return;
    // The journal may announce an entry again: one click, one request.
    disconnect(entry, nullptr, this, nullptr);
    connect(entry, &data::AudioEntry::doDownload, this, [this, entry] { fetchAudioEntry(entry, false, false); });
    connect(entry, &data::AudioEntry::doOpenInApp, this, [this, entry] { fetchAudioEntry(entry, false, true); });
    connect(entry, &data::AudioEntry::doPlay, this, [this, entry] { fetchAudioEntry(entry, true, false); });
    connect(entry, &data::AudioEntry::doStop, this, [this, entry] { emit doStopAudio(entry); });
}

QString FileTransferService::assetPathForAudioEntry(data::AudioEntry *entry) const
{
    if (auto *voicemail = qobject_cast<data::VoicemailEntry *>(entry)) {
        const QString mailbox =
                !voicemail->mailbox().isNull() ? voicemail->mailbox() : account()->userInfo().voicemailbox().mailbox();
        return QStringLiteral("voicemail/%1/%2").arg(mailbox, voicemail->id());
    }
    if (auto *record = qobject_cast<data::recording::Record *>(entry))
        return QStringLiteral("recording/%1/%2/%3").arg(record->id(), record->rule(), record->file());
    return {};
}

void FileTransferService::fetchAudioEntry(data::AudioEntry *entry, bool play, bool openInApp)
{
    vx::proto::message::ClientMessage message;
    message.mutable_getassetrequest()->set_name(assetPathForAudioEntry(entry).toStdString());
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    QPointer<data::AudioEntry> target(entry);
    QPointer<FileTransferService> self(this);
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [](const vx::proto::base::Failure &failure) {
                qCWarning(lcFileTransferService).noquote()
                        << "getAssedRequest failed:" << QString::fromStdString(failure.message());
            });
    // A refusal, a time-out or being offline: the entry is playable again.
    connect(dispatcher, &ServerMessageDispatcher::requestFailed, this, [this, target, play] {
        emit m_toastService->warning(lcFileTransferService(),
                                     play ? tr("Unable to start audio playback.") : tr("Download failed."),
                                     QStringLiteral("getAssetRequestFailed"), 5000);
        if (target)
            target->setState(data::AudioEntry::Stopped);
    });
    dispatcher->listener().addListener<vx::proto::asset::GetAssetResponse>(
            ServerMessage::kGetAssetResponse,
            [self, target, play, openInApp](const vx::proto::asset::GetAssetResponse &response) {
                if (!self || !target)
                    return;
                const QUrl address = self->downloadAddress(QString::fromStdString(response.url()));
                target->setUrl(address);
                if (play)
                    emit self->doPlayAudio(target);
                else
                    self->downloadUrl(address, QString(), QString(), openInApp);
            });
    dispatcher->sendMessage(message);
}

void FileTransferService::connectFaxDownload(const data::JournalEntryPtr &journalEntry)
{
    if (!journalEntry)
        return;
    const QString name = journalEntry->name;
    disconnect(journalEntry.data(), &data::JournalEntry::doDownloadFax, this, nullptr);
    connect(journalEntry.data(), &data::JournalEntry::doDownloadFax, this, [this, name] {
        const data::JournalEntryPtr entry = registry()->get<store::JournalStore>()->entryByName(name);
        if (!entry) {
            qCDebug(lcFileTransferService) << "Download of fax from journal entry failed, could not find journal entry";
            return;
        }
        downloadFax(entry);
    });
}

void FileTransferService::downloadFax(const data::JournalEntryPtr &journalEntry)
{
    const QString chainId = journalEntry->callChain() ? journalEntry->callChain()->id() : QString();
    vx::proto::message::ClientMessage message;
    message.mutable_getassetrequest()->set_name(QStringLiteral("faxserver/received/%1.pdf").arg(chainId).toStdString());
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    QPointer<FileTransferService> self(this);
    dispatcher->listener().addListener<vx::proto::asset::GetAssetResponse>(
            ServerMessage::kGetAssetResponse, [self](const vx::proto::asset::GetAssetResponse &response) {
                if (self)
                    self->downloadUrl(self->downloadAddress(QString::fromStdString(response.url())), QString(),
                                      QString(), true);
            });
    connect(dispatcher, &ServerMessageDispatcher::requestFailed, this, [this] {
        emit m_toastService->warning(lcFileTransferService(), tr("You're offline, download failed."),
                                     QStringLiteral("sendGetAssetRequestFailed"), 5000);
    });
    dispatcher->sendMessage(message);
}

// --- HTTP ---

void FileTransferService::downloadUrl(const QUrl &url, const QString &fileName, const QString &eventId,
                                      bool openDirectly)
{
    if (url.isEmpty()) {
        qCWarning(lcFileTransferService) << "URL to file is not set";
        endDownload(eventId);
        return;
    }
    QNetworkReply *reply = m_networkManager->get(QNetworkRequest(url));
    // Qt sets no limit on a transfer that stops moving: a download without
    // bytes for the stall time is given up.
    auto *stall = new QTimer(reply);
    stall->setSingleShot(true);
    stall->setInterval(ChatService::stallTimeout());
    connect(stall, &QTimer::timeout, reply, &QNetworkReply::abort);
    stall->start();
    connect(reply, &QNetworkReply::downloadProgress, this, [this, stall, eventId](qint64 received, qint64 total) {
        stall->start();
        // Without a known total there is no fraction to show.
        if (total <= 0)
            return;
        emit fileAssetTransferProgressChanged(eventId, float(qBound(0.0, double(received) / double(total), 1.0)));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, fileName, eventId, openDirectly] {
        saveDownload(reply, fileName, eventId, openDirectly);
        endDownload(eventId);
    });
}

QString FileTransferService::downloadFolder()
{
    const QString fallback =
            QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).toString();
    const QUrl folder(m_settingsStore->value(kDownloadFolderKey, fallback).toString());
    return QDir::toNativeSeparators(folder.toLocalFile());
}

void FileTransferService::saveDownload(QNetworkReply *reply, const QString &fileName, const QString &eventId,
                                       bool openDirectly)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit m_toastService->warning(
                lcFileTransferService(),
                tr("Failed to download file %1").arg(reply->request().url().fileName(QUrl::FullyDecoded)), QString(),
                5000);
        qCDebug(lcFileTransferService).noquote() << "Download failed. Server Error:" << reply->errorString();
        return;
    }

    const QString folder = downloadFolder();
    if (folder.isEmpty()) {
        const QString text = tr("Failed to download file, no download folder configured!");
        qCCritical(lcFileTransferService).noquote() << text;
        emit m_toastService->warning(lcFileTransferService(), text, kDownloadFolderMissing, 5000);
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        const QString text =
                tr("Failed to download file, the configured target folder \"%1\" does not exist!").arg(folder);
        qCCritical(lcFileTransferService).noquote() << text;
        emit m_toastService->warning(lcFileTransferService(), text, kDownloadFolderMissing, 5000);
        return;
    }

    // The name comes from a peer or the server: made safe, it is one name in
    // the download folder, never a path leading out of it.
    QString name = fileName.isEmpty() ? reply->request().url().path(QUrl::FullyDecoded) : fileName;
    name = util::FileUtil::sanitizeFileName(name);
    if (name.endsWith(QLatin1String(".wav16")))
        name.chop(2);

    // The unique name is taken at once; the body then replaces that empty
    // file in one step, so a failed write leaves nothing behind.
    const std::unique_ptr<QFile> reserved = util::FileUtil::createUniqueFile(QStringLiteral("%1/%2").arg(folder, name));
    QString path;
    bool saved = false;
    if (reserved) {
        path = QFileInfo(reserved->fileName()).absoluteFilePath();
        reserved->close();
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            const QByteArray body = reply->readAll();
            saved = file.write(body) == body.size() && file.commit();
        }
        if (!saved) {
            qCDebug(lcFileTransferService).noquote() << "I/O error" << file.errorString() << file.error();
            QFile::remove(path);
        }
    } else {
        qCDebug(lcFileTransferService).noquote() << "I/O error: no file could be created in" << folder;
    }
    if (!saved || !QFileInfo::exists(path)) {
        emit m_toastService->warning(lcFileTransferService(), tr("Download failed.", "downloadFailed"), QString(),
                                     5000);
        return;
    }
    if (openDirectly)
        emit openFile(path, eventId);
    else
        emit fileDownloaded(path, eventId);
}

} // namespace service
