/*
 * Runs Ghostscript as a child process to turn one PDF into text, then searches that text for the
 * framed fax fields. processPdf() checks both paths, arms the time limit and starts the process;
 * the outcome arrives later by signal from the process or the timer. Whichever of finish, failed
 * start and timeout comes first sets m_reported, and the others then add no second report. That
 * flag is not cleared again, so each document needs a worker of its own.
 */
#include "ui/fax/ghostscriptworker.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>

Q_LOGGING_CATEGORY(lcGhostscriptWorker, "ui::pdf::GhostscriptWorker")

namespace ui::pdf {

GhostscriptWorker::GhostscriptWorker(const QString &ghostscriptPath, const QString &delimiter, QObject *parent)
    : QObject(parent), m_ghostscriptPath(ghostscriptPath), m_delimiter(delimiter), m_process(new QProcess(this)),
      m_limit(new QTimer(this))
{
    connect(m_process, &QProcess::finished, this, &GhostscriptWorker::onGsProcessFinished);
    // A program that cannot be started (not executable, say) never finishes.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError processError) {
        if (processError != QProcess::FailedToStart || m_reported)
            return;
        m_limit->stop();
        m_reported = true;
        qCWarning(lcGhostscriptWorker).noquote() << "Ghostscript process failed" << m_process->errorString();
        emit error();
    });
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, &GhostscriptWorker::onTimedOut);
}

GhostscriptWorker::~GhostscriptWorker()
{
    // The process goes with us; it must not outlive its QProcess.
    if (m_process->state() != QProcess::NotRunning) {
        // waitForFinished() can emit finished() from inside this destructor; with the connections
        // cut first, no result is reported from an object that is going away.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

void GhostscriptWorker::processPdf(const QString &filePath)
{
    const bool haveGhostscript = QFileInfo::exists(m_ghostscriptPath) && QFileInfo(m_ghostscriptPath).isFile();
    const bool haveFile = QFileInfo::exists(filePath) && QFileInfo(filePath).isFile();
    if (!haveGhostscript || !haveFile) {
        qCWarning(lcGhostscriptWorker).noquote() << QStringLiteral("Ghostscript or file doesn't exists (%1,%2)")
                                                            .arg(int(haveGhostscript))
                                                            .arg(int(haveFile));
        m_reported = true;
        emit error();
        return;
    }
    m_filePath = filePath;
    m_process->setProgram(m_ghostscriptPath);
    // The document comes from a folder anyone's download may land in: the
    // interpreter runs with its file and device restrictions (-dSAFER, named
    // even where it is the default), and the document is named by its
    // absolute path, so that no file name can read as an option.
    m_process->setArguments({QStringLiteral("-dSAFER"), QStringLiteral("-q"), QStringLiteral("-sDEVICE=txtwrite"),
                             QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                             QStringLiteral("-sOutputFile=%stdout"), QFileInfo(filePath).absoluteFilePath()});
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    // Armed before the start, so that a failed start finds a running timer to stop, even if it is
    // reported from within start().
    m_limit->start(m_runTimeLimit);
    m_process->start(QIODevice::ReadWrite);
}

void GhostscriptWorker::onTimedOut()
{
    if (m_reported)
        return;
    qCWarning(lcGhostscriptWorker) << "Ghostscript did not finish in time, stopping it";
    m_reported = true;
    // The killed process still finishes, as crashed; cutting the connections keeps that late end
    // from coming back here.
    m_process->disconnect(this);
    m_process->kill();
    emit error();
}

void GhostscriptWorker::onGsProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitCode)
    if (m_reported)
        return;
    m_limit->stop();
    m_reported = true;
    // Only a crash counts as failure. After a nonzero exit code the output is still searched:
    // without a FAX field the number is empty, without a TAG field the file name becomes the tag.
    if (exitStatus == QProcess::CrashExit) {
        qCWarning(lcGhostscriptWorker).noquote() << "Ghostscript process failed" << m_process->errorString();
        emit error();
        return;
    }
    const QString text = QString::fromUtf8(m_process->readAllStandardOutput());
    PdfData data;
    data.faxNumber = extractField(text, QStringLiteral("FAX"), QString());
    data.tag = extractField(text, QStringLiteral("TAG"), QFileInfo(m_filePath).fileName());
    emit pdfProcessed(data);
}

// With delimiter "@@" and key "FAX", the text "@@+FAX:123@@" yields "123". The match ends at the
// first closing delimiter and cannot span a line break, so a field split over two lines gives
// defaultValue. An empty field, "@@+FAX:@@", does match and returns an empty string, not the
// default.
QString GhostscriptWorker::extractField(const QString &text, const QString &key, const QString &defaultValue) const
{
    // Delimiter and key go in as they are: callers pass fixed texts.
    const QRegularExpression pattern(QStringLiteral("%1\\+%2:(.*?)%3").arg(m_delimiter, key, m_delimiter));
    const QRegularExpressionMatch match = pattern.match(text);
    if (match.hasMatch() && match.capturedLength(0) > 0)
        return match.captured(1);
    return defaultValue;
}

// Writes path only on success; on failure the caller's value stays as it was.
bool GhostscriptWorker::findGhostscript(QString &path)
{
    QProcess which;
    which.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("which gs")});
    if (!which.waitForFinished(30000) || which.exitStatus() != QProcess::NormalExit || which.exitCode() != 0)
        return false;
    path = QString::fromUtf8(which.readAllStandardOutput()).trimmed();
    return true;
}

} // namespace ui::pdf
