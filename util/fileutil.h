#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <memory>

#include "util/filetransferinfo.h"

class QFile;

namespace util {

// Stateless operations on local files, images and texts. Implemented in
// fileutil.cpp (files), fileutilimages.cpp (JPEG encoding and thumbnails) and
// fileutillinks.cpp (links in texts).
class FileUtil
{
public:
    struct WhatsappMediaRule
    {
        QString name;
        QSet<QString> mimeTypes;
        qint64 maxSize = 0;
    };

    struct TextPiece
    {
        QString text;
        bool isMatch = false;
    };

    // --- files ---
    static QString toDisplayPath(const QUrl &url);
    static QString toLocalPath(const QString &text);
    // A name that is safe to create in a folder of this machine: no reserved
    // device name, no path separators or other reserved characters, no
    // control or bidirectional-override characters, no dot runs, no leading
    // dot (a hidden file), at most 255 bytes of UTF-8, never empty ("file").
    static QString sanitizeFileName(const QString &fileName);
    static QString uniqueFilePath(const QString &filePath);
    // Creates and opens (write-only) a file that did not exist before, at
    // filePath or at the first free "name (n).suffix" beside it; the check and
    // the creation are one step, so a file that appears meanwhile is never
    // overwritten. Null when no file could be created.
    static std::unique_ptr<QFile> createUniqueFile(const QString &filePath);
    static bool isDocument(const QString &suffix);
    // The icon glyph of a file with that suffix (lower case), for chat files
    // and files about to be sent.
    static QString fileTypeIcon(const QString &suffix);
    static const QStringList &documentSuffixes();
    static qint64 fileSize(const QString &filePath);
    static const QList<WhatsappMediaRule> &whatsappMediaRules();
    static QPair<bool, QString> checkWhatsappAttachment(const QString &filePath);
    static FileTransferInfo createFileTransferInfo(const QString &localFilePath, const QString &targetName,
                                                   const QString &nameSource = QString());
    static FileTransferInfo createFileTransferInfoFromImage(const QImage &image, const QString &targetName,
                                                            const QString &fileName);
    static FileTransferInfo createFileTransferInfoFromData(const QByteArray &data, const QString &targetName,
                                                           const QString &fileName, const QString &fallbackFilePath);
    static void prepareImageTransfer(const QImage &image, FileTransferInfo &info, bool convert);

    // --- images ---
    static QByteArray encodeJpeg(const QImage &image, int maxEdge, int quality);
    static QByteArray compressImage(const QImage &image, int maxEdge, std::uint32_t targetSize,
                                    std::uint8_t startQuality, unsigned qualityStep);
    static QByteArray encodeJpegWithin(const QImage &image, int quality, int byteLimit);
    // Pictures from the server, doorbells and peers: decoded only when the
    // bytes are a JPEG or PNG image (by their content, whatever their name
    // or type says); anything else (SVG, TIFF, ...) gives a null image, so
    // that no other decoder ever sees them.
    static QImage decodeImage(const QByteArray &encoded);
    // The same, for a picture to be shown at no more than `atLeast`: a JPEG
    // larger than that both ways is decoded at the size that covers it with
    // the picture's ratio (the decoder skips most of the work for a
    // fraction of the size); others at their own size.
    static QImage decodeImage(const QByteArray &encoded, const QSize &atLeast);
    // "jpeg" or "png" for such bytes, empty for anything else.
    static QByteArray pictureFormat(const QByteArray &encoded);
    // The image subtype for a preview type a peer names ("jpg", "jpeg",
    // "png"); empty (no preview) for any other, "svg" among them.
    static QString previewSubtype(const QString &previewType);
    static QByteArray createThumbnailFromImage(const QImage &image);
    static QByteArray createThumbnail(const QByteArray &encoded);
    static QImage boxBlur(const QImage &image, int radius);
    static QImage boxBlurHorizontal(const QImage &image, int radius);
    static QImage boxBlurVertical(const QImage &image, int radius);

    // --- links ---
    static const QRegularExpression &urlRegex();
    static const QRegularExpression &phoneRegex();
    static QList<TextPiece> splitByRegex(const QString &text, const QRegularExpression &regex);
    // Markdown with web addresses and phone numbers as links. The text keeps
    // its own Markdown, but raw HTML and images in it are neutralised.
    static QString linkifyMarkdown(const QString &text);
    // Escaped HTML with the links in the given colour, in a pre-wrap block.
    static QString linkifyHtml(const QString &text, const QString &linkColor);
};

} // namespace util
