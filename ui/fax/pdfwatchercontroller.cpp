/*
 * Ties the watched fax folder to the account's connection: when the account starts syncing, the
 * settings are loaded and a PDFWatcher runs on m_workerThread; a disconnection stops it and drops
 * the jobs. The watcher's reports are queued from that thread to this one, and doStopWatcher is
 * queued the other way. Stopping is therefore asynchronous: the watcher deletes itself, its
 * destroyed() clears m_watcher and quits the thread, and only after that can startWatcher()
 * succeed again. A change of folder goes through restartWatcher(), which waits for this end.
 */
#include "ui/fax/pdfwatchercontroller.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include "data/account.h"
#include "data/connectionstates.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/fax/faxcontroller.h"
#include "ui/fax/pdfwatcher.h"
#include "ui/toastcontroller.h"
#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcPDFWatcherController, "ui.PDFWatcherController")

namespace ui {

namespace {
// Keys of the stored settings. If one is renamed, the value saved under the old key is no longer
// found and onConnected() falls back to its default, such as 60 for the timeout.
const QString kPathKey = QStringLiteral("fax~path");
const QString kGhostscriptPathKey = QStringLiteral("fax~ghostscriptPath");
const QString kAutoSendEnabledKey = QStringLiteral("fax~autoSendEnabled");
const QString kAutoSendTimeoutKey = QStringLiteral("fax~autoSendTimeout");
} // namespace

PDFWatcherController::PDFWatcherController() = default;

PDFWatcherController::~PDFWatcherController()
{
    m_jobs.clear();
    if (m_workerThread.isRunning()) {
        // The watcher must go on its own thread before that thread ends.
        if (m_watcher)
            QMetaObject::invokeMethod(m_watcher, &PDFWatcher::stopWorker, Qt::BlockingQueuedConnection);
        // The blocking call has returned, so stopWorker() has already requested the watcher's
        // deletion; QThread carries out pending deferred deletions as the thread ends. The wait is
        // needed because a QThread must not be destroyed while it runs.
        m_workerThread.quit();
        m_workerThread.wait();
    }
}

void PDFWatcherController::initController()
{
    // Fetched before any signal is connected, because onConnected() reads the settings store and
    // may raise or remove a toast.
    m_settingsStore = registry()->get<service::SettingsStore>();
    m_faxController = registry()->get<FaxController>();
    m_toastController = registry()->get<ToastController>();

    data::Account *account = this->account();
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        if (account->currentConnectionState() == data::Account::ConnectionSyncing)
            onConnected();
    });
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        if (data::isDisconnectedState(account->currentConnectionState()))
            onDisconnected();
    });

    FaxController *fax = m_faxController;
    connect(fax, &FaxController::sendingFileFailed, this, &PDFWatcherController::onSendingFileFailed);
    connect(fax, &FaxController::newFaxJob, this, &PDFWatcherController::onNewFaxJob);
    // A job that was sent and one that was cancelled end the same way here; a refused one has its
    // own handler.
    connect(fax, &FaxController::sendFaxDone, this, &PDFWatcherController::onFaxViewClosed);
    connect(fax, &FaxController::faxJobCancelled, this, &PDFWatcherController::onFaxViewClosed);
    connect(fax, &FaxController::sendFaxFailed, this, &PDFWatcherController::onSendFaxFailed);
}

// Only asks the watcher to stop and returns at once. The watched folder stays set, so the next
// onConnected() can start watching it again.
void PDFWatcherController::stop()
{
    emit doStopWatcher();
}

bool PDFWatcherController::hasFaxDevice() const
{
    return account()->hasFaxDevice();
}

// The folder is kept as URL text, as startWatcher() and displayWatchedFolder() read it. It must be
// assigned before restartWatcher(), which takes the folder from the member. An empty text ends the
// watching: the old watcher stops and startWatcher() declines to make a new one.
void PDFWatcherController::setWatchedFolder(const QString &folder)
{
    if (folder == m_watchedFolder)
        return;
    m_watchedFolder = folder;
    m_settingsStore->setString(kPathKey, folder);
    emit watchedFolderChanged();
    warnIfDownloadFolder();
    restartWatcher();
}

// Compares canonical paths, so a link that leads to the download folder counts as that folder. A
// path that does not exist has no canonical form and is compared by its cleaned absolute path
// instead: "/home/a/x/../Downloads" becomes "/home/a/Downloads". Only the folder itself matches,
// not a subfolder such as "/home/a/Downloads/fax".
bool PDFWatcherController::isDownloadFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString path = util::FileUtil::toLocalPath(folder);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (path.isEmpty() || downloads.isEmpty())
        return false;
    const QFileInfo watched(path);
    const QFileInfo download(downloads);
    const QString a = watched.canonicalFilePath().isEmpty() ? QDir::cleanPath(watched.absoluteFilePath())
                                                            : watched.canonicalFilePath();
    const QString b = download.canonicalFilePath().isEmpty() ? QDir::cleanPath(download.absoluteFilePath())
                                                             : download.canonicalFilePath();
    return a == b;
}

