/*
 * Sends files to contacts and downloads chat files, voicemails, recordings and faxes. Signals of
 * roster and journal objects start the work. A download first asks the server for an asset, whose
 * answer names the address; downloadUrl then fetches it over HTTP and writes the body to the
 * download folder as it arrives. The callbacks of one transfer share a Download, whose failed flag
 * keeps later callbacks from acting on a transfer already given up. A chat file's event id stays
 * in m_pendingDownloads until endDownload, which ends each started transfer, whether it succeeded
 * or not.
 */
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
#include "service/chatsenderinterface.h"
#include "service/connectionservice.h"
#include "service/journal/journalservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/settingsstore.h"
#include "service/store/journalstore.h"
#include "service/toastservice.h"
#include "util/downloadbudget.h"
#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcFileTransferService, "service.FileTransferService")

namespace service {

using vx::proto::message::ServerMessage;

namespace {

const QString kDownloadFolderKey = QStringLiteral("client~downloadFolder");
// Tag shared by both toasts about the folder: none configured, or the configured one is not a
// directory.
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
    // Owned by the service, and used by downloadUrl without a check, so no download may start
    // before initialize().
    m_networkManager = new QNetworkAccessManager(this);

    data::roster::RosterList *roster = account()->roster();
    connect(roster, &data::roster::RosterList::userAdded, this, &FileTransferService::onNewUserAdded);
    connect(roster, &data::roster::RosterList::groupAdded, this, &FileTransferService::onNewGroupAdded);

