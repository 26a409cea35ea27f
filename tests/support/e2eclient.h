#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "signinserver.h"
#include "testserver.h"

// The real program as a user meets it, for end-to-end journeys: vesmor_Client
// started as a process of its own on a user directory of its own, signed in
// through the login views against the in-process test server (its sign-in
// server serves the browser sign-in and the token authentication over HTTPS,
// the test server the websocket). The client trusts the test CA through its
// system trust store, as a deployment with a private CA would: a mount
// namespace shows the certificate directory with the CA added. A user script
// (tests/support/e2eprobe.qml) reports what the window shows on standard
// output ("E2E <what> <values>") and carries out the test's commands; every
// input the user would give goes through X (xdotool) or a second process.
// The client's system bus is one of the test's own, on which the test plays
// the login manager that announces a suspend and the resume.
//
// The test runs under tests/ui/xvfb-session.sh and with-keyring.sh (the CMake
// function vx_add_e2e_test sets that up).

// In a test function: goes on when `ready`; otherwise skips when `error`
// says the machine lacks what the deployment needs ("skip: ..."), else fails
// with it.
#define VX_E2E_REQUIRE(ready, error)                                                                                   \
    do {                                                                                                               \
        if (!(ready)) {                                                                                                \
            if ((error).startsWith(QLatin1String("skip:")))                                                            \
                QSKIP(qPrintable(error));                                                                              \
            QFAIL(qPrintable(error));                                                                                  \
        }                                                                                                              \
    } while (false)

namespace vxtest {

// One run of the client with what its probe reported so far.
class E2eClient
{
public:
    ~E2eClient();

    QProcess process;
    QByteArray output;
    // Where the program writes its standard output when it is started with
    // E2eDeployment::OutputFile: a file in the test's folder, which a copy
    // the program starts of itself (its restart) inherits and writes on.
    // Empty: the output is read from the process's pipe.
    QString outputFile;
    // The client's user directory, its command file and environment.
    QString userDir;
    QString commandFile;
    QProcessEnvironment environment;
    int nextCommand = 1;

    // The reports "E2E <what> <values>" so far, values only.
    QStringList reports(const QString &what);

    // Waits until a report of that kind satisfies the condition; the
    // matching values, or nothing when the deadline passed or the program
    // ended. Only reports after the first `from` ones count.
    std::optional<QString> waitFor(const QString &what, const std::function<bool(const QString &)> &condition,
                                   int timeoutMs = 60000, int from = 0);
    std::optional<QString> waitFor(const QString &what, const QString &value, int timeoutMs = 60000);

    // Hands the probe a command and waits until it has been carried out.
    bool command(const QString &text, int timeoutMs = 20000);
    // Hands the probe a command without waiting for it: one that may end
    // the program before it is reported done.
    bool post(const QString &text);
    // Gives the report command ("<what> <argument>") again and again until
    // its report satisfies the condition or the deadline passed; the last
    // value it reported.
    QString reportedWhen(const QString &what, const std::function<bool(const QString &)> &condition,
                         const QString &argument = QString(), int timeoutMs = 60000);

    // The end of what the program printed, for failure messages.
    QByteArray tail(int lines = 60);

    // The last window report: visible, active, visibility, geometry.
    QStringList window();

    // The running program: the process the test started, or once that has
    // ended, the copy it restarted itself as (the process that holds the
    // user directory's lock now); 0 when neither runs.
    qint64 runningPid();
    // Waits until the program has restarted itself: the process the test
    // started has ended and a new copy holds the user directory; its
    // process id, 0 when none came within the time.
    qint64 waitForRestartedCopy(int timeoutMs = 60000);
    // Ends the program with SIGTERM (the copy it restarted itself as, if
    // any); true when it ended cleanly (exit 0).
    bool stop();
    // Ends the program as a crash or a power cut would: no clean-up runs;
    // true once it is gone.
    bool kill();

