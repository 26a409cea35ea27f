/*
 * Runs the desktop program as a child process and drives it by text: numbered commands go out
 * through a file, and answers come back as "E2E <what> <value>" lines in its standard output. The
 * deployment has to be set up first, because starting a client uses its bus, sign-in server,
 * certificate folder, URL handler script and probe source. The collected output is only appended
 * to here, so a count of earlier reports can serve as the starting point of a later wait. A client
 * may outlive its first process; the copy that follows is found through the user directory's lock
 * file and tracked by process id.
 */
#include "e2eclient.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLockFile>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/wait.h>

namespace vxtest {

// Signal 0 delivers nothing and just tests whether the process exists. The check for a positive id
// matters because kill() takes 0 as the caller's whole process group, which would end the test
// itself.
E2eClient::~E2eClient()
{
    // A restarted copy left running by a failed test ends with the test.
    if (m_restartedPid > 0 && ::kill(pid_t(m_restartedPid), 0) == 0) {
        ::kill(pid_t(m_restartedPid), SIGKILL);
        waitRestartedCopyEnded(m_restartedPid, 30000);
    }
}

// Appends what is new since the last call. From a pipe, QProcess hands out each byte once; from a
// file, the size of `output` is the read position, so with 500 bytes held and 620 in the file, 120
// are read from offset 500. Nothing else may shorten or extend `output`.
void E2eClient::readOutput()
{
    if (outputFile.isEmpty()) {
        output += process.readAllStandardOutput();
        return;
    }
    QFile file(outputFile);
    if (file.open(QIODevice::ReadOnly) && file.size() > output.size() && file.seek(output.size()))
        output += file.readAll();
}

// Returns the values of all reports of this name so far, oldest first. For "state", the line "E2E
// state 1 x" gives "1 x".
QStringList E2eClient::reports(const QString &what)
{
    readOutput();
    QStringList found;
    // The closing space keeps "state" from matching a longer name such as "states".
    const QByteArray key = "E2E " + what.toUtf8() + ' ';
    for (const QByteArray &line : output.split('\n')) {
        // The key may stand anywhere in the line, so a prefix in front of it does no harm.
        const qsizetype at = line.indexOf(key);
        if (at >= 0)
            found.append(QString::fromUtf8(line.mid(at + key.size())).trimmed());
    }
    return found;
}

// Returns the oldest matching report at index `from` or later, including one that arrived before
// the call. To wait for something new, pass the number of reports counted beforehand. The
// condition sees the same values again in each round, so it must bear repeated calls.
std::optional<QString> E2eClient::waitFor(const QString &what, const std::function<bool(const QString &)> &condition,
                                          int timeoutMs, int from)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        for (const QString &value : reports(what).mid(from)) {
            if (condition(value))
                return value;
        }
        if (runningPid() == 0)
            break;
        // qWait() runs the event loop, which QProcess needs to take in output and notice that the
        // program ended; a plain sleep would not do.
        QTest::qWait(50);
    }
    if (runningPid() == 0)
        qWarning().noquote() << "the program ended:"
                             << (process.exitStatus() == QProcess::CrashExit ? "crashed" : "exit code")
                             << process.exitCode();
    qWarning().noquote() << "no report" << what << "as awaited; the program printed last:\n" << tail();
    return std::nullopt;
}

// Matches the whole value exactly, unlike a condition that looks at part of it.
std::optional<QString> E2eClient::waitFor(const QString &what, const QString &value, int timeoutMs)
{
    return waitFor(
            what, [&](const QString &v) { return v == value; }, timeoutMs);
}

