/*
 * Sends messages, templates and files of WhatsApp conversations to the server and turns the
 * server's WhatsApp events into stored entries. Each request builds a ClientMessage and gives it
 * to a new ServerMessageDispatcher, whose listeners take the answer; a failed send ends in a
 * warning through the toast service. The send methods write no entry themselves: entries are
 * created in onWhatsappEvents alone. The selected entry, the templates and the files to send come
 * from the controller, which initialize has to find before anything else is called.
 */
#include "service/messenger/whatsappservice.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include "data/account.h"
#include "data/chat/filetransferinfolistmodel.h"
#include "data/environment.h"
#include "data/messenger/whatsappjournal.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/connectionservice.h"
#include "service/eventservice.h"
#include "service/journal/journalservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/store/whatsappstore.h"
#include "service/toastservice.h"
#include "service/whatsappcontrollerinterface.h"

Q_LOGGING_CATEGORY(lcWhatsappService, "service.WhatsappService")

namespace service {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

WhatsappService::WhatsappService() = default;
WhatsappService::~WhatsappService() = default;

void WhatsappService::initialize()
{
    // The controller is found by the interface it implements, so this class needs no link to the
    // concrete type. The first match wins.
    for (const auto &service : registry()->sortedServices()) {
        if (auto *controller = dynamic_cast<WhatsappControllerInterface *>(service.data())) {
            m_controllerService = service;
            m_controller = controller;
            break;
        }
    }
    // qFatal ends the process here, which is why the methods below use m_controller without
    // testing it.
    if (!m_controller)
        qFatal("No such service: %s", "ui::WhatsappController");
    m_connectionService = registry()->get<ConnectionService>();
    m_store = registry()->get<store::WhatsappStore>();
    m_journalService = registry()->get<JournalService>();
    m_toastService = registry()->get<ToastService>();
    m_network = new QNetworkAccessManager(this);
    m_eventService = registry()->get<EventService>();
    // Subscribed last: onWhatsappEvents uses the store, the journal service and the controller,
    // and they are set by this point.
    m_eventService->subscribe(this, &WhatsappService::onWhatsappEvents, EventService::PayloadWhatsappEntry);
}

void WhatsappService::warn(const QString &text, const QString &tag)
{
    emit m_toastService->warning(lcWhatsappService(), text, tag, 5000);
}

QString WhatsappService::target(const QString &team, const QString &number, const QString &suffix) const
{
    // For team "x", a number cleaned to "123" and the suffix "/assets" this gives
    // "x/whatsapp/tel-123/assets". The send methods all build their address here, so that numbers
    // get the same cleanup throughout.
    return QStringLiteral("%1/whatsapp/tel-%2").arg(team, m_controller->cleanupNumber(number)) + suffix;
}

void WhatsappService::sendMessage(const QString &queue, const QString &number, const QString &message)
{
    if (number.isEmpty() || message.isEmpty()) {
        qCDebug(lcWhatsappService) << "Number or message is empty, can not send whatsapp message";
        return;
    }
    if (refuseTooLong(message))
        return;
    ClientMessage msg;
    auto *request = msg.mutable_sendmessagerequest();
    request->set_target(target(data::resource::queuePathOf(queue), number).toStdString());
    request->mutable_textmessage()->set_message(message.toStdString());
    // Created on the heap with this service as parent, because the answer comes after this
    // function has returned.
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->listener().addListener<vx::proto::chat::SendMessageResponse>(
            ServerMessage::kSendMessageResponse, [](const vx::proto::chat::SendMessageResponse &) {});
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [this](const vx::proto::base::Failure &failure) {
                qCDebug(lcWhatsappService)
                        << "Sending whatsapp message failed" << QString::fromStdString(failure.message());
                warn(tr("Can't send whatsapp message"), QStringLiteral("sendMessageFailed"));
            });
    dispatcher->sendMessage(msg);
}

// True means the text was refused and the user already told, so callers simply return.
bool WhatsappService::refuseTooLong(const QString &text)
{
    // The view refuses such a text before it comes here; a caller that does
    // not is refused the same way.
    if (fitsMessageLength(text))
        return false;
    qCWarning(lcWhatsappService) << "Refusing a messenger text of" << text.size() << "characters";
    warn(tr("Note text is too long, max %1 characters!").arg(MaxMessageLength), QStringLiteral("NoteTooLong"));
    return true;
}

