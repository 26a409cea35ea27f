#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

#include "linphonecpeer.h"
#include "siplog.h"
#include "softphone/sipstackmodule.h"
#include "softphonefixture.h"
#include "systemtruststore.h"
#include "testregistrar.h"

using data::Account;
using vx::KxCall;
using vx::KxCallPtr;

namespace {

using namespace siplog;

// The routes of this network namespace name no default one.
bool hasDefaultRoute()
{
    QFile routes(QStringLiteral("/proc/net/route"));
    if (!routes.open(QIODevice::ReadOnly))
        return true;
    const QList<QByteArray> lines = routes.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 1 && fields.at(1) == "00000000")
            return true;
    }
    return false;
}

// What the softphone logged of its network and registration.
QString networkLines()
{
    static const QRegularExpression pattern(QStringLiteral("reachab|network|Registration|regStatus"),
                                            QRegularExpression::CaseInsensitiveOption);
    QMutexLocker lock(&s_linesMutex);
    return s_lines.filter(pattern).join(QLatin1Char('\n')).right(3000);
}

} // namespace

// The softphone on a machine whose only network is loopback: no default
// route, which the SIP library's own network monitor takes for "no network"
// and drops the registration. Signed in, the softphone stays registered and
// can call. Runs in a network namespace with loopback only
// (tests/support/in-loopback-netns.sh).
class TstSipReachability : public QObject
{
    Q_OBJECT

    TestRegistrar m_registrar;
    vxtest::SystemTrustStore m_trust;
    QTemporaryDir m_userDir;
    SoftphoneFixture *f = nullptr;
    LinphonecPeer m_bob;

private slots:
    void initTestCase()
    {
        if (qgetenv("VX_TEST_NETNS") != "1")
            QSKIP("needs a network namespace with loopback only (tests/support/in-loopback-netns.sh)");
        QVERIFY(!hasDefaultRoute());
        QVERIFY(m_userDir.isValid());
        QVERIFY(m_registrar.makeCertificates("testca", "server", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost"));
        QString error;
        QVERIFY2(m_trust.prepare({{QStringLiteral("vx-sip-test-ca"), m_registrar.certificate("testca")}}, &error),
                 qPrintable(error));
        QVERIFY2(m_trust.install(&error), qPrintable(error));
        qputenv("VX_SIP_DEBUG_LOGGING", "1");
        qInstallMessageHandler(capture);
    }

    void cleanupTestCase()
    {
        delete f;
        f = nullptr;
        qInstallMessageHandler(nullptr);
        m_bob.stop();
        m_registrar.stop();
    }

    void staysRegisteredAndCallsWithoutADefaultRoute()
    {
        QVERIFY(m_registrar.start("server"));
        f = new SoftphoneFixture(vx::linphoneSipStackFactory(), m_userDir.path());
        QVERIFY(f->start());
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->environment()->setCurrentServerAddress("127.0.0.1:" + QString::number(m_registrar.port()));
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}});
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
        QVERIFY2(QTest::qWaitFor([&] { return !state.isEmpty(); }, 30000), qPrintable(networkLines()));
        QCOMPARE(state.last(), QVariantList({true, true, false}));

        // A minute signed in: the library would have given up the network
        // after a few seconds. Nothing may take the registration away.
        state.clear();
        QElapsedTimer held;
        held.start();
        const bool lost = QTest::qWaitFor(
                [&] { return !state.isEmpty() || !f->softphone->isRegistered() || logged(QStringLiteral("[DOWN]")); },
                60000);
        if (lost) {
            // The log handler is this test's: straight to the output.
            std::fprintf(stderr, "%s\n", qPrintable(networkLines()));
            QFAIL(qPrintable(QStringLiteral("the registration was lost after %1 ms").arg(held.elapsed())));
        }
        QVERIFY(f->softphone->isRegistered());

        // The call at the end goes out through the same registration. The
        // peer, linphonec, follows the library's guess: it comes only now,
        // and is called while its own registration stands.
        QVERIFY2(m_bob.start({QStringLiteral("bob"), m_registrar.port(), m_registrar.certificate("testca"),
                              LinphonecPeer::freeRtpPort(), true, true}),
                 qPrintable(m_bob.logText().right(3000)));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY2(QTest::qWaitFor([&] { return call->getCallState() == KxCall::BUSY; }, 30000),
                 qPrintable(networkLines()));
        QCOMPARE(call->getLastStatusCode(), 200);
        QVERIFY(m_bob.waitForLog(QStringLiteral("Negotiated media encryption is LinphoneMediaEncryptionSRTP")));
        QVERIFY(f->softphone->hangup(call->sipCallId()));
        QVERIFY(QTest::qWaitFor([&] { return call->getCallState() == KxCall::disconnected; }, 20000));
        QVERIFY(f->softphone->isRegistered());
    }
};

QTEST_GUILESS_MAIN(TstSipReachability)
#include "tst_sipreachability.moc"
