/*
 * Keeps the client's runtime state in one QObject, so that QML bindings and C++ callers get the
 * same answers from the same getters. A value comes in through a setter, is held in a private
 * field and reaches a binding when the property's NOTIFY signal makes it call the getter again.
 * Some answers are fixed in the getter, and others, such as debugMode and isAndroid, are combined
 * from two fields on each read. Related properties may share one signal, so a single emission
 * refreshes the whole group. After clear(), bound views keep their old values until a later signal
 * makes them read again.
 */
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "util/token/accesstokenclaims.h"
#include "util/token/apitokenclaims.h"

namespace data {

// Forward declarations are enough because this header only passes and stores pointers to the two
// models. Code that calls into a model, or needs its base class, has to include that model's own
// header.
class AccessTokenInstancesListModel;
class AccessTokenInstancesProxyModel;

// In which situation the client runs: login details and tokens of the
// current sign-in, proxy settings, database paths, platform capabilities,
// debug modes, facts about the user and the feature flags. Services and
// controllers write it; views and services read it. GUI thread only.
//
// The login and proxy passwords are held in clear text in memory only.
class Environment : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(bool desktopHandsfreeAvailable READ desktopHandsfreeAvailable NOTIFY isRdpModeChanged)
    Q_PROPERTY(bool qrCodeScannerSupported READ qrCodeScannerSupported CONSTANT)
    Q_PROPERTY(bool debugMode READ debugMode NOTIFY debugModeChanged)
    Q_PROPERTY(bool clientSideDebugMode READ clientSideDebugMode WRITE setClientSideDebugMode NOTIFY
                       clientSideDebugModeChanged)
    Q_PROPERTY(bool serverSideDebugMode READ serverSideDebugMode NOTIFY serverSideDebugModeChanged)
    Q_PROPERTY(bool featureFlagBlurBg READ featureFlagBlurBg NOTIFY featureFlagsChanged)
    Q_PROPERTY(bool featureFlagRegisterless READ featureFlagRegisterless NOTIFY featureFlagsChanged)
    Q_PROPERTY(bool featureFlagMarkdown READ featureFlagMarkdown NOTIFY featureFlagsChanged)
    Q_PROPERTY(bool featureFlagWhatsapp READ featureFlagWhatsapp NOTIFY featureFlagsChanged)
    Q_PROPERTY(QString loginDetailsUsername READ loginDetailsUsername WRITE setLoginDetailsUsername NOTIFY
                       loginDetailsUsernameChanged)
    Q_PROPERTY(QString loginDetailsPassword READ loginDetailsPassword WRITE setLoginDetailsPassword NOTIFY
                       loginDetailsPasswordChanged)
    Q_PROPERTY(QString loginDetailsServer READ loginDetailsServer WRITE setLoginDetailsServer NOTIFY
                       loginDetailsServerChanged)
    Q_PROPERTY(QString loginDetailsInstanceName READ loginDetailsInstanceName WRITE setLoginDetailsInstanceName NOTIFY
                       loginDetailsInstanceNameChanged)
    Q_PROPERTY(QString loginDetailsDeviceId READ loginDetailsDeviceId WRITE setLoginDetailsDeviceId NOTIFY
                       loginDetailsDeviceIdChanged)
    Q_PROPERTY(QString proxyDetailsUser READ proxyDetailsUser WRITE setProxyDetailsUser NOTIFY proxyDetailsChanged)
    Q_PROPERTY(QString proxyDetailsPassword READ proxyDetailsPassword WRITE setProxyDetailsPassword NOTIFY
                       proxyDetailsChanged)
    Q_PROPERTY(
            QString proxyDetailsServer READ proxyDetailsServer WRITE setProxyDetailsServer NOTIFY proxyDetailsChanged)
    Q_PROPERTY(ushort proxyDetailsPort READ proxyDetailsPort WRITE setProxyDetailsPort NOTIFY proxyDetailsChanged)
    Q_PROPERTY(QString connectionResource READ connectionResource WRITE setConnectionResource NOTIFY
                       connectionResourceChanged)
    Q_PROPERTY(QString currentServerAddress READ currentServerAddress WRITE setCurrentServerAddress NOTIFY
                       currentServerAddressChanged)
    Q_PROPERTY(int instancesCount READ instancesCount NOTIFY accessTokenChanged)
    Q_PROPERTY(data::AccessTokenInstancesProxyModel *accessTokenInstances READ accessTokenInstances NOTIFY
                       accessTokenChanged)
    Q_PROPERTY(bool isInitialized READ isInitialized WRITE setIsInitialized NOTIFY isInitializedChanged)
    Q_PROPERTY(bool isRdpMode READ isRdpMode WRITE setIsRdpMode NOTIFY isRdpModeChanged)
    Q_PROPERTY(bool canChangePassword READ canChangePassword WRITE setCanChangePassword NOTIFY canChangePasswordChanged)
    Q_PROPERTY(bool chatAllowed READ chatAllowed NOTIFY chatAllowedChanged)
    Q_PROPERTY(bool hasHardKeyboard READ hasHardKeyboard NOTIFY hasHardKeyboardChanged)
    Q_PROPERTY(bool hasWindowSupport READ hasWindowSupport NOTIFY hasWindowSupportChanged)
    Q_PROPERTY(bool hasTouchInput READ hasTouchInput NOTIFY hasTouchInputChanged)
    Q_PROPERTY(bool hasGSM READ hasGSM WRITE setHasGSM NOTIFY hasGSMChanged)
    Q_PROPERTY(bool hasCameraPermission READ hasCameraPermission NOTIFY hasCameraPermissionChanged)
    Q_PROPERTY(bool hasMicrophonePermission READ hasMicrophonePermission NOTIFY hasMicrophonePermissionChanged)
    Q_PROPERTY(
            bool hardwareAccelerationEnabled READ hardwareAccelerationEnabled NOTIFY hardwareAccelerationEnabledChanged)
    Q_PROPERTY(bool toolTipsEnabled READ toolTipsEnabled NOTIFY toolTipsEnabledChanged)
    Q_PROPERTY(bool systemThemeAvailable READ systemThemeAvailable NOTIFY systemThemeAvailableChanged)
    Q_PROPERTY(bool isQueueStateEnabled READ isQueueStateEnabled NOTIFY isQueueStateEnabledChanged)
    Q_PROPERTY(bool datevControllerAvailable READ datevControllerAvailable NOTIFY datevControllerAvailableChanged)
    Q_PROPERTY(bool dialControllerAvailable READ dialControllerAvailable NOTIFY dialControllerAvailableChanged)
    Q_PROPERTY(bool systemTrayControllerAvailable READ systemTrayControllerAvailable NOTIFY
                       systemTrayControllerAvailableChanged)
    Q_PROPERTY(
            bool shortcutControllerAvailable READ shortcutControllerAvailable NOTIFY shortcutControllerAvailableChanged)
    Q_PROPERTY(bool androidPhonebookControllerAvailable READ androidPhonebookControllerAvailable NOTIFY
                       androidPhonebookControllerAvailableChanged)
    Q_PROPERTY(bool macContactControllerAvailable READ macContactControllerAvailable NOTIFY
                       macContactControllerAvailableChanged)
    Q_PROPERTY(bool outlookControllerAvailable READ outlookControllerAvailable NOTIFY outlookControllerAvailableChanged)
    Q_PROPERTY(
            bool rendererControllerAvailable READ rendererControllerAvailable NOTIFY rendererControllerAvailableChanged)
    Q_PROPERTY(bool winDialControllerAvailable READ winDialControllerAvailable NOTIFY winDialControllerAvailableChanged)
    Q_PROPERTY(bool winPlatformControllerAvailable READ winPlatformControllerAvailable NOTIFY
                       winPlatformControllerAvailableChanged)
    Q_PROPERTY(bool macPlatformControllerAvailable READ macPlatformControllerAvailable NOTIFY
                       macPlatformControllerAvailableChanged)
    Q_PROPERTY(bool updateControllerAvailable READ updateControllerAvailable NOTIFY updateControllerAvailableChanged)
    Q_PROPERTY(bool iOSPlatformControllerAvailable READ iOSPlatformControllerAvailable NOTIFY
                       iOSPlatformControllerAvailableChanged)
    Q_PROPERTY(bool mobileAudioControllerAvailable READ mobileAudioControllerAvailable NOTIFY
                       mobileAudioControllerAvailableChanged)
    Q_PROPERTY(bool desktopAudioControllerAvailable READ desktopAudioControllerAvailable NOTIFY
                       desktopAudioControllerAvailableChanged)
    Q_PROPERTY(bool videoAvailable READ videoAvailable NOTIFY videoAvailableChanged)
    Q_PROPERTY(bool amPm READ amPm NOTIFY amPmChanged)
    Q_PROPERTY(QString amText READ amText CONSTANT)
    Q_PROPERTY(QString pmText READ pmText CONSTANT)
    Q_PROPERTY(bool isAndroidApp READ isAndroidApp NOTIFY isAndroidChanged)
    Q_PROPERTY(bool isAndroidService READ isAndroidService NOTIFY isAndroidChanged)
    Q_PROPERTY(bool isAndroid READ isAndroid NOTIFY isAndroidChanged)

public:
    // A parent passed here owns the object and deletes it with its other children, so such an
    // instance must not also be deleted by a second owner. With a null parent the creator has to
    // manage the lifetime.
    explicit Environment(QObject *parent = nullptr);
    ~Environment() override;

