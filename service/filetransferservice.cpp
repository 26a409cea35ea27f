#include "service/filetransferservice.h"

#include <QLoggingCategory>
#include <QPointer>

#include "base.pb.h"
#include "cmd/xmppuser/userinfo.h"
#include "data/account.h"
#include "data/environment.h"
#include "data/recording/record.h"
#include "data/voicemailentry.h"
#include "message.pb.h"
#include "service/connectionservice.h"
#include "service/journalservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/toastservice.h"

Q_LOGGING_CATEGORY(lcFileTransferService, "service.FileTransferService")

namespace service {

using vx::proto::message::ServerMessage;

FileTransferService::FileTransferService() = default;

FileTransferService::~FileTransferService() = default;

void FileTransferService::initialize()
{
    AbstractService::initialize();
    m_toastService = registry()->get<ToastService>();
    m_connectionService = registry()->get<ConnectionService>();
    auto journal = registry()->get<JournalService>();
    connect(journal.data(), &JournalService::newRecord, this,
            [this](data::recording::Record *record) { connectAudioEntry(record); });
    connect(journal.data(), &JournalService::newVoicemailEntry, this,
            [this](data::VoicemailEntry *entry) { connectAudioEntry(entry); });
}

void FileTransferService::connectAudioEntry(data::AudioEntry *entry)
{
    if (!entry)
        return;
    connect(entry, &data::AudioEntry::doDownload, this, [this, entry] { fetchAudioEntry(entry, false, false); });
    connect(entry, &data::AudioEntry::doOpenInApp, this, [this, entry] { fetchAudioEntry(entry, false, true); });
    connect(entry, &data::AudioEntry::doPlay, this, [this, entry] { fetchAudioEntry(entry, true, false); });
    connect(entry, &data::AudioEntry::doStop, this, [this, entry] { emit doStopAudio(entry); });
}

QString FileTransferService::assetPathForAudioEntry(data::AudioEntry *entry) const
{
    if (auto *voicemail = qobject_cast<data::VoicemailEntry *>(entry)) {
        const QString mailbox = !voicemail->mailbox().isNull()
                ? voicemail->mailbox()
                : account()->userInfo().voicemailbox().mailbox();
        return QStringLiteral("voicemail/%1/%2").arg(mailbox, voicemail->id());
    }
    if (auto *record = qobject_cast<data::recording::Record *>(entry))
        return QStringLiteral("recording/%1/%2/%3").arg(record->id(), record->rule(), record->file());
    return {};
}

QUrl FileTransferService::downloadAddress(const QString &url) const
{
    QUrl address(url, QUrl::TolerantMode);
    address.setScheme(QStringLiteral("https"));
    // The server may be named with its port ("host:port").
    const QUrl server(QStringLiteral("https://") + account()->environment()->loginDetailsServer(), QUrl::StrictMode);
    address.setHost(server.host());
    if (server.port() != -1)
        address.setPort(server.port());
    return address;
}

void FileTransferService::fetchAudioEntry(data::AudioEntry *entry, bool play, bool openInApp)
{
    Q_UNUSED(openInApp)
    vx::proto::message::ClientMessage message;
    message.mutable_getassetrequest()->set_name(assetPathForAudioEntry(entry).toStdString());
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, nullptr);
    QPointer<data::AudioEntry> target(entry);
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [this, target, play](const vx::proto::base::Failure &failure) {
                qCWarning(lcFileTransferService).noquote()
                        << "getAssedRequest failed:" << QString::fromStdString(failure.message());
                emit m_toastService->warning(lcFileTransferService(),
                                             play ? tr("Unable to start audio playback.") : tr("Download failed."),
                                             QStringLiteral("getAssetRequestFailed"), 5000);
                if (target)
                    target->setState(data::AudioEntry::Stopped);
            });
    dispatcher->listener().addListener<vx::proto::asset::GetAssetResponse>(
            ServerMessage::kGetAssetResponse,
            [this, target, play](const vx::proto::asset::GetAssetResponse &response) {
                if (!target)
                    return;
                target->setUrl(downloadAddress(QString::fromStdString(response.url())));
                if (play)
                    emit doPlayAudio(target);
                // Saving the file (download, open in the default player)
                // belongs to the chat side of this service.
            });
    dispatcher->sendMessage(message);
}

} // namespace service