void WhatsappService::sendTemplate(const QString &number)
{
    if (number.isEmpty()) {
        qCDebug(lcWhatsappService) << "No number given, can not send whatsapp template message";
        return;
    }
    // Unlike in sendMessage, the template and its team come from the controller's current
    // selection, read at the moment of the call; only the number is passed in.
    const data::WhatsappTemplatePtr selected = m_controller->selectedTemplate();
    if (!selected) {
        qCDebug(lcWhatsappService) << "No template selected, can not send whatsapp template message";
        return;
    }
    ClientMessage msg;
    auto *request = msg.mutable_sendtemplatedmessagerequest();
    request->set_target(target(m_controller->selectedTeam(), number).toStdString());
    request->set_template_id(selected->id().toStdString());
    // The value sent is the placeholder's example() as it stands now. onGetTemplatesResponse first
    // fills it from the server, so a value meant for this recipient has to be put there before
    // this call.
    for (const auto &placeholder : selected->placeholders()->placeholders()) {
        if (!placeholder)
            continue;
        auto *value = request->add_placeholder_values();
        value->set_key(placeholder->key().toStdString());
        value->set_value(placeholder->example().toStdString());
    }
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->listener().addListener<vx::proto::whatsapp::SendTemplatedMessageResponse>(
            ServerMessage::kSendTemplatedMessageResponse,
            [this](const vx::proto::whatsapp::SendTemplatedMessageResponse &response) {
                // A refusal can come in two ways, as this response with OUTCOME_ERROR or as a
                // general Failure, and both lead to the same warning.
                if (response.outcome() != vx::proto::whatsapp::SendTemplatedMessageResponse::OUTCOME_ERROR)
                    return;
                qCDebug(lcWhatsappService) << "Sending templated whatsapp message failed";
                warn(tr("Can't send templated whatsapp message"), QStringLiteral("sendTemplatedMessageFailed"));
            });
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, [this](const vx::proto::base::Failure &failure) {
                qCDebug(lcWhatsappService)
                        << "Sending templated message failed" << QString::fromStdString(failure.message());
                warn(tr("Can't send templated whatsapp message"), QStringLiteral("sendTemplatedMessageFailed"));
            });
    dispatcher->sendMessage(msg);
}

void WhatsappService::sendGetTemplatesRequest()
{
    ClientMessage msg;
    msg.mutable_gettemplatesrequest();
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    // No Failure listener is registered, so on a failed request the controller keeps the templates
    // it has.
    dispatcher->listener().addListener<vx::proto::whatsapp::GetTemplatesResponse>(
            ServerMessage::kGetTemplatesResponse,
            [this](const vx::proto::whatsapp::GetTemplatesResponse &response) { onGetTemplatesResponse(response); });
    dispatcher->sendMessage(msg);
}

void WhatsappService::onGetTemplatesResponse(const vx::proto::whatsapp::GetTemplatesResponse &response)
{
    using Response = vx::proto::whatsapp::GetTemplatesResponse;
    if (response.outcome() == Response::OUTCOME_ERROR) {
        qCWarning(lcWhatsappService) << "Could not get whatsapp templates from server";
        return;
    }
    if (response.outcome() != Response::OUTCOME_SUCCESS)
        return;
    QList<data::WhatsappTemplatePtr> templates;
    for (const auto &server : response.templates()) {
        QList<data::WhatsappTemplatePlaceholderPtr> placeholders;
        for (const auto &placeholder : server.placeholders())
            placeholders.append(data::WhatsappTemplatePlaceholder::create(
                    QString::fromStdString(placeholder.key()), QString::fromStdString(placeholder.example())));
        // The body is shown as styled text: the server's text is escaped,
        // its line feeds become line breaks.
        QString body = QString::fromStdString(server.body()).toHtmlEscaped();
        body.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        // States 1 to 3 are taken over as they are and others become 0: 2 stays 2, 7 turns into 0.
        // Category works alike, with 1 for marketing, 2 for utility and 0 for the rest.
        const int state = server.state() >= 1 && server.state() <= 3 ? int(server.state()) : 0;
        const int category = server.category() == vx::proto::whatsapp::Template::MARKETING ? 1
                             : server.category() == vx::proto::whatsapp::Template::UTILITY ? 2
                                                                                           : 0;
        templates.append(data::WhatsappTemplate::create(
                QString::fromStdString(server.id()), QString::fromStdString(server.caption()), body,
                QString::fromStdString(server.language()), placeholders, state, category));
    }
    // An empty list is set as well, replacing the former one. The selection follows afterwards,
    // since it goes by a caption from the new list.
    m_controller->setTemplates(templates);
    if (!templates.isEmpty())
        m_controller->selectTemplate(templates.first()->caption());
}

