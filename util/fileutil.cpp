#include "util/fileutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMimeDatabase>

Q_LOGGING_CATEGORY(lcFileUtil, "util.FileUtil")

namespace util {

namespace {

constexpr qsizetype kMaxFileNameBytes = 255;

// Each text is marked with QT_TRANSLATE_NOOP where it stands, so that the
// extraction finds it.
QString trQObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

bool isUnsafeCharacter(char32_t c)
{
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) // C0, DEL, C1
        return true;
    switch (c) {
    case 0x061c: // arabic letter mark
    case 0x200e:
    case 0x200f: // LRM, RLM
    case 0x202a:
    case 0x202b:
    case 0x202c: // LRE, RLE, PDF
    case 0x202d:
    case 0x202e: // LRO, RLO
    case 0x2066:
    case 0x2067:
    case 0x2068:
    case 0x2069: // LRI, RLI, FSI, PDI
        return true;
    default:
        return false;
    }
}

// Cuts a name to at most kMaxFileNameBytes of UTF-8, keeping a short suffix
// and never splitting a surrogate pair.
QString capFileName(const QString &name)
{
    if (name.toUtf8().size() <= kMaxFileNameBytes)
        return name;
    QString base = name;
    QString suffix;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0 && name.size() - dot <= 16) {
        base = name.left(dot);
        suffix = name.mid(dot);
    }
    const qsizetype budget = kMaxFileNameBytes - suffix.toUtf8().size();
    qsizetype bytes = 0;
    qsizetype keep = 0;
    while (keep < base.size()) {
        const bool pair = base.at(keep).isHighSurrogate() && keep + 1 < base.size();
        const qsizetype units = pair ? 2 : 1;
        const qsizetype size = QStringView(base).mid(keep, units).toUtf8().size();
        if (bytes + size > budget)
            break;
        bytes += size;
        keep += units;
    }
    base.truncate(keep);
    while (base.endsWith(u'.') || base.endsWith(u' '))
        base.chop(1);
    return base + suffix;
}

QString contentMimeType(const QString &filePath)
{
    static const QMimeDatabase db;
    return db.mimeTypeForFile(filePath, QMimeDatabase::MatchContent).name();
}

} // namespace

QString FileUtil::toDisplayPath(const QUrl &url)
{
    if (url.isLocalFile())
        return QDir::toNativeSeparators(url.toLocalFile());
    return url.toString();
}

QString FileUtil::toLocalPath(const QString &text)
{
    if (text.startsWith(QLatin1String("file://")))
        return toDisplayPath(QUrl(text, QUrl::TolerantMode));
    return text;
}

QString FileUtil::sanitizeFileName(const QString &fileName)
{
    static const QRegularExpression reserved(
            QStringLiteral("^(CON|PRN|AUX|NUL|COM1|COM2|COM3|COM4|COM5|COM6|COM7|COM8|COM9|LPT1|LPT2|LPT3|LPT4|LPT5|"
                           "LPT6|LPT7|LPT8|LPT9){1}(\\..*)?$"));
    static const QRegularExpression forbidden(QStringLiteral("[<>:\"\\/\\\\|?*]"));
    static const QRegularExpression dotRuns(QStringLiteral("[\\.]{2,}"));

    // Names come from peers: control and direction-override characters could
    // hide the real suffix from the user, so they go first.
    QString name;
    name.reserve(fileName.size());
    for (const char32_t c : QStringView(fileName).toUcs4()) {
        if (!isUnsafeCharacter(c))
            name.append(QString::fromUcs4(&c, 1));
    }

    if (reserved.match(name).hasMatch())
        name.prepend(u'_');
    name = name.trimmed();
    if (name.endsWith(u'.'))
        name.append(u'_');
    name.replace(forbidden, QStringLiteral("_"));
    name.remove(dotRuns);
    // No hidden files (".bashrc", ".profile") from a peer's name.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name = name.trimmed();
    name = capFileName(name);
    if (name.isEmpty())
        name = QStringLiteral("file");
    return name;
}

namespace {

QString candidatePath(const QString &filePath, int n)
{
    const QFileInfo info(filePath);
    QString suffix = info.completeSuffix();
    if (!suffix.isEmpty())
        suffix.prepend(u'.');
    return QStringLiteral("%1/%2 (%3)%4").arg(info.path(), info.baseName(), QString::number(n), suffix);
}

} // namespace

