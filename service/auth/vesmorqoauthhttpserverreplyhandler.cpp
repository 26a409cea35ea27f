/*
 * Listens on the loopback interface for the browser's redirect after an OAuth sign-in and answers
 * it with a small page. create() walks the port range from a random start until one port can be
 * used on IPv4 and is not held by another program on IPv6, then sets the same path and page on
 * both listeners. A redirect that reaches the IPv6 listener is re-emitted as this object's own
 * signal, so the flow deals with one handler only.
 */
#include "service/auth/vesmorqoauthhttpserverreplyhandler.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QUrl>

#include "util/random.h"

Q_LOGGING_CATEGORY(lcOAuthListener, "service.OAuthService")

namespace {

const QString kCallbackPath = QStringLiteral("/app/user/");

// %1: the heading, %2: the button text. No other percent sign may appear.
const char kPage[] = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>vesmor</title>
<style>
body { font-family: -apple-system, BlinkMacSystemFont, 'Segoe UI', Roboto, 'Helvetica Neue', Arial, sans-serif; text-align: center; }
.block { display: block; margin-left: auto; margin-right: auto; }
h1 { color: #868a95; }
button { background: #54d074; border: none; color: white; padding: 15px 32px; font-size: 16px; border-radius: 8px; cursor: pointer; display: block; margin-left: auto; margin-right: auto; }
button a { color: white; text-decoration: none; }
</style></head>
<body>
<img class="block" width="415" height="80" alt="vesmor" src="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAZ8AAABQCAYAAADGK3hBAAABn0lEQVR42u3dwQmDQBiEUYu0lNSQg3f7SkebEgRxUWfeg2lgf+EjpywLAAAAAAAAAAAAAAAAwIH19xleAYApgTk7rwfA9NiIEQCPiY4IAXBbdEQIQHTGU+YaAMIjQADkh0eAAERHhADoCo8AAQiPAAHQEx4BAhAf8QGgIzwCBCA8AgRAT3gECEB8xAeAjvAIEID4iA8AHeERIADxER8A4emaqwOIz6vj8932YWaWNvERHzMz8REf8TEz8RGemwPkIzUz8REf8TEzEx/xMTMTH/ERHzMz8REfMzPxER/xMTMTH/ExM4uKT3N4rgyQj9TMxEeA/PIxMxMf8TEzEx/xER8zM/ERHzMz8REf8TEzEx/xMTMTH/ERHzMTHwHyfz5mZuIjPmZm4iM+4mNmJj6B8QFAgIQHQHzEB4DyALkygPiIDwDZAXJdAPERHwCyA+SqAAIkPADkBsgVAcRHfADIDpDrAQiQ8ACQGyDXAhAh0QEgM0CuAiBAwgNAZoS8PoAIiQ4AeRHyugBMj5HXA2BKmLwCAAAAAAAAAAAAAAAA4f4Db9qJdXWckAAAAABJRU5ErkJggg==">
<h1>%1</h1>
<svg class="block" xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 -960 960 960" fill="#dddddd"><path d="m344-60-76-128-144-32 14-148-98-112 98-112-14-148 144-32 76-128 136 58 136-58 76 128 144 32-14 148 98 112-98 112 14 148-144 32-76 128-136-58-136 58Zm94-278 226-226-56-58-170 170-86-84-56 56 142 142Z"/></svg>
<button><a href="vesmor://">%2</a></button>
</body></html>
)";

} // namespace

VesmorQOAuthHttpServerReplyHandler::VesmorQOAuthHttpServerReplyHandler(quint16 port, QObject *parent)
    : QOAuthHttpServerReplyHandler(QHostAddress(QHostAddress::LocalHost), port, parent)
{}

QString VesmorQOAuthHttpServerReplyHandler::callback() const
{
    // Built by hand so that the URL names localhost, although the listener is bound to a loopback
    // address.
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("localhost"));
    url.setPort(port());
    // The base drops the leading slash of the path it was given.
    QString path = callbackPath();
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    // The path is closed with a slash, so "app/user" becomes "/app/user/".
    if (!path.endsWith(QLatin1Char('/')))
        path.append(QLatin1Char('/'));
    url.setPath(path);
    return url.toString(QUrl::FullyEncoded);
}

QString VesmorQOAuthHttpServerReplyHandler::callbackPage()
{
    // One substitution for both texts, so a translation holding "%1" or
    // "%2" is shown as it stands.
    return QString::fromUtf8(kPage).arg(
            QCoreApplication::translate("service::OAuthService",
                                        "Authentication credentials received. Proceed in the app.")
                    .toHtmlEscaped(),
            QCoreApplication::translate("service::OAuthService", "Open vesmor app").toHtmlEscaped());
}

bool VesmorQOAuthHttpServerReplyHandler::holdIpv6Loopback()
{
    // Takes port() from the first listener, which must therefore be listening already. As a child
    // of this object the second listener closes along with it.
    m_ipv6 = new QOAuthHttpServerReplyHandler(QHostAddress(QHostAddress::LocalHostIPv6), port(), this);
    if (m_ipv6->isListening()) {
        // A redirect that arrives there is this listener's.
        connect(m_ipv6, &QAbstractOAuthReplyHandler::callbackReceived, this,
                &QAbstractOAuthReplyHandler::callbackReceived);
        return true;
    }
    // A listener that failed is removed at once, so a non-null m_ipv6 means the port was obtained.
    // create() relies on that when it sets the path and the page.
    delete m_ipv6;
    m_ipv6 = nullptr;
    // Taken, or no IPv6 loopback on this machine: only the first counts.
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHostIPv6, port()))
        return true;
    // Only an address in use counts as a foreign holder. Any other error, such as a missing IPv6
    // loopback, lets the IPv4 listener stand alone.
    return probe.serverError() != QAbstractSocket::AddressInUseError;
}

bool VesmorQOAuthHttpServerReplyHandler::holdsIpv6Loopback() const
{
    return m_ipv6 && m_ipv6->isListening();
}

VesmorQOAuthHttpServerReplyHandler *VesmorQOAuthHttpServerReplyHandler::create(QObject *flow)
{
    constexpr int count = lastPort - firstPort + 1;
    const int drawn = util::randomInt(0, count - 1);
    VesmorQOAuthHttpServerReplyHandler *handler = nullptr;
    for (int i = 0; i < count; ++i) {
        // The modulo wraps around the range, so each port is tried once: a drawn value of 7 tries
        // 3007, 3008, 3009 and then 3000 to 3006.
        const quint16 port = quint16(firstPort + (drawn + i) % count);
        // Frees the attempt that failed before; in the first round this deletes null, which does
        // nothing. The handler of the last round is kept even if it failed, so the result is not
        // null.
        delete handler;
        handler = new VesmorQOAuthHttpServerReplyHandler(port, flow);
        if (handler->isListening() && !handler->holdIpv6Loopback()) {
            // Someone else listens on [::1] at this port: a browser that
            // tries ::1 first would hand it the redirect.
            handler->close();
        }
        // A handler closed just above no longer listens, so the loop goes on to the next port.
        if (handler->isListening())
            break;
        if (i + 1 < count)
            qCInfo(lcOAuthListener) << "Port" << port << "is taken, trying the next one";
        else
            qCWarning(lcOAuthListener) << "Failed to listen on port, aborting auth flow" << port;
    }
    handler->setCallbackPath(kCallbackPath);
    handler->setCallbackText(callbackPage());
    if (handler->m_ipv6) {
        handler->m_ipv6->setCallbackPath(kCallbackPath);
        handler->m_ipv6->setCallbackText(callbackPage());
    }
    return handler;
}
