#include "supportinformationcontroller.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <QUrl>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include "data/account.h"
#include "data/environment.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "ui/clientcontroller.h"
#include "ui/platformcontroller.h"
#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcSupportInfo, "service.SupportInformationController")

namespace ui {

namespace {

const QString kToastTag = QStringLiteral("supportinfo");
// Fast deflate: a log database of a few hundred megabytes must not keep the
// window waiting for long; the archive is about a third larger than at the
// default level.
constexpr int kCompressionLevel = 1;
constexpr qint64 kChunkSize = 1 << 20;

// Writes the archive's entries straight from where the files lie, so that
// nothing is copied first; an entry name is written once, the first one wins.
class ArchiveWriter
{
public:
    explicit ArchiveWriter(const QString &archive) : m_zip(archive), m_buffer(kChunkSize, Qt::Uninitialized)
    {
        // The archive holds the user's log and settings: it is created
        // readable by its owner only, before anything is written to it.
        QFile file(archive);
        m_ok = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.close();
        m_ok = m_ok && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
               && m_zip.open(QuaZip::mdCreate);
    }

    bool ok() const { return m_ok; }

    // False only when the archive itself fails; a source file that cannot
    // be read is left out, as a failed copy would have been.
    bool addFile(const QString &path, const QString &name)
    {
        if (!m_ok || m_names.contains(name))
            return m_ok;
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            return true;
        m_names.insert(name);
        QuaZipNewInfo info(name, path);
        info.setFilePermissions(path);
        QuaZipFile entry(&m_zip);
        if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, kCompressionLevel))
            return m_ok = false;
        while (!source.atEnd()) {
            const qint64 read = source.read(m_buffer.data(), m_buffer.size());
            if (read < 0)
                break;
            if (entry.write(m_buffer.constData(), read) != read)
                return m_ok = false;
        }
        entry.close();
        return m_ok = entry.getZipError() == ZIP_OK;
    }

    bool addDirectory(const QString &path, const QString &name)
    {
        const QString entryName = name + QLatin1Char('/');
        if (!m_ok || m_names.contains(entryName))
            return m_ok;
        m_names.insert(entryName);
        QuaZipFile entry(&m_zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName, path), nullptr, 0, Z_DEFLATED,
                        kCompressionLevel))
            return m_ok = false;
        entry.close();
        return m_ok = entry.getZipError() == ZIP_OK;
    }

    // Everything below `folder`, hidden entries included, named relative
    // to it.
    bool addFolder(const QString &folder)
    {
        const QDir root(folder);
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (m_ok && it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info = it.fileInfo();
            const QString name = root.relativeFilePath(path);
            if (info.isDir())
                addDirectory(path, name);
            else if (info.isFile())
                addFile(path, name);
        }
        return m_ok;
    }

    // The entries of `source` that pass the support-file filter, recursively,
    // under `prefix`; hidden entries are not listed. A folder whose content
    // is filtered out entirely is still written, empty.
    bool addSupportFiles(const QString &source, const QString &prefix)
    {
        const QDir dir(source);
        if (!dir.exists())
            return m_ok;
        const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &info : folders) {
            if (!m_ok)
                return false;
            if (!SupportInformationController::isSupportFile(info))
                continue;
            const QString name = prefix + info.fileName();
            addDirectory(info.filePath(), name);
            addSupportFiles(info.filePath(), name + QLatin1Char('/'));
        }
        const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Unsorted);
        for (const QFileInfo &info : files) {
            if (!m_ok)
                return false;
            if (SupportInformationController::isSupportFile(info))
                addFile(info.filePath(), prefix + info.fileName());
        }
        return m_ok;
    }

    bool close()
    {
        m_zip.close();
        return m_ok = m_ok && m_zip.getZipError() == ZIP_OK;
    }

private:
    QuaZip m_zip;
    QByteArray m_buffer;
    QSet<QString> m_names;
    bool m_ok = false;
};

} // namespace

SupportInformationController::SupportInformationController() = default;

SupportInformationController::~SupportInformationController() = default;