QString FileUtil::uniqueFilePath(const QString &filePath)
{
    if (!QFileInfo::exists(filePath))
        return filePath;
    for (int n = 1;; ++n) {
        const QString candidate = candidatePath(filePath, n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

std::unique_ptr<QFile> FileUtil::createUniqueFile(const QString &filePath)
{
    constexpr int maxTries = 10000;
    for (int n = 0; n < maxTries; ++n) {
        const QString candidate = n == 0 ? filePath : candidatePath(filePath, n);
        auto file = std::make_unique<QFile>(candidate);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return file;
        if (!QFileInfo::exists(candidate)) { // not a clash: the folder is not writable etc.
            qCWarning(lcFileUtil) << "Cannot create" << candidate << ":" << file->errorString();
            return nullptr;
        }
    }
    qCWarning(lcFileUtil) << "No free file name for" << filePath;
    return nullptr;
}

const QStringList &FileUtil::documentSuffixes()
{
    static const QStringList suffixes{
            QStringLiteral("pdf"),   QStringLiteral("xps"),   QStringLiteral("doc"),   QStringLiteral("dot"),
            QStringLiteral("wbk"),   QStringLiteral("docx"),  QStringLiteral("docm"),  QStringLiteral("dotx"),
            QStringLiteral("dotm"),  QStringLiteral("docb"),  QStringLiteral("xls"),   QStringLiteral("xlt"),
            QStringLiteral("xlm"),   QStringLiteral("xlsx"),  QStringLiteral("xlsm"),  QStringLiteral("xltx"),
            QStringLiteral("xltm"),  QStringLiteral("xlsb"),  QStringLiteral("xla"),   QStringLiteral("xlam"),
            QStringLiteral("xll"),   QStringLiteral("xlw"),   QStringLiteral("msg"),   QStringLiteral("oft"),
            QStringLiteral("ost"),   QStringLiteral("pst"),   QStringLiteral("ppt"),   QStringLiteral("pot"),
            QStringLiteral("pps"),   QStringLiteral("ppa"),   QStringLiteral("pptx"),  QStringLiteral("pptm"),
            QStringLiteral("ppam"),  QStringLiteral("ppsx"),  QStringLiteral("sldx"),  QStringLiteral("sldm"),
            QStringLiteral("ACCDB"), QStringLiteral("ACCDE"), QStringLiteral("ACCDT"), QStringLiteral("ACCDR"),
            QStringLiteral("one"),   QStringLiteral("pub"),   QStringLiteral("odt"),   QStringLiteral("ods"),
            QStringLiteral("odp"),   QStringLiteral("odg"),   QStringLiteral("jpg"),   QStringLiteral("jpeg"),
            QStringLiteral("png"),   QStringLiteral("tif"),   QStringLiteral("tiff"),  QStringLiteral("bmp"),
            QStringLiteral("heic"),  QStringLiteral("heif"),  QStringLiteral("svg"),   QStringLiteral("gif"),
            QStringLiteral("mp4"),   QStringLiteral("mkv"),   QStringLiteral("mov"),   QStringLiteral("mp3"),
            QStringLiteral("wma"),   QStringLiteral("aac"),   QStringLiteral("wav"),
    };
    return suffixes;
}

bool FileUtil::isDocument(const QString &suffix)
{
    return documentSuffixes().contains(suffix, Qt::CaseSensitive);
}

qint64 FileUtil::fileSize(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return file.size();
}

const QList<FileUtil::WhatsappMediaRule> &FileUtil::whatsappMediaRules()
{
    static const QList<WhatsappMediaRule> rules{
            {QStringLiteral("audio"),
             {QStringLiteral("audio/aac"), QStringLiteral("audio/amr"), QStringLiteral("audio/mpeg"),
              QStringLiteral("audio/mp4"), QStringLiteral("audio/ogg")},
             16777216},
            {QStringLiteral("document"),
             {QStringLiteral("text/plain"), QStringLiteral("application/pdf"),
              QStringLiteral("application/vnd.ms-powerpoint"), QStringLiteral("application/msword"),
              QStringLiteral("application/vnd.ms-excel"),
              QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
              QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"),
              QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")},
             104857600},
            {QStringLiteral("image"), {QStringLiteral("image/jpeg"), QStringLiteral("image/png")}, 5242880},
            {QStringLiteral("video"), {QStringLiteral("video/mp4"), QStringLiteral("video/3gp")}, 16777216},
            {QStringLiteral("sticker"), {QStringLiteral("image/webp")}, 512000},
    };
    return rules;
}

QPair<bool, QString> FileUtil::checkWhatsappAttachment(const QString &filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists() || !info.isFile())
        return {false, trQObject(QT_TRANSLATE_NOOP("QObject", "file does not exist or is not a regular file"))};
    const QString mime = contentMimeType(filePath);
    const qint64 size = info.size();
    for (const WhatsappMediaRule &rule : whatsappMediaRules()) {
        if (!rule.mimeTypes.contains(mime))
            continue;
        if (rule.maxSize < size) {
            return {false,
                    trQObject(QT_TRANSLATE_NOOP("QObject", "file too large for WhatsApp %1 (size %2 MB, max %3 MB)"))
                            .arg(rule.name, QString::number(size / 1048576.0, 'f', 1),
                                 QString::number(rule.maxSize / 1048576.0, 'f', 1))};
        }
        return {true, QString()};
    }
    return {false, trQObject(QT_TRANSLATE_NOOP("QObject", "unsupported media type for WhatsApp (%1)")).arg(mime)};
}

FileTransferInfo FileUtil::createFileTransferInfo(const QString &localFilePath, const QString &targetName,
                                                  const QString &nameSource)
{
    FileTransferInfo info;
    info.id = QUuid::createUuid();
    info.localFilePath = localFilePath;
    if (!targetName.isEmpty())
        info.targetName = targetName;
    info.fileSize = fileSize(localFilePath);
    const QString source = nameSource.isEmpty() ? localFilePath : nameSource;
    const QFileInfo sourceInfo(source);
    info.sanitizedFileName = sanitizeFileName(sourceInfo.fileName());
    if (sourceInfo.completeSuffix() == QLatin1String("pdf"))
        return info;

    QImageReader reader(localFilePath);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return info;
    const bool convert = contentMimeType(localFilePath) == QLatin1String("application/octet-stream")
                         && sourceInfo.suffix().toLower() == QLatin1String("heic");
    prepareImageTransfer(image, info, convert);
    return info;
}

FileTransferInfo FileUtil::createFileTransferInfoFromImage(const QImage &image, const QString &targetName,
                                                           const QString &fileName)
{
    FileTransferInfo info;
    info.id = QUuid::createUuid();
    info.targetName = targetName;
    info.sanitizedFileName = sanitizeFileName(fileName);
    info.fileSize = image.sizeInBytes();
    prepareImageTransfer(image, info, true);
    return info;
}

FileTransferInfo FileUtil::createFileTransferInfoFromData(const QByteArray &data, const QString &targetName,
                                                          const QString &fileName, const QString &fallbackFilePath)
{
    FileTransferInfo info;
    info.id = QUuid::createUuid();
    info.targetName = targetName;
    info.sanitizedFileName = sanitizeFileName(fileName);
    info.fileSize = data.size();
    const QImage image = QImage::fromData(data);
    if (!image.isNull()) {
        prepareImageTransfer(image, info, true);
        return info;
    }
    QFile file(fallbackFilePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
    if (info.localFilePath.isEmpty())
        info.localFilePath = fallbackFilePath;
    return info;
}

void FileUtil::prepareImageTransfer(const QImage &image, FileTransferInfo &info, bool convert)
{
    const int edge = qMin(qMax(image.width(), image.height()), 2048);
    info.fullPreviewImage = encodeJpeg(image, edge, 100);
    info.previewImage = compressImage(image, edge, 25600, 85, 5);
    if (info.previewImage.isEmpty()) {
        qCWarning(lcFileUtil) << "Unable to create preview image smaller than 25 kb, continue without preview.";
    }

    QString format = QStringLiteral("jpg");
    bool sendAsIs = false;
    if (!convert) {
        if (contentMimeType(info.localFilePath) == QLatin1String("image/png") && info.fileSize >= 1
            && info.fileSize <= 2097152) {
            format = QStringLiteral("png");
            sendAsIs = true;
        } else {
            // An animation would lose its frames as JPEG: it goes unchanged.
            QImageReader reader(info.localFilePath);
            if (reader.imageCount() >= 2)
                return;
        }
    }
    if (!sendAsIs) {
        const QByteArray jpeg = encodeJpeg(image, 2048, 90);
        if (jpeg.size() > image.sizeInBytes() && !info.localFilePath.isEmpty()) {
            info.fileSize = fileSize(info.localFilePath);
            return;
        }
        // Without a file the JPEG is sent even when it is the larger form: a
        // raw pixel buffer would give the receiver nothing it can open.
        info.scaledAndCompressedImage = jpeg;
        info.fileSize = jpeg.size();
    }
    const QString base = QFileInfo(info.sanitizedFileName).completeBaseName();
    info.sanitizedFileName = sanitizeFileName(QStringLiteral("%1.%2").arg(base, format));
}

QString FileTransferInfo::fileIcon() const
{
    return FileUtil::fileTypeIcon(QFileInfo(sanitizedFileName).suffix().toLower());
}

QString FileUtil::fileTypeIcon(const QString &suffix)
{
    if (suffix == QLatin1String("pdf"))
        return QStringLiteral("picture_as_pdf");
    if (suffix == QLatin1String("txt"))
        return QStringLiteral("description");
    if (suffix == QLatin1String("mp4"))
        return QStringLiteral("video_library");
    if (suffix == QLatin1String("zip"))
        return QStringLiteral("folder_zip");
    return QStringLiteral("file_copy");
}

} // namespace util