    // A composition without the journal (a tool, a test) has no audio
    // entries or faxes to fetch.
    if (!registry()->contains<JournalService>())
        return;
    auto journal = registry()->get<JournalService>();
    // Recordings and voicemails meet in one handler through their common base class;
    // assetPathForAudioEntry tells them apart again when a request is made.
    connect(journal.data(), &JournalService::newRecord, this,
            [this](data::recording::Record *record) { connectAudioEntry(record); });
    connect(journal.data(), &JournalService::newVoicemailEntry, this,
            [this](data::VoicemailEntry *entry) { connectAudioEntry(entry); });
    // Faxes are connected when their entry is selected, not when it is announced.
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

// The name is captured when the contact is announced, and files sent later go to that name. An
// object that is neither user nor group gets no connection.
void FileTransferService::connectSendFiles(QObject *contact, const QString &name)
{
    // A contact announced again keeps one connection: one request sends once.
    if (auto *user = qobject_cast<data::RosterUser *>(contact)) {
        // Qt cannot recognise a lambda as already connected, so Qt::UniqueConnection would not
        // help; the old connection has to be cut first.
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
    // Files given with the request take precedence; the conversation's queue is then left alone.
    if (!urls.isEmpty()) {
        onSendFiles(name, urls);
        return;
    }
    // No files given: the files queued in the conversation go, whoever asked.
    registry()->implementation<ChatSenderInterface>()->sendFiles(account()->conversation()->fileTransferInfoModel());
}

void FileTransferService::onSendFiles(QString targetName, QList<QUrl> urls)
{
    // Looked up when used: compositions without chat (the journal's audio
    // alone) still download.
    auto chat = registry()->implementation<ChatSenderInterface>();
    for (const QUrl &url : std::as_const(urls)) {
        // A URL that is neither a local file nor a resource yields an empty path here.
        const QString path = QQmlFile::urlToLocalFileOrQrc(url);
        chat->sendFile(util::FileUtil::createFileTransferInfo(path, targetName, QString()));
    }
}

// --- asset downloads ---

void FileTransferService::downloadChatFileAsset(const QPointer<data::ChatMessage> &message, bool openDirectly)
{
    // The message may have been deleted since the click, which the QPointer shows as null.
    if (!message || message->type() != data::ChatMessage::FileAsset)
        return;
    // One transfer per message at a time: a second click is ignored until endDownload has removed
    // the id.
    if (m_pendingDownloads.contains(message->eventId()))
        return;
    downloadAsset(message->eventId(), message->fileName(), openDirectly);
}

void FileTransferService::downloadAsset(const QString &name, const QString &fileName, bool openDirectly)
{
    // Entered before the request goes out, so that a click while the answer is pending is caught
    // too. From here on each way out has to reach endDownload, or the message could not be
    // downloaded again. For chat files the asset name and the event id are the same string.
    m_pendingDownloads.append(name);
    vx::proto::message::ClientMessage message;
    message.mutable_getassetrequest()->set_name(name.toStdString());
    // The listeners have to be in place before sendMessage below, so that no answer is missed.
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // Listener callbacks have no context object that would disconnect them, unlike the connect()
    // below, so they check for themselves whether the service still exists.
    QPointer<FileTransferService> self(this);
    dispatcher->listener().addListener<vx::proto::asset::GetAssetResponse>(
            ServerMessage::kGetAssetResponse,
            [self, name, fileName, openDirectly](const vx::proto::asset::GetAssetResponse &response) {
                if (self)
                    self->downloadUrl(self->downloadAddress(QString::fromStdString(response.url())), fileName, name,
                                      openDirectly, response.fileasset().size());
            });
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [self, name](const vx::proto::base::Failure &failure) {
                qCCritical(lcFileTransferService).noquote()
                        << "getAssetRequest failed:" << QString::fromStdString(failure.message());
                if (self)
                    self->endDownload(name);
            });
    // This is the path that tells the user; the Failure listener above writes to the log only.
    connect(dispatcher, &ServerMessageDispatcher::requestFailed, this, [this, name](const QString &reason) {
        emit m_toastService->warning(lcFileTransferService(), reason, QString(), 5000);
        endDownload(name);
    });
    dispatcher->sendMessage(message);
}

// Ends a transfer for the interface: the progress goes back to 0 before the end is announced.
// Voicemails, recordings and faxes come with an empty id, which was never in the list; the signals
// are emitted all the same.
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
    // The three requests differ only in the two flags: play hands the address to the player,
    // openInApp opens the file once it is saved, and neither just saves it. The raw pointer is
    // good for as long as the connection, which ends with the entry that sends the signal.
    connect(entry, &data::AudioEntry::doDownload, this, [this, entry] { fetchAudioEntry(entry, false, false); });
    connect(entry, &data::AudioEntry::doOpenInApp, this, [this, entry] { fetchAudioEntry(entry, false, true); });
    connect(entry, &data::AudioEntry::doPlay, this, [this, entry] { fetchAudioEntry(entry, true, false); });
    connect(entry, &data::AudioEntry::doStop, this, [this, entry] { emit doStopAudio(entry); });
}

QString FileTransferService::assetPathForAudioEntry(data::AudioEntry *entry) const
{
    if (auto *voicemail = qobject_cast<data::VoicemailEntry *>(entry)) {
        // Tests for null, not for empty: only an entry without a mailbox of its own falls back to
        // the account's.
        const QString mailbox =
                !voicemail->mailbox().isNull() ? voicemail->mailbox() : account()->userInfo().voicemailbox().mailbox();
        // Mailbox "20" and id "7" give "voicemail/20/7". Passing both to one arg() call fills them
        // in a single pass, so a percent sign with a digit inside a value is not taken for a
        // placeholder.
        return QStringLiteral("voicemail/%1/%2").arg(mailbox, voicemail->id());
    }
    if (auto *record = qobject_cast<data::recording::Record *>(entry))
        return QStringLiteral("recording/%1/%2/%3").arg(record->id(), record->rule(), record->file());
    // Neither voicemail nor recording: there is no path for it.
    return {};
}

void FileTransferService::fetchAudioEntry(data::AudioEntry *entry, bool play, bool openInApp)
{
    vx::proto::message::ClientMessage message;
    message.mutable_getassetrequest()->set_name(assetPathForAudioEntry(entry).toStdString());
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // The entry may be deleted while the answer is on its way; both callbacks that touch it check
    // this pointer.
    QPointer<data::AudioEntry> target(entry);
    QPointer<FileTransferService> self(this);
    // Only logs; the toast and the reset of the entry's state are in the requestFailed handler.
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
                // Set before playback is requested, so that a receiver of doPlayAudio finds the
                // address on the entry.
                target->setUrl(address);
                // Playing saves nothing to the download folder; the player gets the entry with its
                // address.
                if (play)
                    emit self->doPlayAudio(target);
                else
                    self->downloadUrl(address, QString(), QString(), openInApp, response.fileasset().size());
            });
    dispatcher->sendMessage(message);
}

