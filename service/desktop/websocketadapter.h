#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWebSocket;

namespace vx::proto::adapter {
class LogMessage;
}

namespace util {

// Bridges the client to a helper program that runs as a child process. The
// adapter listens on a websocket at 127.0.0.1, starts the program with the
// websocket's URL among its arguments, accepts one connection from it,
// passes binary messages both ways, pings it and kills it when a ping goes
// unanswered, files the log records it prints and asks it to end on stop().
// What the messages mean, and which message asks the program to end, is the
// owner's business.
//
// Only the program may connect: each start() draws a random token that the
// program finds in its environment (variable tokenVariable(), never on its
// command line, which every local user can read) and must present in the
// opening request's header tokenHeader(). Connections without it are closed.
class WebSocketAdapter : public QObject
{
    Q_OBJECT
public:
    enum WebSocketAdapterState {
        Stopped = 0,
        Starting = 1,
        Started = 2,
        Stopping = 3
    };
    Q_ENUM(WebSocketAdapterState)

    // Milliseconds; the defaults are the working values, tests shorten them.
    struct Timings
    {
        int keepAliveMinMs = 40000;
        int keepAliveMaxMs = 50000;
        int pingTimeoutMs = 10000;
        int stopGraceMs = 5000;
    };

    explicit WebSocketAdapter(QObject *parent = nullptr, int port = 0);
    ~WebSocketAdapter() override;

    void setProgram(const QString &program, const QString &name);
    QString program() const;

    // An empty function is ignored. A generator returning an empty array
    // means that no message is sent.
    void setShutdownMessageGenerator(const std::function<QByteArray()> &generator);

    void setDebugMode(bool on);
    bool debugMode() const;

    bool isEnabled() const;
    WebSocketAdapterState adapterState() const;

    // Bytes the socket took, 0 without a connection.
    qint64 sendBinaryMessage(const QByteArray &bytes);

    void setTimings(const Timings &timings);

    static QString tokenVariable() { return QStringLiteral("VX_ADAPTER_TOKEN"); }
    static QByteArray tokenHeader() { return QByteArrayLiteral("X-Adapter-Token"); }

public slots:
    void start();
    void stop();
    void onDebugModeChanged();

signals:
    void binaryMessageReceived(QByteArray bytes);
    void adapterStateChanged();
    void processError();
    void processFinished(int exitCode);
    void enabledChanged();
    void connected();
    void disconnected();
    // The websocket could not listen or the program could not be started;
    // the adapter is stopped again.
    void startFailed(QString reason);

protected:
    // Files one log record of the program; by default in the client's log.
    virtual void fileLogRecord(const QString &name, const QString &pid, const vx::proto::adapter::LogMessage &record);

private:
    struct Impl;
    void startProcess();
    void onNewConnection();
    void scheduleKeepAlive();
    void onKeepAlive();
    void sendPing();
    void onPong(quint64 elapsedTime, const QByteArray &payload);
    void onPingTimeout();
    void onReadyRead();
    bool hasValidToken(const QWebSocket *socket) const;

    std::unique_ptr<Impl> d;
};

} // namespace util