// Replaces the command file's content with one line, such as "7 window". The running number makes
// the same text sent twice two different lines. True means that the line was written, not that the
// program acted on it.
bool E2eClient::post(const QString &text)
{
    QFile file(commandFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(QStringLiteral("%1 %2\n").arg(nextCommand++).arg(text).toUtf8()) > 0;
    file.close();
    return written;
}

// Sends a command and waits until the program reports it done. Use this rather than post() when a
// further command follows, since the next one overwrites the file.
bool E2eClient::command(const QString &text, int timeoutMs)
{
    // Read before post(), which advances the counter: command 7 is awaited as "E2E done 7".
    const int number = nextCommand;
    if (!post(text))
        return false;
    return waitFor(QStringLiteral("done"), QString::number(number), timeoutMs).has_value();
}

// Asks for a report again and again until its value satisfies the condition. When time runs out it
// returns the last value seen, or an empty string if there was none, so the caller must still
// check the result.
QString E2eClient::reportedWhen(const QString &what, const std::function<bool(const QString &)> &condition,
                                const QString &argument, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QString shown;
    // The question is put at least once, even with a timeout of 0. The time is checked between
    // rounds, so a round under way may run past it.
    do {
        const int before = int(reports(what).size());
        if (!command(argument.isEmpty() ? what : what + QLatin1Char(' ') + argument))
            return shown;
        const QStringList all = reports(what);
        // A report counts as this round's answer if the list grew, for example from 3 to 4;
        // otherwise the value of an earlier round stays.
        if (all.size() > before)
            shown = all.last();
        if (condition(shown))
            return shown;
        QTest::qWait(200);
    } while (timer.elapsed() < timeoutMs);
    qWarning().noquote() << what << "shows:" << shown;
    return shown;
}

QByteArray E2eClient::tail(int lines)
{
    readOutput();
    const QList<QByteArray> all = output.split('\n');
    // With 5 lines held and 40 wanted, 5 - 40 is raised to 0 and all are returned. Output that
    // ends in a newline has an empty last element, which counts as a line.
    return all.mid(qMax(0, int(all.size()) - lines)).join('\n');
}

// Splits the latest window report into its fields, and is empty before the first one. screenshot()
// relies on the order of these fields.
QStringList E2eClient::window()
{
    const QStringList all = reports(QStringLiteral("window"));
    return all.isEmpty() ? QStringList() : all.last().split(QLatin1Char(' '));
}

// Prefers the process QProcess started, then the restarted copy; 0 means that neither runs.
qint64 E2eClient::runningPid()
{
    if (process.state() != QProcess::NotRunning)
        return process.processId();
    if (m_restartedPid > 0 && ::kill(pid_t(m_restartedPid), 0) == 0) {
        // Adopted by the test: a copy that ended is a zombie until reaped.
        int status = 0;
        // waitpid() returns the id if the copy has just been reaped, and the function then gives
        // 0. A result of 0 (still running) or -1 (not a child of the test) counts as running,
        // since the signal test above succeeded. Reaping uses up the exit status.
        if (::waitpid(pid_t(m_restartedPid), &status, WNOHANG) != pid_t(m_restartedPid))
            return m_restartedPid;
    }
    return 0;
}

qint64 E2eClient::waitForRestartedCopy(int timeoutMs)
{
    // processId() turns 0 when the process ends, so the id is taken before the polling starts.
    const qint64 first = process.processId();
    const bool found = QTest::qWaitFor(
            [&] {
                if (process.state() != QProcess::NotRunning)
                    return false;
                // The copy takes the user directory's lock once the first
                // process has let go of it; the lock names its process.
                QLockFile lock(QDir(userDir).filePath(QStringLiteral("client.lock")));
                qint64 pid = 0;
                QString host;
                QString application;
                // The lock may still name the first process, which is not the copy being waited
                // for.
                if (!lock.getLockInfo(&pid, &host, &application) || pid <= 0 || pid == first)
                    return false;
                // A lock file can outlast its owner, so the process it names must exist.
                if (::kill(pid_t(pid), 0) != 0)
                    return false;
                // From here on runningPid(), stop() and the destructor look after the copy.
                m_restartedPid = pid;
                return true;
            },
            timeoutMs);
    return found ? m_restartedPid : 0;
}

// Returns the exit code, or -1 if a signal ended the process or the time ran out. For a process
// that is not the test's child the code cannot be learnt, and 0 stands for its having gone.
int E2eClient::waitRestartedCopyEnded(qint64 pid, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        int status = 0;
        const pid_t reaped = ::waitpid(pid_t(pid), &status, WNOHANG);
        if (reaped == pid_t(pid))
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Not the test's child (no adoption): gone once it cannot be
        // signalled any more.
        if (reaped < 0 && ::kill(pid_t(pid), 0) != 0)
            return 0;
        QTest::qWait(50);
    }
    return -1;
}

