/*
 * Starts the Qt Quick Test runner with real controllers behind the QML views. Once the application
 * exists, the setup object chooses the style and builds a UiFixture; when an engine is ready, it
 * publishes controllers, the account and itself as context properties. QML cases then drive the
 * fixture through TestHelper. The fixture is one shared object, so toasts, theme and connection
 * state carry over between cases unless reset.
 */
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "../ui/uifixture.h"
#include "service/settingsstore.h"
#include "ui/textconverter.h"
#include "ui/toastmodel.h"

Q_LOGGING_CATEGORY(lcQmlTest, "test.Qml")

// Runs the QML test cases of the views with the shell's controllers
// published to the test engine, the style "vesmor" and the resources.
class Setup : public QObject
{
    Q_OBJECT
public:
    // Registers the resources explicitly, which is needed when they are linked in from a static
    // library.
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    // Quick Test calls this before it loads any QML, and the style has to be chosen by then.
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->add(new ui::TextConverter(), 90);
        m_fixture->start();
        m_fixture->get<ui::MainFormController>()->setWidth(1000);
        m_fixture->get<ui::MainFormController>()->setHeight(700);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext *root = engine->rootContext();
        for (const char *name :
             {"VesmorTheme", "MainFormController", "ToastController", "UILoader", "TextConverter"}) {
            // Each name is both the object name searched for in the registry and the identifier
            // QML sees; one that is not found gives a null property.
            QObject *controller = m_fixture->registry->findChild<QObject *>(QString::fromLatin1(name));
            root->setContextProperty(QString::fromLatin1(name), controller);
        }
        root->setContextProperty(QStringLiteral("account"), m_fixture->account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    // Deletes the fixture before m_dir goes away and removes the directory the fixture was given.
    void cleanupTestCase() { delete m_fixture; }

    // Raises a toast the way a service does.
    Q_INVOKABLE void raise(int type, const QString &message, int interval)
    {
        auto controller = m_fixture->get<ui::ToastController>();
        // 1 and any unlisted number raise an info toast.
        switch (type) {
        case 0: controller->success(lcQmlTest(), message, QString(), interval); break;
        case 2: controller->warning(lcQmlTest(), message, QString(), interval); break;
        case 3: controller->error(lcQmlTest(), message, QString(), interval); break;
        default: controller->info(lcQmlTest(), message, QString(), interval); break;
        }
    }

    Q_INVOKABLE void addRestartToast(const QString &text)
    {
        m_fixture->get<ui::ToastController>()->addRestartToast(text);
    }

    Q_INVOKABLE int toastCount() const { return m_fixture->get<ui::ToastController>()->toasts()->rowCount(); }

    // Goes through the account's signal and does not touch the toast model itself.
    Q_INVOKABLE void clearToasts() { emit m_fixture->account()->clearData(); }

    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_fixture->get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }

    Q_INVOKABLE void setSyncing(bool syncing)
    {
        m_fixture->account()->setConnectionState(syncing ? data::Account::ConnectionSyncing
                                                         : data::Account::ConnectionFastForward);
    }

    Q_INVOKABLE void setConnectionState(int state)
    {
        // The number is cast unchecked, so the QML case must pass one of the enum's values.
        m_fixture->account()->setConnectionState(data::Account::ConnectionStateEnum(state));
    }

    Q_INVOKABLE void setRecentEmojis(const QStringList &emojis)
    {
        m_fixture->settings()->setStringList(QStringLiteral("client~recentEmojis"), emojis);
    }

    Q_INVOKABLE void setWidth(int width) { m_fixture->get<ui::MainFormController>()->setWidth(width); }

private:
    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml, Setup)
#include "tst_qml.moc"
