/*
 * Runs a test server in its own process and measures how the client's event loop copes with the
 * server's replay. ServerProcess::start() reads the server's ready line, trusts its CA and keeps
 * the API token. addContactList() has to be called before the registry initializes. runReplay()
 * then runs the event loop itself, with account state changes starting and ending the measurement
 * and a zero timer sampling the turns in between.
 */
#include "replaybench.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QTextStream>
#include <QTimer>

#include <time.h>

#include "../../tests/support/systemtruststore.h"
#include "data/account.h"
#include "service/contacts/contactservice.h"
#include "service/registry.h"
#include "service/store/rolestore.h"

namespace benchsupport {

bool ServerProcess::start(const QString &program, const QStringList &arguments, const QJsonObject &claims,
                          QTextStream &out)
{
    // Only stderr is passed through; stdout stays readable here for the ready line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program,
                    arguments
                            + QStringList{QStringLiteral("--claims"),
                                          QString::fromUtf8(QJsonDocument(claims).toJson(QJsonDocument::Compact))});
    if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(30000)) {
        out << "test server did not start" << Qt::endl;
        return false;
    }
    const QStringList ready = QString::fromUtf8(m_process.readLine()).trimmed().split(QLatin1Char(' '));
    // Four words parted by single spaces are expected, the CA file's path third and the token
    // fourth. A path containing a space would yield more words and be refused.
    if (ready.size() != 4 || ready.first() != QLatin1String("READY")) {
        out << "unexpected test server output: " << ready.join(QLatin1Char(' ')) << Qt::endl;
        return false;
    }
    QString trustError;
    if (!vxtest::trustInSystemStore(QSslCertificate::fromPath(ready.at(2)), &trustError)) {
        out << "the test server's CA is not in the system trust store: " << trustError << Qt::endl;
        return false;
    }
    // Set only after the CA is trusted, so a failed start leaves the token as it was.
    m_apiToken = ready.at(3);
    return true;
}

void ServerProcess::stop()
{
    m_process.kill();
    // Waits up to 5 s for the killed process to be gone before the caller goes on.
    m_process.waitForFinished(5000);
}

QStringList demoContactsArguments()
{
    return {QStringLiteral("--contacts"), QStringLiteral(VX_SOURCE_DIR "/scripts/demo-contacts.json")};
}

service::ContactService *addContactList(service::Registry *registry, const std::function<void()> &initialized)
{
    auto *roles = new service::store::RoleStore();
    roles->setPriority(100);
    registry->add(roles);
    auto *contacts = new service::ContactService();
    contacts->setPriority(100);
    registry->add(contacts);
    // An empty function is not connected, as calling it would throw.
    if (initialized)
        QObject::connect(contacts, &service::ContactService::contactsInitialized, contacts, initialized);
    return contacts;
}

ReplayFigures runReplay(data::Account *account, int timeoutMs, QTextStream &out)
{
    ReplayFigures figures;
    QElapsedTimer replay;
    QElapsedTimer turn;
    qint64 turnCpuStartUs = 0;
    const auto threadCpuUs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    };
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    // A zero interval fires once per pass of the event loop, so the gap between two timeouts shows
    // how long the loop was kept busy.
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 cpuUs = threadCpuUs();
        // The first timeout has no predecessor to measure from and only starts the clocks.
        if (turn.isValid()) {
            const qint64 us = turn.nsecsElapsed() / 1000;
            // The comparison adds 0 or 1: a turn of 16000 us is not slow, one of 16001 us is.
            figures.slowTurns += us > 16000;
            if (us > figures.longestTurnUs) {
                figures.longestTurnUs = us;
                figures.longestTurnAtMs = replay.elapsed();
                figures.longestTurnCpuUs = cpuUs - turnCpuStartUs;
            }
        }
        // Both clocks restart together, so wall time and processor time cover the same turn.
        turn.restart();
        turnCpuStartUs = cpuUs;
    });
    // The handler refers to locals of this function while account outlives it, hence the
    // disconnect after exec().
    const QMetaObject::Connection states = QObject::connect(account, &data::Account::connectionStateChanged, [&] {
        const auto state = account->currentConnectionState();
        // Only the first Syncing starts the clock; a later one, as after a reconnect, does not
        // reset it.
        if (state == data::Account::ConnectionSyncing && !replay.isValid()) {
            replay.start();
            probe.start();
        } else if (state == data::Account::ConnectionFastForward) {
            probe.stop();
            QCoreApplication::quit();
        }
    });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [&] {
        out << "replay did not finish in time" << Qt::endl;
        QCoreApplication::exit(2);
    });
    // Counts from here and not from the first Syncing, so the wait for the connection uses up part
    // of timeoutMs.
    timeout.start(timeoutMs);
    figures.exitCode = QCoreApplication::exec();
    // Stays 0 if the timeout came before the account ever reached Syncing.
    figures.elapsedMs = replay.isValid() ? replay.elapsed() : 0;
    QObject::disconnect(states);
    probe.stop();
    return figures;
}

} // namespace benchsupport
