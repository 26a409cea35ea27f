#pragma once

#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVersionNumber>

#include "ui/abstractcontroller.h"

class QNetworkAccessManager;

namespace service {
class SettingsStore;
class StoreService;
} // namespace service

namespace vx {
class VXHttpUpdateDownloader;
}

namespace ui {

class MainFormController;
class PlatformController;
class ToastController;

// The client's self-update: whether this installation can update itself,
// the user's choices (automatic updates, the update channel), checks at
// random delays while connected, and the outcome of each check as toasts and
// as the pending-update marker that the next start installs. The channel
// operations (existence test, return to the default channel) live in
// updatecontrollerchannels.cpp.
class UpdateController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(QString channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(QString defaultChannel READ defaultChannel NOTIFY channelChanged)
    Q_PROPERTY(QString betaChannel READ betaChannel CONSTANT)
    Q_PROPERTY(bool autoUpdateEnabled READ autoUpdateEnabled WRITE setAutoUpdateEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool canChangeAutoUpdate READ canChangeAutoUpdate NOTIFY stateChanged)
public:
    UpdateController();
    ~UpdateController() override;

    QString channel() const { return m_channel; }
    void setChannel(const QString &channel);
    QString defaultChannel() const { return QStringLiteral("cloud"); }
    QString betaChannel() const { return QStringLiteral("beta"); }
    bool autoUpdateEnabled() const { return m_autoUpdateEnabled; }
    void setAutoUpdateEnabled(bool enabled);
    bool canChangeAutoUpdate() const;
    bool updatePossible() const { return m_updatePossible; }

    // For tests: the pending check and the downloaders.
    const QTimer &checkTimer() const { return m_checkTimer; }
    vx::VXHttpUpdateDownloader *downloader() const { return m_downloader; }
    vx::VXHttpUpdateDownloader *resetDownloader() const { return m_resetDownloader; }

public slots:
    void initController() override;

    void doCheck(bool verbose, bool skipThresholdCheck);
    void scheduleImmediateCheck();
    void checkChannelExists(const QString &channel, int retries);
    void checkChannelExists(const QString &channel) { checkChannelExists(channel, 0); }
    void resetToDefault();

    void onDownloadingUpdate(const QString &file, bool verbose);
    void onDone(const QString &file, bool verbose);
    void onError(bool verbose);
    void onStoreReady();
    void onDisconnected();
    void onFastForward();
    void onChannelChecked(bool exists, const QString &channel);

signals:
    void channelChanged();
    void channelChecked(bool exists, const QString &channel);
    void stateChanged();

private:
    // The tag of the toasts telling the user where the update stands.
    static inline const QString InfoTag = QStringLiteral("UpdateInfo");

    void refreshUpdateState();
    void scheduleNextCheck(int minMs, int maxMs);
    bool writeMarker(const QString &fileName);
    bool disabledByOption() const;
    void onResetDone(const QString &file);
    void onResetFailed();

    bool m_updatePossible = true;
    // The unsupported-distribution warning is shown once, when the system is
    // first found unsupported, not again at each store-ready.
    bool m_unsupportedWarned = false;
    bool m_autoUpdateEnabled = false;
    // An archive is downloaded and named in the marker: the next start
    // installs it, so this run schedules no further check.
    bool m_updateReady = false;
    QString m_channel;
    QString m_channelBeforeReset;
    QTimer m_checkTimer;
    QNetworkAccessManager *m_network = nullptr;
    // Checks of the schedule, "Check now", retries and channel changes.
    vx::VXHttpUpdateDownloader *m_downloader = nullptr;
    // The return to the default channel reports only to its own handlers,
    // so that no other check can reach them.
    vx::VXHttpUpdateDownloader *m_resetDownloader = nullptr;

    QSharedPointer<ToastController> m_toasts;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<service::StoreService> m_store;
    QSharedPointer<PlatformController> m_platform;
    QSharedPointer<MainFormController> m_mainForm;
};

} // namespace ui
