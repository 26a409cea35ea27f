#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include "mountns.h"

// The system trust store with test CAs in it, as a deployment with a private
// CA has it: a copy of /etc/ssl/certs to which each CA is added the way
// update-ca-certificates adds a local one (NAME.pem, the subject-hash name
// OpenSSL looks certificates up by, and a line in the bundle
// ca-certificates.crt), shown at /etc/ssl/certs in a mount namespace.
//
// Two ways to use it:
// - in the test's own process, which runs in a mount namespace of its own
//   (tests/support/in-mountns.sh or in-loopback-netns.sh as the test's
//   command prefix): install() binds the copy over /etc/ssl/certs, and
//   everything the process and its children verify afterwards sees the CAs;
// - for a program the test starts: commandPrefix() runs it in a mount
//   namespace of its own with the copy at /etc/ssl/certs.
// A benchmark run by hand enters a namespace first with
// enterMountNamespace(argv).
namespace vxtest {

class SystemTrustStore
{
public:
    // Copies the system's certificate directory and adds the CA of each
    // PEM file (one certificate per file) under the given name.
    bool prepare(const QList<QPair<QString, QString>> &namedCaFiles, QString *error)
    {
        if (!m_dir.isValid())
            return fail(error, QStringLiteral("no temporary directory"));
        const QString certs = directory();
        if (!QDir().mkpath(certs)
            || QProcess::execute(QStringLiteral("cp"),
                                 {QStringLiteral("-a"), QStringLiteral("/etc/ssl/certs/."), certs})
                       != 0)
            return fail(error, QStringLiteral("cannot copy /etc/ssl/certs"));
        // The bundle is a link into /etc/ssl/certs' own files: it becomes a
        // file of the copy.
        const QString bundlePath = certs + QStringLiteral("/ca-certificates.crt");
        QByteArray bundle;
        {
            QFile existing(bundlePath);
            if (existing.open(QIODevice::ReadOnly))
                bundle = existing.readAll();
        }
        QFile::remove(bundlePath);
        QFile out(bundlePath);
        if (!out.open(QIODevice::WriteOnly) || out.write(bundle) != bundle.size())
            return fail(error, QStringLiteral("cannot write %1").arg(bundlePath));
        out.close();
        m_prepared = true;
        for (const auto &[name, caFile] : namedCaFiles) {
            QFile ca(caFile);
            if (!ca.open(QIODevice::ReadOnly))
                return fail(error, QStringLiteral("cannot read %1").arg(caFile));
            if (!add(name, ca.readAll(), error))
                return false;
        }
        return true;
    }

    bool isPrepared() const { return m_prepared; }

    // Adds one more CA (PEM, one certificate) under the given name, or
    // under the name with a number when the name is taken. Once installed,
    // the copy shows it at once: OpenSSL reads the directory as it verifies.
    bool add(const QString &name, const QByteArray &pem, QString *error)
    {
        const QString certs = directory();
        QString pemName = name + QStringLiteral(".pem");
        for (int n = 2; QFileInfo::exists(certs + QLatin1Char('/') + pemName); ++n)
            pemName = QStringLiteral("%1-%2.pem").arg(name).arg(n);
        const QString pemPath = certs + QLatin1Char('/') + pemName;
        QFile out(pemPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(pem) != pem.size())
            return fail(error, QStringLiteral("cannot write %1").arg(out.fileName()));
        out.close();
        QProcess hash;
        hash.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-subject_hash"),
                                               QStringLiteral("-noout"), QStringLiteral("-in"), pemPath});
        if (!hash.waitForFinished(30000) || hash.exitCode() != 0)
            return fail(error, QStringLiteral("openssl cannot hash %1").arg(pemPath));
        const QString subjectHash = QString::fromLatin1(hash.readAllStandardOutput().trimmed());
        int index = 0;
        while (QFileInfo::exists(certs + QStringLiteral("/%1.%2").arg(subjectHash).arg(index)))
            ++index;
        if (::symlink(qPrintable(pemName), qPrintable(certs + QStringLiteral("/%1.%2").arg(subjectHash).arg(index)))
            != 0)
            return fail(error, QStringLiteral("cannot link %1").arg(pemName));
        QFile bundle(certs + QStringLiteral("/ca-certificates.crt"));
        if (!bundle.open(QIODevice::ReadWrite))
            return fail(error, QStringLiteral("cannot write %1").arg(bundle.fileName()));
        const QByteArray existing = bundle.readAll();
        QByteArray added = pem;
        if (!existing.isEmpty() && !existing.endsWith('\n'))
            added.prepend('\n');
        if (bundle.write(added) != added.size())
            return fail(error, QStringLiteral("cannot write %1").arg(bundle.fileName()));
        return true;
    }

    QString directory() const { return m_dir.filePath(QStringLiteral("certs")); }

    // Shows the copy at /etc/ssl/certs to this process and the programs it
    // starts. Only in a mount namespace of the test's own.
    bool install(QString *error)
    {
        if (!inMountNamespace())
            return fail(error, QStringLiteral("not in a mount namespace of its own (tests/support/in-mountns.sh)"));
        return bindMount(directory(), QStringLiteral("/etc/ssl/certs"), true, error);
    }

    // Runs a program with the copy at /etc/ssl/certs: prepend to the
    // program and its arguments. unshare and the shell exec, so the process
    // id is the program's.
    QStringList commandPrefix() const
    {
        return {QStringLiteral("unshare"),
                QStringLiteral("-rm"),
                QStringLiteral("sh"),
                QStringLiteral("-c"),
                QStringLiteral("mount --bind \"$0\" /etc/ssl/certs && exec \"$@\""),
                directory()};
    }

