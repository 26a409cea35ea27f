/*
 * Builds what an update test feeds to the client: a key pair, a compressed archive and a signed
 * text manifest for it. Every external command goes through runTool, which blocks until the tool
 * ends and turns any failure into false and an error text. A test makes the key and the archive
 * first, then passes the archive's path and the private key's path to signFile. The helpers share
 * no state but the files they write, so the caller's folders and names keep their results apart.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

// Update archives and their signatures made with the real tools: Ed25519
// keys and signatures by openssl, archives by tar with bzip2.
namespace vxtest {

// Succeeds only if the program starts, ends normally and exits with 0. On failure *error gets the
// command line and what the tool wrote to its error output; on success it is left as it was.
inline bool runTool(const QString &program, const QStringList &arguments, QString *error,
                    const QString &workingDirectory = QString())
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    // -1 waits without a time limit, so a large archive can't run into one. The exit status and
    // code are read last because they mean something only once the process has finished.
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QStringLiteral("%1 %2 failed: %3 %4")
                         .arg(program, arguments.join(QLatin1Char(' ')), process.errorString(),
                              QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

// A fresh Ed25519 key pair: the private key in <dir>/<name>.pem, and the
// public key (DER SubjectPublicKeyInfo) returned in *publicKey.
inline bool makeSigningKey(const QString &dir, const QString &name, QByteArray *publicKey, QString *error)
{
    const QString pem = QDir(dir).absoluteFilePath(name + QStringLiteral(".pem"));
    const QString der = QDir(dir).absoluteFilePath(name + QStringLiteral(".pub.der"));
    // The second command derives the public key from the file the first one writes, so it runs
    // only if the first succeeded.
    if (!runTool(QStringLiteral("openssl"),
                 {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                  QStringLiteral("-out"), pem},
                 error)
        || !runTool(QStringLiteral("openssl"),
                    {QStringLiteral("pkey"), QStringLiteral("-in"), pem, QStringLiteral("-pubout"),
                     QStringLiteral("-outform"), QStringLiteral("DER"), QStringLiteral("-out"), der},
                    error))
        return false;
    QFile file(der);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    *publicKey = file.readAll();
    return true;
}

// A version above every build the tests run as.
inline QString newerVersion()
{
    return QStringLiteral("9999.R1_test");
}

// Writes the signed manifest of `file` into `signature`: the version, the
// file's name (or `signedName`) and its SHA-512 digest (by openssl), signed
// with the private key <keyPem> by openssl, as the update service's
// signing tool does.
inline bool signFile(const QString &file, const QString &keyPem, const QString &signature, QString *error,
                     const QString &version = newerVersion(), const QString &signedName = QString())
{
    // Scratch files beside the signature: "a.sig" gives "a.sig.digest", "a.sig.body" and
    // "a.sig.raw". They are removed at the end on success and failure alike, which is why the
    // steps pass `ok` along and don't return early.
    const QString digestFile = signature + QStringLiteral(".digest");
    const QString bodyFile = signature + QStringLiteral(".body");
    const QString signatureFile = signature + QStringLiteral(".raw");
    bool ok = runTool(QStringLiteral("openssl"),
                      {QStringLiteral("dgst"), QStringLiteral("-sha512"), QStringLiteral("-binary"),
                       QStringLiteral("-out"), digestFile, file},
                      error);
    QByteArray body;
    if (ok) {
        QFile digest(digestFile);
        ok = digest.open(QIODevice::ReadOnly);
        // With `signedName` a test can sign a manifest that names another file than the one it was
        // made from.
        const QString name = signedName.isEmpty() ? QFileInfo(file).fileName() : signedName;
        // These exact bytes are signed and later repeated in the manifest, so both must come from
        // this one variable. The 64-byte digest becomes 128 hex digits.
        body = "vesmor-update-manifest 1\nversion " + version.toUtf8() + "\nfile " + name.toUtf8() + "\nsha512 "
               + digest.readAll().toHex() + '\n';
        // Closed at the end of this block, which puts the text on disk before openssl reads it.
        QFile out(bodyFile);
        ok = ok && out.open(QIODevice::WriteOnly) && out.write(body) == body.size();
    }
    // With -rawin openssl takes the text itself as input, not a digest of it, as Ed25519 signs
    // whole messages.
    ok = ok
         && runTool(QStringLiteral("openssl"),
                    {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                     QStringLiteral("-inkey"), keyPem, QStringLiteral("-in"), bodyFile, QStringLiteral("-out"),
                     signatureFile},
                    error);
    if (ok) {
        QFile raw(signatureFile);
        QFile manifest(signature);
        ok = raw.open(QIODevice::ReadOnly) && manifest.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // The signature line follows the signed text and is not covered by it. A verifier has to
        // split it off first.
        const QByteArray text = body + "signature " + raw.readAll().toBase64() + '\n';
        ok = ok && manifest.write(text) == text.size();
        if (!ok)
            *error = QStringLiteral("could not write the manifest ") + signature;
    }
    QFile::remove(digestFile);
    QFile::remove(bodyFile);
    QFile::remove(signatureFile);
    return ok;
}

// A bzip2-compressed tar archive holding "vesmor_Client/update.sh" with the
// given script (or, with an empty script, only "vesmor_Client/README") and
// `padding` bytes of filler.
inline bool makeUpdateArchive(const QString &workDir, const QString &archive, const QByteArray &script, QString *error,
                              qint64 padding = 0)
{
    const QString staging = QDir(workDir).absoluteFilePath(QStringLiteral("staging"));
    // The folder's name is fixed, so leftovers of an earlier call, such as a payload.bin, would
    // otherwise end up in this archive.
    QDir(staging).removeRecursively();
    QDir().mkpath(staging + QStringLiteral("/vesmor_Client"));
    QFile file(staging
               + (script.isEmpty() ? QStringLiteral("/vesmor_Client/README")
                                   : QStringLiteral("/vesmor_Client/update.sh")));
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write(script.isEmpty() ? QByteArray("no script\n") : script);
    // Closed by hand because the object lives until the function returns, while tar reads the file
    // before that.
    file.close();
    if (padding > 0) {
        QFile filler(staging + QStringLiteral("/vesmor_Client/payload.bin"));
        if (!filler.open(QIODevice::WriteOnly)) {
            *error = filler.errorString();
            return false;
        }
        // Filled with pseudo-random bytes that bzip2 can hardly shrink, so the archive grows by
        // about `padding`. Repeating the block doesn't help it either, as 1 MiB is more than the
        // 900 kB bzip2 looks at together. The fixed start value gives the same bytes in each run;
        // it must not be 0, which these shifts would never leave.
        QByteArray block(1 << 20, Qt::Uninitialized);
        quint32 x = 2463534242u;
        for (char &c : block) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x);
        }
        // A padding of 1500000 writes 1048576 bytes and then the remaining 451424.
        for (qint64 left = padding; left > 0; left -= block.size())
            filler.write(block.constData(), qMin<qint64>(left, block.size()));
    }
    // -C makes the archive's paths start at "vesmor_Client/", without the staging folder.
    return runTool(QStringLiteral("tar"),
                   {QStringLiteral("cjf"), archive, QStringLiteral("-C"), staging, QStringLiteral("vesmor_Client")},
                   error);
}

} // namespace vxtest
