/*
 * Checks how the platform controller parses version texts and what it reports inside a running
 * application fixture. initTestCase starts one UiFixture on a temporary directory and keeps the
 * controller it hands out, so the test functions share that state and run in declaration order.
 * The version parsers are called on the class and need no instance, while the user agent, path,
 * fact and signal checks go through the shared controller. userAgent puts user information into
 * the fixture's account and leaves it there for the tests after it.
 */
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "cmd/xmppuser/userinfo.h"
#include "service/platformservice.h"
#include "ui/clientcontroller.h"
#include "ui/platformcontroller.h"
#include "uifixture.h"

using ui::PlatformController;

class TstPlatformController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    // Plain pointer taken from the fixture and not deleted here; it is used only between
    // initTestCase and cleanupTestCase.
    PlatformController *m_controller = nullptr;

    QString installationId() const { return service::SettingsStore::installationId().toString(QUuid::WithBraces); }

private slots:
    void initTestCase()
    {
        // A failed QVERIFY returns at once, which leaves both pointers null; deleting the null
        // fixture in cleanupTestCase is harmless.
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->start();
        m_controller = m_fixture->get<PlatformController>().data();
    }

    void cleanupTestCase() { delete m_fixture; }

    void parseVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVersionNumber>("version");
        // The letter becomes the middle segment, R as 1 and D as 0. Within one major version a
        // release therefore compares above a development build whatever the build numbers:
        // 120.0.9999 is less than 120.1.1.
        QTest::newRow("release build") << "120.R5110_abc0c33ae" << QVersionNumber(120, 1, 5110);
        QTest::newRow("development build") << "120.D5110_abc0c33ae" << QVersionNumber(120, 0, 5110);
        QTest::newRow("no revision") << "7.R12" << QVersionNumber(7, 1, 12);
        QTest::newRow("revision without underscore") << "7.R12abc" << QVersionNumber(7, 1, 12);
        // A text without an upper-case R or D after the first dot gives a null version with no
        // segments, not 0.0.0.
        QTest::newRow("default channel") << "00.00.00" << QVersionNumber();
        QTest::newRow("lower-case letter") << "120.r5110" << QVersionNumber();
        QTest::newRow("empty") << "" << QVersionNumber();
        // 99999999999 does not fit an int, so that segment becomes 0 while the others keep their
        // values.
        QTest::newRow("major too large") << "99999999999.R5" << QVersionNumber(0, 1, 5);
        QTest::newRow("build too large") << "3.D99999999999" << QVersionNumber(3, 0, 0);
    }

    void parseVersion()
    {
        QFETCH(QString, text);
        QFETCH(QVersionNumber, version);
        QCOMPARE(PlatformController::parseVersion(text), version);
    }

    // The text this build was given, or took from its checkout, is one the
    // update and database checks can compare.
    void theBuildsOwnVersionIsComparable()
    {
        const QString text = service::PlatformService::getClientVersion();
        const QVersionNumber version = PlatformController::parseVersion(text);
        // A null version has no segments, so this fails when the text did not parse at all.
        QCOMPARE(version.segmentCount(), 3);
        QVERIFY2(version.majorVersion() > 0, qPrintable(text));
        QCOMPARE(version.minorVersion(), text.contains(QStringLiteral(".R")) ? 1 : 0);
    }

    void productVersionAsTheUserAgentWritesIt_data()
    {
        QTest::addColumn<QString>("productVersion");
        QTest::addColumn<QString>("written");
        // Segments are read as numbers and written back, so "04" turns into 4.
        QTest::newRow("leading zero") << "24.04"
                                      << "24.4";
        QTest::newRow("plain") << "12"
                               << "12";
        QTest::newRow("trailing text") << "11.7 (bullseye)"
                                       << "11.7";
        QTest::newRow("not a number") << "rolling"
                                      << "";
        QTest::newRow("unknown") << "unknown"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void productVersionAsTheUserAgentWritesIt()
    {
        QFETCH(QString, productVersion);
        QFETCH(QString, written);
        QCOMPARE(PlatformController::normalizedOsVersion(productVersion), written);
    }

    void userAgent()
    {
        const QString os = PlatformController::normalizedOsVersion(QSysInfo::productVersion());
        const QString language = m_fixture->get<ui::ClientController>()->currentLanguage();
        // This arg() overload fills its three places in one pass, so a per-cent sign in a value
        // stays as it is.
        const QString prefix = QStringLiteral("vesmor_Client / 00.00.00 (linux %1 %2) %3 ")
                                       .arg(os, QSysInfo::currentCpuArchitecture(), installationId());
        // Two blanks while no user information has arrived.
        QCOMPARE(m_controller->userAgent(QStringLiteral("00.00.00")), prefix + QStringLiteral(" ") + language);

        vx::cmd::xmppuser::UserInfo info;
        // Chained arg() calls would take the "%1" in this name for a place to fill and put the
        // language there.
        info.setAppliance(QStringLiteral("appliance-%1"));
        m_fixture->account()->setUserInfo(info);
        // A per-cent sign in a value is not substituted again.
        QCOMPARE(m_controller->userAgent(QStringLiteral("120.R5110_abc0c33ae")),
                 QString(prefix).replace(QStringLiteral("00.00.00"), QStringLiteral("120.R5110_abc0c33ae"))
                         + QStringLiteral("appliance-%1 ") + language);
    }

    void toLocalPath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::newRow("file URL") << "file:///tmp/a b.txt"
                                  << "/tmp/a b.txt";
        QTest::newRow("encoded file URL") << "file:///tmp/a%20b.txt"
                                          << "/tmp/a b.txt";
        // Only file URLs yield a path; other text gives an empty string and is not resolved
        // against the working directory.
        QTest::newRow("relative text") << "docs/a.txt"
                                       << "";
        QTest::newRow("web address") << "https://vesmor.net/a.txt"
                                     << "";
    }

    void toLocalPath()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QCOMPARE(m_controller->toLocalPath(text), path);
    }

    void factsForTheViews()
    {
        QCOMPARE(m_controller->osVersion(), QSysInfo::productVersion());
        QCOMPARE(m_controller->appDisplayVersion(), service::PlatformService::getClientVersion());
        QCOMPARE(m_controller->appInstallationId(), installationId());
        QVERIFY(m_controller->systemInformation().startsWith(QStringLiteral("Version: ")));
    }

    void wakeupIsForwarded()
    {
        // The spy has to exist before the signal is emitted. The count is read without running the
        // event loop, so the forwarding must be synchronous, and a doubled connection would show
        // up as 2.
        QSignalSpy wakeup(m_controller, &PlatformController::wakeup);
        emit m_fixture->get<service::PlatformService>()->wakeup();
        QCOMPARE(wakeup.count(), 1);
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its generated meta-object code is
// included below the class.
QTEST_MAIN(TstPlatformController)
#include "tst_platformcontroller.moc"