    // These answers are literals with no field behind them. Properties marked CONSTANT give
    // bindings nothing to listen to, so a value that could vary while the client runs would need a
    // field and a NOTIFY signal as well.
    bool isDesktop() const { return true; }
    bool isMobile() const { return false; }
    // The answer is false in either mode. Its property is tied to isRdpModeChanged, so a mode
    // switch makes bindings ask again, and they get the same false.
    bool desktopHandsfreeAvailable() const { return false; }
    bool qrCodeScannerSupported() const { return true; }

    // True if either side asks for debugging, computed on each read so it can't drift from the two
    // fields. With the client side on and the server side off it is true, and switching the client
    // side off then makes it false; with both on, switching one off changes nothing here.
    bool debugMode() const { return m_clientSideDebugMode || m_serverSideDebugMode; }
    bool clientSideDebugMode() const { return m_clientSideDebugMode; }
    // Bindings on debugMode listen to debugModeChanged alone, not to the signals of the two sides.
    // A change of either side therefore has to raise debugModeChanged too when it alters the
    // combined value.
    void setClientSideDebugMode(bool on);
    bool serverSideDebugMode() const { return m_serverSideDebugMode; }
    // The property has no WRITE accessor, so QML can show the server-side mode but only C++ can
    // change it, unlike the client-side mode.
    void setServerSideDebugMode(bool on);

