/*
 * Builds a small certificate chain on disk by running the openssl command line tool three times,
 * where the last run needs files that the first two left in the same directory. An extension file
 * is written before them, because the last run reads it while signing. The first failure stops the
 * rest, and its text reaches the caller through the error pointer, which may be null.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// Makes a test CA and a server certificate for 127.0.0.1 and localhost that
// it signed, with openssl, in `dir`: "ca.pem" (the CA clients must trust),
// "server.pem" and its key "server.key" (P-256, unencrypted). False with a
// reason when openssl fails.
inline bool makeTestCertificates(const QString &dir, QString *error)
{
    // Runs one command to its end inside the target directory, so the file names in the arguments
    // can be relative. A program that cannot start, runs longer than 30 seconds or exits with
    // another code than 0 counts as failed.
    auto run = [&](const QStringList &args) {
        QProcess openssl;
        openssl.setWorkingDirectory(dir);
        openssl.start(QStringLiteral("openssl"), args);
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            if (error)
                *error = QStringLiteral("openssl %1 failed: %2")
                                 .arg(args.join(QLatin1Char(' ')),
                                      QString::fromLocal8Bit(openssl.readAllStandardError()));
            return false;
        }
        return true;
    };
    QFile ext(dir + QStringLiteral("/ext.cnf"));
    if (!ext.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(ext.fileName());
        return false;
    }
    ext.write("subjectAltName=IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost\nextendedKeyUsage=serverAuth\n"
              "basicConstraints=CA:FALSE\n");
    ext.close();
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1")};
    // The order matters: a self-signed CA, then the server's key and signing request, then the
    // CA's signature on that request. The && chain skips later runs after a failure.
    return run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
               + QStringList{QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                             QStringLiteral("-subj"), QStringLiteral("/CN=Test CA"), QStringLiteral("-addext"),
                             QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                             QStringLiteral("keyUsage=critical,keyCertSign,cRLSign"), QStringLiteral("-keyout"),
                             QStringLiteral("ca.key"), QStringLiteral("-out"), QStringLiteral("ca.pem")})
           && run(QStringList{QStringLiteral("req")} + ec
                  + QStringList{QStringLiteral("-nodes"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                QStringLiteral("server.csr")})
           && run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                   QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                   QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-extfile"), QStringLiteral("ext.cnf"), QStringLiteral("-out"),
                   QStringLiteral("server.pem")});
}
