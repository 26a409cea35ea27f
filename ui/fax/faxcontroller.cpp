/*
 * Sends a document as a fax in two separate stages. doSendFaxFile copies the file, asks the server
 * for an asset, and uploads the copy by HTTP to the URL in the answer, which also names the job.
 * doSendFax later submits that job with its number and title. Between the stages, the number waits
 * under the job id until either the end of the upload or a job notice from the server claims it
 * and opens the fax dialog. The job on offer is held in three "current" fields, and late answers
 * clear them only if they still belong to the same job.
 */
#include "ui/fax/faxcontroller.h"

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTemporaryFile>

#include "asset.pb.h"
#include "cmd/base/success.h"
#include "cmd/faxserver/canceljob.h"
#include "cmd/faxserver/newjobinfo.h"
#include "cmd/faxserver/requestjobinfo.h"
#include "data/account.h"
#include "data/connectionstates.h"
#include "data/environment.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "service/connectionservice.h"
#include "service/iqdispatcher.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/toastservice.h"
#include "ui/textconverter.h"
#include "util/cmd/commandlistener.h"
#include "util/serviceref.h"
#include "util/ui/callback.h"

Q_LOGGING_CATEGORY(lcFaxController, "controller.FaxController")

namespace ui {

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

class FaxControllerPrivate
{
public:
    // Maps a job id to the number entered for it. Entries are added when the server has created
    // the asset, and taken out by whichever comes first, the finished upload or onRequestJobInfo,
    // so one entry opens the dialog once. A failed upload or a disconnect discards them.
    QHash<QString, QString> waitingFaxNumbers;
    util::ServiceRef<service::ConnectionService> connectionService;
    util::ServiceRef<service::ToastService> toastService;
    util::ServiceRef<TextConverter> textConverter;
    QNetworkAccessManager *networkAccessManager = nullptr;
    // The job that the dialog offers and that doSendFax() without arguments submits. An empty id
    // means there is none.
    QString currentFaxJobNumber;
    QString currentFaxJobId;
    QString currentFaxJobName;
};

// What one upload carries from the asset request to the end of its reply.
struct FaxUpload
{
    QUrl fileUrl;
    QString faxNumber;
    bool autosend = false;
    // Called with the job id as soon as the asset exists, before the upload starts. It must hold a
    // callable, since calling an empty std::function throws.
    std::function<void(QString)> onJobCreated;
    QSharedPointer<QTemporaryFile> file;
    QString provisionalTitle;
};

namespace {

// Takes the last path element: "faxserver/waiting/abc" gives "abc". Splitting yields at least one
// element even for an empty name, so constLast() is valid.
QString jobIdOf(const QString &objectName)
{
    // Empty elements are kept: a name ending in "/" has no id.
    return objectName.split(QLatin1Char('/')).constLast();
}

} // namespace

FaxController::FaxController() : d(new FaxControllerPrivate)
{
    d->networkAccessManager = new QNetworkAccessManager(this);
}

FaxController::~FaxController() = default;

QString FaxController::currentFaxJobId() const
{
    return d->currentFaxJobId;
}
QString FaxController::currentFaxJobNumber() const
{
    return d->currentFaxJobNumber;
}
QString FaxController::currentFaxJobName() const
{
    return d->currentFaxJobName;
}
QHash<QString, QString> FaxController::waitingFaxNumbers() const
{
    return d->waitingFaxNumbers;
}

void FaxController::initController()
{
    d->toastService = registry()->get<service::ToastService>();
    d->connectionService = registry()->get<service::ConnectionService>();
    d->textConverter = registry()->get<TextConverter>();

    // The command dispatcher keeps its listeners for good; the handler must
    // not outlive the controller.
    d->connectionService->commandDispatcher().addListener(
            new util::cmd::CommandListener<vx::cmd::faxserver::RequestJobInfo>(
                    [self = QPointer<FaxController>(this)](const vx::cmd::faxserver::RequestJobInfo &info) {
                        if (self)
                            self->onRequestJobInfo(info);
                    }));

    data::Account *account = this->account();
    connect(account->roster(), &data::roster::RosterList::userAdded, this, &FaxController::onNewUserAdded);
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        // An upload that ends after this finds no number and therefore does not open the dialog.
        if (data::isDisconnectedState(account->currentConnectionState()))
            onClearWaitingFaxNumbers();
    });
    connect(account, &data::RosterUser::phoneStateChanged, this, &FaxController::onPhoneStateChanged);
}

