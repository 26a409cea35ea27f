#include "updatecontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <QSysInfo>
#include <QTime>
#include <QUuid>

#include "data/account.h"
#include "data/connectionstates.h"
#include "data/environment.h"
#include "data/toast.h"
#include "service/connection/transportstatemachine.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"
#include "ui/mainformcontroller.h"
#include "ui/platformcontroller.h"
#include "ui/toastcontroller.h"
#include "ui/updates/vxhttpupdatedownloader.h"
#include "util/random.h"

Q_LOGGING_CATEGORY(lcUpdateController, "controller.updateController")

namespace ui {

namespace {

const QString kAutoUpdateKey = QStringLiteral("update~autoUpdateEnabled");
const QString kChannelKey = QStringLiteral("update~channel");
const QString kMarkerFile = QStringLiteral("doupdate");
const QString kOs = QStringLiteral("linux");

constexpr int kStartMinMs = 30000;
constexpr int kStartMaxMs = 600000;
constexpr int kFollowUpMinMs = 18000000;
constexpr int kFollowUpMaxMs = 21600000;
constexpr int kToastMs = 5000;

QVersionNumber osVersion()
{
    return QVersionNumber::fromString(QSysInfo::productVersion());
}

} // namespace

UpdateController::UpdateController() : m_network(new QNetworkAccessManager(this))
{
    m_checkTimer.setSingleShot(true);
}

UpdateController::~UpdateController() = default;

void UpdateController::initController()
{
    account()->environment()->setUpdateControllerAvailable(true);
    m_toasts = registry()->get<ToastController>();
    m_settings = registry()->get<service::SettingsStore>();
    m_store = registry()->get<service::StoreService>();
    m_platform = registry()->get<PlatformController>();
    m_mainForm = registry()->get<MainFormController>();

    m_downloader = new vx::VXHttpUpdateDownloader(m_network, m_toasts, this);
    m_resetDownloader = new vx::VXHttpUpdateDownloader(m_network, m_toasts, this);

    refreshUpdateState();

    data::Account *account = this->account();
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        if (data::isDisconnectedState(account->connectionState()))
            onDisconnected();
    });
    connect(account, &data::Account::connectionStateChanged, this, [this, account] {
        if (account->connectionState() == data::Account::ConnectionFastForward)
            onFastForward();
    });
    connect(&m_checkTimer, &QTimer::timeout, this, [this] { doCheck(false, false); });
    connect(m_downloader, &vx::VXHttpUpdateDownloader::downloadingUpdate, this, &UpdateController::onDownloadingUpdate);
    connect(m_downloader, &vx::VXHttpUpdateDownloader::done, this, &UpdateController::onDone);
    connect(m_downloader, &vx::VXHttpUpdateDownloader::error, this, &UpdateController::onError);
    connect(m_resetDownloader, &vx::VXHttpUpdateDownloader::downloadingUpdate, this,
            &UpdateController::onDownloadingUpdate);
    connect(m_resetDownloader, &vx::VXHttpUpdateDownloader::done, this,
            [this](const QString &file) { onResetDone(file); });
    connect(m_resetDownloader, &vx::VXHttpUpdateDownloader::error, this, [this] { onResetFailed(); });
    connect(this, &UpdateController::channelChecked, this, &UpdateController::onChannelChecked);
    connect(registry()->get<service::PlatformService>().data(), &service::PlatformService::wakeup, this,
            [this] { m_toasts->removeByTag(InfoTag); });
    connect(registry()->get<service::TransportStateMachine>().data(),
            &service::TransportStateMachine::scheduleImmediateUpdateCheck, this,
            &UpdateController::scheduleImmediateCheck);
}

bool UpdateController::disabledByOption() const
{
    // Only presence counts: the option on the command line or the variable
    // in the environment, never a stored setting.
    return service::SettingsStore::commandLineParser().optionNames().contains(QStringLiteral("noUpdate"))
           || service::SettingsStore::processEnvironment().contains(QStringLiteral("VX_NO_UPDATE"));
}

bool UpdateController::canChangeAutoUpdate() const
{
    return m_updatePossible && !disabledByOption();
}

void UpdateController::refreshUpdateState()
{
    m_updatePossible = true;

    QFile probe(QDir(QCoreApplication::applicationDirPath())
                        .absoluteFilePath(QUuid::createUuid().toString(QUuid::WithBraces)));
    if (!probe.open(QIODevice::WriteOnly)) {
        qCCritical(lcUpdateController) << "Disabling update because application directory is not writable";
        m_updatePossible = false;
    } else {
        probe.close();
        probe.remove();
    }

    QFile osRelease(QStringLiteral("/etc/os-release"));
    if (osRelease.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(osRelease.readAll());
        // The ID line counts only when a line precedes it and a line end
        // closes it; otherwise nothing is concluded.
        const qsizetype at = text.indexOf(QLatin1String("\nID="));
        const qsizetype end = at < 0 ? -1 : text.indexOf(QLatin1Char('\n'), at + 4);
        if (end >= 0) {
            const QString id = text.mid(at + 4, end - at - 4);
            qCDebug(lcUpdateController) << "Detected os id:" << id;
            if (id == QLatin1String("ubuntu"))
                m_unsupportedWarned = false;
            if (id != QLatin1String("ubuntu")) {
                m_updatePossible = false;
                qCInfo(lcUpdateController) << "Unsupported linux" << id << "detected, disabling automatic updates";
                // Once per run, and only where there are updates to disable.
                if (!m_unsupportedWarned && vx::VXHttpUpdateDownloader::hasService()) {
                    m_unsupportedWarned = true;
                    m_toasts->warning(lcUpdateController(),
                                      tr("You're on an unsupported linux distribution, automatic updates are disabled"),
                                      QStringLiteral("unsupportedlinux"), kToastMs);
                }
            }
        }
    }

    m_autoUpdateEnabled = m_settings->value(kAutoUpdateKey, true).toBool();
    if (disabledByOption())
        m_autoUpdateEnabled = false;
    emit stateChanged();

    m_channel = m_autoUpdateEnabled ? m_settings->value(kChannelKey, defaultChannel()).toString() : defaultChannel();
    emit channelChanged();
}

