/*
 * Turns messages from the toast service, from QML and from the conversation into toasts in one
 * model, which four proxies filter. The constructor builds model and proxies; initController wires
 * them up and connects the service, so service messages arrive only after it has run. The methods
 * named after a severity go through addToast, while custom and restart toasts are built separately
 * with their own QML file. Each path logs a new toast, colours it by type and inserts it into the
 * model; removal goes by id or tag.
 */
#include "toastcontroller.h"

#include <QColor>

#include "data/account.h"
#include "data/chat/conversation.h"
#include "service/registry.h"
#include "service/toastservice.h"
#include "ui/toastmodel.h"
#include "ui/toastproxymodel.h"
#include "ui/vesmortheme.h"

Q_LOGGING_CATEGORY(lcToastController, "controller.ToastController")

namespace ui {

using data::ui::Toast;

namespace {
const QString kRestartTag = QStringLiteral("RestartToast");
}

ToastController::ToastController()
    : m_model(new ToastModel(this)), m_critical(new ToastProxyModel(this)), m_error(new ToastProxyModel(this)),
      m_info(new ToastProxyModel(this)), m_infinite(new ToastProxyModel(this))
{}

ToastController::~ToastController() = default;

// An unknown type yields a colour name instead of a "#rrggbb" value, so users of the result must
// accept both forms.
QString ToastController::colorForType(int type)
{
    switch (type) {
    case Toast::Success:
        return VesmorTheme::highlightGreen().name();
    case Toast::Info:
        return VesmorTheme::highlightBlue1().name();
    case Toast::Warning:
        return VesmorTheme::highlightYellow().name();
    case Toast::Error:
    case Toast::Critical:
        return VesmorTheme::highlightRed().name();
    default:
        return QStringLiteral("grey");
    }
}

// Needs an account with a conversation, as both are used right away for connections.
void ToastController::initController()
{
    m_theme = registry()->get<VesmorTheme>();
    m_toastService = registry()->get<service::ToastService>();

    const std::pair<ToastProxyModel *, ToastProxyModel::FilterMode> proxies[] = {
            {m_critical, ToastProxyModel::Critical},
            {m_error, ToastProxyModel::Error},
            {m_info, ToastProxyModel::Info},
            {m_infinite, ToastProxyModel::Infinite},
    };
    for (const auto &[proxy, mode] : proxies) {
        proxy->setSourceModel(m_model);
        proxy->setFilterMode(mode);
    }

    connect(account(), &data::Account::clearData, this, &ToastController::onClearData);
    connect(account()->conversation(), &data::Conversation::couldNotSendFiles, this,
            &ToastController::onCouldNotSendFiles);

    auto *service = m_toastService.data();
    connect(service, &service::ToastService::info, this,
            qOverload<const QLoggingCategory &, const QString &, const QString &, int>(&ToastController::info));
    connect(service, &service::ToastService::success, this,
            qOverload<const QLoggingCategory &, const QString &, const QString &, int>(&ToastController::success));
    connect(service, &service::ToastService::warning, this,
            qOverload<const QLoggingCategory &, const QString &, const QString &, int>(&ToastController::warning));
    connect(service, &service::ToastService::error, this,
            qOverload<const QLoggingCategory &, const QString &, const QString &, int, bool>(&ToastController::error));
    connect(service, &service::ToastService::critical, this,
            qOverload<const QLoggingCategory &, const QString &, const QString &, int, bool>(
                    &ToastController::critical));
    // The signal carries no options, so the lambda fills in an empty map. With this as context
    // object, the connection ends when the controller is destroyed.
    connect(service, &service::ToastService::addCustomToast, this,
            [this](const QLoggingCategory &category, Toast::ToastType type, const QString &message, int interval,
                   const QString &qmlPath, const QString &tag, bool persistent) {
                addCustomToast(category, type, message, interval, qmlPath, tag, QVariantMap(), persistent);
            });
    connect(service, &service::ToastService::removeByTag, this, &ToastController::removeByTag);
    // Comes last so that whatever the service sends once it is attached finds its slots connected.
    service->attachController();
}

void ToastController::onCouldNotSendFiles(const QStringList &unsendableFiles)
{
    // One toast names all files: "a.txt" and "b.txt" give "Can not send a.txt, b.txt". It has no
    // tag, so a second failure adds a second toast.
    warning(lcToastController(), tr("Can not send %1").arg(unsendableFiles.join(QStringLiteral(", "))), QString(),
            5000);
}

void ToastController::success(const QLoggingCategory &c, const QString &m, const QString &t, int i)
{
    addToast(c, Toast::Success, m, i, t, {}, false, {});
}

void ToastController::info(const QLoggingCategory &c, const QString &m, const QString &t, int i)
{
    addToast(c, Toast::Info, m, i, t, {}, false, {});
}

void ToastController::warning(const QLoggingCategory &c, const QString &m, const QString &t, int i)
{
    addToast(c, Toast::Warning, m, i, t, {}, false, {});
}

// Unlike the milder severities, errors and criticals accept a persistent flag p; with it the toast
// survives onClearData.
void ToastController::error(const QLoggingCategory &c, const QString &m, const QString &t, int i, bool p)
{
    addToast(c, Toast::Error, m, i, t, {}, p, {});
}

void ToastController::critical(const QLoggingCategory &c, const QString &m, const QString &t, int i, bool p)
{
    addToast(c, Toast::Critical, m, i, t, {}, p, {});
}

// The QML variants take the caller's name in o, which is used only in the log line, and log under
// this controller's own category.
void ToastController::successQml(const QString &o, const QString &m, const QString &t, int i)
{
    addToast(lcToastController(), Toast::Success, m, i, t, {}, false, o);
}

void ToastController::infoQml(const QString &o, const QString &m, const QString &t, int i)
{
    addToast(lcToastController(), Toast::Info, m, i, t, {}, false, o);
}

void ToastController::warningQml(const QString &o, const QString &m, const QString &t, int i)
{
    addToast(lcToastController(), Toast::Warning, m, i, t, {}, false, o);
}

void ToastController::errorQml(const QString &o, const QString &m, const QString &t, int i)
{
    addToast(lcToastController(), Toast::Error, m, i, t, {}, false, o);
}

void ToastController::criticalQml(const QString &o, const QString &m, const QString &t, int i)
{
    addToast(lcToastController(), Toast::Critical, m, i, t, {}, false, o);
}

void ToastController::addToast(const QLoggingCategory &category, int type, const QString &message, int interval,
                               const QString &tag, const QVariantMap &options, bool persistent, const QString &caller)
{
    // A new toast replaces earlier ones with its tag. The check for an empty tag matters:
    // removeByTag would otherwise match the toasts that have no tag and remove unrelated messages.
    if (!tag.isEmpty())
        removeByTag(tag);
    logToast(category, type, message, caller);
    auto toast = data::ui::ToastPtr::create(tag, message, interval, type, options, this);
    // Colour, path and flag are set before insertToast, so the model and its proxies do not
    // receive a half-prepared toast. Success, Info and Warning toasts that are not persistent keep
    // the path they were created with.
    toast->setColor(colorForType(type));
    if (type == Toast::Error || type == Toast::Critical || persistent)
        toast->setQmlPath(QStringLiteral("vxComponents/ErrorToast.qml"));
    toast->setPersistent(persistent);
    m_model->insertToast(toast);
}

// Differs from addToast in that qmlPath is used whatever the type, so a custom error does not get
// ErrorToast.qml by itself.
void ToastController::addCustomToast(const QLoggingCategory &category, Toast::ToastType type, const QString &message,
                                     int interval, const QString &qmlPath, const QString &tag,
                                     const QVariantMap &options, bool persistent)
{
    if (!tag.isEmpty())
        removeByTag(tag);
    logToast(category, type, message, QString());
    auto toast = data::ui::ToastPtr::create(tag, message, interval, type, options, this);
    toast->setColor(colorForType(type));
    toast->setQmlPath(qmlPath);
    toast->setPersistent(persistent);
    m_model->insertToast(toast);
}

void ToastController::logToast(const QLoggingCategory &category, int type, const QString &message,
                               const QString &caller)
{
    // A caller "Foo" gives the prefix "[Toast QML:Foo]", no caller gives "[Toast]". Warnings are
    // logged at info level; only Error and Critical go out as critical.
    const QString prefix = caller.isEmpty() ? QStringLiteral("[Toast]") : QStringLiteral("[Toast QML:%1]").arg(caller);
    if (type == Toast::Error || type == Toast::Critical)
        qCCritical(category).noquote() << prefix << message;
    else
        qCInfo(category).noquote() << prefix << message;
}

// Keeps a single restart toast: a second call only changes the text of the one already in the
// model, without logging or inserting again.
void ToastController::addRestartToast(const QString &restartText)
{
    for (const auto &toast : m_model->toastList()) {
        if (toast->tag() == kRestartTag) {
            toast->setMessage(restartText);
            return;
        }
    }
    logToast(lcToastController(), Toast::Info, restartText, QString());
    auto toast = data::ui::ToastPtr::create(kRestartTag, restartText, -1, Toast::Info, QVariantMap(), this);
    toast->setColor(colorForType(Toast::Info));
    toast->setQmlPath(QStringLiteral("vxComponents/RestartToast.qml"));
    // Not persistent, so onClearData takes it away as well.
    toast->setPersistent(false);
    m_model->insertToast(toast);
}

void ToastController::removeRestartToast()
{
    removeByTag(kRestartTag);
}

void ToastController::removeAndroidPermissionToasts()
{
    QUuid last;
    for (const auto &toast : m_model->toastList()) {
        if (toast->tag().startsWith(QLatin1String("android.permission")))
            last = toast->id();
    }
    if (!last.isNull())
        removeById(last);
}

void ToastController::removeById(const QUuid &id)
{
    // The index in this copy serves as the model's row, so toastList must keep the order of the
    // rows. The search ends at the first match, as later rows shift after the removal. An unknown
    // id changes nothing.
    const auto list = m_model->toastList();
    for (int row = 0; row < list.size(); ++row) {
        if (list.at(row)->id() == id) {
            m_model->removeToastAt(row);
            return;
        }
    }
}

void ToastController::removeByTag(const QString &tag)
{
    for (const auto &toast : m_model->toastList()) {
        if (toast->tag() == tag)
            removeById(toast->id());
    }
}

void ToastController::onClearData()
{
    // Ids are gathered first and removed afterwards, so the list is not changed while it is
    // walked. Persistent toasts stay.
    QList<QUuid> ids;
    for (const auto &toast : m_model->toastList()) {
        if (!toast->persistent())
            ids.append(toast->id());
    }
    for (const QUuid &id : ids)
        removeById(id);
}

} // namespace ui
