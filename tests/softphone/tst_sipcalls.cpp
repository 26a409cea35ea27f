#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "cmd/base/channelevent.h"
#include "data/call/phonecalllist.h"
#include "data/mediastream.h"
#include "linphonecpeer.h"
#include "service/calls/phonecallservice.h"
#include "service/toastservice.h"
#include "siplog.h"
#include "softphone/kxcall.h"
#include "softphone/sipstackmodule.h"
#include "softphonefixture.h"
#include "soundcheck.h"
#include "systemtruststore.h"
#include "testregistrar.h"

using data::Account;
using vx::KxCall;
using vx::KxCallPtr;

namespace {

using namespace siplog;

QString linesWith(const QString &text)
{
    QMutexLocker lock(&s_linesMutex);
    return s_lines.filter(text, Qt::CaseInsensitive).join(QLatin1Char('\n')).right(1500);
}

QString lastLines()
{
    QMutexLocker lock(&s_linesMutex);
    return s_lines.mid(std::max(0, int(s_lines.size()) - 40)).join(QLatin1Char('\n'));
}

QList<int> states(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &signal : spy)
        result.append(signal.at(1).value<KxCall::CallState>());
    return result;
}

} // namespace

// Calls of the softphone with the real SIP stack through a kamailio proxy on
// 127.0.0.1 (TLS, test CA) to and from linphonec peers, SRTP mandatory.
class TstSipCalls : public QObject
{
    Q_OBJECT

    TestRegistrar m_registrar;
    vxtest::SystemTrustStore m_trust;
    QTemporaryDir m_userDir;
    SoftphoneFixture *f = nullptr;
    LinphonecPeer m_bob;
    LinphonecPeer m_dave;

    LinphonecPeer::Options peer(const QString &name, int rtpPort, bool autoAnswer = false, bool srtp = true)
    {
        return {name, m_registrar.port(), m_registrar.certificate("testca"), rtpPort, srtp, autoAnswer};
    }

    // The softphone registered as alice.
    bool goOnline(service::PhonecallService *calls = nullptr)
    {
        f = new SoftphoneFixture(vx::linphoneSipStackFactory(), m_userDir.path());
        if (calls) {
            f->add(calls, 100);
            calls->setRegistry(f->registry);
        }
        if (!f->start())
            return false;
        QSignalSpy state(f->softphone, &vx::KxSoftphone::registerStateChanged);
        f->environment()->setLoginDetailsInstanceName(QStringLiteral("testinstance"));
        f->environment()->setCurrentServerAddress("127.0.0.1:" + QString::number(m_registrar.port()));
        f->setDevices({{QStringLiteral("soft"), QStringLiteral("Integrated Softphone"), true}});
        f->account()->devices()->selectDevice(QStringLiteral("soft"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
        return QTest::qWaitFor([&] { return !state.isEmpty() && state.last().at(0).toBool(); }, 30000);
    }

    static bool waitForState(const KxCallPtr &call, KxCall::CallState state, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return call->getCallState() == state; }, timeoutMs);
    }

    // The softphone online and its call to bob ringing at bob's; null when
    // any of it fails.
    KxCallPtr ringBob()
    {
        if (!goOnline())
            return {};
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        if (!call || !m_bob.waitForLog("LinphoneCallIncomingReceived") || !waitForState(call, KxCall::ringing))
            return {};
        return call;
    }

