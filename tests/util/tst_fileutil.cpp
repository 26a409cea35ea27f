/*
 * Runs Qt Test cases against FileUtil: display paths, clean file names, free file names, suffix
 * and size checks, WhatsApp limits and the descriptions of files to send. Helpers in the unnamed
 * namespace build images and files whose encoded size or type is known beforehand, and the tests
 * compare what FileUtil makes of them with fixed results. Table-driven tests come in pairs, where
 * the slot ending in _data fills the rows that its namesake fetches. Tests that touch the disk
 * create their own temporary folder, so no state passes from one to the next. A warning that
 * FileUtil logs has to be announced with ignoreMessage before the call that causes it.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "util/fileutil.h"

using util::FileUtil;

namespace {

// Pixels that no encoder can squeeze: the PNG of it is about as large as the
// pixel data.
QImage noise(int width, int height, quint32 seed)
{
    // RGB32 has a fixed alpha byte, so three random bytes remain for each pixel. 720 x 600 pixels
    // thus give about 1,296,000 bytes of PNG, and the size checks in the tests below count on
    // that.
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed gives the same pixels in every run; a random one would make the encoded sizes
    // differ between runs.
    QRandomGenerator rng(seed);
    for (int y = 0; y < height; ++y) {
        // scanLine() returns bytes. A 32-bit format has one QRgb per pixel and rows aligned to 32
        // bits, so the cast fits; it would not for a format with another depth.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The top byte has to be 0xff, as Format_RGB32 expects it for every pixel.
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (rng.generate() & 0xffffffu);
    }
    return image;
}

// Something like a photo: smooth shapes with a little grain.
QImage photo(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator rng(42);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // One grain value from 0 to 15 goes to all three channels of a pixel, so it changes
            // the brightness and hardly the hue.
            const int grain = int(rng.bounded(16));
            // The modulo keeps the sum in the channel's range. With width 3000, x = 2999 gives
            // 254, and a grain of 15 makes 269, which wraps to 13.
            line[x] = qRgb((x * 255 / width + grain) % 256, (y * 255 / height + grain) % 256,
                           ((x + y) * 127 / (width + height) + grain) % 256);
        }
    }
    return image;
}

// Encodes in memory: the QBuffer writes straight into the array it points to, so bytes holds the
// whole PNG once save() returns.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// Bytes that cannot be decoded give a null image and so the size 0 x 0. A comparison with real
// dimensions therefore also proves that there was a picture.
QSize jpegSize(const QByteArray &bytes)
{
    return QImage::fromData(bytes, "jpg").size();
}

// A 1 x 1 GIF with two frames (black, then white) that loops.
QByteArray animatedGif()
{
    static const unsigned char bytes[] = {
            'G',  'I',  'F', '8',  '9',  'a',  1,   0,   1,   0,   0x80, 0,   0, // screen, 2-colour table
            0,    0,    0,   0xff, 0xff, 0xff, // colour table
            0x21, 0xff, 11,  'N',  'E',  'T',  'S', 'C', 'A', 'P', 'E',  '2', '.',  '0',  3, 1,
            0,    0,    0,   0x21, 0xf9, 4,    0,   10,  0,   0,   0, // frame 1, 100 ms
            0x2c, 0,    0,   0,    0,    1,    0,   1,   0,   0,   2,    2,   0x44, 0x01, 0, 0x21,
            0xf9, 4,    0,   10,   0,    0,    0, // frame 2
            0x2c, 0,    0,   0,    0,    1,    0,   1,   0,   0,   2,    2,   0x4c, 0x01, 0, 0x3b,
    };
    // The length is passed because the data has zero bytes in it; without it, the array would end
    // at the first one.
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

// WriteOnly creates a missing file and empties an existing one, but it creates no folders. The
// QFile closes when it goes out of scope, so the content can be read back as soon as this returns.
// A short write counts as a failure too.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file whose content starts with the given magic bytes, padded to a size.
bool writeSized(const QString &path, const QByteArray &magic, qint64 size)
{
    // The size includes the magic bytes, so it must not be smaller than them. For the 11-byte JPEG
    // start and a size of 5242880, 5242869 zero bytes follow and the file lies exactly on the
    // limit.
    QByteArray bytes = magic;
    bytes.append(QByteArray(size - magic.size(), '\0'));
    return writeFile(path, bytes);
}

} // namespace

// Qt Test finds the tests as private slots and runs them in the order of declaration. A slot named
// like a test plus _data is no test of its own: it is called first to fill the table, so both
// names must change together.
class TestFileUtil : public QObject
{
    Q_OBJECT

private slots:
    void displayPaths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The scheme is dropped and percent escapes are decoded, so %20 comes out as a blank.
        QTest::newRow("file url") << "file:///tmp/a%20b.txt"
                                  << "/tmp/a b.txt";
        QTest::newRow("web url stays") << "https://example.com/x"
                                       << "https://example.com/x";
        QTest::newRow("plain path stays") << "/tmp/x.txt"
                                          << "/tmp/x.txt";
        // The prefix is compared exactly. An upper-case scheme is left as it is, though a URL
        // parser would treat both alike.
        QTest::newRow("scheme is case-sensitive") << "FILE:///tmp/x"
                                                  << "FILE:///tmp/x";
    }

    void displayPaths()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FileUtil::toLocalPath(text), expected);
    }

    void sanitizeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reserved device") << "CON"
                                         << "_CON";
        // The name before the dot decides, so a suffix does not hide a device name. The underscore
        // goes in front to make it a different name.
        QTest::newRow("reserved device with suffix") << "LPT1.txt"
                                                     << "_LPT1.txt";
        QTest::newRow("lower case is no device") << "con"
                                                 << "con";
        QTest::newRow("COM10 is no device") << "COM10"
                                            << "COM10";
        // The outer blanks go first, which turns the dot into the last character; the underscore
        // is then added behind it and the dot stays.
        QTest::newRow("trimmed, final dot kept apart") << " report. "
                                                       << "report._";
        QTest::newRow("dot pair removed") << "a..b"
                                          << "ab";
        // The underscore shows that the final dot is noticed before the dot pairs go: the name
        // gains an underscore, then loses both pairs. With the pairs removed first, a plain x
        // would be left.
        QTest::newRow("dot run at the end") << "x...."
                                            << "x_";
        // Each reserved character becomes its own underscore; runs are not merged, so the two
        // characters before c give two.
        QTest::newRow("reserved characters") << "a<b>:c"
                                             << "a_b__c";
        QTest::newRow("all reserved characters") << "1\"2/3\\4|5?6*7"
                                                 << "1_2_3_4_5_6_7";
        // The slashes turn into underscores and the dot pairs vanish, so no part of the result can
        // be taken for a parent folder.
        QTest::newRow("no way up") << "../../etc/passwd"
                                   << "__etc_passwd";
        // Control characters are dropped, not replaced. The literal is in two pieces because a d
        // right after \x01 would be read as part of the hex escape.
        QTest::newRow("control characters go") << QString::fromUtf8("a\tb\nc\x01"
                                                                    "d\x7f.txt")
                                               << "abcd.txt";
        // "invoice<RLO>fdp.exe" would show as "invoiceexe.pdf".
        QTest::newRow("direction overrides go") << QString::fromUtf8("invoice\u202Efdp.exe") << "invoicefdp.exe";
        QTest::newRow("isolates and marks go") << QString::fromUtf8("\u2066a\u2069\u200Fb\u061C.png") << "ab.png";
        QTest::newRow("empty becomes file") << ""
                                            << "file";
        // The fallback name also has to cover names that become empty during the cleaning, so it
        // cannot be settled by a look at the input alone.
        QTest::newRow("only control characters") << QString::fromUtf8("\u202E\x02") << "file";
        QTest::newRow("only spaces") << "   "
                                     << "file";
        QTest::newRow("leading dot goes") << ".bashrc"
                                          << "bashrc";
        // The blanks must be trimmed before the leading dot is looked for, or the name would still
        // come out as a hidden file. The next row asks the same of control characters.
        QTest::newRow("leading dot behind blanks") << "  .profile"
                                                   << "profile";
        QTest::newRow("leading dot behind a control character") << QString::fromUtf8("\x01.ssh") << "ssh";
        // The dot is both the first and the last character: the underscore is added for the last
        // one and the dot itself goes as the leading one. Something is left, so the fallback name
        // is not used.
        QTest::newRow("only a dot") << "."
                                    << "_";
        QTest::newRow("inner dots kept") << "a.tar.gz"
                                         << "a.tar.gz";
        QTest::newRow("non-ASCII kept") << QString::fromUtf8("Grüße 😀.txt") << QString::fromUtf8("Grüße 😀.txt");
    }

    void sanitizeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(FileUtil::sanitizeFileName(name), expected);
    }

    // The limit counts UTF-8 bytes, not QChars, and each row exceeds it in its own way: 300 + 4
    // one-byte characters, 200 two-byte letters, 100 characters of four bytes each, and 400 bytes
    // with no suffix to keep.
    void sanitizeFileNameCapsAt255Bytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("ASCII") << QString(300, u'a') + QStringLiteral(".pdf") << ".pdf";
        QTest::newRow("two-byte letters") << QString(200, QChar(0x00e4)) + QStringLiteral(".txt") << ".txt";
        QTest::newRow("surrogate pairs") << QString::fromUtf8("😀").repeated(100) + QStringLiteral(".jpg") << ".jpg";
        QTest::newRow("no suffix") << QString(400, u'b') << "";
    }

    void sanitizeFileNameCapsAt255Bytes()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        const QString safe = FileUtil::sanitizeFileName(name);
        QVERIFY(safe.toUtf8().size() <= 255);
        // The lower bound catches a cut that takes too much. With four-byte characters and .jpg,
        // 62 of them fit: 62 x 4 + 4 = 252 bytes, while one more would make 256.
        QVERIFY(safe.toUtf8().size() > 240);
        QVERIFY(safe.endsWith(suffix));
        // What is left before the suffix must be the beginning of the original name, so the cut
        // falls at the end of the stem and the suffix is put back unharmed.
        QVERIFY(name.startsWith(safe.chopped(suffix.size())));
        // No half surrogate pair survives the cut.
        QCOMPARE(QString::fromUtf8(safe.toUtf8()), safe);
    }

    void uniqueFilePath()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("archive.tar.gz"));
        // A path that nothing occupies comes back unchanged, without a number.
        QCOMPARE(FileUtil::uniqueFilePath(path), path);
        QVERIFY(writeFile(path, "x"));
        // The number goes before the first dot of the name, so a double suffix such as .tar.gz
        // stays in one piece.
        QCOMPARE(FileUtil::uniqueFilePath(path), dir.filePath(QStringLiteral("archive (1).tar.gz")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("archive (1).tar.gz")), "x"));
        // Both the plain name and number 1 are taken now, so the count goes on to the first free
        // number.
        QCOMPARE(FileUtil::uniqueFilePath(path), dir.filePath(QStringLiteral("archive (2).tar.gz")));

        // Without a dot there is no suffix to keep behind the number, so it goes at the very end.
        const QString bare = dir.filePath(QStringLiteral("README"));
        QVERIFY(writeFile(bare, "x"));
        QCOMPARE(FileUtil::uniqueFilePath(bare), dir.filePath(QStringLiteral("README (1)")));
    }

    void createUniqueFileNeverOverwrites()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(writeFile(path, "first"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("photo (1).jpg")), "second"));

        // The file comes back open for writing and owned by the caller. Two names are taken here,
        // so the third is created.
        std::unique_ptr<QFile> file = FileUtil::createUniqueFile(path);
        QVERIFY(file);
        QCOMPARE(file->fileName(), dir.filePath(QStringLiteral("photo (2).jpg")));
        QVERIFY(file->isWritable());
        file->write("third");
        file->close();

        // The existing file is read again, since a wrong open mode would have emptied it even
        // though the returned name looks right.
        QFile first(path);
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), QByteArray("first"));

        std::unique_ptr<QFile> fresh = FileUtil::createUniqueFile(dir.filePath(QStringLiteral("new.txt")));
        QVERIFY(fresh);
        QCOMPARE(fresh->fileName(), dir.filePath(QStringLiteral("new.txt")));
    }

    void createUniqueFileFailsWithoutFolder()
    {
        QTemporaryDir dir;
        // This must come before the call that logs. Qt Test also fails the test if the announced
        // warning never appears, so the line proves that the failure is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot create")));
        // The folder in the path is not created on the way; the result is a null pointer.
        QVERIFY(!FileUtil::createUniqueFile(dir.filePath(QStringLiteral("missing/x.txt"))));
    }

    // Suffixes are matched with their case. The list has ACCDB in capitals and pdf in small
    // letters, so the opposite spelling of either is refused.
    void isDocument_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("document");
        QTest::newRow("pdf") << "pdf" << true;
        QTest::newRow("wav, the last") << "wav" << true;
        QTest::newRow("ACCDB") << "ACCDB" << true;
        QTest::newRow("PDF") << "PDF" << false;
        QTest::newRow("accdb") << "accdb" << false;
        QTest::newRow("exe") << "exe" << false;
        QTest::newRow("empty") << "" << false;
    }

    void isDocument()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, document);
        QCOMPARE(FileUtil::isDocument(suffix), document);
        // Pins the length of the list, so whoever adds or removes a suffix has to change this
        // number too.
        QCOMPARE(FileUtil::documentSuffixes().size(), 63);
    }

    void fileSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.bin"));
        QVERIFY(writeFile(path, QByteArray(1234, 'x')));
        QCOMPARE(FileUtil::fileSize(path), qint64(1234));
        // A missing file gives -1, which keeps it apart from an empty file with size 0.
        QCOMPARE(FileUtil::fileSize(dir.filePath(QStringLiteral("none"))), qint64(-1));
    }

    void whatsappAttachment_data()
    {
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("error");
        // The lengths are given by hand because the JPEG and WebP starts contain zero bytes, where
        // a plain literal would be cut off.
        const QByteArray jpeg("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11);
        const QByteArray webp("RIFF\x00\x00\x00\x00WEBPVP8 ", 16);
        const QByteArray zip("PK\x03\x04", 4);
        // 5242880 is 5 x 1024 x 1024, and the limit itself is still accepted.
        QTest::newRow("jpeg at the limit") << jpeg << qint64(5242880) << true << QString();
        // Both figures in the message are rounded to one decimal, so a file that is one byte over
        // shows the same 5.0 MB as the maximum.
        QTest::newRow("jpeg one byte over")
                << jpeg << qint64(5242881) << false << "file too large for WhatsApp image (size 5.0 MB, max 5.0 MB)";
        // 600000 bytes would pass as an image, so the refusal shows that WebP is held to the
        // smaller sticker limit. 600000 / 1048576 is 0.57, shown as 0.6.
        QTest::newRow("large webp sticker")
                << webp << qint64(600000) << false << "file too large for WhatsApp sticker (size 0.6 MB, max 0.5 MB)";
        QTest::newRow("small webp sticker") << webp << qint64(512000) << true << QString();
        // The size is far below both limits. The type alone refuses it, and the message names the
        // type found in the content.
        QTest::newRow("zip") << zip << qint64(1000) << false << "unsupported media type for WhatsApp (application/zip)";
    }

    void whatsappAttachment()
    {
        QFETCH(QByteArray, magic);
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // The name lies on purpose: only the content counts.
        const QString path = dir.filePath(QStringLiteral("attachment.txt"));
        QVERIFY(writeSized(path, magic, size));
        const auto [ok, text] = FileUtil::checkWhatsappAttachment(path);
        QCOMPARE(ok, accepted);
        QCOMPARE(text, error);
    }

    void whatsappAttachmentNeedsARegularFile()
    {
        QTemporaryDir dir;
        const QString expected = QStringLiteral("file does not exist or is not a regular file");
        // A folder exists but is no regular file, so it gets the same answer as a path with
        // nothing there.
        QCOMPARE(FileUtil::checkWhatsappAttachment(dir.path()), qMakePair(false, expected));
        QCOMPARE(FileUtil::checkWhatsappAttachment(dir.filePath(QStringLiteral("none"))), qMakePair(false, expected));
    }

    // --- descriptions of files to send ---

    void smallPngIsSentUnchanged()
    {
        QTemporaryDir dir;
        const QByteArray bytes = png(noise(720, 600, 1));
        // Checks the test's own input first: the PNG has to land between 1 and 2 MiB, or the
        // checks below would speak about another size class.
        QVERIFY(bytes.size() > 1024 * 1024 && bytes.size() <= 2 * 1024 * 1024);
        const QString path = dir.filePath(QStringLiteral("Screen shot.PNG"));
        QVERIFY(writeFile(path, bytes));

        const util::FileTransferInfo info = FileUtil::createFileTransferInfo(path, QStringLiteral("Bob"));
        QVERIFY(!info.id.isNull());
        QCOMPARE(info.localFilePath, path);
        QCOMPARE(info.targetName, QStringLiteral("Bob"));
        // An empty array here means that the file's own bytes are sent, so the size below is that
        // of the file.
        QVERIFY(info.scaledAndCompressedImage.isEmpty());
        QCOMPARE(info.fileSize, qint64(bytes.size()));
        // The suffix is turned to lower case in the name that is sent, while localFilePath keeps
        // the spelling needed to find the file.
        QCOMPARE(info.sanitizedFileName, QStringLiteral("Screen shot.png"));
        QCOMPARE(jpegSize(info.fullPreviewImage), QSize(720, 600));
        QVERIFY(!info.selected);
    }

    void largePngIsSentAsJpeg()
    {
        QTemporaryDir dir;
        const QByteArray bytes = png(noise(1200, 1000, 2));
        // 1200 x 1000 pixels with three random bytes each are about 3.6 million bytes, safely
        // above 3 MiB.
        QVERIFY(bytes.size() > 3 * 1024 * 1024);
        const QString path = dir.filePath(QStringLiteral("scan.png"));
        QVERIFY(writeFile(path, bytes));

        const util::FileTransferInfo info = FileUtil::createFileTransferInfo(path, QString());
        QVERIFY(!info.scaledAndCompressedImage.isEmpty());
        QCOMPARE(jpegSize(info.scaledAndCompressedImage), QSize(1200, 1000));
        // The size describes what is sent, here the new JPEG, and no longer the file on disk. The
        // suffix follows the new format in the same way.
        QCOMPARE(info.fileSize, qint64(info.scaledAndCompressedImage.size()));
        QCOMPARE(info.sanitizedFileName, QStringLiteral("scan.jpg"));
    }

    void largePhotoIsScaledTo2048()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("holiday.bmp"));
        QVERIFY(photo(3000, 1500).save(path, "bmp"));

        const util::FileTransferInfo info = FileUtil::createFileTransferInfo(path, QString());
        // The longer edge drops from 3000 to 2048 and the ratio stays: 1500 x 2048 / 3000 = 1024.
        QCOMPARE(jpegSize(info.scaledAndCompressedImage), QSize(2048, 1024));
        QCOMPARE(jpegSize(info.fullPreviewImage), QSize(2048, 1024));
        QVERIFY(!info.previewImage.isEmpty());
        // The small preview has its own budget of 25600 bytes and a smaller edge, apart from the
        // full preview above.
        QVERIFY(info.previewImage.size() <= 25600);
        QVERIFY(jpegSize(info.previewImage).width() <= 1024);
        QCOMPARE(info.sanitizedFileName, QStringLiteral("holiday.jpg"));
    }

    void animatedGifIsSentUnchanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wave.gif"));
        QVERIFY(writeFile(path, animatedGif()));
        // Makes sure that the hand-made bytes really count as two frames; otherwise the test would
        // pass without an animation.
        QCOMPARE(QImageReader(path).imageCount(), 2);

        // Too small for a preview; that is logged and the file still goes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to compress")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to create preview")));
        const util::FileTransferInfo info = FileUtil::createFileTransferInfo(path, QString());
        // A JPEG holds a single picture, so an animation is sent with its original bytes, name and
        // size.
        QVERIFY(info.scaledAndCompressedImage.isEmpty());
        QCOMPARE(info.sanitizedFileName, QStringLiteral("wave.gif"));
        QCOMPARE(info.fileSize, qint64(animatedGif().size()));
    }

    void pdfAndOtherFilesGetNoImageData_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // A PDF is not even read as an image.
        QTest::newRow("pdf") << "doc.pdf" << png(photo(200, 100));
        QTest::newRow("text") << "notes.txt" << QByteArray("just text");
    }

    void pdfAndOtherFilesGetNoImageData()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeFile(path, content));
        const util::FileTransferInfo info = FileUtil::createFileTransferInfo(path, QString());
        // The pdf row holds a valid PNG, so the missing preview comes from the name and not from a
        // failed decoding.
        QVERIFY(info.previewImage.isEmpty());
        QVERIFY(info.fullPreviewImage.isEmpty());
        QVERIFY(!info.hasFullPreviewImage());
        QVERIFY(info.scaledAndCompressedImage.isEmpty());
        QCOMPARE(info.sanitizedFileName, name);
        QCOMPARE(info.fileSize, qint64(content.size()));
    }

    void nameSourceGivesTheName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tmp123"));
        QVERIFY(writeFile(path, "data"));
        // The last argument supplies the name only: its folders are dropped, and the colon and the
        // question mark become underscores. The data still comes from the first path, which has no
        // suffix.
        const util::FileTransferInfo info =
                FileUtil::createFileTransferInfo(path, QString(), QStringLiteral("/x/y/Bericht: Q3?.txt"));
        QCOMPARE(info.sanitizedFileName, QStringLiteral("Bericht_ Q3_.txt"));
        QCOMPARE(info.localFilePath, path);
    }

    void unreadableFileHasSizeMinusOne()
    {
        QTemporaryDir dir;
        // A missing file still yields a description; the size of -1 is what tells the caller.
        const util::FileTransferInfo info =
                FileUtil::createFileTransferInfo(dir.filePath(QStringLiteral("gone.bin")), QString());
        QCOMPARE(info.fileSize, qint64(-1));
    }

    void pastedImageIsSentAsJpeg()
    {
        const QImage image = photo(1200, 900);
        const util::FileTransferInfo info =
                FileUtil::createFileTransferInfoFromImage(image, QStringLiteral("Alice"), QStringLiteral("pasted.jpg"));
        // There is no file behind a pasted image, so the path is empty and the JPEG in the
        // description is the only copy of the data to send.
        QVERIFY(info.localFilePath.isEmpty());
        QCOMPARE(info.sanitizedFileName, QStringLiteral("pasted.jpg"));
        QVERIFY(!info.scaledAndCompressedImage.isEmpty());
        QCOMPARE(info.fileSize, qint64(info.scaledAndCompressedImage.size()));
        QVERIFY(!info.previewImage.isEmpty() && info.previewImage.size() <= 25600);
        QCOMPARE(jpegSize(info.fullPreviewImage), QSize(1200, 900));
    }

    // A few pixels encode to a JPEG larger than their pixel data; without a
    // file the JPEG is still what is sent, since raw pixels open nowhere.
    void tinyPastedImageStillSendsAJpeg()
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to compress")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unable to create preview")));
        const util::FileTransferInfo info =
                FileUtil::createFileTransferInfoFromImage(image, QString(), QStringLiteral("dot.png"));
        // 4 x 4 pixels of 4 bytes are 64 bytes, less than the headers and tables of a JPEG take.
        QVERIFY(info.scaledAndCompressedImage.size() > image.sizeInBytes());
        QCOMPARE(jpegSize(info.scaledAndCompressedImage), QSize(4, 4));
        QCOMPARE(info.fileSize, qint64(info.scaledAndCompressedImage.size()));
        // The name asked for ends in .png, but the suffix has to match the bytes that are sent.
        QCOMPARE(info.sanitizedFileName, QStringLiteral("dot.jpg"));
    }

    void transferFromData()
    {
        QTemporaryDir dir;
        const QString fallback = dir.filePath(QStringLiteral("blob.bin"));

        // The image comes first on purpose: the fallback path does not exist yet, so the check
        // below can show that an image never gets written there.
        const util::FileTransferInfo image = FileUtil::createFileTransferInfoFromData(
                png(photo(400, 300)), QString(), QStringLiteral("pic.png"), fallback);
        QVERIFY(image.localFilePath.isEmpty());
        QVERIFY(!image.scaledAndCompressedImage.isEmpty());
        QCOMPARE(image.sanitizedFileName, QStringLiteral("pic.jpg"));
        QVERIFY(!QFile::exists(fallback));

        const QByteArray text("not an image");
        const util::FileTransferInfo other =
                FileUtil::createFileTransferInfoFromData(text, QString(), QStringLiteral("a.txt"), fallback);
        // Bytes that are no image need a file to be sent from, so they are written to the fallback
        // path and the description points to it.
        QCOMPARE(other.localFilePath, fallback);
        QCOMPARE(other.fileSize, qint64(text.size()));
        QFile written(fallback);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), text);
    }
};

// Creates a QCoreApplication, which needs no display; QImage works without a GUI application. The
// moc file is included after it because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestFileUtil)
#include "tst_fileutil.moc"
