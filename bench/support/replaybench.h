#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <functional>

class QTextStream;

namespace data {
class Account;
}

namespace service {
class ContactService;
class Registry;
} // namespace service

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

// The server's arguments that have it answer the contact list and contact
// details with the demo's contacts (users/user-7, users/user-42 and the
// other colleagues of scripts/demo-contacts.json).
QStringList demoContactsArguments();

// Registers the contact list service and the role store it reads in the
// registry, as the client has them; from ClientFixture::startClient's
// callback, before the registry initializes. With them the roster holds the
// server's contacts before the replay, so replayed chat traffic between
// them is stored as a user's client stores it. initialized, when given,
// runs once the contact list is in the roster.
service::ContactService *addContactList(service::Registry *registry, const std::function<void()> &initialized = {});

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
