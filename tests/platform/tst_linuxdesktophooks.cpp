#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "../support/headless.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/mediastream.h"
#include "platform/linuxdesktophooks.h"
#include "platform/usbmonitor.h"
#include "service/platformservice.h"
#include "softphone/deviceservice.h"
#include "softphone/kxsoftphone.h"
#include "softphone/testsipstack.h"
#include "ui/desktop/linuxplatformcontroller.h"
#include "ui/mainformcontroller.h"
#include "uifixture.h"

// The device service and the softphone without the connection layer they
// follow: the controller only connects the USB monitor to the rescan.
using HeadlessDeviceService = vxtest::Headless<service::DeviceService>;

class HeadlessSoftphone : public vx::KxSoftphone
{
public:
    HeadlessSoftphone() : vx::KxSoftphone(vx::TestSipStack::factory(QSharedPointer<vx::TestSipStackScript>::create()))
    {}
    void initialize() override { service::AbstractService::initialize(); }
};

// Receives what the controller opens with the desktop's handler.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The desktop's D-Bus services as python3-dbusmock plays them on private
// session and system buses (started by the test's wrapper script).
class TstLinuxDesktopHooks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    bool m_noBuses = false;
    QHash<QString, QProcess *> m_mocks;

    static QString mockInterface() { return QStringLiteral("org.freedesktop.DBus.Mock"); }

    static bool waitForName(const QDBusConnection &bus, const QString &name, bool present)
    {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            if (bus.interface()->isServiceRegistered(name).value() == present)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    // Starts a mock: a template, or a bare object that the test fills.
    bool startMock(const QString &key, const QStringList &arguments, bool systemBus, const QString &name)
    {
        auto *process = new QProcess(this);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral("/usr/bin/python3"),
                       QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock")} + arguments);
        m_mocks.insert(key, process);
        return waitForName(systemBus ? QDBusConnection::systemBus() : QDBusConnection::sessionBus(), name, true);
    }

    bool stopMock(const QString &key, const QString &name)
    {
        QProcess *process = m_mocks.take(key);
        process->kill();
        process->waitForFinished(30000);
        delete process;
        return waitForName(QDBusConnection::sessionBus(), name, false);
    }

    static QDBusMessage callMock(const QString &service, const QString &path, const QString &method,
                                 const QVariantList &arguments, bool systemBus = false)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, mockInterface(), method);
        call.setArguments(arguments);
        return (systemBus ? QDBusConnection::systemBus() : QDBusConnection::sessionBus()).call(call);
    }

    // A screensaver object that grants `cookie`.
    bool startScreenSaver(const QString &service, const QString &path, uint cookie)
    {
        if (!startMock(service, {service, path, service}, false, service))
            return false;
        const QDBusMessage inhibit = callMock(service, path, QStringLiteral("AddMethod"),
                                              {QString(), QStringLiteral("Inhibit"), QStringLiteral("ss"),
                                               QStringLiteral("u"), QStringLiteral("ret = %1").arg(cookie)});
        const QDBusMessage unInhibit =
                callMock(service, path, QStringLiteral("AddMethod"),
                         {QString(), QStringLiteral("UnInhibit"), QStringLiteral("u"), QString(), QString()});
        return inhibit.type() == QDBusMessage::ReplyMessage && unInhibit.type() == QDBusMessage::ReplyMessage;
    }

    // The arguments of each call of `method` the mock received.
    static QList<QVariantList> calls(const QString &service, const QString &path, const QString &method)
    {
        QList<QVariantList> result;
        const QDBusMessage reply = callMock(service, path, QStringLiteral("GetMethodCalls"), {method});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return result;
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            list.beginStructure();
            quint64 time = 0;
            QVariantList arguments;
            list >> time >> arguments;
            list.endStructure();
            for (QVariant &argument : arguments) {
                if (argument.canConvert<QDBusVariant>())
                    argument = argument.value<QDBusVariant>().variant();
            }
            result.append(arguments);
        }
        list.endArray();
        return result;
    }

    void emitSignal(const QString &service, const QString &path, const QString &interface, const QString &name,
                    bool value, bool systemBus)
    {
        const QDBusMessage reply =
                callMock(service, path, QStringLiteral("EmitSignal"),
                         {interface, name, QStringLiteral("b"), QVariant::fromValue(QVariantList{value})}, systemBus);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    }

    ui::LinuxPlatformController *controller() const { return m_fixture->get<ui::LinuxPlatformController>().data(); }

