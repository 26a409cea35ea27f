#include "ui/fax/pdfwatcher.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QTimer>

#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcPDFWatcher, "ui::PDFWatcher")

namespace ui {

namespace {
// Read on the watchers' thread.
std::atomic<int> s_scanIntervalMs{PDFWatcher::ScanInterval};
} // namespace

PDFWatcher::PDFWatcher() = default;

void PDFWatcher::setScanInterval(int ms)
{
    s_scanIntervalMs = ms > 0 ? ms : ScanInterval;
}

PDFWatcher::~PDFWatcher()
{
    delete m_timer;
    delete m_watcher;
}

void PDFWatcher::startWorker(QString path)
{
    delete m_timer;
    delete m_watcher;
    // Both are made here, on the worker thread, so that their events arrive
    // there.
    m_watcher = new QFileSystemWatcher();
    m_timer = new QTimer();
    // A coarse timer may fire 100 ms late on a 2 s interval.
    m_timer->setTimerType(Qt::PreciseTimer);
    if (path.isEmpty() || !m_watcher->addPath(path)) {
        emit error(tr("Directory for sending PDF-s is incorrect. Please select another directory."));
        return;
    }
    if (const QString problem = folderProblem(path); !problem.isEmpty()) {
        emit error(problem);
        return;
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &PDFWatcher::onFileInDirectoryChanged);
    onFileInDirectoryChanged(path);
}

QString PDFWatcher::folderProblem(const QString &folderPath) const
{
    // A path that is no folder lists no PDF: nothing to refuse.
    struct stat info = {};
    if (::stat(QFile::encodeName(folderPath).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        qCWarning(lcPDFWatcher).noquote().nospace()
                << "Not watching " << folderPath << ": owner " << info.st_uid << ", mode "
                << QString::number(info.st_mode & 07777, 8) << "; other users can write to it";
        return tr("PDF-s from %1 are not sent as fax: other users can write to this directory. Please select a directory that only you can write to.")
                .arg(folderPath);
    }
    return {};
}

void PDFWatcher::onFileInDirectoryChanged(QString folderPath)
{
    if (!m_timer)
        return;
    disconnect(m_timer, &QTimer::timeout, this, nullptr);
    m_budget = ScanBudget;
    connect(m_timer, &QTimer::timeout, this, [this, folderPath] { scanFolder(folderPath); });
    m_timer->setSingleShot(false);
    m_timer->start(s_scanIntervalMs);
}

void PDFWatcher::scanFolder(const QString &folderPath)
{
    --m_budget;
    // The folder's mode may have changed since the start.
    if (const QString problem = folderProblem(folderPath); !problem.isEmpty()) {
        m_timer->stop();
        emit error(problem);
        return;
    }
    const QStringList entries = QDir(folderPath).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Unsorted);
    bool unreadable = false;
    for (const QString &entry : entries) {
        const QString filePath = folderPath + QLatin1Char('/') + entry;
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcPDFWatcher).noquote() << "Can't open file " + filePath;
            unreadable = true;
            continue;
        }
        // The owner of what was opened, a link's target for a link.
        struct stat info = {};
        const bool owned = ::fstat(file.handle(), &info) == 0 && info.st_uid == ::geteuid();
        file.close();
        if (!owned) {
            // Told once per watcher; the file stays where it is.
            if (!m_skipped.contains(filePath)) {
                m_skipped.insert(filePath);
                qCWarning(lcPDFWatcher).noquote().nospace()
                        << "Skipping " << filePath << ": it belongs to user " << info.st_uid;
                emit fileSkipped(tr("%1 is not sent as fax: it belongs to another user.").arg(filePath));
            }
            continue;
        }
        m_timer->stop();
        emit newPDFDetected(filePath);
        return;
    }
    // Only skipped PDFs, or none: nothing to wait for.
    if (!unreadable) {
        emit folderIsEmpty();
        m_timer->stop();
        return;
    }
    if (m_budget <= 0) {
        m_timer->stop();
        emit error(tr("You don't have permission to read files from %1").arg(folderPath));
    }
}

void PDFWatcher::stopWorker()
{
    if (m_timer)
        m_timer->stop();
    deleteLater();
}

} // namespace ui
