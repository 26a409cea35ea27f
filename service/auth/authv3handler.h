#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include "data/connection/transportstates.h"
#include "util/serviceref.h"

class QNetworkReply;

namespace vx::proto::api {
class AppInfo;
}
namespace vx::proto::auth {
class AuthResponse;
}

namespace service {

class ProxyService;
class Registry;
class ToastService;

// Obtains the API token with which the websocket is opened: keeps a held
// token that is unexpired and was issued for exactly this client, or asks the
// login server for a new one with an HTTPS POST to "/v3/auth", authorised by
// the API token, the OAuth access token or the user name and password.
// Created by the websocket transport; GUI thread only.
class Authv3Handler : public QObject
{
    Q_OBJECT
public:
    explicit Authv3Handler(QObject *registry);
    ~Authv3Handler() override;

    // Looks up the toast and proxy services; before the first authenticate.
    void setup();
    // Ends, now or later, in finished, failed or (success for another
    // account) the connection service's resynchronize. Does nothing while a
    // request runs.
    void authenticate();
    void sendAuthRequest(bool useProxy, vx::proto::api::AppInfo &appInfo);

    static QSet<QString> clientFeatures();
    static void fillAppInfo(vx::proto::api::AppInfo &appInfo);
    static QByteArray buildUserAgent();
    // The installation id as 32 lower-case hexadecimal digits.
    static QString installationIdText();
    // The cloud domain of the deployment, named in the secure-connection toast.
    static QString cloudDomain();

signals:
    void failed(data::transportstates::Failed failure);
    void finished();

public slots:
    void onAuthRequestFinished(QNetworkReply *reply);

private:
    Registry *registry() const;
    void runProxyProbe();
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void onNetworkError(QNetworkReply *reply, const QString &server);
    void handleResponse(const vx::proto::auth::AuthResponse &response);
    void fail(data::transportstates::Failed::Outcome outcome, int retryAfter = 0);

    QPointer<QObject> m_registry;
    util::ServiceRef<ToastService> m_toastService;
    util::ServiceRef<ProxyService> m_proxyService;
    bool m_useProxy = false;
    bool m_tryAgain = false;
    bool m_usedBasicAuth = false;
    QNetworkAccessManager m_networkAccessManager;
    QByteArray m_userAgent;
    QPointer<QNetworkReply> m_reply;
};

} // namespace service
