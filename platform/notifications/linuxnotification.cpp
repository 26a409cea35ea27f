/*
 * Delivers notifications to the desktop service over the session bus and withdraws them again.
 * show() collects the texts of the concrete kind, adapts the body to what the service can display
 * and sends them in one Notify call. The id in the reply ties the rest together: a later show()
 * replaces that notification, close() withdraws it, and the kinds match incoming action reports
 * against it. An id of 0 means that there is nothing to replace or withdraw.
 */
#include "linuxnotification.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>

#include <optional>

Q_LOGGING_CATEGORY(lcLinuxNotification, "ui.LinuxNotification")

namespace ui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The service's capabilities, asked once per owner of the service name: each
// D-Bus call here blocks the GUI thread, and the answer only changes when
// another service takes the name.
class ServiceCapabilities : public QObject
{
public:
    // The object belongs to the application and dies with it. The QPointer turns null then, so a
    // later call builds a new object instead of returning a dangling one.
    static ServiceCapabilities *instance()
    {
        static QPointer<ServiceCapabilities> self;
        if (!self) {
            self = new ServiceCapabilities(QCoreApplication::instance());
        }
        return self;
    }

    // Nothing when the service could not be asked.
    std::optional<QStringList> capabilities()
    {
        // A separate flag is needed because an empty list is a valid answer. A failed call leaves
        // it unset, so the next notification asks again.
        if (m_known)
            return m_capabilities;
        QDBusMessage call =
                QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
        const QDBusReply<QStringList> reply = QDBusConnection::sessionBus().call(call);
        if (!reply.isValid())
            return std::nullopt;
        m_capabilities = reply.value();
        m_known = true;
        return m_capabilities;
    }

    void reset()
    {
        m_known = false;
        m_capabilities.clear();
    }

private:
    explicit ServiceCapabilities(QObject *parent) : QObject(parent)
    {
        // Fires when the service name gains, loses or changes its owner, so a restarted service is
        // asked afresh.
        auto *watcher = new QDBusServiceWatcher(kService, QDBusConnection::sessionBus(),
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { reset(); });
    }

    bool m_known = false;
    QStringList m_capabilities;
};

// The body goes out as markup where the service reads markup: texts of other
// people must show as written and carry no markup of their own.
QString escapeMarkup(QString text)
{
    // The ampersand has to go first. Replaced last, it would hit the entities just written and
    // turn "<" into "&amp;lt;" instead of "&lt;".
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return text;
}

// Tells an absent service or a lost bus from a running service that rejected the call.
// sendNotify() fails either way; the distinction decides which message is logged.
bool serviceMissing(const QDBusError &error)
{
    return error.type() == QDBusError::ServiceUnknown
           || error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
           || error.type() == QDBusError::Disconnected;
}

void logUnreachable()
{
    qCWarning(lcLinuxNotification) << "Could not connect to org.freedesktop.Notifications on the session bus.";
}

} // namespace

LinuxNotification::LinuxNotification(const QString &iconDir, bool critical, QObject *parent)
    : QObject(parent), m_iconDir(iconDir), m_critical(critical)
{}

LinuxNotification::~LinuxNotification() = default;

QString LinuxNotification::icon() const
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("client16.ico"));
}

QStringList LinuxNotification::detailLines() const
{
    return {};
}

bool LinuxNotification::isResident() const
{
    return false;
}

bool LinuxNotification::isCritical() const
{
    return m_critical;
}

bool LinuxNotification::suppressSound() const
{
    return m_suppressSound;
}

bool LinuxNotification::show()
{
    const bool sent = sendNotify();
    // A failed update leaves the flag as it was, in step with the id that sendNotify() keeps for
    // the notification still on screen.
    if (sent)
        m_shown = true;
    return sent;
}

void LinuxNotification::close()
{
    // Makes a repeated close() harmless, and also one before the first successful show().
    if (m_id == 0)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call =
                QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
        call << m_id;
        // The answer is of no use: the id is given up whatever it says.
        bus.asyncCall(call);
    }
    // Given up even when the bus is down and nothing was sent. The next show() then creates a new
    // notification instead of replacing this one.
    m_id = 0;
    m_shown = false;
}