void FaxController::doSendFaxFile(const QUrl &fileUrl, const QString &faxNumber, bool autosend)
{
    // The no-op stands in for a missing callback, because the asset handler calls it without
    // checking.
    doSendFaxFile(fileUrl, faxNumber, autosend, [](const QString &) {});
}

void FaxController::doSendFaxFile(const QUrl &fileUrl, const QString &faxNumber)
{
    doSendFaxFile(fileUrl, faxNumber, false);
}

void FaxController::doSendFaxFile(const QUrl &fileUrl)
{
    doSendFaxFile(fileUrl, QString(), false);
}

// Does the local work at once and the rest asynchronously: a problem with the file is reported by
// toast before anything is sent, whereas everything after the request happens in the dispatcher's
// handlers and in startUpload.
void FaxController::doSendFaxFile(const QUrl &fileUrl, const QString &faxNumber, bool autosend,
                                  std::function<void(QString)> onJobCreated)
{
    qCDebug(lcFaxController) << "sendFaxFile" << fileUrl << "to:" << faxNumber
                             << "automatic sending: " << (autosend ? "true" : "false");
    qCDebug(lcFaxController) << "tolocalfile" << fileUrl.toLocalFile();
    qCDebug(lcFaxController) << "path" << fileUrl.path();
    qCDebug(lcFaxController) << "url" << fileUrl.toString();

    // Shared, because the asset handler needs these values after this function has returned.
    auto upload = std::make_shared<FaxUpload>();
    upload->fileUrl = fileUrl;
    upload->faxNumber = faxNumber;
    upload->autosend = autosend;
    upload->onJobCreated = std::move(onJobCreated);
    upload->provisionalTitle = QStringLiteral("fax_%1").arg(fileUrl.fileName());

    // Qt replaces the XXXXXX with a unique part and removes the file when the last shared pointer
    // to it goes. Uploading a copy also means that later changes to the user's file do not affect
    // the fax.
    upload->file = QSharedPointer<QTemporaryFile>::create(QDir::tempPath() + QStringLiteral("/vxfax-XXXXXX.pdf"));
    if (!upload->file->open()) {
        qCDebug(lcFaxController) << "Could not open temp file";
        emit d->toastService->warning(lcFaxController(),
                                      tr("Sending fax failed (%1)").arg(upload->file->errorString()));
        return;
    }
    // Named now: an unnamed temporary file would not pass the existence
    // check before the upload.
    upload->file->fileName();
    const QString localPath = fileUrl.toLocalFile();
    // toLocalFile() is empty for a URL that is not a local file, so such a URL ends in the toast
    // below.
    QFile source(localPath);
    if (!source.open(QIODevice::ReadOnly)) {
        emit d->toastService->warning(lcFaxController(), tr("Could not open file %1").arg(localPath));
        return;
    }
    // Copied in blocks up to one beyond the limit: a larger file is refused
    // without reading all of it.
    QByteArray block;
    // Reads 1 MiB at a time. If the limit were exactly ten blocks, a 25 MiB file would be given up
    // after the eleventh.
    while (!(block = source.read(1 << 20)).isEmpty()) {
        upload->file->write(block);
        if (upload->file->size() > MaxFileSize)
            break;
    }
    upload->file->flush();
    if (upload->file->size() > MaxFileSize) {
        emit d->toastService->warning(lcFaxController(), tr("File size too big, only max 10 MB allowed"));
        return;
    }
    upload->file->seek(0);

    auto *dispatcher = new service::ServerMessageDispatcher(d->connectionService, this);
    // Shared by the two failure handlers below, so that one failed request produces one toast and
    // one signal.
    auto failureReported = std::make_shared<bool>(false);
    dispatcher->listener().addListener<vx::proto::asset::CreateAssetResponse>(
            ServerMessage::kCreateAssetResponse,
            std::function<void(const vx::proto::asset::CreateAssetResponse &)>(
                    [this, upload](const vx::proto::asset::CreateAssetResponse &response) {
                        const QUrl url =
                                account()->environment()->onLoginServer(QString::fromStdString(response.url()));
                        const QString jobId = jobIdOf(QString::fromStdString(response.fileasset().object_name()));
                        // Stored before the upload starts, so that both the upload's end and a
                        // notice from the server can find it. With autosend nothing is stored and
                        // the dialog stays closed; the caller learns the job id through the
                        // callback instead.
                        if (!upload->autosend)
                            d->waitingFaxNumbers.insert(jobId, upload->faxNumber);
                        upload->onJobCreated(jobId);
                        // The server's name for the asset takes precedence; otherwise "report.pdf"
                        // becomes "fax_report.pdf".
                        QString title = QString::fromStdString(response.fileasset().display_name());
                        if (title.isEmpty())
                            title = upload->provisionalTitle;
                        startUpload(upload, url, jobId, title);
                    }));
    dispatcher->listener().addListener<vx::proto::base::Failure>(
            ServerMessage::kFailure, std::function<void(const vx::proto::base::Failure &)>(
                                             [this, failureReported](const vx::proto::base::Failure &failure) {
                                                 *failureReported = true;
                                                 reportAssetFailure(QString::fromStdString(failure.message()));
                                             }));
    // A request that times out or cannot be sent is a failure as well; a
    // Failure answer was reported by its handler already.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this,
            [this, failureReported](const QString &reason, int) {
                if (!*failureReported)
                    reportAssetFailure(reason);
            });

    // Sent last, when the handlers for success, Failure and a failed request are all in place.
    ClientMessage msg;
    msg.mutable_createassetrequest()->set_parent("faxserver/waiting/");
    dispatcher->sendMessage(msg);
}

