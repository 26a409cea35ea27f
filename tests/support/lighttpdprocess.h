#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>

namespace vxtest {

// Starts lighttpd in the foreground on a free loopback port, with the
// configuration `config` writes for that port into `configFile`. A port that
// another process takes between the probe and lighttpd's bind makes lighttpd
// exit; another port is tried then. Idle connections stay open for the whole
// test: a request sent just as the server shuts an idle HTTP/2 connection down
// would be refused. False with a reason when lighttpd cannot be started.
inline bool startLighttpd(QProcess &process, const QString &configFile,
                          const std::function<QByteArray(quint16 port)> &config, quint16 *port, QString *error)
{
    const QString lighttpd = QStandardPaths::findExecutable(QStringLiteral("lighttpd"),
                                                            {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (lighttpd.isEmpty()) {
        *error = QStringLiteral("lighttpd is missing: run scripts/install-deps.sh");
        return false;
    }
    const auto accepts = [](quint16 candidate) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, candidate);
        return socket.waitForConnected(500);
    };
    for (int attempt = 0; attempt < 5 && process.state() != QProcess::Running; ++attempt) {
        {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            *port = probe.serverPort();
        }
        QFile file(configFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *error = QStringLiteral("cannot write %1").arg(configFile);
            return false;
        }
        file.write(config(*port));
        file.write("\nserver.max-keep-alive-idle = 600\n");
        file.close();
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(lighttpd, {QStringLiteral("-D"), QStringLiteral("-f"), configFile});
        if (!process.waitForStarted()) {
            *error = QStringLiteral("lighttpd did not start: %1").arg(process.errorString());
            return false;
        }
        const QDeadlineTimer deadline(30000);
        while (process.state() == QProcess::Running && !accepts(*port) && !deadline.hasExpired())
            QTest::qWait(50);
    }
    if (process.state() != QProcess::Running || !accepts(*port)) {
        *error = QStringLiteral("lighttpd did not start; see its error log");
        return false;
    }
    return true;
}

} // namespace vxtest