    // Does not depend on any flag set: it stays true whatever the server or the local list
    // contains. The other three flag getters return stored booleans that start false.
    bool featureFlagBlurBg() const { return true; }
    bool featureFlagRegisterless() const { return m_featureFlagRegisterless; }
    bool featureFlagMarkdown() const { return m_featureFlagMarkdown; }
    bool featureFlagWhatsapp() const { return m_featureFlagWhatsapp; }
    // The server's set alone; dynamic services switch on it, not on the union.
    QSet<QString> serverFeatureFlags() const { return m_serverFeatureFlags; }
    QSet<QString> localFeatureFlags() const { return m_localFeatureFlags; }
    // Order matters at start: local flags set before this call are taken into account by it, while
    // local flags set afterwards wait for the next one. As the flags are kept in a QSet, the order
    // of the list is lost and a repeated name counts once.
    void setServerFeatureFlags(const QStringList &flags);
    // Takes effect with the next setServerFeatureFlags.
    void setLocalFeatureFlags(const QStringList &flags);

    // Each login detail has its own setter and its own signal, so there is no single moment at
    // which the whole set is announced. Code that reacts to one of the signals can see a new
    // username next to the previous server, and should start a sign-in only once the values it
    // needs are all in place.
    QString loginDetailsUsername() const { return m_loginDetailsUsername; }
    void setLoginDetailsUsername(const QString &value);
    QString loginDetailsPassword() const { return m_loginDetailsPassword; }
    void setLoginDetailsPassword(const QString &value);
    QString loginDetailsServer() const { return m_loginDetailsServer; }
    void setLoginDetailsServer(const QString &value);
    // An address the server handed out (an asset's upload or download) as
    // https on the account's server, which may be named with its port
    // ("host:port"); a server named without one keeps the address's port.
    QUrl onLoginServer(const QString &address) const;
    QString loginDetailsInstanceName() const { return m_loginDetailsInstanceName; }
    void setLoginDetailsInstanceName(const QString &value);
    QString loginDetailsDeviceId() const { return m_loginDetailsDeviceId; }
    void setLoginDetailsDeviceId(const QString &value);
    // The four proxy properties share proxyDetailsChanged but are set one at a time. A listener
    // can therefore meet a mix, for example a new server with the old port, and can't tell from
    // the signal which value changed.
    QString proxyDetailsUser() const { return m_proxyDetailsUser; }
    void setProxyDetailsUser(const QString &value);
    QString proxyDetailsPassword() const { return m_proxyDetailsPassword; }
    void setProxyDetailsPassword(const QString &value);
    QString proxyDetailsServer() const { return m_proxyDetailsServer; }
    void setProxyDetailsServer(const QString &value);
    // An unsigned 16-bit value on the platforms Qt supports, so it covers 0 to 65535 and a larger
    // number does not fit: 65536 narrowed to ushort becomes 0. Check the range before converting
    // from a wider type.
    ushort proxyDetailsPort() const { return m_proxyDetailsPort; }
    void setProxyDetailsPort(ushort port);
    QString connectionResource() const { return m_connectionResource; }
    void setConnectionResource(const QString &value);
    QString currentServerAddress() const { return m_currentServerAddress; }
    void setCurrentServerAddress(const QString &value);

