// The media stream controller in a real client against the test server:
// publish and subscription requests, their replies and failures, the relay
// between server and app, and a lost connection. Frames for the app are read
// from the video app server's queue (no app is connected).
#include <QSignalSpy>
#include <QtTest>

#include "../connection/clientfixture.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "message.pb.h"
#include "rtc.pb.h"
#include "service/bowserservice.h"
#include "ui/mediastream/mediastreamcontroller.h"
#include "../../support/headless.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using vx::proto::webrtcview::ClientToBowser;

namespace {

// Without the QML engine it would publish itself to.
using HeadlessMediaStreamController = vxtest::HeadlessController<ui::mediastream::MediaStreamController>;

} // namespace

// The slots run in declaration order on one client and build on each other: the camera stream
// media-1 granted in the first test is the one negotiated in the second and ended in the last, so
// they can't be reordered or run alone.
class TestMediaStreamController : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    // Create requests that arrived and wait for a test to answer them through reply().
    QList<ClientMessage> m_held;
    bool m_hold = true;

    QSharedPointer<ui::mediastream::MediaStreamController> controller() const
    {
        return m_client.get<ui::mediastream::MediaStreamController>();
    }
    QSharedPointer<service::BowserService> bowser() const { return m_client.get<service::BowserService>(); }

    // Counts requests from the whole run, including those already taken out of m_held.
    QList<ClientMessage> createRequests() const
    {
        return m_client.server.receivedOfCase(ClientMessage::kCreateMediaRequest);
    }

    // The id ties the answer to its request, so one of several open requests can be answered while
    // the others stay open. The answer is copied because the id differs per request.
    void reply(const ClientMessage &request, const ServerMessage &answer)
    {
        ServerMessage msg(answer);
        msg.set_id(request.id());
        m_client.server.push(msg);
    }

    // Calling mutable_publishcamera() without setting anything in it is enough to mark the media
    // as a camera, since protobuf records the presence of the submessage.
    static ServerMessage created(const QString &name)
    {
        ServerMessage msg;
        msg.mutable_createmediaresponse()->mutable_media()->set_name(name.toStdString());
        msg.mutable_createmediaresponse()->mutable_media()->mutable_publishcamera();
        return msg;
    }

    static ServerMessage failure(const QString &text)
    {
        ServerMessage msg;
        msg.mutable_failure()->set_message(text.toStdString());
        return msg;
    }

    // Frames of earlier tests count too, so later tests take a number first and compare the
    // difference.
    int framesOf(ClientToBowser::MsgCase member) const
    {
        int n = 0;
        for (const ClientToBowser &frame : bowser()->pendingFrames())
            n += frame.msg_case() == member;
        return n;
    }

