#include "ui/actions/actionscontroller.h"

#include <QCommandLineOption>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

#include "data/account.h"
#include "data/actions/actioniconlist.h"
#include "data/actions/appaction.h"
#include "data/actions/urlaction.h"
#include "data/call/phonecalllist.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/toastservice.h"
#include "ui/actions/actionlist.h"
#include "ui/actions/actionslistproxymodel.h"
#include "ui/mainformcontroller.h"
#include "util/fileutil.h"

Q_LOGGING_CATEGORY(lcActionsController, "controller.ActionsController")

namespace ui {

const QString ActionsController::SettingsKey = QStringLiteral("client~actions");

namespace {

const QString kImportOption = QStringLiteral("importActions");
const QString kExportOption = QStringLiteral("exportActions");
constexpr int kToastMs = 5000;

struct IconRow
{
    const char *icon;
    const char *name;
};

// Indexed by data::Action::ActionIcon.
constexpr IconRow kIcons[] = {
        {"open_in_new", QT_TRANSLATE_NOOP("ui::ActionsController", "General")},
        {"account_circle", QT_TRANSLATE_NOOP("ui::ActionsController", "Account Circle")},
        {"email", QT_TRANSLATE_NOOP("ui::ActionsController", "Email")},
        {"alternate_email", QT_TRANSLATE_NOOP("ui::ActionsController", "Alternate email")},
        {"archive", QT_TRANSLATE_NOOP("ui::ActionsController", "Archive modern")},
        {"folder_open", QT_TRANSLATE_NOOP("ui::ActionsController", "Folder open")},
        {"bar_chart", QT_TRANSLATE_NOOP("ui::ActionsController", "Bar chart")},
        {"stacked_line_chart", QT_TRANSLATE_NOOP("ui::ActionsController", "Stacked line chart")},
        {"link", QT_TRANSLATE_NOOP("ui::ActionsController", "Link")},
        {"send_to_mobile", QT_TRANSLATE_NOOP("ui::ActionsController", "Send to mobile")},
        {"storage", QT_TRANSLATE_NOOP("ui::ActionsController", "Database")},
        {"keyboard_double_arrow_right", QT_TRANSLATE_NOOP("ui::ActionsController", "Send 1")},
        {"send", QT_TRANSLATE_NOOP("ui::ActionsController", "Send 2")},
        {"home", QT_TRANSLATE_NOOP("ui::ActionsController", "Home modern")},
        {"web", QT_TRANSLATE_NOOP("ui::ActionsController", "Web")},
        {"webhook", QT_TRANSLATE_NOOP("ui::ActionsController", "Webhook")},
        {"bookmarks", QT_TRANSLATE_NOOP("ui::ActionsController", "Bookmarks")},
        {"edit_note", QT_TRANSLATE_NOOP("ui::ActionsController", "Edit square")},
        {"calendar_month", QT_TRANSLATE_NOOP("ui::ActionsController", "Calendar month")},
        {"comment", QT_TRANSLATE_NOOP("ui::ActionsController", "Comment")},
        {"not_interested", QT_TRANSLATE_NOOP("ui::ActionsController", "Not interested")},
};
constexpr int kIconCount = int(std::size(kIcons));

const IconRow &iconRow(data::Action::ActionIcon icon)
{
    const int value = int(icon);
    return kIcons[value >= 0 && value < kIconCount ? value : 0];
}

struct Member
{
    QUuid id;
    QJsonObject json;
};

// The members of a stored or imported object that are actions, in the
// object's (ascending) order: a name that is no id or a value that is no
// object is skipped.
QList<Member> actionMembers(const QJsonObject &json)
{
    QList<Member> members;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const QUuid id = QUuid::fromString(it.key());
        if (id.isNull() || !it.value().isObject()) {
            qCWarning(lcActionsController) << "Skipping an entry that is no action:" << it.key();
            continue;
        }
        members.append({id, it.value().toObject()});
    }
    return members;
}

enum class ReadError {
    None,
    Folder,
    Missing,
    Open,
    Json
};

// Reads an action file; on failure logs what went wrong.
ReadError readActionFile(const QString &localPath, QJsonObject *json)
{
    const QFileInfo info(localPath);
    if (info.isDir()) {
        qCWarning(lcActionsController) << "Can't import actions. The specified path is not a file:" << localPath;
        return ReadError::Folder;
    }
    if (!info.exists()) {
        qCWarning(lcActionsController) << "File to import does not exist, filePath:" << localPath;
        return ReadError::Missing;
    }
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcActionsController) << "I/O error" << file.error() << file.errorString();
        return ReadError::Open;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcActionsController) << "Import actions failed, no valid json given";
        return ReadError::Json;
    }
    *json = document.object();
    return ReadError::None;
}

} // namespace

