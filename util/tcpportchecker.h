#pragma once

#include <QHostAddress>
#include <QObject>

// Tests whether a TCP connection to a host and port opens within a time-out,
// and remembers the address families and the peer of the last successful test.
class TcpPortChecker : public QObject
{
    Q_OBJECT
public:
    explicit TcpPortChecker(QObject *parent = nullptr);

    // Blocks the calling thread for up to timeoutMs.
    bool check(const QString &host, quint16 port, int timeoutMs);

    // QAbstractSocket::NetworkLayerProtocol values; -1 before the first success.
    int localProtocol() const { return m_localProtocol; }
    int peerProtocol() const { return m_peerProtocol; }
    QHostAddress peerAddress() const { return m_peerAddress; }

private:
    int m_localProtocol = -1;
    int m_peerProtocol = -1;
    QHostAddress m_peerAddress;
};
