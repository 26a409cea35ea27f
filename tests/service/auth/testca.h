#pragma once

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>

#include "../../support/systemtruststore.h"

// A certificate authority made at test time with the openssl tool, and one
// server certificate for 127.0.0.1, 10.77.0.1 and localhost signed by it.
class TestCa
{
public:
    bool create()
    {
        if (!m_dir.isValid())
            return false;
        const auto run = [this](const QStringList &arguments) {
            QProcess openssl;
            openssl.setWorkingDirectory(m_dir.path());
            openssl.start(QStringLiteral("openssl"), arguments);
            return openssl.waitForFinished(20000) && openssl.exitStatus() == QProcess::NormalExit
                   && openssl.exitCode() == 0;
        };
        QFile ext(path(QStringLiteral("ext")));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=IP:127.0.0.1,IP:10.77.0.1,DNS:localhost\n");
        ext.close();
        const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes")};
        return run(QStringList{"req", "-x509"} + ec
                   + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=vx test ca"})
               && run(QStringList{"req"} + ec
                      + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"})
               && run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                       "-out", "server.pem", "-days", "2", "-extfile", "ext"});
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString caFile() const { return path(QStringLiteral("ca.pem")); }
    QString certificateFile() const { return path(QStringLiteral("server.pem")); }
    QString keyFile() const { return path(QStringLiteral("server.key")); }

    QSslCertificate caCertificate() const { return QSslCertificate::fromPath(caFile()).value(0); }

    // Server side of a TLS endpoint with the server certificate.
    QSslConfiguration serverConfiguration() const
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate::fromPath(certificateFile()).value(0));
        QFile key(keyFile());
        if (key.open(QIODevice::ReadOnly))
            configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        return configuration;
    }

    // Puts the CA into the system trust store of the test's mount
    // namespace, as a deployment with a private CA has it.
    bool trustInSystemStore(QString *error) const { return vxtest::trustInSystemStore({caCertificate()}, error); }

private:
    QTemporaryDir m_dir;
};
