/*
 * Shrinks, encodes and decodes JPEG and PNG pictures, and makes small thumbnails under a byte
 * limit. Encoded bytes enter through a signature check, become a QImage, are scaled down and leave
 * as JPEG through one shared writer. Where a size limit applies, encoding is repeated with lower
 * settings until the result fits. An empty array or a null image is the sign of failure
 * throughout, so callers test for that.
 */
#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>

#include "util/fileutil.h"

Q_DECLARE_LOGGING_CATEGORY(lcFileUtil)

namespace util {

namespace {

QByteArray writeJpeg(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpg", quality);
    return bytes;
}

} // namespace

QByteArray FileUtil::encodeJpeg(const QImage &image, int maxEdge, int quality)
{
    if (image.isNull())
        return {};
    // Only shrinks: an image with both edges within maxEdge is encoded at its own size. With
    // maxEdge 1024, 4000x3000 becomes 1024x768.
    if (maxEdge < image.width() || maxEdge < image.height()) {
        return writeJpeg(image.scaled(maxEdge, maxEdge, Qt::KeepAspectRatio, Qt::SmoothTransformation), quality);
    }
    return writeJpeg(image, quality);
}

QByteArray FileUtil::compressImage(const QImage &image, int maxEdge, std::uint32_t targetSize,
                                   std::uint8_t startQuality, unsigned qualityStep)
{
    // The edge starts at 1024 at most, whatever the caller allows.
    int edge = qMin(maxEdge, 1024);
    std::uint8_t quality = startQuality;
    for (;;) {
        if (quality == 0 || edge < 100) {
            qWarning() << "Failed to compress image within the target size of" << targetSize << "bytes";
            return {};
        }
        const QByteArray result = encodeJpeg(image, edge, quality);
        quality = std::uint8_t(quality - qualityStep);
        // Quality and edge drop together after each try, and the result just made is judged
        // afterwards. From 1024 the next edges are 972 and 923.
        edge = int(edge * 0.95);
        if (std::uint32_t(result.size()) <= targetSize)
            return result;
    }
}

QByteArray FileUtil::encodeJpegWithin(const QImage &image, int quality, int byteLimit)
{
    const QByteArray bytes = writeJpeg(image, qBound(1, quality, 100));
    // Exactly byteLimit bytes still fit. Empty means "too large" here, which lets the caller go on
    // to a lower quality.
    if (bytes.size() > byteLimit)
        return {};
    return bytes;
}

QByteArray FileUtil::createThumbnailFromImage(const QImage &image)
{
    if (image.isNull()) {
        qCWarning(lcFileUtil) << "Cannot create thumbnail";
        return {};
    }
    QImage copy = image;
    if (copy.width() > 128 || copy.height() > 128)
        copy = copy.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // At most 22 encodes: qualities 51, 46 and so on down to 1 on the sharp copy, then the same
    // eleven on a blurred one.
    for (int pass = 0; pass < 2; ++pass) {
        for (int quality = 51; quality >= 1; quality -= 5) {
            QByteArray bytes = encodeJpegWithin(copy, quality, 1024);
            if (!bytes.isEmpty())
                return bytes;
        }
        // Blurring removes fine detail, which JPEG spends most bytes on, so the second pass can
        // fit where the first did not.
        if (pass == 0)
            copy = boxBlur(copy, 1);
    }
    return {};
}

QByteArray FileUtil::pictureFormat(const QByteArray &encoded)
{
    // The signatures themselves: a JPEG starts with its SOI marker, a PNG
    // with its eight-byte signature.
    if (encoded.startsWith(QByteArrayLiteral("\xff\xd8\xff")))
        return QByteArrayLiteral("jpeg");
    if (encoded.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n")))
        return QByteArrayLiteral("png");
    return {};
}

QImage FileUtil::decodeImage(const QByteArray &encoded)
{
    return decodeImage(encoded, QSize());
}

QImage FileUtil::decodeImage(const QByteArray &encoded, const QSize &atLeast)
{
    const QByteArray format = pictureFormat(encoded);
    if (format.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Holds the reader to the format found by the signature, so that no other image plugin gets to
    // try the bytes.
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);
    if (format == "jpeg" && !atLeast.isEmpty()) {
        const QSize natural = reader.size();
        // Both sides must exceed the wanted size, or scaling would enlarge. Expanding keeps both
        // sides covered: 4000x3000 for 400x400 is read as 533x400.
        if (natural.width() > atLeast.width() && natural.height() > atLeast.height())
            reader.setScaledSize(natural.scaled(atLeast, Qt::KeepAspectRatioByExpanding));
    }
    return reader.read();
}

QString FileUtil::previewSubtype(const QString &previewType)
{
    const QString type = previewType.trimmed().toLower();
    if (type == QLatin1String("jpg") || type == QLatin1String("jpeg"))
        return QStringLiteral("jpeg");
    if (type == QLatin1String("png"))
        return QStringLiteral("png");
    return {};
}

QByteArray FileUtil::createThumbnail(const QByteArray &encoded)
{
    if (encoded.isEmpty()) {
        qCWarning(lcFileUtil) << "Cannot create thumbnail: input QByteArray is empty";
        return {};
    }
    const QImage image = decodeImage(encoded);
    if (image.isNull()) {
        qCWarning(lcFileUtil) << "Failed to decode image bytes: not a JPEG or PNG image";
        return {};
    }
    return createThumbnailFromImage(image);
}

QImage FileUtil::boxBlur(const QImage &image, int radius)
{
    if (radius <= 0 || image.isNull())
        return image.copy();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Averaging rows and then columns gives the mean over a square of 2 * radius + 1 pixels, apart
    // from rounding, at far fewer reads.
    return boxBlurVertical(boxBlurHorizontal(argb, radius), radius);
}

namespace {

// One pass of the box blur along rows (horizontal) or columns (vertical) of an
// ARGB32 image; edge pixels repeat.
QImage blurPass(const QImage &source, int radius, bool horizontal)
{
    // The rows are read as QRgb below, which needs this 32-bit layout whatever format the caller
    // passed.
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_ARGB32);
    const int w = src.width();
    const int h = src.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const int window = 2 * radius + 1;
    auto pixel = [&](int line, int pos) -> QRgb {
        pos = qBound(0, pos, length - 1);
        return horizontal ? reinterpret_cast<const QRgb *>(src.constScanLine(line))[pos]
                          : reinterpret_cast<const QRgb *>(src.constScanLine(pos))[line];
    };
    for (int line = 0; line < lines; ++line) {
        int a = 0, r = 0, g = 0, b = 0;
        // The first window is centred on position 0. With radius 1 it sums pixels 0, 0 and 1, as
        // -1 is clamped.
        for (int k = -radius; k <= radius; ++k) {
            const QRgb p = pixel(line, k);
            a += qAlpha(p);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
        for (int pos = 0; pos < length; ++pos) {
            const QRgb value = qRgba(r / window, g / window, b / window, a / window);
            if (horizontal)
                reinterpret_cast<QRgb *>(out.scanLine(line))[pos] = value;
            else
                reinterpret_cast<QRgb *>(out.scanLine(pos))[line] = value;
            // Slides the window by one pixel, so the cost does not grow with radius. Both reads
            // clamp as the first sum did, which keeps the sums exact at the edges. Reading from
            // src, never from out, keeps blurred values out of the sums.
            const QRgb leaving = pixel(line, pos - radius);
            const QRgb entering = pixel(line, pos + radius + 1);
            a += qAlpha(entering) - qAlpha(leaving);
            r += qRed(entering) - qRed(leaving);
            g += qGreen(entering) - qGreen(leaving);
            b += qBlue(entering) - qBlue(leaving);
        }
    }
    return out;
}

} // namespace

QImage FileUtil::boxBlurHorizontal(const QImage &image, int radius)
{
    return blurPass(image, radius, true);
}

QImage FileUtil::boxBlurVertical(const QImage &image, int radius)
{
    return blurPass(image, radius, false);
}

} // namespace util
