#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QTimer>

#include <google/protobuf/repeated_ptr_field.h>

#include "data/logwriteworker.h"
#include "service/abstractservice.h"
#include "util/serviceref.h"

class QThread;

namespace vx::proto::logging {
class LogMessage;
}
namespace vx::proto::adapter {
class LogMessage;
}

namespace service {
class PlatformService;
class ConnectionService;
} // namespace service

namespace service::log {

enum LogLevelTransmissionThreshold {
    TransmitAll = 0,
    TransmitCritical = 1
};

// Takes over the message output of the process: prints every accepted
// message and hands it to the log database writer on its own thread; uploads
// selected records to the server in batches.
class LoggingService : public AbstractService
{
    Q_OBJECT
public:
    LoggingService();
    ~LoggingService() override;

    static LoggingService *instance();

    void resetDatabase();
    static QStringList getAll(const QString &path);
    // Fills one upload batch after row id `last`; the highest row id taken,
    // or -1 when nothing was selected.
    qint64 getLogs(LogDbConfig &config, google::protobuf::RepeatedPtrField<vx::proto::logging::LogMessage> *messages,
                   qint64 last);
    void logAdapterMessage(const QString &app, const QString &pid, const vx::proto::adapter::LogMessage &message);
    void onBrowserLog(const vx::proto::adapter::LogMessage &message);
    static int adapterLevel(int level);
    void writeLogAsync(const QString &app, const QString &pid, const QString &tid, qint64 timestamp, QtMsgType level,
                       const QString &category, const QString &message);
    static void applyFilterRules(bool debug);
    static QString levelName(int level);
    QList<LogDbConfig> buildLogDbConfigs(const QString &path, const QString &suffix);
    bool hasActiveCall() const;

    LogLevelTransmissionThreshold threshold() const { return m_threshold; }
    QTimer &sendTimer() { return m_sendTimer; }
    data::LogWriteWorker *writer() const { return m_writer; }

    // Writes what is still queued and ends the writer thread; called by the
    // program entry as the very last step, after the final log line.
    static void shutdown();

    // Installed before the log service exists: fatal messages of the early
    // start-up reach log.db directly, everything else goes to the default output.
    static void installEarlyHandler();

public slots:
    void initialize() override;
    void onDebugModeChanged();
    void sendLogs();
    void openStore(QSqlDatabase &db);

signals:
    void setLastSentRowIdAsync(qint64 rowId, const QString &logDbKey);

private:
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // Writes what is queued, ends the writer thread and deletes it and the
    // writer; a writer stuck past the wait is left as it is.
    void stopWriter();

    util::ServiceRef<ConnectionService> m_connectionService;
    util::ServiceRef<PlatformService> m_platformService;
    QPointer<data::LogWriteWorker> m_writer;
    QPointer<QThread> m_writerThread;
    QTimer m_sendTimer;
    QList<LogDbConfig> m_readConfigs;
    LogLevelTransmissionThreshold m_threshold = TransmitCritical;
};

} // namespace service::log
