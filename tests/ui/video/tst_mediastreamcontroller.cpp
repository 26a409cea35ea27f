// The media stream controller in a real client against the test server:
// publish and subscription requests, their replies and failures, the relay
// between server and app, and a lost connection. Frames for the app are read
// from the video app server's queue while no app is connected; later a
// scripted app drives the controller over the web channel, and a new app in
// a muted call gets its frames in order.
#include <QDesktopServices>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include "../../service/connection/clientfixture.h"
#include "../../service/video/nodeapp.h"
#include "../../support/headless.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "message.pb.h"
#include "rtc.pb.h"
#include "service/video/bowserservice.h"
#include "ui/video/mediastreamcontroller.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using vx::proto::webrtcview::ClientToBowser;

namespace {

// Without the QML engine it would publish itself to.
using HeadlessMediaStreamController = vxtest::HeadlessController<ui::mediastream::MediaStreamController>;

// Takes the URLs the video app server hands to the desktop instead of a
// browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Filled by both the http and the file handler and kept across tests, so a test that counts
    // entries has to clear the list first.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and these tests build on one
// another. The camera granted as media-1 in the first is needed by the negotiation test and ended
// by the lost-connection test; the publish that test leaves open is granted as media-8 in the
// next. Moving, skipping or running one alone changes what the others find.
class TestMediaStreamController : public QObject
{
    Q_OBJECT

private:
    // One client and one test server serve the whole class, so streams, received messages and
    // queued frames carry over from test to test. That is why the tests compare with a count taken
    // beforehand rather than with a fixed number.
    vxtest::ClientFixture m_client;
    // Create-media requests the server has received and a test has not yet taken out, oldest
    // first. Tests remove an entry when they answer it, or clear the list so that the next size
    // check counts new requests alone.
    QList<ClientMessage> m_held;
    bool m_hold = true;
    UrlCatcher m_urls;

    // Servers that already run are reused, so a caller that needs fresh ones closes them first.
    // The token is cut from the query of a newly issued app URL and put into the web socket
    // address; withChannel decides whether the app also opens the web channel.
    bool startApp(vxtest::NodeApp &app, bool withChannel)
    {
        auto b = bowser();
        if (!b->serversRunning())
            b->startServers();
        const QString token = QUrlQuery(QUrl(b->issueAppUrl())).queryItemValue(QStringLiteral("token"));
        return app.start(QStringLiteral("ws://127.0.0.1:%1/?token=%2").arg(b->wsPort()).arg(token),
                         QStringLiteral("http://127.0.0.1:%1").arg(b->httpPort()), withChannel);
    }

    // The name is the key under which the app's result is looked up, so calls within one app need
    // different names: with a repeated one, the earlier result could end the wait at once. A
    // timeout fails the test and leaves this helper only.
    void callOverChannel(vxtest::NodeApp &app, const QString &method, const QString &name)
    {
        app.command({{QStringLiteral("cmd"), QStringLiteral("call")},
                     {QStringLiteral("object"), QStringLiteral("VideoAppBridge")},
                     {QStringLiteral("method"), method},
                     {QStringLiteral("name"), name}});
        QTRY_VERIFY_WITH_TIMEOUT(!app.result(name).isEmpty(), 60000);
    }

    QSharedPointer<ui::mediastream::MediaStreamController> controller() const
    {
        return m_client.get<ui::mediastream::MediaStreamController>();
    }
    QSharedPointer<service::BowserService> bowser() const { return m_client.get<service::BowserService>(); }

    // Unlike m_held this list is not drained by the tests, so its size is a running total of
    // publishes and subscriptions since the client started.
    QList<ClientMessage> createRequests() const
    {
        return m_client.server.receivedOfCase(ClientMessage::kCreateMediaRequest);
    }

    // The answer is copied so that it can carry the id of the request, which ties it to that
    // request. This lets a test answer late, in another order, or not at all.
    void reply(const ClientMessage &request, const ServerMessage &answer)
    {
        ServerMessage msg(answer);
        msg.set_id(request.id());
        m_client.server.push(msg);
    }

    // Calling mutable_publishcamera() is enough to mark the media as a camera: in protobuf it sets
    // the field even though the submessage stays empty.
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

