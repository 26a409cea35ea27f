// The update channels: whether a channel exists on the update service, the
// warning when the followed one has gone, and the return to the default
// channel with a forced installation of its current build.
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>

#include "data/account.h"
#include "service/platformservice.h"
#include "service/storeservice.h"
#include "ui/mainformcontroller.h"
#include "ui/platformcontroller.h"
#include "ui/toastcontroller.h"
#include "ui/updates/updatecontroller.h"
#include "ui/updates/vxhttpupdatedownloader.h"
#include "util/random.h"

Q_DECLARE_LOGGING_CATEGORY(lcUpdateController)

namespace ui {

namespace {

constexpr int kRetryMinMs = 10000;
constexpr int kRetryMaxMs = 30000;
constexpr int kHostRetryMinMs = 600000;
constexpr int kHostRetryMaxMs = 900000;

bool channelAnswerExists(int status)
{
    return status == 200 || status == 302 || status == 304;
}

} // namespace

void UpdateController::checkChannelExists(const QString &channel, int retries)
{
    if (!account()->isOnline() || !vx::VXHttpUpdateDownloader::hasService())
        return;
    qCDebug(lcUpdateController).noquote().nospace()
            << "Check if channel " << channel << " exists. Retries: " << retries;
    m_toasts->removeByTag(InfoTag);

    QNetworkRequest request(vx::VXHttpUpdateDownloader::updateCheckUrl(channel));
    request.setRawHeader("User-Agent", m_platform->userAgent(service::PlatformService::getClientVersion()).toUtf8());
    // A redirect is an answer of its own here: the channel exists.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, channel, retries] {
        reply->deleteLater();
        const QNetworkReply::NetworkError error = reply->error();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt reports an error status (404, 500) as an error of the content
        // or the server; that is the service's answer and is not retried.
        // Errors below those codes are of the connection (refused, reset,
        // cut off, host not found, TLS), whatever status had arrived.
        const bool networkError =
                error != QNetworkReply::NoError && (status == 0 || error < QNetworkReply::ContentAccessDenied);
        if (networkError) {
            if (retries > 0) {
                const bool hostNotFound = error == QNetworkReply::HostNotFoundError;
                const int delay = std::uniform_int_distribution<int>(hostNotFound ? kHostRetryMinMs : kRetryMinMs,
                                                                     hostNotFound ? kHostRetryMaxMs : kRetryMaxMs)(
                        util::randomGenerator());
                qCDebug(lcUpdateController).noquote().nospace()
                        << "Channel check NetworkError: "
                        << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error) << " "
                        << reply->errorString() << " recheck in: " << delay;
                QTimer::singleShot(delay, this, [this, channel, retries] { checkChannelExists(channel, retries - 1); });
            } else {
                emit channelChecked(false, channel);
            }
            return;
        }
        const bool exists = channelAnswerExists(status);
        qCDebug(lcUpdateController).noquote()
                << "Update channel" << channel << "exists: " << (exists ? "true" : "false");
        emit channelChecked(exists, channel);
    });
}

void UpdateController::onChannelChecked(bool exists, const QString &channel)
{
    if (!exists && m_autoUpdateEnabled && account()->isOnline()) {
        m_toasts->error(lcUpdateController(), tr("Your Update Channel \"%1\" is not available anymore.").arg(channel),
                        InfoTag, 5000);
    }
}

void UpdateController::resetToDefault()
{
    if (!canChangeAutoUpdate())
        return;
    m_channelBeforeReset = m_channel;
    setChannel(defaultChannel());
    // "00.00.00" and 0.0.0: every build of the default channel counts as
    // newer than the running one, a newer beta included.
    m_resetDownloader->start(vx::VXHttpUpdateDownloader::updateCheckUrl(defaultChannel()),
                             m_platform->userAgent(QStringLiteral("00.00.00")), QStringLiteral("linux"),
                             QVersionNumber::fromString(QSysInfo::productVersion()), QVersionNumber(0, 0, 0), true,
                             true, true);
}

void UpdateController::onResetDone(const QString &file)
{
    if (file.isEmpty() || !writeMarker(file)) {
        onResetFailed();
        return;
    }
    qCInfo(lcUpdateController) << "Resetting application";
    m_store->resetDatabase();
    m_mainForm->restartApplication();
}

void UpdateController::onResetFailed()
{
    m_toasts->error(lcUpdateController(), tr("Failed to download stable version, please try again later"), InfoTag,
                    5000);
    setChannel(m_channelBeforeReset);
}

} // namespace ui