// Asks the program to end with SIGTERM and is true only if it then exits with code 0. After a
// restart the request goes to the copy instead.
bool E2eClient::stop()
{
    if (process.state() == QProcess::NotRunning) {
        // A program that had already ended by itself does not count as stopped.
        if (runningPid() == 0)
            return false;
        const qint64 pid = m_restartedPid;
        ::kill(pid_t(pid), SIGTERM);
        const int code = waitRestartedCopyEnded(pid, 60000);
        // Collects the last lines written during the shutdown, for checks made afterwards.
        readOutput();
        // The system may give the id to another process later, so it must not be signalled again.
        m_restartedPid = 0;
        return code == 0;
    }
    ::kill(pid_t(process.processId()), SIGTERM);
    // A process that SIGTERM kills outright, without a shutdown of its own, shows as CrashExit and
    // gives false.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Ends the first process without any chance to clean up; a restarted copy is not touched.
// CrashExit is the expected result here, as it shows that the signal ended the program. The calls
// need the leading :: because this method hides the system's kill().
bool E2eClient::kill()
{
    if (process.state() == QProcess::NotRunning)
        return false;
    ::kill(pid_t(process.processId()), SIGKILL);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::CrashExit;
}

// Returns the first column of each row as text, with `values` bound to the placeholders in order.
// A database that does not open or a statement that fails also gives an empty list, so an empty
// result alone does not prove that no row matches.
QStringList E2eClient::query(const QString &sql, const QVariantList &values) const
{
    QStringList found;
    const QString connection = QStringLiteral("e2e-query");
    {
        // The inner block destroys the database handle and the query before removeDatabase(),
        // which would otherwise find the connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // Options take effect at open(), so they come first. Read-only access leaves the client's
        // data alone and does not create a missing file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(QDir(userDir).filePath(QStringLiteral("client.db")));
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(sql);
            for (const QVariant &value : values)
                q.addBindValue(value);
            if (q.exec()) {
                while (q.next())
                    found << q.value(0).toString();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return found;
}

// Reads the settings table into a hash; if the database or the table cannot be read, the hash is
// empty. The block serves the same purpose as in query().
QHash<QString, QString> E2eClient::storedSettings() const
{
    QHash<QString, QString> values;
    const QString connection = QStringLiteral("e2e-settings");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(QDir(userDir).filePath(QStringLiteral("client.db")));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT key, value FROM settings"));
            while (q.next())
                values.insert(q.value(0).toString(), q.value(1).toString());
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return values;
}

// This is the name of a D-Bus connection, not the connection: setUp() opens one under it, and
// announceSleep() and tearDown() find it again by it.
E2eDeployment::E2eDeployment() : m_loginBus(QStringLiteral("login-manager")) {}

E2eDeployment::~E2eDeployment()
{
    tearDown();
}

namespace {

// Stores the reason and returns false, so a caller can give up in one statement. `error` may be
// null.
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

// Builds the surroundings step by step and stops at the first failure with a reason. Needs
// VX_TEST_BINARY_DIR and VX_TEST_SOURCE_DIR in the environment.
bool E2eDeployment::setUp(QString *error)
{
    if (!m_dir.isValid())
        return fail(error, QStringLiteral("no temporary folder"));
    m_program = qEnvironmentVariable("VX_TEST_BINARY_DIR") + QStringLiteral("/desktop-app/vesmor_Client");
    if (!QFile::exists(m_program))
        return fail(error, m_program + QStringLiteral(" is missing"));
    // The tools are looked up at the start, so that a missing one is named here and does not show
    // up later as a sign-in that times out.
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
        return fail(error, QStringLiteral("curl is needed as the browser"));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return fail(error, QStringLiteral("xdotool is needed"));

    // The client's system bus, with the test as the login manager on it.
    m_systemBus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"),
                                                      QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_systemBus.waitForStarted(30000))
        return fail(error, QStringLiteral("dbus-daemon is needed"));
    // The address is written to descriptor 1, standard output. Waiting for a complete line avoids
    // reading half an address.
    if (!QTest::qWaitFor([this] { return m_systemBus.canReadLine(); }, 30000))
        return fail(error, QStringLiteral("dbus-daemon gave no address"));
    m_systemBusAddress = QString::fromUtf8(m_systemBus.readLine().trimmed());
    QDBusConnection loginManager = QDBusConnection::connectToBus(m_systemBusAddress, m_loginBus);
    if (!loginManager.isConnected())
        return fail(error, loginManager.lastError().message());
    if (!loginManager.registerService(QStringLiteral("org.freedesktop.login1")))
        return fail(error, QStringLiteral("the login manager's name is taken"));
    m_shots = qEnvironmentVariable("VX_TEST_BINARY_DIR") + QStringLiteral("/screenshots");

    if (!server.start(error))
        return false;
    // The sign-in server is built on the test server, which therefore starts first.
    signIn = std::make_unique<SignInServer>(server);
    if (!signIn->start(error))
        return false;

    m_caFile = m_dir.filePath(QStringLiteral("ca.pem"));
    QFile ca(m_caFile);
    if (!ca.open(QIODevice::WriteOnly))
        return fail(error, m_caFile);
    for (const QSslCertificate &certificate : server.caCertificates())
        ca.write(certificate.toPem());
    ca.close();
    // The system's certificate directory with the test CA added (named by
    // its subject hash, as the TLS backend looks certificates up): the
    // client sees it at /etc/ssl/certs in a mount namespace of its own.
    m_caDir = m_dir.filePath(QStringLiteral("certs"));
    // The "/." at the end copies the folder's content, not the folder itself, into the new
    // directory.
    if (!QDir().mkpath(m_caDir)
        || QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), QStringLiteral("/etc/ssl/certs/."), m_caDir})
                   != 0)
        return fail(error, QStringLiteral("could not copy /etc/ssl/certs"));
    // Tries out the namespace that startProgram() depends on. The reason starts with "skip:",
    // which lets a caller tell this case from a real failure.
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
        return fail(
                error,
                QStringLiteral(
                        "skip: no mount namespace possible here (unshare -rm refused): the test CA cannot join the system's trust store"));
    QProcess hash;
    hash.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-hash"), QStringLiteral("-noout"),
                                           QStringLiteral("-in"), m_caFile});
    if (!hash.waitForFinished(30000) || hash.exitCode() != 0)
        return fail(error, QStringLiteral("openssl x509 -hash failed"));
    // A hash printed as "1a2b3c4d" gives the file name "1a2b3c4d.0"; the suffix numbers
    // certificates that share a hash, from 0. QFile::copy() does not overwrite, so a name already
    // taken ends the setup.
    const QString hashName = QString::fromLatin1(hash.readAllStandardOutput().trimmed()) + QStringLiteral(".0");
    if (!QFile::copy(m_caFile, m_caDir + QLatin1Char('/') + hashName))
        return fail(error, QStringLiteral("could not add the CA to the trust store"));

    // The desktop's URL handler: follows the sign-in to the client's reply
    // listener like a browser whose user is signed in already.
    m_browserDir = m_dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(m_browserDir);
    QFile browser(m_browserDir + QStringLiteral("/xdg-open"));
    if (!browser.open(QIODevice::WriteOnly))
        return fail(error, browser.fileName());
    // Every address it is handed is noted for the test; a local file (a
    // download the user opens) is only noted.
    browser.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$VX_TEST_OPENED\"\n"
                  "case \"$1\" in file:*) exit 0 ;; esac\n"
                  "exec curl -fsS -L --max-redirs 5 --cacert \"$VX_TEST_CA\" -o /dev/null \"$1\"\n");
    browser.close();
    // Without the execute permission the search along PATH would pass the script over.
    browser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The desktop's download folder, where a user's fetched files land.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));

    QFile probeSource(qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/tests/support/e2eprobe.qml"));
    if (!probeSource.open(QIODevice::ReadOnly))
        return fail(error, probeSource.fileName());
    // Kept as a template: startClient() fills in the command file's path for each client.
    m_probeSource = probeSource.readAll();
    return true;
}