void FaxController::reportAssetFailure(const QString &reason)
{
    emit d->toastService->warning(lcFaxController(),
                                  tr("Failed to prepare to send fax file. Server reported error: %1").arg(reason));
    // The id is empty because no job exists at this stage.
    emit sendingFileFailed(QString());
}

// Posts the temporary copy to the URL the server assigned and returns at once. The outcome arrives
// in the finished handler, which either announces the job or withdraws it.
void FaxController::startUpload(const std::shared_ptr<FaxUpload> &upload, const QUrl &url, const QString &jobId,
                                const QString &title)
{
    QTemporaryFile *file = upload->file.data();
    // As a child of the file, the multipart is deleted together with it and needs no cleanup of
    // its own, on the early returns as well.
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType, file);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"file\""));

    if (!file->isOpen() && !file->open()) {
        // With no upload to follow, the number must not stay behind for this job.
        d->waitingFaxNumbers.remove(jobId);
        emit d->toastService->warning(lcFaxController(),
                                      tr("Could not open file (%1), cancel sending fax").arg(file->fileName()));
        emit sendingFileFailed(jobId);
        return;
    }
    if (!file->exists() || !file->isReadable()) {
        emit d->toastService->warning(lcFaxController(), tr("Sending fax failed (%1)").arg(file->errorString()));
        return;
    }
    file->seek(0);
    // The part does not take ownership of the device, so the file has to live as long as the reply
    // reads from it.
    part.setBodyDevice(file);
    multiPart->append(part);
    qCDebug(lcFaxController) << "Start uploading fax file, jobname is:" << title;

    QNetworkReply *reply = d->networkAccessManager->post(QNetworkRequest(url), multiPart);
    const QString provisionalTitle = upload->provisionalTitle;
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this, provisionalTitle](qint64 sent, qint64 total) { showUploadProgress(provisionalTitle, sent, total); });
    // The handler keeps the temporary file, and with it the body, until the
    // reply goes.
    const QSharedPointer<QTemporaryFile> keep = upload->file;
    connect(reply, &QNetworkReply::finished, this, [this, reply, jobId, title, keep] {
        setCurrentFaxJobId(jobId);
        setCurrentFaxJobName(title);
        // A reply must not be deleted directly inside a handler of its own signal. Its deferred
        // deletion also destroys this handler, which releases the handler's hold on the temporary
        // file.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qCWarning(lcFaxController).noquote() << "Fax upload failed: " << reply->error() << reply->errorString();
            d->waitingFaxNumbers.remove(jobId);
            // The user learns of it now; the progress toast would stay.
            emit d->toastService->removeByTag(QStringLiteral("faxUploadProgress"));
            emit d->toastService->warning(lcFaxController(), tr("Sending fax failed (%1)").arg(reply->errorString()));
            emit sendingFileFailed(jobId);
            // The job has no document: the server would refuse it, so the
            // send-fax view must not come up for it when the phone is free.
            if (d->currentFaxJobId == jobId)
                resetCurrentFaxJob();
            return;
        }
        qCDebug(lcFaxController) << "Fax upload done for jobid:" << jobId << "jobname:" << title;
        // Announced for each successful upload, whether or not a number is waiting.
        emit newFaxJob(jobId, title);
        if (d->waitingFaxNumbers.contains(jobId)) {
            // The number is set before the dialog is requested, so the dialog finds the complete
            // job. Taking it out of the map prevents a later server notice for the same job from
            // opening the dialog again.
            setCurrentFaxJobNumber(d->waitingFaxNumbers.take(jobId));
            emit openFaxDialog();
        }
    });
}