void LinuxNotification::invokeAction(const QString &actionKey, const QMap<QString, QString> &parameters)
{
    // Same lookup as runHandler(), but it hands on the caller's parameters and ignores an unknown
    // key silently.
    const auto it = m_actionHandlers.find(actionKey);
    if (it != m_actionHandlers.end() && it->second)
        it->second(parameters);
}

void LinuxNotification::refresh() {}

QString LinuxNotification::iconUrl(const QString &name) const
{
    QString fileName = name;
    // A slash would otherwise make the name a path into a subfolder: "a/b" looks for "a-b.png".
    fileName.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString path = QStringLiteral("%1/%2.png").arg(m_iconDir, fileName);
    if (QFileInfo::exists(path))
        return QStringLiteral("file://") + path;
    return {};
}

void LinuxNotification::resetServiceCache()
{
    ServiceCapabilities::instance()->reset();
}

void LinuxNotification::onClicked()
{
    emit doRequestActive();
    emit doHide();
}

void LinuxNotification::hide()
{
    close();
}

void LinuxNotification::onDbusNotificationClosed(uint id, uint reason)
{
    qCDebug(lcLinuxNotification) << "Notification was closed" << id << reason;
    close();
    // close() returns early when no id is held and leaves the flag alone, so it is cleared here as
    // well.
    m_shown = false;
}

void LinuxNotification::onDbusActionInvoked(uint, const QString &) {}

void LinuxNotification::subscribeActionInvoked()
{
    // The slot is found by its signature text, so it must stay in step with the declaration. Being
    // virtual, it lands in the override of the concrete kind.
    QDBusConnection::sessionBus().connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                                          SLOT(onDbusActionInvoked(uint, QString)));
}

bool LinuxNotification::runHandler(const QString &actionKey)
{
    const auto it = m_actionHandlers.find(actionKey);
    // An entry may hold an empty function, and calling that would throw.
    if (it == m_actionHandlers.end() || !it->second)
        return false;
    it->second({});
    return true;
}

bool LinuxNotification::sendNotify()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        logUnreachable();
        return false;
    }
    // Asked before the texts are built, since how the body is written depends on the answer. The
    // call blocks only while the answer is not cached.
    const std::optional<QStringList> capabilities = ServiceCapabilities::instance()->capabilities();
    if (!capabilities) {
        logUnreachable();
        return false;
    }
    const bool markup = capabilities->contains(QStringLiteral("body-markup"));

    const QString iconPath = icon();
    const QString summary = title();
    QStringList lines = body();
    // Escaping for a service without markup would show "&lt;" literally. The title stays as it is,
    // because the specification defines the summary as plain text.
    if (markup) {
        for (QString &line : lines)
            line = escapeMarkup(line);
    }
    const QStringList actionList = actions();

    QVariantMap hints;
    // Urgency 2 is "critical" in the notification specification, which wants a byte; a plain int
    // would travel as another D-Bus type.
    if (m_critical)
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    if (m_suppressSound)
        hints.insert(QStringLiteral("suppress-sound"), true);
    hints.insert(QStringLiteral("resident"), false);
    hints.insert(QStringLiteral("action-icons"), true);
    hints.insert(QStringLiteral("image-path"), iconPath);

    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Order and types follow the signature of Notify. m_id is the notification to replace, with 0
    // asking for a new one, and the final 0 means that it does not expire by itself.
    call << QStringLiteral("Vesmor") << m_id << iconPath << summary << lines.join(QStringLiteral("\r\n")) << actionList
         << hints << qint32(0);
    const QDBusReply<uint> reply = bus.call(call);
    if (!reply.isValid()) {
        if (serviceMissing(reply.error())) {
            logUnreachable();
            return false;
        }
        // The notification on screen, if any, keeps its id so that it can
        // still be withdrawn.
        qCWarning(lcLinuxNotification) << "Failed to send notification:" << reply.error().message();
        return false;
    }
    // Stored only after a valid reply; close() and the id checks in the kinds rely on it.
    m_id = reply.value();
    qCDebug(lcLinuxNotification) << "Sent notification with ID =" << m_id;
    return true;
}

} // namespace ui
