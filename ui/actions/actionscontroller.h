#pragma once

#include <QJsonObject>
#include <QScopedPointer>
#include <QString>
#include <QUuid>

#include "data/actions/action.h"
#include "data/actions/actioniconlist.h"
#include "data/call/phonecall.h"
#include "ui/abstractcontroller.h"
#include "ui/actions/actionlist.h"
#include "ui/actions/actionslistproxymodel.h"

namespace ui {

class ActionsControllerPrivate;

// The user's call actions: kept in the action list, stored under
// "client~actions", edited from the settings, run by hand from the call and
// journal views or automatically on call events, and moved between
// installations as JSON files.
class ActionsController : public AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool configured READ configured NOTIFY configuredChanged)
    Q_PROPERTY(ui::ActionList *actions READ actions CONSTANT)
    Q_PROPERTY(ui::ActionsListProxyModel *actionsProxyModel READ actionsProxyModel CONSTANT)
    Q_PROPERTY(ui::ActionsListProxyModel *actionsMenuProxyModel READ actionsMenuProxyModel CONSTANT)
    Q_PROPERTY(data::Action *favoriteAction READ favoriteAction NOTIFY favoriteActionChanged)
    Q_PROPERTY(data::Action *secondAction READ secondAction NOTIFY secondActionChanged)
    Q_PROPERTY(data::Action *selectedAction READ selectedAction NOTIFY selectedActionChanged)
    Q_PROPERTY(QString defaultActionsIcon READ defaultActionsIcon CONSTANT)

public:
    static const QString SettingsKey;

    ActionsController();
    ~ActionsController() override;

    bool configured() const;
    ActionList *actions() const;
    ActionsListProxyModel *actionsProxyModel() const;
    ActionsListProxyModel *actionsMenuProxyModel() const;
    data::Action *favoriteAction() const;
    data::Action *secondAction() const;
    data::Action *selectedAction() const;
    QString defaultActionsIcon() const { return QStringLiteral("open_in_new"); }

    Q_INVOKABLE data::action::ActionIconList *actionIcons() const;
    Q_INVOKABLE QString getActionIcon(data::Action::ActionIcon icon) const;
    Q_INVOKABLE QString getActionIconName(data::Action::ActionIcon icon) const;

    // The question the view asks before importing the file: each action's
    // name, its program and parameters or its address, and whether it runs
    // automatically, HTML-escaped. Empty when the file holds no valid
    // actions (the import then reports why).
    Q_INVOKABLE QString importQuestion(const QString &filePath) const;

public slots:
    void configure() override;
    void initController() override;

    void saveActions();
    void resetActions();
    void restoreActions();
    void addAppAction(const QString &name = QString(), data::Action::ActionIcon icon = data::Action::OpenInNew,
                      bool internal = false, bool external = false, bool team = false,
                      const QString &appPath = QString(), const QString &appParameters = QString());
    void addUrlAction(const QString &name = QString(), data::Action::ActionIcon icon = data::Action::OpenInNew,
                      bool internal = false, bool external = false, bool team = false, const QString &url = QString());
    void setSelectedAction(const QUuid &id);
    void exportActions(const QString &path);
    void exportActions();
    void importActions(const QString &filePath);
    void mergeActions(const QJsonObject &json);

signals:
    void configuredChanged();
    void favoriteActionChanged();
    void secondActionChanged();
    void selectedActionChanged();

private slots:
    void onNewPhonecallInitialized(data::call::PhonecallPtr phonecall);
    void onStoreReady();

private:
    void addNewAction(const data::ActionPtr &action);
    void connectAction(const data::ActionPtr &action);
    void onRemoveRequested(const QWeakPointer<data::Action> &action, const QUuid &id);
    void runMatching(bool internal, bool external, bool team, int callStateModeIdx, bool outbound,
                     const data::call::PhonecallPtr &call);
    void sortProxies();
    void refreshMenu();
    void emitListChanged();
    void handleStartOptions();

    QScopedPointer<ActionsControllerPrivate> d;
};

} // namespace ui
