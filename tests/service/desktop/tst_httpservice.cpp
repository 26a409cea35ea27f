// The HTTP relay against a real web server: lighttpd with CGI scripts and
// digest authentication, in a network namespace of its own that the test's
// namespace reaches over a veth pair (see in-device-netns.sh).
#include <QAuthenticator>
#include <QNetworkInterface>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "extrasfixture.h"
#include "http.pb.h"
#include "service/desktop/httpservice.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Plain Qt copy of one relayed response, so tests can compare without touching protobuf types. The
// status starts at -1, a value no test row expects: relay() returns a default Answer when the
// count of answers is wrong, and the status check then fails.
struct Answer
{
    quint64 id = 0;
    int status = -1;
    QString statusText;
    QList<QPair<QString, QString>> headers;
    QByteArray body;

    // Compares names without regard to case and returns the first match. A header that is absent
    // gives a null string, which QCOMPARE treats as equal to an empty one;
    // deviceAnswersAreRelayed() relies on that for rows whose page sends no X-Method.
    QString header(const QString &name) const
    {
        for (const auto &pair : headers) {
            if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
                return pair.second;
        }
        return QString();
    }
};

// Reads the response out of an event the transport recorded. If the event carried something else,
// protobuf would hand back a default response instead of failing, so it is the status check in the
// tests that notices.
Answer answerOf(const ClientMessage &msg)
{
    Answer answer;
    answer.id = msg.id();
    const auto &response = msg.httpresponse();
    answer.status = response.status();
    answer.statusText = QString::fromStdString(response.statustext());
    // Order and duplicates are kept as they were sent, since deviceAnswersAreRelayed() checks the
    // sorting of the names.
    for (const auto &header : response.headers())
        answer.headers.append({QString::fromStdString(header.key()), QString::fromStdString(header.value())});
    answer.body = QByteArray::fromStdString(response.body());
    return answer;
}

// CGI script that shows what reached the device: the method as a header, the request headers as
// sorted HTTP_ variables, then the raw body after the marker "BODY:". In the raw literal \r\n
// stays a backslash sequence, which the shell's printf turns into line ends. X-Dup is sent twice
// and Z-Last before A-First, so that joining and sorting become visible. The body is read by
// CONTENT_LENGTH, so the script does not depend on its input being closed.
const char *const EchoScript =
        R"(printf 'Status: 200 OK\r\nContent-Type: application/octet-stream\r\nX-Dup: one\r\nX-Dup: two\r\nX-Method: %s\r\nZ-Last: z\r\nA-First: a\r\n\r\n' "$REQUEST_METHOD"
env | grep '^HTTP_' | sort
printf 'BODY:'
if [ -n "$CONTENT_LENGTH" ]; then head -c "$CONTENT_LENGTH"; fi
)";

using Header = QPair<QString, QString>;

} // namespace