bool PDFWatcherController::watchedFolderIsDownloads() const
{
    return isDownloadFolder(m_watchedFolder);
}

void PDFWatcherController::warnIfDownloadFolder()
{
    // Whatever a web page makes the browser download lands there: a PDF with
    // a fax field would go out as a fax, unasked.
    m_toastController->removeByTag(QStringLiteral("faxFolderIsDownloads"));
    // The old toast is already gone at this point, so a change to another folder also takes back
    // the warning.
    if (!watchedFolderIsDownloads())
        return;
    qCWarning(lcPDFWatcherController) << "The watched fax folder is the download folder";
    m_toastController->warning(lcPDFWatcherController(),
                               tr("The fax folder is your download folder: every downloaded PDF with a fax "
                                  "number would be faxed. Choose a folder of its own."),
                               QStringLiteral("faxFolderIsDownloads"), -1);
}

void PDFWatcherController::setAutoSendEnabled(bool enabled)
{
    if (enabled == m_autoSendEnabled)
        return;
    m_autoSendEnabled = enabled;
    m_settingsStore->setBool(kAutoSendEnabledKey, enabled);
    emit autoSendEnabledChanged();
}

void PDFWatcherController::setGhostscriptPath(const QString &path)
{
    if (path == m_ghostscriptPath)
        return;
    m_ghostscriptPath = util::FileUtil::toDisplayPath(QUrl(path));
    m_settingsStore->setString(kGhostscriptPathKey, m_ghostscriptPath);
    emit ghostscriptPathChanged();
}

void PDFWatcherController::setAutoSendTimeout(int seconds)
{
    if (seconds == m_autoSendTimeout)
        return;
    m_autoSendTimeout = seconds;
    m_settingsStore->setInteger(kAutoSendTimeoutKey, seconds);
    emit autoSendTimeoutChanged();
}

QString PDFWatcherController::displayWatchedFolder() const
{
    const QUrl url(m_watchedFolder);
    if (!url.isLocalFile())
        return QString();
    return QDir::toNativeSeparators(url.toLocalFile());
}

void PDFWatcherController::onConnected()
{
    if (!hasFaxDevice()) {
        qCDebug(lcPDFWatcherController) << "Account has no fax device, resetting watched folder";
        // Autosend is switched off in memory only, so its stored setting survives. The folder, if
        // one was set, is emptied in the settings store too.
        m_autoSendEnabled = false;
        setWatchedFolder(QString());
        return;
    }
    // This may already start the watcher. Its reports are queued to this thread, so they are not
    // handled before the settings below have been read.
    setWatchedFolder(m_settingsStore->value(kPathKey, QString()).toString());
    QString found;
    // The installed "gs" serves only as the default for a path that was not stored; if none is
    // found, that default is empty. The search blocks this thread while it runs.
    pdf::GhostscriptWorker::findGhostscript(found);
    m_ghostscriptPath = m_settingsStore->value(kGhostscriptPathKey, found).toString();
    m_autoSendEnabled = m_settingsStore->value(kAutoSendEnabledKey, false).toBool();
    m_autoSendTimeout = m_settingsStore->value(kAutoSendTimeoutKey, 60).toInt();
    qCDebug(lcPDFWatcherController).nospace()
            << "Settings initialized. Watched folder: " << m_watchedFolder
            << " autosend:" << (m_autoSendEnabled ? "true" : "false") << " timeout:" << m_autoSendTimeout
            << " ghostscript path:" << m_ghostscriptPath;
    emit autoSendEnabledChanged();
    emit ghostscriptPathChanged();
    emit autoSendTimeoutChanged();
    // A disconnection stopped the watcher; an unchanged folder did not
    // restart it above.
    if (!m_watchedFolder.isEmpty() && !m_watcher && !m_workerThread.isRunning())
        startWatcher();
}

void PDFWatcherController::onDisconnected()
{
    qCDebug(lcPDFWatcherController) << "onDisconnected";
    // m_watcher stays set until the watcher's destroyed() has been handled, so the watcher is not
    // gone when this method returns.
    emit doStopWatcher();
    // A job may still be held by a view; its countdown must not send.
    for (const PDFFaxJobPtr &job : std::as_const(m_jobs))
        job->disconnect(this);
    m_jobs.clear();
}