private slots:
    void initTestCase()
    {
        m_noBuses = !QDBusConnection::sessionBus().isConnected();
        if (m_noBuses)
            return;
        QVERIFY(QDBusConnection::systemBus().isConnected());
        QVERIFY(startMock(QStringLiteral("logind"),
                          {QStringLiteral("--system"), QStringLiteral("--template"), QStringLiteral("logind")}, true,
                          QStringLiteral("org.freedesktop.login1")));
        QVERIFY(startMock(QStringLiteral("gnome"), {QStringLiteral("--template"), QStringLiteral("gnome_screensaver")},
                          false, QStringLiteral("org.gnome.ScreenSaver")));
        QVERIFY(startScreenSaver(QStringLiteral("org.freedesktop.ScreenSaver"),
                                 QStringLiteral("/org/freedesktop/ScreenSaver"), 42));
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new service::UsbMonitor(), 100);
        m_fixture->add(static_cast<service::DeviceService *>(new HeadlessDeviceService()), 100);
        m_fixture->add(static_cast<vx::KxSoftphone *>(new HeadlessSoftphone()), 95);
        m_fixture->start();
    }

    void cleanupTestCase()
    {
        for (QProcess *process : std::as_const(m_mocks)) {
            process->kill();
            process->waitForFinished(30000);
        }
        delete m_fixture;
    }

    void sleepAndResume()
    {
        if (m_noBuses)
            QSKIP("no buses");
        auto platform = m_fixture->get<service::PlatformService>();
        auto mainForm = m_fixture->get<ui::MainFormController>();
        QStringList events;
        QObject context;
        connect(platform.data(), &service::PlatformService::sleep, &context, [&] { events << "sleep"; });
        connect(platform.data(), &service::PlatformService::wakeup, &context, [&] { events << "wakeup"; });
        connect(mainForm.data(), &ui::MainFormController::loadMainLayout, &context,
                [&](bool force) { events << (force ? "layout forced" : "layout"); });

        const QString login = QStringLiteral("org.freedesktop.login1");
        const QString path = QStringLiteral("/org/freedesktop/login1");
        const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
        emitSignal(login, path, manager, QStringLiteral("PrepareForSleep"), true, true);
        QTRY_COMPARE_WITH_TIMEOUT(events, QStringList{"sleep"}, 20000);
        emitSignal(login, path, manager, QStringLiteral("PrepareForSleep"), false, true);
        QTRY_COMPARE_WITH_TIMEOUT(events, (QStringList{"sleep", "layout forced", "wakeup"}), 20000);
    }

    void screenSaverStateLocksAndUnlocks()
    {
        if (m_noBuses)
            QSKIP("no buses");
        auto platform = m_fixture->get<service::PlatformService>();
        QSignalSpy lock(platform.data(), &service::PlatformService::screenLock);
        QSignalSpy unlock(platform.data(), &service::PlatformService::screenUnlock);
        // With both the freedesktop and the GNOME screensaver each reports.
        emitSignal(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                   QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"), true, false);
        QDBusMessage setActive = QDBusMessage::createMethodCall(
                QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver"),
                QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("SetActive"));
        setActive << true;
        QCOMPARE(QDBusConnection::sessionBus().call(setActive).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(lock.count(), 2, 20000);
        QCOMPARE(unlock.count(), 0);

        setActive.setArguments({false});
        QCOMPARE(QDBusConnection::sessionBus().call(setActive).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE_WITH_TIMEOUT(unlock.count(), 1, 20000);
        QCOMPARE(lock.count(), 2);
    }

    void videoCallHoldsOneInhibition()
    {
        if (m_noBuses)
            QSKIP("no buses");
        const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
        const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
        callMock(service, path, QStringLiteral("ClearCalls"), {});
        auto *hooks = controller()->hooks();

        // Calls of the account's call list; a camera stream gives a call video.
        data::call::PhonecallList *list = m_fixture->account()->calls();
        const auto videoCall = [list](const QString &media) {
            auto call = data::call::PhonecallPtr::create();
            list->add(call);
            call->addMediaStream(data::ui::MediaStream::create({}, QStringLiteral("phonecalls/phonecall-1/media"),
                                                               media, QStringLiteral("users/user-2"),
                                                               data::ui::MediaStream::SubscribeCamera, nullptr));
            return call;
        };
        const auto first = videoCall(QStringLiteral("phonecalls/phonecall-1/media/media-1"));
        QTRY_VERIFY_WITH_TIMEOUT(list->hasAnyVideoInCall(), 10000);
        QCOMPARE(hooks->inhibitCookie(), QStringLiteral("42"));
        // A second call with video while held sends nothing.
        const auto second = videoCall(QStringLiteral("phonecalls/phonecall-1/media/media-2"));
        QTRY_VERIFY_WITH_TIMEOUT(!second->audioOnly(), 10000);
        controller()->onHasAnyVideoInCallChanged(true);
        const auto inhibits = calls(service, path, QStringLiteral("Inhibit"));
        QCOMPARE(inhibits.size(), 1);
        QCOMPARE(inhibits.first(), (QVariantList{QStringLiteral("vesmor"), QStringLiteral("video call")}));

        // Released only when no call has video any more.
        first->finish(false);
        QCOMPARE(hooks->inhibitCookie(), QStringLiteral("42"));
        QVERIFY(calls(service, path, QStringLiteral("UnInhibit")).isEmpty());
        second->finish(false);
        QTRY_VERIFY_WITH_TIMEOUT(!list->hasAnyVideoInCall(), 10000);
        QCOMPARE(hooks->inhibitCookie(), QString());
        QCOMPARE(calls(service, path, QStringLiteral("UnInhibit")), (QList<QVariantList>{{42u}}));
        // Without a cookie nothing more is sent.
        controller()->onHasAnyVideoInCallChanged(false);
        QCOMPARE(calls(service, path, QStringLiteral("UnInhibit")).size(), 1);
    }

    void mateAnswersWhenFreedesktopIsMissing()
    {
        if (m_noBuses)
            QSKIP("no buses");
        QVERIFY(stopMock(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver")));
        const QString mate = QStringLiteral("org.mate.ScreenSaver");
        QVERIFY(startScreenSaver(mate, QStringLiteral("/"), 7));
        auto *hooks = controller()->hooks();

        controller()->onHasAnyVideoInCallChanged(true);
        QCOMPARE(hooks->inhibitCookie(), QStringLiteral("7"));
        controller()->onHasAnyVideoInCallChanged(false);
        QCOMPARE(calls(mate, QStringLiteral("/"), QStringLiteral("UnInhibit")), (QList<QVariantList>{{7u}}));
        QCOMPARE(hooks->inhibitCookie(), QString());
    }

    void screenSaverPaths_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("path");
        QTest::newRow("freedesktop") << "org.freedesktop.ScreenSaver"
                                     << "/org/freedesktop/ScreenSaver";
        QTest::newRow("MATE") << "org.mate.ScreenSaver"
                              << "/";
    }

    void screenSaverPaths()
    {
        QFETCH(QString, service);
        QFETCH(QString, path);
        QCOMPARE(platform::LinuxDesktopHooks::screenSaverPath(service), path);
    }

    void videoAddressesOpenOnlyWithVideoSchemes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://door.example/video" << true;
        QTest::newRow("https") << "https://door.example/video" << true;
        QTest::newRow("rtsp") << "rtsp://door.example/stream" << true;
        QTest::newRow("rtsps") << "RTSPS://door.example/stream" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://door.example/video" << false;
    }

    void videoAddressesOpenOnlyWithVideoSchemes()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        if (m_noBuses)
            QSKIP("no buses");
        OpenedUrls receiver;
        const QStringList schemes{"http", "https", "rtsp", "rtsps", "file", "javascript", "ftp"};
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &receiver, "open");
        // As a doorbell view asks for it.
        m_fixture->get<ui::VideoFormController>()->openDoorbellVideo(QStringLiteral("door"), url);
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(receiver.urls.size(), opened ? 1 : 0);
    }

    // A stream address with the camera's user and password never goes to
    // another program as an argument: the desktop is handed a private
    // playlist (owner only, in the runtime folder) that names it.
    void videoCredentialsGoThroughAPrivatePlaylist_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("rtsp with user and password") << "rtsp://admin:s3cret@door.example:554/stream";
        QTest::newRow("http with user") << "http://admin@door.example/mjpg";
    }

    void videoCredentialsGoThroughAPrivatePlaylist()
    {
        QFETCH(QString, url);
        if (m_noBuses)
            QSKIP("no buses");
        OpenedUrls receiver;
        const QStringList schemes{"http", "rtsp", "file"};
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &receiver, "open");
        m_fixture->get<ui::VideoFormController>()->openDoorbellVideo(QStringLiteral("Front\ndoor"), url);
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(receiver.urls.size(), 1);
        const QUrl opened = receiver.urls.first();
        QVERIFY(opened.isLocalFile());
        QVERIFY(!opened.toString().contains(QStringLiteral("admin")));
        const QString playlist = opened.toLocalFile();
        QCOMPARE(playlist, controller()->videoPlaylistPath());
        QCOMPARE(QFileInfo(playlist).absolutePath(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        QCOMPARE(QFileInfo(playlist).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
        QFile file(playlist);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("#EXTM3U"), QStringLiteral("#EXTINF:-1,Frontdoor"),
                              QUrl(url).toString(QUrl::FullyEncoded)}));
    }

    void usbChangeRescansSoundDevices()
    {
        if (m_noBuses)
            QSKIP("needs the session and system buses");
        const auto devices = m_fixture->get<service::DeviceService>();
        QSignalSpy rescanned(devices.data(), &service::DeviceService::devicesRefreshed);
        emit m_fixture->get<service::UsbMonitor>()->devicesChanged();
        QCOMPARE(rescanned.size(), 1);
        emit m_fixture->get<service::UsbMonitor>()->devicesChanged();
        QCOMPARE(rescanned.size(), 2);
    }

    void withoutBusesNothingBreaks()
    {
        if (!m_noBuses)
            QSKIP("runs where no bus can be reached");
        platform::LinuxDesktopHooks hooks;
        hooks.subscribe();
        hooks.inhibitScreenSaver();
        QCOMPARE(hooks.inhibitCookie(), QString());
        hooks.unInhibitScreenSaver();
        QCOMPARE(hooks.inhibitCookie(), QString());
    }
};

QTEST_MAIN(TstLinuxDesktopHooks)
#include "tst_linuxdesktophooks.moc"
