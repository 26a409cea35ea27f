#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

class QTextStream;

namespace data {
class Account;
}

namespace benchsupport {

// The test server run as a process of its own, so that its work is not
// counted in the client's event-loop turns.
class ServerProcess
{
public:
    ServerProcess() = default;
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    // Starts program with the arguments, and "--claims" with the claims the
    // client's token is to carry; once the server reports ready, its CA is
    // trusted by this process's default TLS configuration. False, with the
    // reason written to out, when it does not come up.
    bool start(const QString &program, const QStringList &arguments, const QJsonObject &claims, QTextStream &out);

    // The API token the server issued for the client; valid after start().
    QString apiToken() const { return m_apiToken; }

    void stop();

private:
    QProcess m_process;
    QString m_apiToken;
};

struct ReplayFigures
{
    // The event loop's exit code: 0 when the replay finished, 2 on timeout.
    int exitCode = 0;
    qint64 elapsedMs = 0;
    // The longest time between two runs of a zero timer is the longest turn
    // of the event loop; when it ended, from the start of the replay.
    qint64 longestTurnUs = 0;
    qint64 longestTurnAtMs = 0;
    // The GUI thread's own processor time in that turn: far less than the
    // turn means the thread waited (for the disk, a lock, a processor).
    qint64 longestTurnCpuUs = 0;
    int slowTurns = 0; // over 16 ms
};

// Runs the event loop while the server replays its events: from the
// account's first Syncing state to FastForward, or until timeoutMs passed
// (written to out).
ReplayFigures runReplay(data::Account *account, int timeoutMs, QTextStream &out);

} // namespace benchsupport