class ActionsControllerPrivate
{
public:
    QSharedPointer<service::SettingsStore> settings;
    QSharedPointer<MainFormController> mainForm;
    QSharedPointer<service::ToastService> toasts;
    ActionList list;
    ActionsListProxyModel *proxy = nullptr;
    ActionsListProxyModel *menuProxy = nullptr;
    data::action::ActionIconList *icons = nullptr;
    QWeakPointer<data::Action> selected;
    // Options of the command line, handled after the first restore.
    QString pendingExport;
    QString pendingImport;
    bool restoredOnce = false;
};

ActionsController::ActionsController() : d(new ActionsControllerPrivate)
{
    d->proxy = new ActionsListProxyModel(this);
    d->menuProxy = new ActionsListProxyModel(this);
}

// The actions go with the private data, before the QObject base deletes the
// remaining children (the actions among them would otherwise be deleted
// twice).
ActionsController::~ActionsController()
{
    d->menuProxy->setSourceModel(nullptr);
    d->proxy->setSourceModel(nullptr);
    d.reset();
}

bool ActionsController::configured() const
{
    return d->list.size() > 0;
}

ActionList *ActionsController::actions() const
{
    return &d->list;
}

ActionsListProxyModel *ActionsController::actionsProxyModel() const
{
    return d->proxy;
}

ActionsListProxyModel *ActionsController::actionsMenuProxyModel() const
{
    return d->menuProxy;
}

data::Action *ActionsController::favoriteAction() const
{
    return d->list.favoriteAction().data();
}

data::Action *ActionsController::secondAction() const
{
    return d->list.secondAction().data();
}

data::Action *ActionsController::selectedAction() const
{
    return d->selected.toStrongRef().data();
}

void ActionsController::configure()
{
    registry()->get<service::SettingsStore>();
    QCommandLineParser &parser = service::SettingsStore::commandLineParser();
    parser.addOption(QCommandLineOption(kImportOption, QStringLiteral("Import actions from the specified file."),
                                        kImportOption));
    parser.addOption(
            QCommandLineOption(kExportOption, QStringLiteral("Export actions to the specified file."), kExportOption));
}

void ActionsController::initController()
{
    d->settings = registry()->get<service::SettingsStore>();
    d->mainForm = registry()->get<MainFormController>();
    d->toasts = registry()->get<service::ToastService>();

    data::Account *account = this->account();
    connect(account->calls(), &data::call::PhonecallList::newPhonecallInitialized, this,
            &ActionsController::onNewPhonecallInitialized);
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    connect(&d->list, &ActionList::sizeChanged, this, [this] {
        emit favoriteActionChanged();
        emit secondActionChanged();
    });
    d->proxy->setSourceModel(&d->list);
    d->menuProxy->setSourceModel(&d->list);
    d->menuProxy->setFilterType(1);

    // Read from the command line only. Both run once the stored actions are
    // in: an export then holds them, and an import merges into them.
    d->pendingExport = d->settings->resolveValue(kExportOption, QString(), QString(), QString()).toString();
    d->pendingImport = d->settings->resolveValue(kImportOption, QString(), QString(), QString()).toString();
    if (account->storeState() == data::Account::StoreReady)
        onStoreReady();
}

