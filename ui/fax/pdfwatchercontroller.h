#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QThread>

#include "ui/abstractcontroller.h"
#include "ui/fax/ghostscriptworker.h"
#include "ui/pdffaxjob.h"
#include "util/serviceref.h"

namespace service {
class SettingsStore;
}

namespace ui {

class FaxController;
class PDFWatcher;
class ToastController;

// The watched fax folder: keeps its settings, runs the folder watcher on a
// thread of its own, reads each detected PDF's fax fields with Ghostscript,
// hands the PDF to the fax controller, counts down an automatic send and
// moves the PDF to the folder's "Sent" sub-folder once its fax was accepted
// or cancelled. One PDF is on that road at a time: the watcher is stopped
// meanwhile.
class PDFWatcherController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString watchedFolder READ watchedFolder WRITE setWatchedFolder NOTIFY watchedFolderChanged)
    Q_PROPERTY(bool autoSendEnabled READ autoSendEnabled WRITE setAutoSendEnabled NOTIFY autoSendEnabledChanged)
    Q_PROPERTY(QString ghostscriptPath READ ghostscriptPath WRITE setGhostscriptPath NOTIFY ghostscriptPathChanged)
    Q_PROPERTY(int autoSendTimeout READ autoSendTimeout WRITE setAutoSendTimeout NOTIFY autoSendTimeoutChanged)
    // The watched folder is the user's download folder (warned about).
    Q_PROPERTY(bool watchedFolderIsDownloads READ watchedFolderIsDownloads NOTIFY watchedFolderChanged)
public:
    PDFWatcherController();
    ~PDFWatcherController() override;

    QString watchedFolder() const { return m_watchedFolder; }
    bool autoSendEnabled() const { return m_autoSendEnabled; }
    QString ghostscriptPath() const { return m_ghostscriptPath; }
    int autoSendTimeout() const { return m_autoSendTimeout; }

    void setWatchedFolder(const QString &folder);
    void setAutoSendEnabled(bool enabled);
    void setGhostscriptPath(const QString &path);
    void setAutoSendTimeout(int seconds);

    Q_INVOKABLE QString displayWatchedFolder() const;
    bool watchedFolderIsDownloads() const;
    static bool isDownloadFolder(const QString &folder);
    Q_INVOKABLE void onFaxViewClosed(const QString &jobId);
    Q_INVOKABLE void testGhostscript();
    Q_INVOKABLE void scanForGhostscriptInstallation();

    // For tests: the jobs on their way, and whether a watcher runs.
    QMap<QString, PDFFaxJobPtr> jobs() const { return m_jobs; }
    bool isWatching() const { return !m_watcher.isNull(); }

signals:
    void sendingIsDone(QString jobId);
    void newPdfFaxJob(PDFFaxJobPtr job);
    void doStartWatcher(QString folderPath);
    void doStopWatcher();
    void watchedFolderChanged();
    void autoSendEnabledChanged();
    void ghostscriptPathChanged();
    void autoSendTimeoutChanged();

public slots:
    void restartWatcher();
    void onConnected();
    void onDisconnected();
    void onNewPDFDetected(QString filePath);
    void onNewFaxJob(QString jobId, QString jobTitle);
    void onError(QString errorMsg);
    // A PDF the watcher does not send: the user is told, watching goes on.
    void onFileSkipped(QString message);
    void startWatcher();
    void stop() override;
    void initController() override;

private:
    bool startGhostscriptWorker(const QString &filePath);
    void warnIfDownloadFolder();
    void createPDFFaxJob(const QString &filePath, const pdf::PdfData &data);
    void startAutoSendCountdown(const QString &jobId);
    void sendJob(const PDFFaxJobPtr &job);
    void onSendFaxFailed(const QString &jobId);
    void onSendingFileFailed(const QString &jobId);
    bool hasFaxDevice() const;

    QMap<QString, PDFFaxJobPtr> m_jobs;
    QString m_watchedFolder;
    QThread m_workerThread;
    QPointer<PDFWatcher> m_watcher;
    util::ServiceRef<service::SettingsStore> m_settingsStore;
    util::ServiceRef<FaxController> m_faxController;
    util::ServiceRef<ToastController> m_toastController;
    QPointer<pdf::GhostscriptWorker> m_ghostscriptWorker;
    bool m_autoSendEnabled = false;
    QString m_ghostscriptPath;
    int m_autoSendTimeout = 60;
};

} // namespace ui
