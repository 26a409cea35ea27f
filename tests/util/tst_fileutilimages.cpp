/*
 * Runs Qt Test cases against the picture side of FileUtil: JPEG encoding within a byte budget,
 * thumbnails, the decoding of foreign bytes, preview types and the box blur. Everything happens in
 * memory on generated images. Noise is the hard case that forces the encoders to give up quality
 * or size, while a gradient compresses easily and shows by its colours whether a picture was
 * scaled or cropped. Most results are decoded again, so the tests judge the real dimensions and
 * the byte count together.
 */
#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>

#include "util/fileutil.h"

using util::FileUtil;

namespace {

// Random pixels from a fixed seed: they compress badly, and the same way in every run.
QImage noise(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (rng.generate() & 0xffffffu);
    }
    return image;
}

// Red grows from left to right and green from top to bottom, so a pixel's colour tells its
// relative place in the picture at whatever scale.
QImage gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 255 / width, y * 255 / height, 128);
    }
    return image;
}

// Undecodable or empty bytes give 0 x 0, so a comparison with a real size also proves that the
// encoding worked.
QSize decodedSize(const QByteArray &jpeg)
{
    return QImage::fromData(jpeg, "jpg").size();
}

// Builds an image one pixel high, or one pixel wide if horizontal is false, so that the expected
// blur can be worked out by hand. ARGB32 keeps the colours unpremultiplied, exactly as they are
// listed.
QImage argbRow(std::initializer_list<QRgb> pixels, bool horizontal = true)
{
    const int n = int(pixels.size());
    QImage image(horizontal ? n : 1, horizontal ? 1 : n, QImage::Format_ARGB32);
    int i = 0;
    for (QRgb p : pixels) {
        image.setPixel(horizontal ? i : 0, horizontal ? 0 : i, p);
        ++i;
    }
    return image;
}

} // namespace