    // Values of the first column of the query's rows on the client's
    // database, read while the program may run.
    QStringList query(const QString &sql, const QVariantList &values = {}) const;
    // The stored settings (key, value).
    QHash<QString, QString> storedSettings() const;

private:
    void readOutput();
    // Waits until the restarted copy is gone (reaped when the test is its
    // parent by adoption); its exit code, or -1 when it did not end or
    // ended by a signal.
    int waitRestartedCopyEnded(qint64 pid, int timeoutMs);
    qint64 m_restartedPid = 0;
};

class E2eDeployment
{
public:
    E2eDeployment();
    ~E2eDeployment();

    // The servers of the deployment. Started by setUp(); the test sets
    // their fixtures after that.
    TestServer server;
    std::unique_ptr<SignInServer> signIn;

    // Starts the servers, the system bus with the login manager, the trust
    // store with the test CA and the browser; false with the reason. A
    // reason starting with "skip:" means the machine allows no mount
    // namespace: the test should skip.
    bool setUp(QString *error);
    // Stops the system bus (the test stops its clients first).
    void tearDown();

    // The user signed in on two machines, as most journeys run: sets the
    // deployment up with the demo's contacts (scripts/demo-contacts.json),
    // lets `fixtures` set the rest of the server's state, then signs in
    // "desk" and "laptop". False with the reason, as setUp.
    bool setUpTwoSessions(const std::function<void(TestServer &)> &fixtures, std::unique_ptr<E2eClient> *desk,
                          std::unique_ptr<E2eClient> *laptop, QString *error);
    // Stops the clients (null ones are skipped), then the system bus.
    void tearDown(std::initializer_list<E2eClient *> clients);

    // A new, empty user directory (named after `name`) for a client.
    QString newUserDir(const QString &name);
    // Where a client's standard output goes: the test's pipe, or a file in
    // the test's folder that a copy the program restarts itself as writes
    // on too.
    enum class Output {
        Pipe,
        OutputFile
    };
    // Starts the program on the user directory with the arguments.
    std::unique_ptr<E2eClient> startClient(const QString &userDir, const QStringList &arguments = {},
                                           Output output = Output::Pipe);
    // Starts the program again on the client's stored details (a new process
    // in the same user directory).
    std::unique_ptr<E2eClient> restart(const E2eClient &previous, const QStringList &arguments = {});
    // Starts a second process of the program with the client's environment
    // (as a second start by the user would); waits until it ended, its
    // exit code or -1.
    int runBeside(const E2eClient &client, const QStringList &arguments);

    // A first start on a fresh user directory through the login views: the
    // sign-in button clicked through X, until the client is online in the
    // main layout. Null with the reason on failure.
    std::unique_ptr<E2eClient> signInNewClient(const QString &name, QString *error, Output output = Output::Pipe);
    // Clicks the login pane's sign-in button of a client started with
    // "--server".
    bool clickSignIn(E2eClient &client, QString *error);
    // Waits until the client is online again (after a restart or a
    // reconnect); false with the program's last output in error.
    static bool waitOnline(E2eClient &client, QString *error, int timeoutMs = 90000, int from = 0);
    static bool isOnline(const QString &state) { return state.startsWith(QLatin1String("10 ")); }

    // The login manager's PrepareForSleep on the test's system bus: true
    // before a suspend, false on the resume.
    bool announceSleep(bool sleeping);
    // The machine sleeps and wakes up: the client drops the connection and
    // connects again at once on the resume.
    bool sleepAndWake(E2eClient &client, QString *error);

    // The window as X shows it, saved as a PNG in the build's screenshots
    // folder.
    bool screenshot(E2eClient &client, const QString &name, QString *error);

    // The addresses the programs handed the desktop's opener (xdg-open),
    // oldest first: web pages, and the files the user opened.
    QStringList openedUrls() const;

    // The test's own temporary folder.
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString caFile() const { return m_caFile; }

private:
    QProcessEnvironment environmentFor(const QString &userDir, const QString &probe) const;
    void startProgram(QProcess &process, const QStringList &arguments) const;

    QTemporaryDir m_dir;
    QString m_program;
    QString m_caFile;
    QString m_caDir;
    QString m_browserDir;
    QByteArray m_probeSource;
    QString m_shots;
    QProcess m_systemBus;
    QString m_systemBusAddress;
    QString m_loginBus;
};

} // namespace vxtest
