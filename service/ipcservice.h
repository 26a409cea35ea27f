#pragma once

#include <QByteArray>
#include <QString>

#include "service/abstractservice.h"

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace service {

// The link between running copies: a second start hands a dial or an
// activation to the running copy through a local socket that only the same
// user can reach (in $XDG_RUNTIME_DIR, or the private user directory, or,
// where that path is too long for a socket address, a private folder
// /tmp/vesmor-<uid>). The
// running copy carries a request out at once when its database is ready (else
// at the first poll after that); one request can be pending at a time, and a
// dial carried out holds its place until the next poll, one second later.
class IpcService : public AbstractService
{
    Q_OBJECT
public:
    enum IpcOperation : qint32 {
        IpcNone = 0,
        IpcDial = 1,
        IpcActivate = 2
    };
    Q_ENUM(IpcOperation)

    // A request on the socket: the number as UCS-4 code points (zero after
    // the last), then the operation at its end; native byte order.
    static constexpr int kSegmentSize = 1024;
    static constexpr int kMaxNumberLength = 255;

    IpcService();
    ~IpcService() override;

    static bool putDial(const QString &number);
    static bool putActivate();
    static int runExecCommand();

    // The link's address: the path of its socket, one per OS user and user
    // directory.
    static QString segmentKey();

    // Digits, "+", "*", "#", spaces and the separators "-", ".", "/",
    // "(", ")": what a dial request may carry.
    static bool isDialString(const QString &number);

public slots:
    void initialize() override;
    void stop() override;
    void onTimer();

signals:
    // A dial request arrived; the number as the sender put it.
    void dialRequested(const QString &number);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    bool listen();
    void carryOut();

    QLocalServer *m_server;
    QTimer *m_timer;
    IpcOperation m_pending = IpcNone;
    bool m_holding = false;
    QString m_pendingNumber;
};

} // namespace service