    // Claims are returned by value. A copy that a caller keeps does not follow a later setApiToken
    // or clear(), and editing it does not alter the stored claims, so read it again after a
    // change.
    util::token::ApiTokenClaims apiToken() const { return m_apiToken; }
    void setApiToken(const util::token::ApiTokenClaims &claims);
    util::token::AccessTokenClaims accessToken() const { return m_accessToken; }
    void setAccessToken(const util::token::AccessTokenClaims &claims);
    // The count has no signal of its own: it is announced by accessTokenChanged, together with the
    // instances model.
    int instancesCount() const;
    // Hands out a pointer without passing ownership, so the caller must not delete it. The field
    // is initialised to null, and this getter returns whatever it holds without a check.
    AccessTokenInstancesProxyModel *accessTokenInstances() const { return m_instancesProxy; }
    // Not exposed as a property, so QML gets the proxy model while the underlying list is for C++
    // callers.
    AccessTokenInstancesListModel *accessTokenInstancesList() const { return m_instancesList; }

    // The two database paths have neither a property nor a change signal. Code that has already
    // read a path is not told about a new one, so the paths need to be set before the code that
    // opens the databases asks for them.
    QString clientDbPath() const;
    void setClientDbPath(const QString &path);
    QString logDbPath() const;
    void setLogDbPath(const QString &path);

