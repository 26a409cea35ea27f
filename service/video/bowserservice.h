#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWebChannelAbstractTransport>

#include <memory>

#include "adapter.pb.h"
#include "bowser.pb.h"
#include "service/abstractservice.h"

class QWebSocket;

namespace service {

class BowserService;

// The web channel's transport inside the frames of one app connection. It
// lives as long as its socket, whose child it is.
class ChannelAdapter : public QWebChannelAbstractTransport
{
    Q_OBJECT
    Q_MOC_INCLUDE("proto/metatypes.h")
public:
    ChannelAdapter(BowserService *service, QWebSocket *socket);

    void sendMessage(const QJsonObject &message) override;

public slots:
    void onViewMessageReceived(const vx::proto::webrtcview::BowserToClient &msg);

private:
    QPointer<BowserService> m_service;
    QPointer<QWebSocket> m_socket;
};

// The texts the video app shows, by key, in the client's language.
QVariantMap bowserTranslations();

// Serves the browser video app on 127.0.0.1 and holds its one websocket
// connection, over which frames and a web channel travel.
//
// Any local process could load the app's pages or connect back. The app is
// served below a folder with a secret name, new at every start of the
// servers, which every HTTP request names; and every opening of the app
// gets a token of its own, the query item "token" of its address, which the
// first websocket connection that presents it uses up. Nothing is kept in a
// cookie: the browser would hand it to every port of 127.0.0.1.
class BowserService : public AbstractService
{
    Q_OBJECT
public:
    BowserService();
    ~BowserService() override;

    void initialize() override;
    void configure() override;

    // One frame to the app, or queued (oldest first) while none is connected.
    void send(const vx::proto::webrtcview::ClientToBowser &message);

    bool bowserWsActive() const;
    void setBowserWsActive(bool active);

    // The controllers behind the app's one channel object (VideoAppBridge,
    // published as kBridgeName): the media stream controller, and the video
    // window controller, whose "videoBackground" also goes into the call
    // information. Neither is published itself.
    void setMediaControls(QObject *controls);
    void setVideoSettings(QObject *settings);

    // The app's URL without its secret folder and token, as it is logged.
    QString url() const;
    // An address for one opening of the app, as the launcher forwards to:
    // url() below the servers' secret folder (not for an app address of the
    // options) with a new token. It is never handed to another program.
    // Empty while the servers are stopped.
    QString issueAppUrl();
    // The private page that forwards the browser to an issued address,
    // written when the app is opened and removed once the app has connected
    // (empty while there is none).
    QString launcherPath() const;
    quint16 httpPort() const;
    quint16 wsPort() const;
    bool serversRunning() const;
    bool hasAppConnection() const;
    int queuedFrames() const;
    // The frames waiting for an app, oldest first.
    QList<vx::proto::webrtcview::ClientToBowser> pendingFrames() const;

    static constexpr const char *kBridgeName = "VideoAppBridge";

public slots:
    void startServers();
    void closeServers();
    void onShowBowser();
    void onDebugModeChanged();
    void onBinaryMessageReceived(const QByteArray &bytes);

signals:
    void serversStarted();
    void enabledChanged();
    void viewMessageReceived(vx::proto::webrtcview::BowserToClient msg);
    void showView(QString url);
    void stopView();
    void doMute();
    void doUnmute();
    void log(vx::proto::adapter::LogMessage msg);
    void bowserReady();
    void bowserWsActiveChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;

    void onNewConnection();
    void adoptSocket(QWebSocket *socket);
    void flushQueue();
    void sendMute(bool muted);
    void sendCallInformation();
    bool takeLaunchToken(const QByteArray &token);
    // Both servers listen on their ports.
    bool holdsPorts() const;
    void dropServers();
    QString writeLauncher();
    void removeLauncher();
};

} // namespace service