void WhatsappService::markHandledByEventId(const QString &eventId)
{
    // Read before the row is changed, as the value to return to if the server fails; -1 stands in
    // when the entry is unknown.
    const auto before = m_store->entryByName(eventId);
    const qint64 previous = before ? before->handled() : -1;
    // The time serves as the handled value and also as the token by which the failure handler
    // recognises its own mark. With mark 1000 and a later mark 1010 on the same row, the handler
    // finds 1010 and leaves it.
    const qint64 mark = QDateTime::currentSecsSinceEpoch();
    m_store->setHandled(eventId, mark);

    ClientMessage msg;
    auto *annotation = msg.mutable_updatejournalannotationrequest()->mutable_annotation();
    annotation->set_record(eventId.toStdString());
    annotation->set_handled(true);
    annotation->set_handled_type(vx::proto::call::JournalAnnotation::HANDLED);
    auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
    dispatcher->listener().addListener<vx::proto::call::UpdateJournalAnnotationResponse>(
            ServerMessage::kUpdateJournalAnnotationResponse,
            [](const vx::proto::call::UpdateJournalAnnotationResponse &) {});
    // A mark the server never took is taken back, unless the row was marked
    // otherwise meanwhile.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
            [this, eventId, previous, mark](const QString &reason, int) {
                // Read again, because the row may have changed or gone between request and
                // failure.
                const auto now = m_store->entryByName(eventId);
                if (!now || now->handled() != mark)
                    return;
                qCDebug(lcWhatsappService)
                        << "Handled mark failed for" << eventId << reason << ", restoring" << previous;
                m_store->setHandled(eventId, previous);
                // The store and the controller's selected entry are set back separately, then the
                // journal is refreshed to show the restored value.
                if (const auto selected = m_controller->selectedEntry(); selected && selected->name() == eventId)
                    selected->setHandled(previous);
                m_journalService->refreshJournal(false);
            });
    dispatcher->sendMessage(msg);
}

void WhatsappService::markConversationHandled()
{
    const auto entry = m_controller->selectedEntry();
    if (!entry)
        return;
    const QString team = data::resource::queuePathOf(entry->target());
    // The names are collected before the loop, since each pass marks a row and so changes what
    // unhandledNames would return. Three open entries mean three requests, each restored by itself
    // if it fails.
    const QStringList names = m_store->unhandledNames(entry->number(), team);
    for (const QString &name : names)
        markHandledByEventId(name);
}

