#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "../../service/auth/authfixture.h"
#include "../../service/auth/testca.h"
#include "httpsserver.h"
#include "service/auth/oauthservice.h"
#include "service/auth/proxyservice.h"
#include "service/connectionservice.h"
#include "service/toastservice.h"
#include "ui/auth/logincontroller.h"
#include "ui/auth/proxycontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "util/token/accesstokenclaims.h"

using ui::LoginController;

namespace {

// The connection service only as the receiver of resynchronize.
class BareConnectionService : public service::ConnectionService
{
public:
    BareConnectionService() : ConnectionService(nullptr) {}
    void initialize() override { service::AbstractService::initialize(); }
};

// Delegates of a list view are visual children only, out of findChild's
// reach.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QString accessToken(const QStringList &instances)
{
    const QByteArray payload = QJsonDocument(QJsonObject{{"exp", QDateTime::currentSecsSinceEpoch() + 600},
                                                         {"instances", QJsonArray::fromStringList(instances)}})
                                       .toJson(QJsonDocument::Compact);
    return QStringLiteral("eyJhbGciOiJub25lIn0.")
           + QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
           + QStringLiteral(".c2ln");
}

} // namespace

// The login views' state machine with the real browser sign-in service and
// the login pane on screen: every view is reached through the buttons of the
// view before it, or through what the sign-in service reports. The sign-in's
// discovery is answered by a local HTTPS server; the desktop's URL handler is
// a script that only notes the address. Runs under Xvfb.
class TstLoginController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestCa m_ca;
    HttpsServer *m_server = nullptr;
    bool m_discoveryAnswers = true;
    AuthFixture *m_fixture = nullptr;
    service::OAuthService *m_oauth = nullptr;
    ui::MainFormController *m_mainForm = nullptr;
    service::ConnectionService *m_connection = nullptr;
    LoginController *m_controller = nullptr;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_pane = nullptr;
    QSet<QString> m_viewsShown;

    data::Environment *env() const { return m_fixture->environment(); }

    template<typename T> T *addLate(T *service, int priority)
    {
        m_fixture->add(service, priority);
        service->setRegistry(m_fixture->registry);
        return service;
    }

    QString browserLog() const
    {
        QFile file(m_dir.filePath(QStringLiteral("browser.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The view the login pane shows.
    QQuickItem *shownView() const
    {
        auto *loader = m_pane->findChild<QObject *>(QStringLiteral("loginViewLoader"));
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }

    // Waits until the pane shows `view`, loaded without errors, and the
    // machine stands in a state that listens to the views.
    void expectView(const QString &view)
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->stateMachine() && m_controller->stateMachine()->isRunning()
                                         && !m_controller->stateMachine()->configuration().isEmpty(),
                                 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->view(), view, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(shownView() && shownView()->objectName() == view, 5000);
        m_viewsShown.insert(view);
    }

    void click(const QString &button)
    {
        QQuickItem *view = shownView();
        QVERIFY(view);
        QObject *target = view->findChild<QObject *>(button);
        QVERIFY2(target, qPrintable(view->objectName() + QLatin1Char('/') + button));
        QVERIFY(QMetaObject::invokeMethod(target, "clicked"));
    }

    void setConnectionState(data::Account::ConnectionStateEnum state)
    {
        m_fixture->account()->setConnectionState(state);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(vx_resources);
        QVERIFY(m_ca.create());
        QString trustError;
        QVERIFY2(m_ca.trustInSystemStore(&trustError), qPrintable(trustError));
        m_server = new HttpsServer(m_ca.serverConfiguration());
        QVERIFY(m_server->listen(QHostAddress::LocalHost));
        m_server->responder = [this](const HttpsServer::Request &) {
            if (!m_discoveryAnswers)
                return HttpsServer::Response{503, {}, {}};
            const QJsonObject answer{{"authorization_endpoint", "https://idp.example/auth"},
                                     {"token_endpoint", "https://idp.example/token"}};
            return HttpsServer::Response{200, {{"Content-Type", "application/json"}}, QJsonDocument(answer).toJson()};
        };
        qputenv("VX_BROWSER_LOG", m_dir.filePath(QStringLiteral("browser.log")).toUtf8());
        qputenv("PATH", qgetenv("VX_LOGIN_TEST_BIN") + ':' + qgetenv("PATH"));
        qputenv("VX_SERVER", m_server->hostAndPort().toUtf8());

        m_fixture = new AuthFixture(m_dir.path());
        m_fixture->add(new ui::UILoader(), 20);
        m_fixture->add(new service::ToastService(), 22);
        m_fixture->add(new service::ProxyService(), 60);
        m_fixture->add(new ui::ProxyController(), 70);
        m_oauth = m_fixture->add(new service::OAuthService(), 100);
        m_fixture->add(new ui::VesmorTheme(), 100);
        m_fixture->start();
        // Looked up by the controller; its own set-up would need the whole
        // shell.
        m_mainForm = addLate(new ui::MainFormController(), 100);
        m_connection = addLate(static_cast<service::ConnectionService *>(new BareConnectionService()), 90);
        m_connection->initialize();
        m_controller = addLate(new LoginController(), 100);
        m_controller->initialize();

        auto *engine = m_fixture->registry->get<ui::UILoader>()->engine();
        QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/view/LoginPane.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        m_pane = qobject_cast<QQuickItem *>(component.create(engine->rootContext()));
        QVERIFY(m_pane);
        m_window = new QQuickWindow();
        m_window->resize(640, 720);
        m_pane->setParentItem(m_window->contentItem());
        m_pane->setSize(QSizeF(640, 720));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        delete m_pane;
        delete m_window;
        delete m_fixture;
        delete m_server;
    }

    // One sign-in after another through every view.
    void walkThroughEveryView()
    {
        QSignalSpy authDone(m_oauth, &service::OAuthService::authDone);

        setConnectionState(data::Account::ConnectionHandShake);
        QVERIFY(!m_controller->stateMachine());
        setConnectionState(data::Account::ConnectionNoCredentials);
        expectView(QStringLiteral("NoCredentials"));
        QVERIFY(m_controller->stateMachine());
        QVERIFY(!m_controller->authActive());

        // Proxy settings from the first view and back to it.
        click(QStringLiteral("proxyButton"));
        expectView(QStringLiteral("AuthProxySettings"));
        click(QStringLiteral("saveButton"));
        expectView(QStringLiteral("NoCredentials"));

        // Sign in; the browser opens with the provider's authorization page.
        click(QStringLiteral("signInButton"));
        expectView(QStringLiteral("AuthBrowser"));
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->authActive(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(browserLog().contains(QStringLiteral("https://idp.example/auth?")), 20000);

        // Cancel in the browser view ends the flow.
        click(QStringLiteral("cancelButton"));
        expectView(QStringLiteral("NoCredentials"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->authActive(), 20000);

        // Several instances: the chooser, and the chosen one goes on.
        click(QStringLiteral("signInButton"));
        expectView(QStringLiteral("AuthBrowser"));
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->authActive(), 10000);
        env()->setAccessToken(util::token::AccessTokenClaims(
                accessToken({QStringLiteral("acme"), QStringLiteral("beta"), QStringLiteral("gamma")})));
        env()->setLoginDetailsInstanceName(QStringLiteral("acme"));
        emit m_oauth->showInstanceChooser();
        expectView(QStringLiteral("AuthChooseInstance"));
        QTRY_VERIFY_WITH_TIMEOUT(findItem(shownView(), QStringLiteral("instance_gamma")), 20000);
        QVERIFY(QMetaObject::invokeMethod(findItem(shownView(), QStringLiteral("instance_gamma")), "clicked"));
        click(QStringLiteral("continueButton"));
        QTRY_COMPARE_WITH_TIMEOUT(authDone.count(), 1, 20000);
        QCOMPARE(env()->loginDetailsInstanceName(), QStringLiteral("gamma"));
        // The chosen state has no view of its own.
        QCOMPARE(m_controller->view(), QStringLiteral("AuthChooseInstance"));

        // The server refuses what the sign-in brought.
        setConnectionState(data::Account::ConnectionCredentialsInvalid);
        expectView(QStringLiteral("AuthInvalid"));

        // A token without instances; proxy settings return to that view.
        click(QStringLiteral("signInButton"));
        expectView(QStringLiteral("AuthBrowser"));
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->authActive(), 10000);
        emit m_oauth->authNoInstance();
        expectView(QStringLiteral("AuthNoInstance"));
        click(QStringLiteral("proxyButton"));
        expectView(QStringLiteral("AuthProxySettings"));
        click(QStringLiteral("saveButton"));
        expectView(QStringLiteral("AuthNoInstance"));

        // The login server cannot be reached: the failure view says why, and
        // proxy settings return to it.
        m_discoveryAnswers = false;
        click(QStringLiteral("retryButton"));
        expectView(QStringLiteral("AuthFailure"));
        QVERIFY(!m_controller->failureMessage().isEmpty());
        QCOMPARE(shownView()->findChild<QObject *>(QStringLiteral("authText"))->property("text").toString(),
                 m_controller->failureMessage());
        click(QStringLiteral("proxyButton"));
        expectView(QStringLiteral("AuthProxySettings"));
        click(QStringLiteral("saveButton"));
        expectView(QStringLiteral("AuthFailure"));

        // The flow going away while the browser view is up is a failure too.
        m_discoveryAnswers = true;
        click(QStringLiteral("retryButton"));
        expectView(QStringLiteral("AuthBrowser"));
        QVERIFY(m_controller->failureMessage().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->authActive(), 10000);
        m_oauth->cancelOAuthFlow();
        expectView(QStringLiteral("AuthFailure"));

        // Another account than the stored one: start over with a reset.
        click(QStringLiteral("retryButton"));
        expectView(QStringLiteral("AuthBrowser"));
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->authActive(), 10000);
        emit m_oauth->envInvalid();
        expectView(QStringLiteral("AuthInstanceNotMatching"));
        QSignalSpy drawers(m_mainForm, &ui::MainFormController::closeAllDrawerIfNeccessary);
        QSignalSpy databaseReset(m_fixture->registry->get<service::StoreService>().data(),
                                 &service::StoreService::databaseReset);
        QPointer<QStateMachine> before = m_controller->stateMachine();
        click(QStringLiteral("startOverButton"));
        QTRY_COMPARE_WITH_TIMEOUT(drawers.count(), 1, 20000);
        // Half a second later: data wiped, a new machine at the first view.
        QTRY_COMPARE_WITH_TIMEOUT(databaseReset.count(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(before.isNull(), 20000);
        expectView(QStringLiteral("NoCredentials"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->account()->storeState(), data::Account::StoreReady, 10000);
        QVERIFY(m_controller->stateMachine());
        QVERIFY(env()->accessToken().isEmpty());

        const QSet<QString> all{"NoCredentials",           "AuthProxySettings", "AuthBrowser",
                                "AuthChooseInstance",      "AuthFailure",       "AuthNoInstance",
                                "AuthInstanceNotMatching", "AuthInvalid"};
        QCOMPARE(m_viewsShown, all);
    }

    void handshakeEndsTheMachine()
    {
        setConnectionState(data::Account::ConnectionNoCredentials);
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->stateMachine(), 20000);
        expectView(QStringLiteral("NoCredentials"));

        // A machine runs already: nothing changes.
        QTest::ignoreMessage(QtWarningMsg, "State machine already initialized");
        setConnectionState(data::Account::ConnectionCredentialsInvalid);
        QTest::qWait(50);
        QCOMPARE(m_controller->view(), QStringLiteral("NoCredentials"));

        m_oauth->setPromptLogin(true);
        setConnectionState(data::Account::ConnectionHandShake);
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->stateMachine(), 20000);
        QVERIFY(!m_oauth->promptLogin());
        QCOMPARE(m_controller->view(), QStringLiteral("NoCredentials"));

        // Refused credentials without a machine: a new one at the refusal.
        setConnectionState(data::Account::ConnectionCredentialsInvalid);
        expectView(QStringLiteral("AuthInvalid"));
        setConnectionState(data::Account::ConnectionHandShake);
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->stateMachine(), 20000);
    }

    void cancelInTheChooserStartsOver()
    {
        setConnectionState(data::Account::ConnectionNoCredentials);
        expectView(QStringLiteral("NoCredentials"));
        click(QStringLiteral("signInButton"));
        expectView(QStringLiteral("AuthBrowser"));
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->authActive(), 10000);
        env()->setAccessToken(util::token::AccessTokenClaims(accessToken({QStringLiteral("a"), QStringLiteral("b")})));
        emit m_oauth->showInstanceChooser();
        expectView(QStringLiteral("AuthChooseInstance"));
        QSignalSpy databaseReset(m_fixture->registry->get<service::StoreService>().data(),
                                 &service::StoreService::databaseReset);
        click(QStringLiteral("cancelButton"));
        QTest::qWait(100);
        QCOMPARE(m_controller->view(), QStringLiteral("AuthChooseInstance"));
        QCOMPARE(databaseReset.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(databaseReset.count(), 1, 5000);
        expectView(QStringLiteral("NoCredentials"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->account()->storeState(), data::Account::StoreReady, 10000);
        setConnectionState(data::Account::ConnectionHandShake);
        QTRY_VERIFY_WITH_TIMEOUT(!m_controller->stateMachine(), 20000);
    }

    void resynchronizeIsDeferred()
    {
        m_fixture->account()->setSyncPercentage(70);
        QSignalSpy resynchronize(m_connection, &service::ConnectionService::resynchronize);
        QElapsedTimer timer;
        timer.start();
        m_controller->resynchronize();
        QCOMPARE(m_fixture->account()->syncPercentage(), quint16(0));
        QCOMPARE(resynchronize.count(), 0);
        QVERIFY(resynchronize.wait(10000));
        QVERIFY(timer.elapsed() >= 450);
    }
};

QTEST_MAIN(TstLoginController)
#include "tst_logincontroller.moc"
