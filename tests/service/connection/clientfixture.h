#pragma once

// One real client against the in-process test server: the services of the
// connection path in a registry with their start-up priorities, a client
// database in a temporary user directory and an API token issued by the
// server for exactly this client, stored where the next start finds it.
// The settings store locks its user directory per process, so a test process
// holds one client for its whole life.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "../../support/headless.h"
#include "../../support/systemtruststore.h"
#include "api.pb.h"
#include "data/account.h"
#include "data/environment.h"
#include "proto/json.h"
#include "service/auth/authv3handler.h"
#include "service/auth/oauthservice.h"
#include "service/auth/proxyservice.h"
#include "service/auth/secretstore.h"
#include "service/chat/chatservice.h"
#include "service/connection/transportstatemachine.h"
#include "service/connection/websocketconnectiontransport.h"
#include "service/connectionservice.h"
#include "service/eventservice.h"
#include "service/identityservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/rosterstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"
#include "testserver.h"
#include "ui/auth/logincontroller.h"
#include "ui/auth/proxycontroller.h"

namespace vxtest {

// The login controller without the QML engine it publishes itself to.
using HeadlessLoginController = vxtest::Headless<ui::LoginController>;

// The proxy settings controller without the QML engine.
using HeadlessProxyController = vxtest::Headless<ui::ProxyController>;

// The platform service without the desktop integration it sets up; the
// tests raise its sleep and wakeup signals themselves.
using HeadlessPlatformService = vxtest::Headless<service::PlatformService>;

// The proxy service without the proxy settings controller it follows; the
// token authentication and the sign-in switch the (absent) proxy through it.
using HeadlessProxyService = vxtest::Headless<service::ProxyService>;

class ClientFixture
{
public:
    QTemporaryDir userDir;
    TestServer server;
    service::Registry *registry = nullptr;
    service::WebSocketConnectionTransport *transport = nullptr;
    QString token;
    QList<int> states;
    // When each entry of states was set, on clock.
    QList<qint64> stateTimes;
    QElapsedTimer clock;

    // A token that Authv3Handler reuses without asking the login server.
    QString issueMatchingToken() { return server.issueToken(matchingClaims()); }

    // The claims of such a token, for a server elsewhere.
    static TokenClaims matchingClaims()
    {
        TokenClaims claims;
        claims.workstation = QSysInfo::machineHostName();
        claims.clientVersion = service::PlatformService::getClientVersion();
        const QSet<QString> features = service::Authv3Handler::clientFeatures();
        claims.clientFeatures = QStringList(features.cbegin(), features.cend());
        vx::proto::api::AppInfo appInfo;
        service::Authv3Handler::fillAppInfo(appInfo);
        claims.appInfoJson = vx::proto::toJson(appInfo);
        return claims;
    }

    // The claims of a token that Authv3Handler reuses without asking the
    // login server, as the test server's command line takes them.
    static QJsonObject matchingClaimsJson()
    {
        QJsonObject claims;
        claims.insert(QStringLiteral("workstation"), QSysInfo::machineHostName());
        claims.insert(QStringLiteral("client_version"), service::PlatformService::getClientVersion());
        const QSet<QString> features = service::Authv3Handler::clientFeatures();
        claims.insert(QStringLiteral("client_features"),
                      QJsonArray::fromStringList(QStringList(features.cbegin(), features.cend())));
        vx::proto::api::AppInfo appInfo;
        service::Authv3Handler::fillAppInfo(appInfo);
        claims.insert(QStringLiteral("app_info"), QJsonDocument::fromJson(vx::proto::toJson(appInfo)).object());
        return claims;
    }

    // Builds the client against the in-process server; `beforeInitialize`
    // may subscribe to services.
    bool start(const std::function<void()> &beforeInitialize = {})
    {
        QString error;
        if (!server.start(&error)) {
            qWarning() << "test server:" << error;
            return false;
        }
        // The client meets the server as a deployment with a private CA
        // does: its CA in the system trust store.
        if (!trustInSystemStore(server.caCertificates(), &error)) {
            qWarning() << "the test server's CA is not in the system trust store:" << error;
            return false;
        }
        return startClient(issueMatchingToken(), beforeInitialize);
    }

