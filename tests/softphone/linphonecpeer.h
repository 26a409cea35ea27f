#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <memory>

#include "../support/childprocess.h"

// linphonec as the far end of the softphone's calls: registered at the
// test registrar over TLS, fed commands on its standard input, watched
// through its log. Its sound comes from and goes to files ("soundcard use
// files"), so no sound server is needed.
class LinphonecPeer
{
public:
    ~LinphonecPeer() { stop(); }

    struct Options
    {
        QString name;
        int registrarPort = 0;
        QString caFile;
        int rtpPort = 0;
        bool srtp = true;
        bool autoAnswer = false;
        // Incoming calls get early media (183 with SDP) before the answer.
        bool earlyMedia = false;
        // The calls it holds at once; one more is refused as busy (486)
        // before it rings. 0: the library's own limit.
        int maxCalls = 0;
    };

    // An even UDP port whose neighbour is free too, for a peer's RTP and
    // RTCP: two test runs on one machine do not meet on a fixed port.
    static int freeRtpPort()
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            QUdpSocket probe;
            if (!probe.bind(QHostAddress::LocalHost, 0))
                continue;
            const int port = probe.localPort() & ~1;
            probe.close();
            QUdpSocket rtp, rtcp;
            if (port > 1024 && rtp.bind(QHostAddress::LocalHost, quint16(port))
                && rtcp.bind(QHostAddress::LocalHost, quint16(port + 1)))
                return port;
        }
        return 0;
    }

    bool start(const Options &options)
    {
        stop();
        m_name = options.name;
        m_dir = std::make_unique<QTemporaryDir>();
        const QString dir = m_dir->path();
        QDir().mkpath(dir + "/home/.local/share/linphone");
        QFile in(qEnvironmentVariable("VX_TEST_SOURCE_DIR") + "/tests/softphone/sip/peer.rc.in");
        QFile out(dir + "/peer.rc");
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return false;
        out.write(QString::fromUtf8(in.readAll())
                          .replace("@NAME@", options.name)
                          .replace("@PORT@", QString::number(options.registrarPort))
                          .replace("@CA@", options.caFile)
                          .replace("@RTPPORT@", QString::number(options.rtpPort))
                          .replace("@ENCRYPTION@", options.srtp ? "srtp" : "none")
                          .replace("@MANDATORY@", options.srtp ? "1" : "0")
                          .replace("@EARLYMEDIA@", options.earlyMedia ? "1" : "0")
                          .replace("[misc]\n", options.maxCalls > 0
                                                       ? QStringLiteral("[misc]\nmax_calls=%1\n").arg(options.maxCalls)
                                                       : QStringLiteral("[misc]\n"))
                          .toUtf8());
        out.close();
        m_process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir + "/home");
        environment.remove("PULSE_SERVER");
        m_process->setProcessEnvironment(environment);
        m_process->setWorkingDirectory(dir);
        m_process->setStandardOutputFile(dir + "/peer.out");
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        vxtest::endWithTheTest(*m_process, SIGKILL);
        QStringList arguments{"-c", dir + "/peer.rc", "-d", "6", "-l", log()};
        if (options.autoAnswer)
            arguments << "-a";
        m_process->start(QStringLiteral("linphonec"), arguments);
        if (!m_process->waitForStarted(10000))
            return false;
        command("soundcard use files");
        return waitForLog("LinphoneRegistrationOk", 30000);
    }

    // Ends the peer at once. Asked to quit, linphonec would first take its
    // registration back and wait for the registrar's answer; the tests start
    // a registrar of their own for each case, which goes right after.
    void stop()
    {
        if (!m_process)
            return;
        m_process->kill();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    void command(const QString &line)
    {
        m_process->write((line + "\n").toUtf8());
        m_process->waitForBytesWritten(5000);
    }

    QString log() const { return m_dir->path() + "/peer.log"; }
    QString filePath(const QString &name) const { return m_dir->path() + "/" + name; }

    QString logText() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    int countInLog(const QString &text) const { return int(logText().count(text)); }

    bool waitForLog(const QString &text, int timeoutMs = 20000, int times = 1) const
    {
        return QTest::qWaitFor([&] { return countInLog(text) >= times; }, timeoutMs);
    }

private:
    QString m_name;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
};