// Lists the addresses in the order they were opened. The clients of one deployment share this
// file, and before the first address the list is empty.
QStringList E2eDeployment::openedUrls() const
{
    QFile file(m_dir.filePath(QStringLiteral("opened.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The bus process marks whether there is anything to take down, so a second call, such as the
// destructor's after an explicit one, does nothing. The connection is closed while the bus still
// runs.
void E2eDeployment::tearDown()
{
    if (m_systemBus.state() == QProcess::NotRunning)
        return;
    QDBusConnection::disconnectFromBus(m_loginBus);
    m_systemBus.terminate();
    m_systemBus.waitForFinished(30000);
}

// Loads the contacts and applies the fixtures before either client signs in, so both find the data
// at their first connection. `fixtures` may be empty. If the second sign-in fails, `desk` still
// holds a running client.
bool E2eDeployment::setUpTwoSessions(const std::function<void(TestServer &)> &fixtures,
                                     std::unique_ptr<E2eClient> *desk, std::unique_ptr<E2eClient> *laptop,
                                     QString *error)
{
    if (!setUp(error))
        return false;
    if (!server.loadContacts(qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json"),
                             error))
        return false;
    if (fixtures)
        fixtures(server);
    *desk = signInNewClient(QStringLiteral("desk"), error);
    if (!*desk)
        return false;
    *laptop = signInNewClient(QStringLiteral("laptop"), error);
    return bool(*laptop);
}

// Stops the clients while their bus is still there. Null entries are allowed, as a failed setup
// leaves them.
void E2eDeployment::tearDown(std::initializer_list<E2eClient *> clients)
{
    for (E2eClient *client : clients) {
        if (client)
            client->stop();
    }
    tearDown();
}

// The same name gives the same folder again, with whatever it already holds: "desk" becomes
// "user-desk".
QString E2eDeployment::newUserDir(const QString &name)
{
    const QString dir = m_dir.filePath(QStringLiteral("user-") + name);
    QDir().mkpath(dir);
    return dir;
}

QProcessEnvironment E2eDeployment::environmentFor(const QString &userDir, const QString &probe) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VX_USERDIR"), userDir);
    env.insert(QStringLiteral("VX_TEST_CA"), m_caFile);
    env.insert(QStringLiteral("VX_TEST_OPENED"), m_dir.filePath(QStringLiteral("opened.txt")));
    // The script's folder comes first, so its xdg-open is found ahead of the system's.
    env.insert(QStringLiteral("PATH"), m_browserDir + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    // xdotool works on an X display, so the client has to be a window there.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // The probe reads the test's commands from a file.
    env.insert(QStringLiteral("QML_XHR_ALLOW_FILE_READ"), QStringLiteral("1"));
    env.insert(QStringLiteral("VX_SCRIPT"), probe);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_systemBusAddress);
    // A runtime folder of each user directory's own (only this user may
    // enter it), where the running copy's link lives: two clients on
    // different user directories run side by side.
    const QString runtime =
            QDir::cleanPath(userDir + QStringLiteral("/../") + QDir(userDir).dirName() + QStringLiteral(".runtime"));
    // For "user-desk" this is "user-desk.runtime" beside it, not inside it.
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.remove(QStringLiteral("FONTCONFIG_PATH"));
    env.remove(QStringLiteral("BROWSER"));
    return env;
}

// Starts the program with the test CA in its system trust store: a mount
// namespace shows the certificate directory with the CA added at
// /etc/ssl/certs. unshare and the shell exec, so the process id is the
// program's.
void E2eDeployment::startProgram(QProcess &process, const QStringList &arguments) const
{
    // The shell receives m_caDir as $0 and the program with its arguments as "$@", so paths with
    // spaces need no quoting. Because of the &&, the program does not start if the mount fails.
    process.start(QStringLiteral("unshare"),
                  QStringList{QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount --bind \"$0\" /etc/ssl/certs && exec \"$@\""), m_caDir, m_program}
                          + arguments);
}

// Writes the client's probe, prepares its environment and starts it, without waiting for the start
// to succeed; a failure shows in the first waitFor().
std::unique_ptr<E2eClient> E2eDeployment::startClient(const QString &userDir, const QStringList &arguments,
                                                      Output output)
{
    auto client = std::make_unique<E2eClient>();
    client->userDir = userDir;
    // The probe of this user directory, reading its own command file.
    client->commandFile =
            QDir(userDir).filePath(QStringLiteral("../") + QDir(userDir).dirName() + QStringLiteral(".command"));
    client->commandFile = QDir::cleanPath(client->commandFile);
    // A command left over from an earlier run in this directory must not reach the new process.
    QFile::remove(client->commandFile);
    const QString probe = QDir::cleanPath(
            QDir(userDir).filePath(QStringLiteral("../") + QDir(userDir).dirName() + QStringLiteral(".probe.qml")));
    QFile probeFile(probe);
    if (probeFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // replace() changes its object, so it works on a copy and the template keeps its
        // placeholder.
        probeFile.write(QByteArray(m_probeSource).replace("COMMAND_FILE", client->commandFile.toUtf8()));
        probeFile.close();
    }
    client->environment = environmentFor(userDir, probe);
    client->process.setProcessEnvironment(client->environment);
    client->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (output == Output::OutputFile) {
        client->outputFile =
                QDir::cleanPath(userDir + QStringLiteral("/../") + QDir(userDir).dirName() + QStringLiteral(".output"));
        // readOutput() counts from the beginning of the file, and appending would otherwise keep
        // the reports of an earlier run.
        QFile::remove(client->outputFile);
        client->process.setStandardOutputFile(client->outputFile, QIODevice::Append);
    }
    startProgram(client->process, arguments);
    return client;
}

// Uses the same user directory, so the stored data carries over, while the new client begins with
// empty output and earlier reports cannot satisfy its waits.
std::unique_ptr<E2eClient> E2eDeployment::restart(const E2eClient &previous, const QStringList &arguments)
{
    return startClient(previous.userDir, arguments);
}

// Runs another copy with the same environment, and so the same user directory, until it ends.
// Gives its exit code, or -1 after a crash or 30 seconds; a copy still running then is killed when
// the QProcess is destroyed.
int E2eDeployment::runBeside(const E2eClient &client, const QStringList &arguments)
{
    QProcess second;
    second.setProcessEnvironment(client.environment);
    startProgram(second, arguments);
    if (!second.waitForFinished(30000) || second.exitStatus() != QProcess::NormalExit)
        return -1;
    return second.exitCode();
}

// Waits for the pane, the view and the button in turn, then clicks with a real pointer.
bool E2eDeployment::clickSignIn(E2eClient &client, QString *error)
{
    if (!client.waitFor(QStringLiteral("pane"), QStringLiteral("LoginPane")))
        return fail(error, QString::fromUtf8(client.tail()));
    if (!client.waitFor(QStringLiteral("view"), QStringLiteral("NoCredentials")))
        return fail(error, QStringLiteral("no NoCredentials view"));
    const auto button = client.waitFor(QStringLiteral("signin"), [](const QString &) { return true; });
    if (!button)
        return fail(error, QStringLiteral("no sign-in button"));
    // The report holds screen coordinates: "640 512" moves the pointer to x 640, y 512 before the
    // click.
    const QStringList centre = button->split(QLatin1Char(' '));
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), centre.value(0), centre.value(1),
                                                      QStringLiteral("click"), QStringLiteral("1")})
        != 0)
        return fail(error, QStringLiteral("xdotool failed"));
    return true;
}

