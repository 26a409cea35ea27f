#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "siplog.h"
#include "softphone/sipstackmodule.h"
#include "softphonefixture.h"
#include "systemtruststore.h"
#include "testregistrar.h"

using data::Account;
using Device = SoftphoneFixture::Device;

namespace {

using namespace siplog;

QString allLines()
{
    QMutexLocker lock(&s_linesMutex);
    return s_lines.join(QLatin1Char('\n'));
}

// liblinphone or the stack's module on liblinphone is in the process.
bool sipStackMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("/liblinphone") || mapped.contains("libvx_sipstack_linphone");
}

} // namespace

// Registration of the softphone over TLS with the real SIP stack against a
// kamailio registrar on 127.0.0.1, whose certificate comes from a test CA.
class TstSipRegistration : public QObject
{
    Q_OBJECT

    TestRegistrar m_registrar;
    vxtest::SystemTrustStore m_trust;
    QTemporaryDir m_userDir;
    SoftphoneFixture *f = nullptr;

    bool startKamailio(const QString &server) { return m_registrar.start(server); }
    QString kamailioLog() const { return m_registrar.log(); }

    void goOnline(const QString &host, const QString &peer)
    {
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->environment()->setCurrentServerAddress(host + ":" + QString::number(m_registrar.port()));
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}}, peer);
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userDir.isValid());
        QVERIFY(m_registrar.makeCertificates("testca", "server", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost"));
        QVERIFY(m_registrar.makeCertificates("otherca", "foreign", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost"));
        QVERIFY(m_registrar.makeCertificates("testca", "othername", "DNS:other.example"));
        // The right address, but only as an IP address entry, which the SIP
        // stack does not read.
        QVERIFY(m_registrar.makeCertificates("testca", "iponly", "IP:127.0.0.1"));
        // The test CA is in the system trust store, as a deployment's
        // private CA is; nothing in the process names it.
        if (!vxtest::inMountNamespace())
            QSKIP("needs a mount namespace of its own (tests/support/in-mountns.sh) for the system trust store");
        QString error;
        QVERIFY2(m_trust.prepare({{QStringLiteral("vx-sip-test-ca"), m_registrar.certificate("testca")}}, &error),
                 qPrintable(error));
        QVERIFY2(m_trust.install(&error), qPrintable(error));
        // Qt's default configuration names no authority until a connection
        // asks for the system's: the softphone must read them itself.
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().isEmpty());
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
        m_registrar.stop();
        QCOMPARE(vx::SipStack::offThreadCalls(), 0);
    }

    // A user with a desk phone only, signed in: no SIP stack, and none of
    // its libraries in the process.
    void deskPhoneUserLoadsNoSipStack()
    {
        f = new SoftphoneFixture(vx::linphoneSipStackFactory(), m_userDir.path());
        QVERIFY(f->start());
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->environment()->setCurrentServerAddress(QStringLiteral("127.0.0.1:5061"));
        f->setDevices({{QStringLiteral("desk"), QStringLiteral("Yealink")}});
        f->account()->devices()->selectDevice(QStringLiteral("desk"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
        QVERIFY(QTest::qWaitFor(
                [] {
                    return logged(QStringLiteral("Can't enable softphone because user doesn't have softphone device"));
                },
                10000));
        QVERIFY(!f->softphone->isStackRunning());
        QVERIFY(!sipStackMapped());
    }

    // liblinphone and its media libraries come with the first stack made,
    // not with the programs that link the softphone.
    void stackModuleLoadsOnFirstUse()
    {
        QVERIFY(!sipStackMapped());
        std::unique_ptr<vx::SipStack> stack = vx::linphoneSipStackFactory()();
        QVERIFY(stack);
        QVERIFY(!stack->isRunning());
        QVERIFY(sipStackMapped());
    }

    void registersOverTls()
    {
        QVERIFY(startKamailio("server"));
        f = new SoftphoneFixture(vx::linphoneSipStackFactory(), m_userDir.path());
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
        // The address literal's certificate is checked by its name too: it
        // carries the literal as a DNS name.
        QVERIFY(allLines().contains(QStringLiteral("its certificate must name it as a DNS name")));
        QVERIFY(!allLines().contains(QStringLiteral("Allowing CN-mistmatch exception")));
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
        f = new SoftphoneFixture(vx::linphoneSipStackFactory(), m_userDir.path());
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
        QTest::addColumn<QString>("error");
        QTest::newRow("certificate of another CA") << "foreign"
                                                   << "127.0.0.1"
                                                   << "";
        QTest::newRow("certificate for another name") << "othername"
                                                      << "localhost"
                                                      << "";
        // Any certificate of a trusted authority would do if the name of an
        // address literal went unchecked: this one names another server.
        QTest::newRow("address literal, certificate for another name")
                << "othername"
                << "127.0.0.1"
                << "its certificate must name 127.0.0.1 as a DNS name";
        QTest::newRow("address literal, named by an IP address entry only")
                << "iponly"
                << "127.0.0.1"
                << "the SIP stack does not check IP address entries";
    }

    void noRegisterToAnUntrustedServer()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, host);
        QFETCH(QString, error);
        QVERIFY(startKamailio(certificate));
        f = new SoftphoneFixture(vx::linphoneSipStackFactory(), m_userDir.path());
        QVERIFY(f->start());
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        goOnline(host, QStringLiteral("alice"));
        QVERIFY2(QTest::qWaitFor([&] { return !state.isEmpty(); }, 30000), qPrintable(allLines().right(3000)));
        QCOMPARE(state.last().at(0).toBool(), false);
        QVERIFY2(!kamailioLog().contains(QStringLiteral("SEEN REGISTER")), qPrintable(kamailioLog()));
        if (!error.isEmpty())
            QVERIFY2(allLines().contains(error), qPrintable(allLines().right(3000)));
    }
};

QTEST_GUILESS_MAIN(TstSipRegistration)
#include "tst_sipregistration.moc"