void ActionsController::onStoreReady()
{
    restoreActions();
    if (!d->restoredOnce) {
        d->restoredOnce = true;
        handleStartOptions();
    }
}

void ActionsController::handleStartOptions()
{
    if (!d->pendingExport.isEmpty()) {
        qCDebug(lcActionsController) << "Exporting client actions to" << d->pendingExport;
        exportActions(std::exchange(d->pendingExport, QString()));
    }
    if (!d->pendingImport.isEmpty()) {
        qCDebug(lcActionsController) << "Importing client actions from" << d->pendingImport;
        importActions(std::exchange(d->pendingImport, QString()));
    }
}

void ActionsController::sortProxies()
{
    d->proxy->sort(0, Qt::AscendingOrder);
    d->menuProxy->sort(0, Qt::AscendingOrder);
}

void ActionsController::refreshMenu()
{
    d->menuProxy->invalidate();
    d->menuProxy->sort(0, Qt::AscendingOrder);
}

void ActionsController::emitListChanged()
{
    emit configuredChanged();
    emit favoriteActionChanged();
    emit secondActionChanged();
}

void ActionsController::saveActions()
{
    QJsonObject json;
    for (const data::ActionPtr &action : d->list.actions())
        json.insert(action->id().toString(), action->toJson());
    d->settings->setJsonObject(SettingsKey, json);
    refreshMenu();
    emitListChanged();
}

void ActionsController::resetActions()
{
    d->list.clear();
    d->settings->remove(SettingsKey);
    emitListChanged();
}

void ActionsController::restoreActions()
{
    const QJsonObject json = d->settings->jsonObject(SettingsKey);
    d->list.clear();
    for (const Member &member : actionMembers(json)) {
        const data::ActionPtr action = data::Action::fromJson(member.json, this);
        action->setId(member.id);
        d->list.addAction(action, true);
        sortProxies();
        connectAction(action);
    }
    emitListChanged();
}

void ActionsController::addAppAction(const QString &name, data::Action::ActionIcon icon, bool internal, bool external,
                                     bool team, const QString &appPath, const QString &appParameters)
{
    addNewAction(data::ActionPtr(new data::AppAction(name, icon, internal, external, team, 0, 2, true, false, appPath,
                                                     appParameters, QDateTime::currentDateTime(), this)));
}

void ActionsController::addUrlAction(const QString &name, data::Action::ActionIcon icon, bool internal, bool external,
                                     bool team, const QString &url)
{
    addNewAction(data::ActionPtr(new data::UrlAction(name, icon, internal, external, team, 0, 2, true, false, url,
                                                     QDateTime::currentDateTime(), this)));
}

void ActionsController::addNewAction(const data::ActionPtr &action)
{
    if (d->list.size() == 0)
        action->setFavorite(true);
    d->list.addAction(action, false);
    d->proxy->sort(0, Qt::AscendingOrder);
    refreshMenu();
    connectAction(action);
    setSelectedAction(action->id());
    if (selectedAction())
        d->mainForm->openActionPopup();
}

void ActionsController::setSelectedAction(const QUuid &id)
{
    const data::ActionPtr action = d->list.findAction(id);
    if (!action) {
        d->selected.clear();
        return;
    }
    d->selected = action;
    emit selectedActionChanged();
}

