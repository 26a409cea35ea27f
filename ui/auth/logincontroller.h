#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QString>

#include "ui/abstractcontroller.h"
#include "util/serviceref.h"

namespace service {
class ConnectionService;
class OAuthService;
class StoreService;
} // namespace service

namespace ui {

class MainFormController;

// Decides which login view the login pane shows ("auth/" + view + ".qml")
// and drives the browser sign-in from the user's steps through the views.
// The views' state machine exists only while the account asks for
// credentials; the views move it by emitting this controller's signals.
class LoginController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool authActive READ authActive NOTIFY authActiveChanged)
    Q_PROPERTY(QString view READ view WRITE setView NOTIFY viewChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY failureMessageChanged)

public:
    LoginController();
    ~LoginController() override;

    bool authActive() const;
    QString view() const { return m_view; }
    void setView(const QString &view);
    // Why the last sign-in ended without a token; shown by "AuthFailure".
    QString failureMessage() const { return m_failureMessage; }
    // The running machine, null when none; for tests.
    QStateMachine *stateMachine() const { return m_machine; }

public slots:
    void configure() override;
    void initController() override;
    void reset();
    void resynchronize();
    void startAuth();
    void cancelAuth();

signals:
    void authActiveChanged();
    void viewChanged();
    void onNextState();
    void onCancel();
    void onAuthFailure();
    void onAuthInvalid();
    void onConfigureProxySettings();
    void onProxyConfigured();
    void onAuthChooseInstance();
    void onEnvInvalid();
    void onAuthNoInstance();
    void login();
    void failureMessageChanged();

private slots:
    void onAuthActiveChanged();

private:
    void setupStateMachine(bool invalid);
    void onConnectionStateChanged();

    util::ServiceRef<service::ConnectionService> m_connectionService;
    util::ServiceRef<service::StoreService> m_storeService;
    util::ServiceRef<MainFormController> m_mainFormController;
    util::ServiceRef<service::OAuthService> m_oauthService;
    QPointer<QStateMachine> m_machine;
    QString m_view = QStringLiteral("NoCredentials");
    QString m_failureMessage;
};

} // namespace ui