void FileTransferService::connectFaxDownload(const data::JournalEntryPtr &journalEntry)
{
    // The selection may also change to nothing.
    if (!journalEntry)
        return;
    // Only the name goes into the lambda. A shared pointer kept by a connection on the entry
    // itself would keep that entry alive for good.
    const QString name = journalEntry->name;
    // Selecting the same entry again would otherwise add a second connection, and one click would
    // fetch the fax twice.
    disconnect(journalEntry.data(), &data::JournalEntry::doDownloadFax, this, nullptr);
    connect(journalEntry.data(), &data::JournalEntry::doDownloadFax, this, [this, name] {
        // Looked up at the click, so the download works on the entry the store holds by then,
        // which may be gone.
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
    // A call chain with the id "12" asks for "faxserver/received/12.pdf".
    message.mutable_getassetrequest()->set_name(QStringLiteral("faxserver/received/%1.pdf").arg(chainId).toStdString());
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    QPointer<FileTransferService> self(this);
    // The file name is left empty, so openTarget takes it from the address. The fax is opened as
    // soon as it is saved, and there is no event id to report.
    dispatcher->listener().addListener<vx::proto::asset::GetAssetResponse>(
            ServerMessage::kGetAssetResponse, [self](const vx::proto::asset::GetAssetResponse &response) {
                if (self)
                    self->downloadUrl(self->downloadAddress(QString::fromStdString(response.url())), QString(),
                                      QString(), true, response.fileasset().size());
            });
    connect(dispatcher, &ServerMessageDispatcher::requestFailed, this, [this] {
        emit m_toastService->warning(lcFileTransferService(), tr("You're offline, download failed."),
                                     QStringLiteral("sendGetAssetRequestFailed"), 5000);
    });
    dispatcher->sendMessage(message);
}

// --- HTTP ---

namespace {

// The most of a body that waits in memory: the network layer holds no more
// before it is written to the file.
constexpr qint64 kReadBufferSize = 256 * 1024;

} // namespace

// The state of one transfer. The lambdas on the reply hold it together through a shared pointer,
// so it lives until the reply and its connections are gone.
struct FileTransferService::Download
{
    // Empty for audio entries and faxes; the name then comes from the address.
    QString fileName;
    QString eventId;
    bool openDirectly = false;
    // Decides whether a length or a further piece is admitted, starting from the size the server
    // announced with the address.
    util::DownloadBudget budget;
    // Empty until openTarget has accepted the folder; the budget checks the free space there for
    // each piece.
    QString folder;
    // Set once the empty placeholder file exists. Not empty therefore means there is a file to
    // remove after a failure.
    QString path;
    // Null until the first bytes arrive, or until the end for an empty body.
    std::unique_ptr<QSaveFile> file;
    // Bytes the file has accepted, which the budget and the final length check go by.
    qint64 written = 0;
    // A failure was reported: the reply was stopped and nothing is left.
    bool failed = false;
};

void FileTransferService::downloadUrl(const QUrl &url, const QString &fileName, const QString &eventId,
                                      bool openDirectly, qint64 announcedSize)
{
    // No reply will exist to finish, so the transfer has to be ended here.
    if (url.isEmpty()) {
        qCWarning(lcFileTransferService) << "URL to file is not set";
        endDownload(eventId);
        return;
    }
    auto download = std::make_shared<Download>();
    download->fileName = fileName;
    download->eventId = eventId;
    download->openDirectly = openDirectly;
    download->budget = util::DownloadBudget(announcedSize);

    // The body goes to the file as it comes; the network layer holds only
    // what has not been written yet. Over HTTP/2 the layer would go on
    // taking the body into memory whatever the reader has taken, so the
    // download asks for HTTP/1.1, whose socket waits for the reader.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    QNetworkReply *reply = m_networkManager->get(request);
    reply->setReadBufferSize(kReadBufferSize);
    // Qt sets no limit on a transfer that stops moving: a download without
    // bytes for the stall time is given up.
    auto *stall = new QTimer(reply);
    // Runs out once per silence; each progress signal starts it anew.
    stall->setSingleShot(true);
    stall->setInterval(ChatSenderInterface::stallTimeout());
    // The abort finishes the reply with an error, so a stalled download takes the ordinary error
    // path in saveDownload.
    connect(stall, &QTimer::timeout, reply, &QNetworkReply::abort);
    // Started before the first byte, so a server that never answers is given up as well.
    stall->start();
    // A length beyond the announced size, or one (or an announced size) that
    // would not leave the reserve free, ends the download before its body
    // comes.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, download] {
        if (download->failed)
            return;
        // A missing header converts to 0, which stands for an unknown length; a negative one is
        // raised to 0.
        const qint64 length = qMax<qint64>(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        // Asked for directly, since openTarget has usually not run yet and the Download has no
        // folder then.
        const QString folder = downloadFolder();
        switch (download->budget.admitStart(length, folder)) {
        case util::DownloadBudget::Fits:
            return;
        case util::DownloadBudget::TooLarge:
            qCWarning(lcFileTransferService) << "Download of" << length << "bytes is larger than allowed";
            break;
        case util::DownloadBudget::NoRoom:
            qCWarning(lcFileTransferService) << "Download does not fit into" << folder << "beside its reserve";
            break;
        }
        // Reached only by the two refusals, as Fits has returned above.
        failDownload(reply, *download, tr("Download failed.", "downloadFailed"), QString());
    });
    // The result can be ignored: on failure writeArrived has already reported it and set the
    // failed flag.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, download] { writeArrived(reply, *download); });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, stall, eventId, download](qint64 received, qint64 total) {
                // A failure aborts the reply from its readyRead, which ends the
                // download at once; the progress of the piece that failed comes
                // after that and must not show the ended download as running.
                if (download->failed)
                    return;
                // Comes before the test of the total, so that a body of unknown length also counts
                // as moving.
                stall->start();
                // Without a known total there is no fraction to show.
                if (total <= 0)
                    return;
                // 50 of 200 bytes give 0.25. The bounds hold the value between 0 and 1 even if
                // more arrives than the total said.
                emit fileAssetTransferProgressChanged(eventId,
                                                      float(qBound(0.0, double(received) / double(total), 1.0)));
            });
    // Emitted after success, error and abort alike, which makes it the one place where a started
    // reply ends its transfer. The file is saved first, so its signal comes before downloadEnded.
    connect(reply, &QNetworkReply::finished, this, [this, reply, download] {
        saveDownload(reply, *download);
        endDownload(download->eventId);
    });
}

