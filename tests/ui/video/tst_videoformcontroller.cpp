// The video window's settings on a 1920x1080 Xvfb screen: first-start
// geometry, delayed saving, backgrounds with the user's own picture, the
// camera id and which doorbell addresses open, directly, for an answered
// doorbell call and over the video app's web channel.
#include <QBuffer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include "../../service/video/nodeapp.h"
#include "../logcapture.h"
#include "../uifixture.h"
#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/linekeys/doorbell.h"
#include "data/rosterlist.h"
#include "service/settingsstore.h"
#include "service/video/bowserservice.h"
#include "ui/video/mediastreamcontroller.h"
#include "ui/video/videoformcontroller.h"

// Takes the addresses the client hands to the desktop, which would start a
// browser or player otherwise.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class TestVideoFormController : public QObject
{
    Q_OBJECT

private:
    UrlCatcher m_urls;
    QTemporaryDir m_userDir;
    UiFixture *m_fixture = nullptr;

    QSharedPointer<ui::VideoFormController> controller() const { return m_fixture->get<ui::VideoFormController>(); }
    QSharedPointer<service::SettingsStore> settings() const { return m_fixture->settings(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userDir.isValid());
        QVERIFY(QGuiApplication::primaryScreen());
        for (const char *scheme : {"http", "https", "rtsp", "rtsps"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_urls, "open");
        m_fixture = new UiFixture(m_userDir.path());
        m_fixture->account()->environment()->setHasWindowSupport(true);
        m_fixture->start();
    }

    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "rtsp", "rtsps"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        delete m_fixture;
    }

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

    void answeredDoorbellCallOpensItsVideo_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("camera with credentials") << "https://admin:pin@door.example/live" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
    }

    // The doorbell's own video opens when its call is answered (busy), with
    // the credentials it came with; ringing alone opens nothing, nor does a
    // "file:" address.
    void answeredDoorbellCallOpensItsVideo()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        static int next = 1;
        const int id = next++;
        const auto doorbell = data::Doorbell::create(QStringLiteral("doorbells/doorbell-%1").arg(id));
        doorbell->setFullName(QStringLiteral("Front door"));
        doorbell->setVideoUrl(url);
        m_fixture->account()->roster()->addItem(doorbell);
        QVERIFY(m_fixture->account()->roster()->find(doorbell->name()));

        QSignalSpy open(controller().data(), &ui::VideoFormController::openVideoUrl);
        auto call = data::call::PhonecallPtr::create();
        call->setId(900 + id);
        call->setParticipant(doorbell);
        call->setState(data::call::Phonecall::Ringing);
        m_fixture->account()->calls()->add(call);
        QCOMPARE(open.size(), 0);
        call->setState(data::call::Phonecall::Busy);
        QCOMPARE(open.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(open.first(), (QVariantList{QStringLiteral("Front door"), url}));
        m_fixture->account()->calls()->remove(call->id());
    }

    // The app reaches the real controllers through the channel's one
    // object: the camera it chose is stored and the orientation lock fires;
    // the controllers' other members (opening a doorbell address, reading a
    // background picture) are not on the channel.
    void appReachesTheControllersOverTheWebChannel()
    {
        // The app runs during a call; the servers close with the last one.
        auto inCall = data::call::PhonecallPtr::create();
        inCall->setId(950);
        m_fixture->account()->calls()->add(inCall);
        auto bowser = m_fixture->get<service::BowserService>();
        if (!bowser->serversRunning())
            bowser->startServers();
        const QString token = QUrlQuery(QUrl(bowser->issueAppUrl())).queryItemValue(QStringLiteral("token"));
        vxtest::NodeApp app;
        QVERIFY(app.start(QStringLiteral("ws://127.0.0.1:%1/?token=%2").arg(bowser->wsPort()).arg(token),
                          QStringLiteral("http://127.0.0.1:%1").arg(bowser->httpPort()), true));
        QTRY_VERIFY2_WITH_TIMEOUT(app.count(QStringLiteral("channel")) == 1, qPrintable(app.errors()), 60000);
        const QJsonArray objects = app.last(QStringLiteral("channel")).value(QStringLiteral("objects")).toArray();
        QCOMPARE(objects, QJsonArray{QStringLiteral("VideoAppBridge")});

        auto call = [&app](const QString &object, const QString &method, const QJsonArray &args, const QString &name) {
            app.command({{QStringLiteral("cmd"), QStringLiteral("call")},
                         {QStringLiteral("object"), object},
                         {QStringLiteral("method"), method},
                         {QStringLiteral("args"), args},
                         {QStringLiteral("name"), name}});
            QTRY_VERIFY_WITH_TIMEOUT(!app.result(name).isEmpty(), 60000);
        };
        call(QStringLiteral("VideoAppBridge"), QStringLiteral("setCameraId"), {QStringLiteral("cam-7")},
             QStringLiteral("camera"));
        QCOMPARE(controller()->cameraId(), QStringLiteral("cam-7"));
        QCOMPARE(settings()->value(QStringLiteral("default~cameraId")).toString(), QStringLiteral("cam-7"));

        QSignalSpy open(controller().data(), &ui::VideoFormController::openVideoUrl);
        QSignalSpy background(controller().data(), &ui::VideoFormController::customBackgroundChanged);
        call(QStringLiteral("VideoAppBridge"), QStringLiteral("openDoorbellVideo"),
             {QStringLiteral("Door"), QStringLiteral("https://door.example/stream")}, QStringLiteral("door"));
        QVERIFY(app.result(QStringLiteral("door")).value(QStringLiteral("missing")).toBool());
        call(QStringLiteral("VideoAppBridge"), QStringLiteral("selectCustomBackground"),
             {QStringLiteral("/etc/passwd")}, QStringLiteral("picture"));
        QVERIFY(app.result(QStringLiteral("picture")).value(QStringLiteral("missing")).toBool());
        QCOMPARE(open.size(), 0);
        QCOMPARE(background.size(), 0);

        auto media = m_fixture->get<ui::mediastream::MediaStreamController>();
        QSignalSpy landscape(media.data(), &ui::mediastream::MediaStreamController::lockToLandscape);
        call(QStringLiteral("VideoAppBridge"), QStringLiteral("lockToLandscape"), {}, QStringLiteral("landscape"));
        QTRY_COMPARE_WITH_TIMEOUT(landscape.size(), 1, 60000);
        app.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!bowser->hasAppConnection(), 60000);
        m_fixture->account()->calls()->remove(950);
    }
};

QTEST_MAIN(TestVideoFormController)
#include "tst_videoformcontroller.moc"
