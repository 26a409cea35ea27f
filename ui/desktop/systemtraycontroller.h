#pragma once

#include <QScopedPointer>

#include "ui/abstractcontroller.h"

namespace ui {

class SystemTrayControllerPrivate;

// The program's icon in the desktop's system tray with its context menu,
// kept in step with the account's store and connection states. Its slots are
// also how views and notifications bring the window forward and how the user
// quits the program.
class SystemTrayController : public AbstractController
{
    Q_OBJECT
public:
    SystemTrayController();
    ~SystemTrayController() override;

    // For tests and the desktop glue: the tray icon and its menu.
    QObject *trayIcon() const;
    QObject *menu() const;

public slots:
    void showTrayIcon();
    void openMainLayout();
    void onOpenWindow();
    void onDialAction();
    void onJournalAction();
    void onSearchAction();
    void onChangeStatusAction();
    void onQuitAction();

    void stop() override;
    void initController() override;

private:
    void updateMenu();

    QScopedPointer<SystemTrayControllerPrivate> d;
};

} // namespace ui
