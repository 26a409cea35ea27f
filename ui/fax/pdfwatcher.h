#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace ui {

// Watches one local folder from a worker thread and reports the first
// readable PDF in it, two seconds after the last change. Ten scans without
// a readable PDF end in error().
//
// Whatever lies in the folder is sent as the user's fax, so the folder must
// be one that only the user can write to (owned by the user, not writable
// by group or others; else error()), and a PDF that belongs to another user
// is skipped with fileSkipped().
class PDFWatcher : public QObject
{
    Q_OBJECT
public:
    PDFWatcher();
    ~PDFWatcher() override;

    static constexpr int ScanInterval = 2000;
    static constexpr int ScanBudget = 10;

    // The wait after a change before a scan, and between scans, from then on
    // (ScanInterval unless set; 0 restores it). Tests that are not about the
    // wait itself shorten it.
    static void setScanInterval(int ms);

signals:
    void error(QString errorMsg);
    void newPDFDetected(QString filePath);
    void folderIsEmpty();
    // A PDF in the folder that is not sent; the text says which and why.
    void fileSkipped(QString message);

public slots:
    void startWorker(QString path);
    void onFileInDirectoryChanged(QString folderPath);
    // Stops watching and deletes this watcher; its owner learns of the end
    // from destroyed().
    void stopWorker();

private:
    void scanFolder(const QString &folderPath);
    // Why PDFs from the folder are not sent; empty when the folder is fine.
    QString folderProblem(const QString &folderPath) const;

    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_timer = nullptr;
    int m_budget = 0;
    QSet<QString> m_skipped;
};

} // namespace ui