class TestFileUtilImages : public QObject
{
    Q_OBJECT

private slots:
    void encodeJpegNeverEnlarges_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxEdge");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("fits") << QSize(800, 600) << 1024 << QSize(800, 600);
        // The longer edge sets the scale: 3000 becomes 2048, and 1500 x 2048 / 3000 = 1024. In the
        // portrait row it is the height that counts.
        QTest::newRow("landscape") << QSize(3000, 1500) << 2048 << QSize(2048, 1024);
        QTest::newRow("portrait") << QSize(500, 1000) << 100 << QSize(50, 100);
        QTest::newRow("exact edge") << QSize(640, 480) << 640 << QSize(640, 480);
    }

    void encodeJpegNeverEnlarges()
    {
        QFETCH(QSize, size);
        QFETCH(int, maxEdge);
        QFETCH(QSize, expected);
        QCOMPARE(decodedSize(FileUtil::encodeJpeg(gradient(size.width(), size.height()), maxEdge, 80)), expected);
        // A null image gives an empty array whatever the edge is.
        QVERIFY(FileUtil::encodeJpeg(QImage(), maxEdge, 80).isEmpty());
    }

    void compressImageMeetsItsBudget_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxEdge");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("quality");
        // The edge of the result has its own column because it can be below the one asked for:
        // 2048 and 1920 both end at 1024 or less, while 512 is already smaller.
        QTest::addColumn<int>("maxResultEdge");
        // The three uses of the loop in the client.
        QTest::newRow("file preview") << QSize(4000, 3000) << 2048 << 25600 << 85 << 1024;
        QTest::newRow("avatar") << QSize(1500, 1500) << 512 << 153600 << 90 << 512;
        QTest::newRow("video background") << QSize(1920, 1080) << 1920 << 512000 << 50 << 1024;
    }

    void compressImageMeetsItsBudget()
    {
        QFETCH(QSize, size);
        QFETCH(int, maxEdge);
        QFETCH(int, target);
        QFETCH(int, quality);
        QFETCH(int, maxResultEdge);
        // Noise at full size will not fit the budget at first, so the loop really has to run.
        const QImage image = noise(size.width(), size.height(), 3);
        const QByteArray result = FileUtil::compressImage(image, maxEdge, target, quality, 5);
        QVERIFY(!result.isEmpty());
        // The budget is a hard limit: a result is either within it or empty, never slightly over.
        QVERIFY(result.size() <= target);
        const QSize decoded = decodedSize(result);
        QVERIFY(decoded.isValid());
        QVERIFY(qMax(decoded.width(), decoded.height()) <= maxResultEdge);
    }

    void compressImageKeepsAFittingFirstTry()
    {
        // The budget is 1 MiB, which a smooth 800 x 600 gradient meets at once, so nothing is
        // scaled down.
        const QByteArray result = FileUtil::compressImage(gradient(800, 600), 2048, 1 << 20, 85, 5);
        QCOMPARE(decodedSize(result), QSize(800, 600));
        // A maximum edge of 2048 still starts at 1024.
        QCOMPARE(decodedSize(FileUtil::compressImage(gradient(1600, 800), 2048, 1 << 20, 85, 5)), QSize(1024, 512));
    }

    void compressImageGivesUp_data()
    {
        QTest::addColumn<int>("maxEdge");
        QTest::addColumn<int>("quality");
        QTest::newRow("edge below 100") << 99 << 85;
        QTest::newRow("quality 0") << 1024 << 0;
        // 120, 114, 108 and 102 are tried, then 96 ends the loop.
        QTest::newRow("edge shrinks below 100") << 120 << 85;
        // The edge could shrink for many more rounds from 1024, so here it is the low starting
        // quality that ends the loop.
        QTest::newRow("quality runs out") << 1024 << 10;
    }

    void compressImageGivesUp()
    {
        QFETCH(int, maxEdge);
        QFETCH(int, quality);
        // Every row must log this exact text, including those whose starting values rule out a
        // result from the beginning.
        QTest::ignoreMessage(QtWarningMsg, "Failed to compress image within the target size of 100 bytes");
        // The headers and tables of a JPEG alone take more than 100 bytes, so no quality or size
        // can succeed. The result is then empty, not the smallest try.
        QVERIFY(FileUtil::compressImage(noise(300, 300, 4), maxEdge, 100, quint8(quality), 5).isEmpty());
    }

    void encodeJpegWithinClampsAndLimits()
    {
        const QImage image = gradient(64, 48);
        // The same image at the same quality gives the same bytes, which lets the checks below
        // compare whole arrays to see which quality was used.
        const QByteArray q1 = FileUtil::encodeJpegWithin(image, 1, 1 << 20);
        const QByteArray q100 = FileUtil::encodeJpegWithin(image, 100, 1 << 20);
        QVERIFY(!q1.isEmpty());
        // Values below 1 act as 1 and those above 100 act as 100; none of them is an error.
        QCOMPARE(FileUtil::encodeJpegWithin(image, 0, 1 << 20), q1);
        QCOMPARE(FileUtil::encodeJpegWithin(image, -5, 1 << 20), q1);
        QCOMPARE(FileUtil::encodeJpegWithin(image, 150, 1 << 20), q100);
        QCOMPARE(decodedSize(q100), QSize(64, 48));
        // A result exactly at the limit is kept, one byte over is not.
        QCOMPARE(FileUtil::encodeJpegWithin(image, 100, int(q100.size())), q100);
        QVERIFY(FileUtil::encodeJpegWithin(image, 100, int(q100.size()) - 1).isEmpty());
    }

    void thumbnailFitsIn128And1024Bytes_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QSize>("maxSize");
        // 4000 is scaled to 128, and 1000 x 128 / 4000 = 32. An image that already fits, such as
        // 40 x 30, is not enlarged.
        QTest::newRow("wide") << gradient(4000, 1000) << QSize(128, 32);
        QTest::newRow("tall") << gradient(300, 1200) << QSize(32, 128);
        QTest::newRow("small stays small") << gradient(40, 30) << QSize(40, 30);
        QTest::newRow("noise") << noise(128, 128, 5) << QSize(128, 128);
    }

    void thumbnailFitsIn128And1024Bytes()
    {
        QFETCH(QImage, image);
        QFETCH(QSize, maxSize);
        const QByteArray thumb = FileUtil::createThumbnailFromImage(image);
        QVERIFY(!thumb.isEmpty());
        QVERIFY(thumb.size() <= 1024);
        const QSize size = decodedSize(thumb);
        QVERIFY(size.width() <= maxSize.width() && size.height() <= maxSize.height());
        // One pixel is left for rounding. The check also keeps the thumbnail from shrinking to
        // meet the byte limit: the noise must get under 1024 bytes with an edge of at least 127,
        // so its quality has to give way.
        QVERIFY(size.width() >= maxSize.width() - 1 || size.height() >= maxSize.height() - 1);
    }

    void thumbnailFromEncodedBytes()
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(gradient(1000, 500).save(&buffer, "png"));
        const QByteArray thumb = FileUtil::createThumbnail(png);
        // Takes the way through decoding first, then follows the same size rule: 1000 x 500
        // becomes 128 x 64.
        QCOMPARE(decodedSize(thumb), QSize(128, 64));
        QVERIFY(thumb.size() <= 1024);
    }

    // Pictures from outside are decoded as JPEG or PNG only, by their bytes:
    // an SVG (which can name outside files and addresses), a GIF, a BMP or a
    // TIFF gives a null image, whatever it is called.
    void onlyJpegAndPngAreDecoded_data()
    {
        QTest::addColumn<QByteArray>("format"); // written by Qt; empty: the bytes below
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("jpeg") << QByteArray("jpg") << QByteArray() << true;
        QTest::newRow("png") << QByteArray("png") << QByteArray() << true;
        // Qt writes this one and the next itself, so they are valid pictures, and the null image
        // comes from the restriction on formats rather than from damaged bytes.
        QTest::newRow("bmp") << QByteArray("bmp") << QByteArray() << false;
        QTest::newRow("ppm") << QByteArray("ppm") << QByteArray() << false;
        QTest::newRow("svg") << QByteArray()
                             << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                                           "<image href=\"file:///etc/passwd\"/><rect width=\"8\" height=\"8\"/></svg>")
                             << false;
        QTest::newRow("xml before svg") << QByteArray() << QByteArray("<?xml version=\"1.0\"?><svg/>") << false;
        // The length is explicit because of the zero bytes: 6 for the signature, 7 for the rest of
        // the screen header and 1 for the end mark.
        QTest::newRow("gif") << QByteArray() << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14) << false;
        QTest::newRow("empty") << QByteArray() << QByteArray() << false;
    }

    void onlyJpegAndPngAreDecoded()
    {
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decoded);
        // Rows with a format have their bytes made here; the others are used just as the table
        // gives them.
        if (!format.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(gradient(16, 8).save(&buffer, format.constData()));
        }
        const QImage image = FileUtil::decodeImage(bytes);
        QCOMPARE(!image.isNull(), decoded);
        if (decoded)
            QCOMPARE(image.size(), QSize(16, 8));
        // Both functions have to agree: the format is empty exactly when the decoding is refused.
        QCOMPARE(FileUtil::pictureFormat(bytes).isEmpty(), !decoded);
    }

    // A picture for a small place: a JPEG larger than it both ways comes
    // at the size covering it with its ratio, anything else at its own.
    void decodedAtTheSizeToCover_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("atLeast");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("large jpeg") << QByteArray("jpeg") << QSize(512, 512) << QSize(100, 100) << QSize(100, 100);
        // The shorter edge has to reach 100: 256 becomes 100, and 512 x 100 / 256 = 200. The
        // picture covers the place and keeps its ratio.
        QTest::newRow("wide jpeg") << QByteArray("jpeg") << QSize(512, 256) << QSize(100, 100) << QSize(200, 100);
        QTest::newRow("tall jpeg") << QByteArray("jpeg") << QSize(256, 512) << QSize(100, 100) << QSize(100, 200);
        // The height of 80 is already below 100, so covering the place would mean enlarging; the
        // picture stays at its own size.
        QTest::newRow("jpeg narrower than the place")
                << QByteArray("jpeg") << QSize(512, 80) << QSize(100, 100) << QSize(512, 80);
        QTest::newRow("small jpeg") << QByteArray("jpeg") << QSize(64, 64) << QSize(100, 100) << QSize(64, 64);
        // A default QSize is invalid and stands for no wish at all, so the natural size comes
        // back.
        QTest::newRow("no size asked") << QByteArray("jpeg") << QSize(512, 256) << QSize() << QSize(512, 256);
        QTest::newRow("large png") << QByteArray("png") << QSize(512, 256) << QSize(100, 100) << QSize(512, 256);
    }

    void decodedAtTheSizeToCover()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, natural);
        QFETCH(QSize, atLeast);
        QFETCH(QSize, decoded);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(gradient(natural.width(), natural.height()).save(&buffer, format.constData()));
        const QImage image = FileUtil::decodeImage(bytes, atLeast);
        QCOMPARE(image.size(), decoded);
        // The same picture, not a crop of it: the gradient's far corner.
        const QImage full = FileUtil::decodeImage(bytes);
        // At 512 x 256 the far corner has a red of 254. A crop to the first 200 columns would end
        // at 199 x 255 / 512 = 99, far outside the tolerance of 24, which leaves room for scaling
        // and JPEG losses.
        const QColor expected = full.pixelColor(full.width() - 1, full.height() - 1);
        const QColor corner = image.pixelColor(image.width() - 1, image.height() - 1);
        QVERIFY2(qAbs(corner.red() - expected.red()) <= 24 && qAbs(corner.green() - expected.green()) <= 24
                         && qAbs(corner.blue() - expected.blue()) <= 24,
                 qPrintable(corner.name() + QLatin1String(" / ") + expected.name()));
    }

    void previewTypesMapToJpegOrPng_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("subtype");
        // Both spellings of JPEG, in either case, lead to one subtype. A type other than JPEG or
        // PNG gives an empty string.
        QTest::newRow("jpg") << "jpg"
                             << "jpeg";
        QTest::newRow("JPEG") << "JPEG"
                              << "jpeg";
        QTest::newRow("png") << "png"
                             << "png";
        QTest::newRow("svg") << "svg"
                             << "";
        QTest::newRow("svg+xml") << "svg+xml"
                                 << "";
        QTest::newRow("gif") << "gif"
                             << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void previewTypesMapToJpegOrPng()
    {
        QFETCH(QString, type);
        QFETCH(QString, subtype);
        QCOMPARE(FileUtil::previewSubtype(type), subtype);
    }

    void thumbnailFailures()
    {
        // Empty input has a message of its own, apart from bytes that cannot be decoded. Each
        // expectation is set right before its call, so every failure has to log its own text.
        QTest::ignoreMessage(QtWarningMsg, "Cannot create thumbnail: input QByteArray is empty");
        QVERIFY(FileUtil::createThumbnail(QByteArray()).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to decode image bytes: ")));
        QVERIFY(FileUtil::createThumbnail(QByteArray("definitely not an image")).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "Cannot create thumbnail");
        QVERIFY(FileUtil::createThumbnailFromImage(QImage()).isEmpty());
    }

    void boxBlurPasses_data()
    {
        QTest::addColumn<QImage>("input");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QImage>("expected");
        // Edge pixels repeat: (0+0+90)/3, (0+90+180)/3, (90+180+180)/3.
        QTest::newRow("row") << argbRow({qRgba(0, 0, 0, 255), qRgba(90, 3, 0, 255), qRgba(180, 6, 0, 255)}) << true << 1
                             << argbRow({qRgba(30, 1, 0, 255), qRgba(90, 3, 0, 255), qRgba(150, 5, 0, 255)});
        // Only the alpha differs, which shows that it is averaged like a colour channel: (0 + 0 +
        // 90) / 3 = 30 at the top and (90 + 180 + 180) / 3 = 150 at the bottom.
        QTest::newRow("column") << argbRow({qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 90), qRgba(0, 0, 0, 180)}, false) << false
                                << 1 << argbRow({qRgba(0, 0, 0, 30), qRgba(0, 0, 0, 90), qRgba(0, 0, 0, 150)}, false);
        // Across a single pixel all 7 samples of radius 3 are that pixel repeated, so the pass
        // must change nothing. The rows above and below may not leak in.
        const QImage column = argbRow({qRgb(1, 2, 3), qRgb(200, 100, 0), qRgb(7, 8, 9)}, false);
        QTest::newRow("one pixel wide, horizontal") << column << true << 3 << column;
        const QImage row = argbRow({qRgb(1, 2, 3), qRgb(200, 100, 0), qRgb(7, 8, 9)});
        QTest::newRow("one pixel high, vertical") << row << false << 3 << row;
    }

    void boxBlurPasses()
    {
        QFETCH(QImage, input);
        QFETCH(bool, horizontal);
        QFETCH(int, radius);
        QFETCH(QImage, expected);
        const QImage out =
                horizontal ? FileUtil::boxBlurHorizontal(input, radius) : FileUtil::boxBlurVertical(input, radius);
        // QImage compares the format as well as the pixels, so the passes have to return ARGB32
        // here.
        QCOMPARE(out, expected);
    }

    void boxBlurKeepsUniformImagesAndSmallRadii()
    {
        // Radius 4 takes 9 samples, as many as the image is high, so near the borders many lie
        // outside. As the edge pixels repeat, the average stays the same; counting them as
        // transparent would darken the rim.
        QImage uniform(17, 9, QImage::Format_ARGB32);
        uniform.fill(qRgba(10, 20, 30, 200));
        QCOMPARE(FileUtil::boxBlur(uniform, 4), uniform);
        const QImage image = noise(8, 8, 6);
        // A radius of 0 or less gives the image back unchanged, even in its RGB32 format.
        QCOMPARE(FileUtil::boxBlur(image, 0), image);
        QCOMPARE(FileUtil::boxBlur(image, -1), image);
        QVERIFY(FileUtil::boxBlur(QImage(), 2).isNull());
        // Converted first, because a mere difference in format would already make the images
        // unequal and the check would pass without a blur.
        QVERIFY(FileUtil::boxBlur(image, 1) != image.convertToFormat(QImage::Format_ARGB32));
    }
};

// A QCoreApplication is enough, since the tests work on QImage and open no window.
QTEST_GUILESS_MAIN(TestFileUtilImages)
#include "tst_fileutilimages.moc"