// Updates reuse one tag, by which the toast can also be removed.
void FaxController::showUploadProgress(const QString &provisionalTitle, qint64 sent, qint64 total)
{
    // Qt reports -1 for an unknown size. Neither that nor 0 allows a percentage, so the toast is
    // removed rather than dividing by zero.
    if (total <= 0) {
        emit d->toastService->removeByTag(QStringLiteral("faxUploadProgress"));
        return;
    }
    // For example, 3 MiB of 8 MiB is 37.5, shown as 38%.
    const int percent = qRound(float(double(sent) * 100.0 / double(total)));
    emit d->toastService->info(lcFaxController(), tr("Uploading %1: %2%").arg(provisionalTitle).arg(percent),
                               QStringLiteral("faxUploadProgress"), -1);
}

void FaxController::doSendFax()
{
    doSendFax(d->currentFaxJobId, d->currentFaxJobNumber, d->currentFaxJobName);
}

// Submits an uploaded job and returns without waiting. The answer arrives as sendFaxDone or
// sendFaxFailed with the same job id, so callers can match it to their request.
void FaxController::doSendFax(const QString &jobId, const QString &faxNumber, const QString &jobTitle)
{
    // The title may carry formatting or line breaks; the command gets it as a single line of plain
    // text.
    const QString tag = d->textConverter->toPlainTextSingleLine(jobTitle);
    qCDebug(lcFaxController) << "doSendFax, jobname: " << tag;

    auto *command = new vx::cmd::faxserver::NewJobInfo();
    command->setId(jobId);
    command->setFax(faxNumber);
    command->setTag(tag);
    command->setPrefix(QStringLiteral("auto"));

    auto *dispatcher = new service::IQDispatcher(d->connectionService, this);
    dispatcher->addListener<vx::cmd::base::Success>();
    connect(dispatcher, &util::AbstractDispatcher::requestSuccessful, this, [this, jobId] {
        qCDebug(lcFaxController) << "Fax is sent successfully. JobId:" << jobId;
        emit d->toastService->success(lcFaxController(), tr("Successfully sent fax"));
        // Another job may have become current while the answer was on its way. If A was submitted
        // and B is current by now, A's answer leaves B's fields alone.
        if (d->currentFaxJobId == jobId)
            resetCurrentFaxJob();
        emit sendFaxDone(jobId);
    });
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this, jobId](const QString &reason, int code) {
        qCWarning(lcFaxController).noquote()
                << QStringLiteral("Failed to send fax. JobId: %1 Code: %2 Reason: %3").arg(jobId).arg(code).arg(reason);
        emit d->toastService->warning(lcFaxController(), tr("Something went wrong with sending fax"));
        if (d->currentFaxJobId == jobId)
            resetCurrentFaxJob();
        emit sendFaxFailed(jobId);
    });
    dispatcher->send(command, true);
}

void FaxController::doCancelFaxJob(const QString &jobId)
{
    doCancelFaxJob(jobId, nullptr);
}

