#pragma once

#include <QNetworkAccessManager>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include "service/signininterface.h"
#include "util/serviceref.h"

class QNetworkReply;
class QOAuth2AuthorizationCodeFlow;

namespace service {

class OAuthFlow;
class ProxyService;
class SettingsStore;
class ToastService;

// The sign-in in the system browser: OpenID discovery on the login host, the
// authorization-code flow answered by a local listener, and the instances the
// access token grants. authDone tells the connection to go on; the login
// views let the user choose among several instances or show why the sign-in
// cannot go on. Also keeps the current API token stored, and restores the
// stored login details for the connection.
class OAuthService : public SignInInterface
{
    Q_OBJECT
public:
    struct OpenidConfiguration
    {
        QString authorizationEndpoint;
        QString tokenEndpoint;
    };

    OAuthService();
    ~OAuthService() override;

    bool oAuthActive() const { return !m_flow.isNull(); }
    bool promptLogin() const { return m_promptLogin; }
    void setPromptLogin(bool prompt);

    // The login host of a server name: the cloud service domains have their
    // own; any other name is the login host itself.
    static QString loginHost(const QString &serverName);
    static QString defaultServerName();
    static QUrl discoveryUrl(const QString &loginHost);

    void restoreLoginDetails(QObject *context, std::function<void(bool suffice)> done) override;
    bool hasTokenCredentials(const data::Environment &environment) const override;
    bool hasCredentials(const data::Environment &environment) const override;

public slots:
    void configure() override;
    void initialize() override;
    void startOAuthFlow();
    void cancelOAuthFlow();

signals:
    void oAuthActiveChanged();
    void showInstanceChooser();
    void authNoInstance();
    void envInvalid();
    void promptLoginChanged();
    // The sign-in ended without a token; the text says why. Followed by
    // oAuthActiveChanged.
    void authFailed(const QString &message);

private:
    void sendDiscovery(const QUrl &url, bool proxyInEffect);
    void onDiscoveryFinished(QNetworkReply *reply, const QUrl &url, bool proxyInEffect);
    void setupFlow(const OpenidConfiguration &configuration);
    void onGranted(QOAuth2AuthorizationCodeFlow *flow);
    void endWithFailure(const QString &message);

    util::ServiceRef<SettingsStore> m_settingsStore;
    util::ServiceRef<ToastService> m_toastService;
    util::ServiceRef<ProxyService> m_proxyService;
    QPointer<OAuthFlow> m_flow;
    QPointer<QNetworkAccessManager> m_networkAccessManager;
    QPointer<QNetworkReply> m_discoveryReply;
    bool m_promptLogin = false;
};

} // namespace service
