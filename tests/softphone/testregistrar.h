/*
 * Runs a real kamailio as a child process, with throw-away certificates made by the openssl tool.
 * makeCertificates() must come before start() for the same server name, because start() copies
 * that certificate and key into a new run directory beside the filled-in configuration. The
 * certificates outlive a restart, while the run directory, and the log in it, is replaced by the
 * next start(). What kamailio prints ends up in a file there, which log() reads afresh on each
 * call.
 */
#pragma once

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "../support/childprocess.h"

// A kamailio TLS registrar on 127.0.0.1 for the softphone's tests and
// benchmark, with certificates from throw-away test CAs. Users alice and
// carol, password "secret"; carol's REGISTER is answered 503 with
// Retry-After 120. It logs every REGISTER it sees ("SEEN REGISTER ...").
class TestRegistrar
{
public:
    // Without this the QProcess destructor would kill kamailio instead of asking it to terminate.
    ~TestRegistrar() { stop(); }

    // A CA and a server certificate it signs for the given names.
    bool makeCertificates(const QString &ca, const QString &server, const QString &subjectAltNames)
    {
        if (!m_certs.isValid())
            return false;
        // Shared by the CA and the server request. "-nodes" leaves the key unencrypted, so openssl
        // does not stop to ask for a passphrase.
        const QStringList key{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        // An existing CA is reused: two calls with the same ca and different server names give two
        // certificates a client can check against one CA file.
        if (!QFile::exists(certificate(ca))
            && !openssl(QStringList{"req", "-x509"} + key
                        + QStringList{"-days", "2", "-subj", "/CN=" + ca, "-addext",
                                      "basicConstraints=critical,CA:TRUE", "-addext",
                                      "keyUsage=critical,keyCertSign,cRLSign", "-keyout", ca + ".key", "-out",
                                      ca + ".pem"}))
            return false;
        QFile ext(m_certs.filePath(server + ".cnf"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write(("subjectAltName=" + subjectAltNames + "\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n")
                          .toUtf8());
        // Closing flushes the text before openssl reads the file.
        ext.close();
        // Key and request first, then the CA's signature. The bare file names resolve because
        // openssl() runs in the certificate directory.
        return openssl(QStringList{"req"} + key
                       + QStringList{"-subj", "/CN=" + server, "-keyout", server + ".key", "-out", server + ".csr"})
               && openssl({"x509", "-req", "-in", server + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
                           "-CAcreateserial", "-days", "2", "-extfile", server + ".cnf", "-out", server + ".pem"});
    }

    QString certificate(const QString &name) const { return m_certs.filePath(name + ".pem"); }

    // Starts kamailio with the named server certificate on a free port and
    // waits until it accepts connections.
    bool start(const QString &server)
    {
        // Ends an earlier run before its directory is deleted by the assignment below.
        stop();
        m_dir = std::make_unique<QTemporaryDir>();
        const QString dir = m_dir->path();
        QFile::copy(m_certs.filePath(server + ".pem"), dir + "/server.pem");
        QFile::copy(m_certs.filePath(server + ".key"), dir + "/server.key");
        {
            // Port 0 lets the system choose. The block ends the probe's life, which frees the port
            // for kamailio to bind.
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return false;
            m_port = probe.serverPort();
        }
        // VX_TEST_SOURCE_DIR has to name the source tree; otherwise the templates are not found
        // and start() returns false.
        const QString source = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + "/tests/softphone/sip/";
        for (const QString &name : {QStringLiteral("kamailio.cfg"), QStringLiteral("tls.cfg")}) {
            QFile in(source + name + ".in");
            QFile out(dir + "/" + name);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return false;
            out.write(QString::fromUtf8(in.readAll())
                              .replace("@TESTDIR@", dir)
                              .replace("@PORT@", QString::number(m_port))
                              .toUtf8());
        }
        m_process = std::make_unique<QProcess>();
        // "-E" sends the log to stderr, so the channels are merged to get it into this file.
        m_process->setStandardOutputFile(dir + "/kamailio.log");
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        // Its own workers end with it.
        vxtest::endWithTheTest(*m_process);
        m_process->start(QStringLiteral("kamailio"), {"-f", dir + "/kamailio.cfg", "-DD", "-E", "-m", "64", "-M", "8",
                                                      "-Y", dir, "-P", dir + "/kamailio.pid"});
        if (!m_process->waitForStarted(10000))
            return false;
        // A started process may not be listening yet, so a fresh socket tries to connect until one
        // succeeds or 20 seconds pass.
        return QTest::qWaitFor(
                [this] {
                    QTcpSocket socket;
                    socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
                    return socket.waitForConnected(200);
                },
                20000);
    }

    // Keeps m_dir, so the log can still be read after the stop. Does nothing when no process was
    // started.
    void stop()
    {
        if (!m_process)
            return;
        m_process->terminate();
        m_process->waitForFinished(10000);
        m_process.reset();
    }

    int port() const { return m_port; }

    // The whole log of the latest run, or an empty string before the first start. It gets shorter
    // after a restart, which PbxStandIn::follow() uses to begin again at the top.
    QString log() const
    {
        QFile file(m_dir ? m_dir->path() + "/kamailio.log" : QString());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    bool openssl(const QStringList &arguments)
    {
        QProcess process;
        process.setWorkingDirectory(m_certs.path());
        process.start(QStringLiteral("openssl"), arguments);
        return process.waitForFinished(30000) && process.exitCode() == 0;
    }

    QTemporaryDir m_certs;
    // Declared before m_process, so the process is destroyed first and its directory after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};
