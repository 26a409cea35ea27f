#include "ui/fax/pdfwatcher.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLoggingCategory>
#include <QTimer>

#include <atomic>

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
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &PDFWatcher::onFileInDirectoryChanged);
    onFileInDirectoryChanged(path);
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
    const QStringList entries = QDir(folderPath).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Unsorted);
    if (entries.isEmpty()) {
        emit folderIsEmpty();
        m_timer->stop();
        return;
    }
    for (const QString &entry : entries) {
        const QString filePath = folderPath + QLatin1Char('/') + entry;
        QFile file(filePath);
        if (file.open(QIODevice::ReadOnly)) {
            file.close();
            m_timer->stop();
            emit newPDFDetected(filePath);
            return;
        }
        qCWarning(lcPDFWatcher).noquote() << "Can't open file " + filePath;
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
