/*
 * Runs the built client as a separate process and judges it from outside: by exit code, console
 * output, the files it leaves in its user directory and the rows of its log database. Tests that
 * start the program give it a temporary directory of their own, so they share only the program
 * path, which is set before the first test. A long-running start is followed by waiting for a
 * known line of output, then ended with SIGTERM and waited for, and only then are its last output
 * and its log read. The rights and unwritable-directory tests are driven by data rows, the latter
 * inside a mount namespace and skipped where none can be made.
 */
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "childprocess.h"

// The real program, started as a process on a fresh user directory.
class TstStartup : public QObject
{
    Q_OBJECT

    QString m_program;

    // Starts from the tester's own environment, so PATH and library settings carry over, and then
    // overrides what would tie a run to the machine: the user directory, the display and the font
    // configuration.
    QProcessEnvironment environment(const QString &userDir) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VX_USERDIR"), userDir);
        // The offscreen platform lets the client's windows exist without a display server.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("FONTCONFIG_PATH"));
        return env;
    }

    // A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test goes on to its next statement.
    void start(QProcess &process, const QString &userDir, const QStringList &args = {})
    {
        process.setProcessEnvironment(environment(userDir));
        process.start(m_program, args);
        QVERIFY(process.waitForStarted(10000));
    }

    // Returns the logged messages in the order they were inserted. A database that cannot be
    // opened or has no log table gives an empty list, so callers see a missing message rather than
    // an error.
    static QStringList logMessages(const QString &userDir)
    {
        QStringList messages;
        {
            // The connection and the query live in an inner block because removeDatabase needs
            // both destroyed first; otherwise Qt warns that the connection is still in use.
            // Removing it frees the name "read" for the next call.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
            db.setDatabaseName(QDir(userDir).filePath(QStringLiteral("log.db")));
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(QStringLiteral("SELECT message FROM log ORDER BY rowid"));
                while (query.next())
                    messages << query.value(0).toString();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("read"));
        return messages;
    }