// The web server is started once in initTestCase() and shared by all cases, while init() builds a
// new fixture and service for each test and each data row. Cases that need the server ask
// requireDevice() first; the others run on any machine.
class TstHttpService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the server's files outlive the process
    // object.
    QProcess m_lighttpd;
    QString m_device;
    // Set only at the end of initTestCase(), once both ports of the server accept connections.
    bool m_haveDevice = false;
    QString m_skipReason;

    // Recreated by init() for every data row, so transport.events starts out empty each time.
    // Tests that compare its size with a fixed number depend on this.
    std::unique_ptr<vxtest::ExtrasFixture> m_fixture;
    service::HttpService *m_service = nullptr;

    // Creates missing parent directories and replaces an existing file. QVERIFY returns only from
    // the function it stands in, so a failure here marks the test as failed but the caller goes on
    // with its next line.
    void writeFile(const QString &relative, const QByteArray &content)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // Blocks for up to 200 ms, which is short enough to serve as the condition of a polling QTRY
    // macro. The probing connection closes when the socket goes out of scope.
    static bool canConnect(const QString &host, quint16 port)
    {
        QTcpSocket socket;
        socket.connectToHost(host, port);
        return socket.waitForConnected(200);
    }

    // Sends one request as the server would and waits for its one answer.
    Answer relay(const QString &url, int method = vx::proto::http::Request::GET, const QList<Header> &headers = {},
                 const QByteArray &body = {}, quint64 id = 7, int timeoutMs = 6000)
    {
        // The message is built the way the server would send it; deliver() adds the id and emits
        // it through the transport's signals.
        ServerMessage msg;
        auto *request = msg.mutable_httprequest();
        request->set_url(url.toStdString());
        // The method is taken as a plain int so that a row can send a number the enum has no name
        // for, such as 99.
        request->set_method(vx::proto::http::Request::Method(method));
        for (const auto &header : headers) {
            auto *entry = request->add_headers();
            entry->set_key(header.first.toStdString());
            entry->set_value(header.second.toStdString());
        }
        request->set_body(body.toStdString());
        // Counted before delivery for two reasons: a test may call relay() more than once on the
        // same fixture, and an answer sent while deliver() is still running must count as well.
        const int before = m_fixture->transport.events.size();
        m_fixture->transport.deliver(id, msg);
        QElapsedTimer clock;
        clock.start();
        // qWait() keeps the event loop turning, without which the service's sockets and timers
        // could make no progress. The default limit of 6 s lies above both the 3.5 s abort and the
        // 4 s the slow script takes, so either outcome would be seen here.
        while (m_fixture->transport.events.size() == before && clock.elapsed() < timeoutMs)
            QTest::qWait(10);
        // Both no answer and several answers end in a default Answer. Only what has arrived by now
        // is counted; a test that cares about a later second answer has to wait and check the
        // events itself.
        if (m_fixture->transport.events.size() != before + 1) {
            qWarning() << "expected exactly one answer, got" << m_fixture->transport.events.size() - before;
            return Answer();
        }
        return answerOf(m_fixture->transport.events.last());
    }

    QString deviceUrl(const QString &path, int port = -1) const
    {
        return QStringLiteral("http://%1%2%3")
                .arg(m_device, port < 0 ? QString() : QStringLiteral(":%1").arg(port), path);
    }

    // Only reports the reason and leaves QSKIP to the caller, because QSKIP returns from the
    // function it is written in and would not end the test from here.
    bool requireDevice()
    {
        if (!m_haveDevice)
            qWarning().noquote() << m_skipReason;
        return m_haveDevice;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A plain return, not QSKIP: skipping in initTestCase() would skip the whole class,
        // including the address, header and refusal cases that need no device.
        if (qEnvironmentVariable("VX_TEST_NETNS") != QLatin1String("1")) {
            m_skipReason = QStringLiteral("no private network namespace with a device address on this machine "
                                          "(user namespaces refused); the device cases need one");
            return;
        }
        // Directories given explicitly replace the search through PATH, so just these two are
        // looked at. From here on a missing lighttpd is a failure and no longer a reason to skip.
        const QString lighttpd = QStandardPaths::findExecutable(QStringLiteral("lighttpd"),
                                                                {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        QVERIFY2(!lighttpd.isEmpty(), "lighttpd is missing: run scripts/install-deps.sh");
        m_device = qEnvironmentVariable("VX_TEST_DEVICE_ADDRESS");

        // The same script lies in three directories that differ only in the access rules of the
        // configuration below: /cgi/ is open, /secret/ wants digest and /basic/ wants basic
        // authentication.
        writeFile(QStringLiteral("www/cgi/echo.sh"), EchoScript);
        writeFile(QStringLiteral("www/secret/echo.sh"), EchoScript);
        writeFile(QStringLiteral("www/basic/echo.sh"), EchoScript);
        writeFile(QStringLiteral("www/cgi/status204.sh"),
                  R"(printf 'Status: 204 No Content\r\nX-Device: yes\r\n\r\n')");
        // The 4 s lie between the relay's 3.5 s time-out and the 6 s for which relay() waits, so a
        // missing time-out would show up as a relayed 200.
        writeFile(QStringLiteral("www/cgi/slow.sh"), R"(sleep 4; printf 'Status: 200 OK\r\n\r\nlate')");
        // The script gives the number without a reason phrase, yet the test expects "Not Found" to
        // arrive as the status text.
        writeFile(QStringLiteral("www/cgi/missing.sh"),
                  R"(printf 'Status: 404\r\nContent-Type: text/plain\r\n\r\ngone')");
        // An ordinary literal with doubled backslashes, because the device address has to be
        // filled in at run time. The target is the device itself, so this redirect may be
        // followed.
        writeFile(QStringLiteral("www/cgi/redirect-same.sh"),
                  QStringLiteral("printf 'Status: 302 Found\\r\\nLocation: http://%1/cgi/echo.sh\\r\\n\\r\\n'")
                          .arg(m_device)
                          .toUtf8());
        // Points to the loopback of whoever follows it. redirectsStayOnTheCheckedDevice() listens
        // there to notice an attempt.
        writeFile(QStringLiteral("www/cgi/redirect-away.sh"),
                  R"(printf 'Status: 302 Found\r\nLocation: http://127.0.0.1/cgi/echo.sh\r\n\r\n')");
        // alice's password holds colons: "pa:ss:word".
        const QByteArray ha1 = QCryptographicHash::hash("alice:device:pa:ss:word", QCryptographicHash::Md5).toHex();
        // An htdigest line is user, realm and the MD5 of "user:realm:password". The realm "device"
        // is part of the hash, so it must stay the same as the realm in auth.require or every
        // digest login fails.
        writeFile(QStringLiteral("htdigest"), "alice:device:" + ha1 + "\n");
        const QString dir = m_dir.path();
        // %1 is the temporary directory and %2 the device address. Ports 80 and 8080 are the ones
        // opened; the closed-port rows count on 8081 and 443 staying unused. Scripts are handed to
        // /bin/sh, so the files written above need no execute permission.
        writeFile(QStringLiteral("lighttpd.conf"), QStringLiteral(R"(
server.modules = ("mod_auth", "mod_authn_file", "mod_cgi")
# lighttpd holds back its answer to wrong credentials; the device cases
# only need the answer.
server.feature-flags = ("auth.delay-invalid-creds" => "disable")
server.document-root = "%1/www"
server.bind = "%2"
server.port = 80
$SERVER["socket"] == "%2:8080" { }
server.errorlog = "%1/error.log"
cgi.assign = (".sh" => "/bin/sh")
auth.backend = "htdigest"
auth.backend.htdigest.userfile = "%1/htdigest"
auth.require = ("/secret/" => ("method" => "digest", "realm" => "device", "require" => "valid-user"),
                "/basic/" => ("method" => "basic", "realm" => "device", "require" => "valid-user"))
)")
                                                           .arg(dir, m_device)
                                                           .toUtf8());

        m_lighttpd.setProcessChannelMode(QProcess::ForwardedChannels);
        // nsenter puts the server into the device's network namespace, which makes it a separate
        // host for the relay. With -D lighttpd stays in the foreground; if it went into the
        // background, the process held here would end and cleanupTestCase() could not stop the
        // server.
        m_lighttpd.start(QStringLiteral("nsenter"),
                         {QStringLiteral("--net=") + qEnvironmentVariable("VX_TEST_DEVICE_NETNS"), lighttpd,
                          QStringLiteral("-D"), QStringLiteral("-f"), m_dir.filePath(QStringLiteral("lighttpd.conf"))});
        QVERIFY(m_lighttpd.waitForStarted());
        // waitForStarted() only tells that nsenter runs. The first device case needs a server that
        // accepts connections, so both ports are polled for up to 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(canConnect(m_device, 80) && canConnect(m_device, 8080), 5000);
        m_haveDevice = true;
    }

    void cleanupTestCase()
    {
        // The process never started if there is no device namespace. Waiting after the kill makes
        // sure the server is gone before its directory is removed.
        if (m_lighttpd.state() != QProcess::NotRunning) {
            m_lighttpd.kill();
            m_lighttpd.waitForFinished();
        }
    }

    void init()
    {
        m_fixture = std::make_unique<vxtest::ExtrasFixture>();
        // add() sets priority and registry, and must come before initialize() because the fixture
        // leaves initialising to the test.
        m_service = m_fixture->add(new service::HttpService());
        m_service->initialize();
    }

    void cleanup()
    {
        // The raw pointer is cleared along with the fixture, so that none is left over from the
        // previous test.
        m_service = nullptr;
        m_fixture.reset();
    }

    void addressPolicy_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("10/8") << "10.1.2.3" << true;
        QTest::newRow("172.16/12 low") << "172.16.0.9" << true;
        QTest::newRow("172.16/12 high") << "172.31.255.1" << true;
        QTest::newRow("172.32 is public") << "172.32.0.1" << false;
        QTest::newRow("192.168/16") << "192.168.178.1" << true;
        QTest::newRow("link-local v4") << "169.254.10.10" << true;
        QTest::newRow("public v4") << "8.8.8.8" << false;
        QTest::newRow("loopback v4") << "127.0.0.1" << false;
        QTest::newRow("loopback v4 elsewhere") << "127.3.4.5" << false;
        QTest::newRow("any v4") << "0.0.0.0" << false;
        QTest::newRow("broadcast") << "255.255.255.255" << false;
        QTest::newRow("multicast") << "239.1.1.1" << false;
        // An IPv4 address written in IPv6 form has to get the verdict of the IPv4 address in it.
        // Private, loopback, own and metadata addresses each have such a row.
        QTest::newRow("mapped private") << "::ffff:192.168.1.5" << true;
        QTest::newRow("mapped loopback") << "::ffff:127.0.0.1" << false;
        QTest::newRow("unique local v6") << "fd12:3456::1" << true;
        QTest::newRow("link-local v6") << "fe80::1" << true;
        QTest::newRow("loopback v6") << "::1" << false;
        QTest::newRow("public v6") << "2001:4860:4860::8888" << false;
        // Lies in a private range that is otherwise allowed; it is refused only because the test
        // passes it in the list of own addresses.
        QTest::newRow("own address") << "192.168.7.7" << false;
        QTest::newRow("own address, mapped") << "::ffff:192.168.7.7" << false;
        // Exceptions inside ranges that are otherwise allowed. Of 169.254/16 the whole 169.254.169
        // block is refused, but in 169.254.170 only the address ending in 2, so its neighbour
        // ending in 3 passes. The IPv6 entry is an exception within the unique local range.
        QTest::newRow("cloud metadata v4") << "169.254.169.254" << false;
        QTest::newRow("cloud metadata v4, other host of its /24") << "169.254.169.1" << false;
        QTest::newRow("cloud metadata v4, mapped") << "::ffff:169.254.169.254" << false;
        QTest::newRow("container credentials") << "169.254.170.2" << false;
        QTest::newRow("link-local next to the container credentials") << "169.254.170.3" << true;
        QTest::newRow("cloud metadata v6") << "fd00:ec2::254" << false;
    }

    void addressPolicy()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        // The own addresses are passed in rather than read from the machine, which keeps the
        // verdicts the same wherever the test runs.
        const QList<QHostAddress> own{QHostAddress(QStringLiteral("192.168.7.7")), QHostAddress::LocalHost};
        QCOMPARE(service::HttpService::isAllowedDeviceAddress(QHostAddress(address), own), allowed);
    }

    void digestCredentials_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        auto digest = [](const QByteArray &text) { return "Digest " + text.toBase64(); };
        QTest::newRow("plain") << digest("bob:secret") << true << "bob"
                               << "secret";
        // The split is at the first colon: "bob:a:b:c" gives the user "bob" and the password
        // "a:b:c".
        QTest::newRow("password with colons") << digest("bob:a:b:c") << true << "bob"
                                              << "a:b:c";
        QTest::newRow("empty password") << digest("bob:") << true << "bob"
                                        << "";
        // The decoded bytes are read as UTF-8, so the pair c3 b6 has to come back as one
        // character.
        QTest::newRow("utf-8") << digest("j\xc3\xb6rg:p\xc3\xa4ss") << true << QString::fromUtf8("j\xc3\xb6rg")
                               << QString::fromUtf8("p\xc3\xa4ss");
        // An empty user makes the credentials invalid, whereas the empty password two rows above
        // is accepted.
        QTest::newRow("colon alone") << digest(":") << false << ""
                                     << "";
        QTest::newRow("no colon") << digest("bobsecret") << false << ""
                                  << "";
        // The scheme word has to be spelled "Digest" exactly; lower case is not recognised as
        // relay credentials.
        QTest::newRow("other case") << QByteArray("digest ") + QByteArray("bob:x").toBase64() << false << ""
                                    << "";
        QTest::newRow("basic") << QByteArray("Basic ") + QByteArray("bob:x").toBase64() << false << ""
                               << "";
        // The line feed and the asterisk are outside the base64 alphabet. They must be passed over
        // and not make the whole header invalid.
        QTest::newRow("junk in base64 is skipped") << QByteArray("Digest Ym9i\n*OnNlY3JldA==") << true << "bob"
                                                   << "secret";
    }

    void digestCredentials()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, valid);
        QFETCH(QString, user);
        QFETCH(QString, password);
        const auto credentials = service::HttpService::digestCredentials(header);
        // Ends the test on a mismatch, so the optional is dereferenced below only if it holds a
        // value.
        QCOMPARE(credentials.has_value(), valid);
        QAuthenticator authenticator;
        // Runs the same header through the service's handler, which must agree with the static
        // parser: valid credentials end up in the authenticator, invalid ones leave its user
        // empty.
        m_service->onAuthenticationRequired(&authenticator, header);
        if (valid) {
            QCOMPARE(credentials->first, user);
            QCOMPARE(credentials->second, password);
            QCOMPARE(authenticator.user(), user);
            QCOMPARE(authenticator.password(), password);
        } else {
            QVERIFY(authenticator.user().isEmpty());
        }
    }

    void digestAuthorization_data()
    {
        QTest::addColumn<QByteArray>("challenge");
        QTest::addColumn<QByteArray>("expectedResponse"); // empty: no answer at all
        // The challenge offers both "auth" and "auth-int"; the checks in digestAuthorization()
        // expect "auth" to be chosen.
        const QByteArray rfc =
                "Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"";
        QTest::newRow("the textbook challenge") << rfc << QByteArray("6629fae49393a05397450978507c4ef1");
        // One header can carry several challenges. The digest one has to be found behind the basic
        // one and give the same response hash as on its own.
        QTest::newRow("after a basic challenge")
                << "Basic realm=\"x\", " + rfc << QByteArray("6629fae49393a05397450978507c4ef1");
        QTest::newRow("basic only") << QByteArray("Basic realm=\"testrealm@host.com\"") << QByteArray();
        // Without a nonce, or with an algorithm that is not known, no correct response can be
        // calculated, so the expected result is no header at all.
        QTest::newRow("digest without nonce") << QByteArray("Digest realm=\"r\"") << QByteArray();
        QTest::newRow("unknown algorithm")
                << QByteArray("Digest realm=\"r\", nonce=\"n\", algorithm=SHA-1024") << QByteArray();
    }

    void digestAuthorization()
    {
        QFETCH(QByteArray, challenge);
        QFETCH(QByteArray, expectedResponse);
        // The client nonce goes into the hash. Passing a fixed one makes the response repeatable,
        // so it can be compared with a known value.
        const QByteArray header = service::HttpService::digestAuthorization(challenge, QStringLiteral("Mufasa"),
                                                                            QStringLiteral("Circle Of Life"), "GET",
                                                                            "/dir/index.html", "0a4f113b");
        if (expectedResponse.isEmpty()) {
            QCOMPARE(header, QByteArray());
            return;
        }
        QVERIFY2(header.startsWith("Digest username=\"Mufasa\""), header.constData());
        QVERIFY2(header.contains("response=\"" + expectedResponse + '"'), header.constData());
        // The opaque value has to go back to the device exactly as it came.
        QVERIFY2(header.contains("opaque=\"5ccc069c403ebaf9f0171e9517f40e41\""), header.constData());
        // qop and nc are written without quotes and cnonce with them; nc is the use count of the
        // nonce as eight hex digits, here the first use.
        QVERIFY2(header.contains("qop=auth, nc=00000001, cnonce=\"0a4f113b\""), header.constData());
        // Only the hash may depend on the password; no part of it may appear in the header.
        QVERIFY(!header.contains("Circle"));
    }

    // Requests the relay refuses before it runs anything.
    void refusedAtOnce_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusText");
        QTest::newRow("public address") << "http://192.0.2.1/" << 404 << "Device not found";
        QTest::newRow("empty host") << "http:///index.html" << 404 << "Device not found";
        // The top-level domain "invalid" is reserved and never resolves, so the row does not
        // depend on the network it runs in.
        QTest::newRow("unresolvable name") << "http://no-such-device.invalid/" << 404 << "Device not found";
        // The host name looks harmless to a check of the text alone; the verdict has to rest on
        // the address it resolves to.
        QTest::newRow("name of the loopback") << "http://localhost/" << 404 << "Device not found";
        QTest::newRow("file scheme") << "file:///etc/passwd" << 400 << "Bad Request";
        // The address would be allowed, so the 400 comes from the scheme.
        QTest::newRow("ftp scheme") << "ftp://10.1.2.3/" << 400 << "Bad Request";
        QTest::newRow("cloud metadata") << "http://169.254.169.254/latest/meta-data/" << 404 << "Device not found";
    }

    void refusedAtOnce()
    {
        QFETCH(QString, url);
        QFETCH(int, status);
        QFETCH(QString, statusText);
        const Answer answer = relay(url);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.statusText, statusText);
        QVERIFY(answer.headers.isEmpty());
        QVERIFY(answer.body.isEmpty());
        // 7 is the default id of relay().
        QCOMPARE(answer.id, quint64(7));
    }

    void headersWithLineBreaksAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // A line break would end the header line and turn the rest into a header of its own, so
        // name and value are both tried with CR and LF.
        QTest::newRow("LF in value") << "X-Test"
                                     << "a\nInjected: yes";
        QTest::newRow("CR LF in value") << "X-Test"
                                        << "a\r\nInjected: yes";
        QTest::newRow("CR in name") << "X-Te\rst"
                                    << "a";
        QTest::newRow("LF in name") << "X-Test\nInjected"
                                    << "a";
    }

    void headersWithLineBreaksAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        const Answer answer = relay(QStringLiteral("http://10.1.2.3/"), vx::proto::http::Request::GET, {{name, value}});
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.statusText, QStringLiteral("Bad Request"));
    }

    void answerKeepsTheServersId_data()
    {
        QTest::addColumn<quint64>("id");
        // The transport's sendRequest() replaces an id of 0 by the next counter value, 3 on a new
        // fixture. The answer has to go out through sendEvent(), which leaves the id as it is.
        QTest::newRow("zero") << quint64(0);
        // This is 2^64 - 59. The transport hands ids on as decimal text, and a signed 64-bit
        // conversion could not hold this one.
        QTest::newRow("above 2^63") << quint64(18446744073709551557ull);
    }

    void answerKeepsTheServersId()
    {
        QFETCH(quint64, id);
        // A refused address is enough to get an answer, so this case runs without the device
        // network.
        const Answer answer = relay(QStringLiteral("http://192.0.2.1/"), vx::proto::http::Request::GET, {}, {}, id);
        QCOMPARE(answer.status, 404);
        QCOMPARE(answer.id, id);
    }

    // Loopback and this machine's own addresses count as unreachable even
    // while something listens there.
    void localListenersAreNotDevices_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("loopback") << "127.0.0.1";
        // A marker: the real address is known only from the environment and is put in by the test
        // function.
        QTest::newRow("own address") << "own";
    }

    void localListenersAreNotDevices()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        QFETCH(QString, address);
        if (address == QLatin1String("own"))
            address = qEnvironmentVariable("VX_TEST_CLIENT_ADDRESS");
        // Listens on port 80, the default of the URL used below, so a relay that tried to connect
        // would succeed and be counted.
        QTcpServer local;
        // Without a working listener the 404 would prove nothing.
        QVERIFY2(local.listen(QHostAddress(address), 80), qPrintable(local.errorString()));
        int accepted = 0;
        connect(&local, &QTcpServer::newConnection, this, [&] { ++accepted; });
        const Answer answer = relay(QStringLiteral("http://%1/").arg(address));
        QCOMPARE(answer.status, 404);
        QCOMPARE(answer.statusText, QStringLiteral("Device not found"));
        QCOMPARE(accepted, 0);
    }

    void reachabilityUsesTheUrlsPort_data()
    {
        // Holds "path@port", or one of two markers for URLs that need other treatment.
        // "/cgi/echo.sh@8080" is split at the @ into the path and the port 8080.
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::newRow("port 8080 listens") << "/cgi/echo.sh@8080" << 200;
        QTest::newRow("port 8081 is closed") << "/cgi/echo.sh@8081" << 404;
        QTest::newRow("https on the closed 443") << "https@" << 404;
        QTest::newRow("no host at the address") << "unreachable@" << 404;
    }

    void reachabilityUsesTheUrlsPort()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        QFETCH(QString, url);
        QFETCH(int, status);
        QString full;
        if (url == QLatin1String("https@"))
            full = QStringLiteral("https://%1/").arg(m_device);
        else if (url == QLatin1String("unreachable@"))
            full = QStringLiteral("http://10.77.0.3/"); // on the link, but nobody answers ARP
        else
            full = deviceUrl(url.section(u'@', 0, 0), url.section(u'@', 1).toInt());
        QElapsedTimer clock;
        clock.start();
        const Answer answer = relay(full);
        QCOMPARE(answer.status, status);
        if (status == 404)
            QCOMPARE(answer.statusText, QStringLiteral("Device not found"));
        // The limit also lies below the 3.5 s after which a slow request is aborted, so that
        // time-out cannot be what ended the case.
        QVERIFY2(clock.elapsed() < 3000, "the reachability check gives up after about a second");
    }

    void reachabilityDoesNotBlockTheEventLoop()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        ServerMessage msg;
        msg.mutable_httprequest()->set_url("http://10.77.0.3/");
        // A check that held the event loop would leave a gap of its whole
        // time-out (1 s) between two ticks; on a loaded machine ticks come
        // late, but not that late. (A count of ticks failed there: 6 of 20.)
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticker;
        // restart() returns the milliseconds since the last tick and starts counting anew, so
        // longestGap keeps the largest distance between two ticks.
        connect(&ticker, &QTimer::timeout, this, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        // Started before the ticker because restart() needs a timer that is already running.
        sinceTick.start();
        ticker.start(50);
        m_fixture->transport.deliver(9, msg);
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->transport.events.size(), 1, 3000);
        // Adds the stretch after the last tick; a standstill just before the answer would
        // otherwise go unnoticed.
        longestGap = std::max(longestGap, sinceTick.elapsed());
        QVERIFY2(longestGap < 750, qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(longestGap)));
    }

    void deviceAnswersAreRelayed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusText");
        // Empty for pages other than the echo script. The test then expects no X-Method and leaves
        // out the checks of the echo script's own headers.
        QTest::addColumn<QString>("methodSeen");
        using R = vx::proto::http::Request;
        QTest::newRow("GET") << "/cgi/echo.sh" << int(R::GET) << 200 << "OK"
                             << "GET";
        QTest::newRow("UNKNOWN runs as GET") << "/cgi/echo.sh" << int(R::UNKNOWN) << 200 << "OK"
                                             << "GET";
        QTest::newRow("out of range runs as GET") << "/cgi/echo.sh" << 99 << 200 << "OK"
                                                  << "GET";
        QTest::newRow("PUT") << "/cgi/echo.sh" << int(R::PUT) << 200 << "OK"
                             << "PUT";
        QTest::newRow("DELETE") << "/cgi/echo.sh" << int(R::VERB_DELETE) << 200 << "OK"
                                << "DELETE";
        QTest::newRow("device's 404") << "/cgi/missing.sh" << int(R::GET) << 404 << "Not Found"
                                      << "";
        QTest::newRow("no such file") << "/nothing-here" << int(R::GET) << 404 << "Not Found"
                                      << "";
    }

    void deviceAnswersAreRelayed()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        QFETCH(QString, path);
        QFETCH(int, method);
        QFETCH(int, status);
        QFETCH(QString, statusText);
        QFETCH(QString, methodSeen);
        const Answer answer = relay(deviceUrl(path), method);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.statusText, statusText);
        QCOMPARE(answer.header(QStringLiteral("X-Method")), methodSeen);
        QStringList names;
        for (const auto &header : answer.headers)
            names << header.first;
        // The relayed headers have to arrive sorted by name. The echo script sends Z-Last before
        // A-First, so passing on the device's order would fail here.
        QStringList sorted = names;
        sorted.sort(Qt::CaseSensitive);
        QCOMPARE(names, sorted);
        if (!methodSeen.isEmpty()) {
            // Two headers of the same name arrive as one, with the values joined in the order
            // sent.
            QCOMPARE(answer.header(QStringLiteral("X-Dup")), QStringLiteral("one, two"));
            QVERIFY(names.contains(QStringLiteral("A-First")) && names.contains(QStringLiteral("Z-Last")));
        }
    }

    void bodiesAndHeadersPassUnchanged()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        QByteArray body;
        // Every byte value twice, including zero, CR and LF, so a conversion to text or a cut at a
        // zero byte would show.
        for (int i = 0; i < 512; ++i)
            body.append(char(i % 256));
        const Answer answer = relay(deviceUrl(QStringLiteral("/cgi/echo.sh")), vx::proto::http::Request::POST,
                                    {{QStringLiteral("Content-Type"), QStringLiteral("application/octet-stream")},
                                     {QStringLiteral("X-Repeat"), QStringLiteral("first")},
                                     {QStringLiteral("X-Repeat"), QStringLiteral("second")},
                                     {QStringLiteral("Cookie"), QStringLiteral("a=1")}},
                                    body);
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.header(QStringLiteral("X-Method")), QStringLiteral("POST"));
        // The marker separates the header variables from the body; 5 is its length. The first
        // match is the right one because the variables are printed before it.
        const qsizetype at = answer.body.indexOf("BODY:");
        QVERIFY(at >= 0);
        QCOMPARE(answer.body.mid(at + 5), body);
        const QByteArray env = answer.body.left(at);
        // CGI renames X-Repeat to HTTP_X_REPEAT. The two request headers must reach the device as
        // one, joined in their order.
        QVERIFY2(env.contains("HTTP_X_REPEAT=first, second\n"), env.constData());
        QVERIFY2(env.contains("HTTP_COOKIE=a=1\n"), env.constData());
        // No port follows the address, since 80 is the default for http.
        QVERIFY2(env.contains("HTTP_HOST=" + m_device.toUtf8() + "\n"), env.constData());
    }

    void noContentIsRelayedWithTheDevicesHeaders()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        const Answer answer = relay(deviceUrl(QStringLiteral("/cgi/status204.sh")));
        QCOMPARE(answer.status, 204);
        QVERIFY(answer.body.isEmpty());
        // An empty body is no reason to drop the headers: the device's own one has to come along
        // with the 204.
        QCOMPARE(answer.header(QStringLiteral("X-Device")), QStringLiteral("yes"));
    }

    void redirectsStayOnTheCheckedDevice()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        const Answer followed = relay(deviceUrl(QStringLiteral("/cgi/redirect-same.sh")));
        QCOMPARE(followed.status, 200);
        QCOMPARE(followed.header(QStringLiteral("X-Method")), QStringLiteral("GET"));

        // Takes the place of the redirect's target, so that following it would be counted as a
        // connection.
        QTcpServer local;
        QVERIFY(local.listen(QHostAddress::LocalHost, 80));
        int accepted = 0;
        connect(&local, &QTcpServer::newConnection, this, [&] { ++accepted; });
        const Answer refused = relay(deviceUrl(QStringLiteral("/cgi/redirect-away.sh")));
        // A redirect that is not followed counts as the device's answer and is relayed with its
        // Location, not turned into an error.
        QCOMPARE(refused.status, 302);
        QCOMPARE(refused.header(QStringLiteral("Location")), QStringLiteral("http://127.0.0.1/cgi/echo.sh"));
        // newConnection is only emitted from the event loop, so a late connection gets 100 ms to
        // show up before the count is checked.
        QTest::qWait(100);
        QCOMPARE(accepted, 0);
    }

    void authorization_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("authorization");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("deviceSees");
        const QString good = QStringLiteral("Digest ") + QString::fromLatin1(QByteArray("alice:pa:ss:word").toBase64());
        // A true prefix of the password that ends at one of its colons, so a password cut short
        // there would not pass for the right one.
        const QString wrong = QStringLiteral("Digest ") + QString::fromLatin1(QByteArray("alice:pa:ss").toBase64());
        QTest::newRow("digest answers the challenge")
                << "/secret/echo.sh" << good << 200 << QByteArray("HTTP_AUTHORIZATION=Digest username=\"alice\"");
        QTest::newRow("wrong digest password") << "/secret/echo.sh" << wrong << 401 << QByteArray();
        QTest::newRow("no credentials") << "/secret/echo.sh" << QString() << 401 << QByteArray();
        // The open echo page shows the header as it arrived. The line feed at the end of the
        // expected text makes sure nothing was appended.
        QTest::newRow("basic goes through unchanged")
                << "/cgi/echo.sh"
                << "Basic Ym9iOng=" << 200 << QByteArray("HTTP_AUTHORIZATION=Basic Ym9iOng=\n");
        QTest::newRow("basic answers no challenge") << "/secret/echo.sh"
                                                    << "Basic Ym9iOng=" << 401 << QByteArray();
        // The device password never goes out in clear, not even to the
        // device that asks for it that way.
        QTest::newRow("relay credentials never answer basic") << "/basic/echo.sh" << good << 401 << QByteArray();
    }

    void authorization()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        QFETCH(QString, path);
        QFETCH(QString, authorization);
        QFETCH(int, status);
        QFETCH(QByteArray, deviceSees);
        QList<Header> headers;
        // Without credentials the header is left out altogether instead of being sent empty.
        if (!authorization.isEmpty())
            headers.append({QStringLiteral("Authorization"), authorization});
        const Answer answer = relay(deviceUrl(path), vx::proto::http::Request::GET, headers);
        QCOMPARE(answer.status, status);
        if (!deviceSees.isEmpty())
            QVERIFY2(answer.body.contains(deviceSees), answer.body.constData());
    }

    // The relay's own Digest header carries credentials; the device never
    // sees it, and the log never shows them.
    void relayCredentialsStayPrivate()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        // Static because a message handler is a plain function pointer and its lambda can capture
        // nothing; cleared because the list outlives the call.
        static QStringList lines;
        lines.clear();
        const auto previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &text) { lines.append(text); });
        // Debug output is switched on so that the most talkative log is checked. The test for an
        // empty list further down makes sure that something was logged at all.
        QLoggingCategory::setFilterRules(QStringLiteral("service.HttpService.debug=true"));
        const QByteArray secret = QByteArray("alice:pa:ss:word").toBase64();
        // The header name is in lower case here, so the relay has to recognise its own credentials
        // whatever the spelling of the name.
        const Answer answer =
                relay(deviceUrl(QStringLiteral("/cgi/echo.sh")), vx::proto::http::Request::GET,
                      {{QStringLiteral("authorization"), QStringLiteral("Digest ") + QString::fromLatin1(secret)}});
        // Filter rules and handler are put back before the first check, as a failing check returns
        // at once and would leave them in place for the tests that follow.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        QCOMPARE(answer.status, 200);
        QVERIFY2(!answer.body.contains("HTTP_AUTHORIZATION"), answer.body.constData());
        QVERIFY(!lines.isEmpty());
        for (const QString &line : std::as_const(lines)) {
            // Looks for the credentials both as sent in base64 and as the start of the clear
            // password.
            QVERIFY2(!line.contains(QString::fromLatin1(secret)) && !line.contains(QLatin1String("pa:ss")),
                     qPrintable(line));
        }
    }

    void slowDeviceIsAbortedAfterThreeAndAHalfSeconds()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        QElapsedTimer clock;
        clock.start();
        const Answer answer = relay(deviceUrl(QStringLiteral("/cgi/slow.sh")));
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(answer.status, 408);
        QCOMPARE(answer.statusText, QStringLiteral("Request Timeout"));
        // A coarse timer may fire up to 5 % early; late only by what a loaded
        // machine adds (a time-out later than the device's answer at 4 s
        // would have relayed that answer instead of 408).
        QVERIFY2(elapsed >= 3300 && elapsed < 8000, qPrintable(QString::number(elapsed)));
        // The device answers at 4 s; that answer is never relayed.
        QTest::qWait(1000);
        // relay() stopped counting at the first answer, so the total is checked again after the
        // device has had time to finish.
        QCOMPARE(m_fixture->transport.events.size(), 1);
    }

    void concurrentRequestsEachGetTheirAnswer()
    {
        if (!requireDevice())
            QSKIP("needs the private device network");
        // Each path has a status of its own, so an answer sent under another request's id would
        // show.
        const QList<QPair<quint64, QString>> requests{{11, QStringLiteral("/cgi/status204.sh")},
                                                      {13, QStringLiteral("/cgi/echo.sh")},
                                                      {15, QStringLiteral("/cgi/missing.sh")}};
        for (const auto &request : requests) {
            ServerMessage msg;
            msg.mutable_httprequest()->set_url(deviceUrl(request.second).toStdString());
            m_fixture->transport.deliver(request.first, msg);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->transport.events.size(), 3, 5000);
        // The answers may come in any order, so they are compared by id. Two answers for one id
        // would leave another id out of the map and fail the comparison.
        QMap<quint64, int> statusById;
        for (const auto &event : std::as_const(m_fixture->transport.events))
            statusById.insert(event.id(), event.httpresponse().status());
        QCOMPARE(statusById, (QMap<quint64, int>{{11, 204}, {13, 200}, {15, 404}}));
    }
};

// Runs with a QCoreApplication, which provides the event loop that sockets and timers need, but
// without any GUI.
QTEST_GUILESS_MAIN(TstHttpService)
#include "tst_httpservice.moc"
