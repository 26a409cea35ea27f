/*
 * Prepares the application in which the QML test cases run. Qt Quick Test calls
 * applicationAvailable() once the application object exists, and that builds the fixture with its
 * controllers. qmlEngineAvailable() then publishes those controllers, the account and the Setup
 * object as context properties, so it relies on the fixture being there. The QML cases drive the
 * account and the update controller through the invokable methods and read back toasts and
 * settings.
 */
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "../ui/uifixture.h"
#include "data/ui/toast.h"
#include "service/transportstatemachine.h"
#include "ui/textconverter.h"
#include "ui/toastmodel.h"
#include "ui/updatecontroller.h"
#include "ui/vxhttpupdatedownloader.h"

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
    // Resources linked in from a static library register themselves only through this macro. It
    // cannot be used inside a namespace, and Setup is in none.
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        // The system picked the port for the listening server. It is read before close(), because
        // a closed server reports port 0.
        vx::VXHttpUpdateDownloader::setServiceUrlForTesting(
            QStringLiteral("https://127.0.0.1:%1").arg(closed.serverPort()));
        closed.close();
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::TextConverter(), 90);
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
            // The lookup goes by objectName. A name without a match yields a null pointer, which
            // QML sees as a null property.
            QObject *controller = m_fixture->registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), m_fixture->account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    // Deleted here, while m_dir, on whose path the fixture was built, still exists.
    void cleanupTestCase() { delete m_fixture; }

    Q_INVOKABLE void setOnline(bool online)
    {
        m_fixture->account()->setConnectionState(online ? data::Account::ConnectionSyncing
                                                        : data::Account::ConnectionDisconnected);
    }
    // The answer of the update service to a channel test.
    Q_INVOKABLE void answerChannel(bool exists, const QString &channel) { emit m_controller->channelChecked(exists, channel); }
    // One entry per toast, the tag and the text joined by a bar, such as "tag|message".
    Q_INVOKABLE QStringList toastMessages() const
    {
        QStringList messages;
        for (const data::ui::ToastPtr &toast : m_fixture->get<ui::ToastController>()->toasts()->toastList())
            messages.append(toast->tag() + QLatin1Char('|') + toast->message());
        return messages;
    }
    // Goes through the account's signal, so whatever else is connected to clearData reacts too.
    Q_INVOKABLE void clearToasts() { emit m_fixture->account()->clearData(); }
    Q_INVOKABLE QString storedChannel() const
    {
        return m_fixture->settings()->value(QStringLiteral("update~channel")).toString();
    }

private:
    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    ui::UpdateController *m_controller = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_updateviews, Setup)
#include "tst_updateviews.moc"
#include "../support/headless.h"