void PDFWatcherController::startWatcher()
{
    if (!hasFaxDevice()) {
        qCWarning(lcPDFWatcherController) << "User doesn't have assigned faxDevice can't start watcher.";
        return;
    }
    // One watcher and one thread at a time: a watcher that is still stopping blocks a new start,
    // which is why restartWatcher() waits for the thread's end.
    if (m_workerThread.isRunning() || m_watcher || m_watchedFolder.isEmpty()) {
        qCWarning(lcPDFWatcherController) << "Can't start worker because it's already running or folder is empty.";
        return;
    }
    auto *watcher = new PDFWatcher();
    m_watcher = watcher;
    const QString localPath = QUrl(m_watchedFolder).toLocalFile();

    // Runs on the worker thread, where the watcher lives from then on.
    connect(&m_workerThread, &QThread::started, watcher, [this, localPath] { emit doStartWatcher(localPath); });
    connect(this, &PDFWatcherController::doStartWatcher, watcher, &PDFWatcher::startWorker);
    connect(this, &PDFWatcherController::doStopWatcher, watcher, &PDFWatcher::stopWorker);
    connect(watcher, &PDFWatcher::newPDFDetected, this, &PDFWatcherController::onNewPDFDetected);
    connect(watcher, &PDFWatcher::error, this, &PDFWatcherController::onError);
    connect(watcher, &PDFWatcher::fileSkipped, this, &PDFWatcherController::onFileSkipped);
    // Handled on this thread after the watcher is gone, so the captured pointer is only compared,
    // not followed. The comparison keeps a late report about an old watcher from clearing a newer
    // one.
    connect(watcher, &QObject::destroyed, this, [this, watcher] {
        if (m_watcher == watcher)
            m_watcher = nullptr;
        m_workerThread.quit();
    });
    // The automatic connections above pick direct or queued delivery when a signal is emitted, so
    // they may be made before the move.
    watcher->moveToThread(&m_workerThread);
    m_workerThread.start(QThread::InheritPriority);
}

void PDFWatcherController::restartWatcher()
{
    if (!m_workerThread.isRunning()) {
        startWatcher();
        return;
    }
    // The new watcher starts once the old thread has ended; a thread that is
    // already ending is waited for as well, so the restart is not lost.
    auto *hook = new QObject(this);
    connect(&m_workerThread, &QThread::finished, hook, [this, hook] {
        hook->deleteLater();
        startWatcher();
    });
    if (m_watcher)
        emit doStopWatcher();
}

void PDFWatcherController::onError(QString errorMsg)
{
    m_toastController->warning(lcPDFWatcherController(), errorMsg);
    // The folder setting is left alone, so a later onConnected() tries the same folder again.
    emit doStopWatcher();
}

// Unlike onError(), this leaves the watcher running: it goes on to the next PDF in the folder.
void PDFWatcherController::onFileSkipped(QString message)
{
    m_toastController->warning(lcPDFWatcherController(), message, QStringLiteral("pdfFileSkipped"), 5000);
}

void PDFWatcherController::scanForGhostscriptInstallation()
{
    QString path;
    if (pdf::GhostscriptWorker::findGhostscript(path)) {
        setGhostscriptPath(path);
        return;
    }
    m_toastController->removeByTag(QStringLiteral("ghostscriptNotInstalled"));
    m_toastController->warning(lcPDFWatcherController(), tr("Ghostscript is not installed."),
                               QStringLiteral("ghostscriptNotInstalled"), 5000);
}

void PDFWatcherController::testGhostscript()
{
    const QString failed = tr("Something went wrong with testing ghostscript!");
    // Ghostscript is a separate program and cannot read a Qt resource path, so the test document
    // is first copied to a real file.
    QTemporaryFile *copy = QTemporaryFile::createNativeFile(QStringLiteral(":/misc/testfax.pdf"));
    if (!copy) {
        m_toastController->warning(lcPDFWatcherController(), failed);
        return;
    }
    auto *worker = new pdf::GhostscriptWorker(m_ghostscriptPath, QStringLiteral("@@"), nullptr);
    // The copy must last as long as the run; as the worker's child it is deleted, and its file
    // removed, together with the worker.
    copy->setParent(worker);
    connect(worker, &pdf::GhostscriptWorker::error, this, [this, worker, failed] {
        m_toastController->warning(lcPDFWatcherController(), failed);
        worker->deleteLater();
    });
    // A run without a crash is not enough: the test passes only if a fax number was read from the
    // document. deleteLater() is used because the worker is still emitting this signal.
    connect(worker, &pdf::GhostscriptWorker::pdfProcessed, this, [this, worker, failed](const pdf::PdfData &data) {
        if (!data.faxNumber.isEmpty())
            m_toastController->success(lcPDFWatcherController(), tr("Ghostscript test successful!"));
        else
            m_toastController->warning(lcPDFWatcherController(), failed);
        worker->deleteLater();
    });
    // Called after both connections are made, since a missing program or file emits error() before
    // this call returns.
    worker->processPdf(copy->fileName());
}

} // namespace ui