QString FileTransferService::downloadFolder()
{
    // The setting holds a URL, so the default is turned into one too and both take the same way
    // back to a path.
    const QString fallback =
            QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).toString();
    // Read anew on each call; a changed folder applies to the next download without a restart.
    const QUrl folder(m_settingsStore->value(kDownloadFolderKey, fallback).toString());
    // A URL that is not a local file gives an empty string, which openTarget reports as no folder
    // configured.
    return QDir::toNativeSeparators(folder.toLocalFile());
}

void FileTransferService::failDownload(QNetworkReply *reply, Download &download, const QString &toast,
                                       const QString &tag)
{
    // Has to come before the abort below, which emits finished at once: saveDownload then sees the
    // flag and neither shows a second toast nor touches the file.
    download.failed = true;
    if (download.file) {
        // Discards the temporary file with the part written so far; the placeholder under the
        // final name is a separate file, removed next.
        download.file->cancelWriting();
        download.file.reset();
    }
    if (!download.path.isEmpty())
        QFile::remove(download.path);
    emit m_toastService->warning(lcFileTransferService(), toast, tag, 5000);
    // Not the case when saveDownload calls this after the end. For a running reply the abort also
    // leads to endDownload, through the finished handler.
    if (reply->isRunning())
        reply->abort();
}