private slots:
    void initTestCase()
    {
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() == ClientMessage::kCreateMediaRequest && m_hold) {
                // The whole message is kept, since reply() needs its id later.
                m_held.append(msg);
                return std::nullopt;
            }
            return std::nullopt;
        });
        QVERIFY(m_client.start([this] {
            m_client.add(new service::BowserService(), 100);
            // The cast hands add() the base type, which is the type controller() asks for.
            m_client.add(static_cast<ui::mediastream::MediaStreamController *>(new HeadlessMediaStreamController()),
                         100);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.get<service::ConnectionService>()->isConnected(), 60000);
        m_client.account()->environment()->setVideoAvailable(true);
        // The call with id 7 is what the media belong to: it shows up as
        // phonecalls/phonecall-7/media in the parent of the requests.
        auto call = data::call::PhonecallPtr::create();
        call->setId(7);
        call->setInternal(true);
        m_client.account()->calls()->add(call);
    }

    void cleanupTestCase() { m_client.stop(); }

    // While a camera publish is open a second sendVideo sends nothing; a
    // refused publish lets the camera start again; the granted one is
    // listed, announced to the app and becomes the preview.
    void cameraPublishIsSentOncePerOpenRequest()
    {
        auto c = controller();
        c->sendVideo();
        c->sendVideo();
        c->sendScreen();
        // Three calls give two requests. Had the second sendVideo sent one, the request at index 1
        // would be a camera and not the screen.
        QTRY_COMPARE_WITH_TIMEOUT(m_held.size(), 2, 30000);
        QVERIFY(m_held.at(0).createmediarequest().media().has_publishcamera());
        QVERIFY(m_held.at(1).createmediarequest().media().has_publishscreen());
        QCOMPARE(m_held.at(0).createmediarequest().parent(), std::string("phonecalls/phonecall-7/media"));
        QCOMPARE(QString::fromStdString(m_held.at(0).createmediarequest().media().participant()),
                 m_client.account()->name());

        // Taking the refused request out leaves the screen request in m_held, which stays
        // unanswered during this test.
        const ClientMessage refused = m_held.takeFirst();
        reply(refused, failure(QStringLiteral("no camera for you")));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Nothing signals that the refusal has come in, so each try calls sendVideo again.
                // Calls made too early send nothing because the first publish still counts as
                // open. m_held is never empty here because of the screen request, so the check on
                // the last entry decides.
                c->sendVideo();
                return !m_held.isEmpty() && m_held.last().createmediarequest().media().has_publishcamera();
            }(),
            30000);
        // Camera, screen and the repeated camera make three, however often the loop above called
        // sendVideo.
        QCOMPARE(createRequests().size(), 3);

        QSignalSpy preview(c.data(), &ui::mediastream::MediaStreamController::cameraPreviewChanged);
        reply(m_held.takeLast(), created(QStringLiteral("phonecalls/phonecall-7/media/media-1")));
        QTRY_VERIFY_WITH_TIMEOUT(c->cameraPreview(), 30000);
        QCOMPARE(preview.size(), 1);
        QCOMPARE(c->cameraPreview()->mediaName(), QStringLiteral("phonecalls/phonecall-7/media/media-1"));
        QVERIFY(m_client.account()->environment()->sendingVideo());
        QCOMPARE(framesOf(ClientToBowser::kAddMedia), 1);
        // With the camera granted, another call must not publish a second one.
        c->sendVideo();
        QCOMPARE(createRequests().size(), 3);
    }

    // Negotiation goes both ways by media name; offers for unknown media
    // are dropped, talking events always pass.
    void negotiationIsRelayed()
    {
        const int before = int(m_client.server.receivedOfCase(ClientMessage::kCandidateEvent).size());
        vx::proto::webrtcview::BowserToClient fromApp;
        fromApp.mutable_candidateevent()->set_media("phonecalls/phonecall-7/media/media-1");
        // Emitting the service's signal stands in for a message from the app. The media name has
        // to be that of the camera granted before.
        emit bowser()->viewMessageReceived(fromApp);
        QTRY_COMPARE_WITH_TIMEOUT(int(m_client.server.receivedOfCase(ClientMessage::kCandidateEvent).size()),
                                  before + 1, 30000);

        const int answers = framesOf(ClientToBowser::kAnswerEvent);
        const int talking = framesOf(ClientToBowser::kTalkingEvent);
        ServerMessage unknown;
        unknown.mutable_answerevent()->set_media("phonecalls/phonecall-7/media/media-99");
        // The order of the three pushes matters. The talking event goes last and serves as a
        // marker: once its frame is queued, both answers have been handled, so a count of one more
        // answer shows that the one for media-99 was dropped and not merely late.
        m_client.server.push(unknown);
        ServerMessage known;
        known.mutable_answerevent()->set_media("phonecalls/phonecall-7/media/media-1");
        known.mutable_answerevent()->set_sdp("v=0");
        m_client.server.push(known);
        ServerMessage talk;
        talk.mutable_talkingevent()->set_media("phonecalls/phonecall-7/media/media-99");
        m_client.server.push(talk);
        QTRY_COMPARE_WITH_TIMEOUT(framesOf(ClientToBowser::kTalkingEvent), talking + 1, 30000);
        QCOMPARE(framesOf(ClientToBowser::kAnswerEvent), answers + 1);
    }

    // A refused subscription can be requested again.
    void failedSubscriptionCanBeRequestedAgain()
    {
        // Drops the screen request left open by the first test, which would spoil the counts
        // below.
        m_held.clear();
        ServerMessage connected;
        auto *media = connected.mutable_mediaconnectedevent()->add_medias();
        media->set_name("phonecalls/phonecall-7/media/media-5");
        media->set_participant("users/user-2");
        media->mutable_publishcamera();
        // The server announces a camera of another participant, and the controller subscribes to
        // it without being asked.
        m_client.server.push(connected);
        QTRY_COMPARE_WITH_TIMEOUT(m_held.size(), 1, 30000);
        QCOMPARE(m_held.first().createmediarequest().media().subscribevideo().publisher(),
                 std::string("phonecalls/phonecall-7/media/media-5"));
        auto stream = controller()->findStream(QStringLiteral("phonecalls/phonecall-7/media/media-5"));
        // The stream is listed while its subscription is still open.
        QVERIFY(stream);
        QVERIFY(stream->requestingMedia());

        reply(m_held.takeFirst(), failure(QStringLiteral("busy")));
        // The flag going down shows that the refusal has arrived; only then is the new request
        // made.
        QTRY_VERIFY_WITH_TIMEOUT(!stream->requestingMedia(), 30000);
        controller()->requestMedia(stream);
        QTRY_COMPARE_WITH_TIMEOUT(m_held.size(), 1, 30000);
    }

    // A lost connection empties the list, withdraws every stream from the
    // app and ends the camera, which can then start again.
    void lostConnectionEndsCameraAndStreams()
    {
        auto c = controller();
        QVERIFY(c->cameraPreview());
        const int removes = framesOf(ClientToBowser::kRemoveMedia);
        // Taken before the disconnect, which empties the list; one remove frame is expected for
        // each stream listed now.
        const int listed = int(c->streams().size());
        QSignalSpy preview(c.data(), &ui::mediastream::MediaStreamController::cameraPreviewChanged);
        // The slot is called directly and the real connection stays up. Its effects are therefore
        // checked without waiting, and the publish below still reaches the server.
        c->onDisconnect();
        QVERIFY(c->streams().isEmpty());
        QVERIFY(!c->cameraPreview());
        QCOMPARE(preview.size(), 1);
        QVERIFY(!m_client.account()->environment()->sendingVideo());
        QCOMPARE(framesOf(ClientToBowser::kRemoveMedia), removes + listed);

        // The repeated subscription of the test before is still held and would make the count two.
        m_held.clear();
        c->sendVideo();
        QTRY_COMPARE_WITH_TIMEOUT(m_held.size(), 1, 30000);
        QVERIFY(m_held.first().createmediarequest().media().has_publishcamera());
    }
};

QTEST_MAIN(TestMediaStreamController)
#include "tst_mediastreamcontroller.moc"