// After a reconnect, pass the earlier number of state reports as `from`, or the old online report
// is accepted at once.
bool E2eDeployment::waitOnline(E2eClient &client, QString *error, int timeoutMs, int from)
{
    if (!client.waitFor(QStringLiteral("state"), &isOnline, timeoutMs, from))
        return fail(error, QString::fromUtf8(client.tail()));
    return true;
}

// Takes a fresh client from start to main layout. On failure the client is destroyed, which also
// ends its process, and null is returned.
std::unique_ptr<E2eClient> E2eDeployment::signInNewClient(const QString &name, QString *error, Output output)
{
    auto client = startClient(newUserDir(name), {QStringLiteral("--server"), signIn->host()}, output);
    if (!clickSignIn(*client, error) || !waitOnline(*client, error))
        return nullptr;
    if (!client->waitFor(QStringLiteral("pane"), QStringLiteral("MainLayout"))) {
        fail(error, QStringLiteral("no main layout"));
        return nullptr;
    }
    return client;
}

// Sends the login manager's signal: true before sleep, false on waking. The result says that the
// message was sent, not that a client reacted.
bool E2eDeployment::announceSleep(bool sleeping)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    return QDBusConnection(m_loginBus).send(signal);
}

// The client drops the connection (disconnected, 1) and connects again at
// once on the resume, where after a failure it would wait for its reconnect
// timer (15-25 s).
bool E2eDeployment::sleepAndWake(E2eClient &client, QString *error)
{
    // Counted before the signal goes out: with 6 reports so far, the wait below looks from index 6
    // on, and an older disconnect is ignored.
    const int before = int(client.reports(QStringLiteral("state")).size());
    if (!announceSleep(true))
        return fail(error, QStringLiteral("PrepareForSleep not sent"));
    if (!client.waitFor(
                QStringLiteral("state"), [](const QString &s) { return s.startsWith(QLatin1String("1 ")); }, 30000,
                before))
        return fail(error, QString::fromUtf8(client.tail()));
    // Returns as soon as the wake-up is announced; being online again has to be awaited
    // separately.
    return announceSleep(false) || fail(error, QStringLiteral("PrepareForSleep not sent"));
}

bool E2eDeployment::screenshot(E2eClient &client, const QString &name, QString *error)
{
    const QStringList window = client.window();
    if (window.size() != 7)
        return fail(error, QStringLiteral("no window report"));
    // Fields 3 to 6 are x, y, width and height on the screen, so "100 50 1280 720" at the end
    // grabs 1280 by 720 pixels from (100, 50).
    const QRect geometry(window[3].toInt(), window[4].toInt(), window[5].toInt(), window[6].toInt());
    // Window 0 is the whole screen, cropped to the client's area, so anything lying over the
    // client appears in the picture too.
    const QImage image = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, geometry.x(), geometry.y(), geometry.width(), geometry.height())
                                 .toImage();
    if (image.isNull())
        return fail(error, QStringLiteral("the screen could not be grabbed"));
    // The image format follows from the extension, so `name` needs one, such as ".png".
    if (!QDir().mkpath(m_shots) || !image.save(QDir(m_shots).filePath(name)))
        return fail(error, QStringLiteral("could not save ") + name);
    return true;
}

} // namespace vxtest
