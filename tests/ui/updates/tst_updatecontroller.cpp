// The update controller against lighttpd over TLS on 127.0.0.1, in a mount
// namespace of its own (tests/support/in-mountns.sh): "/etc/os-release"
// variants, a read-only application folder and a hosts-only name service
// are bind mounts there.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include "../../support/headless.h"
#include "../logcapture.h"
#include "../uifixture.h"
#include "mountns.h"
#include "service/connection/transportstatemachine.h"
#include "ui/toastmodel.h"
#include "ui/updates/updatecontroller.h"
#include "ui/updates/vxhttpupdatedownloader.h"
#include "updateservice.h"
#include "updatesigning.h"

using ui::UpdateController;
using vx::VXHttpUpdateDownloader;

namespace {

const QString kCategory = QStringLiteral("controller.updateController");
const QString kUbuntu = QStringLiteral("NAME=\"Ubuntu\"\nID=ubuntu\nVERSION_ID=\"22.04\"\n");
constexpr int kStartMin = 30000, kStartMax = 600000;
constexpr int kFollowUpMin = 18000000, kFollowUpMax = 21600000;
// Byte 0 is 0x80: outside a roll-out whose threshold at offset 0 is below
// 128, whatever id a fresh directory would have drawn.
const QUuid kInstallationId = QUuid::fromString(QStringLiteral("{80e5c0de-0000-4000-8000-000000000001}"));

QJsonObject descriptor(const QString &version, const QString &url, const QJsonObject &top = {},
                       const QString &osMin = QString())
{
    QJsonObject entry{{QStringLiteral("version"), version}, {QStringLiteral("url"), url}};
    if (!osMin.isNull())
        entry.insert(QStringLiteral("os-min"), osMin);
    QJsonObject object = top;
    object.insert(QStringLiteral("linux"), entry);
    return object;
}

// The connection state machine without the connection layer: the
// controller only follows its request for an immediate check.
using HeadlessTransportStateMachine = vxtest::Headless<service::TransportStateMachine>;

} // namespace

