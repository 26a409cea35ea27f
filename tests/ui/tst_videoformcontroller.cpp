// The video window's settings on a 1920x1080 Xvfb screen: first-start
// geometry, delayed saving, backgrounds with the user's own picture, the
// camera id and which doorbell addresses open.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "data/account.h"
#include "data/environment.h"
#include "logcapture.h"
#include "service/settingsstore.h"
#include "uifixture.h"
#include "ui/videoformcontroller.h"

class TestVideoFormController : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_userDir;
    UiFixture *m_fixture = nullptr;

    QSharedPointer<ui::VideoFormController> controller() const { return m_fixture->get<ui::VideoFormController>(); }
    QSharedPointer<service::SettingsStore> settings() const { return m_fixture->settings(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userDir.isValid());
        QVERIFY(QGuiApplication::primaryScreen());
        m_fixture = new UiFixture(m_userDir.path());
        m_fixture->account()->environment()->setHasWindowSupport(true);
        m_fixture->start();
    }

    void cleanupTestCase() { delete m_fixture; }

    // Nothing stored: 1280x720 around the centre of the screen, whose
    // right and bottom edges are 1919 and 1079.
    void firstStartCentresTheWindow()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        if (screen != QRect(0, 0, 1920, 1080))
            QSKIP("needs a 1920x1080 screen");
        auto c = controller();
        QCOMPARE(c->activeScreen(), screen);
        QCOMPARE(c->width(), 1280);
        QCOMPARE(c->height(), 720);
        QCOMPARE(c->xPosition(), 319);
        QCOMPARE(c->yPosition(), 179);
        QCOMPARE(c->doorbellXPosition(), 319);
        QCOMPARE(c->doorbellYPosition(), 179);
        QCOMPARE(c->videoBackgrounds().size(), 10);
        QCOMPARE(c->videoBackgrounds().first().name, QStringLiteral("none"));
        QCOMPARE(c->videoBackgrounds().last().fileName, QStringLiteral("workspace-thumb-240x168.jpg"));
    }

    // Several moves are written together, a second after the last one; a
    // value set again unchanged writes and emits nothing.
    void movesAreSavedAfterTheLastOne()
    {
        auto c = controller();
        QSignalSpy moved(c.data(), &ui::VideoFormController::xPositionChanged);
        c->setXPosition(c->xPosition());
        QCOMPARE(moved.size(), 0);

        c->setXPosition(100);
        c->setXPosition(110);
        c->setYPosition(120);
        c->setDoorbellWidth(640);
        QCOMPARE(moved.size(), 2);
        QVERIFY(!settings()->contains(QStringLiteral("videoForm~xPosition")));
        QTRY_VERIFY_WITH_TIMEOUT(settings()->contains(QStringLiteral("videoForm~xPosition")), 30000);
        QCOMPARE(settings()->value(QStringLiteral("videoForm~xPosition")).toInt(), 110);
        QCOMPARE(settings()->value(QStringLiteral("videoForm~yPosition")).toInt(), 120);
        QCOMPARE(settings()->value(QStringLiteral("videoForm~doorbellWidth")).toInt(), 640);
        QCOMPARE(settings()->value(QStringLiteral("videoForm~activeScreen")).toInt(), 0);
    }

    void backgroundAndCameraAreStoredAtOnce()
    {
        auto c = controller();
        QSignalSpy background(c.data(), &ui::VideoFormController::videoBackgroundChanged);
        c->setVideoBackground(QStringLiteral("beach"));
        QCOMPARE(background.size(), 1);
        QCOMPARE(c->videoBackground(), QStringLiteral("beach"));
        QCOMPARE(settings()->value(QStringLiteral("video~background")).toString(), QStringLiteral("beach"));

        QSignalSpy camera(c.data(), &ui::VideoFormController::cameraIdChanged);
        c->setCameraId(QStringLiteral("cam-2"));
        c->setCameraId(QStringLiteral("cam-2"));
        QCOMPARE(camera.size(), 1);
        QCOMPARE(settings()->value(QStringLiteral("default~cameraId")).toString(), QStringLiteral("cam-2"));
        c->setCameraId(QString());
        QVERIFY(!settings()->contains(QStringLiteral("default~cameraId")));
    }

    // A large picture is stored as a JPEG no wider than 1024 pixels and
    // becomes the background "custom"; an empty or unreadable path changes
    // nothing.
    void customBackgroundIsCompressedAndSelected()
    {
        auto c = controller();
        c->setVideoBackground(QStringLiteral("beach"));
        QTemporaryDir dir;
        const QString unreadable = dir.filePath(QStringLiteral("broken.png"));
        QFile broken(unreadable);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        for (const QString &path : {QString(), QUrl::fromLocalFile(unreadable).toString()}) {
            c->selectCustomBackground(path);
            QCOMPARE(c->videoBackground(), QStringLiteral("beach"));
            QVERIFY(c->customBackgroundImage().isEmpty());
        }

        QImage big(3000, 2000, QImage::Format_RGB32);
        big.fill(Qt::darkCyan);
        const QString path = dir.filePath(QStringLiteral("big.png"));
        QVERIFY(big.save(path));
        QSignalSpy background(c.data(), &ui::VideoFormController::videoBackgroundChanged);
        QSignalSpy custom(c.data(), &ui::VideoFormController::customBackgroundChanged);
        c->selectCustomBackground(QUrl::fromLocalFile(path).toString());
        QCOMPARE(background.size(), 1);
        QCOMPARE(custom.size(), 1);
        QCOMPARE(c->videoBackground(), QStringLiteral("custom"));
        const QByteArray stored = settings()->value(QStringLiteral("video~customBackground")).toByteArray();
        QVERIFY(!stored.isEmpty());
        QVERIFY(stored.size() <= 512000);
        QCOMPARE(c->customBackgroundImage(), QString::fromLatin1(stored.toBase64()));
        const QImage image = QImage::fromData(stored, "JPG");
        QVERIFY(!image.isNull());
        QVERIFY2(image.width() <= 1024 && image.height() <= 1024, qPrintable(QString::number(image.width())));
    }

    void doorbellAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << "http://door.example/video" << true;
        QTest::newRow("https with credentials") << "https://admin:pin@door.example/live" << true;
        QTest::newRow("rtsp") << "rtsp://10.0.0.5:554/stream" << true;
        QTest::newRow("rtsps") << "RTSPS://door.example/stream" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("file with host") << "file://host/etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("smb with credentials") << "smb://user:secret@door.example/share" << false;
        QTest::newRow("empty") << "" << false;
    }

    // Only web and streaming addresses open; others are logged without
    // their user information and dropped.
    void doorbellAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        LogCapture log;
        QSignalSpy open(controller().data(), &ui::VideoFormController::openVideoUrl);
        controller()->openDoorbellVideo(QStringLiteral("Front door"), url);
        QCOMPARE(open.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(open.first().at(1).toString(), url);
        QCOMPARE(log.countContaining(QStringLiteral("refusing to open")), opens ? 0 : 1);
        QCOMPARE(log.countContaining(QStringLiteral("secret")), 0);
    }
};

QTEST_MAIN(TestVideoFormController)
#include "tst_videoformcontroller.moc"
