/*
 * Runs QML test cases for the update views against live controllers held by one fixture.
 * applicationAvailable() builds and starts the fixture before there is a QML engine,
 * qmlEngineAvailable() then hands its controllers to the root context, and cleanupTestCase()
 * deletes it. The QML cases call back through the context name TestHelper, which is this object,
 * to change the connection state, imitate service answers and read toasts or stored settings.
 */
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "../../ui/uifixture.h"
#include "data/toast.h"
#include "mountns.h"
#include "service/connection/transportstatemachine.h"
#include "ui/desktop/renderercontroller.h"
#include "ui/textconverter.h"
#include "ui/toastmodel.h"
#include "ui/updates/updatecontroller.h"
#include "ui/updates/vxhttpupdatedownloader.h"

namespace {

// The connection state machine without the connection layer.
using HeadlessTransportStateMachine = vxtest::Headless<service::TransportStateMachine>;

} // namespace

// Runs the QML test cases of the update views on the shell's controllers
// and the update controller; the update service is a closed local port, so
// every check it is asked for fails at once.
class Setup : public QObject
{
    Q_OBJECT
public:
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        // The style has to be chosen before QML that imports Qt Quick Controls is loaded, so it is
        // set here and not with the engine.
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        // The desktop program's type that the advanced settings' renderer
        // choice names.
        qmlRegisterUncreatableType<ui::RendererController>("net.vesmor.rendererMode", 1, 0, "RendererMode",
                                                           QStringLiteral("not creatable"));
        // listen() without a port number takes a free one from the system. The port must be read
        // before close(), because serverPort() returns 0 afterwards.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        vx::VXHttpUpdateDownloader::setServiceUrlForTesting(
                QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort()));
        closed.close();
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::TextConverter(), 90);
        // The cast makes add() work with the base type instead of the headless wrapper.
        m_fixture->add(static_cast<service::TransportStateMachine *>(new HeadlessTransportStateMachine()), 85);
        m_controller = m_fixture->add(new ui::UpdateController(), 100);
        m_fixture->start();
        m_fixture->get<ui::MainFormController>()->setWidth(1000);
        m_fixture->get<ui::MainFormController>()->setHeight(700);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext *root = engine->rootContext();
        for (const char *name : {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "ClientController",
                                 "PlatformController", "TextConverter", "UpdateController"}) {
            // Each name must equal the object name of an object below the registry. findChild()
            // gives null for a wrong name, and the error then shows only when a QML case uses the
            // property.
            QObject *controller = m_fixture->registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), m_fixture->account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    void cleanupTestCase() { delete m_fixture; }

    Q_INVOKABLE void setOnline(bool online)
    {
        // Online stands for the syncing state here, not for a finished connection.
        m_fixture->account()->setConnectionState(online ? data::Account::ConnectionSyncing
                                                        : data::Account::ConnectionDisconnected);
    }
    // The answer of the update service to a channel test.
    Q_INVOKABLE void answerChannel(bool exists, const QString &channel)
    {
        // Emits the controller's own signal from outside, so its listeners react without any
        // request being sent.
        emit m_controller->channelChecked(exists, channel);
    }
    Q_INVOKABLE QStringList toastMessages() const
    {
        QStringList messages;
        for (const data::ui::ToastPtr &toast : m_fixture->get<ui::ToastController>()->toasts()->toastList())
            messages.append(toast->tag() + QLatin1Char('|') + toast->message());
        return messages;
    }
    // Leaves the toast model alone and emits the account's signal, so every other listener of
    // clearData reacts too.
    Q_INVOKABLE void clearToasts() { emit m_fixture->account()->clearData(); }
    Q_INVOKABLE QString storedChannel() const
    {
        return m_fixture->settings()->value(QStringLiteral("update~channel")).toString();
    }

    // Inside the test's own mount namespace only: an Ubuntu
    // "/etc/os-release" bound over the host's (or the host's again), then
    // the controller's state read anew as after a connection.
    Q_INVOKABLE bool canChangeSystem() const { return vxtest::inMountNamespace(); }
    Q_INVOKABLE bool setSupportedSystem(bool supported)
    {
        const QString target = QStringLiteral("/etc/os-release");
        // An earlier bind is undone first, so binds never stack up and a second call with true
        // still leaves just one. If the unmount fails, m_bound stays true and the next call tries
        // again.
        if (m_bound) {
            if (!vxtest::unmount(target))
                return false;
            m_bound = false;
        }
        if (supported) {
            QFile file(m_dir.filePath(QStringLiteral("os-release")));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            file.write("NAME=\"Ubuntu\"\nID=ubuntu\nVERSION_ID=\"22.04\"\n");
            // Closed before the bind so that the buffered text is in the file when the controller
            // reads it.
            file.close();
            QString error;
            if (!vxtest::bindMount(file.fileName(), target, false, &error)) {
                qWarning() << error;
                return false;
            }
            m_bound = true;
        }
        m_controller->onStoreReady();
        return true;
    }
    Q_INVOKABLE void setStoredAutoUpdate(bool enabled)
    {
        m_fixture->settings()->setBool(QStringLiteral("update~autoUpdateEnabled"), enabled);
    }
    Q_INVOKABLE QString storedAutoUpdate() const
    {
        return m_fixture->settings()->value(QStringLiteral("update~autoUpdateEnabled")).toString();
    }

private:
    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    ui::UpdateController *m_controller = nullptr;
    bool m_bound = false;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_updateviews, Setup)
#include "../../support/headless.h"
#include "tst_updateviews.moc"