    bool isInitialized() const { return m_isInitialized; }
    void setIsInitialized(bool value);
    // Also refreshes desktopHandsfreeAvailable, whose property names the same change signal.
    bool isRdpMode() const { return m_isRdpMode; }
    void setIsRdpMode(bool value);
    bool canChangePassword() const { return m_canChangePassword; }
    void setCanChangePassword(bool value);
    // Read-only for QML, unlike canChangePassword just above, whose property can be written from a
    // view.
    bool chatAllowed() const { return m_chatAllowed; }
    void setChatAllowed(bool value);
    bool hasHardKeyboard() const { return m_hasHardKeyboard; }
    void setHasHardKeyboard(bool value);
    bool hasWindowSupport() const { return m_hasWindowSupport; }
    void setHasWindowSupport(bool value);
    bool hasTouchInput() const { return m_hasTouchInput; }
    void setHasTouchInput(bool value);
    // The only one of the device capability and permission properties named has... that QML may
    // write; the others can be set from C++ alone.
    bool hasGSM() const { return m_hasGSM; }
    void setHasGSM(bool value);
    bool hasCameraPermission() const { return m_hasCameraPermission; }
    void setHasCameraPermission(bool value);
    bool hasMicrophonePermission() const { return m_hasMicrophonePermission; }
    void setHasMicrophonePermission(bool value);
    bool hardwareAccelerationEnabled() const { return m_hardwareAccelerationEnabled; }
    void setHardwareAccelerationEnabled(bool value);
    bool toolTipsEnabled() const { return m_toolTipsEnabled; }
    void setToolTipsEnabled(bool value);
    bool systemThemeAvailable() const { return m_systemThemeAvailable; }
    void setSystemThemeAvailable(bool value);
    bool isQueueStateEnabled() const { return m_isQueueStateEnabled; }
    void setIsQueueStateEnabled(bool value);
    // From here to desktopAudioControllerAvailable, each flag is a plain boolean that starts false
    // and is read-only for QML. The object holds no link to the controllers themselves, so the
    // code that provides or withdraws a controller must keep its flag in step, or views will offer
    // a missing function or hide a working one.
    bool datevControllerAvailable() const { return m_datevControllerAvailable; }
    void setDatevControllerAvailable(bool value);
    bool dialControllerAvailable() const { return m_dialControllerAvailable; }
    void setDialControllerAvailable(bool value);
    bool systemTrayControllerAvailable() const { return m_systemTrayControllerAvailable; }
    void setSystemTrayControllerAvailable(bool value);
    bool shortcutControllerAvailable() const { return m_shortcutControllerAvailable; }
    void setShortcutControllerAvailable(bool value);
    bool androidPhonebookControllerAvailable() const { return m_androidPhonebookControllerAvailable; }
    void setAndroidPhonebookControllerAvailable(bool value);
    bool macContactControllerAvailable() const { return m_macContactControllerAvailable; }
    void setMacContactControllerAvailable(bool value);
    bool outlookControllerAvailable() const { return m_outlookControllerAvailable; }
    void setOutlookControllerAvailable(bool value);
    bool rendererControllerAvailable() const { return m_rendererControllerAvailable; }
    void setRendererControllerAvailable(bool value);
    bool winDialControllerAvailable() const { return m_winDialControllerAvailable; }
    void setWinDialControllerAvailable(bool value);
    bool winPlatformControllerAvailable() const { return m_winPlatformControllerAvailable; }
    void setWinPlatformControllerAvailable(bool value);
    bool macPlatformControllerAvailable() const { return m_macPlatformControllerAvailable; }
    void setMacPlatformControllerAvailable(bool value);
    bool updateControllerAvailable() const { return m_updateControllerAvailable; }
    void setUpdateControllerAvailable(bool value);
    bool iOSPlatformControllerAvailable() const { return m_iOSPlatformControllerAvailable; }
    void setIOSPlatformControllerAvailable(bool value);
    bool mobileAudioControllerAvailable() const { return m_mobileAudioControllerAvailable; }
    void setMobileAudioControllerAvailable(bool value);
    bool desktopAudioControllerAvailable() const { return m_desktopAudioControllerAvailable; }
    void setDesktopAudioControllerAvailable(bool value);
    // Returns the combined result, and no separate field remembers the request. If video is
    // requested while hardware acceleration is off, the result is false, and the refused request
    // can't be recovered from this object once acceleration is back; the caller has to ask again.
    bool videoAvailable() const { return m_videoAvailable; }
    // The effective value is the request AND hardware acceleration.
    void setVideoAvailable(bool requested);
    bool amPm() const { return m_amPm; }
    // Read from the system locale at start.
    void setAmPm(bool amPm);
    // Both texts are CONSTANT properties, so a binding is never told to read them again, even when
    // amPm changes. They need to stay the same for the lifetime of the object.
    QString amText() const;
    QString pmText() const;
    // Has a change signal but no property, so QML can't bind to it as a value; C++ code connects
    // to sendingVideoChanged and then calls this getter.
    bool sendingVideo() const { return m_sendingVideo; }
    void setSendingVideo(bool sending);
    bool isAndroidApp() const { return m_isAndroidApp; }
    bool isAndroidService() const { return m_isAndroidService; }
    // True for the app as well as for the service: with the app flag false and the service flag
    // true the result is true. Neither flag has a public setter, so only this class can change
    // them.
    bool isAndroid() const { return m_isAndroidApp || m_isAndroidService; }

    // Resets the per-login state without change signals.
    void clear();

signals:
    // None of these signals carries the new value. Receivers call the getter, and with a direct
    // connection they do so during the emit, so a field has to be assigned before its signal is
    // raised.
    void debugModeChanged();
    void clientSideDebugModeChanged();
    void serverSideDebugModeChanged();
    void isInitializedChanged();
    void isRdpModeChanged();
    void canChangePasswordChanged();
    void featureFlagsChanged();
    void loginDetailsUsernameChanged();
    void loginDetailsPasswordChanged();
    void loginDetailsServerChanged();
    void loginDetailsInstanceNameChanged();
    void loginDetailsDeviceIdChanged();
    // No property names this as its NOTIFY signal, so no binding refreshes on it; interested code
    // must connect to it explicitly.
    void apiTokenChanged();
    // Makes bindings read both instancesCount and accessTokenInstances again, so the count and the
    // model should already match the new token when it is raised.
    void accessTokenChanged();
    void proxyDetailsChanged();
    void connectionResourceChanged();
    void currentServerAddressChanged();
    void hasHardKeyboardChanged();
    void hasWindowSupportChanged();
    void hasTouchInputChanged();
    void hasGSMChanged();
    void hasCameraPermissionChanged();
    void hasMicrophonePermissionChanged();
    void hardwareAccelerationEnabledChanged();
    void videoAvailableChanged();
    void toolTipsEnabledChanged();
    void systemThemeAvailableChanged();
    void isQueueStateEnabledChanged();
    void amPmChanged();
    void sendingVideoChanged();
    void chatAllowedChanged();
    void datevControllerAvailableChanged();
    void dialControllerAvailableChanged();
    void systemTrayControllerAvailableChanged();
    void shortcutControllerAvailableChanged();
    void androidPhonebookControllerAvailableChanged();
    void macContactControllerAvailableChanged();
    void outlookControllerAvailableChanged();
    void rendererControllerAvailableChanged();
    void winDialControllerAvailableChanged();
    void winPlatformControllerAvailableChanged();
    void macPlatformControllerAvailableChanged();
    void updateControllerAvailableChanged();
    void iOSPlatformControllerAvailableChanged();
    void mobileAudioControllerAvailableChanged();
    void desktopAudioControllerAvailableChanged();
    // Serves isAndroidApp, isAndroidService and isAndroid together, so one emission is enough even
    // if both underlying flags change.
    void isAndroidChanged();

private:
    void updateFeatureFlags();