void WhatsappService::sendFiles(const QString &eventId, const QString &queue, const QString &number,
                                const QString &message)
{
    // Checked once for all files, as the same text becomes the description of each one.
    if (refuseTooLong(message))
        return;
    const QString parent = target(data::resource::queuePathOf(queue), number, QStringLiteral("/assets"));
    // Each file goes its own way: a bad one is reported and passed over, and the rest are still
    // sent. Per file, the server first creates an asset and answers with an address, and
    // uploadAsset then sends the bytes there.
    for (const util::FileTransferInfo &info : m_controller->fileTransferInfoModel()->infos()) {
        // Without a local path there is no file to fall back on, so a pasted image must bring both
        // its preview and its scaled bytes; an entry with a path must point to a regular file.
        const bool pasted = info.localFilePath.isEmpty();
        if (pasted ? info.previewImage.isEmpty() || info.scaledAndCompressedImage.isEmpty()
                   : !QFileInfo(info.localFilePath).isFile()) {
            warn(tr("Can't send file, it's not a regular file"), QString());
            continue;
        }
        // The limit applies to the size noted in the info, before a byte is read into memory; a
        // file of exactly MaxFileSize passes.
        if (info.fileSize > MaxFileSize) {
            warn(tr("Can't send file, it's too large"), QString());
            continue;
        }
        QByteArray content;
        // Scaled bytes take precedence, also when there is a local file, which is then not read.
        if (!info.scaledAndCompressedImage.isEmpty()) {
            content = info.scaledAndCompressedImage;
        } else {
            // A file that cannot be read is not sent empty.
            QFile file(info.localFilePath);
            if (!file.open(QIODevice::ReadOnly)) {
                qCWarning(lcWhatsappService) << "Can't read file" << info.localFilePath << file.errorString();
                warn(tr("Can't send file"), QStringLiteral("sendFileFailed"));
                continue;
            }
            content = file.readAll();
        }
        // Shared, because the response listener keeps the bytes until the server has named the
        // address, after this loop has moved on.
        auto buffer = QSharedPointer<QBuffer>::create();
        if (!buffer->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qCWarning(lcWhatsappService) << "Can't write tmp file";
            warn(tr("Can't send file"), QStringLiteral("sendFileFailed"));
            continue;
        }
        buffer->write(content);
        buffer->close();

        ClientMessage msg;
        auto *request = msg.mutable_createassetrequest();
        request->set_parent(parent.toStdString());
        auto *asset = request->mutable_fileasset();
        asset->set_display_name(info.sanitizedFileName.toStdString());
        asset->set_preview(info.previewImage.constData(), size_t(info.previewImage.size()));
        asset->set_description(message.toStdString());
        auto *dispatcher = new ServerMessageDispatcher(m_connectionService, this);
        dispatcher->listener().addListener<vx::proto::asset::CreateAssetResponse>(
                ServerMessage::kCreateAssetResponse,
                [this, eventId, buffer](const vx::proto::asset::CreateAssetResponse &response) {
                    uploadAsset(eventId, QString::fromStdString(response.url()), buffer);
                });
        dispatcher->listener().addListener<vx::proto::base::Failure>(
                ServerMessage::kFailure, [this](const vx::proto::base::Failure &failure) {
                    qCDebug(lcWhatsappService) << "Sending file failed" << QString::fromStdString(failure.message());
                    warn(tr("Can't send file"), QStringLiteral("sendFileFailed"));
                });
        dispatcher->sendMessage(msg);
    }
}

void WhatsappService::uploadAsset(const QString &eventId, const QString &address,
                                  const QSharedPointer<QIODevice> &buffer)
{
    const QUrl url = account()->environment()->onLoginServer(address);
    if (!buffer->open(QIODevice::ReadOnly)) {
        qCDebug(lcWhatsappService) << "I/O error" << buffer->errorString();
        warn(tr("Can't send file"), QStringLiteral("sendFileFailed"));
        return;
    }
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"file\""));
    // The part takes the bytes themselves, so the buffer can be closed before the upload starts.
    part.setBody(buffer->readAll());
    buffer->close();
    multiPart->append(part);
    QNetworkReply *reply = m_network->post(QNetworkRequest(url), multiPart);
    // The upload reads from multiPart while it runs, so it has to live as long as the reply; as
    // the reply's child it is deleted with it.
    multiPart->setParent(reply);
    // 50 of 200 bytes are reported as 0.25, under the event id given to sendFiles; several files
    // of one call share that id.
    connect(reply, &QNetworkReply::uploadProgress, this, [this, eventId](qint64 sent, qint64 total) {
        // Without a known total there is no fraction to show.
        if (total > 0)
            emit fileAssetTransferProgressChanged(eventId, float(double(sent) / double(total)));
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // deleteLater rather than delete, since this runs inside a signal of the reply, and the
        // lines below still read its error.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qCWarning(lcWhatsappService).noquote()
                    << "File upload failed or canceled by user: "
                    << QString::fromLatin1(
                               QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()))
                    << reply->errorString();
            // An aborted transfer also arrives as an error, OperationCanceledError, and gets its
            // own text instead of a failure message.
            warn(reply->error() == QNetworkReply::OperationCanceledError ? tr("File transfer aborted")
                                                                         : tr("Can't send file"),
                 QStringLiteral("sendFileFailed"));
            return;
        }
        qCDebug(lcWhatsappService) << "Sucessfully uploaded file";
    });
}

