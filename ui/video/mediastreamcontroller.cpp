/*
 * Keeps the list of media streams and carries WebRTC signalling between the server and the view
 * behind BowserService. Server events enter through the listeners set up in listenToServer():
 * signalling is passed on as it came, while connected and disconnected events add streams or lead
 * to cleanUpMedia(). Another participant's stream enters as a publication, becomes a subscription
 * when the reply to requestMedia() arrives, and can fall back again. The own camera and screen go
 * through publish() and are remembered in m_cameraPreview and m_screenStream. initController()
 * must run first, as it finds the services and makes the connections.
 */
#include "mediastreamcontroller.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPointer>
#include <QRegularExpression>
#include <QUuid>

#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/chat/group.h"
#include "data/connectionstates.h"
#include "data/contact.h"
#include "data/environment.h"
#include "data/rosterlist.h"
#include "message.pb.h"
#include "service/calls/phonecallservice.h"
#include "service/connectionservice.h"
#include "service/registry.h"
#include "service/servermessagedispatcher.h"
#include "service/store/rosterstore.h"
#include "service/video/bowserservice.h"
#include "ui/chat/chatcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/video/videoformcontroller.h"
#include "util/phonenumberutil.h"

namespace ui::mediastream {

Q_LOGGING_CATEGORY(lcMediaStream, "controller.MediaStreamController")

using data::call::Phonecall;
using data::call::PhonecallPtr;
using data::ui::MediaStream;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using vx::proto::webrtcview::ClientToBowser;

namespace {

// Keeps the avatar of an addMedia frame from being empty when a contact has no picture.
QByteArray avatarOrDefault(const QByteArray &avatar)
{
    return avatar.isEmpty() ? data::Contact::defaultAvatar(QStringLiteral("dark-person-icon")) : avatar;
}

const char *typeName(MediaStream::StreamTypeEnum type)
{
    // valueToKey() returns null for a number that is not in the enum, so the result serves for log
    // output only.
    return QMetaEnum::fromType<MediaStream::StreamTypeEnum>().valueToKey(type);
}

} // namespace

MediaStreamController::MediaStreamController()
{
    // The name lets queued connections carry the shared pointer as an argument.
    qRegisterMetaType<MediaStreamPtr>("MediaStreamPtr");
    // The environment's sendingVideo flag follows m_cameraPreview through this signal. The preview
    // must therefore be changed with setCameraPreview(); a plain assignment would leave the flag
    // stale, and onMediaConnected() reads it.
    connect(this, &MediaStreamController::cameraPreviewChanged, this, [this] {
        if (account())
            account()->environment()->setSendingVideo(!m_cameraPreview.isNull());
    });
}

MediaStreamController::~MediaStreamController() = default;

void MediaStreamController::initController()
{
    // Views and tests run the controller without some of its neighbours;
    // the client registers all of them.
    service::Registry *reg = registry();
    // A service that is not registered leaves its reference null, which is why the methods below
    // test the references before using them.
    if (reg->contains<service::ConnectionService>())
        m_connectionService = reg->get<service::ConnectionService>();
    if (reg->contains<service::PhonecallService>())
        m_phonecallService = reg->get<service::PhonecallService>();
    if (reg->contains<service::BowserService>())
        m_bowserService = reg->get<service::BowserService>();
    if (reg->contains<MainFormController>())
        m_mainFormController = reg->get<MainFormController>();
    if (reg->contains<VideoFormController>())
        m_videoFormController = reg->get<VideoFormController>();
    if (reg->contains<service::store::RosterStore>())
        m_rosterStore = reg->get<service::store::RosterStore>();

    // Needs m_connectionService from the lookup above. Without it no server events arrive and
    // canRequest() refuses outgoing messages.
    if (m_connectionService)
        listenToServer();
    data::Account *acc = account();
    connect(acc->calls(), &data::call::PhonecallList::newPhonecallInitialized, this,
            &MediaStreamController::onNewPhonecallInitialized);
    if (m_phonecallService) {
        // The call service learns of streams only through these two signals, so changes to
        // m_streams have to go through addStream() and removeStream().
        connect(this, &MediaStreamController::streamAdded, m_phonecallService.data(),
                &service::PhonecallService::onStreamAdded);
        connect(this, &MediaStreamController::streamRemoved, m_phonecallService.data(),
                &service::PhonecallService::onStreamRemoved);
    }
    if (m_bowserService) {
        connect(m_bowserService.data(), &service::BowserService::viewMessageReceived, this,
                &MediaStreamController::onBowserMessageReceived);
        connect(m_bowserService.data(), &service::BowserService::bowserReady, this,
                &MediaStreamController::onBowserReady);
        connect(m_bowserService.data(), &service::BowserService::stopView, this, &MediaStreamController::onStopView);
        // Done after the connections, so the controller already hears the service's signals when
        // it is handed over.
        m_bowserService->setMediaControls(this);
    }
    connect(acc->roster(), &data::roster::RosterList::groupAdded, this, &MediaStreamController::onGroupAdded);
    connect(acc, &data::Account::connectionStateChanged, this, [this, acc] {
        // Other connection states leave the streams alone.
        if (data::isDisconnectedOrLostState(acc->currentConnectionState()))
            onDisconnect();
    });
}

void MediaStreamController::listenToServer()
{
    auto &listener = m_connectionService->listener();
    // The listeners are plain functions without a context object, so nothing removes them when the
    // controller is destroyed. Each one tests this guarded pointer, which is null by then.
    const QPointer<MediaStreamController> self(this);
    listener.addListener<vx::proto::rtc::CandidateEvent>(ServerMessage::kCandidateEvent,
                                                         [self](const vx::proto::rtc::CandidateEvent &event) {
                                                             if (self)
                                                                 self->onCandidateEvent(event);
                                                         });
    listener.addListener<vx::proto::rtc::AnswerEvent>(ServerMessage::kAnswerEvent,
                                                      [self](const vx::proto::rtc::AnswerEvent &event) {
                                                          if (self)
                                                              self->onAnswerEvent(event);
                                                      });
    listener.addListener<vx::proto::rtc::OfferEvent>(ServerMessage::kOfferEvent,
                                                     [self](const vx::proto::rtc::OfferEvent &event) {
                                                         if (self)
                                                             self->onOfferEvent(event);
                                                     });
    listener.addListener<vx::proto::rtc::MediaConnectedEvent>(ServerMessage::kMediaConnectedEvent,
                                                              [self](const vx::proto::rtc::MediaConnectedEvent &event) {
                                                                  if (self)
                                                                      self->onMediaConnected(event);
                                                              });
    listener.addListener<vx::proto::rtc::MediaDisconnectedEvent>(
            ServerMessage::kMediaDisconnectedEvent, [self](const vx::proto::rtc::MediaDisconnectedEvent &event) {
                if (self)
                    self->onMediaDisconnected(event);
            });
    listener.addListener<vx::proto::rtc::TalkingEvent>(ServerMessage::kTalkingEvent,
                                                       [self](const vx::proto::rtc::TalkingEvent &event) {
                                                           if (self)
                                                               self->onTalkingEvent(event);
                                                       });
}

// --- the stream list ---

MediaStreamPtr MediaStreamController::findStream(const QString &name) const
{
    // A subscribed stream has two names, its own media name and that of the publisher's media, and
    // is found by either. This lets an event about the publisher's media reach the subscription
    // made from it. The first match in list order wins.
    for (const MediaStreamPtr &stream : m_streams) {
        if (stream->mediaName() == name || stream->publisherName() == name)
            return stream;
    }
    return {};
}

bool MediaStreamController::addStream(const MediaStreamPtr &stream)
{
    if (!stream)
        return false;
    // Names are unique in the list. Callers rely on the false result to skip the steps that must
    // happen once per media, such as the request to the server.
    if (findStream(stream->effectiveName())) {
        qCWarning(lcMediaStream).noquote() << "stream with name" << stream->effectiveName() << "already added";
        return false;
    }
    m_streams.append(stream);
    qCDebug(lcMediaStream).noquote() << "Added MediaStream " << m_streams.size() << ": " << stream->effectiveName()
                                     << " " << typeName(stream->type());
    // Emitted after the append, so a receiver that looks the stream up finds it.
    emit streamAdded(stream);
    return true;
}

void MediaStreamController::removeStream(const QString &name)
{
    // This shared pointer keeps the stream alive after it has left the list, until the signal
    // below has been delivered.
    const MediaStreamPtr stream = findStream(name);
    if (!stream)
        return;
    m_streams.removeOne(stream);
    qCDebug(lcMediaStream).noquote() << "Removed MediaStream" << stream->effectiveName() << ": "
                                     << typeName(stream->type());
    // From here on the controller ignores signals of the removed stream, even if someone else
    // still holds it.
    disconnect(stream.data(), nullptr, this, nullptr);
    emit streamRemoved(stream);
}

QList<MediaStreamPtr> MediaStreamController::streamsOfParent(const QString &parent) const
{
    // The result is a separate list, so callers may remove streams from m_streams while they loop
    // over it.
    QList<MediaStreamPtr> result;
    for (const MediaStreamPtr &stream : m_streams) {
        if (stream->parentId() == parent)
            result.append(stream);
    }
    return result;
}

QString MediaStreamController::parentOfMediaName(const QString &mediaName)
{
    // Cuts the last segment off: "groups/group-7/media/media-12" gives "groups/group-7/media". A
    // name without the "/media-" and digits at its end gives an empty string, which
    // onMediaConnected() takes as a reason to skip the media.
    static const QRegularExpression pattern(QStringLiteral("^(.+\\/media)\\/media-\\d+$"));
    const QRegularExpressionMatch match = pattern.match(mediaName);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString MediaStreamController::mediaParentOfCall(const PhonecallPtr &call)
{
    // A null call gives an empty parent.
    if (!call)
        return {};
    // The group "groups/group-7" gives "groups/group-7/media", and any other call with id 42 gives
    // "phonecalls/phonecall-42/media". onMediaConnected() compares this text with the result of
    // parentOfMediaName(), so both must keep the same form. A group call whose participant is not
    // a Group uses the second form.
    if (call->isGroupCall()) {
        if (const auto group = qSharedPointerDynamicCast<data::Group>(call->participant()))
            return group->name() + QStringLiteral("/media");
    }
    return QStringLiteral("phonecalls/phonecall-%1/media").arg(call->id());
}

QString MediaStreamController::ownParticipantName(const PhonecallPtr &call) const
{
    if (!account())
        return {};
    // In a group call the account takes part through its participant row of
    // that group.
    if (call && call->isGroupCall() && m_rosterStore) {
        if (const auto group = qSharedPointerDynamicCast<data::Group>(call->participant())) {
            const QString participant = m_rosterStore->groupParticipantName(group->name(), account()->name());
            // An empty name means that no row was found; the account name below then serves as the
            // fallback.
            if (!participant.isEmpty())
                return participant;
        }
    }
    return account()->name();
}

QString MediaStreamController::audioDisplayName(const QString &number)
{
    return util::PhoneNumberUtil::formatGeoLocation(util::PhoneNumberUtil::formatNumber(number));
}

// The returned pointer stays owned by the shared pointers and may dangle once the stream is
// removed, so callers should not keep it. It is null for an unknown name.
MediaStream *MediaStreamController::mediaStreamByName(const QString &mediaName) const
{
    return findStream(mediaName).data();
}

bool MediaStreamController::contains(const QString &participantName) const
{
    // Compares groups, not single participants: a stream named "groups/group-7/media/media-12"
    // captures 7 and so answers true for "groups/group-7". The part after "/media" is optional.
    // Streams of calls below "phonecalls/" do not match the pattern.
    static const QRegularExpression groupMedia(QStringLiteral("^groups/group-(\\d+)/media/?(.+-\\d+)?$"));
    for (const MediaStreamPtr &stream : m_streams) {
        const QRegularExpressionMatch match = groupMedia.match(stream->effectiveName());
        const QString path = match.hasMatch() ? QStringLiteral("groups/group-%1").arg(match.captured(1)) : QString();
        if (path == participantName)
            return true;
    }
    return false;
}

PhonecallPtr MediaStreamController::currentCall() const
{
    // The result can be null when there is no active call; the callers in this file test for that.
    return account()->calls()->activeCallOnDevice(QString());
}

bool MediaStreamController::canRequest() const
{
    // Tests only whether the service exists, not whether it is online. It has to be asked before
    // each use of m_connectionService, which would otherwise be a null dereference.
    if (!m_connectionService)
        qCWarning(lcMediaStream) << "No server connection to send media requests through";
    return !m_connectionService.isNull();
}

void MediaStreamController::sendToApp(const ClientToBowser &frame)
{
    // Without the service the frame is dropped silently, so callers need no test of their own.
    if (m_bowserService)
        m_bowserService->send(frame);
}

void MediaStreamController::setCameraPreview(const MediaStreamPtr &stream)
{
    m_cameraPreview = stream;
    // Emitted even when the value is the same; clearing an empty preview again just sets the
    // sendingVideo flag to false once more.
    emit cameraPreviewChanged();
}

// --- relay ---

void MediaStreamController::onCandidateEvent(const vx::proto::rtc::CandidateEvent &event)
{
    // Signalling for a media that is not in the list is dropped, so the view does not get a
    // candidate for something it was never told about. Answers and offers below follow the same
    // rule.
    if (!findStream(QString::fromStdString(event.media()))) {
        qCWarning(lcMediaStream).noquote()
                << "No MediaContext available for candidate with media " + QString::fromStdString(event.media());
        return;
    }
    // The event is copied whole, so fields added to the message later are passed on without a
    // change here.
    ClientToBowser frame;
    *frame.mutable_candidateevent() = event;
    sendToApp(frame);
}

void MediaStreamController::onAnswerEvent(const vx::proto::rtc::AnswerEvent &event)
{
    if (!findStream(QString::fromStdString(event.media()))) {
        qCWarning(lcMediaStream).noquote()
                << "No MediaContext available for answer with media" << QString::fromStdString(event.media());
        return;
    }
    ClientToBowser frame;
    *frame.mutable_answerevent() = event;
    sendToApp(frame);
}

void MediaStreamController::onOfferEvent(const vx::proto::rtc::OfferEvent &event)
{
    if (!findStream(QString::fromStdString(event.media()))) {
        qCWarning(lcMediaStream).noquote()
                << "No MediaContext available for offer with media" << QString::fromStdString(event.media());
        return;
    }
    ClientToBowser frame;
    *frame.mutable_offerevent() = event;
    sendToApp(frame);
}

void MediaStreamController::onTalkingEvent(const vx::proto::rtc::TalkingEvent &event)
{
    // Unlike the other relays, this one does not look the media up and passes each event on.
    ClientToBowser frame;
    *frame.mutable_talkingevent() = event;
    sendToApp(frame);
}

void MediaStreamController::onBowserMessageReceived(vx::proto::webrtcview::BowserToClient msg)
{
    ClientMessage out;
    // The way back from the view to the server. Only offers, answers and candidates pass; the
    // default branch returns before anything is sent.
    switch (msg.msg_case()) {
    case vx::proto::webrtcview::BowserToClient::kOfferEvent:
        *out.mutable_offerevent() = msg.offerevent();
        break;
    case vx::proto::webrtcview::BowserToClient::kAnswerEvent:
        *out.mutable_answerevent() = msg.answerevent();
        break;
    case vx::proto::webrtcview::BowserToClient::kCandidateEvent:
        *out.mutable_candidateevent() = msg.candidateevent();
        break;
    default:
        return;
    }
    if (canRequest())
        m_connectionService->sendEvent(out);
}

void MediaStreamController::sendOffer(MediaStreamPtr context, QString sdp)
{
    if (!context)
        return;
    qCDebug(lcMediaStream).noquote() << "Send offer for media " + context->mediaName();
    // Sent as an event without a dispatcher, so no reply is awaited here.
    ClientMessage out;
    out.mutable_offerevent()->set_media(context->mediaName().toStdString());
    out.mutable_offerevent()->set_sdp(sdp.toStdString());
    if (canRequest())
        m_connectionService->sendEvent(out);
}

void MediaStreamController::sendAnswer(MediaStreamPtr context, QString sdp)
{
    if (!context)
        return;
    qCDebug(lcMediaStream).noquote() << "Send answer for media " + context->mediaName();
    ClientMessage out;
    out.mutable_answerevent()->set_media(context->mediaName().toStdString());
    out.mutable_answerevent()->set_sdp(sdp.toStdString());
    if (canRequest())
        m_connectionService->sendEvent(out);
}

// --- requests ---

void MediaStreamController::publish(MediaStream::StreamTypeEnum type)
{
    // The test of canRequest() protects the use of m_connectionService further down.
    if (!account()->environment()->videoAvailable() || !canRequest())
        return;
    qCDebug(lcMediaStream) << "Entering sendVideo function";
    // With no call there is no parent for the media, and with two or more it would not be clear
    // which call is meant.
    if (account()->calls()->callsCount() != 1) {
        qCWarning(lcMediaStream) << "One active phonecall is necessary to start video";
        return;
    }
    const PhonecallPtr call = currentCall();
    if (!call)
        return;
    if (!call->internal() || call->state() != Phonecall::Busy)
        qCWarning(lcMediaStream) << "Active call has wrong state";

    ClientMessage msg;
    auto *request = msg.mutable_createmediarequest();
    const QString parent = mediaParentOfCall(call);
    const QString participant = ownParticipantName(call);
    request->set_parent(parent.toStdString());
    request->mutable_media()->set_participant(participant.toStdString());
    if (type == MediaStream::PublishCamera) {
        // The call is made for its side effect: the mutable accessor selects this case of the
        // media's type, and no field needs to be set.
        request->mutable_media()->mutable_publishcamera();
    } else if (type == MediaStream::PublishScreen) {
        request->mutable_media()->mutable_publishscreen();
    } else {
        // Returns before the flag below is raised, so a refused type does not block later
        // requests.
        qCWarning(lcMediaStream) << "Only Screen or camera can be sent. Submitted type was" << typeName(type);
        return;
    }

    // The type can only be camera or screen here, so two flags are enough. The flag must be raised
    // before sending, because the stream member is set only when the reply arrives, and a second
    // click in between would publish twice.
    bool &open = type == MediaStream::PublishCamera ? m_publishingCamera : m_publishingScreen;
    open = true;
    auto *dispatcher = new service::ServerMessageDispatcher(m_connectionService, this);
    const QPointer<MediaStreamController> self(this);
    // A weak reference, so that a pending request does not keep a finished call alive.
    const QWeakPointer<Phonecall> weakCall = call;
    dispatcher->listener().addListener<vx::proto::rtc::CreateMediaResponse>(
            ServerMessage::kCreateMediaResponse,
            [self, weakCall, parent, participant, type](const vx::proto::rtc::CreateMediaResponse &response) {
                if (!self)
                    return;
                // A reply that comes after the end of the call must not add a stream, since
                // onCallFinished() has already cleaned up and would not run again for it.
                if (!weakCall.toStrongRef()) {
                    qCWarning(lcMediaStream) << "Related phonecall has already ended";
                    return;
                }
                if (!response.has_media()) {
                    qCWarning(lcMediaStream) << "CreateMediaResponse is missing a media element.";
                    return;
                }
                // The media name is chosen by the server and known only from this reply, so the
                // stream cannot be created earlier.
                const MediaStreamPtr stream =
                        MediaStream::create(response.media(), parent, QString::fromStdString(response.media().name()),
                                            participant, type, self->account());
                if (!self->addStream(stream))
                    return;
                // The view gets the media before the preview or screen member is set and others
                // are notified.
                self->sendAddMedia(stream);
                if (type == MediaStream::PublishCamera)
                    self->setCameraPreview(stream);
                else
                    self->m_screenStream = stream;
            });
    // Whatever ends the request (reply, refusal, time-out, offline) lets the
    // next publish of this type go out.
    connect(dispatcher, &util::AbstractDispatcher::requestDone, this, [self, type] {
        if (!self)
            return;
        (type == MediaStream::PublishCamera ? self->m_publishingCamera : self->m_publishingScreen) = false;
    });
    dispatcher->sendMessage(msg);
}

void MediaStreamController::sendVideo()
{
    // The preview covers a running camera and the flag a request still waiting for its reply.
    // Either one stops a second publication.
    if (!m_cameraPreview && !m_publishingCamera && account()->environment()->videoAvailable())
        publish(MediaStream::PublishCamera);
}

void MediaStreamController::sendScreen()
{
    // Follows the same scheme as sendVideo(), with m_screenStream and its own flag, so camera and
    // screen can be requested side by side.
    if (!m_screenStream && !m_publishingScreen && account()->environment()->videoAvailable())
        publish(MediaStream::PublishScreen);
}

void MediaStreamController::requestMedia(const MediaStreamPtr &stream)
{
    if (!stream || !account()->environment()->videoAvailable() || !canRequest())
        return;
    // Audio is never subscribed to; it goes to the view through sendAddMedia(). The
    // requestingMedia mark stops a repeat while a reply is outstanding, for example when
    // onBowserReady() comes shortly after a MediaConnectedEvent.
    if (stream->isSubscribed() || stream->requestingMedia() || stream->type() == MediaStream::AsteriskAudio
        || stream->type() == MediaStream::PublishAudio) {
        qCWarning(lcMediaStream).noquote()
                << "Cannot request media for " + stream->effectiveName()
                           + ". Type is not requestable or a request is already in progress.";
        return;
    }
    // Set before sending, and taken back by the requestFailed handler below so that a later
    // attempt is possible.
    stream->setRequestingMedia(true);

    ClientMessage msg;
    auto *request = msg.mutable_createmediarequest();
    request->set_parent(stream->parentId().toStdString());
    request->mutable_media()->mutable_subscribevideo()->set_publisher(stream->publisherName().toStdString());
    // In a group the request must name the own participant row of the same group. If the publisher
    // is "groups/group-7/participants/12" and the account name ends in "/34", the request names
    // "groups/group-7/participants/34". Outside a group the pattern does not match and the account
    // name is used as it is.
    static const QRegularExpression groupParticipant(QStringLiteral("^(groups/group-\\d+)/participants/[^/]+$"));
    const QRegularExpressionMatch match = groupParticipant.match(stream->participantName());
    QString participant = account()->name();
    if (match.hasMatch()) {
        const QString kindId = account()->name().section(QLatin1Char('/'), -1);
        participant = QStringLiteral("%1/participants/%2").arg(match.captured(1), kindId);
    }
    request->mutable_media()->set_participant(participant.toStdString());

    auto *dispatcher = new service::ServerMessageDispatcher(m_connectionService, this);
    const QPointer<MediaStreamController> self(this);
    // Weak, so a stream removed while the request is pending can go away; the reply then finds
    // nothing and is ignored.
    const QWeakPointer<MediaStream> weak = stream;
    dispatcher->listener().addListener<vx::proto::rtc::CreateMediaResponse>(
            ServerMessage::kCreateMediaResponse, [self, weak](const vx::proto::rtc::CreateMediaResponse &response) {
                const MediaStreamPtr stream = weak.toStrongRef();
                if (!self || !stream)
                    return;
                // Copied by value before toSubscription() works on the stream, because the frame
                // below needs the publisher's media next to the own one from the reply.
                const vx::proto::rtc::Media publication = stream->media();
                // If the stream does not accept the new name, the view is not told about the
                // media.
                if (!stream->toSubscription(QString::fromStdString(response.media().name())))
                    return;
                ClientToBowser frame;
                auto *add = frame.mutable_addmedia();
                *add->mutable_media() = response.media();
                *add->mutable_publishermedia() = publication;
                add->set_display_name(stream->participantDisplayName().toStdString());
                self->sendToApp(frame);
                qCDebug(lcMediaStream).noquote() << "Requesting Media for publisher-mediaName "
                                                            + stream->publisherName() + " using own media "
                                                            + stream->mediaName();
            });
    // A refusal, a time-out or a lost connection: the stream can be
    // requested again.
    connect(dispatcher, &util::AbstractDispatcher::requestFailed, this, [weak](const QString &reason) {
        qCWarning(lcMediaStream) << "Create media request failed" << reason;
        if (const MediaStreamPtr stream = weak.toStrongRef())
            stream->setRequestingMedia(false);
    });
    dispatcher->sendMessage(msg);
}

void MediaStreamController::deleteMedia(const QString &mediaName)
{
    qCDebug(lcMediaStream).noquote() << "Sending DeleteMediaRequest for " + mediaName;
    // Only asks the server; m_streams stays as it is. The entry leaves the list through
    // cleanUpMedia(), for example when the server reports the media as disconnected.
    if (!canRequest())
        return;
    ClientMessage msg;
    msg.mutable_deletemediarequest()->set_name(mediaName.toStdString());
    auto *dispatcher = new service::ServerMessageDispatcher(m_connectionService, this);
    // The reply is only logged, since no local state depends on it.
    dispatcher->listener().addListener<vx::proto::rtc::DeleteMediaResponse>(
            ServerMessage::kDeleteMediaResponse, [mediaName](const vx::proto::rtc::DeleteMediaResponse &) {
                qCDebug(lcMediaStream).noquote() << "Sucessfully deleted media " + mediaName;
            });
    dispatcher->sendMessage(msg);
}

void MediaStreamController::sendAddMedia(const MediaStreamPtr &stream)
{
    ClientToBowser frame;
    auto *add = frame.mutable_addmedia();
    // Sends a single media, for own publications and for audio. A subscription needs the
    // publisher's media as well, so requestMedia() builds its own frame.
    add->set_display_name(stream->participantDisplayName().toStdString());
    add->mutable_avatar()->set_value(avatarOrDefault(stream->avatar()).toStdString());
    *add->mutable_media() = stream->media();
    sendToApp(frame);
}

void MediaStreamController::sendAudioParticipant(const QSharedPointer<data::Contact> &contact)
{
    if (!contact)
        return;
    // Describes a contact to the view as an audio participant. Used for calls that are not group
    // calls, when the view becomes ready.
    ClientToBowser frame;
    auto *add = frame.mutable_addmedia();
    add->mutable_avatar()->set_value(avatarOrDefault(contact->avatar()).toStdString());
    add->set_display_name(contact->fullName().toStdString());
    auto *media = add->mutable_media();
    // The name is made up for the view. The media is not in m_streams and the server does not know
    // it, so findStream() will not find it by this name.
    media->set_name(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
    media->set_participant(contact->name().toStdString());
    // Selects the audio case of the type; its fields stay at their defaults.
    media->mutable_asteriskaudio();
    sendToApp(frame);
}

void MediaStreamController::cleanUpMedia(const QString &name, MediaStream::StreamTypeEnum filter, bool remote)
{
    // The name may be the own media name or the publisher's. The shared pointer keeps the stream
    // usable for the comparisons at the end, after it may have left the list.
    const MediaStreamPtr stream = findStream(name);
    if (!stream) {
        qCDebug(lcMediaStream).noquote() << "Context for media name " + name + " not found";
        return;
    }
    // The filter None accepts all types; stopCamera() and stopScreen() pass a type so that they
    // cannot hit another kind of stream.
    if (filter != MediaStream::None && stream->type() != filter) {
        qCDebug(lcMediaStream).noquote() << "Context " + name + " doesn't match type filter: "
                                         << typeName(stream->type()) << "=" << typeName(filter);
        return;
    }
    qCDebug(lcMediaStream).noquote() << "Cleaning up context for mediaName " + stream->effectiveName()
                                                + " (searched for " + name + ")";
    ClientToBowser frame;
    // The view knows a subscribed stream by its own media name. If the server reports the
    // publisher's name "groups/group-7/media/media-12" and the subscription is called
    // "groups/group-7/media/media-15", the frame must carry the second one. It is built before the
    // stream is converted or removed, while isSubscribed() still describes the old state.
    frame.mutable_removemedia()->set_mediaid((stream->isSubscribed() ? stream->mediaName() : name).toStdString());
    sendToApp(frame);

    // Read before toPublication() can change the stream, as the branches below depend on the type
    // it had on entry.
    const auto type = stream->type();
    // The own camera or screen has no publisher name, which tells it apart from a publication of
    // somebody else.
    const bool ownPublication = (type == MediaStream::PublishCamera || type == MediaStream::PublishScreen)
                                && stream->publisherName().isEmpty();
    if (stream->isSubscribed() || ownPublication) {
        // If only the own subscription ended, the other side still publishes: the stream stays in
        // the list as a publication and can be requested again. If the publisher's media ended, or
        // it is an own publication, the stream is removed.
        if (stream->mediaName() == name && !stream->publisherName().isEmpty())
            stream->toPublication();
        else
            removeStream(name);
        // With remote set the server itself reported the end, so a delete request would ask for
        // something already done. The state is tested after the conversion above, not as it was on
        // entry.
        if (!remote && ((stream->isCamera() && stream->isPublished()) || (stream->isScreen() && stream->isPublished())))
            deleteMedia(name);
    } else if (stream->isPublished() && stream->publisherName() == name) {
        qCDebug(lcMediaStream) << "Remote end stopped streaming, clean up MediaStream";
        removeStream(name);
    } else if ((type == MediaStream::AsteriskAudio || type == MediaStream::PublishAudio)
               && !stream->mediaName().isEmpty() && stream->publisherName().isEmpty()) {
        qCDebug(lcMediaStream) << "Remove local Asterisk Audio MediaStream";
        removeStream(name);
    }

    // This must come after removeStream(): the streamRemoved handler in switchCamera() compares
    // the removed stream with m_cameraPreview, which therefore has to be still set when the signal
    // is emitted.
    if (m_cameraPreview && m_cameraPreview->mediaName() == stream->mediaName())
        setCameraPreview({});
    // The screen has no change signal, so a plain reset is enough here.
    if (m_screenStream && m_screenStream->mediaName() == stream->mediaName())
        m_screenStream.reset();
    qCDebug(lcMediaStream).noquote() << "Currently " << m_streams.size() << " media streams";
}

void MediaStreamController::stopCamera()
{
    // Does nothing without a preview, so it can be called at any time. With remote as false the
    // server is asked to delete the media too.
    if (m_cameraPreview)
        cleanUpMedia(m_cameraPreview->mediaName(), MediaStream::PublishCamera, false);
}

void MediaStreamController::stopScreen()
{
    if (m_screenStream)
        cleanUpMedia(m_screenStream->mediaName(), MediaStream::PublishScreen, false);
}

void MediaStreamController::switchCamera()
{
    const PhonecallPtr call = currentCall();
    if (!call || !m_cameraPreview)
        return;
    call->blockSignals(true);
    deleteMedia(m_cameraPreview->mediaName());
    sendVideo();
    const QWeakPointer<Phonecall> weakCall = call;
    connect(this, &MediaStreamController::streamRemoved, this, [this, weakCall](const MediaStreamPtr &removed) {
        if (m_cameraPreview && removed && removed->mediaName() == m_cameraPreview->mediaName()) {
            if (const PhonecallPtr c = weakCall.toStrongRef())
                c->blockSignals(false);
        }
    });
}

// --- events ---

void MediaStreamController::onMediaConnected(const vx::proto::rtc::MediaConnectedEvent &event)
{
    qCDebug(lcMediaStream) << "Processing MediaConnectedEvent";
    // Both stay empty without a current call. Then no media counts as own and inCall is false
    // below, yet the streams are still listed, so onNewPhonecallInitialized() can request them
    // when the call starts.
    QString ownName;
    QString callParent;
    if (account()->calls()->callsCount() > 0) {
        if (const PhonecallPtr call = currentCall()) {
            ownName = ownParticipantName(call);
            callParent = mediaParentOfCall(call);
        }
    }
    for (const vx::proto::rtc::Media &media : event.medias()) {
        const QString name = QString::fromStdString(media.name());
        const QString participant = QString::fromStdString(media.participant());
        MediaStream::StreamTypeEnum type = MediaStream::None;
        QString display;
        switch (media.type_case()) {
        case vx::proto::rtc::Media::kPublishCamera:
            type = MediaStream::PublishCamera;
            break;
        case vx::proto::rtc::Media::kPublishScreen:
            type = MediaStream::PublishScreen;
            break;
        case vx::proto::rtc::Media::kAsteriskAudio:
            type = MediaStream::AsteriskAudio;
            display = audioDisplayName(QString::fromStdString(media.asteriskaudio().display_name()));
            break;
        case vx::proto::rtc::Media::kPublishAudio:
            type = MediaStream::PublishAudio;
            break;
        // Subscriptions and unknown types end up here. The continue belongs to the loop over the
        // medias, so only this entry is skipped.
        default:
            qCDebug(lcMediaStream) << "Ignoring MediaConnected Event of type " << int(media.type_case());
            continue;
        }
        const QString parent = parentOfMediaName(name);
        if (parent.isEmpty()) {
            qCDebug(lcMediaStream).noquote() << "Can't parse group media identifier from media name: " + name
                                                        + ". Ignoring this MediaConnectedEvent";
            continue;
        }
        if (!ownName.isEmpty() && participant == ownName) {
            // Own media already listed, normally through the reply in publish(), needs nothing
            // more. Without this test addStream() would refuse it too, but with a warning.
            if (findStream(name))
                continue;
            const MediaStreamPtr stream = MediaStream::create(media, parent, name, participant, type, account());
            if (!addStream(stream))
                continue;
            // A new own media has appeared that this list did not know, so a camera still being
            // sent from here is stopped before the new media goes to the view.
            if (account()->environment()->sendingVideo())
                stopCamera();
            sendAddMedia(stream);
            continue;
        }
        const MediaStreamPtr stream =
                MediaStream::createForPublisher(media, parent, name, participant, display, type, account());
        // A media already listed keeps its stream; its later steps are
        // skipped so that no second request goes out for it.
        if (!addStream(stream))
            continue;
        // True only for media of the current call. For call 42 the media
        // "phonecalls/phonecall-42/media/media-3" has the parent "phonecalls/phonecall-42/media",
        // which equals callParent. Media of other calls or groups is listed but neither requested
        // nor shown.
        const bool inCall = !callParent.isEmpty() && parent == callParent;
        if (inCall && stream->isPublished() && type != MediaStream::AsteriskAudio && type != MediaStream::PublishAudio)
            requestMedia(stream);
        // Within a call the latest screen share wins: the own one ends when another participant
        // starts theirs.
        if (type == MediaStream::PublishScreen && m_screenStream && inCall) {
            qCDebug(lcMediaStream) << "Stop screenshare as someone else started a screenshare session";
            stopScreen();
            showBowser();
        }
        if ((type == MediaStream::PublishCamera || type == MediaStream::PublishScreen) && inCall)
            showBowser();
        // The view can take audio entries only while its connection is active. If it is not,
        // onBowserReady() sends them later from the list.
        if ((type == MediaStream::AsteriskAudio || type == MediaStream::PublishAudio) && m_bowserService
            && m_bowserService->bowserWsActive() && inCall)
            sendAddMedia(stream);
    }
}

void MediaStreamController::onMediaDisconnected(const vx::proto::rtc::MediaDisconnectedEvent &event)
{
    // The names may be those of publishers or of own subscriptions; cleanUpMedia() tells them
    // apart. The last argument marks the end as reported by the server, so no delete request goes
    // back.
    for (const std::string &name : event.names())
        cleanUpMedia(QString::fromStdString(name), MediaStream::None, true);
}

void MediaStreamController::onNewPhonecallInitialized(PhonecallPtr call)
{
    if (!call || !account()->environment()->videoAvailable())
        return;
    // Streams may have been announced before the call existed here. They were only listed then,
    // and are requested now.
    const QString parent = mediaParentOfCall(call);
    bool requested = false;
    for (const MediaStreamPtr &stream : streamsOfParent(parent)) {
        if (stream->isPublished() && stream->type() != MediaStream::AsteriskAudio) {
            requestMedia(stream);
            requested = true;
        }
    }
    // Shown once after the loop, however many streams were requested.
    if (requested)
        showBowser();
    // The unique connection matters above all for the group below, which can have several calls
    // one after another; without it the handler would run once for each earlier call.
    connect(call.data(), &Phonecall::allVideoStreamsRemoved, this, &MediaStreamController::onAllVideoStreamsRemoved,
            Qt::UniqueConnection);
    if (call->isGroupCall()) {
        if (const auto group = qSharedPointerDynamicCast<data::Group>(call->participant()))
            connect(group.data(), &data::Group::allVideoStreamsRemoved, this,
                    &MediaStreamController::onAllVideoStreamsRemoved, Qt::UniqueConnection);
    }
    // The parent is captured as text, so the lambda does not hold the call and needs nothing from
    // it once it has ended.
    connect(call.data(), &Phonecall::finished, this, [this, parent] { onCallFinished(parent); });
}

void MediaStreamController::onCallFinished(const QString &parent)
{
    qCDebug(lcMediaStream) << "Phonecall ended, clean up eventual video stream contexts";
    // The loop runs over the separate list from streamsOfParent(), as cleanUpMedia() removes
    // entries from m_streams.
    for (const MediaStreamPtr &stream : streamsOfParent(parent))
        cleanUpMedia(stream->mediaName(), MediaStream::None, false);
    stopCamera();
    // cleanUpMedia() returns early when the stream is no longer listed and then leaves the preview
    // set. Clearing it here makes sure that sendVideo() works in the next call; the reset of
    // m_screenStream does the same for sendScreen().
    setCameraPreview({});
    stopScreen();
    m_screenStream.reset();
}

void MediaStreamController::showBowser()
{
    // Asks the form to show itself by emitting the form's own signal; without the form nothing
    // happens.
    if (m_videoFormController)
        emit m_videoFormController->showBowser();
}

void MediaStreamController::onAllVideoStreamsRemoved()
{
    // Reached from a call or from its group. The layout is changed first, then the controller's
    // own signal passes the news on.
    if (m_mainFormController)
        m_mainFormController->openMainLayout(QString());
    emit allVideoStreamsRemoved();
}

void MediaStreamController::onBowserReady()
{
    qCDebug(lcMediaStream) << "MediaStreamController::onBowserReady";
    // Brings a view that has just become ready up to date with the current call; without a call
    // there is nothing to send.
    const PhonecallPtr call = currentCall();
    if (!call)
        return;
    // Calls that are not group calls get their two audio participants from the contacts. In a
    // group call the audio entries come from the listed streams below.
    if (!call->isGroupCall()) {
        sendAudioParticipant(account()->self());
        if (call->participant())
            sendAudioParticipant(call->participant());
    }
    for (const MediaStreamPtr &stream : streamsOfParent(mediaParentOfCall(call))) {
        switch (stream->type()) {
        case MediaStream::PublishCamera:
        case MediaStream::PublishScreen:
            requestMedia(stream);
            break;
        case MediaStream::AsteriskAudio:
        case MediaStream::PublishAudio:
            sendAddMedia(stream);
            break;
        // Streams already turned into subscriptions are not requested a second time.
        default:
            break;
        }
    }
}

void MediaStreamController::onStopView()
{
    // Sends delete requests only. The list, the preview and the screen member are not touched
    // here; cleanUpMedia() updates them when the server reports the media as disconnected.
    if (m_screenStream)
        deleteMedia(m_screenStream->mediaName());
    if (m_cameraPreview)
        deleteMedia(m_cameraPreview->mediaName());
    if (const PhonecallPtr call = currentCall()) {
        for (const MediaStreamPtr &stream : streamsOfParent(mediaParentOfCall(call))) {
            // Publications of other participants are left out, since only the own subscriptions
            // end with the view.
            if (stream->type() == MediaStream::SubscribeCamera || stream->type() == MediaStream::SubscribeScreen)
                deleteMedia(stream->mediaName());
        }
    }
}

void MediaStreamController::onGroupAdded(QSharedPointer<data::Group> group)
{
    if (!group)
        return;
    // Lets a group end a stream without knowing this controller. The controller is the context
    // object, so the connection ends with it.
    connect(group.data(), &data::Group::doHangupMediaStream, this, [this](const MediaStreamPtr &stream) {
        if (stream)
            deleteMedia(stream->effectiveName());
    });
}

void MediaStreamController::onDisconnect()
{
    // The server dropped the media of this connection: the own camera and
    // screen end with it, so that they can start again afterwards.
    const QList<MediaStreamPtr> snapshot = m_streams;
    // Loops over the copy because removeStream() changes m_streams. No delete requests are sent,
    // unlike in cleanUpMedia(), as the connection they would need is gone; only the view is told.
    for (const MediaStreamPtr &stream : snapshot) {
        const QString name = stream->effectiveName();
        removeStream(name);
        ClientToBowser frame;
        frame.mutable_removemedia()->set_mediaid(name.toStdString());
        sendToApp(frame);
    }
    // Cleared after the loop, so handlers of streamRemoved still see which stream was the preview.
    // The setter also resets the sendingVideo flag.
    if (m_cameraPreview)
        setCameraPreview({});
    m_screenStream.reset();
    // A request cut off by the disconnect must not keep the camera or screen blocked after the
    // next connection.
    m_publishingCamera = false;
    m_publishingScreen = false;
}

void MediaStreamController::stop()
{
    // A copy again, for the same reason as in onDisconnect(). Here delete requests may go out, so
    // the cleanup comes before the base class stops.
    const QList<MediaStreamPtr> snapshot = m_streams;
    for (const MediaStreamPtr &stream : snapshot)
        cleanUpMedia(stream->mediaName(), MediaStream::None, false);
    AbstractController::stop();
}

// --- call controls ---

void MediaStreamController::quitVideoConference()
{
    if (m_mainFormController)
        emit m_mainFormController->showMainForm();
    // The call is looked up at this moment. If none is left, the main form is shown without
    // opening a conversation, and ChatController is not needed at all.
    const PhonecallPtr call = currentCall();
    if (call && call->participant())
        registry()->get<ChatController>()->openConversation(call->participant()->name(), -1);
}

void MediaStreamController::hangupAllCalls()
{
    // Hanging up comes first, so whether quitVideoConference() opens a conversation depends on
    // whether a current call is still found afterwards.
    account()->calls()->hangupAllCalls();
    quitVideoConference();
}

void MediaStreamController::mute()
{
    // Emits a signal of the call list; the muting itself is left to its receivers, and no state is
    // kept here.
    emit account()->calls()->doMute();
}

void MediaStreamController::unmute()
{
    emit account()->calls()->doUnmute();
}

void MediaStreamController::setOrientationToPortrait()
{
    // Only passes the wish on as a signal, so without a receiver it has no effect. The same holds
    // for landscape below.
    emit lockToPortrait();
}

void MediaStreamController::setOrientationToLandscape()
{
    emit lockToLandscape();
}

} // namespace ui::mediastream
