// The road of one PDF of the watched folder, from the watcher's report to
// the "Sent" sub-folder.

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

#include "data/toast.h"
#include "ui/fax/faxcontroller.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/toastcontroller.h"

Q_DECLARE_LOGGING_CATEGORY(lcPDFWatcherController)
Q_LOGGING_CATEGORY(lcPdfToFaxStats, "_stats.pdftofax")

namespace ui {

namespace {
const QString kSendFaxToastTag = QStringLiteral("SendFaxToast");
} // namespace

void PDFWatcherController::onNewPDFDetected(QString filePath)
{
    qCInfo(lcPdfToFaxStats) << "Got new pdf file to send as fax";
    emit doStopWatcher();
    if (!startGhostscriptWorker(filePath))
        createPDFFaxJob(filePath, pdf::PdfData());
}

bool PDFWatcherController::startGhostscriptWorker(const QString &filePath)
{
    if (!m_autoSendEnabled || m_ghostscriptPath.isEmpty())
        return false;
    if (m_ghostscriptWorker || m_watchedFolder.isEmpty()) {
        qCWarning(lcPDFWatcherController) << "Can't start ghostscript worker because it's already running!";
        return false;
    }
    auto *worker = new pdf::GhostscriptWorker(m_ghostscriptPath, QStringLiteral("@@"), this);
    m_ghostscriptWorker = worker;
    // Released later: the worker is still delivering its signal.
    connect(worker, &pdf::GhostscriptWorker::error, this, [this, worker, filePath] {
        worker->deleteLater();
        m_ghostscriptWorker = nullptr;
        createPDFFaxJob(filePath, pdf::PdfData());
    });
    connect(worker, &pdf::GhostscriptWorker::pdfProcessed, this, [this, worker, filePath](const pdf::PdfData &data) {
        worker->deleteLater();
        m_ghostscriptWorker = nullptr;
        createPDFFaxJob(filePath, data);
    });
    worker->processPdf(filePath);
    return true;
}

void PDFWatcherController::createPDFFaxJob(const QString &filePath, const pdf::PdfData &data)
{
    const QUrl url = QUrl::fromLocalFile(filePath);
    const QPointer<PDFWatcherController> self(this);
    if (data.faxNumber.isEmpty()) {
        m_faxController->doSendFaxFile(url, QString(), false, [self, filePath](const QString &jobId) {
            if (!self)
                return;
            self->m_jobs.insert(jobId, PDFFaxJobPtr(new PDFFaxJob(jobId, filePath, self, false, 0)));
        });
        return;
    }
    m_faxController->doSendFaxFile(url, data.faxNumber, true, [self, filePath, data](const QString &jobId) {
        if (!self)
            return;
        PDFWatcherController *that = self;
        PDFFaxJobPtr job(new PDFFaxJob(jobId, filePath, that, true, that->m_autoSendTimeout));
        job->setFaxNumber(data.faxNumber);
        job->setJobTitle(data.tag);
        FaxController *fax = that->m_faxController;
        fax->setCurrentFaxJobId(jobId);
        fax->setCurrentFaxJobName(job->jobTitle());
        fax->setCurrentFaxJobNumber(job->faxNumber());
        PDFFaxJob *raw = job.data();
        connect(raw, &PDFFaxJob::doSendFile, that, [that, raw] {
            // A job dropped from the table (disconnection) sends nothing.
            const PDFFaxJobPtr current = that->m_jobs.value(raw->jobId());
            if (current.data() != raw)
                return;
            that->sendJob(current);
        });
        connect(raw, &PDFFaxJob::doAbortAutoSend, that, [that, raw] {
            qCDebug(lcPDFWatcherController) << "doAbortAutoSend";
            // The dialog opens on this job even when another upload became
            // current during the countdown.
            FaxController *fax = that->m_faxController;
            fax->setCurrentFaxJobId(raw->jobId());
            fax->setCurrentFaxJobName(raw->jobTitle());
            fax->setCurrentFaxJobNumber(raw->faxNumber());
            emit fax->openFaxDialog();
            that->m_toastController->removeByTag(kSendFaxToastTag);
        });
        that->m_jobs.insert(jobId, job);
    });
}

void PDFWatcherController::onNewFaxJob(QString jobId, QString jobTitle)
{
    const PDFFaxJobPtr job = m_jobs.value(jobId);
    if (!job)
        return;
    if (job->jobTitle().isEmpty())
        job->setJobTitle(jobTitle);
    if (job->autoSend() && job->autoSendTimeout() > 0)
        startAutoSendCountdown(jobId);
    else if (job->autoSend())
        sendJob(job);
    else
        emit newPdfFaxJob(job);
}

void PDFWatcherController::startAutoSendCountdown(const QString &jobId)
{
    const PDFFaxJobPtr job = m_jobs.value(jobId);
    if (!job)
        return;
    job->startAutoSendTimer();
    QVariantMap options;
    options.insert(QStringLiteral("pdfFaxJob"), QVariant::fromValue<QObject *>(job.data()));
    m_toastController->addCustomToast(lcPDFWatcherController(), data::ui::Toast::Info,
                                      tr("Send fax '%1' to '%2'").arg(job->jobId(), job->faxNumber()), -1,
                                      QStringLiteral("vxComponents/SendFaxToast.qml"), kSendFaxToastTag, options,
                                      false);
    emit newPdfFaxJob(job);
}

void PDFWatcherController::sendJob(const PDFFaxJobPtr &job)
{
    // The job stays in the table until the server has answered: only an
    // accepted fax moves its PDF.
    m_faxController->doSendFax(job->jobId(), job->faxNumber(), job->jobTitle());
    m_toastController->removeByTag(kSendFaxToastTag);
}

void PDFWatcherController::onSendFaxFailed(const QString &jobId)
{
    const PDFFaxJobPtr job = m_jobs.value(jobId);
    if (!job)
        return;
    // The PDF stays in the folder; the user decides in the dialog.
    FaxController *fax = m_faxController;
    fax->setCurrentFaxJobId(job->jobId());
    fax->setCurrentFaxJobName(job->jobTitle());
    fax->setCurrentFaxJobNumber(job->faxNumber());
    emit fax->openFaxDialog();
}

void PDFWatcherController::onSendingFileFailed(const QString &jobId)
{
    if (!m_jobs.contains(jobId))
        return;
    m_jobs.remove(jobId);
    restartWatcher();
}

void PDFWatcherController::onFaxViewClosed(const QString &jobId)
{
    if (!m_jobs.contains(jobId))
        return;
    emit sendingIsDone(jobId);
    const PDFFaxJobPtr job = m_jobs.take(jobId);
    job->disconnect(this);
    const QString filePath = job->fileName();

    const QFileInfo info(filePath);
    if (!filePath.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) || !info.exists()) {
        qCCritical(lcPDFWatcherController).noquote()
                << "Can't move file because it doesn't exists or it's not pdf " + filePath;
        startWatcher();
        return;
    }
    const QString sentFolder = info.absolutePath() + QStringLiteral("/Sent");
    if (!QDir(sentFolder).exists() && !QDir().mkpath(sentFolder)) {
        m_toastController->error(lcPDFWatcherController(),
                                 tr("Can't create Send directory. Please check permissions or select another folder"),
                                 QString(), 5000);
        return;
    }
    QString target = sentFolder + QLatin1Char('/') + info.fileName();
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1/%2 (%3).%4")
                         .arg(sentFolder, info.completeBaseName(), QString::number(n), info.suffix());
    if (!QFile::rename(filePath, target)) {
        m_toastController->warning(lcPDFWatcherController(),
                                   tr("Can't move file %1 to Send directory.r").arg(filePath));
        return;
    }
    startWatcher();
}

} // namespace ui
