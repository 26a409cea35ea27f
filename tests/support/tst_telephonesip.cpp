// The telephone system's SIP side: its registrar and the colleagues' phones,
// met by a SIP phone of the user's (linphonec) as the softphone would meet
// them. The calls the system reports follow what happened on the line.
#include <QSignalSpy>
#include <QTest>

#include "../softphone/linphonecpeer.h"
#include "call.pb.h"
#include "event.pb.h"
#include "message.pb.h"
#include "telephonesip.h"
#include "telephonesystem.h"
#include "testserver.h"

using vx::proto::message::ClientMessage;

class TestTelephoneSip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_phone = m_server.telephone();
        m_phone->addSoftphone("soft");
        m_phone->addParty({"207", "Maria Jensen", "maria", "users/user-7"});
        m_phone->addParty({"208", "Tom Becker", "tom", "users/user-8"});
        m_sip = std::make_unique<vxtest::SipPhones>(*m_phone);
        vxtest::SipPhones::Options options;
        const QString certificates = m_server.certificateDir();
        options.certificate = certificates + "/server.pem";
        options.key = certificates + "/server.key";
        options.caFile = certificates + "/ca.pem";
        options.userSipName = "242";
        options.answerDelay = 300;
        QVERIFY2(m_sip->start(options, {"207", "208", "209"}, &error), qPrintable(error));
        QVERIFY(m_sip->hasPhone("207"));
        QVERIFY(!m_sip->hasPhone("210"));
        LinphonecPeer::Options user;
        user.name = "242";
        user.registrarPort = m_sip->port();
        user.caFile = options.caFile;
        user.rtpPort = LinphonecPeer::freeRtpPort();
        // One call at a time: a second caller hears busy, as beside the
        // softphone's video call.
        user.maxCalls = 1;
        QVERIFY(m_user.start(user));
    }

    void cleanupTestCase()
    {
        m_user.stop();
        m_sip.reset();
    }

    // The user calls a colleague: ringing when the INVITE reaches the
    // colleague's phone, connected when it answers (with SRTP), hold and
    // resume as the user's phone pauses and resumes, then a transfer that
    // hands the colleague on to another.
    void userCallsColleague()
    {
        m_user.command("call sip:207@127.0.0.1");
        QTRY_VERIFY_WITH_TIMEOUT(!m_phone->calls().isEmpty(), 10000);
        const vxtest::TelephoneSystem::Call ringing = m_phone->calls().last();
        QCOMPARE(ringing.state, QStringLiteral("ringing"));
        QVERIFY(ringing.outbound);
        QCOMPARE(ringing.device, QStringLiteral("soft"));
        QCOMPARE(ringing.party.name, QStringLiteral("Maria Jensen"));
        const QString callId = ringing.channel;
        QCOMPARE(m_sip->farEndState(callId), QStringLiteral("ringing"));
        QTRY_COMPARE_WITH_TIMEOUT(m_phone->call(ringing.id)->state, QStringLiteral("busy"), 10000);
        QTRY_COMPARE(m_sip->farEndState(callId), QStringLiteral("connected"));
        QVERIFY(m_sip->farEndEncrypted(callId));

        QVERIFY(m_user.waitForLog("to LinphoneCallStreamsRunning"));
        m_user.command("pause");
        QTRY_COMPARE_WITH_TIMEOUT(m_phone->call(ringing.id)->state, QStringLiteral("hold"), 10000);
        QCOMPARE(m_sip->farEndState(callId), QStringLiteral("paused"));
        // linphonec resumes only a call whose pause it has finished.
        QVERIFY(m_user.waitForLog("to LinphoneCallPaused"));
        m_user.command("resume");
        QTRY_COMPARE_WITH_TIMEOUT(m_phone->call(ringing.id)->state, QStringLiteral("busy"), 10000);

        ClientMessage transfer;
        transfer.mutable_transfer()->set_phonecall(int(ringing.id));
        transfer.mutable_transfer()->set_target("209");
        QVERIFY(m_phone->answer(transfer)->has_success());
        QTRY_COMPARE_WITH_TIMEOUT(m_phone->call(ringing.id)->state, QStringLiteral("hangup"), 10000);
        QCOMPARE(m_phone->call(ringing.id)->result, QStringLiteral("transfer"));
        QVERIFY(m_user.waitForLog("LinphoneCallReleased"));
        // The colleague called the target, who took the call.
        QTRY_VERIFY_WITH_TIMEOUT(m_sip->registrarLog().contains("from=[207] to=[209]"), 10000);
    }

    // A colleague calls the user: ringing once the user's phone rings, the
    // user answers, and the user's hang-up (through the system) ends the
    // line from the colleague's end.
    void colleagueCallsUser()
    {
        const int before = m_user.countInLog("LinphoneCallIncomingReceived");
        QVERIFY(m_phone->command("call 208"));
        QVERIFY(m_user.waitForLog("LinphoneCallIncomingReceived", 10000, before + 1));
        QTRY_VERIFY_WITH_TIMEOUT(!m_phone->calls().isEmpty(), 10000);
        const vxtest::TelephoneSystem::Call ringing = m_phone->calls().last();
        QVERIFY(!ringing.outbound);
        QCOMPARE(ringing.state, QStringLiteral("ringing"));
        QCOMPARE(ringing.party.number, QStringLiteral("208"));
        m_user.command("answer");
        QTRY_COMPARE_WITH_TIMEOUT(m_phone->call(ringing.id)->state, QStringLiteral("busy"), 10000);

        ClientMessage hangup;
        hangup.mutable_hangup()->set_phonecall(QByteArray::number(ringing.id).toStdString());
        QVERIFY(m_phone->answer(hangup)->has_success());
        QTRY_COMPARE_WITH_TIMEOUT(m_phone->call(ringing.id)->state, QStringLiteral("hangup"), 10000);
        QCOMPARE(m_sip->farEndState(ringing.channel), QStringLiteral("ended"));
    }

    // The user's phone refuses a colleague's call as busy before it rings
    // (the softphone does so beside a video call): the system rang the
    // user's leg and had to end it, and logs the call as a missed one, which
    // reaches the user's journal as every call's entry does.
    void callRefusedAsBusyIsAMissedCall()
    {
        // The user's phone counts a call until it has released it.
        const auto idle = [this] {
            return m_user.countInLog("moving from state LinphoneCallIdle to")
                   == m_user.countInLog("to LinphoneCallReleased");
        };
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        m_user.command("call sip:207@127.0.0.1");
        QTRY_VERIFY_WITH_TIMEOUT(!m_phone->calls().isEmpty(), 10000);
        const qint64 first = m_phone->calls().last().id;
        QTRY_COMPARE_WITH_TIMEOUT(m_phone->call(first)->state, QStringLiteral("busy"), 10000);

        QSignalSpy changed(m_phone, &vxtest::TelephoneSystem::callChanged);
        const int logged = int(m_server.appendedEvents().size());
        QVERIFY(m_phone->command("call 208"));
        const auto refused = [&]() -> qint64 {
            for (const QList<QVariant> &signal : std::as_const(changed)) {
                if (signal.at(0).toLongLong() != first && signal.at(1).toString() == QLatin1String("hangup"))
                    return signal.at(0).toLongLong();
            }
            return 0;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(refused() != 0, qPrintable(m_sip->registrarLog().right(2000)), 15000);
        QVERIFY(m_user.logText().contains("486 Busy Here", Qt::CaseInsensitive));
        QStringList states;
        for (const QList<QVariant> &signal : std::as_const(changed)) {
            if (signal.at(0).toLongLong() == refused())
                states.append(signal.at(1).toString());
        }
        QCOMPARE(states, QStringList({"ringing", "hangup"}));
        const vxtest::TelephoneSystem::Call call = *m_phone->call(refused());
        QVERIFY(!call.outbound);
        QCOMPARE(call.device, QStringLiteral("soft"));
        QCOMPARE(call.party.number, QStringLiteral("208"));
        QCOMPARE(call.result, QStringLiteral("busy"));
        QCOMPARE(call.busySinceMs, qint64(0));

        // Its journal entry, logged after the events before it.
        const QList<vx::proto::event::Event> events = m_server.appendedEvents().mid(logged);
        QCOMPARE(events.size(), 1);
        const vx::proto::event::Event &event = events.first();
        QCOMPARE(QString::fromStdString(event.name()), call.journalEvent);
        QCOMPARE(QString::fromStdString(event.source()), QStringLiteral("users/user-8"));
        QCOMPARE(QString::fromStdString(event.target()), QStringLiteral("users/user-42"));
        QVERIFY(event.payload().has_call_journalentry());
        const auto &entry = event.payload().call_journalentry();
        QVERIFY(entry.inbound());
        QCOMPARE(entry.result(), vx::proto::call::RESULT_NOANSWER);
        QCOMPARE(entry.connected(), quint64(0));
        QCOMPARE(QString::fromStdString(entry.number()), QStringLiteral("208"));
        QCOMPARE(QString::fromStdString(entry.display_name()), QStringLiteral("Tom Becker"));

        // The user's first call runs on.
        QCOMPARE(m_phone->call(first)->state, QStringLiteral("busy"));
        ClientMessage hangup;
        hangup.mutable_hangup()->set_phonecall(QByteArray::number(first).toStdString());
        QVERIFY(m_phone->answer(hangup)->has_success());
        QTRY_COMPARE_WITH_TIMEOUT(m_phone->call(first)->state, QStringLiteral("hangup"), 10000);
    }

    // The registrar takes no call without SRTP.
    void plainRtpRefused()
    {
        LinphonecPeer plain;
        LinphonecPeer::Options options;
        options.name = "243";
        options.registrarPort = m_sip->port();
        options.caFile = m_server.certificateDir() + "/ca.pem";
        options.rtpPort = LinphonecPeer::freeRtpPort();
        options.srtp = false;
        QVERIFY(plain.start(options));
        plain.command("call sip:207@127.0.0.1");
        QTRY_VERIFY_WITH_TIMEOUT(m_sip->registrarLog().contains("no SRTP"), 10000);
        QVERIFY(plain.waitForLog("LinphoneCallError"));
    }

private:
    vxtest::TestServer m_server;
    vxtest::TelephoneSystem *m_phone = nullptr;
    std::unique_ptr<vxtest::SipPhones> m_sip;
    LinphonecPeer m_user;
};

QTEST_GUILESS_MAIN(TestTelephoneSip)
#include "tst_telephonesip.moc"