    // Counts the frames still waiting for an app. Frames queued by earlier tests are included, so
    // callers mostly take the count before the action and compare with the difference.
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
        // Installed before the client starts, so that no request slips past it. It gives no answer
        // itself: a create request stays open until a test calls reply().
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() == ClientMessage::kCreateMediaRequest && m_hold) {
                m_held.append(msg);
                return std::nullopt;
            }
            return std::nullopt;
        });
        QVERIFY(m_client.start([this] {
            m_client.add(new service::BowserService(), 100);
            // The cast hands the headless subclass over as the base type, which is the type
            // controller() asks for.
            m_client.add(static_cast<ui::mediastream::MediaStreamController *>(new HeadlessMediaStreamController()),
                         100);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        m_client.account()->environment()->setVideoAvailable(true);
        // From here on QDesktopServices::openUrl() calls the slot of m_urls for both schemes and
        // starts no browser. The slot is found by its name at run time, so "open" has to stay a
        // slot taking a QUrl.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
        // Id 7 is where the "phonecalls/phonecall-7/media" in the expected names comes from; the
        // publishes below go out under this call.
        auto call = data::call::PhonecallPtr::create();
        call->setId(7);
        call->setInternal(true);
        m_client.account()->calls()->add(call);
    }

    // The handlers are removed while m_urls still exists, as QDesktopServices keeps only a pointer
    // to it.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        m_client.stop();
    }

    // While a camera publish is open a second sendVideo sends nothing; a
    // refused publish lets the camera start again; the granted one is
    // listed, announced to the app and becomes the preview.
    void cameraPublishIsSentOncePerOpenRequest()
    {
        auto c = controller();
        c->sendVideo();
        c->sendVideo();
        c->sendScreen();
        // The screen request doubles as a marker. Had the second sendVideo sent something, it
        // would have arrived ahead of the screen, and the entry at index 1 would be a camera.
        QTRY_COMPARE_WITH_TIMEOUT(m_held.size(), 2, 30000);
        QVERIFY(m_held.at(0).createmediarequest().media().has_publishcamera());
        QVERIFY(m_held.at(1).createmediarequest().media().has_publishscreen());
        QCOMPARE(m_held.at(0).createmediarequest().parent(), std::string("phonecalls/phonecall-7/media"));
        QCOMPARE(QString::fromStdString(m_held.at(0).createmediarequest().media().participant()),
                 m_client.account()->name());

        // Taking the camera request out leaves the screen request as the last entry. The wait
        // below therefore has to check the kind of the last entry and not just that there is one.
        const ClientMessage refused = m_held.takeFirst();
        reply(refused, failure(QStringLiteral("no camera for you")));
        // The refusal arrives asynchronously, and until it has been handled sendVideo does
        // nothing. The call is repeated until one gets through; that one is open again and
        // silences the rest, so the total is exactly 3: camera, screen, camera.
        QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    c->sendVideo();
                    return !m_held.isEmpty() && m_held.last().createmediarequest().media().has_publishcamera();
                }(),
                30000);
        QCOMPARE(createRequests().size(), 3);

        QSignalSpy preview(c.data(), &ui::mediastream::MediaStreamController::cameraPreviewChanged);
        // Grants the second camera request. The screen request stays in m_held, unanswered.
        reply(m_held.takeLast(), created(QStringLiteral("phonecalls/phonecall-7/media/media-1")));
        QTRY_VERIFY_WITH_TIMEOUT(c->cameraPreview(), 30000);
        QCOMPARE(preview.size(), 1);
        QCOMPARE(c->cameraPreview()->mediaName(), QStringLiteral("phonecalls/phonecall-7/media/media-1"));
        QVERIFY(m_client.account()->environment()->sendingVideo());
        QCOMPARE(framesOf(ClientToBowser::kAddMedia), 1);
        // A running camera blocks a new publish just as an open request does, so the total stays
        // at 3.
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
        // Emitting the service's signal stands for a message from the app, so no app has to be
        // connected.
        emit bowser()->viewMessageReceived(fromApp);
        QTRY_COMPARE_WITH_TIMEOUT(int(m_client.server.receivedOfCase(ClientMessage::kCandidateEvent).size()),
                                  before + 1, 30000);

        const int answers = framesOf(ClientToBowser::kAnswerEvent);
        const int talking = framesOf(ClientToBowser::kTalkingEvent);
        ServerMessage unknown;
        unknown.mutable_answerevent()->set_media("phonecalls/phonecall-7/media/media-99");
        m_client.server.push(unknown);
        ServerMessage known;
        known.mutable_answerevent()->set_media("phonecalls/phonecall-7/media/media-1");
        known.mutable_answerevent()->set_sdp("v=0");
        m_client.server.push(known);
        // Pushed last on purpose. Once its frame is queued, both answers before it have been
        // handled, so the answer count can be checked without waiting: one more for media-1, none
        // for media-99. The event itself names the unknown media-99 and still has to pass.
        ServerMessage talk;
        talk.mutable_talkingevent()->set_media("phonecalls/phonecall-7/media/media-99");
        m_client.server.push(talk);
        QTRY_COMPARE_WITH_TIMEOUT(framesOf(ClientToBowser::kTalkingEvent), talking + 1, 30000);
        QCOMPARE(framesOf(ClientToBowser::kAnswerEvent), answers + 1);
    }

    // A refused subscription can be requested again.
    void failedSubscriptionCanBeRequestedAgain()
    {
        // Drops the screen request left over from the camera test, so that a size of 1 means the
        // subscription.
        m_held.clear();
        ServerMessage connected;
        auto *media = connected.mutable_mediaconnectedevent()->add_medias();
        media->set_name("phonecalls/phonecall-7/media/media-5");
        media->set_participant("users/user-2");
        media->mutable_publishcamera();
        // No call to requestMedia() is needed here: the controller subscribes by itself when
        // another participant's camera is announced, naming that media as the publisher.
        m_client.server.push(connected);
        QTRY_COMPARE_WITH_TIMEOUT(m_held.size(), 1, 30000);
        QCOMPARE(m_held.first().createmediarequest().media().subscribevideo().publisher(),
                 std::string("phonecalls/phonecall-7/media/media-5"));
        auto stream = controller()->findStream(QStringLiteral("phonecalls/phonecall-7/media/media-5"));
        QVERIFY(stream);
        QVERIFY(stream->requestingMedia());

        reply(m_held.takeFirst(), failure(QStringLiteral("busy")));
        // The flag marks an open request and falls when the failure has been handled. Only then is
        // the stream requested again; since the refused request was taken out of m_held, a size of
        // 1 proves a second one.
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
        // Taken before the disconnect empties the list. Each listed stream has to yield one remove
        // frame, so with 3 streams the count would rise by 3.
        const int listed = int(c->streams().size());
        QSignalSpy preview(c.data(), &ui::mediastream::MediaStreamController::cameraPreviewChanged);
        // The slot is called directly while the real connection to the test server stays up. The
        // effects can thus be checked without waiting, and the sendVideo below still reaches the
        // server.
        c->onDisconnect();
        QVERIFY(c->streams().isEmpty());
        QVERIFY(!c->cameraPreview());
        QCOMPARE(preview.size(), 1);
        QVERIFY(!m_client.account()->environment()->sendingVideo());
        QCOMPARE(framesOf(ClientToBowser::kRemoveMedia), removes + listed);

        // The repeated subscription for media-5 is still held and would be counted along with the
        // camera. The new camera request is left open for the next test.
        m_held.clear();
        c->sendVideo();
        QTRY_COMPARE_WITH_TIMEOUT(m_held.size(), 1, 30000);
        QVERIFY(m_held.first().createmediarequest().media().has_publishcamera());
    }

    // The app drives the real controller over the web channel: it stops
    // the camera (a delete request), starts it again (one publish request
    // at the server) and fires the controller's own signal.
    void appDrivesTheCameraOverTheWebChannel()
    {
        auto c = controller();
        // The publish left open by the lost connection is granted first.
        auto openPublish = [this] {
            for (const ClientMessage &held : std::as_const(m_held)) {
                if (held.createmediarequest().media().has_publishcamera())
                    return held;
            }
            return ClientMessage();
        };
        QTRY_VERIFY_WITH_TIMEOUT(openPublish().has_createmediarequest(), 30000);
        reply(openPublish(), created(QStringLiteral("phonecalls/phonecall-7/media/media-8")));
        QTRY_VERIFY_WITH_TIMEOUT(c->cameraPreview(), 30000);
        // Empties the list of the publish just granted, so that openPublish() at the end of the
        // test finds the one started by the app.
        m_held.clear();

        vxtest::NodeApp app;
        QVERIFY(startApp(app, true));
        QTRY_COMPARE_WITH_TIMEOUT(app.count(QStringLiteral("channel")), 1, 60000);
        QVERIFY(app.last(QStringLiteral("channel"))
                        .value(QStringLiteral("objects"))
                        .toArray()
                        .contains(QStringLiteral("VideoAppBridge")));

        const int deletes = int(m_client.server.receivedOfCase(ClientMessage::kDeleteMediaRequest).size());
        callOverChannel(app, QStringLiteral("stopCamera"), QStringLiteral("stop"));
        // The result of the call is back, so the preview is already gone; the delete request still
        // has to travel to the server and is waited for.
        QVERIFY(!c->cameraPreview());
        QTRY_COMPARE_WITH_TIMEOUT(int(m_client.server.receivedOfCase(ClientMessage::kDeleteMediaRequest).size()),
                                  deletes + 1, 30000);
        QCOMPARE(m_client.server.receivedOfCase(ClientMessage::kDeleteMediaRequest).last().deletemediarequest().name(),
                 std::string("phonecalls/phonecall-7/media/media-8"));

        // Counts camera publishes alone, because the running total also holds the screen request
        // and the subscriptions.
        auto cameraPublishes = [this] {
            int n = 0;
            for (const ClientMessage &request : createRequests())
                n += request.createmediarequest().media().has_publishcamera();
            return n;
        };
        const int publishes = cameraPublishes();
        callOverChannel(app, QStringLiteral("sendVideo"), QStringLiteral("video"));
        callOverChannel(app, QStringLiteral("sendVideo"), QStringLiteral("video again"));
        // A candidate of the app goes out behind anything the second call
        // might have sent: once the server has it, the count is final.
        const int candidates = int(m_client.server.receivedOfCase(ClientMessage::kCandidateEvent).size());
        vx::proto::webrtcview::BowserToClient marker;
        // Media-8 was stopped above, yet its candidate has to be relayed all the same, or this
        // wait would time out.
        marker.mutable_candidateevent()->set_media("phonecalls/phonecall-7/media/media-8");
        app.send(marker);
        QTRY_COMPARE_WITH_TIMEOUT(int(m_client.server.receivedOfCase(ClientMessage::kCandidateEvent).size()),
                                  candidates + 1, 30000);
        QCOMPARE(cameraPublishes(), publishes + 1);

        QSignalSpy landscape(c.data(), &ui::mediastream::MediaStreamController::lockToLandscape);
        callOverChannel(app, QStringLiteral("lockToLandscape"), QStringLiteral("landscape"));
        QTRY_COMPARE_WITH_TIMEOUT(landscape.size(), 1, 60000);
        app.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        // The app has to be gone before the test ends, since later tests read frames from the
        // queue that fills while no app is connected. Refusing the open publish then leaves no
        // camera request pending.
        QTRY_VERIFY_WITH_TIMEOUT(!bowser()->hasAppConnection(), 60000);
        reply(openPublish(), failure(QStringLiteral("not now")));
        m_held.clear();
    }

    // A new app in a muted call: the call information, then the mute state,
    // then the media controller's audio tile of the user, nothing older.
    void newAppInAMutedCallGetsTheMuteAfterTheCallInformation()
    {
        auto b = bowser();
        // The mute is set while the servers are closed and no app is there to be told, so the new
        // app can learn of it only from what it is sent on connecting.
        b->closeServers();
        m_client.account()->calls()->setMuted(true);
        m_urls.urls.clear();
        b->onShowBowser();
        QCOMPARE(m_urls.urls.size(), 1);
        // The app opens through its private launcher page.
        QVERIFY(m_urls.urls.first().isLocalFile());

        vxtest::NodeApp app;
        QVERIFY(startApp(app, false));
        // More frames may follow, but the first three have fixed places. They are checked by
        // index, so a frame left in the queue by an earlier test would shift them and fail the
        // test.
        QTRY_VERIFY_WITH_TIMEOUT(app.frames.size() >= 3, 60000);
        QVERIFY(app.frames.at(0).has_phonecallinfo());
        QCOMPARE(QString::fromStdString(app.frames.at(0).phonecallinfo().ownname()), m_client.account()->name());
        QVERIFY(app.frames.at(1).has_domutetrigger());
        QVERIFY(app.frames.at(1).domutetrigger().muted());
        QVERIFY(app.frames.at(2).has_addmedia());
        QVERIFY(app.frames.at(2).addmedia().media().has_asteriskaudio());
        QCOMPARE(QString::fromStdString(app.frames.at(2).addmedia().media().participant()), m_client.account()->name());

        // A later change reaches the connected app at once.
        const int before = int(app.frames.size());
        m_client.account()->calls()->setMuted(false);
        QTRY_VERIFY_WITH_TIMEOUT(app.frames.size() > before, 60000);
        QVERIFY(app.frames.last().has_domutetrigger());
        QVERIFY(!app.frames.last().domutetrigger().muted());
        app.command({{QStringLiteral("cmd"), QStringLiteral("close")}});
        QTRY_VERIFY_WITH_TIMEOUT(!b->hasAppConnection(), 60000);
    }

    // In the first row the leading 00 becomes a plus, and 49 and 30 are split off and named as
    // Germany and Berlin: 004930123456 turns into +49 30 123456. An extension such as 204 has no
    // such parts and stays as it is.
    void telephoneParticipantShowsTheFormattedNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("international") << "004930123456"
                                       << "+49 30 123456 (Berlin, Germany)";
        QTest::newRow("extension") << "204"
                                   << "204";
    }

    // A telephone participant of the call: its tile shows the number
    // formatted with its location.
    void telephoneParticipantShowsTheFormattedNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, shown);
        // Static, because the function runs once per data row: the rows get media-40 and media-41.
        // With a shared name the second row would find the first row's stream at once and check
        // the wrong tile.
        static int next = 40;
        const QString name = QStringLiteral("phonecalls/phonecall-7/media/media-%1").arg(next++);
        // Listening without an app: tiles are queued for it.
        bowser()->closeServers();
        bowser()->startServers();
        QVERIFY(bowser()->bowserWsActive());
        // Counted after the servers have been restarted, so that whatever the restart does to the
        // queue is not taken for the new tile.
        const int adds = framesOf(ClientToBowser::kAddMedia);
        ServerMessage connected;
        auto *media = connected.mutable_mediaconnectedevent()->add_medias();
        media->set_name(name.toStdString());
        media->set_participant("users/user-3");
        media->mutable_asteriskaudio()->set_display_name(number.toStdString());
        m_client.server.push(connected);
        QTRY_VERIFY_WITH_TIMEOUT(controller()->findStream(name), 30000);
        QCOMPARE(controller()->findStream(name)->participantDisplayName(), shown);
        QTRY_COMPARE_WITH_TIMEOUT(framesOf(ClientToBowser::kAddMedia), adds + 1, 30000);
        // The number has to be formatted in the frame for the app as well as in the stream, and
        // the last queued frame has to be this tile.
        QCOMPARE(QString::fromStdString(bowser()->pendingFrames().last().addmedia().display_name()), shown);
    }

    // In a group call the user publishes as its participant row of the
    // group; without a row, and in other calls, as the account.
    void ownParticipantNameOfACall()
    {
        auto c = controller();
        auto *account = m_client.account();
        auto store = m_client.get<service::store::RosterStore>();
        const auto group = data::Group::createShared(QStringLiteral("groups/group-9"), account);
        const auto bare = data::Group::createShared(QStringLiteral("groups/group-10"), account);
        // The account's own contact is stored before the group whose participant row is built from
        // it. group-10 is stored without participants and so serves as the case that falls back to
        // the account name.
        QVERIFY(store->writeRosterItem(account->self()));
        QVERIFY(store->insertGroup(bare));
        QVERIFY(store->insertGroup(
                group, {data::GroupParticipantPtr::create(
                               account->self(), QStringLiteral("groups/group-9/participants/p-77"), group->name())}));

        auto groupCall = data::call::PhonecallPtr::create();
        groupCall->setParticipant(group);
        auto bareCall = data::call::PhonecallPtr::create();
        bareCall->setParticipant(bare);
        QCOMPARE(c->ownParticipantName(groupCall), QStringLiteral("groups/group-9/participants/p-77"));
        QCOMPARE(c->ownParticipantName(bareCall), account->name());
        QCOMPARE(c->ownParticipantName(account->calls()->activeCallOnDevice(QString())), account->name());
        // Media of a group call hang below the group, giving groups/group-9/media, whereas the
        // plain call of the first test uses phonecalls/phonecall-7/media.
        QCOMPARE(ui::mediastream::MediaStreamController::mediaParentOfCall(groupCall),
                 QStringLiteral("groups/group-9/media"));
    }
};

// Provides main() with an application object. The moc file has to be included after the classes,
// as they declare Q_OBJECT in a source file and not in a header.
QTEST_MAIN(TestMediaStreamController)
#include "tst_mediastreamcontroller.moc"
