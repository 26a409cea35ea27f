/*
 * Answers questions about the operating system, the build and the installation, mostly by asking
 * Qt, the settings store or the platform service anew at each call. The OS version is the one
 * value kept here; it stays empty until initController has run, which also links the wake-up
 * signal. The user agent text and the build number parser do not depend on that step, but the user
 * agent needs an account and a registered ClientController.
 */
#include "ui/platformcontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>

#include "cmd/xmppuser/userinfo.h"
#include "data/account.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "ui/clientcontroller.h"

namespace ui {

PlatformController::PlatformController() = default;

PlatformController::~PlatformController() = default;

void PlatformController::initController()
{
    m_platformService = registry()->get<service::PlatformService>();
    setOsVersion(QSysInfo::productVersion());
    connect(m_platformService.data(), &service::PlatformService::wakeup, this, &PlatformController::wakeup);
}

// Reads a dynamic property of the application object; the text is empty if the property was not
// set.
QString PlatformController::os() const
{
    return QCoreApplication::instance()->property("CLIENTINFO_OS").toString();
}

void PlatformController::setOsVersion(const QString &version)
{
    if (m_osVersion == version)
        return;
    m_osVersion = version;
    emit osVersionChanged();
}

QString PlatformController::systemInformation() const
{
    return service::PlatformService::getSystemInformation(false);
}

QString PlatformController::appDisplayVersion() const
{
    return service::PlatformService::getClientVersion();
}

QString PlatformController::appInstallationId() const
{
    return service::SettingsStore::installationId().toString(QUuid::WithBraces);
}

QString PlatformController::toLocalPath(const QString &path) const
{
    return QDir::toNativeSeparators(QUrl(path, QUrl::TolerantMode).toLocalFile());
}

QString PlatformController::normalizedOsVersion(const QString &productVersion)
{
    return QVersionNumber::fromString(productVersion).toString();
}

QString PlatformController::userAgent(const QString &version) const
{
    const auto client = registry()->get<ClientController>();
    const QString appliance = account()->userInfo().appliance();
    // One pass: a per-cent sign inside a value is not substituted again.
    return QStringLiteral("vesmor_Client / %1 (%2 %3 %4) %5 %6 %7")
            .arg(version, QStringLiteral("linux"), normalizedOsVersion(QSysInfo::productVersion()),
                 QSysInfo::currentCpuArchitecture(),
                 service::SettingsStore::installationId().toString(QUuid::WithBraces), appliance,
                 client->currentLanguage());
}

// Maps the release letter to a middle number so that versions compare in order: "7.D12" becomes
// 7.0.12 and "7.R12_3" becomes 7.1.12, which makes D lower than R within a major number. Text of
// another form gives a null version.
QVersionNumber PlatformController::parseVersion(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.([DR])(\\d+)_?.*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QVersionNumber();
    const auto number = [&match](int group) {
        bool ok = false;
        const int value = match.captured(group).toInt(&ok);
        // The pattern admits digits only, so the conversion fails just when the number is too
        // large for an int; it then counts as 0.
        return ok ? value : 0;
    };
    return QVersionNumber({number(1), match.captured(2) == QLatin1String("D") ? 0 : 1, number(3)});
}

} // namespace ui