void UpdateController::scheduleNextCheck(int minMs, int maxMs)
{
    if (m_updateReady)
        return;
    const int delay = std::uniform_int_distribution<int>(minMs, maxMs)(util::randomGenerator());
    qCDebug(lcUpdateController).noquote() << "Auto Update initialized. Scheduling next check in "
                                                     + QTime(0, 0).addMSecs(delay).toString(QStringLiteral("hh:mm:ss"));
    m_checkTimer.start(delay);
}

void UpdateController::doCheck(bool verbose, bool skipThresholdCheck)
{
    if (!vx::VXHttpUpdateDownloader::hasService()) {
        qCDebug(lcUpdateController) << "No update service configured: no update check";
        return;
    }
    if (verbose)
        m_toasts->info(lcUpdateController(), tr("Checking for Updates..."), InfoTag, kToastMs);
    const QString version = service::PlatformService::getClientVersion();
    m_downloader->start(vx::VXHttpUpdateDownloader::updateCheckUrl(m_channel), m_platform->userAgent(version), kOs,
                        osVersion(), PlatformController::parseVersion(version), m_updatePossible && m_autoUpdateEnabled,
                        verbose, skipThresholdCheck);
}

void UpdateController::scheduleImmediateCheck()
{
    if (m_autoUpdateEnabled)
        doCheck(true, true);
    else
        qCWarning(lcUpdateController) << "Automatic updates are disabled, will not schedule update check";
}

void UpdateController::setAutoUpdateEnabled(bool enabled)
{
    if (!canChangeAutoUpdate()) {
        qCWarning(lcUpdateController)
                << "Auto update can't be changed when appDir is readonly, or when it's diabled via flag!";
        return;
    }
    if (enabled == m_autoUpdateEnabled)
        return;
    m_autoUpdateEnabled = enabled;
    if (enabled)
        scheduleNextCheck(kFollowUpMinMs, kFollowUpMaxMs);
    else
        m_checkTimer.stop();
    m_settings->setBool(kAutoUpdateKey, enabled);
    emit stateChanged();
}

void UpdateController::setChannel(const QString &channel)
{
    if (channel == m_channel)
        return;
    m_channel = channel;
    if (channel.isEmpty())
        m_settings->remove(kChannelKey);
    else
        m_settings->setString(kChannelKey, channel);
    emit channelChanged();
}

bool UpdateController::writeMarker(const QString &fileName)
{
    QSaveFile marker(service::SettingsStore::userDirectory().absoluteFilePath(kMarkerFile));
    const QByteArray content = fileName.toUtf8();
    if (!marker.open(QIODevice::WriteOnly) || marker.write(content) != content.size() || !marker.commit()) {
        qCWarning(lcUpdateController) << "Could not write the pending-update marker:" << marker.errorString();
        return false;
    }
    return true;
}

void UpdateController::onDownloadingUpdate(const QString &file, bool verbose)
{
    if (verbose)
        m_toasts->info(lcUpdateController(), tr("Fetching update: %1").arg(file), InfoTag, kToastMs);
}

void UpdateController::onDone(const QString &file, bool verbose)
{
    if (file.isEmpty()) {
        scheduleNextCheck(kFollowUpMinMs, kFollowUpMaxMs);
        if (verbose)
            m_toasts->success(lcUpdateController(), tr("Your client is up to date"), InfoTag, kToastMs);
        return;
    }
    if (!writeMarker(file)) {
        onError(verbose);
        return;
    }
    // The next start installs it: no more checks in this run.
    m_updateReady = true;
    m_checkTimer.stop();
    m_toasts->addRestartToast(tr("A new version is available, please restart to install."));
}

void UpdateController::onError(bool verbose)
{
    m_toasts->removeByTag(InfoTag);
    if (verbose) {
        m_toasts->addCustomToast(lcUpdateController(), data::ui::Toast::Warning,
                                 tr("Update download failed. You can retry now or wait for an automatic update."),
                                 ToastController::permanent(), QStringLiteral("vxComponents/RetryUpdateToast.qml"),
                                 InfoTag, QVariantMap(), false);
    }
    scheduleNextCheck(kFollowUpMinMs, kFollowUpMaxMs);
}

void UpdateController::onStoreReady()
{
    refreshUpdateState();
    scheduleNextCheck(kStartMinMs, kStartMaxMs);
}

void UpdateController::onDisconnected()
{
    m_checkTimer.stop();
}

void UpdateController::onFastForward()
{
    if (!m_checkTimer.isActive())
        scheduleNextCheck(kStartMinMs, kStartMaxMs);
    m_toasts->removeByTag(InfoTag);
    if (m_channel != defaultChannel() && m_autoUpdateEnabled)
        checkChannelExists(m_channel, 3);
}

} // namespace ui