// Chooses the folder and name and opens the file for writing. On false, failDownload has already
// been called, so the caller only has to stop.
bool FileTransferService::openTarget(QNetworkReply *reply, Download &download)
{
    const QString folder = downloadFolder();
    if (folder.isEmpty()) {
        const QString text = tr("Failed to download file, no download folder configured!");
        qCCritical(lcFileTransferService).noquote() << text;
        failDownload(reply, download, text, kDownloadFolderMissing);
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        const QString text =
                tr("Failed to download file, the configured target folder \"%1\" does not exist!").arg(folder);
        qCCritical(lcFileTransferService).noquote() << text;
        failDownload(reply, download, text, kDownloadFolderMissing);
        return false;
    }
    download.folder = folder;

    // The name comes from a peer or the server: made safe, it is one name in
    // the download folder, never a path leading out of it.
    QString name = download.fileName.isEmpty() ? reply->request().url().path(QUrl::FullyDecoded) : download.fileName;
    name = util::FileUtil::sanitizeFileName(name);
    // Turns "message.wav16" into "message.wav".
    if (name.endsWith(QLatin1String(".wav16")))
        name.chop(2);

    // The unique name is taken at once; the body then replaces that empty
    // file in one step, so a failed download leaves nothing behind.
    const std::unique_ptr<QFile> reserved = util::FileUtil::createUniqueFile(QStringLiteral("%1/%2").arg(folder, name));
    if (!reserved) {
        qCDebug(lcFileTransferService).noquote() << "I/O error: no file could be created in" << folder;
        failDownload(reply, download, tr("Download failed.", "downloadFailed"), QString());
        return false;
    }
    // Recorded as soon as the placeholder exists, so that each later failure removes it. Taken
    // from the created file, as its unique name can differ from the one asked for.
    download.path = QFileInfo(reserved->fileName()).absoluteFilePath();
    // Closed before it is replaced, since some platforms do not let a file be replaced while it is
    // open.
    reserved->close();
    // Writes to a temporary file and puts it under the final name only on commit(); until then the
    // user sees just the empty placeholder.
    download.file = std::make_unique<QSaveFile>(download.path);
    if (!download.file->open(QIODevice::WriteOnly)) {
        qCDebug(lcFileTransferService).noquote()
                << "I/O error" << download.file->errorString() << download.file->error();
        failDownload(reply, download, tr("Download failed.", "downloadFailed"), QString());
        return false;
    }
    return true;
}

