#pragma once

#include <QOAuthHttpServerReplyHandler>

// The local listener that receives the browser's redirect at the end of the
// OAuth sign-in. It listens on the loopback addresses only, on a port from
// 3000 to 3009, and announces itself as http://localhost:<port>/app/user/.
// "localhost" may resolve to ::1 first, so the same port of [::1] is held too
// (and answers the same way): no other local user can take the browser's
// redirect there. It lives as a child of its flow; deleting the flow closes
// the ports.
class VesmorQOAuthHttpServerReplyHandler : public QOAuthHttpServerReplyHandler
{
    Q_OBJECT
public:
    static constexpr quint16 firstPort = 3000;
    static constexpr quint16 lastPort = 3009;

    VesmorQOAuthHttpServerReplyHandler(quint16 port, QObject *parent);

    QString callback() const override;

    // Whether [::1] at this port is held as well (false where the machine
    // has no IPv6 loopback address).
    bool holdsIpv6Loopback() const;

    // A listener for a flow: starts at a randomly drawn port of the range and
    // takes the next free one, so that a sign-in fails only when all ten are
    // taken. Check isListening() on the result.
    static VesmorQOAuthHttpServerReplyHandler *create(QObject *flow);

    // The page the browser shows after the redirect.
    static QString callbackPage();

private:
    // Listens on [::1] at port(): false only when another program holds it.
    bool holdIpv6Loopback();

    QOAuthHttpServerReplyHandler *m_ipv6 = nullptr;
};
