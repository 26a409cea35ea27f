#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// A real HTTP proxy for the tests: Debian's tinyproxy on 127.0.0.1 with a
// port of its own, optionally with Basic authentication, logging to a file.
class TinyProxy
{
public:
    ~TinyProxy() { stop(); }

    // Empty user: no authentication.
    bool start(const QString &user = QString(), const QString &password = QString())
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("tinyproxy"), {"/usr/bin", "/usr/sbin"});
        if (program.isEmpty() || !m_dir.isValid())
            return false;
        {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return false;
            m_port = probe.serverPort();
        }
        QFile config(m_dir.filePath(QStringLiteral("tinyproxy.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        QByteArray text = QByteArray("Port ") + QByteArray::number(m_port) + "\nListen 127.0.0.1\nTimeout 30\n"
                          + "MaxClients 20\nLogLevel Info\nLogFile \"" + logPath().toUtf8() + "\"\n";
        if (!user.isEmpty())
            text += "BasicAuth " + user.toUtf8() + ' ' + password.toUtf8() + '\n';
        config.write(text);
        config.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {QStringLiteral("-d"), QStringLiteral("-c"), config.fileName()});
        if (!m_process.waitForStarted(30000))
            return false;
        // A loaded machine may take long to bring the proxy up.
        const QDeadlineTimer deadline(30000);
        while (m_process.state() == QProcess::Running && !deadline.hasExpired()) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(500))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }

    quint16 port() const { return m_port; }
    QString logPath() const { return m_dir.filePath(QStringLiteral("tinyproxy.log")); }
    QByteArray log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The address the servers that must be reached through the proxy listen
    // on: the extra address of the test's network namespace, or else some
    // address of this machine that is not loopback. Null when there is none.
    static QHostAddress serverAddress()
    {
        const QString given = qEnvironmentVariable("VX_TEST_SERVER_ADDRESS");
        if (!given.isEmpty())
            return QHostAddress(given);
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address;
        }
        return QHostAddress();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

#define VX_REQUIRE_SERVER_ADDRESS(address)                                                                             \
    const QHostAddress address = TinyProxy::serverAddress();                                                           \
    if (address.isNull())                                                                                              \
        QSKIP("No address besides loopback: no network namespace could be made and the machine has no other "          \
              "address, so nothing could be reached through the proxy");
