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
// Any local process could load the app's pages or connect back, so every
// HTTP request and every websocket connection must carry a token made once
// per run: the app URL has it as the query item "token", and the page load
// that presents it gets it back as a cookie for the app's further requests.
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

    // Makes an object callable by the app under that name on the web channel.
    // The controllers publish themselves; the video window controller must be
    // published as "VideoFormController", whose "videoBackground" goes into
    // the call information.
    void publishObject(const QString &name, QObject *object);

    // The app's URL without the token, as it is logged.
    QString url() const;
    // The URL the browser opens: url() with the run's token.
    QString appUrl() const;
    quint16 httpPort() const;
    quint16 wsPort() const;
    bool serversRunning() const;
    bool hasAppConnection() const;
    int queuedFrames() const;

    static constexpr const char *kTokenCookie = "vxBowserToken";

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
    void promoteWaitingSocket();
    void flushQueue();
    void sendMute(bool muted);
    void sendCallInformation();
    bool acceptsToken(const QString &token) const;
};

} // namespace service
