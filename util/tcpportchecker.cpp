#include "util/tcpportchecker.h"

#include <QLoggingCategory>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcPortChecker, "service.ConnectionService")

TcpPortChecker::TcpPortChecker(QObject *parent) : QObject(parent) {}

bool TcpPortChecker::check(const QString &host, quint16 port, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!socket.waitForConnected(timeoutMs)) {
        qCWarning(lcPortChecker) << "Timeout when checking" << host << ":" << port << "after " << timeoutMs;
        return false;
    }
    m_localProtocol = socket.localAddress().protocol();
    m_peerProtocol = socket.peerAddress().protocol();
    m_peerAddress = socket.peerAddress();
    socket.close();
    return true;
}
