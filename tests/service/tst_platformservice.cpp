/*
 * Checks the text and state that the platform service reports against strings and values built
 * here on their own, using a UI fixture that lives in a temporary user directory. One fixture and
 * one global command line parser serve the whole run, so a test that parses arguments parses an
 * empty list before it ends. Qt Test runs the slots in declaration order, and that order matters:
 * the golden text expects an unknown Qt Quick backend, which holds only until a later test opens
 * the main window. Tests skip themselves according to whether VX_RDP is set.
 */
#include <QQuickWindow>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include "../ui/uifixture.h"
#include "service/platformservice.h"

using service::PlatformService;

// The platform service on a real user directory. The process environment
// is fixed by the test entries: VX_PROXYPASSWORD and VX_SAMPLE always; one
// entry adds VX_RDP and VX_DISABLE_VIDEO.
class TstPlatformService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Null until initTestCase() gets that far; deleting it is still fine then, since
    // cleanupTestCase() also runs after a failed init.
    UiFixture *m_fixture = nullptr;
    // Must match both VX_PROXYPASSWORD and the value in the data rows, or the final search for it
    // in the golden test would prove nothing.
    static constexpr char kPassword[] = "pw-Zq81";

    // Only the presence of VX_RDP counts, so an empty value is also taken as forced.
    static bool forcedByEnvironment() { return qEnvironmentVariableIsSet("VX_RDP"); }

    // Builds the expected first half of the report. The separator goes between the entries, but
    // the FD line ends in a line break even in single-line mode.
    QString systemPart(const QString &sep) const
    {
        struct rlimit limit
        {};
        // Limits belong to the process, and the service runs in this same one, so both sides
        // should see equal numbers.
        getrlimit(RLIMIT_NOFILE, &limit);
        return QStringList{QStringLiteral("Version: ") + PlatformService::getClientVersion(),
                           QStringLiteral("Qt Version: 6.4.2"),
                           QStringLiteral("OS: ") + QSysInfo::prettyProductName(),
                           QStringLiteral("Hostname: ") + QSysInfo::machineHostName(),
                           QStringLiteral("Type: %1 %2 %3")
                                   .arg(QSysInfo::productType(), QSysInfo::productVersion(),
                                        QSysInfo::currentCpuArchitecture()),
                           QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()),
                           QStringLiteral("InstallationId: ")
                                   + service::SettingsStore::installationId().toString(QUuid::WithBraces),
                           QStringLiteral("QtQuick Backend: unknown (raw: 0)")}
                       .join(sep)
               + sep + QStringLiteral("FD Limits. soft: %1, hard: %2\r\n").arg(limit.rlim_cur).arg(limit.rlim_max);
    }

    // The parser takes the first entry as the program name, so one is put in front. Each parse
    // replaces the previous result, which makes parse({}) the way to drop all options. A failed
    // QVERIFY here returns from this helper only, not from its caller.
    static void parse(const QStringList &arguments)
    {
        QVERIFY(service::SettingsStore::commandLineParser().parse(QStringList{QStringLiteral("vesmor")} + arguments));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(qgetenv("VX_PROXYPASSWORD"), QByteArray(kPassword));
        // Only the variables this test sets are described.
        qunsetenv("VX_TEST_SOURCE_DIR");
        qunsetenv("VX_TEST_BINARY_DIR");
        // The expected text has no entry for this variable, so the exact comparison fails if the
        // report picks it up.
        qputenv("vx_lowercase", "left out");
        Q_INIT_RESOURCE(vx_resources);
        QCoreApplication::instance()->setProperty("RESOURCE_URL", QStringLiteral("qrc:/"));
        m_fixture = new UiFixture(m_dir.path());
        // The proxy option as the proxy controller declares it.
        service::SettingsStore::commandLineParser().addOption(
                QCommandLineOption(QStringLiteral("proxyPassword"), QString(), QStringLiteral("proxyPassword")));
        // The proxy option has to be declared before any test parses it, because the parser
        // rejects unknown options. Its value name makes it take a value.
        m_fixture->start();
    }

    void cleanupTestCase() { delete m_fixture; }

    // Option lines are expected in command line order, and each ends with the separator. The
    // password is given both as --name=value and as a separate argument, since both forms must be
    // hidden.
    void systemInformationIsGolden_data()
    {
        QTest::addColumn<bool>("singleLine");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("optionLines");
        QTest::newRow("multi-line, password with =") << false << QStringList{"--rdp", "--proxyPassword=pw-Zq81"}
                                                     << "rdp: true\r\nproxyPassword: <<HIDDEN>>\r\n";
        QTest::newRow("multi-line, password as next argument")
                << false << QStringList{"--proxyPassword", "pw-Zq81", "--disableVideo"}
                << "proxyPassword: <<HIDDEN>>\r\ndisableVideo: true\r\n";
        QTest::newRow("single line") << true << QStringList{"--proxyPassword", "pw-Zq81", "--rdp"}
                                     << "proxyPassword: <<HIDDEN>>, rdp: true, ";
    }

    void systemInformationIsGolden()
    {
        QFETCH(bool, singleLine);
        QFETCH(QStringList, arguments);
        QFETCH(QString, optionLines);
        if (forcedByEnvironment())
            QSKIP("runs with the default environment");
        parse(arguments);
        const QString sep = singleLine ? QStringLiteral(", ") : QStringLiteral("\r\n");
        // For the single-line row this gives "..., VX_USERDIR: <dir>, proxyPassword: <<HIDDEN>>,
        // rdp: true, Proxy is used: false, ...". No separator is added after optionLines because
        // it already ends with one.
        const QString environment = QStringLiteral("VX_PROXYPASSWORD: <<HIDDEN>>") + sep
                                    + QStringLiteral("VX_SAMPLE: sample value") + sep + QStringLiteral("VX_USERDIR: ")
                                    + m_dir.path() + sep + optionLines + QStringLiteral("Proxy is used: false") + sep
                                    + QStringLiteral("user profile path: ") + QDir(m_dir.path()).absolutePath();
        // The multi-line form gets a blank line before its heading, as systemPart() already ends
        // in a line break.
        const QString expected =
                systemPart(sep) + (singleLine ? QString() : QStringLiteral("\r\nEnvironment Info\r\n")) + environment;
        const QString text = PlatformService::getSystemInformation(singleLine);
        QCOMPARE(text, expected);
        QVERIFY(!text.contains(QLatin1String(kPassword)));
        // Leaves no --rdp behind for the RDP test, which expects the mode to start switched off.
        parse({});
    }

    void rdpModeFollowsOptionAndSetting()
    {
        if (forcedByEnvironment())
            QSKIP("runs with the default environment");
        auto *environment = m_fixture->account()->environment();
        QVERIFY(!environment->isRdpMode());
        QVERIFY(environment->videoAvailable());
        auto settings = m_fixture->settings();

        // The user's switch is stored; the next store-ready reads it back.
        environment->setIsRdpMode(true);
        QCOMPARE(settings->value(QStringLiteral("client~rdpMode")).toString(), QStringLiteral("1"));
        environment->setIsRdpMode(false);
        QCOMPARE(settings->value(QStringLiteral("client~rdpMode")).toString(), QStringLiteral("0"));
        // Written straight to the store while the mode is still false from the setter, so the true
        // checked below has to come from the stored value.
        settings->setBool(QStringLiteral("client~rdpMode"), true);
        emit m_fixture->account()->storeStateChanged();
        QVERIFY(environment->isRdpMode());

        // The option wins over the stored choice and is not written back.
        settings->setBool(QStringLiteral("client~rdpMode"), false);
        parse({QStringLiteral("--rdp")});
        emit m_fixture->account()->storeStateChanged();
        QVERIFY(environment->isRdpMode());
        QCOMPARE(settings->value(QStringLiteral("client~rdpMode")).toString(), QStringLiteral("0"));
        // With the option gone, the stored 0 decides again.
        parse({});
        emit m_fixture->account()->storeStateChanged();
        QVERIFY(!environment->isRdpMode());
    }

    void environmentForcesRdpAndSwitchesVideoOff()
    {
        if (!forcedByEnvironment())
            QSKIP("runs with VX_RDP and VX_DISABLE_VIDEO set");
        auto *environment = m_fixture->account()->environment();
        QVERIFY(environment->isRdpMode());
        QVERIFY(!environment->videoAvailable());
        // The trailing comma and space pin down both the whole value and the single-line
        // separator.
        QVERIFY(PlatformService::getEnvironmentInformation(true).contains(QStringLiteral("VX_RDP: 1, ")));
    }

    void backendAndAccelerationFollowTheMainWindow()
    {
        if (forcedByEnvironment())
            QSKIP("runs with the default environment");
        // Without a display, or with the software renderer asked for, Qt Quick
        // draws in software.
        const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen")
                               || qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
        auto loader = m_fixture->get<ui::UILoader>();
        loader->startQmlMain();
        QVERIFY(loader->mainFormWindow());
        const int api = offscreen ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL;
        // The renderer is set up only once the window gets going, so the check is repeated for up
        // to 20 seconds while events are processed.
        QTRY_COMPARE_WITH_TIMEOUT(PlatformService::getGraphicsApi(), api, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->account()->environment()->hardwareAccelerationEnabled(), !offscreen,
                                  20000);
        QVERIFY(PlatformService::getSystemInformation(true).contains(
                offscreen ? QStringLiteral("QtQuick Backend: software, ")
                          : QStringLiteral("QtQuick Backend: opengl, ")));
    }

    void shortcutsAreOnlyAnnounced()
    {
        auto platform = m_fixture->get<PlatformService>();
        // The spies must exist before the calls, as they record only later signals. The counts are
        // read straight after the calls, so the signals must arrive without a wait.
        QSignalSpy registered(platform.data(), &PlatformService::globalShortcutRegistered);
        QSignalSpy unregistered(platform.data(), &PlatformService::globalShortcutUnregistered);
        platform->registerGlobalShortcut(QStringLiteral("showWindow"), QStringLiteral("Ctrl+Alt+V"));
        platform->unregisterGlobalShortcut(QStringLiteral("showWindow"));
        QCOMPARE(registered.count(), 1);
        QCOMPARE(registered.first(), (QVariantList{QStringLiteral("showWindow"), QStringLiteral("Ctrl+Alt+V")}));
        QCOMPARE(unregistered.count(), 1);
    }
};

// Creates the GUI application object that the window and platform name checks need.
QTEST_MAIN(TstPlatformService)
#include "tst_platformservice.moc"