private slots:
    void initTestCase()
    {
        // The build directory comes from the environment. If it is unset the path starts at
        // "/desktop-app", and the check below stops the run with that path as its message.
        m_program = qEnvironmentVariable("VX_TEST_BINARY_DIR") + QStringLiteral("/desktop-app/vesmor_Client");
        QVERIFY2(QFile::exists(m_program), qPrintable(m_program));
    }

    void helpListsOptionsAndTakesNoLock()
    {
        QTemporaryDir dir;
        QProcess process;
        start(process, dir.path(), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        // The help wraps its texts: compare with the white space folded.
        const QString help = QString::fromLocal8Bit(process.readAllStandardOutput()).simplified();
        for (const char *text :
             {"--exec", "--noUpdate", "--forceTouchMode", "--logcat", "--userDir",
              "Via Environment: Set VX_DEBUGMODE to any value.", "vesmor Client", "--disableHeadsetSupport",
              "Set VX_HEADSET_SUPPORT_DISABLED to any value.", "--logSennheiserMessages", "--logPolyMessages"})
            QVERIFY2(help.contains(QLatin1String(text)), text);
        // These two options must stay out of the help text.
        QVERIFY(!help.contains(QLatin1String("--script")));
        QVERIFY(!help.contains(QLatin1String("--crash")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("client.lock"))));
    }

    // The headset library is a needed library found through the run path
    // in lib/ beside the program (the start above found it there).
    void needsTheHeadsetLibraryFromItsLibFolder()
    {
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), m_program});
        QVERIFY(readelf.waitForFinished(30000));
        const QString dynamic = QString::fromLocal8Bit(readelf.readAllStandardOutput());
        // The run of spaces is part of readelf's column layout, so the text has to match it
        // exactly.
        QVERIFY2(dynamic.contains(QLatin1String("(NEEDED)             Shared library: [libjabra.so]")),
                 qPrintable(dynamic));
        // Matches the RUNPATH tag only, not the older RPATH, and captures what stands between the
        // square brackets.
        const QRegularExpression runPath(QStringLiteral("\\(RUNPATH\\)\\s+Library runpath: \\[([^\\]]*)\\]"));
        const QRegularExpressionMatch match = runPath.match(dynamic);
        QVERIFY2(match.hasMatch(), qPrintable(dynamic));
        // The run path is a colon-separated list searched in order, so the lib folder has to come
        // first: "$ORIGIN/lib:/x" yields "$ORIGIN/lib". The loader replaces $ORIGIN with the
        // program's own directory, which is why the next check looks for lib/ beside it.
        QCOMPARE(match.captured(1).split(QLatin1Char(':')).value(0), QStringLiteral("$ORIGIN/lib"));
        QVERIFY(QFile::exists(QFileInfo(m_program).dir().filePath(QStringLiteral("lib/libjabra.so"))));
    }

    void runsRefusesASecondCopyAndQuitsOnSigterm()
    {
        QTemporaryDir dir;
        QProcess first;
        // Debug mode, so that the link's debug lines show what arrived.
        start(first, dir.path(), {QStringLiteral("--debugMode")});
        QByteArray output;
        // Marks the first copy as ready. The database and the lock must exist by then and are
        // checked at once, while the id file may come later and is polled for. The second copy may
        // start only after this point, or it could become the running one itself.
        QVERIFY2(vxtest::waitForOutput(first, "Initialized shared memory IPC", &output), output.constData());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("client.db"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("client.lock"))));
        // Written once the database is open.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("installationid"))), 30000);

        QProcess second;
        start(second, dir.path());
        QVERIFY(second.waitForFinished(30000));
        // Handing over to the running copy counts as success, so the exit code is 0.
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("Client is already running, activating main window")
                || second.readAllStandardOutput().contains("Client is already running"));
        // The second copy's message shows only that it found the first; this line shows that the
        // request arrived there.
        QVERIFY2(vxtest::waitForOutput(first, "IPC Activate", &output), "the running copy was not activated");

        // A dial handed over on the command line reaches the running copy;
        // signed in to no telephone system it has no device to dial from
        // (tst_ipcdial follows a dial to the telephone system).
        QProcess dial;
        start(dial, dir.path(), {QStringLiteral("--exec"), QStringLiteral("dial,0123")});
        QVERIFY(dial.waitForFinished(10000));
        QCOMPARE(dial.exitCode(), 0);
        // The second copy has exited: the request is with the running copy,
        // however long a loaded machine takes it to log it.
        QVERIFY2(vxtest::waitForOutput(first, "No device selected, dropping the dial request", &output),
                 "the dial request did not arrive");

        ::kill(pid_t(first.processId()), SIGTERM);
        // SIGTERM would by default kill the process, which QProcess reports as CrashExit.
        // NormalExit with code 0 therefore shows that the client handled the signal and left
        // through its own shutdown.
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        // Adds what was printed after the last wait, which is where the shutdown lines are.
        output += first.readAllStandardOutput();
        QVERIFY(output.contains("App is about to quit"));
        // The two spaces before the 0 belong to the expected text.
        QVERIFY(output.contains("App exits with return code:  0"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("client.lock"))));

        // Read after the process has ended, so that lines written during shutdown are included.
        const QStringList messages = logMessages(dir.path());
        QVERIFY(messages.contains(QStringLiteral("App is about to quit")));
        QVERIFY2(std::any_of(
                         messages.cbegin(), messages.cend(),
                         [](const QString &m) { return m.startsWith(QLatin1String("App exits with return code:")); }),
                 "the last line of the run is kept");

        QProcess logcat;
        start(logcat, dir.path(), {QStringLiteral("--logcat")});
        QVERIFY(logcat.waitForFinished(30000));
        QCOMPARE(logcat.exitCode(), 0);
        // Output that ends in a newline leaves an empty last element: "a\nb\n" splits into "a",
        // "b" and "". The last real line is therefore at size - 2, and the size check below keeps
        // that index valid.
        const QList<QByteArray> lines = logcat.readAllStandardOutput().split('\n');
        QVERIFY(lines.size() > 3);
        QVERIFY(lines.first().contains("] ["));
        QVERIFY(lines.at(lines.size() - 2).contains("App exits with return code:"));
    }

    void userDirectoryAndItsFilesAreOwnerOnly_data()
    {
        QTest::addColumn<bool>("existsWide");
        QTest::newRow("created under umask 022") << false;
        QTest::newRow("existing directory and database with wide rights") << true;
    }

    void userDirectoryAndItsFilesAreOwnerOnly()
    {
        QFETCH(bool, existsWide);
        QTemporaryDir base;
        const QString userDir = base.filePath(QStringLiteral("user"));
        if (existsWide) {
            QVERIFY(QDir().mkdir(userDir));
            // mkdir and open are both subject to the tester's umask, so the wide rights are set
            // explicitly. The empty file is a valid, empty SQLite database that the client can go
            // on to use.
            QVERIFY(::chmod(QFile::encodeName(userDir).constData(), 0755) == 0);
            QFile db(userDir + QStringLiteral("/client.db"));
            QVERIFY(db.open(QIODevice::WriteOnly));
            db.close();
            QVERIFY(::chmod(QFile::encodeName(db.fileName()).constData(), 0644) == 0);
        }
        // A child inherits the umask at its start. Under 022 a plain create gives 0755 and 0644,
        // so the 0700 and 0600 expected below must come from the client. The old value is put back
        // as soon as the process runs, and also when start fails, since its check returns only
        // from start.
        const mode_t previous = ::umask(022);
        QProcess process;
        start(process, userDir, {QStringLiteral("--debugMode")});
        ::umask(previous);
        QByteArray output;
        QVERIFY2(vxtest::waitForOutput(process, "Initialized shared memory IPC", &output), output.constData());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(userDir + QStringLiteral("/log.db")), 30000);

        // Gives the permission bits without the file type, so a directory's 040700 becomes 0700,
        // or -1 if the path cannot be examined.
        const auto mode = [](const QString &path) {
            struct stat info
            {};
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
        };
        QCOMPARE(mode(userDir), 0700);
        QStringList checked;
        const QStringList names = QDir(userDir).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : names) {
            // The prefixes also catch SQLite's companion files such as client.db-journal or
            // client.db-wal, which hold the same data as the database.
            if (name.startsWith(QLatin1String("client.db")) || name.startsWith(QLatin1String("log.db"))
                || name == QLatin1String("installationid") || name == QLatin1String("client.lock")) {
                const QString path = userDir + QLatin1Char('/') + name;
                const int fileMode = mode(path);
                // A rollback journal can end between listing and looking.
                if (fileMode == -1 && name.endsWith(QLatin1String("-journal")) && !QFile::exists(path))
                    continue;
                // The mode is printed in octal, for example "client.db: 644". A file that could
                // not be examined fails here too, with -1.
                QVERIFY2(fileMode == 0600, qPrintable(name + QStringLiteral(": ") + QString::number(fileMode, 8)));
                checked << name;
            }
        }
        // The id file is written once the database is open (it may hold
        // the id's copy).
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(userDir + QStringLiteral("/installationid")), 30000);
        // The listing above is a snapshot, so an id file written after it was not seen by the loop
        // and is checked here.
        if (!checked.contains(QLatin1String("installationid"))) {
            QCOMPARE(mode(userDir + QStringLiteral("/installationid")), 0600);
            checked << QStringLiteral("installationid");
        }
        // The loop passes over names that are absent, so this makes sure that the four main files
        // were really looked at.
        for (const char *name : {"client.db", "log.db", "installationid", "client.lock"})
            QVERIFY2(checked.contains(QLatin1String(name)), name);

        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(30000));
    }

    // The directory is made unwritable inside a mount namespace of the
    // program's own (a tmpfs mounted read-only, or filled to the last page),
    // which also works where the tests run as root.
    void anUnwritableUserDirectoryIsReportedAsSuch_data()
    {
        // A shell fragment that makes the directory passed as "$1" unwritable. The client is
        // started after it with &&, so it does not run if the preparation fails.
        QTest::addColumn<QString>("preparation");
        QTest::addColumn<bool>("viaHome");
        const QString readOnly =
                QStringLiteral("mount -t tmpfs -o size=1m,mode=0700 tmpfs \"$1\" && mount -o remount,ro \"$1\"");
        QTest::newRow("read-only") << readOnly << false;
        // The mount has room for four 4k blocks. dd writes until none is left and then fails by
        // design; the closing true hides that status so that the chain goes on.
        QTest::newRow("full disk") << QStringLiteral("mount -t tmpfs -o size=16k,mode=0700 tmpfs \"$1\" && "
                                                     "{ dd if=/dev/zero of=\"$1/fill\" bs=4k 2>/dev/null; true; }")
                                   << false;
        // No usable home: the default location cannot be created, and no
        // shared temporary directory is taken instead.
        QTest::newRow("read-only home") << readOnly << true;
    }

    void anUnwritableUserDirectoryIsReportedAsSuch()
    {
        QFETCH(QString, preparation);
        QFETCH(bool, viaHome);
        QProcess probe;
        // A trial run of a command that does nothing: it fails if unshare is missing or the tester
        // may not create a mount namespace.
        probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")});
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("no mount namespace available to build an unwritable directory");

        QTemporaryDir dir;
        QProcess process;
        QProcessEnvironment env = environment(dir.path());
        // With neither variable set, the default location falls under HOME, which is the directory
        // made read-only.
        if (viaHome) {
            env.remove(QStringLiteral("VX_USERDIR"));
            env.remove(QStringLiteral("XDG_DATA_HOME"));
            env.insert(QStringLiteral("HOME"), dir.path());
        }
        process.setProcessEnvironment(env);
        // After the script, sh takes its arguments as $0 "sh", $1 the directory and $2 the
        // program. exec replaces the shell, so the exit code seen here is the client's own. The
        // mount ends with the namespace, which leaves the temporary directory free to be removed.
        process.start(QStringLiteral("unshare"),
                      {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                       preparation + QStringLiteral(" && exec \"$2\""), QStringLiteral("sh"), dir.path(), m_program});
        QVERIFY(process.waitForFinished(30000));
        const QByteArray output = process.readAllStandardError() + process.readAllStandardOutput();
        QCOMPARE(process.exitCode(), 7);
        QVERIFY2(output.contains("cannot be written"), output.constData());
        // The message has to name the directory, so that the user knows which one is meant.
        QVERIFY2(output.contains(QFile::encodeName(dir.path())), output.constData());
        QVERIFY2(!output.contains("already running"), output.constData());
    }

    // A start that finds the id file gone takes the copy the database keeps;
    // its log names no other id on the way there.
    void aLostIdFileIsRestoredWithoutAnotherIdInTheLog()
    {
        QTemporaryDir dir;
        QByteArray output;
        // One complete run, from start until the id is printed and then to the end. The output is
        // cleared first, so after the second call it holds that run alone.
        const auto run = [this, &dir, &output] {
            output.clear();
            QProcess process;
            start(process, dir.path());
            QVERIFY2(vxtest::waitForOutput(process, "installationid:", &output), output.constData());
            ::kill(pid_t(process.processId()), SIGTERM);
            QVERIFY(process.waitForFinished(30000));
            output += process.readAllStandardOutput();
        };
        run();
        QFile file(dir.filePath(QStringLiteral("installationid")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString id = QString::fromUtf8(file.readAll()).trimmed();
        file.close();
        // fromString gives a null id for text it cannot parse, so this rejects an empty or damaged
        // file.
        QVERIFY(!QUuid::fromString(id).isNull());
        QVERIFY(file.remove());
        // The log carries on across runs. If the first run left 12 messages, mid(12) below starts
        // with the first message of the second run.
        const qsizetype firstRun = logMessages(dir.path()).size();

        run();
        // If the file is missing, the lambda gives an empty array, which fails the comparison with
        // the id.
        QCOMPARE(QString::fromUtf8([&] {
                     QFile again(dir.filePath(QStringLiteral("installationid")));
                     return again.open(QIODevice::ReadOnly) ? again.readAll().trimmed() : QByteArray();
                 }()),
                 id);
        // Every line of the second run that names an id names this one.
        const QStringList messages = logMessages(dir.path()).mid(firstRun);
        QStringList named = QString::fromLocal8Bit(output).split(QLatin1Char('\n'));
        named += messages;
        int naming = 0;
        for (const QString &message : std::as_const(named)) {
            // A line counts as naming an id if it mentions the installation and holds the opening
            // brace of a written UUID.
            if (!message.contains(QLatin1String("nstallation"), Qt::CaseInsensitive) || !message.contains(u'{'))
                continue;
            ++naming;
            QVERIFY2(message.contains(id), qPrintable(message));
            QVERIFY2(!message.contains(QLatin1String("created new")), qPrintable(message));
        }
        // Without this the loop would also pass if no line named an id at all.
        QVERIFY(naming >= 2);
        QVERIFY(std::any_of(messages.cbegin(), messages.cend(), [&id](const QString &m) {
            return m.contains(QLatin1String("restored the stored copy")) && m.contains(id);
        }));
    }

    void execWithoutARunningCopyFails()
    {
        QTemporaryDir dir;
        QProcess dial;
        start(dial, dir.path(), {QStringLiteral("--exec"), QStringLiteral("dial,0123")});
        QVERIFY(dial.waitForFinished(30000));
        // The same command ends with 0 when a running copy takes the request; here nobody can, and
        // the caller has to be told by both the exit code and a message.
        QVERIFY(dial.exitCode() != 0);
        QVERIFY(!dial.readAllStandardError().isEmpty());
    }

    void logcatOfAMissingFilePrintsNothing()
    {
        QTemporaryDir dir;
        QProcess process;
        // The path lies in the fresh directory, so the file cannot exist. That counts as an empty
        // log: nothing on standard output and exit code 0.
        start(process, dir.path(), {QStringLiteral("--logcat"), dir.filePath(QStringLiteral("nothing.db"))});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().isEmpty());
    }
};

// The test process needs no display of its own, only the core application object; the windows
// belong to the client it starts.
QTEST_GUILESS_MAIN(TstStartup)
#include "tst_startup.moc"
