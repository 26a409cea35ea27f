// What the build puts into the video app's resource tree "/bowser" and the
// thumbnails of the video settings.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QWebChannel>

class TestBowserResources : public QObject
{
    Q_OBJECT

private:
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList assets() { return QDir(QStringLiteral(":/bowser/assets")).entryList(QDir::Files); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(vx_bowser);
        Q_INIT_RESOURCE(vx_resources);
    }

    void page()
    {
        const QByteArray html = read(QStringLiteral(":/bowser/index.html"));
        QVERIFY(!html.isEmpty());
        QVERIFY(html.contains("<div id=\"app\"></div>"));
        QVERIFY(html.contains("<title>bowser</title>"));
        QVERIFY(html.contains("class=\"dark\""));
        // Script and stylesheet from "assets/", the channel client after the
        // mount element, all relative to the page: the client serves the
        // app below a folder of its own.
        const QRegularExpression script(
                QStringLiteral("<script type=\"module\" crossorigin src=\"\\./assets/(index-[^\"]+\\.js)\""));
        const auto match = script.match(QString::fromUtf8(html));
        QVERIFY2(match.hasMatch(), html.constData());
        QVERIFY(QFile::exists(QStringLiteral(":/bowser/assets/") + match.captured(1)));
        QVERIFY(html.contains("href=\"./assets/index-"));
        QVERIFY(html.indexOf("src=\"./src/thirdparty/qwebchannel.js\"") > html.indexOf("<div id=\"app\">"));
        QVERIFY(!html.contains("=\"/"));
        // Nothing is fetched from elsewhere.
        QVERIFY(!html.contains("http://") && !html.contains("https://") && !html.contains("//fonts."));
    }

    // Qt's own client, unchanged but for the emit() of signal objects.
    void channelClient()
    {
        const QByteArray served = read(QStringLiteral(":/bowser/src/thirdparty/qwebchannel.js"));
        // Loads the web channel library, whose resources hold Qt's client.
        QWebChannel channel;
        QFile qtOwn(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        QVERIFY(served.contains("emitter.emitSignal(object, signalIndex);"));
        const qsizetype start = served.indexOf(",\n            emit: function() {");
        QVERIFY(start > 0);
        const qsizetype end = served.indexOf("\n            }", start + 1) + qsizetype(sizeof("\n            }") - 1);
        QByteArray stripped = served;
        stripped.remove(start, end - start);
        QVERIFY(qtOwn.open(QIODevice::ReadOnly));
        QCOMPARE(stripped, qtOwn.readAll());
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"beach", "cafe", "design", "gradient", "sunset", "texture", "window", "workspace"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void pictures()
    {
        QFETCH(QString, name);
        const QStringList found =
                assets().filter(QRegularExpression(QStringLiteral("^%1-1920x1080-[^.]+\\.jpg$").arg(name)));
        QCOMPARE(found.size(), 1);
        const QImage picture(QStringLiteral(":/bowser/assets/") + found.first());
        QCOMPARE(picture.size(), QSize(1920, 1080));
        const QImage thumbnail(QStringLiteral(":/backgrounds/%1-thumb-240x168.jpg").arg(name));
        QCOMPARE(thumbnail.size(), QSize(240, 168));
    }

    void settingsThumbnails_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringLiteral("no-thumb-240x168.png");
        QTest::newRow("blur") << QStringLiteral("blurred-thumb-240x168.png");
    }

    void settingsThumbnails()
    {
        QFETCH(QString, file);
        QCOMPARE(QImage(QStringLiteral(":/backgrounds/") + file).size(), QSize(240, 168));
    }

    // The segmentation package's files under their own names, where it
    // looks for them, and the icon font.
    void bundledFiles()
    {
        const QStringList files = assets();
        for (const char *name :
             {"selfie_segmentation.js", "selfie_segmentation.binarypb", "selfie_segmentation_landscape.tflite",
              "selfie_segmentation_solution_simd_wasm_bin.js", "selfie_segmentation_solution_simd_wasm_bin.wasm"}) {
            QVERIFY2(files.contains(QString::fromLatin1(name)), name);
        }
        QVERIFY(read(QStringLiteral(":/bowser/assets/selfie_segmentation_solution_simd_wasm_bin.wasm"))
                        .startsWith(QByteArray("\0asm", 4)));
        QCOMPARE(files.filter(QRegularExpression(QStringLiteral("^material-icons-.+\\.woff2$"))).size(), 1);
    }
};

QTEST_MAIN(TestBowserResources)
#include "tst_bowserresources.moc"
