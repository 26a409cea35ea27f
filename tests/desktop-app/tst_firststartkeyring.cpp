#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <unistd.h>

#include <qt6keychain/keychain.h>

#include "childprocess.h"

// The real program on a session bus with its own unlocked gnome-keyring
// (with-keyring.sh). A first start, whose installation is new, asks the
// keyring nothing: no secret can be kept under an id made in this run, so
// the keyring's libraries stay out of the process. A later start of that
// installation reads what the keyring holds for it.
class TstFirstStartKeyring : public QObject
{
    Q_OBJECT

    QString m_program;

    static QProcessEnvironment environment(const QString &userDir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VX_USERDIR"), userDir);
        env.insert(QStringLiteral("VX_NO_UPDATE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    static bool mapsLibrary(qint64 pid, const QByteArray &name)
    {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
    }

    // One start with the given proxy options, to the line that reports the
    // configured proxy, which comes after the start's secrets were read.
    // Gives that line and whether the keyring's library was mapped then.
    void runOnce(const QString &userDir, const QStringList &args, QByteArray *proxyLine, bool *keyringLibrary)
    {
        QProcess process;
        process.setProcessEnvironment(environment(userDir));
        process.start(m_program, args);
        QVERIFY(process.waitForStarted(10000));
        QByteArray output;
        const bool reported = vxtest::waitForOutput(process, "updated configured proxy to:", &output);
        *keyringLibrary = mapsLibrary(process.processId(), "libsecret");
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(30000));
        QVERIFY2(reported, output.constData());
        const qsizetype at = output.indexOf("updated configured proxy to:");
        *proxyLine = output.mid(at, output.indexOf('\n', at) - at);
    }

    static bool storeInKeyring(const QString &key, const QString &value)
    {
        QKeychain::WritePasswordJob job(QStringLiteral("vesmor_Client"));
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        job.setKey(key);
        job.setTextData(value);
        QSignalSpy done(&job, &QKeychain::Job::finished);
        job.start();
        return done.wait(10000) && job.error() == QKeychain::NoError;
    }

private slots:
    void initTestCase()
    {
        m_program = qEnvironmentVariable("VX_TEST_BINARY_DIR") + QStringLiteral("/desktop-app/vesmor_Client");
        QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
    }

    void aNewInstallationAsksTheKeyringNothingAndALaterStartReadsIt()
    {
        QTemporaryDir dir;
        const QStringList proxy{QStringLiteral("--proxyServer"), QStringLiteral("proxy.example"),
                                QStringLiteral("--proxyUser"), QStringLiteral("walter")};
        QByteArray line;
        bool keyringLibrary = true;
        runOnce(dir.path(), proxy, &line, &keyringLibrary);
        QVERIFY2(line.contains("proxy.example") && line.contains("without password"), line.constData());
        QVERIFY2(!keyringLibrary, "the first start brought up the keyring's library");

        // The installation now has its id; the keyring holds its proxy
        // password, as a save in the settings would have left it.
        QFile idFile(dir.filePath(QStringLiteral("installationid")));
        QVERIFY(idFile.open(QIODevice::ReadOnly));
        const QUuid id = QUuid::fromString(QString::fromUtf8(idFile.readAll().trimmed()));
        QVERIFY(!id.isNull());
        QVERIFY(storeInKeyring(id.toString(QUuid::WithoutBraces) + QStringLiteral("/proxyDetails~password"),
                               QStringLiteral("s3cret")));

        runOnce(dir.path(), proxy, &line, &keyringLibrary);
        QVERIFY2(line.contains("proxy.example") && line.contains("user:walter with password"), line.constData());
        QVERIFY(keyringLibrary);
    }
};

QTEST_GUILESS_MAIN(TstFirstStartKeyring)
#include "tst_firststartkeyring.moc"