void SupportInformationController::initController()
{
    m_toasts = registry()->get<service::ToastService>();
    m_client = registry()->get<ClientController>();
    m_platform = registry()->get<PlatformController>();
}

bool SupportInformationController::isSupportFile(const QFileInfo &info)
{
    static const QStringList excludedSuffixes{QStringLiteral("dat"), QStringLiteral("lock"), QStringLiteral("db"),
                                              QStringLiteral("exe"), QStringLiteral("dmg"),  QStringLiteral("bz2")};
    // SQLite's side files of the databases kept out by "db": a journal or
    // write-ahead log holds the same data as the database itself.
    static const QStringList sqliteSideSuffixes{QStringLiteral("db-journal"), QStringLiteral("db-wal"),
                                                QStringLiteral("db-shm")};
    const QString name = info.fileName();
    const QString suffix = info.suffix();
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (excludedSuffixes.contains(suffix) || sqliteSideSuffixes.contains(suffix))
        return false;
    if (suffix.contains(QLatin1String("tar")))
        return false;
    // A damaged database the store moved aside ("client.db.broken-<time>")
    // and its side files hold the user's data as the database does.
    if (name.contains(QLatin1String(".db.broken-")))
        return false;
    return !name.startsWith(QLatin1String("tmp~")) && !name.startsWith(QLatin1String("vesmorSupportInfo"));
}

QString SupportInformationController::archiveName(const QString &folder)
{
    QString name = QStringLiteral("%1%2vesmorSupportInfo.zip").arg(folder, QStringLiteral("/"));
    for (int number = 1; QFile::exists(name); ++number)
        name = QStringLiteral("%1%2vesmorSupportInfo(%3).zip").arg(folder, QStringLiteral("/")).arg(number);
    return name;
}

bool SupportInformationController::writeArchive(const QString &archive, const QString &workFolder, const QString &logDb,
                                                const QString &userDir)
{
    ArchiveWriter writer(archive);
    // What the working folder holds (the system description, platform logs)
    // takes precedence over a file of the same name in the user directory.
    writer.addFolder(workFolder);
    writer.addFile(logDb, QStringLiteral("log.db"));
    writer.addSupportFiles(userDir, QString());
    if (!writer.close()) {
        QFile::remove(archive);
        return false;
    }
    return true;
}

void SupportInformationController::showFailure()
{
    emit m_toasts->warning(lcSupportInfo(), tr("Failed to create support information."), kToastTag, 5000);
}

void SupportInformationController::createSupportInformation(const QString &folder)
{
    if (!account()->environment()->isDesktop() || folder.isEmpty()) {
        showFailure();
        return;
    }
    const QString userDir = service::SettingsStore::userDirectory().absolutePath();
    const QString target = util::FileUtil::toLocalPath(folder);
    if (userDir.isEmpty()) {
        showFailure();
        return;
    }

    const QString work = QStringLiteral("%1%2vesmorSupportInfo").arg(userDir, QStringLiteral("/"));
    QDir workDir(work);
    if (workDir.exists())
        workDir.removeRecursively();
    if (!QDir().mkdir(work)) {
        qCWarning(lcSupportInfo) << "Can't create directory" << work << "for support information.";
        return;
    }

    // The user directory and the log database go into the archive straight
    // from where they lie; the working folder holds only what is written
    // for the archive.
    QFile info(work + QStringLiteral("/systemInfo.txt"));
    if (info.open(QIODevice::WriteOnly)) {
        info.write(m_platform->systemInformation().toUtf8());
        info.close();
    }
    emit gatherPlatformSpecificLogs(workDir);

    const QString archive = archiveName(target);
    const bool written = writeArchive(archive, work, account()->environment()->logDbPath(), userDir);
    workDir.removeRecursively();

    if (!written) {
        showFailure();
        return;
    }
    emit m_toasts->success(lcSupportInfo(), tr("Support Info saved in downloads folder."), kToastTag, 5000);
    const QUrl folderUrl = folder.startsWith(QLatin1String("file:")) ? QUrl(folder) : QUrl::fromLocalFile(folder);
    QDesktopServices::openUrl(folderUrl);
}

} // namespace ui