class TstUpdateController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_userDir;
    QTemporaryDir m_work;
    vxtest::UpdateService m_service;
    UiFixture *m_fixture = nullptr;
    LogCapture *m_log = nullptr;
    UpdateController *m_controller = nullptr;
    QByteArray m_key;
    QStringList m_mounted;

    service::SettingsStore *settings() const { return m_fixture->settings().data(); }
    ui::ToastController *toasts() const { return m_fixture->get<ui::ToastController>().data(); }

    QStringList toastMessages(const QString &tag) const
    {
        QStringList list;
        for (const auto &toast : toasts()->toasts()->toastList()) {
            if (toast->tag() == tag)
                list.append(toast->message());
        }
        return list;
    }

    QString qmlPathOf(const QString &tag) const
    {
        for (const auto &toast : toasts()->toasts()->toastList()) {
            if (toast->tag() == tag)
                return toast->qmlPath();
        }
        return {};
    }

    QString restartToast() const
    {
        for (const auto &toast : toasts()->toasts()->toastList()) {
            if (toast->message().startsWith(QLatin1String("A new version is available")))
                return toast->message();
        }
        return {};
    }

    void bind(const QString &content, const QString &target)
    {
        const QString source = m_work.filePath(QStringLiteral("bind-%1").arg(m_mounted.size()));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.toUtf8());
        file.close();
        QString error;
        QVERIFY2(vxtest::bindMount(source, target, false, &error), qPrintable(error));
        m_mounted.append(target);
    }

    void unbindAll()
    {
        while (!m_mounted.isEmpty())
            vxtest::unmount(m_mounted.takeLast());
    }

    QString archiveUrl(const QString &name) const { return m_service.url(QStringLiteral("files/") + name); }

    void serveArchive(const QString &name, bool signedArchive)
    {
        QString error;
        const QString path = m_service.wwwPath(QStringLiteral("files/") + name);
        QVERIFY2(vxtest::makeUpdateArchive(m_work.path(), path, "#!/bin/bash\nexit 0\n", &error), qPrintable(error));
        QFile::remove(path + QStringLiteral(".sig"));
        if (signedArchive)
            QVERIFY2(vxtest::signFile(path, m_work.filePath(QStringLiteral("key.pem")), path + QStringLiteral(".sig"),
                                      &error),
                     qPrintable(error));
    }

    QString marker() const
    {
        QFile file(m_userDir.filePath(QStringLiteral("doupdate")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    int requestsFor(const QString &path) const
    {
        return m_service.accessLog()
                .filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(path)
                                           + QStringLiteral("\\|")))
                .size();
    }

    void setOnline(bool online)
    {
        m_fixture->account()->setConnectionState(online ? data::Account::ConnectionSyncing
                                                        : data::Account::ConnectionDisconnected);
    }

    void requireMounts()
    {
        if (!vxtest::inMountNamespace())
            QSKIP("needs a mount namespace of its own (tests/support/in-mountns.sh)");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userDir.isValid());
        QVERIFY(m_work.isValid());
        QString error;
        QVERIFY2(m_service.start(&error), qPrintable(error));
        QVERIFY2(vxtest::makeSigningKey(m_work.path(), QStringLiteral("key"), &m_key, &error), qPrintable(error));
        if (vxtest::inMountNamespace())
            bind(kUbuntu, QStringLiteral("/etc/os-release"));
        serveArchive(QStringLiteral("vesmor-121.R1.tar.bz2"), true);
        m_service.setDescriptor(
                QStringLiteral("cloud"),
                descriptor(QStringLiteral("120.R5110_abc0c33ae"), archiveUrl(QStringLiteral("vesmor-121.R1.tar.bz2"))));
        VXHttpUpdateDownloader::setServiceUrlForTesting(m_service.origin());

        QLoggingCategory::setFilterRules(kCategory + QStringLiteral(".debug=true"));
        m_log = new LogCapture();
        QFile idFile(m_userDir.filePath(QStringLiteral("installationid")));
        QVERIFY(idFile.open(QIODevice::WriteOnly));
        idFile.write(kInstallationId.toString(QUuid::WithBraces).toUtf8());
        idFile.close();
        m_fixture = new UiFixture(m_userDir.path());
        m_fixture->add(static_cast<service::TransportStateMachine *>(new HeadlessTransportStateMachine()), 85);
        m_controller = m_fixture->add(new UpdateController(), 100);
        m_fixture->registry->initialize();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->account()->storeState(), data::Account::StoreReady, 10000);
        QCOMPARE(service::SettingsStore::installationId(), kInstallationId);
        m_controller->downloader()->setTrustedKeys({m_key});
        m_controller->resetDownloader()->setTrustedKeys({m_key});
        setOnline(true);
    }

    void cleanupTestCase()
    {
        delete m_fixture;
        delete m_log;
        m_service.stop();
        unbindAll();
    }

    // First start on a supported system: updates on, default channel, a
    // check 30 s to 10 min after the store is ready.
    void firstStartChecksSoonOnTheDefaultChannel()
    {
        requireMounts();
        QVERIFY(m_fixture->account()->environment()->updateControllerAvailable());
        QVERIFY(m_controller->updatePossible());
        QVERIFY(m_controller->autoUpdateEnabled());
        QVERIFY(m_controller->canChangeAutoUpdate());
        QCOMPARE(m_controller->channel(), QStringLiteral("cloud"));
        QVERIFY(m_controller->checkTimer().isActive());
        QVERIFY(m_controller->checkTimer().isSingleShot());
        QVERIFY(m_controller->checkTimer().interval() >= kStartMin);
        QVERIFY(m_controller->checkTimer().interval() <= kStartMax);
    }

    void osReleaseDecidesSupport_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("supported");
        QTest::newRow("ubuntu") << kUbuntu << true;
        QTest::newRow("ID on the first line concludes nothing")
                << QStringLiteral("ID=debian\nVERSION_ID=\"12\"\n") << true;
        QTest::newRow("ID on the last line without line end concludes nothing")
                << QStringLiteral("NAME=\"Fedora\"\nID=fedora") << true;
        QTest::newRow("quoted ubuntu") << QStringLiteral("NAME=\"Ubuntu\"\nID=\"ubuntu\"\n") << false;
        QTest::newRow("debian") << QStringLiteral("PRETTY_NAME=\"Debian GNU/Linux 12\"\nNAME=\"Debian\"\nID=debian\n")
                                << false;
        QTest::newRow("Ubuntu in capitals") << QStringLiteral("NAME=x\nID=Ubuntu\n") << false;
    }

    void osReleaseDecidesSupport()
    {
        requireMounts();
        QFETCH(QString, content);
        QFETCH(bool, supported);
        toasts()->removeByTag(QStringLiteral("unsupportedlinux"));
        bind(content, QStringLiteral("/etc/os-release"));
        QSignalSpy state(m_controller, &UpdateController::stateChanged);
        // At every store-ready the support is decided anew; the warning
        // keeps one toast on screen.
        m_controller->onStoreReady();
        m_controller->onStoreReady();
        QCOMPARE(m_controller->updatePossible(), supported);
        QCOMPARE(m_controller->canChangeAutoUpdate(), supported);
        QVERIFY(state.size() >= 2);
        QCOMPARE(toastMessages(QStringLiteral("unsupportedlinux")),
                 supported ? QStringList()
                           : QStringList{QStringLiteral(
                                   "You're on an unsupported linux distribution, automatic updates are disabled")});
        // Later store-ready steps (reconnects) do not warn again.
        toasts()->removeByTag(QStringLiteral("unsupportedlinux"));
        m_controller->onStoreReady();
        QCOMPARE(m_controller->updatePossible(), supported);
        QCOMPARE(toastMessages(QStringLiteral("unsupportedlinux")), QStringList());
        vxtest::unmount(m_mounted.takeLast());
        m_controller->onStoreReady();
        QVERIFY(m_controller->updatePossible());
    }

    // A build without an update service has nothing to disable: no warning.
    void noUpdateServiceNoWarning()
    {
        requireMounts();
        toasts()->removeByTag(QStringLiteral("unsupportedlinux"));
        VXHttpUpdateDownloader::setServiceUrlForTesting(QString());
        bind(QStringLiteral("NAME=\"Debian\"\nID=debian\n"), QStringLiteral("/etc/os-release"));
        m_controller->onStoreReady();
        QVERIFY(!m_controller->updatePossible());
        QCOMPARE(toastMessages(QStringLiteral("unsupportedlinux")), QStringList());
        vxtest::unmount(m_mounted.takeLast());
        VXHttpUpdateDownloader::setServiceUrlForTesting(m_service.origin());
        m_controller->onStoreReady();
        QVERIFY(m_controller->updatePossible());
    }

    void readOnlyApplicationFolderDisablesUpdates()
    {
        requireMounts();
        const QString appDir = QCoreApplication::applicationDirPath();
        QString error;
        QVERIFY2(vxtest::bindMount(appDir, appDir, true, &error), qPrintable(error));
        m_mounted.append(appDir);
        const int before = m_log->count(
                kCategory, QStringLiteral("Disabling update because application directory is not writable"),
                QtCriticalMsg);
        m_controller->onStoreReady();
        QVERIFY(!m_controller->updatePossible());
        QVERIFY(!m_controller->canChangeAutoUpdate());
        // The stored choice still shows, but cannot be changed.
        QVERIFY(m_controller->autoUpdateEnabled());
        m_controller->setAutoUpdateEnabled(false);
        QVERIFY(m_controller->autoUpdateEnabled());
        QCOMPARE(m_log->count(kCategory,
                              QStringLiteral("Disabling update because application directory is not writable"),
                              QtCriticalMsg),
                 before + 1);
        vxtest::unmount(m_mounted.takeLast());
        m_controller->onStoreReady();
        QVERIFY(m_controller->updatePossible());
    }

    // Each occasion schedules the next check within its range.
    void occasionsScheduleWithinTheirRange_data()
    {
        QTest::addColumn<QString>("occasion");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("store ready") << QStringLiteral("storeReady") << kStartMin << kStartMax;
        QTest::newRow("fast-forward without a pending check")
                << QStringLiteral("fastForward") << kStartMin << kStartMax;
        QTest::newRow("nothing to install") << QStringLiteral("nothingNew") << kFollowUpMin << kFollowUpMax;
        QTest::newRow("failed check") << QStringLiteral("error") << kFollowUpMin << kFollowUpMax;
        QTest::newRow("automatic updates switched on") << QStringLiteral("switchedOn") << kFollowUpMin << kFollowUpMax;
    }

    void occasionsScheduleWithinTheirRange()
    {
        requireMounts();
        QFETCH(QString, occasion);
        QFETCH(int, min);
        QFETCH(int, max);
        const QTimer &timer = m_controller->checkTimer();
        for (int draw = 0; draw < 20; ++draw) {
            m_controller->onDisconnected();
            QVERIFY(!timer.isActive());
            if (occasion == QLatin1String("storeReady"))
                m_controller->onStoreReady();
            else if (occasion == QLatin1String("fastForward"))
                m_controller->onFastForward();
            else if (occasion == QLatin1String("nothingNew"))
                m_controller->onDone(QString(), false);
            else if (occasion == QLatin1String("error"))
                m_controller->onError(false);
            else {
                m_controller->setAutoUpdateEnabled(false);
                QVERIFY(!timer.isActive());
                QCOMPARE(settings()->value(QStringLiteral("update~autoUpdateEnabled")).toString(), QStringLiteral("0"));
                m_controller->setAutoUpdateEnabled(true);
                QCOMPARE(settings()->value(QStringLiteral("update~autoUpdateEnabled")).toString(), QStringLiteral("1"));
            }
            QVERIFY(timer.isActive());
            QVERIFY2(timer.interval() >= min && timer.interval() <= max, qPrintable(QString::number(timer.interval())));
        }
        // A pending check survives a fast-forward.
        m_controller->onError(false);
        const int pending = timer.interval();
        m_controller->onFastForward();
        QCOMPARE(timer.interval(), pending);
    }

    void storedBetaReadsDefaultWhileUpdatesAreOff()
    {
        requireMounts();
        settings()->setString(QStringLiteral("update~channel"), QStringLiteral("beta"));
        settings()->setBool(QStringLiteral("update~autoUpdateEnabled"), false);
        m_controller->onStoreReady();
        QVERIFY(!m_controller->autoUpdateEnabled());
        QCOMPARE(m_controller->channel(), QStringLiteral("cloud"));
        QCOMPARE(settings()->value(QStringLiteral("update~channel")).toString(), QStringLiteral("beta"));
        // Off, the scheduled check asks the service and nothing follows.
        QSignalSpy done(m_controller->downloader(), &VXHttpUpdateDownloader::done);
        const int before = requestsFor(QStringLiteral("/update/client/cloud"));
        const_cast<QTimer &>(m_controller->checkTimer()).start(0); // the scheduled check, now
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(QStringLiteral("/update/client/cloud")), before + 1, 30000);
        // "Check now" while off: the progress toast, a request, no result.
        m_controller->doCheck(true, true);
        QCOMPARE(toastMessages(QStringLiteral("UpdateInfo")), QStringList{QStringLiteral("Checking for Updates...")});
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(QStringLiteral("/update/client/cloud")), before + 2, 30000);
        QCOMPARE(done.size(), 0);
        // The immediate check the server asks for needs updates on.
        emit m_fixture->get<service::TransportStateMachine>()->scheduleImmediateUpdateCheck();
        QCOMPARE(m_log->count(kCategory,
                              QStringLiteral("Automatic updates are disabled, will not schedule update check"),
                              QtWarningMsg),
                 1);
        settings()->setBool(QStringLiteral("update~autoUpdateEnabled"), true);
        m_controller->onStoreReady();
        QCOMPARE(m_controller->channel(), QStringLiteral("beta"));
        m_controller->setChannel(QStringLiteral("cloud"));
        QCOMPARE(settings()->value(QStringLiteral("update~channel")).toString(), QStringLiteral("cloud"));
    }

    void noUpdateVariableKeepsTheStoredSetting()
    {
        if (qEnvironmentVariableIsEmpty("VX_NO_UPDATE"))
            QSKIP("runs as tst_updatecontroller_noupdate, with VX_NO_UPDATE set");
        requireMounts();
        settings()->setBool(QStringLiteral("update~autoUpdateEnabled"), true);
        m_controller->onStoreReady();
        // Supported and writable: only the variable holds updates off.
        QVERIFY(m_controller->updatePossible());
        QVERIFY(!m_controller->autoUpdateEnabled());
        QVERIFY(!m_controller->canChangeAutoUpdate());
        m_controller->setAutoUpdateEnabled(true);
        QVERIFY(!m_controller->autoUpdateEnabled());
        QCOMPARE(settings()->value(QStringLiteral("update~autoUpdateEnabled")).toString(), QStringLiteral("1"));
    }

    void wakeupAndFastForwardClearProgressToasts()
    {
        toasts()->info(QLoggingCategory(kCategory.toLatin1()), QStringLiteral("progress"), QStringLiteral("UpdateInfo"),
                       -1);
        emit m_fixture->get<service::PlatformService>()->wakeup();
        QCOMPARE(toastMessages(QStringLiteral("UpdateInfo")), QStringList());
        toasts()->info(QLoggingCategory(kCategory.toLatin1()), QStringLiteral("progress"), QStringLiteral("UpdateInfo"),
                       -1);
        m_fixture->account()->setConnectionState(data::Account::ConnectionFastForward);
        QCOMPARE(toastMessages(QStringLiteral("UpdateInfo")), QStringList());
        // Disconnection cancels the pending check; fast-forward reschedules.
        m_fixture->account()->setConnectionState(data::Account::ConnectionDisconnected);
        QVERIFY(!m_controller->checkTimer().isActive());
        m_fixture->account()->setConnectionState(data::Account::ConnectionFastForward);
        QVERIFY(m_controller->checkTimer().isActive());
        QVERIFY(m_controller->checkTimer().interval() <= kStartMax);
        setOnline(true);
    }

    void channelExistsByStatus_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("exists");
        QTest::newRow("200") << QStringLiteral("cloud") << true;
        QTest::newRow("302") << QStringLiteral("s302") << true;
        QTest::newRow("304") << QStringLiteral("s304") << true;
        QTest::newRow("404") << QStringLiteral("gone") << false;
        QTest::newRow("500") << QStringLiteral("s500") << false;
    }

    void channelExistsByStatus()
    {
        QFETCH(QString, channel);
        QFETCH(bool, exists);
        QSignalSpy checked(m_controller, &UpdateController::channelChecked);
        // Three retries allowed: an answer with a status is never retried.
        m_controller->checkChannelExists(channel, 3);
        QVERIFY(checked.wait(30000));
        QCOMPARE(checked.first(), QVariantList({exists, channel}));
        QCOMPARE(m_log->countContaining(QStringLiteral("recheck in:")), 0);
        QCOMPARE(toastMessages(QStringLiteral("UpdateInfo")),
                 exists ? QStringList()
                        : QStringList{
                                QStringLiteral("Your Update Channel \"%1\" is not available anymore.").arg(channel)});
        // The redirect is an answer: its target is never asked for.
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(QStringLiteral("/update/client/") + channel) > 0, true, 30000);
        QCOMPARE(requestsFor(QStringLiteral("/update/client/beta")), 0);
    }

    void channelCheckOfflineSendsNothing()
    {
        setOnline(false);
        QSignalSpy checked(m_controller, &UpdateController::channelChecked);
        m_controller->checkChannelExists(QStringLiteral("offline-probe"));
        setOnline(true);
        m_controller->checkChannelExists(QStringLiteral("online-probe"));
        QVERIFY(checked.wait(30000));
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.first().at(1).toString(), QStringLiteral("online-probe"));
        QTRY_COMPARE_WITH_TIMEOUT(requestsFor(QStringLiteral("/update/client/online-probe")), 1, 30000);
        QCOMPARE(requestsFor(QStringLiteral("/update/client/offline-probe")), 0);
    }

    void fastForwardReportsAVanishedChannel()
    {
        m_controller->setChannel(QStringLiteral("vanished"));
        toasts()->removeByTag(QStringLiteral("UpdateInfo"));
        m_fixture->account()->setConnectionState(data::Account::ConnectionFastForward);
        QTRY_COMPARE_WITH_TIMEOUT(
                toastMessages(QStringLiteral("UpdateInfo")),
                QStringList{QStringLiteral("Your Update Channel \"vanished\" is not available anymore.")}, 30000);
        QCOMPARE(m_controller->channel(), QStringLiteral("vanished"));
        m_controller->setChannel(QStringLiteral("cloud"));
        setOnline(true);
    }

    // The minimum system version is read from the running system.
    void tooOldSystemRaisesTheToastOnly()
    {
        requireMounts();
        bind(QStringLiteral("NAME=\"Ubuntu\"\nID=ubuntu\nVERSION_ID=\"20.04\"\n"), QStringLiteral("/etc/os-release"));
        m_service.setDescriptor(QStringLiteral("oldsystem"),
                                descriptor(QStringLiteral("121.R1"),
                                           archiveUrl(QStringLiteral("vesmor-121.R1.tar.bz2")), {},
                                           QStringLiteral("22.04")));
        m_controller->setChannel(QStringLiteral("oldsystem"));
        toasts()->removeByTag(QStringLiteral("UpdateConstraintOsVersion"));
        QSignalSpy done(m_controller->downloader(), &VXHttpUpdateDownloader::done);
        QSignalSpy error(m_controller->downloader(), &VXHttpUpdateDownloader::error);
        m_controller->doCheck(false, true);
        QTRY_COMPARE_WITH_TIMEOUT(toastMessages(QStringLiteral("UpdateConstraintOsVersion")).size(), 1, 30000);
        QVERIFY(toastMessages(QStringLiteral("UpdateConstraintOsVersion"))
                        .first()
                        .contains(QLatin1String(
                                "your operating system version 20.4 is not supported anymore. At least 22.4 is required.")));
        QCOMPARE(done.size() + error.size(), 0);
        QCOMPARE(marker(), QString());
        toasts()->removeByTag(QStringLiteral("UpdateConstraintOsVersion"));
        vxtest::unmount(m_mounted.takeLast());
        m_controller->setChannel(QStringLiteral("cloud"));
    }

    // Nothing is offered without a valid signature: no marker, no restart
    // offer, the retry toast instead.
    void unsignedArchiveIsNeverOffered()
    {
        requireMounts();
        serveArchive(QStringLiteral("vesmor-121.R2.tar.bz2"), false);
        m_service.setDescriptor(
                QStringLiteral("unsigned"),
                descriptor(QStringLiteral("121.R2"), archiveUrl(QStringLiteral("vesmor-121.R2.tar.bz2"))));
        m_controller->setChannel(QStringLiteral("unsigned"));
        m_controller->doCheck(true, true);
        QTRY_COMPARE_WITH_TIMEOUT(qmlPathOf(QStringLiteral("UpdateInfo")),
                                  QStringLiteral("vxComponents/RetryUpdateToast.qml"), 30000);
        QCOMPARE(toastMessages(QStringLiteral("UpdateInfo")),
                 QStringList{
                         QStringLiteral("Update download failed. You can retry now or wait for an automatic update.")});
        QCOMPARE(marker(), QString());
        QCOMPARE(restartToast(), QString());
        QVERIFY(QDir(m_userDir.path()).entryList({QStringLiteral("vesmor*")}, QDir::Files).isEmpty());
        QVERIFY(m_controller->checkTimer().interval() >= kFollowUpMin);
        m_controller->setChannel(QStringLiteral("cloud"));
    }

    // Returning to stable: a failure restores the previous channel and
    // never empties the database.
    void failedReturnToStableRestoresTheChannel_data()
    {
        QTest::addColumn<QJsonObject>("cloud");
        QTest::newRow("no build for the default channel") << QJsonObject{{QStringLiteral("threshold"), 0}};
        QTest::newRow("unsigned build") << descriptor(QStringLiteral("100.R1"),
                                                      archiveUrl(QStringLiteral("vesmor-121.R2.tar.bz2")));
    }

    void failedReturnToStableRestoresTheChannel()
    {
        requireMounts();
        QFETCH(QJsonObject, cloud);
        m_service.setDescriptor(QStringLiteral("cloud"), cloud);
        m_controller->setChannel(QStringLiteral("beta"));
        toasts()->removeByTag(QStringLiteral("UpdateInfo"));
        QSignalSpy reset(m_fixture->get<service::StoreService>().data(), &service::StoreService::databaseReset);
        m_controller->resetToDefault();
        QCOMPARE(m_controller->channel(), QStringLiteral("cloud"));
        QTRY_COMPARE_WITH_TIMEOUT(
                toastMessages(QStringLiteral("UpdateInfo")),
                QStringList{QStringLiteral("Failed to download stable version, please try again later")}, 30000);
        QCOMPARE(m_controller->channel(), QStringLiteral("beta"));
        QCOMPARE(settings()->value(QStringLiteral("update~channel")).toString(), QStringLiteral("beta"));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(marker(), QString());
        m_controller->setChannel(QStringLiteral("cloud"));
    }

    // A return to stable whose check ends without a signal leaves nothing
    // behind: a later check that finds an update offers the restart and
    // never empties the database. Its only outcome is the toast, so the
    // test waits for that toast of its own before the server's descriptor
    // changes; an earlier one still on screen would let a late answer of
    // the return carry the next descriptor and reset after all.
    void returnToStableOnTooOldSystemThenNormalUpdate()
    {
        requireMounts();
        bind(QStringLiteral("NAME=\"Ubuntu\"\nID=ubuntu\nVERSION_ID=\"20.04\"\n"), QStringLiteral("/etc/os-release"));
        m_service.setDescriptor(QStringLiteral("cloud"), descriptor(QStringLiteral("100.R1"),
                                                                    archiveUrl(QStringLiteral("vesmor-121.R1.tar.bz2")),
                                                                    {}, QStringLiteral("22.04")));
        m_controller->setChannel(QStringLiteral("beta"));
        QSignalSpy reset(m_fixture->get<service::StoreService>().data(), &service::StoreService::databaseReset);
        toasts()->removeByTag(QStringLiteral("UpdateConstraintOsVersion"));
        const int resets = m_log->count(kCategory, QStringLiteral("Resetting application"), QtInfoMsg);
        m_controller->resetToDefault();
        QTRY_COMPARE_WITH_TIMEOUT(toastMessages(QStringLiteral("UpdateConstraintOsVersion")).size(), 1, 30000);
        QCOMPARE(m_controller->channel(), QStringLiteral("cloud"));
        vxtest::unmount(m_mounted.takeLast());

        // "Retry" honours the roll-out (this installation's byte 0, 0x80, is
        // above threshold 1), "Check now" skips it.
        m_service.setDescriptor(QStringLiteral("cloud"), descriptor(QStringLiteral("121.R1"),
                                                                    archiveUrl(QStringLiteral("vesmor-121.R1.tar.bz2")),
                                                                    {{QStringLiteral("threshold"), 1}}));
        m_controller->doCheck(true, false);
        QTRY_COMPARE_WITH_TIMEOUT(toastMessages(QStringLiteral("UpdateInfo")),
                                  QStringList{QStringLiteral("Your client is up to date")}, 30000);
        QCOMPARE(marker(), QString());
        m_controller->doCheck(true, true);
        QTRY_COMPARE_WITH_TIMEOUT(marker(), QStringLiteral("vesmor-121.R1.tar.bz2"), 30000);
        QCOMPARE(restartToast(), QStringLiteral("A new version is available, please restart to install."));
        QCOMPARE(reset.size(), 0);
        QCOMPARE(m_log->count(kCategory, QStringLiteral("Resetting application"), QtInfoMsg), resets);
        // The marker ends the checks of this run.
        QVERIFY(!m_controller->checkTimer().isActive());
        m_controller->onFastForward();
        m_controller->onStoreReady();
        QVERIFY(!m_controller->checkTimer().isActive());
        QFile::remove(m_userDir.filePath(QStringLiteral("doupdate")));
        setOnline(true);
    }

    // Success: the marker, the emptied database and the restart, even for a
    // build older than the running one.
    void returnToStableResetsAndRestarts()
    {
        requireMounts();
        m_service.setDescriptor(
                QStringLiteral("cloud"),
                descriptor(QStringLiteral("100.R1"), archiveUrl(QStringLiteral("vesmor-121.R1.tar.bz2"))));
        m_controller->setChannel(QStringLiteral("beta"));
        QSignalSpy reset(m_fixture->get<service::StoreService>().data(), &service::StoreService::databaseReset);
        const int restarts = m_log->countContaining(QStringLiteral("Can't restart"));
        m_controller->resetToDefault();
        QVERIFY(reset.wait(30000));
        QCOMPARE(marker(), QStringLiteral("vesmor-121.R1.tar.bz2"));
        QCOMPARE(m_log->count(kCategory, QStringLiteral("Resetting application"), QtInfoMsg), 1);
        // The test program has no restart(): the request shows in the log.
        QTRY_COMPARE_WITH_TIMEOUT(m_log->countContaining(QStringLiteral("Can't restart")), restarts + 1, 10000);
        // Asked as a build older than every build ("00.00.00").
        QTRY_VERIFY_WITH_TIMEOUT(
                !m_service.accessLog()
                         .filter(QStringLiteral("/update/client/cloud|vesmor_Client / 00.00.00 (linux "))
                         .isEmpty(),
                30000);
    }

    // A build without an update service (the default), or with one that is
    // not https, asks nobody: neither a check nor a channel check.
    void withoutAnHttpsServiceNothingIsAsked_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::newRow("none") << QString();
        QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:%1");
    }

    void withoutAnHttpsServiceNothingIsAsked()
    {
        QFETCH(QString, origin);
        VXHttpUpdateDownloader::setServiceUrlForTesting(
                origin.contains(QLatin1String("%1")) ? origin.arg(QUrl(m_service.origin()).port()) : origin);
        const auto restore =
                qScopeGuard([this] { VXHttpUpdateDownloader::setServiceUrlForTesting(m_service.origin()); });
        QVERIFY(!VXHttpUpdateDownloader::hasService());
        QSignalSpy checked(m_controller, &UpdateController::channelChecked);
        const int from = m_log->lines().size();
        m_controller->doCheck(true, true);
        m_controller->checkChannelExists(QStringLiteral("beta"), 0);
        QCOMPARE(checked.size(), 0);
        QCOMPARE(m_controller->findChildren<QNetworkReply *>().size(), 0);
        int lines = 0;
        for (const auto &line : m_log->lines().mid(from))
            lines += line.message == QLatin1String("No update service configured: no update check");
        QCOMPARE(lines, 1);
        VXHttpUpdateDownloader::setServiceUrlForTesting(m_service.origin());
        QVERIFY(VXHttpUpdateDownloader::hasService());
    }

    // Network errors are retried after a random delay, much later when the
    // host is not found; without retries left the channel does not exist.
    // Last: the retries it leaves pending would answer during later tests.
    void networkErrorsAreRetried_data()
    {
        QTest::addColumn<bool>("hostNotFound");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("connection refused") << false << 10000 << 30000;
        QTest::newRow("host not found") << true << 600000 << 900000;
    }

    void networkErrorsAreRetried()
    {
        QFETCH(bool, hostNotFound);
        QFETCH(int, min);
        QFETCH(int, max);
        if (hostNotFound) {
            requireMounts();
            // Names only from the hosts file: no DNS query leaves the machine.
            bind(QStringLiteral("hosts: files\n"), QStringLiteral("/etc/nsswitch.conf"));
            VXHttpUpdateDownloader::setServiceUrlForTesting(QStringLiteral("https://update.invalid"));
        } else {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            const quint16 port = closed.serverPort();
            closed.close();
            VXHttpUpdateDownloader::setServiceUrlForTesting(QStringLiteral("https://127.0.0.1:%1").arg(port));
        }
        QSignalSpy checked(m_controller, &UpdateController::channelChecked);
        const int from = m_log->lines().size();
        m_controller->checkChannelExists(QStringLiteral("flaky"), 2);
        QString line;
        QVERIFY(QTest::qWaitFor(
                [&] {
                    for (const auto &l : m_log->lines().mid(from)) {
                        if (l.message.startsWith(QLatin1String("Channel check NetworkError: ")))
                            line = l.message;
                    }
                    return !line.isEmpty();
                },
                30000));
        QVERIFY2(line.contains(hostNotFound ? QLatin1String("HostNotFoundError")
                                            : QLatin1String("ConnectionRefusedError")),
                 qPrintable(line));
        const int delay = line.section(QStringLiteral("recheck in: "), 1).toInt();
        QVERIFY2(delay >= min && delay <= max, qPrintable(line));
        QCOMPARE(checked.size(), 0);
        // Without retries left: the answer at once.
        m_controller->checkChannelExists(QStringLiteral("flaky"), 0);
        QVERIFY(checked.wait(30000));
        QCOMPARE(checked.first(), QVariantList({false, QStringLiteral("flaky")}));
        VXHttpUpdateDownloader::setServiceUrlForTesting(m_service.origin());
        if (hostNotFound)
            vxtest::unmount(m_mounted.takeLast());
    }
};

QTEST_MAIN(TstUpdateController)
#include "tst_updatecontroller.moc"
