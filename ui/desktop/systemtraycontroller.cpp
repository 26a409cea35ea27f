/*
 * Puts the client's icon and context menu into the system tray and turns menu choices into
 * requests to the main form. initController must run first: it fetches the main form, builds the
 * menu and wires up the signals, while the icon itself appears only when the registry reports that
 * it is initialized. From then on account signals drive the menu: the connection state decides
 * texts, tooltip and the dial and status entries, the store state decides the search entry. stop()
 * hides the icon and discards the menu, so code that touches an action later has to check its
 * pointer first.
 */
#include "systemtraycontroller.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include "data/account.h"
#include "data/chat/conversation.h"
#include "data/environment.h"
#include "service/registry.h"
#include "ui/mainformcontroller.h"
#include "util/serviceref.h"

Q_LOGGING_CATEGORY(lcSystemTray, "ui.SystemTrayController")

namespace ui {

class SystemTrayControllerPrivate
{
public:
    QSystemTrayIcon icon;
    util::ServiceRef<MainFormController> mainForm;
    // Without a parent: a menu owned by nobody but us, deleted in stop().
    QPointer<QMenu> menu;
    // The menu owns its actions. These pointers turn null when it is deleted, which is why
    // updateMenu tests each one before use.
    QPointer<QAction> windowAction;
    QPointer<QAction> dialAction;
    QPointer<QAction> searchAction;
    QPointer<QAction> statusAction;
    QPointer<QAction> quitAction;
    // Looks for a tray host that starts after the client (a session whose
    // panel comes up later, a restarted panel) until the icon is shown.
    QTimer trayWatch;
};

namespace {
// A lost connection still counts as connected here, so the menu keeps its dial and status entries
// during ConnectionLoss instead of falling back to "Sign in".
bool isConnected(data::Account::ConnectionStateEnum state)
{
    return state == data::Account::ConnectionSyncing || state == data::Account::ConnectionFastForward
           || state == data::Account::ConnectionLoss;
}
} // namespace

SystemTrayController::SystemTrayController() : d(new SystemTrayControllerPrivate) {}

SystemTrayController::~SystemTrayController()
{
    // Does nothing when the deferred deletion from stop() has already run, because the guarded
    // pointer is null by then.
    delete d->menu;
}

QObject *SystemTrayController::trayIcon() const
{
    // The icon is a member of the private object, so the caller must neither delete it nor keep
    // the pointer beyond the controller's life.
    return &d->icon;
}

QObject *SystemTrayController::menu() const
{
    // Null before initController and again once the menu has been deleted.
    return d->menu;
}

void SystemTrayController::initController()
{
    data::Account *acc = account();
    acc->environment()->setSystemTrayControllerAvailable(true);
    d->mainForm = registry()->get<MainFormController>();

    // RESOURCE_PATH has to be set on the application object before this runs; without it the path
    // shrinks to "/icon/client.svg".
    const QString resourcePath = qApp->property("RESOURCE_PATH").toString();
    d->icon.setIcon(QIcon(resourcePath + QStringLiteral("/icon/client.svg")));

    d->menu = new QMenu();
    d->windowAction = d->menu->addAction(tr("Sign in"));
    d->dialAction = d->menu->addAction(tr("Dial"));
    d->searchAction = d->menu->addAction(tr("Search"));
    d->statusAction = d->menu->addAction(tr("Change status"));
    d->quitAction = d->menu->addAction(tr("Quit"));
    d->dialAction->setVisible(false);
    d->searchAction->setVisible(false);
    d->statusAction->setVisible(false);
    connect(d->windowAction, &QAction::triggered, this, &SystemTrayController::onOpenWindow);
    connect(d->dialAction, &QAction::triggered, this, &SystemTrayController::onDialAction);
    connect(d->searchAction, &QAction::triggered, this, &SystemTrayController::onSearchAction);
    connect(d->statusAction, &QAction::triggered, this, &SystemTrayController::onChangeStatusAction);
    // Queued, so the slot runs from the event loop after the menu has finished delivering the
    // click.
    connect(d->quitAction, &QAction::triggered, this, &SystemTrayController::onQuitAction, Qt::QueuedConnection);
    d->icon.setContextMenu(d->menu);

    connect(&d->icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            onOpenWindow();
    });
    connect(registry(), &service::Registry::initialized, this, &SystemTrayController::showTrayIcon);
    // Once the environment is initialized, closing the last window leaves the program running in
    // the tray; before that, it ends the program.
    connect(acc->environment(), &data::Environment::isInitializedChanged, this,
            [this] { QGuiApplication::setQuitOnLastWindowClosed(!account()->environment()->isInitialized()); });
    // Search depends on the store alone, so updateMenu changes its text but not its visibility.
    connect(acc, &data::Account::storeStateChanged, this, [this] {
        if (d->searchAction)
            d->searchAction->setVisible(account()->storeState() == data::Account::StoreReady);
    });
    connect(acc, &data::Account::connectionStateChanged, this, &SystemTrayController::updateMenu);
}

