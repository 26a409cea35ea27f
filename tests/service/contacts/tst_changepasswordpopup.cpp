// The password popup: the mismatch toast, the request it hands to the
// account and its reaction to the request's outcome.
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include "data/account.h"
#include "ui/mainformcontroller.h"
#include "ui/vesmortheme.h"
#include "util/ui/callback.h"

namespace {

// Stands in for the toast controller the popup reports to.
class ToastRecorder : public QObject
{
    Q_OBJECT
public:
    // Joining the three arguments into one string lets a single list comparison check the object,
    // the text, the tag and the number of toasts. The duration is not recorded.
    QStringList warnings;
    Q_INVOKABLE void warningQml(const QString &objectName, const QString &message, const QString &tag = QString(),
                                int = 5000)
    {
        warnings << QStringLiteral("%1|%2|%3").arg(objectName, message, tag);
    }
};

} // namespace

// The real popup runs in a QML engine while this class plays the account's side: it catches the
// password request, keeps its callback and later emits the outcome itself.
class TstChangePasswordPopup : public QObject
{
    Q_OBJECT

    data::AccountPtr m_account;
    ToastRecorder m_toasts;
    // The window's theme and size the popup is drawn in.
    std::unique_ptr<ui::VesmorTheme> m_theme;
    std::unique_ptr<ui::MainFormController> m_mainForm;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QObject *m_popup = nullptr;
    QStringList m_requests;
    // The popup's side may delete the callback, so a guarded pointer is kept; it turns null then,
    // which the success test checks before emitting.
    QPointer<util::ui::Callback> m_callback;

    // The search goes by objectName through all descendants, so the names passed in must match
    // those in the popup's QML.
    QObject *child(const char *name) const { return m_popup->findChild<QObject *>(QString::fromLatin1(name)); }

    void enter(const QString &first, const QString &second)
    {
        // Setting the properties and invoking the signal avoids mouse and key events. The handlers
        // run before invokeMethod returns, so callers can check requests and toasts at once.
        child("newPassword")->setProperty("text", first);
        child("confirmPassword")->setProperty("text", second);
        QMetaObject::invokeMethod(child("changePasswordButton"), "clicked");
    }

private slots:
    void initTestCase()
    {
        // Types must be registered before an engine loads QML that imports them, and once per
        // process is enough.
        qmlRegisterType<util::ui::Callback>("net.vesmor.callback", 1, 0, "Callback");
        ui::VesmorTheme::registerQmlType();
    }

    void init()
    {
        m_account = data::Account::create();
        m_requests.clear();
        m_toasts.warnings.clear();
        // The connection ends with this test's account, so nothing piles up between tests.
        connect(m_account.data(), &data::Account::doChangePassword, this,
                [this](const QString &password, util::ui::Callback *callback) {
                    m_requests << password;
                    m_callback = callback;
                });
        m_theme = std::make_unique<ui::VesmorTheme>();
        m_mainForm = std::make_unique<ui::MainFormController>();
        m_mainForm->setWidth(400);
        m_mainForm->setHeight(600);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Context properties have to be in place before loadData, because bindings are evaluated
        // while the document loads.
        m_engine->rootContext()->setContextProperty(QStringLiteral("account"), m_account.data());
        m_engine->rootContext()->setContextProperty(QStringLiteral("VesmorTheme"), m_theme.get());
        m_engine->rootContext()->setContextProperty(QStringLiteral("MainFormController"), m_mainForm.get());
        m_engine->rootContext()->setContextProperty(QStringLiteral("ToastController"), &m_toasts);
        m_engine->loadData(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 400; height: 600
    property var popup: loader.item
    Loader { id: loader; source: "file:)"
                           + QByteArray(VX_VIEW_DIR) + R"(/roster/ChangePasswordPopup.qml" }
})");
        QCOMPARE(m_engine->rootObjects().size(), 1);
        // The loader is not asynchronous and reads a local file, so its item is already there.
        m_popup = m_engine->rootObjects().first()->property("popup").value<QObject *>();
        QVERIFY(m_popup);
        QMetaObject::invokeMethod(m_popup, "open");
        // A popup counts as opened only once its enter transition has finished, hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(m_popup->property("opened").toBool(), 20000);
    }

    void cleanup()
    {
        // The engine goes first, since its bindings still refer to the objects released after it.
        m_engine.reset();
        m_mainForm.reset();
        m_theme.reset();
        m_account.reset();
    }

    void differingEntriesSendNothing()
    {
        enter(QStringLiteral("Secret123"), QStringLiteral("Secret124"));
        QVERIFY(m_requests.isEmpty());
        QCOMPARE(m_toasts.warnings,
                 QStringList{QStringLiteral("ChangePasswordPopup|Passwords do not match|passwordsNotMatch")});
        QVERIFY(m_popup->property("visible").toBool());
    }

    void successClosesAndClears()
    {
        enter(QStringLiteral("Secret123"), QStringLiteral("Secret123"));
        QCOMPARE(m_requests, QStringList{QStringLiteral("Secret123")});
        QVERIFY(m_callback);
        QVERIFY(m_toasts.warnings.isEmpty());
        // Failure and then success are emitted on the same callback. The short wait gives a
        // wrongly started close time to show.
        emit m_callback->failure(QStringLiteral("refused"));
        QTest::qWait(50);
        QVERIFY2(m_popup->property("visible").toBool(), "a refusal leaves the popup open");
        emit m_callback->success();
        QTRY_VERIFY_WITH_TIMEOUT(!m_popup->property("visible").toBool(), 20000);
        QCOMPARE(child("newPassword")->property("text").toString(), QString());
        QCOMPARE(child("confirmPassword")->property("text").toString(), QString());
    }
};

QTEST_MAIN(TstChangePasswordPopup)
#include "tst_changepasswordpopup.moc"
