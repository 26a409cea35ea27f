#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

#include "bowser.pb.h"
#include "data/mediastream.h"
#include "rtc.pb.h"
#include "ui/abstractcontroller.h"

namespace data {
class Contact;
class Group;
namespace call {
class Phonecall;
}
} // namespace data

namespace service {
class BowserService;
class ConnectionService;
class PhonecallService;
namespace store {
class RosterStore;
}
} // namespace service

namespace ui {
class MainFormController;
class VideoFormController;
} // namespace ui

namespace ui::mediastream {

// The client's hub for video: the list of media streams of its calls and
// group calls, the requests that create and delete media on the server, and
// the relay of the WebRTC negotiation between the server and the video app.
// Audio and video never pass through the client; the app holds the peer
// connections and calls the invokables below over the web channel.
class MediaStreamController : public AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("proto/metatypes.h")
    Q_PROPERTY(data::ui::MediaStream *cameraPreview READ cameraPreview NOTIFY cameraPreviewChanged)
public:
    MediaStreamController();
    ~MediaStreamController() override;

    data::ui::MediaStream *cameraPreview() const { return m_cameraPreview.data(); }
    data::ui::MediaStream *screenStream() const { return m_screenStream.data(); }

    // The first stream whose media name or publisher name equals the name.
    MediaStreamPtr findStream(const QString &name) const;
    // Refuses a stream whose effective name is already listed.
    bool addStream(const MediaStreamPtr &stream);
    void removeStream(const QString &name);
    QList<MediaStreamPtr> streams() const { return m_streams; }
    QList<MediaStreamPtr> streamsOfParent(const QString &parent) const;

    static QString parentOfMediaName(const QString &mediaName);
    static QString mediaParentOfCall(const QSharedPointer<data::call::Phonecall> &call);
    QString ownParticipantName(const QSharedPointer<data::call::Phonecall> &call) const;
    // The tile text of a telephone participant: the number formatted, with
    // its location where one is known.
    static QString audioDisplayName(const QString &number);

    // Media clean-up of one name; None as filter means any type; remote when
    // the server reported the media gone (no delete request then).
    void cleanUpMedia(const QString &name, data::ui::MediaStream::StreamTypeEnum filter, bool remote);
    void publish(data::ui::MediaStream::StreamTypeEnum type);
    void requestMedia(const MediaStreamPtr &stream);
    void deleteMedia(const QString &mediaName);
    void sendAddMedia(const MediaStreamPtr &stream);
    void sendAudioParticipant(const QSharedPointer<data::Contact> &contact);

    Q_INVOKABLE void sendScreen();
    Q_INVOKABLE void sendVideo();
    Q_INVOKABLE data::ui::MediaStream *mediaStreamByName(const QString &mediaName) const;
    Q_INVOKABLE bool contains(const QString &participantName) const;
    Q_INVOKABLE void switchCamera();
    Q_INVOKABLE void setOrientationToPortrait();
    Q_INVOKABLE void setOrientationToLandscape();
    Q_INVOKABLE void quitVideoConference();
    Q_INVOKABLE void hangupAllCalls();
    Q_INVOKABLE void mute();
    Q_INVOKABLE void unmute();
    Q_INVOKABLE void stopCamera();
    Q_INVOKABLE void stopScreen();

signals:
    void previewAvailableChanged();
    void cameraPreviewChanged();
    void allVideoStreamsRemoved();
    void lockToPortrait();
    void lockToLandscape();
    void streamAdded(MediaStreamPtr stream);
    void streamRemoved(MediaStreamPtr stream);

public slots:
    void stop() override;
    void initController() override;
    void sendOffer(MediaStreamPtr context, QString sdp);
    void sendAnswer(MediaStreamPtr context, QString sdp);
    void onGroupAdded(QSharedPointer<data::Group> group);
    void onNewPhonecallInitialized(QSharedPointer<data::call::Phonecall> call);
    void onAllVideoStreamsRemoved();
    void onBowserMessageReceived(vx::proto::webrtcview::BowserToClient msg);
    void onBowserReady();
    void onDisconnect();
    void onStopView();

private:
    void onCandidateEvent(const vx::proto::rtc::CandidateEvent &event);
    void onAnswerEvent(const vx::proto::rtc::AnswerEvent &event);
    void onOfferEvent(const vx::proto::rtc::OfferEvent &event);
    void onTalkingEvent(const vx::proto::rtc::TalkingEvent &event);
    void onMediaConnected(const vx::proto::rtc::MediaConnectedEvent &event);
    void onMediaDisconnected(const vx::proto::rtc::MediaDisconnectedEvent &event);
    void onCallFinished(const QString &parent);
    void setCameraPreview(const MediaStreamPtr &stream);
    void sendToApp(const vx::proto::webrtcview::ClientToBowser &frame);
    void listenToServer();
    bool canRequest() const;
    void showBowser();
    QSharedPointer<data::call::Phonecall> currentCall() const;

    QSharedPointer<service::ConnectionService> m_connectionService;
    QSharedPointer<service::PhonecallService> m_phonecallService;
    QSharedPointer<service::BowserService> m_bowserService;
    QSharedPointer<MainFormController> m_mainFormController;
    QSharedPointer<VideoFormController> m_videoFormController;
    QSharedPointer<service::store::RosterStore> m_rosterStore;
    MediaStreamPtr m_cameraPreview;
    MediaStreamPtr m_screenStream;
    QList<MediaStreamPtr> m_streams;
    // A publish request of that type is open: no second one goes out.
    bool m_publishingCamera = false;
    bool m_publishingScreen = false;
};

} // namespace ui::mediastream
