#include "privatefiles.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcPrivateFiles, "util.PrivateFiles")

namespace util::privatefiles {

namespace {

constexpr mode_t kOwnerOnlyFile = S_IRUSR | S_IWUSR;
constexpr mode_t kOwnerOnlyDirectory = S_IRWXU;

bool narrow(const QByteArray &path, mode_t wanted)
{
    struct stat info
    {};
    if (::stat(path.constData(), &info) != 0)
        return false;
    if ((info.st_mode & 07777) == wanted)
        return true;
    if (::chmod(path.constData(), wanted) != 0) {
        qCWarning(lcPrivateFiles) << "Could not restrict access to" << QString::fromLocal8Bit(path) << ":"
                                  << std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace

bool ensurePrivateDirectory(const QString &path, QString *error)
{
    const QString absolute = QDir(path).absolutePath();
    const QByteArray native = QFile::encodeName(absolute);
    QDir parent(absolute);
    parent.cdUp();
    if (!parent.exists() && !QDir().mkpath(parent.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(parent.absolutePath());
        return false;
    }
    if (::mkdir(native.constData(), kOwnerOnlyDirectory) != 0 && errno != EEXIST) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!QFileInfo(absolute).isDir()) {
        if (error)
            *error = QStringLiteral("not a directory");
        return false;
    }
    narrow(native, kOwnerOnlyDirectory);
    return true;
}

bool ensurePrivateFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyFile);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST && narrow(native, kOwnerOnlyFile);
}

void restrictExistingFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::access(native.constData(), F_OK) == 0)
        narrow(native, kOwnerOnlyFile);
}

void restrictDatabaseFiles(const QString &databasePath)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        restrictExistingFile(databasePath + QLatin1String(suffix));
}

QString writeRuntimeFile(const QString &prefix, const QString &suffix, const QByteArray &content,
                         const QString &fallbackFolder)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = fallbackFolder;
    if (folder.isEmpty()) {
        qCWarning(lcPrivateFiles) << "No private folder to write" << prefix << "in";
        return {};
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        quint32 random[2];
        QRandomGenerator::system()->fillRange(random, 2);
        const QByteArray name = QByteArray(reinterpret_cast<const char *>(random), sizeof random).toHex();
        const QString path = QDir(folder).filePath(prefix + QString::fromLatin1(name) + suffix);
        QFile file(path);
        // Created anew (never through a link someone left there), owner only.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            continue;
        if (file.write(content) != content.size() || !file.flush()) {
            file.close();
            file.remove();
            break;
        }
        return path;
    }
    qCWarning(lcPrivateFiles) << "Could not write a private file in" << folder;
    return {};
}

} // namespace util::privatefiles
