#include "supportinformationcontroller.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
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

bool addFile(QuaZip &zip, const QString &path, const QString &name, QByteArray &buffer)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QuaZipNewInfo info(name, path);
    info.setFilePermissions(path);
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, kCompressionLevel))
        return false;
    while (!source.atEnd()) {
        const qint64 read = source.read(buffer.data(), buffer.size());
        if (read < 0 || entry.write(buffer.constData(), read) != read)
            return false;
    }
    entry.close();
    return entry.getZipError() == ZIP_OK;
}

bool addDirectory(QuaZip &zip, const QString &path, const QString &name)
{
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name + QLatin1Char('/'), path), nullptr, 0, Z_DEFLATED,
                    kCompressionLevel))
        return false;
    entry.close();
    return entry.getZipError() == ZIP_OK;
}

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
                                              QStringLiteral("exe"), QStringLiteral("dmg"), QStringLiteral("bz2")};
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
    return !name.startsWith(QLatin1String("tmp~")) && !name.startsWith(QLatin1String("vesmorSupportInfo"));
}

QString SupportInformationController::archiveName(const QString &folder)
{
    QString name = QStringLiteral("%1%2vesmorSupportInfo.zip").arg(folder, QStringLiteral("/"));
    for (int number = 1; QFile::exists(name); ++number)
        name = QStringLiteral("%1%2vesmorSupportInfo(%3).zip").arg(folder, QStringLiteral("/")).arg(number);
    return name;
}

void SupportInformationController::copyFolder(const QString &source, const QString &destination)
{
    const QDir dir(source);
    if (!dir.exists())
        return;
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &info : folders) {
        if (!isSupportFile(info))
            continue;
        const QString target = destination + QLatin1Char('/') + info.fileName();
        QDir().mkpath(target);
        copyFolder(source + QLatin1Char('/') + info.fileName(), target);
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Unsorted);
    for (const QFileInfo &info : files) {
        if (isSupportFile(info))
            QFile::copy(info.filePath(), destination + QLatin1Char('/') + info.fileName());
    }
}

bool SupportInformationController::compressFolder(const QString &folder, const QString &archive)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const QDir root(folder);
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    bool ok = true;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (ok && it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = root.relativeFilePath(path);
        if (info.isDir())
            ok = addDirectory(zip, path, name);
        else if (info.isFile())
            ok = addFile(zip, path, name, buffer);
    }
    zip.close();
    if (!ok || zip.getZipError() != ZIP_OK) {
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

    copyFolder(userDir, work);
    QFile::copy(account()->environment()->logDbPath(), work + QStringLiteral("/log.db"));
    QFile info(work + QStringLiteral("/systemInfo.txt"));
    if (info.open(QIODevice::WriteOnly)) {
        info.write(m_platform->systemInformation().toUtf8());
        info.close();
    }
    emit gatherPlatformSpecificLogs(workDir);

    const QString archive = archiveName(target);
    const bool written = compressFolder(work, archive);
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