    // Hangs up every call; true once this one has ended.
    bool hangUp(const KxCallPtr &call)
    {
        f->softphone->hangup(QString());
        return waitForState(call, KxCall::disconnected);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userDir.isValid());
        QVERIFY(m_registrar.makeCertificates("testca", "server", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost"));
        // The test CA is in the system trust store, as a deployment's
        // private CA is.
        if (!vxtest::inMountNamespace())
            QSKIP("needs a mount namespace of its own (tests/support/in-mountns.sh) for the system trust store");
        QString error;
        QVERIFY2(m_trust.prepare({{QStringLiteral("vx-sip-test-ca"), m_registrar.certificate("testca")}}, &error),
                 qPrintable(error));
        QVERIFY2(m_trust.install(&error), qPrintable(error));
        qputenv("VX_SIP_DEBUG_LOGGING", "1");
        // Read once per process: every call of these tests plays it.
        QVERIFY(soundcheck::writeTone(m_userDir.filePath("tone.wav"), 1000, 300, 8000, 20000));
        qputenv("VX_CALLWAVFILE", m_userDir.filePath("tone.wav").toUtf8());
    }

    void init()
    {
        {
            QMutexLocker lock(&s_linesMutex);
            s_lines.clear();
        }
        qInstallMessageHandler(capture);
        QVERIFY(m_registrar.start("server"));
    }

    void cleanup()
    {
        delete f;
        f = nullptr;
        qInstallMessageHandler(nullptr);
        m_bob.stop();
        m_dave.stop();
        m_registrar.stop();
        QCOMPARE(vx::SipStack::offThreadCalls(), 0);
    }

    void outgoingCallRingsConnectsAndEnds()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort())));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QSignalSpy spy(call.data(), &KxCall::callState);
        QVERIFY2(m_bob.waitForLog("LinphoneCallIncomingReceived"), qPrintable(m_registrar.log()));
        QVERIFY(waitForState(call, KxCall::ringing));
        QVERIFY(QTest::qWaitFor([&] { return call->getLastStatusCode() == 180; }, 20000));
        QVERIFY(!call->sipCallId().isEmpty());

        m_bob.command("answer");
        QVERIFY(waitForState(call, KxCall::BUSY));
        QCOMPARE(call->getLastStatusCode(), 200);
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
        QVERIFY(m_bob.waitForLog("Negotiated media encryption is LinphoneMediaEncryptionSRTP"));

        QSignalSpy count(f->softphone, &vx::KxSoftphone::callsCountChanged);
        QVERIFY(f->softphone->hangup(call->sipCallId()));
        QVERIFY(waitForState(call, KxCall::disconnected));
        QVERIFY(m_bob.waitForLog("LinphoneCallEnd"));
        QVERIFY(QTest::qWaitFor([&] { return f->softphone->sipCallsCount() == 0; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return loggedCount("LinphoneCallReleased") > 0; }, 10000));
        const QList<int> seen = states(spy);
        QCOMPARE(seen.count(KxCall::disconnected), 1);
        QCOMPARE(seen.last(), int(KxCall::disconnected));
        QCOMPARE(spy.last().at(2).toInt(), 200);
        QVERIFY(seen.contains(KxCall::ringing));
        QVERIFY(seen.contains(KxCall::BUSY));
        QCOMPARE(count.size(), 1);
    }

    void endedCallsCarryTheirCode_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("peerCommand");
        QTest::addColumn<int>("code");
        QTest::newRow("declined by the callee") << "bob"
                                                << "terminate" << 603;
        QTest::newRow("unknown callee") << "zed"
                                        << "" << 404;
    }

    void endedCallsCarryTheirCode()
    {
        QFETCH(QString, destination);
        QFETCH(QString, peerCommand);
        QFETCH(int, code);
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort())));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr call = f->softphone->dial(destination);
        QVERIFY(call);
        QSignalSpy spy(call.data(), &KxCall::callState);
        if (!peerCommand.isEmpty()) {
            QVERIFY(m_bob.waitForLog("LinphoneCallIncomingReceived"));
            m_bob.command(peerCommand);
        }
        QVERIFY2(waitForState(call, KxCall::disconnected), qPrintable(lastLines()));
        QVERIFY(QTest::qWaitFor([&] { return loggedCount("LinphoneCallReleased") > 0; }, 10000));
        QCOMPARE(spy.last().at(2).toInt(), code);
        QCOMPARE(states(spy).count(KxCall::disconnected), 1);
        QCOMPARE(f->softphone->sipCallsCount(), 0);
    }

    void incomingCallIsAnnouncedOnce()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort())));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        QSignalSpy added(f->softphone, &vx::KxSoftphone::newCall);
        m_bob.command("call sip:alice@127.0.0.1");
        QVERIFY2(added.wait(20000), qPrintable(m_registrar.log()));
        const KxCallPtr call = added.first().first().value<KxCallPtr>();
        QVERIFY(call->isIncoming());
        // The call's first state report follows its announcement.
        QVERIFY(waitForState(call, KxCall::ringing));
        QVERIFY(m_bob.waitForLog("LinphoneCallOutgoingRinging"));

        QVERIFY(f->softphone->accept(call->sipCallId()));
        QVERIFY(waitForState(call, KxCall::BUSY));
        QVERIFY(m_bob.waitForLog("LinphoneCallStreamsRunning"));
        m_bob.command("terminate");
        QVERIFY(waitForState(call, KxCall::disconnected));
        QCOMPARE(added.size(), 1);
    }

    // An INVITE to the idle softphone is read as it arrives: the SIP
    // thread wakes for its connection's traffic, not at the end of its idle
    // pace (made two minutes here).
    void incomingInviteWakesTheIdleStack()
    {
        vx::SipStack::setIdleIterateMs(120000);
        const auto restore = qScopeGuard([] { vx::SipStack::setIdleIterateMs(vx::SipStack::IdleIterateMs); });
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort())));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        // Idle once the registration's work is done.
        QVERIFY2(QTest::qWaitFor(
                         [] { return linesWith("SIP stack ").section('\n', -1).contains("idle: turns 120000 ms"); },
                         20000),
                 qPrintable(linesWith("SIP stack ")));
        QVERIFY2(linesWith("SIP connection sockets:").contains(QRegularExpression(QStringLiteral("QList\\(\\d"))),
                 qPrintable(linesWith("sockets")));
        QSignalSpy added(f->softphone, &vx::KxSoftphone::newCall);
        m_bob.command("call sip:alice@127.0.0.1");
        QVERIFY2(added.wait(20000), qPrintable(lastLines()));
        const KxCallPtr call = added.first().first().value<KxCallPtr>();
        QVERIFY(waitForState(call, KxCall::ringing));
        m_bob.command("terminate");
        QVERIFY(waitForState(call, KxCall::disconnected));
    }

    // Held here: OnHold until resumed, one re-INVITE however often asked.
    // Held by the far end: still BUSY.
    void holdAndResume()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
        QSignalSpy spy(call.data(), &KxCall::callState);

        call->hold(true);
        call->hold(true);
        QVERIFY(m_bob.waitForLog("LinphoneCallPausedByRemote"));
        QVERIFY(QTest::qWaitFor([&] { return !call->isAudioActive(); }, 20000));
        QVERIFY(waitForState(call, KxCall::OnHold));
        QCOMPARE(m_bob.countInLog("to LinphoneCallPausedByRemote"), 1);

        call->hold(false);
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
        QVERIFY(waitForState(call, KxCall::BUSY));
        QCOMPARE(states(spy), QList<int>({KxCall::OnHold, KxCall::BUSY}));

        m_bob.command("pause");
        QVERIFY(m_bob.waitForLog("LinphoneCallPausing to LinphoneCallPaused"));
        QVERIFY(QTest::qWaitFor([&] { return !call->isAudioActive(); }, 20000));
        QCOMPARE(call->getCallState(), KxCall::BUSY);
        QCOMPARE(states(spy), QList<int>({KxCall::OnHold, KxCall::BUSY}));
        QVERIFY(hangUp(call));
    }

    // The server asks for a hold as soon as it sees the call answered,
    // which can be before this end has the answer and the call's media: the
    // hold goes out once the call has them, and a resume asked for before
    // that leaves the call running.
    void holdAskedBeforeTheMediaGoesOutOnceItRuns_data()
    {
        QTest::addColumn<bool>("resumeToo");
        QTest::newRow("hold") << false;
        QTest::newRow("hold, then resume") << true;
    }

    void holdAskedBeforeTheMediaGoesOutOnceItRuns()
    {
        QFETCH(bool, resumeToo);
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort())));
        const KxCallPtr call = ringBob();
        QVERIFY2(call, qPrintable(lastLines()));

        call->hold(true);
        if (resumeToo)
            call->hold(false);
        m_bob.command("answer");
        // On a loaded machine the requests can reach the SIP thread only
        // after the answer: the call ends up the same.
        if (resumeToo) {
            QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive() && call->getCallState() == KxCall::BUSY; },
                                    20000));
        } else {
            QVERIFY2(m_bob.waitForLog("to LinphoneCallPausedByRemote"), qPrintable(lastLines()));
            QVERIFY(waitForState(call, KxCall::OnHold));
            QVERIFY(QTest::qWaitFor([&] { return !call->isAudioActive(); }, 20000));
            QCOMPARE(m_bob.countInLog("to LinphoneCallPausedByRemote"), 1);
        }
        QCOMPARE(loggedCount("Exception on hold"), 0);
        QVERIFY(hangUp(call));
    }

    // The far end refuses the hold (488: the far end speaks Opus only, and
    // the hold's offer, made with HD audio off, has G.711 alone): the call
    // runs on and is BUSY again, the refusal is logged as one of the
    // stack's, and the next hold request holds it rather than resuming it.
    // A hold asked for while the call rang is refused the same once it goes
    // out.
    void holdTheFarEndRefusesLeavesTheCallRunning_data()
    {
        QTest::addColumn<bool>("whileRinging");
        QTest::newRow("on the running call") << false;
        QTest::newRow("asked while the call rang") << true;
    }

    void holdTheFarEndRefusesLeavesTheCallRunning()
    {
        QFETCH(bool, whileRinging);
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort())));
        // PCMU and PCMA in linphonec's codec list.
        m_bob.command("codec disable 3");
        m_bob.command("codec disable 4");
        m_bob.command("codec list");
        QVERIFY(QTest::qWaitFor(
                [&] {
                    QFile out(m_bob.filePath("peer.out"));
                    const QByteArray text = out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
                    return text.contains("PCMU (8000) disabled") && text.contains("PCMA (8000) disabled")
                           && text.contains("opus (48000) enabled");
                },
                10000));
        const KxCallPtr call = ringBob();
        QVERIFY2(call, qPrintable(lastLines()));
        if (whileRinging) {
            f->softphone->setHdAudio(false);
            call->hold(true);
            m_bob.command("answer");
        } else {
            m_bob.command("answer");
            QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
            f->softphone->setHdAudio(false);
            call->hold(true);
        }
        QVERIFY2(m_bob.waitForLog("SIP/2.0 488"), qPrintable(lastLines()));
        QVERIFY2(waitForState(call, KxCall::BUSY), qPrintable(linesWith("hold")));
        QVERIFY(call->isAudioActive());
        QCOMPARE(loggedCount("Exception on hold: the far end refused to hold the call (488)"), 1);
        QCOMPARE(m_bob.countInLog("to LinphoneCallPausedByRemote"), 0);

        f->softphone->setHdAudio(true);
        QVERIFY(f->softphone->toggleHold(call->sipCallId()));
        QVERIFY(m_bob.waitForLog("to LinphoneCallPausedByRemote"));
        QVERIFY(waitForState(call, KxCall::OnHold));
        QVERIFY(QTest::qWaitFor([&] { return !call->isAudioActive(); }, 20000));
        QCOMPARE(loggedCount("Exception on hold:"), 1);
        QVERIFY(hangUp(call));
    }

    // The far end hears the call WAV file over and over; the player goes
    // with the call.
    void callWavFileLoopsToThePeer()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        m_bob.command("record " + m_bob.filePath("heard.wav"));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY2(QTest::qWaitFor([] { return loggedCount("call wav file played again from its start") >= 3; }, 30000),
                 qPrintable(linesWith("wav")));
        QVERIFY(f->softphone->hangup(QString()));
        QVERIFY(waitForState(call, KxCall::disconnected));
        QVERIFY(QTest::qWaitFor([] { return loggedCount("Released the call wav player of call") == 1; }, 10000));
        QCOMPARE(loggedCount("Playing call wav file for call"), 1);

        // Past the first play of the file the peer still hears the tone.
        QVERIFY(m_bob.waitForLog("LinphoneCallReleased"));
        QFile heard(m_bob.filePath("heard.wav"));
        QVERIFY(heard.open(QIODevice::ReadOnly));
        const QByteArray samples = heard.readAll().mid(44);
        const int rate = 2 * 16000;
        QVERIFY2(samples.size() > rate, qPrintable(QString::number(samples.size())));
        const auto *begin = reinterpret_cast<const qint16 *>(samples.constData());
        const qsizetype count = samples.size() / 2;
        qint64 energyLate = 0;
        for (qsizetype i = count / 2; i < count; ++i)
            energyLate += std::abs(begin[i]);
        QVERIFY2(energyLate / (count / 2) > 500, qPrintable(QString::number(energyLate / (count / 2))));
    }

    // Attended transfer: dave is asked to take over the held call with bob;
    // once he did, the call with dave reports disconnected, once.
    void completedTransferReportsDisconnected()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY(m_dave.start(peer("dave", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr toBob = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(toBob);
        QVERIFY(QTest::qWaitFor([&] { return toBob->isAudioActive(); }, 20000));
        const KxCallPtr toDave = f->softphone->dial(QStringLiteral("dave"));
        QVERIFY(toDave);
        QCOMPARE(toBob->getCallState(), KxCall::OnHold);
        QVERIFY(QTest::qWaitFor([&] { return toDave->isAudioActive(); }, 20000));
        QVERIFY(m_bob.waitForLog("to LinphoneCallPausedByRemote"));

        QSignalSpy spy(toDave.data(), &KxCall::callState);
        QVERIFY(f->softphone->transfer(QString()));
        QVERIFY2(waitForState(toDave, KxCall::disconnected, 30000), qPrintable(linesWith("transfer")));
        // bob and dave talk to each other now.
        QVERIFY(m_bob.waitForLog("LinphoneCallStreamsRunning", 20000, 2));
        QVERIFY(QTest::qWaitFor([&] { return f->softphone->sipCallsCount() <= 1; }, 20000));
        QCOMPARE(states(spy).count(KxCall::disconnected), 1);
    }

    // The registerless accept's resume code reaches the server with the
    // call's channel; "#" goes escaped.
    void registerlessAcceptSendsTheResumeCode()
    {
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        f->environment()->setServerFeatureFlags({QStringLiteral("KX-12566_registerless")});
        QVERIFY(f->softphone->accept(QStringLiteral("SIP/soft-0001"), 4711));
        QVERIFY2(QTest::qWaitFor([&] { return m_registrar.log().contains("REQ INVITE sip:***%234711@"); }, 20000),
                 qPrintable(m_registrar.log().right(2000)));
        QVERIFY(QTest::qWaitFor(
                [&] { return m_registrar.log().contains("OFFHOOK-CHANNEL [SIP/soft-0001] for sip:***%234711@"); },
                20000));
    }

    // A connection loss mid-call: the resume call goes out once, after the
    // SIP account is set up again.
    void resumeCallAfterAConnectionLoss()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
        f->account()->setConnectionState(Account::ConnectionLoss);
        QVERIFY(!f->softphone->hasSipAccount());
        f->softphone->scheduleResumeCall(QStringLiteral("SIP/soft-0002"), 99);
        QVERIFY(!m_registrar.log().contains("***%2399"));
        f->account()->setConnectionState(Account::ConnectionSyncing);
        QVERIFY2(QTest::qWaitFor([&] { return m_registrar.log().contains("REQ INVITE sip:***%2399@"); }, 30000),
                 qPrintable(lastLines()));
        QVERIFY(QTest::qWaitFor([] { return loggedCount("executing delayed resume call") == 1; }, 10000));
        QVERIFY(m_registrar.log().contains("OFFHOOK-CHANNEL [SIP/soft-0002]"));
        // One dial: the call to bob and the resume call (the server may see
        // the INVITE twice, before and after its challenge).
        QCOMPARE(loggedCount("Add outbound call id"), 2);
    }

    // A "busy" channel event on this softphone for a call marked for loss
    // recovery: the softphone dials the resume code once, and the event
    // itself is not applied; a later one is.
    void lossRecoveryBusyEventResumesTheCallOnce()
    {
        auto *calls = new service::PhonecallService();
        QVERIFY2(goOnline(calls), qPrintable(lastLines()));
        auto channelEvent = [](const QString &type) {
            vx::cmd::base::ChannelEvent event;
            event.setPhonecallId(3000000077LL);
            event.setEventType(type);
            event.setDevice(QStringLiteral("soft"));
            event.setEventId(QStringLiteral("SIP/soft-0077"));
            event.setSourceNumber(QStringLiteral("0301234"));
            return event;
        };
        calls->handleChannelEvent(channelEvent(QStringLiteral("ringing")));
        const data::call::PhonecallPtr call = f->account()->calls()->phonecallById(3000000077LL);
        QVERIFY(call);
        call->setIsLossRecoveryEnabled(true);
        calls->handleChannelEvent(channelEvent(QStringLiteral("busy")));
        QVERIFY(!call->isLossRecoveryEnabled());
        QCOMPARE(call->state(), data::call::Phonecall::Ringing);
        QVERIFY2(QTest::qWaitFor([&] { return m_registrar.log().contains("REQ INVITE sip:***%233000000077@"); }, 30000),
                 qPrintable(m_registrar.log().right(2000)));
        QVERIFY(m_registrar.log().contains("OFFHOOK-CHANNEL [SIP/soft-0077]"));
        calls->handleChannelEvent(channelEvent(QStringLiteral("busy")));
        QCOMPARE(call->state(), data::call::Phonecall::Busy);
        QCOMPARE(loggedCount("Add outbound call id"), 1);
    }

    // Without call waiting a second caller gets 603 only: no 180 first, and
    // the softphone announces nothing.
    void secondCallIsDeclinedWithoutCallWaiting()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort())));
        QVERIFY(m_dave.start(peer("dave", LinphonecPeer::freeRtpPort())));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        QSignalSpy added(f->softphone, &vx::KxSoftphone::newCall);
        m_bob.command("call sip:alice@127.0.0.1");
        QVERIFY(added.wait(20000));
        const KxCallPtr first = added.first().first().value<KxCallPtr>();
        QVERIFY(waitForState(first, KxCall::ringing));
        QVERIFY(f->softphone->accept(first->sipCallId()));
        QVERIFY(waitForState(first, KxCall::BUSY));

        m_dave.command("call sip:alice@127.0.0.1");
        QVERIFY2(m_dave.waitForLog("603 Decline"), qPrintable(m_dave.logText().right(3000)));
        QVERIFY(m_dave.waitForLog("LinphoneCallReleased"));
        QVERIFY(!m_dave.logText().contains("LinphoneCallOutgoingRinging"));
        QCOMPARE(added.size(), 1);
        QVERIFY(QTest::qWaitFor([&] { return f->softphone->sipCallsCount() == 1; }, 10000));
        QCOMPARE(first->getCallState(), KxCall::BUSY);
        QVERIFY(logged("no call waiting support!"));
    }

    // Beside a call with a camera or a screen stream the call service shows
    // no second call, call waiting or not: the softphone declines the second
    // caller as busy (486, no 180 first) and says nothing to the user, no
    // "Line is busy" and no busy tone; the video call runs on.
    void callDuringAVideoCallIsDeclinedAsBusy_data()
    {
        QTest::addColumn<int>("streamType");
        QTest::newRow("camera") << int(data::ui::MediaStream::PublishCamera);
        QTest::newRow("screen") << int(data::ui::MediaStream::PublishScreen);
    }

    void callDuringAVideoCallIsDeclinedAsBusy()
    {
        QFETCH(int, streamType);
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort())));
        QVERIFY(m_dave.start(peer("dave", LinphonecPeer::freeRtpPort())));
        auto *calls = new service::PhonecallService();
        QVERIFY2(goOnline(calls), qPrintable(lastLines()));
        data::call::PhonecallList *list = f->account()->calls();
        list->setCallWaitingEnabled(true);
        QSignalSpy added(f->softphone, &vx::KxSoftphone::newCall);
        QSignalSpy warnings(f->registry->get<service::ToastService>().data(), &service::ToastService::warning);
        m_bob.command("call sip:alice@127.0.0.1");
        QVERIFY(added.wait(20000));
        const KxCallPtr first = added.first().first().value<KxCallPtr>();
        QVERIFY(waitForState(first, KxCall::ringing));
        QVERIFY(f->softphone->accept(first->sipCallId()));
        QVERIFY(waitForState(first, KxCall::BUSY));
        // The server's record of bob's call, and the video the call carries.
        const auto channelEvent = [](qint64 id, const QString &type, const QString &channel) {
            vx::cmd::base::ChannelEvent event;
            event.setPhonecallId(id);
            event.setEventType(type);
            event.setDevice(QStringLiteral("soft"));
            event.setEventId(channel);
            event.setSourceNumber(QStringLiteral("0301234"));
            return event;
        };
        calls->handleChannelEvent(channelEvent(3000000081LL, QStringLiteral("busy"), QStringLiteral("SIP/soft-0081")));
        QVERIFY(list->phonecallById(3000000081LL));
        calls->onStreamAdded(data::ui::MediaStream::create(
                vx::proto::rtc::Media(), QStringLiteral("parent"),
                QStringLiteral("phonecalls/phonecall-3000000081/media"), QStringLiteral("users/user-1"),
                data::ui::MediaStream::StreamTypeEnum(streamType), f->account()));
        const data::call::PhonecallPtr video = list->phonecallById(3000000081LL);
        QVERIFY(video->mediaCameraAvailable() || video->mediaScreenAvailable());

        m_dave.command("call sip:alice@127.0.0.1");
        QVERIFY2(m_dave.waitForLog("SIP/2.0 486 Busy here"), qPrintable(m_dave.logText().right(3000)));
        QVERIFY(m_dave.waitForLog("LinphoneCallReleased"));
        QVERIFY(!m_dave.logText().contains("LinphoneCallOutgoingRinging"));
        // The server's events of dave's call are ignored as well: the user
        // sees none of it.
        calls->handleChannelEvent(
                channelEvent(3000000082LL, QStringLiteral("ringing"), QStringLiteral("SIP/soft-0082")));
        calls->handleChannelEvent(
                channelEvent(3000000082LL, QStringLiteral("hangup"), QStringLiteral("SIP/soft-0082")));
        QCOMPARE(list->phonecalls().size(), 1);
        QCOMPARE(added.size(), 1);
        QVERIFY(QTest::qWaitFor([&] { return f->softphone->sipCallsCount() == 1; }, 10000));
        QCOMPARE(first->getCallState(), KxCall::BUSY);
        QVERIFY(logged("as busy, current call is a video call"));
        QVERIFY(!logged("Start busy tone"));
        QCOMPARE(warnings.count(), 0);
        QVERIFY(hangUp(first));
    }

    void dtmfReachesThePeer()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
        QVERIFY(f->softphone->dtmf(call->sipCallId(), QStringLiteral("5")));
        QVERIFY2(QTest::qWaitFor(
                         [&] {
                             QFile out(m_bob.filePath("peer.out"));
                             return out.open(QIODevice::ReadOnly) && out.readAll().contains("Receiving tone 5");
                         },
                         20000),
                 qPrintable(m_bob.logText().right(2000)));
        QVERIFY(hangUp(call));
        // The ended call leaves its quality line.
        QVERIFY(QTest::qWaitFor([] { return loggedCount("_stats.call: v=") == 1; }, 10000));
        QVERIFY(logged(" callid=" + call->sipCallId() + " codec="));
    }

    // Touch tones asked for faster than they play (a PIN typed quickly,
    // each key its own request, or a request while the last one plays)
    // reach the far end every one, in order.
    void dtmfTypedQuicklyArrivesWhole_data()
    {
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("gapMs");
        QTest::newRow("a key per request, at once") << QStringList{"1", "2", "3", "4", "#"} << 0;
        QTest::newRow("a key per request, 70 ms apart") << QStringList{"1", "2", "#"} << 70;
        QTest::newRow("a PIN, then the rest while it plays") << QStringList{"2580", "*9#"} << 0;
    }

    void dtmfTypedQuicklyArrivesWhole()
    {
        QFETCH(QStringList, requests);
        QFETCH(int, gapMs);
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
        QStringList refused;
        for (int i = 0; i < requests.size(); ++i) {
            const QString digits = requests.at(i);
            QTimer::singleShot(i * gapMs, f->softphone, [&, digits] {
                if (!f->softphone->dtmf(call->sipCallId(), digits))
                    refused.append(digits);
            });
        }
        const QString expected = requests.join(QString());
        const auto heard = [&] {
            QFile out(m_bob.filePath("peer.out"));
            QString tones;
            if (!out.open(QIODevice::ReadOnly))
                return tones;
            static const QRegularExpression tone(QStringLiteral("Receiving tone (.)"));
            for (auto it = tone.globalMatch(QString::fromUtf8(out.readAll())); it.hasNext();)
                tones += it.next().captured(1);
            return tones;
        };
        QVERIFY2(QTest::qWaitFor([&] { return heard().size() >= expected.size(); }, 20000),
                 qPrintable("heard \"" + heard() + "\"\n" + linesWith("dtmf")));
        QCOMPARE(heard(), expected);
        QCOMPARE(refused, QStringList());
        QCOMPARE(loggedCount("Exception on dtmf"), 0);
        QVERIFY(hangUp(call));
    }

    // The quality line of an ended call names the codec the call ran on,
    // and its estimate takes that codec's preset.
    void qualityLineNamesTheNegotiatedCodec_data()
    {
        QTest::addColumn<bool>("hdAudio");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("preset");
        QTest::newRow("HD audio: Opus") << true << "opus"
                                        << "Using Opus E-model preset";
        QTest::newRow("without: G.711") << false << "PCMU"
                                        << "Using G.711 E-model preset";
    }

    void qualityLineNamesTheNegotiatedCodec()
    {
        QFETCH(bool, hdAudio);
        QFETCH(QString, codec);
        QFETCH(QString, preset);
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        f->softphone->setHdAudio(hdAudio);
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
        QVERIFY(hangUp(call));
        QVERIFY(QTest::qWaitFor([] { return loggedCount("_stats.call: v=") == 1; }, 10000));
        QVERIFY2(logged(" callid=" + call->sipCallId() + " codec=" + codec + " "), qPrintable(linesWith("_stats")));
        QCOMPARE(loggedCount(preset), 2);
        QCOMPARE(loggedCount("defaulting to G.711"), 0);
    }

    // A call with SIP debug logging, hold and resume included: the log
    // holds the SIP messages but neither the SIP password nor any SRTP key
    // of either side (both are in the peer's own log).
    void debugLogHoldsNoPasswordAndNoSrtpKey()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr call = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(call);
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
        call->hold(true);
        QVERIFY(waitForState(call, KxCall::OnHold));
        call->hold(false);
        QVERIFY(waitForState(call, KxCall::BUSY));
        QVERIFY(QTest::qWaitFor([&] { return call->isAudioActive(); }, 20000));
        QVERIFY(hangUp(call));
        QVERIFY(QTest::qWaitFor([] { return loggedCount("LinphoneCallReleased") > 0; }, 10000));

        QSet<QString> keys;
        static const QRegularExpression inlineKey(QStringLiteral("inline:([A-Za-z0-9+/=]{20,})"));
        for (auto it = inlineKey.globalMatch(m_bob.logText()); it.hasNext();)
            keys.insert(it.next().captured(1));
        // Each offer and answer carries fresh keys: call, hold, resume.
        QVERIFY2(keys.size() >= 2, qPrintable(m_bob.logText().right(2000)));

        QStringList lines;
        {
            QMutexLocker lock(&s_linesMutex);
            lines = s_lines;
        }
        QVERIFY(lines.filter(QStringLiteral("proto.sip: ")).size() > 4);
        QVERIFY(!lines.filter(QStringLiteral("a=crypto:")).isEmpty());
        static const QRegularExpression password(QStringLiteral("\\bsecret\\b"));
        // Where the media library names a key by its first and last bytes.
        static const QRegularExpression keyEnds(QStringLiteral("_key\\(\\): key [0-9a-f]{2}"));
        QStringList leaks;
        for (const QString &line : std::as_const(lines)) {
            if (password.match(line).hasMatch() || keyEnds.match(line).hasMatch())
                leaks << line.left(300);
            for (const QString &key : std::as_const(keys)) {
                // A part of a key is as bad: a line may cut it.
                if (line.contains(key.left(16)))
                    leaks << line.left(300);
            }
        }
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
    }

    // The held call and the connected one are mixed here: both peers are
    // re-invited and stay connected.
    void conferenceJoinsTheTwoCalls()
    {
        QVERIFY(m_bob.start(peer("bob", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY(m_dave.start(peer("dave", LinphonecPeer::freeRtpPort(), true)));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        const KxCallPtr toBob = f->softphone->dial(QStringLiteral("bob"));
        QVERIFY(toBob);
        QVERIFY(QTest::qWaitFor([&] { return toBob->isAudioActive(); }, 20000));
        const KxCallPtr toDave = f->softphone->dial(QStringLiteral("dave"));
        QVERIFY(toDave);
        QVERIFY(QTest::qWaitFor([&] { return toDave->isAudioActive(); }, 20000));
        QVERIFY(m_bob.waitForLog("to LinphoneCallPausedByRemote"));
        QVERIFY(f->softphone->createConference());
        QVERIFY2(
                QTest::qWaitFor([&] { return toBob->getCallState() == KxCall::BUSY && toBob->isAudioActive(); }, 30000),
                qPrintable(QStringLiteral("state %1 audio %2\n").arg(toBob->getCallState()).arg(toBob->isAudioActive())
                           + linesWith("moving from state")));
        QVERIFY(m_bob.waitForLog("LinphoneCallStreamsRunning", 20000, 2));
        QVERIFY(waitForState(toDave, KxCall::BUSY));
        QCOMPARE(f->softphone->sipCallsCount(), 2);
    }

    void noCallFromAPeerWithoutSrtp()
    {
        QVERIFY(m_dave.start(peer("dave", LinphonecPeer::freeRtpPort(), false, false)));
        QVERIFY2(goOnline(), qPrintable(lastLines()));
        QSignalSpy added(f->softphone, &vx::KxSoftphone::newCall);
        m_dave.command("call sip:alice@127.0.0.1");
        QVERIFY2(m_dave.waitForLog("LinphoneCallReleased"), qPrintable(m_dave.logText().right(3000)));
        QCOMPARE(added.size(), 0);
        QCOMPARE(f->softphone->sipCallsCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TstSipCalls)
#include "tst_sipcalls.moc"
