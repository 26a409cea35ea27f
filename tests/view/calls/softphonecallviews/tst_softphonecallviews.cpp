// The call column under Xvfb on a client signed in to the test server whose
// softphone runs the real SIP stack, registered at a kamailio TLS registrar
// on 127.0.0.1, with a linphonec peer (SRTP) at the far end. The server plays
// the PBX from the registrar's view of the calls: the calls become its
// channel events, and the buttons' requests come back to the softphone as
// its remote-control commands.
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSslCertificate>
#include <QtQuickTest>

#include <cmath>
#include <memory>

#include "../../../service/connection/clientfixture.h"
#include "../../../support/headless.h"
#include "callcolumnstandins.h"
#include "contact.pb.h"
#include "data/call/phonecalllist.h"
#include "data/telephony/devicelist.h"
#include "linphonecpeer.h"
#include "message.pb.h"
#include "pbxstandin.h"
#include "service/calls/phonecallservice.h"
#include "service/store/rolestore.h"
#include "service/video/bowserservice.h"
#include "softphone/kxsoftphone.h"
#include "softphone/remotecontrol.h"
#include "softphone/sipstackmodule.h"
#include "soundcheck.h"
#include "systemtruststore.h"
#include "testregistrar.h"
#include "ui/actions/actionscontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/calls/softphonecontroller.h"
#include "ui/clientcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

using HeadlessClientController = vxtest::Headless<ui::ClientController>;
using HeadlessMainFormController = vxtest::Headless<ui::MainFormController>;

} // namespace

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        if (!m_registrar.makeCertificates("testca", "server", "IP:127.0.0.1,DNS:127.0.0.1,DNS:localhost")
            || !m_registrar.start("server"))
            qFatal("the registrar did not start");
        // The client trusts the test server and the registrar through the
        // system trust store, as a deployment with a private CA does.
        QString error;
        if (!m_client.server.start(&error))
            qFatal("the test server did not start: %s", qPrintable(error));
        const QString serverCa = m_client.userDir.filePath(QStringLiteral("server-ca.pem"));
        QFile ca(serverCa);
        if (!ca.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(serverCa));
        for (const QSslCertificate &certificate : m_client.server.caCertificates())
            ca.write(certificate.toPem());
        ca.close();
        if (!m_trust.prepare({{QStringLiteral("vx-test-server-ca"), serverCa},
                              {QStringLiteral("vx-sip-test-ca"), m_registrar.certificate("testca")}},
                             &error)
            || !m_trust.install(&error))
            qFatal("the test CAs are not in the system trust store (tests/support/in-mountns.sh): %s",
                   qPrintable(error));
        if (!soundcheck::writeTone(m_client.userDir.filePath(QStringLiteral("tone.wav")), 1000, 300, 8000, 20000))
            qFatal("no tone file");
        qputenv("VX_CALLWAVFILE", m_client.userDir.filePath(QStringLiteral("tone.wav")).toUtf8());
        m_rtpPort = LinphonecPeer::freeRtpPort();
        startPeer();

        m_client.server.setContacts(vx::proto::contact::ContactList(), {});
        auto session = vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString());
        session.mutable_user_info()->mutable_identity()->set_callwaiting(true);
        m_client.server.setSessionResponse(session);
        vx::proto::legacy::Phonedevice soft;
        soft.set_id(1);
        soft.set_name("soft");
        soft.set_caption("Softphone");
        soft.set_type("Integrated Softphone");
        soft.set_peeruser("alice");
        soft.set_peerpass("secret");
        for (const char *capability : {"offhook", "hold", "dtmf", "mute", "conference"})
            soft.add_capabilities(capability);
        m_client.server.setUserDevices({soft});
        m_pbx = std::make_unique<PbxStandIn>(m_client.server, m_registrar, QStringLiteral("alice"),
                                             QStringLiteral("soft"));
        m_pbx->endFarLeg = [this](const PbxStandIn::Call &) { m_peer.command(QStringLiteral("terminate")); };
        m_client.server.setHandler([this](const ClientMessage &msg) { return m_pbx->answer(msg); });

        const QString sipServer = QStringLiteral("127.0.0.1:%1").arg(m_registrar.port());
        const bool started = m_client.startClient(m_client.issueMatchingToken(), [this, sipServer] {
            // The server's SIP side listens on a port of its own here.
            data::Environment *environment = m_client.account()->environment();
            QObject::connect(environment, &data::Environment::currentServerAddressChanged, environment,
                             [environment, sipServer] {
                                 if (environment->currentServerAddress() != sipServer)
                                     environment->setCurrentServerAddress(sipServer);
                             });
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new ui::ToastController(), 21);
            m_client.add(new service::store::RoleStore(), 100);
            m_client.add(new service::PhonecallService(), 100);
            m_client.add(new service::BowserService(), 100);
            m_client.add(new ui::VesmorTheme(), 100);
            m_client.add(static_cast<ui::ClientController *>(new HeadlessClientController()), 80);
            m_client.add(static_cast<ui::MainFormController *>(new HeadlessMainFormController()), 100);
            m_client.add(new ui::TextConverter(), 90);
            m_softphone = m_client.add(new vx::KxSoftphone(vx::linphoneSipStackFactory()), 95);
            m_client.add(new vx::RemoteControl(), 100);
            m_client.add(new ui::SoftphoneController(), 100);
            m_client.add(new ui::PhonecallListController(), 100);
            m_client.add(new ui::ActionsController(), 100);
        });
        if (!started)
            qFatal("the test client did not start");
        if (!QTest::qWaitFor([this] { return m_client.isOnline(); }, 60000))
            qFatal("the test client did not come online");
        m_client.get<ui::MainFormController>()->setWidth(1000);
        m_client.get<ui::MainFormController>()->setHeight(700);
        if (!QTest::qWaitFor([this] { return !account()->devices()->findDevice(QStringLiteral("soft")).isNull(); },
                             20000))
            qFatal("the softphone did not arrive with the session");
        account()->devices()->selectDevice(QStringLiteral("soft"));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        publishCallColumn(engine, m_client, &m_standIn, this);
        engine->rootContext()->setContextProperty(QStringLiteral("SoftphoneController"),
                                                  m_client.get<ui::SoftphoneController>().data());
    }

    void cleanupTestCase()
    {
        m_client.stop();
        // The SIP account goes with deleteLater once the stack let go of it;
        // no event loop turns after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pbx.reset();
        m_peer.stop();
        m_other.stop();
        m_registrar.stop();
    }