void WhatsappService::updateLocalFile(const QString &name, const QString &localFile)
{
    // New file entries carry an empty localFile in their body, written by onWhatsappEvents; the
    // path is recorded here afterwards. A failed write is logged and not reported to the caller.
    if (!m_store->updateLocalFile(name, localFile))
        qCDebug(lcWhatsappService) << "Could not write localFile to DB";
}

QString WhatsappService::deliveryErrorText(int code)
{
    // QObject::tr looks these texts up under the QObject context, while tr() elsewhere in this
    // class uses the class's own; changing the call would change where the translations are
    // searched.
    switch (code) {
    case 0:
        return QObject::tr("Message failed. We were unable to authenticate the app user.");
    case 130429:
        return QObject::tr("Message failed. Cloud API message throughput has been reached.");
    case 130472:
        return QObject::tr("Message was not sent as part of an experiment.");
    case 131000:
        return QObject::tr("Message failed to send due to an unknown error.");
    case 131005:
        return QObject::tr("Message failed. Permission is either not granted or has been removed.");
    case 131008:
        return QObject::tr("Message failed. The request is missing a required parameter.");
    case 131009:
        return QObject::tr("Message failed. One or more parameter values are invalid.");
    case 131016:
        return QObject::tr("Message failed. A WhatsApp service is temporarily unavailable.");
    case 131026:
        return QObject::tr("Unable to deliver message.");
    case 131042:
        return QObject::tr("Message failed. There was an error related to your payment method.");
    case 131047:
        // The part "(do:openTemplateEditor)" is a link target inside the text; translations have
        // to carry it unchanged.
        return QObject::tr(
                "Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation.");
    case 131048:
        return QObject::tr(
                "Message failed to send because there are restrictions on how many messages can be sent from this phone number.");
    case 131049:
        return QObject::tr("This message was not delivered to maintain healthy ecosystem engagement.");
    case 131051:
        return QObject::tr("Message failed. Unsupported message type.");
    case 131052:
        return QObject::tr("Unable to download the media sent by the user.");
    case 131053:
        return QObject::tr("Unable to upload the media used in the message.");
    case 131056:
        return QObject::tr("Message failed. Too many messages sent from the sender phone number to the same "
                           "recipient phone number in a short period of time.");
    case 133004:
        return QObject::tr("Message failed. Server is temporarily unavailable.");
    case 135000:
        return QObject::tr("Message failed to send because of an unknown error with your request parameters.");
    default:
        return QObject::tr("Message failed to send. Something went wrong, please contact your admin.");
    }
}