void ActionsController::connectAction(const data::ActionPtr &action)
{
    const QWeakPointer<data::Action> weak = action;
    data::Action *raw = action.data();
    connect(raw, &data::Action::doRemove, this, [this, weak](QUuid id) { onRemoveRequested(weak, id); });
    connect(raw, &data::Action::enabledChanged, this, [this] {
        refreshMenu();
        emit d->list.sizeChanged();
        saveActions();
    });
    connect(raw, &data::Action::favoriteChanged, this, [this, weak](bool favorite) {
        const data::ActionPtr flagged = weak.toStrongRef();
        if (favorite && flagged) {
            for (const data::ActionPtr &other : d->list.actions()) {
                if (other->id() != flagged->id())
                    other->setFavorite(false);
            }
        }
        refreshMenu();
        emit favoriteActionChanged();
        emit secondActionChanged();
    });
    connect(raw, &data::Action::actionFailed, this, [this, weak] {
        const data::ActionPtr failed = weak.toStrongRef();
        if (!failed)
            return;
        emit d->toasts->warning(lcActionsController(), tr("Failed to execute action '%1'").arg(failed->name()),
                                QString(), kToastMs);
    });
}

void ActionsController::onRemoveRequested(const QWeakPointer<data::Action> &weak, const QUuid &id)
{
    const data::ActionPtr action = weak.toStrongRef();
    if (!action)
        return;
    const bool wasFavorite = action->favorite();
    if (d->selected == weak)
        d->selected.clear();
    d->list.removeAction(id);
    const QList<data::ActionPtr> remaining = d->list.actions();
    if (remaining.size() == 1) {
        remaining.first()->setFavorite(true);
    } else if (remaining.size() > 1 && wasFavorite) {
        const auto enabled = std::find_if(remaining.cbegin(), remaining.cend(),
                                          [](const data::ActionPtr &candidate) { return candidate->enabled(); });
        (enabled != remaining.cend() ? *enabled : remaining.first())->setFavorite(true);
    }
    saveActions();
    refreshMenu();
}

void ActionsController::onNewPhonecallInitialized(data::call::PhonecallPtr phonecall)
{
    if (!phonecall)
        return;
    const bool team = !phonecall->from().isEmpty();
    const bool internal = !team && phonecall->internal();
    const bool external = !team && !phonecall->internal();
    const bool outbound = phonecall->outbound();

    runMatching(internal, external, team, 0, outbound, phonecall);

    const QWeakPointer<data::call::Phonecall> weak = phonecall;
    // A call may report its end more than once; its hang-up actions run once.
    auto hungUp = QSharedPointer<bool>::create(false);
    connect(phonecall.data(), &data::call::Phonecall::finished, this,
            [this, weak, hungUp, internal, external, team, outbound] {
                const data::call::PhonecallPtr call = weak.toStrongRef();
                if (!call || *hungUp)
                    return;
                *hungUp = true;
                runMatching(internal, external, team, 2, outbound, call);
            });
    connect(phonecall.data(), &data::call::Phonecall::stateChanged, this,
            [this, weak, internal, external, team, outbound] {
                const data::call::PhonecallPtr call = weak.toStrongRef();
                if (call && call->state() == data::call::Phonecall::Busy)
                    runMatching(internal, external, team, 1, outbound, call);
            });
}

void ActionsController::runMatching(bool internal, bool external, bool team, int callStateModeIdx, bool outbound,
                                    const data::call::PhonecallPtr &call)
{
    for (const data::ActionPtr &action : d->list.matchingActions(internal, external, team, callStateModeIdx, outbound))
        action->executeForCall(call);
}

data::action::ActionIconList *ActionsController::actionIcons() const
{
    if (!d->icons) {
        d->icons = new data::action::ActionIconList(account());
        for (int value = 0; value < kIconCount; ++value) {
            d->icons->append(
                    {QString::fromLatin1(kIcons[value].icon), data::Action::ActionIcon(value), tr(kIcons[value].name)});
        }
    }
    return d->icons;
}

QString ActionsController::getActionIcon(data::Action::ActionIcon icon) const
{
    return QString::fromLatin1(iconRow(icon).icon);
}

QString ActionsController::getActionIconName(data::Action::ActionIcon icon) const
{
    return tr(iconRow(icon).name);
}

void ActionsController::exportActions()
{
    exportActions(QString());
}

