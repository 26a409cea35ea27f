#include "environment.h"

#include <QDebug>
#include <QLocale>
#include <QLoggingCategory>

#include "data/auth/accesstokeninstanceslistmodel.h"
#include "data/auth/accesstokeninstancesproxymodel.h"

namespace data {

Q_LOGGING_CATEGORY(lcEnvironment, "environment")

namespace {

QSet<QString> flagSet(const QStringList &flags)
{
    QSet<QString> set;
    for (const QString &flag : flags)
        set.insert(flag.trimmed());
    return set;
}

} // namespace

Environment::Environment(QObject *parent)
    : QObject(parent), m_instancesList(new AccessTokenInstancesListModel(this)),
      m_instancesProxy(new AccessTokenInstancesProxyModel(this))
{
    m_amPm = QLocale::system()
                     .dateTimeFormat(QLocale::LongFormat)
                     .contains(QLatin1StringView("AP"), Qt::CaseInsensitive);
    m_instancesProxy->setSourceModel(m_instancesList);
}

Environment::~Environment() = default;

void Environment::setClientSideDebugMode(bool on)
{
    const bool before = debugMode();
    if (on != m_clientSideDebugMode) {
        m_clientSideDebugMode = on;
        emit clientSideDebugModeChanged();
    }
    if (debugMode() != before)
        emit debugModeChanged();
}

void Environment::setServerSideDebugMode(bool on)
{
    const bool before = debugMode();
    if (on != m_serverSideDebugMode) {
        m_serverSideDebugMode = on;
        emit serverSideDebugModeChanged();
    }
    if (debugMode() != before)
        emit debugModeChanged();
}

void Environment::setServerFeatureFlags(const QStringList &flags)
{
    m_serverFeatureFlags = flagSet(flags);
    updateFeatureFlags();
}

void Environment::setLocalFeatureFlags(const QStringList &flags)
{
    m_localFeatureFlags = flagSet(flags);
}

void Environment::updateFeatureFlags()
{
    const QSet<QString> all = m_serverFeatureFlags + m_localFeatureFlags;
    qCInfo(lcEnvironment) << "Updating feature flags. Server Flags: " << m_serverFeatureFlags
                          << "Local Flags: " << m_localFeatureFlags;
    m_featureFlagRegisterless = all.contains(QStringLiteral("KX-12566_registerless"));
    m_featureFlagMarkdown = all.contains(QStringLiteral("CL-1124_markdown"));
    m_featureFlagWhatsapp = all.contains(QStringLiteral("KX-18632_enable_whatsapp"));
    emit featureFlagsChanged();
}

void Environment::setLoginDetailsUsername(const QString &value)
{
    const QString text = value.trimmed();
    if (text == m_loginDetailsUsername)
        return;
    m_loginDetailsUsername = text;
    emit loginDetailsUsernameChanged();
}

void Environment::setLoginDetailsPassword(const QString &value)
{
    const QString text = value;
    if (text == m_loginDetailsPassword)
        return;
    m_loginDetailsPassword = text;
    emit loginDetailsPasswordChanged();
}

void Environment::setLoginDetailsServer(const QString &value)
{
    const QString text = value.trimmed();
    if (text == m_loginDetailsServer)
        return;
    m_loginDetailsServer = text;
    emit loginDetailsServerChanged();
}

QUrl Environment::onLoginServer(const QString &address) const
{
    QUrl url(address, QUrl::TolerantMode);
    url.setScheme(QStringLiteral("https"));
    // setHost alone would refuse the colon of "host:port" and leave no host.
    const QUrl server(QStringLiteral("https://") + m_loginDetailsServer, QUrl::StrictMode);
    url.setHost(server.host());
    if (server.port() != -1)
        url.setPort(server.port());
    return url;
}

void Environment::setLoginDetailsInstanceName(const QString &value)
{
    const QString text = value.trimmed();
    if (text == m_loginDetailsInstanceName)
        return;
    m_loginDetailsInstanceName = text;
    emit loginDetailsInstanceNameChanged();
}

void Environment::setLoginDetailsDeviceId(const QString &value)
{
    const QString text = value;
    if (text == m_loginDetailsDeviceId)
        return;
    m_loginDetailsDeviceId = text;
    emit loginDetailsDeviceIdChanged();
}

void Environment::setProxyDetailsUser(const QString &value)
{
    if (value == m_proxyDetailsUser)
        return;
    m_proxyDetailsUser = value;
    emit proxyDetailsChanged();
}

void Environment::setProxyDetailsPassword(const QString &value)
{
    if (value == m_proxyDetailsPassword)
        return;
    m_proxyDetailsPassword = value;
    emit proxyDetailsChanged();
}

void Environment::setProxyDetailsServer(const QString &value)
{
    if (value == m_proxyDetailsServer)
        return;
    m_proxyDetailsServer = value;
    emit proxyDetailsChanged();
}

void Environment::setProxyDetailsPort(ushort port)
{
    if (port == m_proxyDetailsPort)
        return;
    m_proxyDetailsPort = port;
    emit proxyDetailsChanged();
}

void Environment::setConnectionResource(const QString &value)
{
    if (value == m_connectionResource)
        return;
    m_connectionResource = value;
    emit connectionResourceChanged();
}

void Environment::setCurrentServerAddress(const QString &value)
{
    if (value == m_currentServerAddress)
        return;
    m_currentServerAddress = value;
    emit currentServerAddressChanged();
}

void Environment::setIsInitialized(bool value)
{
    if (value == m_isInitialized)
        return;
    m_isInitialized = value;
    emit isInitializedChanged();
}

void Environment::setIsRdpMode(bool value)
{
    if (value == m_isRdpMode)
        return;
    m_isRdpMode = value;
    emit isRdpModeChanged();
}

void Environment::setCanChangePassword(bool value)
{
    if (value == m_canChangePassword)
        return;
    m_canChangePassword = value;
    emit canChangePasswordChanged();
}

void Environment::setChatAllowed(bool value)
{
    if (value == m_chatAllowed)
        return;
    m_chatAllowed = value;
    emit chatAllowedChanged();
}

void Environment::setHasHardKeyboard(bool value)
{
    if (value == m_hasHardKeyboard)
        return;
    m_hasHardKeyboard = value;
    emit hasHardKeyboardChanged();
}

void Environment::setHasWindowSupport(bool value)
{
    if (value == m_hasWindowSupport)
        return;
    m_hasWindowSupport = value;
    emit hasWindowSupportChanged();
}

void Environment::setHasTouchInput(bool value)
{
    if (value == m_hasTouchInput)
        return;
    m_hasTouchInput = value;
    emit hasTouchInputChanged();
}

void Environment::setHasGSM(bool value)
{
    if (value == m_hasGSM)
        return;
    m_hasGSM = value;
    emit hasGSMChanged();
}

void Environment::setHasCameraPermission(bool value)
{
    if (value == m_hasCameraPermission)
        return;
    m_hasCameraPermission = value;
    emit hasCameraPermissionChanged();
}

void Environment::setHasMicrophonePermission(bool value)
{
    if (value == m_hasMicrophonePermission)
        return;
    m_hasMicrophonePermission = value;
    emit hasMicrophonePermissionChanged();
}

void Environment::setHardwareAccelerationEnabled(bool value)
{
    if (value == m_hardwareAccelerationEnabled)
        return;
    m_hardwareAccelerationEnabled = value;
    emit hardwareAccelerationEnabledChanged();
}

void Environment::setToolTipsEnabled(bool value)
{
    if (value == m_toolTipsEnabled)
        return;
    m_toolTipsEnabled = value;
    emit toolTipsEnabledChanged();
}

void Environment::setSystemThemeAvailable(bool value)
{
    if (value == m_systemThemeAvailable)
        return;
    m_systemThemeAvailable = value;
    emit systemThemeAvailableChanged();
}

void Environment::setIsQueueStateEnabled(bool value)
{
    if (value == m_isQueueStateEnabled)
        return;
    m_isQueueStateEnabled = value;
    emit isQueueStateEnabledChanged();
}

void Environment::setDatevControllerAvailable(bool value)
{
    if (value == m_datevControllerAvailable)
        return;
    m_datevControllerAvailable = value;
    emit datevControllerAvailableChanged();
}

void Environment::setDialControllerAvailable(bool value)
{
    if (value == m_dialControllerAvailable)
        return;
    m_dialControllerAvailable = value;
    emit dialControllerAvailableChanged();
}

void Environment::setSystemTrayControllerAvailable(bool value)
{
    if (value == m_systemTrayControllerAvailable)
        return;
    m_systemTrayControllerAvailable = value;
    emit systemTrayControllerAvailableChanged();
}

void Environment::setShortcutControllerAvailable(bool value)
{
    if (value == m_shortcutControllerAvailable)
        return;
    m_shortcutControllerAvailable = value;
    emit shortcutControllerAvailableChanged();
}

void Environment::setAndroidPhonebookControllerAvailable(bool value)
{
    if (value == m_androidPhonebookControllerAvailable)
        return;
    m_androidPhonebookControllerAvailable = value;
    emit androidPhonebookControllerAvailableChanged();
}

void Environment::setMacContactControllerAvailable(bool value)
{
    if (value == m_macContactControllerAvailable)
        return;
    m_macContactControllerAvailable = value;
    emit macContactControllerAvailableChanged();
}

void Environment::setOutlookControllerAvailable(bool value)
{
    if (value == m_outlookControllerAvailable)
        return;
    m_outlookControllerAvailable = value;
    emit outlookControllerAvailableChanged();
}

void Environment::setRendererControllerAvailable(bool value)
{
    if (value == m_rendererControllerAvailable)
        return;
    m_rendererControllerAvailable = value;
    emit rendererControllerAvailableChanged();
}

void Environment::setWinDialControllerAvailable(bool value)
{
    if (value == m_winDialControllerAvailable)
        return;
    m_winDialControllerAvailable = value;
    emit winDialControllerAvailableChanged();
}

void Environment::setWinPlatformControllerAvailable(bool value)
{
    if (value == m_winPlatformControllerAvailable)
        return;
    m_winPlatformControllerAvailable = value;
    emit winPlatformControllerAvailableChanged();
}

void Environment::setMacPlatformControllerAvailable(bool value)
{
    if (value == m_macPlatformControllerAvailable)
        return;
    m_macPlatformControllerAvailable = value;
    emit macPlatformControllerAvailableChanged();
}

void Environment::setUpdateControllerAvailable(bool value)
{
    if (value == m_updateControllerAvailable)
        return;
    m_updateControllerAvailable = value;
    emit updateControllerAvailableChanged();
}

void Environment::setIOSPlatformControllerAvailable(bool value)
{
    if (value == m_iOSPlatformControllerAvailable)
        return;
    m_iOSPlatformControllerAvailable = value;
    emit iOSPlatformControllerAvailableChanged();
}

void Environment::setMobileAudioControllerAvailable(bool value)
{
    if (value == m_mobileAudioControllerAvailable)
        return;
    m_mobileAudioControllerAvailable = value;
    emit mobileAudioControllerAvailableChanged();
}

void Environment::setDesktopAudioControllerAvailable(bool value)
{
    if (value == m_desktopAudioControllerAvailable)
        return;
    m_desktopAudioControllerAvailable = value;
    emit desktopAudioControllerAvailableChanged();
}

void Environment::setApiToken(const util::token::ApiTokenClaims &claims)
{
    if (claims.token() == m_apiToken.token())
        return;
    m_apiToken = claims;
    emit apiTokenChanged();
}

void Environment::setAccessToken(const util::token::AccessTokenClaims &claims)
{
    if (claims.token() == m_accessToken.token())
        return;
    m_accessToken = claims;
    m_instancesList->setInstances(m_accessToken.instances());
    m_instancesProxy->invalidateList();
    emit accessTokenChanged();
}

int Environment::instancesCount() const
{
    return m_instancesList->rowCount();
}

QString Environment::clientDbPath() const
{
    if (m_clientDbPath.isEmpty())
        qCWarning(lcEnvironment) << "Client db path not set yet";
    return m_clientDbPath;
}

void Environment::setClientDbPath(const QString &path)
{
    if (path == m_clientDbPath)
        return;
    qCInfo(lcEnvironment) << "update clientDbPath from" << m_clientDbPath << "to" << path;
    m_clientDbPath = path;
}

QString Environment::logDbPath() const
{
    if (m_logDbPath.isEmpty())
        qCWarning(lcEnvironment) << "Log db path not set yet";
    return m_logDbPath;
}

void Environment::setLogDbPath(const QString &path)
{
    if (path == m_logDbPath)
        return;
    qCInfo(lcEnvironment) << "update logDbPath from" << m_logDbPath << "to" << path;
    m_logDbPath = path;
}

void Environment::setVideoAvailable(bool requested)
{
    const bool effective = requested && m_hardwareAccelerationEnabled;
    if (effective == m_videoAvailable)
        return;
    m_videoAvailable = effective;
    emit videoAvailableChanged();
}

void Environment::setAmPm(bool amPm)
{
    if (m_amPm == amPm)
        return;
    m_amPm = amPm;
    emit amPmChanged();
}

QString Environment::amText() const
{
    return QLocale::system().amText();
}

QString Environment::pmText() const
{
    return QLocale::system().pmText();
}

void Environment::setSendingVideo(bool sending)
{
    if (sending == m_sendingVideo)
        return;
    m_sendingVideo = sending;
    emit sendingVideoChanged();
}

void Environment::clear()
{
    m_chatAllowed = false;
    m_featureFlagRegisterless = false;
    m_featureFlagMarkdown = false;
    m_featureFlagWhatsapp = false;
    m_serverFeatureFlags.clear();
    m_loginDetailsUsername.clear();
    m_loginDetailsPassword.clear();
    m_loginDetailsServer.clear();
    m_loginDetailsInstanceName.clear();
    m_loginDetailsDeviceId.clear();
    m_apiToken = util::token::ApiTokenClaims();
    m_accessToken = util::token::AccessTokenClaims();
    m_proxyDetailsUser.clear();
    m_proxyDetailsPassword.clear();
    m_proxyDetailsServer.clear();
    m_proxyDetailsPort = 3128;
    m_hasCameraPermission = true;
    m_hasMicrophonePermission = true;
}

} // namespace data
