#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HttpsServer;

namespace vxtest {

class TestServer;

// The HTTPS side of the test server, on a port of its own with the same
// certificate: the browser sign-in (OpenID discovery, an authorization
// endpoint that signs the user in at once and redirects to the client's
// reply listener, a token endpoint that checks the PKCE verifier) and the
// token authentication "/v3/auth", which answers with an API token of the
// websocket server issued for exactly the client that asked.
class SignInServer
{
public:
    explicit SignInServer(TestServer &server);
    ~SignInServer();

    // On the given port; 0: a free one. On 443 (the HTTPS port, in a
    // network namespace of the test's own) the client is given the bare
    // host, as a deployment is, and reaches its SIP side on 5061.
    bool start(QString *error = nullptr, quint16 port = 0);
    // The server name the client is given ("host:port", or "host" on 443).
    QString host() const;
    quint16 port() const;
    // Stops and resumes listening on the same port.
    void stopListening();
    bool listenAgain();

    // The instances the access token names; one signs in without a choice.
    void setInstances(const QStringList &instances) { m_instances = instances; }

    int authorizationCount() const { return m_authorizations; }
    int tokenCount() const { return m_tokens; }
    int authCount() const { return m_auths; }
    // Authorization header of the last "/v3/auth" request.
    QByteArray lastAuthorization() const { return m_lastAuthorization; }

    // --- uploads: every POST below "/upload/" is kept and answered with 200
    // "ok". With a stall set, an upload is read only until that many of its
    // body bytes are in: the sender stalls until it goes away. The callback
    // hears of each upload kept, complete or stalled.
    struct Upload
    {
        QByteArray path;
        QByteArray contentType;
        qsizetype length = 0;
        QByteArray body; // whole only when complete
        bool complete = false;
    };
    void setUploadStall(qsizetype bytes) { m_uploadStall = bytes; }
    QList<Upload> uploads() const { return m_uploads; }
    std::function<void(const Upload &)> onUpload;

private:
    void startUploads();

    struct Pending
    {
        QString challenge;
        QString redirectUri;
    };

    std::unique_ptr<HttpsServer> m_https;
    TestServer &m_server;
    QStringList m_instances{QStringLiteral("testinstance")};
    QHash<QString, Pending> m_codes;
    QString m_accessToken;
    quint16 m_port = 0;
    int m_authorizations = 0;
    int m_tokens = 0;
    int m_auths = 0;
    QByteArray m_lastAuthorization;
    QList<Upload> m_uploads;
    qsizetype m_uploadStall = -1;
};

} // namespace vxtest
