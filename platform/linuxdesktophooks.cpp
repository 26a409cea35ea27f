/*
 * Turns D-Bus signals about the screensaver and system sleep into Qt signals, and asks a
 * screensaver to stay off while a cookie is held. The two jobs are independent: subscribe() has to
 * run before any signal arrives, while the inhibition needs no subscription. inhibitScreenSaver()
 * stores the cookie that unInhibitScreenSaver() later sends back, and both wait for the replies on
 * the calling thread.
 */
#include "linuxdesktophooks.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDesktopHooks, "service.LinuxPlatformController")

namespace platform {

namespace {
const QString kApplicationName = QStringLiteral("vesmor");
const QString kInhibitReason = QStringLiteral("video call");
} // namespace

LinuxDesktopHooks::LinuxDesktopHooks(QObject *parent) : QObject(parent) {}

// "org.freedesktop.ScreenSaver" becomes "/org/freedesktop/ScreenSaver", while
// "org.mate.ScreenSaver" gives "/". The copy is needed because replace() changes the string in
// place.
QString LinuxDesktopHooks::screenSaverPath(const QString &service)
{
    if (service.startsWith(QLatin1String("org.mate")))
        return QStringLiteral("/");
    return QLatin1Char('/') + QString(service).replace(QLatin1Char('.'), QLatin1Char('/'));
}

void LinuxDesktopHooks::subscribe()
{
    // The outcome is ignored: without a bus or service the slot never runs.
    QDBusConnection session = QDBusConnection::sessionBus();
    session.connect(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
                    QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"), this,
                    SLOT(onActiveChanged(bool)));
    session.connect(QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver"),
                    QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("ActiveChanged"), this,
                    SLOT(onActiveChanged(bool)));
    // The login manager lives on the system bus, unlike the screensavers. It sends true before the
    // system sleeps and false after it wakes.
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
                                         QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
}

void LinuxDesktopHooks::onActiveChanged(bool active)
{
    emit screenSaverActiveChanged(active);
}

void LinuxDesktopHooks::onPrepareForSleep(bool value)
{
    emit prepareForSleep(value);
}

void LinuxDesktopHooks::inhibitScreenSaver()
{
    qCDebug(lcDesktopHooks) << "Inhibit screensaver for vesmor video call";
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        qCDebug(lcDesktopHooks) << "Session bus not connected";
        return;
    }
    // Tried in list order, ending at the first service that grants a cookie. The service name
    // doubles as the interface name.
    for (const QString &service : m_screenSaverServices) {
        QDBusInterface screenSaver(service, screenSaverPath(service), service, session);
        if (!screenSaver.isValid())
            continue;
        const QDBusMessage reply = screenSaver.call(QStringLiteral("Inhibit"), kApplicationName, kInhibitReason);
        // Signature "u" means exactly one unsigned 32-bit value, so constFirst() has an element to
        // read. An error or another reply moves on to the next service.
        if (reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QLatin1String("u")) {
            m_inhibitCookie = QString::number(reply.arguments().constFirst().toUInt());
            return;
        }
    }
}

void LinuxDesktopHooks::unInhibitScreenSaver()
{
    qCDebug(lcDesktopHooks) << "UnInhibit screensaver for cookie" << m_inhibitCookie;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        qCDebug(lcDesktopHooks) << "Session bus not connected";
        return;
    }
    const uint cookie = m_inhibitCookie.toUInt();
    for (const QString &service : m_screenSaverServices) {
        // Only the cookie is stored, not which service issued it, so each listed service gets the
        // call. Replies are not looked at.
        QDBusMessage call =
                QDBusMessage::createMethodCall(service, screenSaverPath(service), service, QStringLiteral("UnInhibit"));
        call << cookie;
        session.call(call);
    }
    m_inhibitCookie.clear();
}

} // namespace platform