private:
    static bool fail(QString *error, const QString &text)
    {
        if (error)
            *error = text;
        return false;
    }

    QTemporaryDir m_dir;
    bool m_prepared = false;
};

// The CAs of the servers a test meets over its life (one test server after
// another, each with a CA of its own) in one system trust store, installed
// the first time: the process and the programs it starts trust each CA from
// the moment it is added. Only in a mount namespace of the test's own
// (tests/support/in-mountns.sh).
inline bool trustInSystemStore(const QList<QSslCertificate> &cas, QString *error)
{
    static SystemTrustStore store;
    if (!store.isPrepared()) {
        if (!inMountNamespace()) {
            if (error)
                *error = QStringLiteral("not in a mount namespace of its own (tests/support/in-mountns.sh)");
            return false;
        }
        if (!store.prepare({}, error) || !store.install(error))
            return false;
    }
    for (const QSslCertificate &ca : cas) {
        if (!store.add(QStringLiteral("vx-test-ca"), ca.toPem(), error))
            return false;
    }
    return true;
}

// Host names of the tests' own servers, as a deployment's resolver would
// give them: binds a hosts file with these lines (and localhost) over
// /etc/hosts in the test's mount namespace. `dir` keeps the file.
inline bool installHosts(const QString &dir, const QStringList &lines, QString *error)
{
    QFile hosts(dir + QStringLiteral("/hosts"));
    if (!hosts.open(QIODevice::WriteOnly))
        return false;
    hosts.write("127.0.0.1 localhost\n::1 localhost ip6-localhost ip6-loopback\n");
    for (const QString &line : lines)
        hosts.write(line.toUtf8() + '\n');
    hosts.close();
    if (!inMountNamespace()) {
        if (error)
            *error = QStringLiteral("not in a mount namespace of its own (tests/support/in-mountns.sh)");
        return false;
    }
    return bindMount(hosts.fileName(), QStringLiteral("/etc/hosts"), true, error);
}

// For programs run by hand (benchmarks): runs this program again in a mount
// namespace of its own, through tests/support/in-mountns.sh, unless it is in
// one already (or the machine allows none: then it goes on with
// VX_TEST_MOUNTNS=0). Returns only when nothing was run again.
inline void enterMountNamespace(char **argv, const QString &sourceDir)
{
    if (qEnvironmentVariableIsSet("VX_TEST_MOUNTNS"))
        return;
    const QByteArray script = QFile::encodeName(sourceDir + QStringLiteral("/tests/support/in-mountns.sh"));
    QList<char *> arguments{const_cast<char *>(script.constData())};
    for (char **argument = argv; *argument; ++argument)
        arguments.append(*argument);
    arguments.append(nullptr);
    ::execv(script.constData(), arguments.data());
}

} // namespace vxtest