// Moves what has arrived from the reply to the file. Called for each readyRead and once more from
// saveDownload for the rest. False means the transfer has failed and the failure was reported.
bool FileTransferService::writeArrived(QNetworkReply *reply, Download &download)
{
    if (download.failed)
        return false;
    // The target is opened on the first call, so a download refused for its length, or one that
    // never gets an answer, creates no file.
    if (!download.file && !openTarget(reply, download))
        return false;
    while (reply->bytesAvailable() > 0) {
        const QByteArray chunk = reply->read(kReadBufferSize);
        // Nothing read although bytes were reported: leaving the loop keeps it from spinning
        // forever.
        if (chunk.isEmpty())
            break;
        // The server chose the address: it gets no more room than it
        // announced, and never the last free bytes of the disk.
        const util::DownloadBudget::Verdict verdict =
                download.budget.admitMore(download.written, chunk.size(), download.folder);
        if (verdict != util::DownloadBudget::Fits) {
            if (verdict == util::DownloadBudget::TooLarge)
                qCWarning(lcFileTransferService)
                        << "Download is larger than allowed, stopped after" << download.written << "bytes";
            else
                qCWarning(lcFileTransferService) << "Download stopped after" << download.written
                                                 << "bytes: its reserve of free space is left in" << download.folder;
            failDownload(reply, download, tr("Download failed.", "downloadFailed"), QString());
            return false;
        }
        // A short write, as on a full disk, counts as a failure just like an error.
        if (download.file->write(chunk) != chunk.size()) {
            qCDebug(lcFileTransferService).noquote()
                    << "I/O error" << download.file->errorString() << download.file->error();
            failDownload(reply, download, tr("Download failed.", "downloadFailed"), QString());
            return false;
        }
        // Counted only after the write has succeeded, so the number matches what is in the file.
        download.written += chunk.size();
    }
    return true;
}

void FileTransferService::saveDownload(QNetworkReply *reply, Download &download)
{
    // This runs inside one of the reply's own signals, so the reply must not be deleted directly.
    // The stall timer is its child and goes with it.
    reply->deleteLater();
    // failDownload has already cleaned up and told the user.
    if (download.failed)
        return;
    // Network and HTTP errors as well as the stall timer's abort. The clean-up matches
    // failDownload's, but the toast names the file from the address.
    if (reply->error() != QNetworkReply::NoError) {
        if (download.file)
            download.file->cancelWriting();
        download.file.reset();
        if (!download.path.isEmpty())
            QFile::remove(download.path);
        emit m_toastService->warning(
                lcFileTransferService(),
                tr("Failed to download file %1").arg(reply->request().url().fileName(QUrl::FullyDecoded)), QString(),
                5000);
        qCDebug(lcFileTransferService).noquote() << "Download failed. Server Error:" << reply->errorString();
        return;
    }
    // The rest of the body (and the file of an empty one).
    if (!writeArrived(reply, download))
        return;
    // A connection that ends without a length ends the body as well: one
    // closed early by the server or cut by a proxy looks finished. Shorter
    // than announced, it is not the file.
    const qint64 length = qMax<qint64>(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    // Checked before the commit, so an incomplete body never appears under the final name.
    if (download.budget.endedShort(download.written, length)) {
        qCWarning(lcFileTransferService) << "Download ended after" << download.written << "bytes, short of"
                                         << qMax(length, download.budget.announcedSize());
        failDownload(reply, download, tr("Download failed.", "downloadFailed"), QString());
        return;
    }
    // Taken out of the shared state: the file object is destroyed at the end of this function, not
    // when the last lambda goes.
    const std::unique_ptr<QSaveFile> file = std::move(download.file);
    // Replaces the placeholder with the finished file. If that fails the placeholder is still
    // there and has to be removed by hand.
    if (!file->commit()) {
        qCDebug(lcFileTransferService).noquote() << "I/O error" << file->errorString() << file->error();
        QFile::remove(download.path);
        emit m_toastService->warning(lcFileTransferService(), tr("Download failed.", "downloadFailed"), QString(),
                                     5000);
        return;
    }
    // Another program may have removed the file right after the commit; a path is announced only
    // if something is there.
    if (!QFileInfo::exists(download.path)) {
        emit m_toastService->warning(lcFileTransferService(), tr("Download failed.", "downloadFailed"), QString(),
                                     5000);
        return;
    }
    // Exactly one of the two signals is emitted per saved file, so a receiver that wants both
    // cases has to connect to both.
    if (download.openDirectly)
        emit openFile(download.path, download.eventId);
    else
        emit fileDownloaded(download.path, download.eventId);
}

} // namespace service
