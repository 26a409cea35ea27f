#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "softphone/linphonesipstack.h"
#include "softphonefixture.h"

using data::Account;
using Device = SoftphoneFixture::Device;

namespace {

QStringList s_lines;
QMutex s_linesMutex;

void capture(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker lock(&s_linesMutex);
    s_lines.append(QString::fromUtf8(context.category) + QStringLiteral(": ") + text);
}

QString allLines()
{
    QMutexLocker lock(&s_linesMutex);
    return s_lines.join(QLatin1Char('\n'));
}

bool run(const QString &dir, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

} // namespace

// Registration of the softphone over TLS with the real SIP stack against a
// kamailio registrar on 127.0.0.1, whose certificate comes from a test CA.
class TstSipRegistration : public QObject
{
    Q_OBJECT

    QTemporaryDir m_certs;
    QTemporaryDir m_userDir;
    QSslCertificate m_testCa;
    std::unique_ptr<QTemporaryDir> m_kamailioDir;
    std::unique_ptr<QProcess> m_kamailio;
    int m_port = 0;
    SoftphoneFixture *f = nullptr;

    // A CA and a server certificate it signs for the given names.
    bool makeCertificates(const QString &ca, const QString &server, const QString &subjectAltNames)
    {
        const QString dir = m_certs.path();
        const QStringList key{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        if (!QFile::exists(m_certs.filePath(ca + ".pem"))
            && !run(dir, QStringList{"req", "-x509"} + key
                            + QStringList{"-days", "2", "-subj", "/CN=" + ca, "-addext",
                                          "basicConstraints=critical,CA:TRUE", "-addext",
                                          "keyUsage=critical,keyCertSign,cRLSign", "-keyout", ca + ".key", "-out",
                                          ca + ".pem"}))
            return false;
        QFile ext(m_certs.filePath(server + ".cnf"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write(("subjectAltName=" + subjectAltNames + "\nextendedKeyUsage=serverAuth\nbasicConstraints=CA:FALSE\n")
                          .toUtf8());
        ext.close();
        return run(dir, QStringList{"req"} + key
                                + QStringList{"-subj", "/CN=" + server, "-keyout", server + ".key", "-out",
                                              server + ".csr"})
            && run(dir, {"x509", "-req", "-in", server + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
                         "-CAcreateserial", "-days", "2", "-extfile", server + ".cnf", "-out", server + ".pem"});
    }

    static int freePort()
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    bool startKamailio(const QString &server)
    {
        m_kamailioDir = std::make_unique<QTemporaryDir>();
        const QString dir = m_kamailioDir->path();
        QFile::copy(m_certs.filePath(server + ".pem"), dir + "/server.pem");
        QFile::copy(m_certs.filePath(server + ".key"), dir + "/server.key");
        m_port = freePort();
        const QString source = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + "/tests/softphone/sip/";
        for (const QString name : {QStringLiteral("kamailio.cfg"), QStringLiteral("tls.cfg")}) {
            QFile in(source + name + ".in");
            QFile out(dir + "/" + name);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return false;
            out.write(QString::fromUtf8(in.readAll())
                              .replace("@TESTDIR@", dir)
                              .replace("@PORT@", QString::number(m_port))
                              .toUtf8());
        }
        m_kamailio = std::make_unique<QProcess>();
        m_kamailio->setProcessChannelMode(QProcess::MergedChannels);
        m_kamailio->setStandardOutputFile(dir + "/kamailio.log");
        m_kamailio->start(QStringLiteral("kamailio"),
                          {"-f", dir + "/kamailio.cfg", "-DD", "-E", "-m", "64", "-M", "8", "-Y", dir, "-P",
                           dir + "/kamailio.pid"});
        if (!m_kamailio->waitForStarted(10000))
            return false;
        return QTest::qWaitFor(
                [this] {
                    QTcpSocket socket;
                    socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
                    return socket.waitForConnected(200);
                },
                20000);
    }

    QString kamailioLog() const
    {
        QFile log(m_kamailioDir->path() + "/kamailio.log");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    void goOnline(const QString &host, const QString &peer)
    {
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->environment()->setCurrentServerAddress(host + ":" + QString::number(m_port));
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}}, peer);
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_certs.isValid() && m_userDir.isValid());
        QVERIFY(makeCertificates("testca", "server", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost"));
        QVERIFY(makeCertificates("otherca", "foreign", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost"));
        QVERIFY(makeCertificates("testca", "othername", "DNS:other.example"));
        // The process trusts the test CA, as the client trusts its server's.
        const auto cas = QSslCertificate::fromPath(m_certs.filePath("testca.pem"));
        QCOMPARE(cas.size(), 1);
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificate(cas.first());
        QSslConfiguration::setDefaultConfiguration(config);
        // The SIP messages go to the log, so the test sees what was sent.
        qputenv("VX_SIP_DEBUG_LOGGING", "1");
    }

    void init()
    {
        {
            QMutexLocker lock(&s_linesMutex);
            s_lines.clear();
        }
        qInstallMessageHandler(capture);
    }

    void cleanup()
    {
        delete f;
        f = nullptr;
        qInstallMessageHandler(nullptr);
        if (m_kamailio) {
            m_kamailio->terminate();
            m_kamailio->waitForFinished(10000);
            m_kamailio.reset();
        }
        QCOMPARE(vx::SipStack::offThreadCalls(), 0);
    }

    void registersOverTls()
    {
        QVERIFY(startKamailio("server"));
        f = new SoftphoneFixture(vx::LinphoneSipStack::factory(), m_userDir.path());
        QVERIFY(f->start());
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        goOnline(QStringLiteral("127.0.0.1"), QStringLiteral("alice"));
        QVERIFY2(QTest::qWaitFor([&] { return !state.isEmpty(); }, 30000), qPrintable(kamailioLog()));
        QCOMPARE(state.last(), QVariantList({true, true, false}));

        const QString log = kamailioLog();
        const QString id = service::SettingsStore::installationId().toString(QUuid::Id128);
        QVERIFY2(log.contains(QStringLiteral("ua=[%1]").arg(f->softphone->userAgent())), qPrintable(log));
        QVERIFY(QRegularExpression(QStringLiteral("^Alice@testinstance/[0-9a-f]{32}$"))
                        .match(f->softphone->userAgent())
                        .hasMatch());
        QVERIFY2(log.contains(QStringLiteral("SAVED REGISTER")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral(";p-xs=%1").arg(id)), qPrintable(log));
        // The address literal's certificate is checked by its chain only.
        QVERIFY(allLines().contains(QStringLiteral("its certificate name is not checked")));
        // The digest went out, but not into the log.
        const QString lines = allLines();
        QVERIFY(lines.contains(QStringLiteral("proto.sip: ")));
        QVERIFY(lines.contains(QStringLiteral("<<DIGEST RESPONSE>>")));
        QVERIFY(!QRegularExpression(QStringLiteral("response=\"[0-9a-f]{32}\"")).match(lines).hasMatch());
        // The password is "secret" (the stack's "zrtp-secrets.db" is a file name).
        static const QRegularExpression password(QStringLiteral("\\bsecret\\b"));
        QStringList leaks;
        for (const QString &line : lines.split(QLatin1Char('\n')))
            if (password.match(line).hasMatch())
                leaks << line;
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
    }

    void serviceUnavailableReportsItsRetryAfter()
    {
        QVERIFY(startKamailio("server"));
        f = new SoftphoneFixture(vx::LinphoneSipStack::factory(), m_userDir.path());
        QVERIFY(f->start());
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        goOnline(QStringLiteral("127.0.0.1"), QStringLiteral("carol"));
        QVERIFY2(QTest::qWaitFor([&] { return !state.isEmpty(); }, 30000), qPrintable(kamailioLog()));
        QCOMPARE(state.last().at(0).toBool(), false);
        QVERIFY2(allLines().contains(QStringLiteral("regStatus: 503")), qPrintable(allLines().right(3000)));
        QVERIFY(allLines().contains(QStringLiteral("Retry-After: 120")));
    }

    void noRegisterToAnUntrustedServer_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("host");
        QTest::newRow("certificate of another CA") << "foreign" << "127.0.0.1";
        QTest::newRow("certificate for another name") << "othername" << "localhost";
    }

    void noRegisterToAnUntrustedServer()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, host);
        QVERIFY(startKamailio(certificate));
        f = new SoftphoneFixture(vx::LinphoneSipStack::factory(), m_userDir.path());
        QVERIFY(f->start());
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        goOnline(host, QStringLiteral("alice"));
        QVERIFY2(QTest::qWaitFor([&] { return !state.isEmpty(); }, 30000), qPrintable(allLines().right(3000)));
        QCOMPARE(state.last().at(0).toBool(), false);
        QVERIFY2(!kamailioLog().contains(QStringLiteral("SEEN REGISTER")), qPrintable(kamailioLog()));
    }
};

QTEST_GUILESS_MAIN(TstSipRegistration)
#include "tst_sipregistration.moc"
