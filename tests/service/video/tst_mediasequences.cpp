// The main media sequences end to end: the test server answers media
// requests with numbered media, a scripted app on the local websocket sends
// what the browser app would, and the requests at the server and the frames
// at the app are compared, in order, with stored transcripts (transcripts/,
// one file a sequence; VX_WRITE_TRANSCRIPTS=1 writes them anew for review).
#include <QDir>
#include <QFile>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

#include "../connection/clientfixture.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "message.pb.h"
#include "nodeapp.h"
#include "rtc.pb.h"
#include "service/store/rosterstore.h"
#include "service/video/bowserservice.h"
#include "ui/video/mediastreamcontroller.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using vx::proto::webrtcview::BowserToClient;
using vx::proto::webrtcview::ClientToBowser;

namespace {

// The controller under test without its normal start-up: the class replaces only initialize(), so
// streams, requests and subscriptions run through the real controller code.
class HeadlessMediaStreamController : public ui::mediastream::MediaStreamController
{
public:
    void initialize() override
    {
        // The qualified name bypasses virtual dispatch, so start-up goes straight to the service
        // base and not through MediaStreamController::initialize(). initController() then has to
        // be called by hand.
        service::AbstractService::initialize();
        initController();
    }
};

// Gives the word that stands for a media's type in a transcript line. For a subscription the
// publisher's media name is added, because that is what tells two subscriptions apart. A media
// with no type set falls to the default and reads "none".
QString mediaType(const vx::proto::rtc::Media &media)
{
    switch (media.type_case()) {
    case vx::proto::rtc::Media::kPublishCamera:
        return QStringLiteral("publishCamera");
    case vx::proto::rtc::Media::kPublishScreen:
        return QStringLiteral("publishScreen");
    case vx::proto::rtc::Media::kSubscribeVideo:
        return QStringLiteral("subscribeVideo publisher=%1")
                .arg(QString::fromStdString(media.subscribevideo().publisher()));
    case vx::proto::rtc::Media::kAsteriskAudio:
        return QStringLiteral("asteriskAudio");
    case vx::proto::rtc::Media::kPublishAudio:
        return QStringLiteral("publishAudio");
    default:
        return QStringLiteral("none");
    }
}

QString s(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// The test functions form one story and run in the order they are declared: client, account,
// calls, media numbers and stream list carry over from one to the next. Each one drives the
// controller, the scripted app and the server, waits for the visible effect, and ends by comparing
// what arrived on both sides since the previous transcript. Running a single function alone, or
// moving one, changes the media names and the state it starts from.
class TestMediaSequences : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    // Replaced by connectApp() for each new link, so a reference obtained from m_app_() must not
    // be kept across that call.
    std::unique_ptr<vxtest::NodeApp> m_appHolder = std::make_unique<vxtest::NodeApp>();
    vxtest::NodeApp &m_app_() { return *m_appHolder; }
    // Counts over the whole run and is never reset. The first grant is media-1 and the second
    // media-2, and the tests write such names out in full, so one extra media request early on
    // shifts the names in the later transcripts.
    int m_nextMedia = 1;
    int m_marker = 0;
    // Index of the first message at the server that no transcript has covered yet. The server's
    // list grows through the whole run, so tests also move this forward by hand to leave out
    // connection traffic.
    qsizetype m_serverFrom = 0;
    // The same for the frames of the current app. It goes back to 0 with each new app, whose frame
    // list is its own.
    qsizetype m_appFrom = 0;

    QSharedPointer<ui::mediastream::MediaStreamController> controller() const
    {
        return m_client.get<ui::mediastream::MediaStreamController>();
    }
    QSharedPointer<service::BowserService> bowser() const { return m_client.get<service::BowserService>(); }
    QString me() const { return m_client.account()->name(); }

    // Replaces what differs from run to run, so that stored transcripts stay comparable. The
    // account name goes first: if it contained a UUID, replacing UUIDs first would alter it and it
    // would no longer be found. The line is taken by value because replace() works in place.
    QString anonymous(QString line) const
    {
        static const QRegularExpression uuid(
                QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
        return line.replace(me(), QStringLiteral("<me>")).replace(uuid, QStringLiteral("<uuid>"));
    }

    // Turns a client message into one transcript line. Kinds not listed give an empty string,
    // which the callers drop, so other traffic with the server doesn't disturb the comparison.
    // Listing a further kind here can therefore change the stored transcripts.
    QString serverLine(const ClientMessage &msg) const
    {
        switch (msg.msg_case()) {
        case ClientMessage::kCreateMediaRequest:
            // The values go into one arg() call, which fills the places in a single pass. With
            // chained calls a "%2" inside an earlier value would be taken for a place to fill.
            return QStringLiteral("CreateMediaRequest parent=%1 participant=%2 %3")
                    .arg(s(msg.createmediarequest().parent()), s(msg.createmediarequest().media().participant()),
                         mediaType(msg.createmediarequest().media()));
        case ClientMessage::kDeleteMediaRequest:
            return QStringLiteral("DeleteMediaRequest name=%1").arg(s(msg.deletemediarequest().name()));
        case ClientMessage::kOfferEvent:
            return QStringLiteral("OfferEvent media=%1 sdp=%2")
                    .arg(s(msg.offerevent().media()), s(msg.offerevent().sdp()));
        case ClientMessage::kAnswerEvent:
            return QStringLiteral("AnswerEvent media=%1 sdp=%2")
                    .arg(s(msg.answerevent().media()), s(msg.answerevent().sdp()));
        case ClientMessage::kCandidateEvent:
            return QStringLiteral("CandidateEvent media=%1 sdp=%2")
                    .arg(s(msg.candidateevent().media()), s(msg.candidateevent().candidate().sdp()));
        default:
            return {};
        }
    }

    // The counterpart of serverLine() for frames sent to the app, with the same rule that an empty
    // string means "not part of the transcript". The avatar is reduced to yes or no, so its
    // content is not compared.
    QString appLine(const ClientToBowser &frame) const
    {
        switch (frame.msg_case()) {
        case ClientToBowser::kAddMedia: {
            const auto &add = frame.addmedia();
            QString line = QStringLiteral("AddMedia media=%1 participant=%2 %3 display=\"%4\" avatar=%5")
                                   .arg(s(add.media().name()), s(add.media().participant()), mediaType(add.media()),
                                        s(add.display_name()),
                                        add.has_avatar() ? QStringLiteral("yes") : QStringLiteral("no"));
            // Written only when the field is set, so a transcript also shows that a media came
            // without a publisher's media.
            if (add.has_publishermedia())
                line += QStringLiteral(" publisherMedia=%1").arg(s(add.publishermedia().name()));
            return line;
        }
        case ClientToBowser::kRemoveMedia:
            return QStringLiteral("RemoveMedia mediaId=%1").arg(s(frame.removemedia().mediaid()));
        case ClientToBowser::kOfferEvent:
            return QStringLiteral("OfferEvent media=%1 sdp=%2")
                    .arg(s(frame.offerevent().media()), s(frame.offerevent().sdp()));
        case ClientToBowser::kAnswerEvent:
            return QStringLiteral("AnswerEvent media=%1 sdp=%2")
                    .arg(s(frame.answerevent().media()), s(frame.answerevent().sdp()));
        case ClientToBowser::kCandidateEvent:
            return QStringLiteral("CandidateEvent media=%1 sdp=%2")
                    .arg(s(frame.candidateevent().media()), s(frame.candidateevent().candidate().sdp()));
        case ClientToBowser::kTalkingEvent:
            return QStringLiteral("TalkingEvent media=%1").arg(s(frame.talkingevent().media()));
        case ClientToBowser::kDoMuteTrigger:
            return QStringLiteral("DoMuteTrigger muted=%1").arg(frame.domutetrigger().muted());
        case ClientToBowser::kPhoneCallInfo:
            return QStringLiteral("PhoneCallInfo ownName=%1").arg(s(frame.phonecallinfo().ownname()));
        default:
            return {};
        }
    }

    // Everything the client sent the server and the app since the last
    // call, up to a marker each way: a talking event from the server (always
    // relayed) and a candidate from the app (always passed on).
    QString transcript()
    {
        // Each call gets a new number, so a marker from an earlier call can't end this one. In the
        // first call the app section closes with "TalkingEvent media=end-1" and the server section
        // with "CandidateEvent media=end-1 sdp=".
        const QString mark = QStringLiteral("end-%1").arg(++m_marker);
        ServerMessage talk;
        talk.mutable_talkingevent()->set_media(mark.toStdString());
        m_client.server.push(talk);
        BowserToClient candidate;
        candidate.mutable_candidateevent()->set_media(mark.toStdString());
        m_app_().send(candidate);
        auto marked = [&mark](const QString &line) { return line.contains(mark); };
        QStringList server;
        QStringList app;
        // qWaitFor() keeps the event loop running, so messages go on arriving between polls. Each
        // poll builds both lists from the start indexes again; without the clear() calls every
        // line would be added once per poll.
        const bool complete = QTest::qWaitFor(
                [&] {
                    server.clear();
                    app.clear();
                    const QList<ClientMessage> received = m_client.server.received();
                    for (qsizetype i = m_serverFrom; i < received.size(); ++i) {
                        const QString line = serverLine(received.at(i));
                        if (!line.isEmpty())
                            server << anonymous(line);
                    }
                    for (qsizetype i = m_appFrom; i < m_app_().frames.size(); ++i) {
                        const QString line = appLine(m_app_().frames.at(i));
                        if (!line.isEmpty())
                            app << anonymous(line);
                    }
                    // The marker has to be the last line on its side, not merely present. Both
                    // sides are needed, since the two directions finish independently of each
                    // other.
                    return !server.isEmpty() && marked(server.last()) && !app.isEmpty() && marked(app.last());
                },
                60000);
        // The text starts with "incomplete:" and shows what did arrive, so a timeout appears as a
        // readable difference. The start indexes stay where they were, so the next transcript
        // would contain these lines again.
        if (!complete)
            return QStringLiteral("incomplete:\n") + server.join(QLatin1Char('\n')) + QStringLiteral("\n--\n")
                   + app.join(QLatin1Char('\n'));
        // Both indexes move behind everything received, including the markers and the messages
        // that have no line of their own.
        m_serverFrom = m_client.server.received().size();
        m_appFrom = m_app_().frames.size();
        // The markers are test traffic with a running number, so they are taken off before the
        // text is put together.
        server.removeLast();
        app.removeLast();
        return QStringLiteral("# requests and events at the server\n") + server.join(QLatin1Char('\n'))
               + QStringLiteral("\n# frames at the app\n") + app.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    // Compares a transcript with its stored file. Without a text it collects one through
    // transcript(), which needs a live app link; lostConnection() has none and passes its own. By
    // default a failed QVERIFY or QCOMPARE returns from this helper only: the test is marked as
    // failed, but the caller's next statements still run.
    void compareWithStored(const QString &name, QString actual = QString())
    {
        if (actual.isEmpty())
            actual = transcript();
        const QString path = qEnvironmentVariable("VX_TEST_SOURCE_DIR")
                             + QStringLiteral("/tests/service/video/transcripts/%1.txt").arg(name);
        // Writing comes before reading, and the inner scope closes the file first, so the read
        // below sees the complete new text.
        if (qEnvironmentVariableIntValue("VX_WRITE_TRANSCRIPTS") == 1) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(actual.toUtf8());
        }
        QFile stored(path);
        QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(actual, QString::fromUtf8(stored.readAll()));
    }

    // Puts all given media into one event, so a test can announce a mixed set at once, as the
    // group conference does.
    static ServerMessage connected(const QList<vx::proto::rtc::Media> &medias)
    {
        ServerMessage msg;
        for (const auto &media : medias)
            *msg.mutable_mediaconnectedevent()->add_medias() = media;
        return msg;
    }

    // Builds a media for an announcement. Any type other than "camera", "screen" or "audio"
    // becomes the display name of an asterisk audio leg: "004930123456" gives a leg showing that
    // number.
    static vx::proto::rtc::Media media(const QString &name, const QString &participant, const QString &type)
    {
        vx::proto::rtc::Media m;
        m.set_name(name.toStdString());
        m.set_participant(participant.toStdString());
        // Calling the mutable accessor is what selects the type in the oneof, even though no field
        // of it is filled in.
        if (type == QLatin1String("camera"))
            m.mutable_publishcamera();
        else if (type == QLatin1String("screen"))
            m.mutable_publishscreen();
        else if (type == QLatin1String("audio"))
            m.mutable_publishaudio();
        else
            m.mutable_asteriskaudio()->set_display_name(type.toStdString());
        return m;
    }

    // Sends one negotiation message as the app. Any kind other than offer or answer goes out as a
    // candidate, with the text in the candidate's own sdp field.
    void fromApp(BowserToClient::MsgCase kind, const QString &mediaName, const QString &sdp)
    {
        BowserToClient msg;
        if (kind == BowserToClient::kOfferEvent) {
            msg.mutable_offerevent()->set_media(mediaName.toStdString());
            msg.mutable_offerevent()->set_sdp(sdp.toStdString());
        } else if (kind == BowserToClient::kAnswerEvent) {
            msg.mutable_answerevent()->set_media(mediaName.toStdString());
            msg.mutable_answerevent()->set_sdp(sdp.toStdString());
        } else {
            msg.mutable_candidateevent()->set_media(mediaName.toStdString());
            msg.mutable_candidateevent()->mutable_candidate()->set_sdp(sdp.toStdString());
        }
        m_app_().send(msg);
    }

    // Starts the servers and a new app, which the client takes.
    bool connectApp()
    {
        m_appHolder = std::make_unique<vxtest::NodeApp>();
        m_appFrom = 0;
        // The servers keep running after the first test that needs them, so a second app connects
        // to the same ports with a newly issued token.
        if (!bowser()->serversRunning())
            bowser()->startServers();
        const QString token = QUrlQuery(QUrl(bowser()->issueAppUrl())).queryItemValue(QStringLiteral("token"));
        // The result covers the start of the app only; the tests wait for hasAppConnection()
        // separately before they go on.
        return m_app_().start(QStringLiteral("ws://127.0.0.1:%1/?token=%2").arg(bowser()->wsPort()).arg(token),
                              QStringLiteral("http://127.0.0.1:%1").arg(bowser()->httpPort()));
    }

    // Counts over the whole run, regardless of m_serverFrom. Tests therefore take the number
    // beforehand and wait for a difference, such as creates + 1.
    int requestsOf(int msgCase) const { return int(m_client.server.receivedOfCase(msgCase).size()); }

    // The id shows up in the media names, so call 7 has its media under phonecalls/phonecall-7.
    // The call is filled in before it joins the list, so whatever reacts to the addition sees it
    // complete.
    data::call::PhonecallPtr addCall(qint64 id, const data::ContactPtr &participant = {})
    {
        auto call = data::call::PhonecallPtr::create();
        call->setId(id);
        call->setInternal(true);
        if (participant)
            call->setParticipant(participant);
        m_client.account()->calls()->add(call);
        return call;
    }

private slots:
    void initTestCase()
    {
        // Media requests are granted with numbered media under their parent;
        // deletions are confirmed.
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            ServerMessage reply;
            if (msg.msg_case() == ClientMessage::kCreateMediaRequest) {
                auto *media = reply.mutable_createmediaresponse()->mutable_media();
                *media = msg.createmediarequest().media();
                // The reply repeats the requested media, with its participant and type, and sets
                // only the name: parent "phonecalls/phonecall-7" gives
                // "phonecalls/phonecall-7/media/media-1" for the first request.
                media->set_name(msg.createmediarequest().parent() + "/media-" + std::to_string(m_nextMedia++));
                return reply;
            }
            if (msg.msg_case() == ClientMessage::kDeleteMediaRequest) {
                reply.mutable_deletemediaresponse();
                return reply;
            }
            // Offers, answers and candidates get no reply from here; the tests push the server's
            // side of a negotiation themselves.
            return std::nullopt;
        });
        QVERIFY(m_client.start([this] {
            auto add = [this](auto *service, int priority) {
                service->setPriority(priority);
                m_client.registry->add(service);
            };
            add(new service::BowserService(), 100);
            // The cast makes the lambda's parameter a MediaStreamController, the type controller()
            // later asks for, instead of the test's subclass.
            add(static_cast<ui::mediastream::MediaStreamController *>(new HeadlessMediaStreamController()), 100);
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        m_client.account()->environment()->setVideoAvailable(true);
    }

    void cleanupTestCase()
    {
        m_appHolder.reset();
        m_client.stop();
    }

    // A one-to-one call starts; the app starts the camera and negotiates
    // its publication.
    void oneToOneCallWithCamera()
    {
        addCall(7);
        QVERIFY(connectApp());
        QTRY_VERIFY_WITH_TIMEOUT(bowser()->hasAppConnection(), 60000);
        // Leaves the requests made while connecting out of the transcript. m_appFrom stays at 0,
        // so frames the app gets on connecting are part of it.
        m_serverFrom = m_client.server.received().size();

        controller()->sendVideo();
        // The preview marks the grant as processed. The messages below use the granted name
        // media-1, so they must not be sent earlier.
        QTRY_VERIFY_WITH_TIMEOUT(controller()->cameraPreview(), 30000);
        fromApp(BowserToClient::kOfferEvent, QStringLiteral("phonecalls/phonecall-7/media/media-1"),
                QStringLiteral("offer-1"));
        ServerMessage answer;
        answer.mutable_answerevent()->set_media("phonecalls/phonecall-7/media/media-1");
        answer.mutable_answerevent()->set_sdp("answer-1");
        m_client.server.push(answer);
        ServerMessage candidate;
        candidate.mutable_candidateevent()->set_media("phonecalls/phonecall-7/media/media-1");
        candidate.mutable_candidateevent()->mutable_candidate()->set_sdp("server-candidate-1");
        m_client.server.push(candidate);
        fromApp(BowserToClient::kCandidateEvent, QStringLiteral("phonecalls/phonecall-7/media/media-1"),
                QStringLiteral("app-candidate-1"));
        compareWithStored(QStringLiteral("1-one-to-one-camera"));
    }

    // The other side's camera arrives, with the own one, which is skipped;
    // the client subscribes and the app answers the server's offer.
    void remoteCameraIsSubscribed()
    {
        const int creates = requestsOf(ClientMessage::kCreateMediaRequest);
        // media-1 is the client's own camera coming back from the server. The exact count below,
        // one request for two announced media, shows that it is not subscribed.
        m_client.server.push(connected(
                {media(QStringLiteral("phonecalls/phonecall-7/media/media-1"), me(), QStringLiteral("camera")),
                 media(QStringLiteral("phonecalls/phonecall-7/media/media-20"), QStringLiteral("users/user-2"),
                       QStringLiteral("camera"))}));
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(ClientMessage::kCreateMediaRequest), creates + 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(
                controller()->findStream(QStringLiteral("phonecalls/phonecall-7/media/media-20"))->isSubscribed(),
                30000);
        ServerMessage offer;
        // The negotiation runs on media-2, the name granted to the subscription, and not on the
        // publisher's media-20.
        offer.mutable_offerevent()->set_media("phonecalls/phonecall-7/media/media-2");
        offer.mutable_offerevent()->set_sdp("offer-2");
        m_client.server.push(offer);
        fromApp(BowserToClient::kAnswerEvent, QStringLiteral("phonecalls/phonecall-7/media/media-2"),
                QStringLiteral("answer-2"));
        compareWithStored(QStringLiteral("2-remote-camera"));
    }

    // The own screen share, then the other side starts one: it is
    // subscribed and the own share ends.
    void screenShareGivesWayToTheOtherSide()
    {
        controller()->sendScreen();
        QTRY_VERIFY_WITH_TIMEOUT(controller()->screenStream(), 30000);
        m_client.server.push(connected({media(QStringLiteral("phonecalls/phonecall-7/media/media-21"),
                                              QStringLiteral("users/user-2"), QStringLiteral("screen"))}));
        // Nothing in the test stops the share; the announcement of the other side's screen alone
        // has to end it.
        QTRY_VERIFY_WITH_TIMEOUT(!controller()->screenStream(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(
                controller()->findStream(QStringLiteral("phonecalls/phonecall-7/media/media-21"))->isSubscribed(),
                30000);
        compareWithStored(QStringLiteral("3-screen-share"));
    }

    // The camera goes off from the app; the other side's camera ends on
    // the server.
    void publicationsEnd()
    {
        const int deletes = requestsOf(ClientMessage::kDeleteMediaRequest);
        controller()->stopCamera();
        // Checked without waiting: the preview has to be gone as soon as stopCamera() returns,
        // while the delete request may reach the server later.
        QVERIFY(!controller()->cameraPreview());
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(ClientMessage::kDeleteMediaRequest), deletes + 1, 30000);
        ServerMessage gone;
        gone.mutable_mediadisconnectedevent()->add_names("phonecalls/phonecall-7/media/media-20");
        m_client.server.push(gone);
        QTRY_VERIFY_WITH_TIMEOUT(!controller()->findStream(QStringLiteral("phonecalls/phonecall-7/media/media-20")),
                                 30000);
        compareWithStored(QStringLiteral("5-end-of-publications"));
    }

    // The view stops: the client asks to delete its own publications and
    // subscriptions in the call; then the call ends and its streams are
    // cleaned up (a second call keeps the app's link open).
    void viewStopsAndCallEnds()
    {
        emit bowser()->stopView();
        addCall(8);
        // Call 8 is added before call 7 goes, so there is no moment without a call. The comparison
        // below needs that too, as its markers travel over the app's link.
        m_client.account()->calls()->remove(7);
        // The other side's screen falls back to a publication in the list.
        QVERIFY(!controller()->findStream(QStringLiteral("phonecalls/phonecall-7/media/media-21"))->isSubscribed());
        compareWithStored(QStringLiteral("6-end-of-call"));
        // With the last call gone the app's link has to close, exactly once.
        m_client.account()->calls()->remove(8);
        QTRY_COMPARE_WITH_TIMEOUT(m_app_().count(QStringLiteral("close")), 1, 60000);
        m_app_().stop();
    }

    // A group conference: the user takes part as its participant row; every
    // camera and screen of the others is subscribed once, audio legs are
    // announced without a request.
    void groupConference()
    {
        auto *account = m_client.account();
        auto store = m_client.get<service::store::RosterStore>();
        const auto group = data::Group::createShared(QStringLiteral("groups/group-9"), account);
        // The user's own roster item is stored before the group whose participant row refers to
        // it.
        QVERIFY(store->writeRosterItem(account->self()));
        QVERIFY(store->insertGroup(
                group, {data::GroupParticipantPtr::create(
                               account->self(), QStringLiteral("groups/group-9/participants/p-1"), group->name())}));
        addCall(9, group);
        QVERIFY(connectApp());
        QTRY_VERIFY_WITH_TIMEOUT(bowser()->hasAppConnection(), 60000);
        m_serverFrom = m_client.server.received().size();

        const int creates = requestsOf(ClientMessage::kCreateMediaRequest);
        // Four media of four participants: a camera, a screen, a telephone leg and plain audio.
        // Only the first two lead to requests, hence creates + 2 below.
        const ServerMessage medias =
                connected({media(QStringLiteral("groups/group-9/media/media-30"),
                                 QStringLiteral("groups/group-9/participants/p-2"), QStringLiteral("camera")),
                           media(QStringLiteral("groups/group-9/media/media-31"),
                                 QStringLiteral("groups/group-9/participants/p-3"), QStringLiteral("screen")),
                           media(QStringLiteral("groups/group-9/media/media-32"),
                                 QStringLiteral("groups/group-9/participants/p-4"), QStringLiteral("004930123456")),
                           media(QStringLiteral("groups/group-9/media/media-33"),
                                 QStringLiteral("groups/group-9/participants/p-5"), QStringLiteral("audio"))});
        m_client.server.push(medias);
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(ClientMessage::kCreateMediaRequest), creates + 2, 30000);
        // The same announcement again requests nothing more.
        m_client.server.push(medias);
        controller()->sendVideo();
        QTRY_VERIFY_WITH_TIMEOUT(controller()->cameraPreview(), 30000);
        // The number in the name is the transcript's label, not its place in the run: this one is
        // compared after number 6.
        compareWithStored(QStringLiteral("4-group-conference"));
    }

    // A lost connection withdraws every stream from the app without a
    // request; the hand-shake of the new connection closes the app's link,
    // and then the camera starts again.
    void lostConnection()
    {
        // Taken before the connection drops, because the list is emptied by it. The number of app
        // lines at the end has to equal it, one for each stream.
        const int listed = int(controller()->streams().size());
        m_serverFrom = m_client.server.received().size();
        m_client.server.dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(controller()->streams().isEmpty(), 60000);
        QVERIFY(!controller()->cameraPreview());
        // The app is still the one from the group conference, and its close count started at 0
        // there. The wait accepts one or more, and the check after it rules out a second close.
        QVERIFY(m_client.waitReconnecting([this] { return m_app_().count(QStringLiteral("close")) >= 1; }, 120000));
        QCOMPARE(m_app_().count(QStringLiteral("close")), 1);
        QVERIFY(m_client.waitOnline(120000));
        controller()->sendVideo();
        QTRY_VERIFY_WITH_TIMEOUT(controller()->cameraPreview(), 30000);

        // No markers here: the app's link is gone and the reply to the
        // last request has arrived.
        QStringList server;
        const QList<ClientMessage> received = m_client.server.received();
        for (qsizetype i = m_serverFrom; i < received.size(); ++i) {
            const QString line = serverLine(received.at(i));
            if (!line.isEmpty())
                server << anonymous(line);
        }
        QStringList app;
        for (qsizetype i = m_appFrom; i < m_app_().frames.size(); ++i) {
            const QString line = appLine(m_app_().frames.at(i));
            if (!line.isEmpty())
                app << anonymous(line);
        }
        QCOMPARE(int(app.size()), listed);
        // Headings and line breaks repeat the layout of transcript(), so all stored files have the
        // same form.
        compareWithStored(QStringLiteral("7-lost-connection"),
                          QStringLiteral("# requests and events at the server\n") + server.join(QLatin1Char('\n'))
                                  + QStringLiteral("\n# frames at the app\n") + app.join(QLatin1Char('\n'))
                                  + QLatin1Char('\n'));
    }
};

QTEST_MAIN(TestMediaSequences)
#include "tst_mediasequences.moc"
