// URL actions opened for real: through the desktop's handler (xdg-open) with
// $BROWSER set to headless Chromium, against lighttpd on 127.0.0.1. Runs on
// a private Xvfb display, since the offscreen platform opens no address.
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

#include <csignal>

#include "data/actions/urlaction.h"
#include "data/contact.h"

using data::Action;
using data::UrlAction;

// The slots share one temporary directory and one server, both prepared by initTestCase, which Qt
// Test calls first. Two logs in that directory serve as evidence: opened.log holds each address
// the browser script was given, access.log the requests that reached lighttpd. m_dir is declared
// before m_lighttpd, so on destruction the process object goes first and the directory it writes
// to goes last.
class TstUrlAction : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_lighttpd;
    // Stays 0 until initTestCase picks a free port; the server's configuration and the address
    // under test must use the same value.
    quint16 m_port = 0;

    QString file(const QString &name) const { return m_dir.filePath(name); }

    // A file that can't be opened reads as an empty list, so a log that nobody has written yet
    // counts as zero entries. Skipping empty parts drops the piece after the final newline: "a\n"
    // gives one line, not two.
    QStringList lines(const QString &name) const
    {
        QFile in(file(name));
        if (!in.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Replaces earlier content, and a short write counts as failure. The file is closed when the
    // function returns, so a process started afterwards reads the whole text.
    static bool writeFile(const QString &path, const QByteArray &text)
    {
        QFile out(path);
        return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
    }

    // The label's id ends in label-8, which is what ${KXC_LABEL-8} in the address refers to. Its
    // value "A&B" contains a character that would split a query string if it were inserted
    // unescaped.
    static data::call::PhonecallPtr call(const QString &name, const QString &number)
    {
        auto phonecall = data::call::PhonecallPtr::create();
        auto participant = data::Contact::create(QString());
        participant->setFullName(name);
        participant->setPhoneNumber(number);
        phonecall->setParticipant(participant);
        auto *labels = new data::LabelListModel();
        labels->addLabel(data::Label::create(QStringLiteral("labels/label-8"), QStringLiteral("Customer"),
                                             QStringLiteral("A&B"), 1, true));
        phonecall->setLabels(labels);
        return phonecall;
    }

    static QSharedPointer<UrlAction> action(const QString &url)
    {
        return QSharedPointer<UrlAction>::create(QStringLiteral("Web"), Action::Url, false, false, false, 0, 2, true,
                                                 false, url, QDateTime::currentDateTime(), nullptr);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // With explicit paths, findExecutable searches only those and not PATH; the sbin
        // directories are often absent from an ordinary user's PATH.
        const QString lighttpd = QStandardPaths::findExecutable(QStringLiteral("lighttpd"),
                                                                {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        QVERIFY2(!lighttpd.isEmpty() && !chromium.isEmpty()
                         && !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty(),
                 "lighttpd, chromium or xdg-open is missing: run scripts/install-deps.sh");

        QDir(m_dir.path()).mkpath(QStringLiteral("www"));
        QVERIFY(writeFile(file(QStringLiteral("www/crm")), "ok"));
        // Binding to port 0 makes the system pick a free port, but another process may take it
        // between probe.close() and lighttpd's own bind. lighttpd then exits, and the next round
        // tries a new port, five rounds at most.
        for (int attempt = 0; attempt < 5 && m_lighttpd.state() != QProcess::Running; ++attempt) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            m_port = probe.serverPort();
            // The probe has to let go of the port before lighttpd can bind it.
            probe.close();
            // arg() replaces only numbered markers, so the %r of the log format survives. It logs
            // the bare request line, which lets the test compare whole lines.
            QVERIFY(writeFile(file(QStringLiteral("lighttpd.conf")),
                              QStringLiteral("server.modules = (\"mod_accesslog\")\n"
                                             "server.document-root = \"%1/www\"\n"
                                             "server.bind = \"127.0.0.1\"\n"
                                             "server.port = %2\n"
                                             "server.errorlog = \"%1/error.log\"\n"
                                             "accesslog.filename = \"%1/access.log\"\n"
                                             "accesslog.format = \"%r\"\n")
                                      .arg(m_dir.path())
                                      .arg(m_port)
                                      .toUtf8()));
            // -D keeps lighttpd in the foreground; if it went into the background, the state of
            // m_lighttpd would no longer tell whether the server runs.
            m_lighttpd.start(lighttpd,
                             {QStringLiteral("-D"), QStringLiteral("-f"), file(QStringLiteral("lighttpd.conf"))});
            QVERIFY(m_lighttpd.waitForStarted());
            // Waiting ends on a connection or when the process has exited, so a lost port leads to
            // the next attempt at once instead of after ten seconds.
            QVERIFY2(QTest::qWaitFor(
                             [this] {
                                 QTcpSocket socket;
                                 socket.connectToHost(QHostAddress::LocalHost, m_port);
                                 return socket.waitForConnected(200) || m_lighttpd.state() != QProcess::Running;
                             },
                             10000),
                     "lighttpd did not accept connections");
        }
        // Catches the case where all five attempts ended with lighttpd gone.
        QCOMPARE(m_lighttpd.state(), QProcess::Running);

        // The browser the desktop's handler starts: headless Chromium in a
        // session of its own, ended by cleanupTestCase, so that neither
        // xdg-open nor this test waits for it; and a note of every address.
        const QString browser = file(QStringLiteral("browser.sh"));
        // The address is noted before the browser starts, so a request in access.log implies a
        // line in opened.log. A background child of a non-interactive shell leads no process
        // group, so setsid runs the browser in the same process, and $! is both its pid and its
        // group id.
        QVERIFY(writeFile(
                browser,
                QStringLiteral(
                        "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"%1/opened.log\"\n"
                        "setsid %2 --headless --no-sandbox --disable-gpu --no-first-run --disable-breakpad --disable-crash-reporter "
                        "--user-data-dir=\"%1/profile\" \"$1\" "
                        "</dev/null >/dev/null 2>&1 &\n"
                        "echo $! >> \"%1/browsers.pid\"\n")
                        .arg(m_dir.path(), chromium)
                        .toUtf8()));
        // The script is run as a command and therefore needs the execute permission.
        QFile(browser).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("BROWSER", browser.toUtf8());
        // No desktop and no registered scheme handler: xdg-open turns to
        // $BROWSER instead of the browser the machine has installed.
        qunsetenv("XDG_CURRENT_DESKTOP");
        QDir(m_dir.path()).mkpath(QStringLiteral("xdg"));
        for (const char *name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            qputenv(name, file(QStringLiteral("xdg")).toUtf8());
    }

    void cleanupTestCase()
    {
        // Each browser leads a process group of its own (setsid).
        for (const QString &line : lines(QStringLiteral("browsers.pid"))) {
            // A negative pid addresses a whole group: the line "4711" becomes kill(-4711), which
            // also ends the browser's helper processes in that group. The bound matters because
            // unreadable text converts to 0, which would mean the test's own group, and -1 would
            // mean every process the user may signal.
            if (const int pid = line.toInt(); pid > 1)
                ::kill(-pid, SIGKILL);
        }
        m_lighttpd.terminate();
        // The server gets time to exit before the directory with its logs is removed.
        m_lighttpd.waitForFinished(10000);
    }

    // Each value is percent-encoded on its own: the "&" in the name becomes %26 and so doesn't
    // start a new parameter. ${number_e123} turns the leading 00 of 00493012345678 into "+",
    // encoded as %2B.
    void opensTheExpandedAddress()
    {
        const auto web = action(
                QStringLiteral("http://127.0.0.1:%1/crm?n=${name}&e=${number_e123}&c=${KXC_LABEL-8}").arg(m_port));
        QSignalSpy failed(web.data(), &Action::actionFailed);
        web->executeForCall(call(QStringLiteral("Anna Maria & Co"), QStringLiteral("00493012345678")));
        QCOMPARE(failed.count(), 0);
        const QString request = QStringLiteral("GET /crm?n=Anna%20Maria%20%26%20Co&e=%2B493012345678&c=A%26B HTTP/1.1");
        // The browser starts in the background and may take long on a cold profile, hence the
        // generous limit. Looking for one matching line tolerates further requests, such as one
        // for an icon.
        QTRY_VERIFY_WITH_TIMEOUT(lines(QStringLiteral("access.log")).contains(request), 90000);
        // Counts from the start of the log, so no slot that opens an address may run before this
        // one.
        QCOMPARE(lines(QStringLiteral("opened.log")).size(), 1);
    }

    void otherSchemesOpenNothing_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("javascript") << "javascript:alert(1)";
        QTest::newRow("ftp") << "ftp://127.0.0.1/x";
        // The contact's name in the test below is an https address, so expansion alone would
        // produce an acceptable URL. It must still be refused, because the scheme comes from call
        // data and not from the configured text.
        QTest::newRow("scheme from a value") << "${name}";
    }

    void otherSchemesOpenNothing()
    {
        QFETCH(QString, url);
        // Comparing with the count taken beforehand keeps each row independent of what earlier
        // slots have opened.
        const int opened = int(lines(QStringLiteral("opened.log")).size());
        const auto web = action(url);
        QSignalSpy failed(web.data(), &Action::actionFailed);
        web->executeForCall(call(QStringLiteral("https://127.0.0.1/"), QStringLiteral("1")));
        // Checked without running the event loop, so the failure has to be signalled during
        // executeForCall itself.
        QCOMPARE(failed.count(), 1);
        // Nothing is handed to the desktop: the refusal comes before it.
        QCOMPARE(lines(QStringLiteral("opened.log")).size(), opened);
    }
};

QTEST_MAIN(TstUrlAction)
#include "tst_urlaction.moc"