void SystemTrayController::updateMenu()
{
    data::Account *acc = account();
    const bool connected = isConnected(acc->currentConnectionState());
    if (d->dialAction)
        d->dialAction->setVisible(connected);
    if (d->statusAction)
        d->statusAction->setVisible(connected);
    if (connected) {
        if (d->windowAction)
            d->windowAction->setText(tr("Show Window"));
        if (d->dialAction)
            d->dialAction->setText(tr("Dial"));
        if (d->searchAction)
            d->searchAction->setText(tr("Search"));
        if (d->statusAction)
            d->statusAction->setText(tr("Change status"));
        if (d->quitAction)
            d->quitAction->setText(tr("Quit"));
        // For example, user "u" on instance "main" and server "host" gives "u@main(host)".
        const data::Environment *env = acc->environment();
        d->icon.setToolTip(acc->username() + QLatin1Char('@') + env->loginDetailsInstanceName() + QLatin1Char('(')
                           + env->loginDetailsServer() + QLatin1Char(')'));
    } else {
        if (d->windowAction)
            d->windowAction->setText(tr("Sign in"));
        d->icon.setToolTip(QString());
    }
}

// Shows the icon, or polls for a tray every 2 seconds. If a tray appears 3 seconds after the first
// call, the timeout at 4 seconds finds it, stops the timer and shows the icon.
void SystemTrayController::showTrayIcon()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        d->trayWatch.stop();
        d->icon.setVisible(true);
        return;
    }
    if (!d->trayWatch.isActive()) {
        d->trayWatch.setInterval(2000);
        // The timer may be started again after it was stopped; the unique connection keeps a
        // second start from calling this slot twice per timeout.
        connect(&d->trayWatch, &QTimer::timeout, this, &SystemTrayController::showTrayIcon, Qt::UniqueConnection);
        d->trayWatch.start();
    }
}

// First step of the slots that lead to a particular view: the window is shown and its drawers
// closed before the view is requested.
void SystemTrayController::openMainLayout()
{
    emit d->mainForm->showMainForm();
    emit d->mainForm->closeAllDrawerIfNeccessary();
    d->mainForm->openMainLayout(QString());
}

void SystemTrayController::onOpenWindow()
{
    emit d->mainForm->showMainForm();
}

void SystemTrayController::onDialAction()
{
    openMainLayout();
    d->mainForm->openCall(QString());
}

void SystemTrayController::onJournalAction()
{
    openMainLayout();
    emit d->mainForm->openJournal();
}

void SystemTrayController::onSearchAction()
{
    openMainLayout();
    emit d->mainForm->openStart(false);
}

void SystemTrayController::onChangeStatusAction()
{
    openMainLayout();
    if (d->mainForm->appState() == QLatin1String("miniMode")) {
        account()->conversation()->closeConversation();
        emit d->mainForm->openView(QStringLiteral("RosterView"), QString());
    }
    // Deferred by 100 ms, so the menu is requested only after control has returned to the event
    // loop. With this object as context, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(100, this, [this] { emit d->mainForm->openStatusMenu(); });
}

void SystemTrayController::onQuitAction()
{
    // Connection changes during shutdown no longer reach updateMenu.
    disconnect(account(), &data::Account::connectionStateChanged, this, nullptr);
    qCInfo(lcSystemTray) << "App is closed from the ui";
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void SystemTrayController::stop()
{
    d->trayWatch.stop();
    d->icon.hide();
    if (d->menu)
        d->menu->deleteLater();
}

} // namespace ui