// Asks the server to drop a job. The optional callback is connected before the command is sent, so
// it does not miss the answer.
void FaxController::doCancelFaxJob(const QString &jobId, util::ui::Callback *callback)
{
    qCDebug(lcFaxController) << "cancel fax job:" << jobId;
    auto *command = new vx::cmd::faxserver::CancelJob();
    command->setId(jobId);

    auto *dispatcher = new service::IQDispatcher(d->connectionService, this);
    if (callback)
        dispatcher->connectCallback(callback);
    dispatcher->addListener<vx::cmd::base::Success>();
    // Like a submission's answer, a cancellation's answer leaves a job alone
    // that became current in the meantime.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [this, jobId](const QString &reason, int code) {
        qCWarning(lcFaxController).noquote()
                << "Failed to cancel fax. Code: " + QString::number(code) + " Reason: " + reason;
        if (d->currentFaxJobId == jobId)
            resetCurrentFaxJob();
    });
    connect(dispatcher, &util::AbstractDispatcher::requestDone, this, [this, jobId] {
        qCDebug(lcFaxController) << "Fax job cancelled";
        if (d->currentFaxJobId == jobId)
            resetCurrentFaxJob();
    });
    dispatcher->send(command, true);
    // Emitted right after sending, without waiting for the server's answer; it tells listeners
    // that the cancellation was requested.
    emit faxJobCancelled(jobId);
}

// Clearing the id is what keeps onPhoneStateChanged from opening the dialog again for a job that
// is finished.
void FaxController::resetCurrentFaxJob()
{
    qCDebug(lcFaxController) << "Resetting current faxjob info";
    d->currentFaxJobId.clear();
    d->currentFaxJobName.clear();
    d->currentFaxJobNumber.clear();
}

// The server's notice about a job, handled like the end of an upload: the job becomes current and
// is announced, and a waiting number opens the dialog. Without a waiting number, nothing more
// happens here.
void FaxController::onRequestJobInfo(const vx::cmd::faxserver::RequestJobInfo &info)
{
    setCurrentFaxJobId(info.jobId());
    setCurrentFaxJobName(info.jobName());
    emit newFaxJob(d->currentFaxJobId, d->currentFaxJobName);
    if (d->waitingFaxNumbers.contains(d->currentFaxJobId)) {
        setCurrentFaxJobNumber(d->waitingFaxNumbers.take(d->currentFaxJobId));
        emit openFaxDialog();
    }
}

// Brings the dialog up again whenever the phone becomes available while a job is still current. A
// missing phone state is ignored.
void FaxController::onPhoneStateChanged()
{
    const data::PhoneStatePtr state = account()->phoneStatePtr();
    if (state && state->type() == data::PhoneState::Available && !d->currentFaxJobId.isEmpty())
        emit openFaxDialog();
}

void FaxController::onClearWaitingFaxNumbers()
{
    d->waitingFaxNumbers.clear();
}

void FaxController::onNewUserAdded(data::RosterUserPtr rosterUser)
{
    if (!rosterUser)
        return;
    const QString id = rosterUser->id();
    // Captures the id rather than the shared pointer, which would keep the user alive through its
    // own connection. The lookup at the time of the request yields the roster's present entry, or
    // null if the user has left or the entry is not a roster user.
    connect(rosterUser.data(), &data::Contact::doSendFax, this, [this, id](const QUrl &fileUrl) {
        const auto user = account()->roster()->find(id).dynamicCast<data::RosterUser>();
        if (!user)
            return;
        if (!user->hasFaxDevice()) {
            qCWarning(lcFaxController) << "Can't send fax because user doesn't have fax device";
            return;
        }
        // Without autosend, so the user's number waits with the job and the dialog opens after the
        // upload.
        doSendFaxFile(fileUrl, user->faxNumber(), false);
    });
}

// This setter and the two below emit only on a real change, so repeated notices for the same job
// do not trigger needless updates. The new value is stored first, so handlers already read it.
void FaxController::setCurrentFaxJobId(const QString &jobId)
{
    if (d->currentFaxJobId == jobId)
        return;
    d->currentFaxJobId = jobId;
    emit currentFaxJobIdChanged();
}

void FaxController::setCurrentFaxJobNumber(const QString &number)
{
    if (d->currentFaxJobNumber == number)
        return;
    d->currentFaxJobNumber = number;
    emit currentFaxJobNumberChanged();
}

void FaxController::setCurrentFaxJobName(const QString &name)
{
    if (d->currentFaxJobName == name)
        return;
    d->currentFaxJobName = name;
    emit currentFaxJobNameChanged();
}

} // namespace ui