void ActionsController::exportActions(const QString &path)
{
    const QString localPath = util::FileUtil::toLocalPath(path);
    if (QFileInfo(localPath).isDir()) {
        qCWarning(lcActionsController) << "Can't export actions. A folder was specified instead of a file path:"
                                       << localPath;
        return;
    }
    QByteArray text = d->settings->value(SettingsKey, QByteArray()).toByteArray();
    if (text.isEmpty())
        text = QByteArrayLiteral("{}");
    // Replaces the file whole, or leaves it as it was.
    QSaveFile file(localPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        qCWarning(lcActionsController) << "I/O error" << file.error() << file.errorString();
        emit d->toasts->warning(lcActionsController(), tr("Could not export actions"),
                                QStringLiteral("exportActionsFailed"), kToastMs);
        return;
    }
    emit d->toasts->success(lcActionsController(),
                            tr("Exporting actions done, you can find the file in your selected directory"), QString(),
                            kToastMs);
}

void ActionsController::importActions(const QString &filePath)
{
    qCDebug(lcActionsController) << "Import actions from file" << filePath;
    QJsonObject json;
    QString failure;
    switch (readActionFile(util::FileUtil::toLocalPath(filePath), &json)) {
    case ReadError::None:
        break;
    case ReadError::Folder:
        return;
    case ReadError::Missing:
        failure = tr("Could not import actions, file does not exist");
        break;
    case ReadError::Open:
        failure = tr("Could not import actions, opening file failed");
        break;
    case ReadError::Json:
        failure = tr("Could not import actions, no valid json file");
        break;
    }
    if (!failure.isEmpty()) {
        emit d->toasts->warning(lcActionsController(), failure, QStringLiteral("importActionsFailed"), kToastMs);
        return;
    }
    mergeActions(json);
    saveActions();
    emit d->toasts->success(lcActionsController(), tr("Importing actions done."), QString(), kToastMs);
}

void ActionsController::mergeActions(const QJsonObject &json)
{
    const data::ActionPtr favorite = d->list.favoriteAction();
    const QUuid favoriteId = favorite ? favorite->id() : QUuid();
    const QList<Member> members = actionMembers(json);
    for (const Member &member : members) {
        if (d->list.findAction(member.id))
            d->list.removeAction(member.id);
        const data::ActionPtr action = data::Action::fromJson(member.json, this);
        action->setId(member.id);
        d->list.addAction(action, true);
        sortProxies();
        connectAction(action);
    }
    if (!members.isEmpty())
        emitListChanged();

    const QList<data::ActionPtr> actions = d->list.actions();
    if (!favorite) {
        if (!actions.isEmpty())
            actions.first()->setFavorite(true);
    } else if (const data::ActionPtr kept = d->list.findAction(favoriteId)) {
        kept->setFavorite(true);
    }
}

QString ActionsController::importQuestion(const QString &filePath) const
{
    QJsonObject json;
    if (readActionFile(util::FileUtil::toLocalPath(filePath), &json) != ReadError::None)
        return {};
    const QList<Member> members = actionMembers(json);
    if (members.isEmpty())
        return {};
    QStringList lines;
    for (const Member &member : members) {
        const data::ActionPtr action = data::Action::fromJson(member.json, nullptr);
        QString what;
        if (const auto *app = qobject_cast<data::AppAction *>(action.data()))
            what = tr("starts %1 %2").arg(app->appPath().toHtmlEscaped(), app->appParameters().toHtmlEscaped());
        else if (const auto *url = qobject_cast<data::UrlAction *>(action.data()))
            what = tr("opens %1").arg(url->url().toHtmlEscaped());
        const QString when = action->manual() || !action->enabled() ? tr("only by hand") : tr("automatically on calls");
        lines << QStringLiteral("<b>%1</b>: %2 (%3)").arg(action->name().toHtmlEscaped(), what, when);
    }
    return tr("The file holds these actions:") + QStringLiteral("<br>") + lines.join(QStringLiteral("<br>"))
           + QStringLiteral("<br>") + tr("Do you want to import them?");
}

} // namespace ui