    bool m_clientSideDebugMode = false;
    bool m_serverSideDebugMode = false;
    // Stored results, not lookups in the sets below. A changed set shows in the flag getters only
    // after these booleans have been recomputed.
    bool m_featureFlagRegisterless = false;
    bool m_featureFlagMarkdown = false;
    bool m_featureFlagWhatsapp = false;
    // The two sources are kept apart so that the server's set can still be returned alone and
    // either list can be replaced without losing the other.
    QSet<QString> m_serverFeatureFlags;
    QSet<QString> m_localFeatureFlags;
    QString m_loginDetailsUsername;
    QString m_loginDetailsPassword;
    QString m_loginDetailsServer;
    QString m_loginDetailsInstanceName;
    QString m_loginDetailsDeviceId;
    util::token::ApiTokenClaims m_apiToken;
    util::token::AccessTokenClaims m_accessToken;
    AccessTokenInstancesListModel *m_instancesList = nullptr;
    AccessTokenInstancesProxyModel *m_instancesProxy = nullptr;
    QString m_proxyDetailsUser;
    QString m_proxyDetailsPassword;
    QString m_proxyDetailsServer;
    // Starts at a usable port number and not at 0, so a non-zero port does not show that a proxy
    // has been configured.
    ushort m_proxyDetailsPort = 3128;
    QString m_connectionResource;
    QString m_currentServerAddress;
    QString m_clientDbPath;
    QString m_logDbPath;
    bool m_isInitialized = false;
    bool m_isRdpMode = false;
    bool m_canChangePassword = false;
    bool m_chatAllowed = false;
    // The capability defaults describe a machine with a keyboard and windows but without touch
    // input or GSM. A platform that differs has to say so through the setters.
    bool m_hasHardKeyboard = true;
    bool m_hasWindowSupport = true;
    bool m_hasTouchInput = false;
    bool m_hasGSM = false;
    // Both permissions start as granted, so a refusal is visible only after the matching setter
    // has been called with false.
    bool m_hasCameraPermission = true;
    bool m_hasMicrophonePermission = true;
    bool m_hardwareAccelerationEnabled = true;
    bool m_toolTipsEnabled = true;
    bool m_systemThemeAvailable = true;
    bool m_isQueueStateEnabled = true;
    bool m_datevControllerAvailable = false;
    bool m_dialControllerAvailable = false;
    bool m_systemTrayControllerAvailable = false;
    bool m_shortcutControllerAvailable = false;
    bool m_androidPhonebookControllerAvailable = false;
    bool m_macContactControllerAvailable = false;
    bool m_outlookControllerAvailable = false;
    bool m_rendererControllerAvailable = false;
    bool m_winDialControllerAvailable = false;
    bool m_winPlatformControllerAvailable = false;
    bool m_macPlatformControllerAvailable = false;
    bool m_updateControllerAvailable = false;
    bool m_iOSPlatformControllerAvailable = false;
    bool m_mobileAudioControllerAvailable = false;
    bool m_desktopAudioControllerAvailable = false;
    // Starts false although hardware acceleration starts true, because both the request and
    // acceleration are needed and nothing has been requested yet.
    bool m_videoAvailable = false;
    bool m_amPm = false;
    bool m_sendingVideo = false;
    bool m_isAndroidService = false;
    bool m_isAndroidApp = false;
};

} // namespace data