public:
    // The softphone is registered at the registrar (for this client).
    Q_INVOKABLE bool registered() const { return m_softphone && m_softphone->isRegistered(); }

    // The peer calls the softphone's SIP user.
    Q_INVOKABLE void peerCalls() { m_peer.command(QStringLiteral("call sip:alice@127.0.0.1")); }
    Q_INVOKABLE QString peerNumber() const { return QStringLiteral("201"); }
    Q_INVOKABLE void peerAnswers() { m_peer.command(QStringLiteral("answer")); }
    Q_INVOKABLE void peerHangsUp() { m_peer.command(QStringLiteral("terminate")); }
    // Times the line was seen in the peer's log.
    Q_INVOKABLE int peerLogged(const QString &text) const { return m_peer.countInLog(text); }
    // The peer records what it hears from now on.
    Q_INVOKABLE void peerRecords()
    {
        m_recordings = m_recordings + 1;
        m_peer.command(QStringLiteral("record ") + recording());
    }
    Q_INVOKABLE qint64 heardBytes() const { return QFileInfo(recording()).size(); }
    // The mean level of the second half of the last recording.
    Q_INVOKABLE int heardLevel() const
    {
        QFile heard(recording());
        if (!heard.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray samples = heard.readAll().mid(44);
        const auto *begin = reinterpret_cast<const qint16 *>(samples.constData());
        const qsizetype count = samples.size() / 2;
        if (count < 2)
            return 0;
        qint64 energy = 0;
        for (qsizetype i = count / 2; i < count; ++i)
            energy += std::abs(begin[i]);
        return int(energy / (count - count / 2));
    }

    // Another client (linphonec) registers the softphone's SIP user.
    Q_INVOKABLE bool otherClientRegisters()
    {
        return m_other.start({QStringLiteral("alice"), m_registrar.port(), m_registrar.certificate("testca"),
                              LinphonecPeer::freeRtpPort(), true, false});
    }
    Q_INVOKABLE void otherClientLeaves() { m_other.stop(); }
    // The user agents whose registrations the server announced, in order.
    Q_INVOKABLE QStringList registrations() const { return m_pbx->registrations(); }
    Q_INVOKABLE QString ownUserAgent() const { return m_softphone->userAgent(); }

    // The softphone's live SIP calls and the listed calls.
    Q_INVOKABLE int sipCalls() const { return m_softphone ? m_softphone->sipCallsCount() : -1; }
    Q_INVOKABLE bool sipCallConnected() const
    {
        const QList<vx::KxCallPtr> calls = m_softphone ? m_softphone->calls() : QList<vx::KxCallPtr>();
        return calls.size() == 1 && calls.first()->getCallState() == vx::KxCall::BUSY && calls.first()->isAudioActive();
    }
    Q_INVOKABLE int callsCount() const { return account()->calls()->callsCount(); }
    // The listed call's server id, as text (it is above 32 bits).
    Q_INVOKABLE QString listedCallId() const
    {
        const QList<data::call::PhonecallPtr> calls = account()->calls()->phonecalls();
        return calls.size() == 1 ? QString::number(calls.first()->id()) : QString();
    }

    // The PBX's calls: how many it saw, and the last one's state.
    Q_INVOKABLE int pbxCalls() const { return int(m_pbx->calls().size()); }
    Q_INVOKABLE QString pbxLastState() const { return m_pbx->lastCall().state; }
    Q_INVOKABLE QString pbxLastCallId() const { return QString::number(m_pbx->lastCall().id); }
    Q_INVOKABLE bool pbxLastOutbound() const { return m_pbx->lastCall().outbound; }

    // The call control the server received since the last clear, in order:
    // "dial <target> <device>", "offhook <channel> <device>", "hangup <id>";
    // the channel of the PBX's last call reads "CHANNEL".
    Q_INVOKABLE QStringList requests() const
    {
        const QString channel = m_pbx->lastCall().sipCallId;
        QStringList seen;
        for (const ClientMessage &msg : m_client.server.received()) {
            switch (msg.msg_case()) {
            case ClientMessage::kDial:
                seen.append(QStringLiteral("dial %1 %2")
                                    .arg(QString::fromStdString(msg.dial().target()),
                                         QString::fromStdString(msg.dial().device())));
                break;
            case ClientMessage::kOffhook: {
                QString offhook = QString::fromStdString(msg.offhook().channel());
                if (!channel.isEmpty() && offhook == channel)
                    offhook = QStringLiteral("CHANNEL");
                seen.append(
                        QStringLiteral("offhook %1 %2").arg(offhook, QString::fromStdString(msg.offhook().device())));
                break;
            }
            case ClientMessage::kHangup:
                seen.append(QStringLiteral("hangup ") + QString::fromStdString(msg.hangup().phonecall()));
                break;
            default:
                break;
            }
        }
        return seen;
    }
    // The softphone's answers to the server's commands: "success" or
    // "failure" each, in order.
    Q_INVOKABLE QStringList commandAnswers() const
    {
        QStringList seen;
        for (const ClientMessage &msg : m_client.server.received()) {
            if (msg.id() <= 70000 || msg.id() > 80000)
                continue;
            if (msg.has_success())
                seen.append(QStringLiteral("success"));
            else if (msg.has_failure())
                seen.append(QStringLiteral("failure"));
        }
        return seen;
    }
    Q_INVOKABLE void clearRequests() { m_client.server.clearReceived(); }

    // No call anywhere: not listed, none on the softphone, none open at the
    // PBX.
    Q_INVOKABLE bool idle() const
    {
        return callsCount() == 0 && sipCalls() == 0
               && (m_pbx->calls().isEmpty() || m_pbx->lastCall().state == QLatin1String("hangup"));
    }

    // Ends whatever the last case left behind, at the peer.
    Q_INVOKABLE bool endEverything()
    {
        if (!idle())
            peerHangsUp();
        return QTest::qWaitFor([this] { return idle(); }, 30000);
    }

private:
    data::Account *account() const { return m_client.account(); }

    QString recording() const { return m_client.userDir.filePath(QStringLiteral("heard-%1.wav").arg(m_recordings)); }

    void startPeer()
    {
        // An extension number: the dial pad dials digits.
        if (!m_peer.start({QStringLiteral("201"), m_registrar.port(), m_registrar.certificate("testca"), m_rtpPort,
                           true, false}))
            qFatal("the peer did not register");
    }

    TestRegistrar m_registrar;
    vxtest::SystemTrustStore m_trust;
    LinphonecPeer m_peer;
    LinphonecPeer m_other;
    int m_rtpPort = 0;
    int m_recordings = 0;
    vxtest::ClientFixture m_client;
    std::unique_ptr<PbxStandIn> m_pbx;
    vx::KxSoftphone *m_softphone = nullptr;
    ControllerStandIn m_standIn;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_softphonecallviews, Setup)
#include "tst_softphonecallviews.moc"