    // Builds the client for a server elsewhere whose CA is in the system
    // trust store already (trustInSystemStore).
    bool startClient(const QString &apiToken, const std::function<void()> &beforeInitialize = {})
    {
        if (!userDir.isValid())
            return false;
        token = apiToken;
        qputenv("VX_USERDIR", userDir.path().toUtf8());

        clock.start();
        registry = new service::Registry();
        transport = new service::WebSocketConnectionTransport(registry);
        auto add = [this](auto *service, int priority) {
            service->setPriority(priority);
            registry->add(service);
        };
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        add(new service::ToastService(), 22);
        add(static_cast<service::PlatformService *>(new HeadlessPlatformService()), 50);
        add(new service::ProxyService(), 60);
        add(static_cast<ui::ProxyController *>(new HeadlessProxyController()), 70);
        add(static_cast<service::ProxyService *>(new HeadlessProxyService()), 60);
        add(new service::TransportStateMachine(), 85);
        add(new service::ConnectionService(transport), 90);
        add(new service::store::RosterStore(), 100);
        add(new service::store::ChatMessageStore(), 100);
        add(new service::EventService(), 100);
        add(new service::IdentityService(), 100);
        add(new service::ChatService(), 100);
        add(new service::OAuthService(), 100);
        add(static_cast<ui::LoginController *>(new HeadlessLoginController()), 100);

        data::Account *account = registry->account().data();
        // The log service, which is not part of this client, names it at start.
        account->environment()->setClientDbPath(userDir.filePath(QStringLiteral("client.db")));
        QObject::connect(account, &data::Account::connectionStateChanged, account, [this, account] {
            states.append(int(account->currentConnectionState()));
            stateTimes.append(clock.elapsed());
        });
        // The stored token of an earlier run, in place before the state
        // machine's Initial state reads it.
        QObject::connect(account, &data::Account::storeStateChanged, account, [this, account] {
            if (account->storeState() == data::Account::StoreReady)
                service::SecretStore::write(*get<service::SettingsStore>(), service::SecretStore::apiTokenKey(), token);
        });
        if (beforeInitialize)
            beforeInitialize();
        registry->configure();
        registry->initialize();
        return true;
    }

    void stop()
    {
        // The transport goes with the registry, its parent.
        if (registry)
            registry->stop();
        delete registry;
        registry = nullptr;
        transport = nullptr;
    }

    data::Account *account() const { return registry->account().data(); }
    int state() const { return int(account()->currentConnectionState()); }

    // Signed in, the event replay done and the socket up.
    bool isOnline() const
    {
        return account()->currentConnectionState() == data::Account::ConnectionFastForward
               && get<service::ConnectionService>()->isConnected();
    }

    // Waits until `condition` holds. A temporary connection failure met
    // meanwhile reconnects at once, as its timer would after 15 to 25 s: the
    // tests that drop the link wait for what the reconnect brings, not for
    // that delay.
    template<typename Condition> bool waitReconnecting(Condition condition, int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition()) {
            if (waited.elapsed() >= timeoutMs)
                return false;
            // Only the temporary failure state leaves on this signal.
            if (account()->currentConnectionState() == data::Account::ConnectionFailed)
                emit get<service::TransportStateMachine>()->enterConnectingState();
            QTest::qWait(10);
        }
        return true;
    }

    // Online again after a dropped link or a server that went away.
    bool waitOnline(int timeoutMs = 60000)
    {
        return waitReconnecting([this] { return isOnline(); }, timeoutMs);
    }

    // Registers a service of the test's with the given priority; from a
    // start() callback, before the registry initializes.
    template<typename T> T *add(T *service, int priority)
    {
        service->setPriority(priority);
        registry->add(service);
        return service;
    }

    template<typename T> QSharedPointer<T> get() const { return registry->get<T>(); }
};

} // namespace vxtest
