// The pending update at start-up, run as its own program from a copy in a
// temporary application folder: archives made with tar and bzip2, signatures
// and keys made per run with openssl, the installation script run by bash.
// The read-only application folder is a bind mount in the test's own mount
// namespace (tests/support/in-mountns.sh).
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include "mountns.h"
#include "updatesigning.h"

namespace {

// The fixtures put this one name in both places the program compares: the archive's file name in
// the user directory and the content of the marker.
const QString kArchive = QStringLiteral("vesmor-121.R1.tar.bz2");
// Writes each argument on a line of its own, so a missing or extra argument shows in the record.
// The final mv makes the record appear in one step: a test that polls for the file can read it at
// once and never sees half of it.
const QByteArray kScript = "#!/bin/bash\nprintf '%s\\n' \"$@\" > \"$VX_TEST_RECORD.part\"\n"
                           "mv \"$VX_TEST_RECORD.part\" \"$VX_TEST_RECORD\"\n";

} // namespace

// Each test judges a start by the exit code: 0 means the update script was launched, 3 means the
// client was started instead. The keys are shared by all tests, while folders and archives belong
// to one test's Setup.
class TstPendingUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_keys;
    QByteArray m_trusted;
    QByteArray m_other;

    // The defaults stand for a program that did not end in time. As -1 is neither 0 nor 3, every
    // exit code comparison then fails.
    struct Run
    {
        int exitCode = -1;
        QString log;
    };

    // All folders vanish when the Setup goes out of scope. Passing the same Setup to run() twice
    // is how a test models two starts in a row, the second one finding what the first one left.
    struct Setup
    {
        QTemporaryDir appDir;
        QTemporaryDir userDir;
        QTemporaryDir tmpDir;
        QTemporaryDir work;
        // Kept out of the user directory, so that the record never turns up in userFiles().
        QString record() const { return work.filePath(QStringLiteral("record")); }
    };

    Run run(Setup &setup, const QStringList &arguments = {})
    {
        // The program must lie in appDir, because that is the folder it is expected to hand to the
        // script. A second run, or a test that placed the copy itself, reuses what is there.
        const QString program = setup.appDir.filePath(QStringLiteral("updateinstaller"));
        if (!QFile::exists(program))
            QFile::copy(QStringLiteral(VX_UPDATE_INSTALLER), program);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VX_USERDIR"), setup.userDir.path());
        // An environment variable cannot hold arbitrary bytes, hence base64.
        env.insert(QStringLiteral("VX_TEST_UPDATE_KEY"), QString::fromLatin1(m_trusted.toBase64()));
        // The detached script inherits this through the program and reads it as its output path.
        env.insert(QStringLiteral("VX_TEST_RECORD"), setup.record());
        // Gives the run a temporary folder of its own, so any folder found there afterwards was
        // made by this run.
        env.insert(QStringLiteral("TMPDIR"), setup.tmpDir.path());
        env.insert(QStringLiteral("QT_LOGGING_TO_CONSOLE"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        // readAll() reads standard output only. Qt logs to standard error, so without merging the
        // log checks would find nothing.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        Run result;
        // On a timeout the QProcess destructor kills the program, so it does not outlive the test.
        if (!process.waitForFinished(60000))
            return result;
        result.exitCode = process.exitCode();
        result.log = QString::fromLocal8Bit(process.readAll());
        return result;
    }

    // An archive in the user directory: "signed", "unsigned", "wrongsig"
    // (a signature of other content), "untrusted" (another key), "empty"
    // (zero bytes, signed) or "noscript" (signed, without the script).
    void addArchive(Setup &setup, const QString &name, const QString &kind)
    {
        // Three more kinds are handled below: "older", "othername" and "tampered". Each kind
        // spoils one thing and leaves the rest valid, so a refusal can be put down to that one
        // check. The function has to return void, because QVERIFY returns from it on failure.
        const QString path = setup.userDir.filePath(name);
        QString error;
        // Opening for writing is enough to create the zero-byte file. It is signed like the others
        // further down, so its size is its only defect.
        if (kind == QLatin1String("empty")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY2(vxtest::makeUpdateArchive(setup.work.path(), path,
                                               kind == QLatin1String("noscript") ? QByteArray() : kScript, &error),
                     qPrintable(error));
        }
        if (kind == QLatin1String("unsigned"))
            return;
        const QString key = m_keys.filePath(kind == QLatin1String("untrusted") ? QStringLiteral("other.pem")
                                                                               : QStringLiteral("trusted.pem"));
        QString signedFile = path;
        // The manifest still carries the real archive's name and a newer version. Only the digest,
        // taken from other.bin, is wrong.
        if (kind == QLatin1String("wrongsig")) {
            signedFile = setup.work.filePath(QStringLiteral("other.bin"));
            QFile other(signedFile);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("other content");
        }
        // What is signed: the version, the archive's name and its digest.
        const QString version = kind == QLatin1String("older") ? QStringLiteral("1.R1_old") : vxtest::newerVersion();
        const QString signedName = kind == QLatin1String("othername") ? QStringLiteral("vesmor-other.tar.bz2")
                                                                      : QFileInfo(path).fileName();
        QVERIFY2(vxtest::signFile(signedFile, key, path + QStringLiteral(".sig"), &error, version, signedName),
                 qPrintable(error));
        if (kind == QLatin1String("tampered")) {
            // A higher version written into a signed manifest of an old one.
            QFile manifest(path + QStringLiteral(".sig"));
            QVERIFY(manifest.open(QIODevice::ReadWrite));
            QByteArray text = manifest.readAll();
            // The signature stays as it was and no longer fits the text. If the search text were
            // not found, the manifest would remain valid, the update would start, and the test
            // would fail on exit code 0.
            text.replace("version " + version.toUtf8(), "version 99999.R1_forged");
            // Emptied first, so that no tail of the old text remains if the new one is shorter.
            manifest.resize(0);
            manifest.write(text);
        }
    }

    static void writeMarker(Setup &setup, const QString &content)
    {
        // The file is flushed and closed when this function returns, before run() starts the
        // program.
        QFile marker(setup.userDir.filePath(QStringLiteral("doupdate")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write(content.toUtf8());
    }

    static QStringList userFiles(const Setup &setup)
    {
        // QDir sorts by name by default, which lets the tests compare with fixed lists: "doupdate"
        // comes before the archive, and the archive before its ".sig".
        QStringList files = QDir(setup.userDir.path()).entryList(QDir::Files);
        files.removeAll(QStringLiteral("installationid"));
        return files;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_keys.isValid());
        QString error;
        QVERIFY2(vxtest::makeSigningKey(m_keys.path(), QStringLiteral("trusted"), &m_trusted, &error),
                 qPrintable(error));
        QVERIFY2(vxtest::makeSigningKey(m_keys.path(), QStringLiteral("other"), &m_other, &error), qPrintable(error));
    }

    void signedArchiveStartsTheScriptAndEnds()
    {
        Setup setup;
        addArchive(setup, kArchive, QStringLiteral("signed"));
        writeMarker(setup, kArchive);
        const Run result = run(setup);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(!result.log.contains(QLatin1String("client starts")), qPrintable(result.log));
        // bash runs the extracted script detached, with the application
        // folder and the archive, both absolute.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(setup.record()), 30000);
        QFile record(setup.record());
        QVERIFY(record.open(QIODevice::ReadOnly));
        // The script ends its last line with a newline; skipping empty parts drops the empty piece
        // after it, leaving exactly the two arguments.
        QCOMPARE(QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList({QDir(setup.appDir.path()).absolutePath(), setup.userDir.filePath(kArchive)}));
        QVERIFY(!QFile::exists(setup.userDir.filePath(QStringLiteral("doupdate"))));
        // The script came from a folder of its own that only this user may
        // write.
        const QStringList scriptDirs = QDir(setup.tmpDir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(scriptDirs.size(), 1);
        const QFileInfo scriptDir(setup.tmpDir.filePath(scriptDirs.first()));
        QCOMPARE(scriptDir.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    }

    // Every refusal: the client starts, the marker is gone, nothing was
    // extracted.
    void refusedUpdatesStartTheClient_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("markerContent");
        // Text the log must contain; an empty value means the log is not checked for that row.
        QTest::addColumn<QString>("logged");
        QTest::newRow("unsigned") << QStringLiteral("unsigned") << kArchive
                                  << QStringLiteral("The update archive could not be verified");
        QTest::newRow("signed digest of other content") << QStringLiteral("wrongsig") << kArchive
                                                        << QStringLiteral("the archive's digest is not the signed one");
        QTest::newRow("signed for another archive") << QStringLiteral("othername") << kArchive
                                                    << QStringLiteral("the signed manifest is for another archive");
        QTest::newRow("signed version below the running one")
                << QStringLiteral("older") << kArchive << QStringLiteral("is not above the running one");
        QTest::newRow("version changed after signing")
                << QStringLiteral("tampered") << kArchive
                << QStringLiteral("does not match any trusted update signing key");
        QTest::newRow("untrusted key") << QStringLiteral("untrusted") << kArchive
                                       << QStringLiteral("does not match any trusted update signing key");
        QTest::newRow("empty archive") << QStringLiteral("empty") << kArchive
                                       << QStringLiteral("The update file is missing or empty.");
        QTest::newRow("archive without the script")
                << QStringLiteral("noscript") << kArchive << QStringLiteral("Could not execute tar command.");
        // In this row and the next the archive is properly signed, so the refusal rests on the
        // marker's content alone.
        QTest::newRow("marker names no archive")
                << QStringLiteral("signed") << QStringLiteral("vesmor-other.tar.bz2") << QString();
        QTest::newRow("marker names a path")
                << QStringLiteral("signed") << QStringLiteral("../") + kArchive << QString();
    }

    void refusedUpdatesStartTheClient()
    {
        QFETCH(QString, kind);
        QFETCH(QString, markerContent);
        QFETCH(QString, logged);
        Setup setup;
        addArchive(setup, kArchive, kind);
        writeMarker(setup, markerContent);
        const Run result = run(setup);
        QCOMPARE(result.exitCode, 3);
        if (!logged.isEmpty()) {
            // The empty archive is only held to its own message, not to the general cancellation
            // line.
            QVERIFY2(result.log.contains(QLatin1String("Automatic update cancelled!"))
                             || kind == QLatin1String("empty"),
                     qPrintable(result.log));
            QVERIFY2(result.log.contains(logged), qPrintable(result.log));
        }
        QVERIFY(!QFile::exists(setup.userDir.filePath(QStringLiteral("doupdate"))));
        QCOMPARE(QDir(setup.tmpDir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!QFile::exists(setup.record()));
        // The next start, without a marker, clears the archive away.
        QCOMPARE(run(setup).exitCode, 3);
        QCOMPARE(userFiles(setup), QStringList());
    }

    void withoutMarkerLeftoverArchivesAreDeleted()
    {
        Setup setup;
        addArchive(setup, kArchive, QStringLiteral("signed"));
        // Unsigned and with another version, to show that clearing away depends on neither.
        addArchive(setup, QStringLiteral("vesmor-120.R9.tar.bz2"), QStringLiteral("unsigned"));
        QFile other(setup.userDir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        QCOMPARE(run(setup).exitCode, 3);
        QCOMPARE(userFiles(setup), QStringList{QStringLiteral("notes.txt")});
    }

    void noUpdateOptionKeepsThePendingUpdate()
    {
        Setup setup;
        addArchive(setup, kArchive, QStringLiteral("signed"));
        writeMarker(setup, kArchive);
        QCOMPARE(run(setup, {QStringLiteral("--noUpdate")}).exitCode, 3);
        QCOMPARE(userFiles(setup),
                 QStringList({QStringLiteral("doupdate"), kArchive, kArchive + QStringLiteral(".sig")}));
        // The kept files must still be usable: the same Setup, started without the option, now
        // installs.
        QCOMPARE(run(setup).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(setup.record()), 30000);
    }

    void readOnlyApplicationFolderStartsTheClient()
    {
        if (!vxtest::inMountNamespace())
            QSKIP("needs a mount namespace of its own (tests/support/in-mountns.sh)");
        Setup setup;
        addArchive(setup, kArchive, QStringLiteral("signed"));
        writeMarker(setup, kArchive);
        // The program is in place before the folder turns read-only.
        QVERIFY(QFile::copy(QStringLiteral(VX_UPDATE_INSTALLER),
                            setup.appDir.filePath(QStringLiteral("updateinstaller"))));
        QString error;
        QVERIFY2(vxtest::bindMount(setup.appDir.path(), setup.appDir.path(), true, &error), qPrintable(error));
        const Run result = run(setup);
        // Unmounted before the first comparison, since a failing QCOMPARE returns at once and
        // would leave the mount in place while the Setup removes its folders.
        vxtest::unmount(setup.appDir.path());
        QCOMPARE(result.exitCode, 3);
        QVERIFY2(result.log.contains(QLatin1String("We don't have write access to the app directory.")),
                 qPrintable(result.log));
        // Only the marker is gone after this refusal. The archive and its signature stay until the
        // next start, which finds no marker and deletes them.
        QCOMPARE(userFiles(setup), QStringList({kArchive, kArchive + QStringLiteral(".sig")}));
        QCOMPARE(run(setup).exitCode, 3);
        QCOMPARE(userFiles(setup), QStringList());
    }
};

// No test needs a window, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(TstPendingUpdate)
#include "tst_pendingupdate.moc"