void WhatsappService::onWhatsappEvents(const QList<vx::proto::event::Event> &events)
{
    QList<data::WhatsappEntryPtr> entries;
    QStringList numbers;
    for (const auto &event : events) {
        // Tested before the payload is read, because protobuf answers a request for the wrong
        // member with a default message and not with an error.
        if (event.payload().payload_case() != vx::proto::event::Payload::kWhatsappWhatsappEntry)
            continue;
        const auto &payload = event.payload().whatsapp_whatsappentry();
        using Payload = vx::proto::whatsapp::WhatsappEntry;
        // Reactions make no entry: they are left out of the store, the journal and the signal.
        if (payload.msg_case() == Payload::kReaction)
            continue;
        const qint64 seconds = event.update_time().seconds();
        auto entry = data::WhatsappEntry::create();
        QString text;
        QJsonObject json;
        data::WhatsappFileInfo file;
        // Fills text for the entry's message and json for its stored body. A type not handled here
        // still becomes an entry, with an empty text.
        switch (payload.msg_case()) {
        case Payload::kTextMessage:
            text = QString::fromStdString(payload.text_message().message());
            json.insert(QStringLiteral("msg"), text);
            break;
        case Payload::kTemplatedMessage:
            text = QString::fromStdString(payload.templated_message().template_body());
            // A body "Order {{1}} is ready" with key 1 and value 42 becomes "Order 42 is ready".
            for (const auto &value : payload.templated_message().placeholder_values())
                text.replace(QStringLiteral("{{%1}}").arg(QString::fromStdString(value.key())),
                             QString::fromStdString(value.value()), Qt::CaseSensitive);
            json.insert(QStringLiteral("msg"), text);
            break;
        case Payload::kFileAsset: {
            const auto &asset = payload.file_asset();
            // Built with an explicit length, since the preview is binary, and turned into Base64
            // below so that it can go into text and JSON.
            const QByteArray preview(asset.preview().data(), qsizetype(asset.preview().size()));
            file.objectName = QString::fromStdString(asset.object_name());
            file.displayName = QString::fromStdString(asset.display_name());
            file.size = asset.size();
            file.preview = preview.isEmpty() ? QString() : QString::fromLatin1(preview.toBase64());
            // The description goes into the file object and, below, into the body's msg; text
            // stays empty for files, so the entry's own msg does too.
            json.insert(QStringLiteral("file"),
                        QJsonObject{{QStringLiteral("objectName"), file.objectName},
                                    {QStringLiteral("displayName"), file.displayName},
                                    {QStringLiteral("fileSize"), QString::number(asset.size())},
                                    {QStringLiteral("preview"), QString::fromLatin1(preview.toBase64())},
                                    {QStringLiteral("description"), QString::fromStdString(asset.description())},
                                    {QStringLiteral("localFile"), QString()}});
            json.insert(QStringLiteral("msg"), QString::fromStdString(asset.description()));
            break;
        }
        case Payload::kErrorStatusMessage:
            text = deliveryErrorText(payload.error_status_message().whatsapp_code());
            entry->setType(data::WhatsappEntry::Error);
            // Error entries take the roster's "meta/system" identity as sender, which needs the
            // account; without one no sender is set here.
            if (account())
                entry->setSender(account()->roster()->resolveIdentity(QStringLiteral("meta/system"), QString()));
            json.insert(QStringLiteral("msg"), text);
            json.insert(QStringLiteral("isErrorMsg"), true);
            break;
        case Payload::kUnknownMessage:
            text = tr("Unknown message type: '%1'")
                           .arg(QString::fromStdString(payload.unknown_message().message_type()));
            json.insert(QStringLiteral("msg"), text);
            break;
        default:
            break;
        }
        entry->setFile(file);
        entry->setMsg(text);
        entry->setBody(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented)));
        // The event name identifies the entry from here on: markHandledByEventId finds the row by
        // it and sends it to the server as the record.
        entry->setName(QString::fromStdString(event.name()));
        entry->setSource(QString::fromStdString(event.source()));
        entry->setTarget(QString::fromStdString(event.target()));
        entry->setTime(QDateTime::fromSecsSinceEpoch(seconds));
        entry->setTimeNanos(event.update_time().nanos());
        entry->setWamid(QString::fromStdString(payload.wamid()));
        entry->setNumber(QString::fromStdString(payload.number()));
        entry->setDisplayName(QString::fromStdString(payload.display_name()));
        // A message an agent wrote counts as handled when it was written.
        if (entry->source().contains(QLatin1String("agents")))
            entry->setHandled(seconds);
        entries.append(entry);
        // Collected for each entry made, also those the store already has, so the check of the
        // open conversation below goes by what came in and not by what was new.
        numbers.append(entry->number());
    }

    // Only rows stored now are announced: a live event seen before is not.
    QList<data::WhatsappEntryPtr> inserted;
    // The store call comes first in the condition and so runs in every case; only the announcement
    // depends on its result, the account and the connection state. In another state the rows are
    // stored without a refresh or signal.
    if (m_store->storeEntries(entries, &inserted) && account()
        && account()->currentConnectionState() == data::Account::ConnectionFastForward) {
        m_journalService->refreshJournal(false);
        emit newWhatsappMessages(inserted);
    }

    const auto selected = m_controller->selectedEntry();
    if (!selected || !numbers.contains(selected->number()))
        return;
    const QString team = data::resource::queuePathOf(selected->target());
    // Without auto-scroll the shown journal stays as it is and only the last message is updated.
    // With it the list is emptied and filled again from the store, where the new entries were
    // written above.
    if (m_controller->autoScroll()) {
        data::ui::WhatsappJournal *journal = m_controller->journal();
        journal->clear();
        journal->setQuery(m_store->entriesForNumber(selected->number(), team));
    }
    m_controller->setLastMessage(m_store->lastMessage(selected->number(), team));
}

} // namespace service
