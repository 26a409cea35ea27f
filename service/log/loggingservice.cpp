/*
 * Routes the process's Qt messages to standard output and to the log database, and uploads part of
 * that database to the server. messageHandler runs on whichever thread logs, finds the service
 * through s_instance and queues a record, which a writer on its own thread stores. For uploads a
 * timer calls sendLogs, which reads a batch through a separate read-only connection, sends it and
 * has the writer store the last row id sent. Until initialize installs messageHandler,
 * earlyHandler can stand in for it; stopWriter ends the thread on shutdown or destruction.
 */
#include "loggingservice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

#include "adapter.pb.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "logging.pb.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/connection/websocketconnectiontransport.h"
#include "service/connectionservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/video/bowserservice.h"
#include "util/numbers.h"

Q_LOGGING_CATEGORY(lcLogging, "service.LoggingService")

namespace service::log {

namespace {

const char *const kPattern =
        "[%{time yyyy-MM-dd hh:mm:ss.zzz}] [P%{pid}] [T%{threadid}] [%{type}] [%{category}] %{message}";

// Atomic because messageHandler is a plain function that Qt calls on the logging thread, whichever
// that is, while the constructor and destructor set and clear the pointer.
std::atomic<LoggingService *> s_instance{nullptr};
QtMessageHandler s_previousHandler = nullptr;

QString currentTid()
{
    return QString::number(long(::syscall(SYS_gettid)));
}

data::LogRecord makeRecord(QtMsgType type, const char *category, const QString &message)
{
    // Built while the message is being handled, so time and thread id are those of the message and
    // not of the later write. A null category becomes "default".
    data::LogRecord record;
    record.app = QCoreApplication::applicationName();
    record.pid = QString::number(QCoreApplication::applicationPid());
    record.tid = currentTid();
    record.timestamp = QDateTime::currentMSecsSinceEpoch();
    record.level = int(type);
    record.category = QString::fromLatin1(category ? category : "default");
    record.message = message;
    return record;
}

QString logDbFile()
{
    return SettingsStore::userDirectory().absoluteFilePath(QStringLiteral("log.db"));
}

void earlyHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // No writer thread can be counted on this early, and the process ends after a fatal message,
    // so the record goes into the file at once. Other messages are only passed on.
    if (type == QtFatalMsg)
        data::LogWriteWorker::writeDirect(logDbFile(), makeRecord(type, context.category, message));
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

} // namespace

LoggingService::LoggingService()
{
    s_instance = this;
}

LoggingService::~LoggingService()
{
    stopWriter();
    LoggingService *self = this;
    // Clears the pointer only if it still names this object; if a newer instance has replaced it,
    // the exchange fails and that one stays reachable.
    s_instance.compare_exchange_strong(self, nullptr);
}

LoggingService *LoggingService::instance()
{
    return s_instance.load();
}

void LoggingService::installEarlyHandler()
{
    // Keeps the handler found here so that earlyHandler can pass messages on to it. Call this once
    // at most: a second call would store earlyHandler as its own predecessor, and it would call
    // itself without end.
    s_previousHandler = qInstallMessageHandler(earlyHandler);
}

QString LoggingService::levelName(int level)
{
    switch (level) {
    case QtDebugMsg:
        return QStringLiteral("debug");
    case QtWarningMsg:
        return QStringLiteral("warning");
    case QtCriticalMsg:
        return QStringLiteral("critical");
    case QtFatalMsg:
        return QStringLiteral("fatal");
    case QtInfoMsg:
        return QStringLiteral("info");
    default:
        return QStringLiteral("critical");
    }
}

void LoggingService::applyFilterRules(bool debug)
{
    // Qt lets the last matching rule win, so the order counts: "*.warning=true" admits a warning
    // of "qt.network", then "qt.*.warning=false" takes it out again, while its critical messages
    // stay. A rule without a level, such as "proto.ws=true", covers debug as well, but
    // messageHandler still drops debug messages outside debug mode.
    const QStringList rules = {
            QStringLiteral("*.debug=%1").arg(debug ? QStringLiteral("true") : QStringLiteral("false")),
            QStringLiteral("*.info=true"),
            QStringLiteral("*.warning=true"),
            QStringLiteral("*.critical=true"),
            QStringLiteral("proto.xmpp=true"),
            QStringLiteral("proto.ws=true"),
            QStringLiteral("proto.messages=true"),
            QStringLiteral("proto.sip=true"),
            QStringLiteral("headset.PolyHeadset=true"),
            QStringLiteral("headset.SennheiserHeadset=true"),
            QStringLiteral("_stats.sysinfo=true"),
            QStringLiteral("qt.*.debug=false"),
            QStringLiteral("qt.*.info=false"),
            QStringLiteral("qt.*.warning=false"),
            QStringLiteral("bwtrace.*=false"),
            QStringLiteral("qt.qml.connections.warning=false"),
    };
    QLoggingCategory::setFilterRules(rules.join(QLatin1Char('\n')));
}

QList<LogDbConfig> LoggingService::buildLogDbConfigs(const QString &path, const QString &suffix)
{
    // The suffix keeps connection names apart: "RO" gives "mainLogRO", next to the writer's
    // "mainLogRW". The connection is only registered here and opened later by openStore.
    const QString name = QStringLiteral("%1%2").arg(QStringLiteral("mainLog"), suffix);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    LogDbConfig config;
    config.database = db;
    config.file = path;
    config.connection = name;
    config.logDbKey = QStringLiteral("p~lastTransmitRowid");
    config.keep = true;
    return {config};
}

void LoggingService::initialize()
{
    // With the help flag set nothing is started: no handler, no writer thread, no upload timer.
    if (const QCoreApplication *app = QCoreApplication::instance(); app && app->property("HELP_FLAG_SET").toBool())
        return;
    AbstractService::initialize();
    applyFilterRules(true);
    qInstallMessageHandler(messageHandler);
    // setFilterRules replaces the whole rule set, so this single rule stands only until
    // onDebugModeChanged applies the full list a few lines below.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qml.connections.warning=false"));
    qSetMessagePattern(QString::fromLatin1(kPattern));

    data::Environment *env = account()->environment();
    const QDir userDir = SettingsStore::userDirectory();
    env->setClientDbPath(userDir.absoluteFilePath(QStringLiteral("client.db")));
    env->setLogDbPath(userDir.absoluteFilePath(QStringLiteral("log.db")));
    connect(env, &data::Environment::debugModeChanged, this, &LoggingService::onDebugModeChanged, Qt::UniqueConnection);
    onDebugModeChanged();

    m_platformService = registry()->get<PlatformService>();
    // Once the database is open: a missing id file's id is known only then
    // (the database may keep its copy).
    const auto logSystemInformation = [] {
        // The "_stats" prefix lets the record through getLogs even at the critical threshold, and
        // "_stats." spares it the cut to 250 characters.
        QLoggingCategory statsCategory("_stats.sysinfo");
        qCInfo(statsCategory).noquote() << PlatformService::getSystemInformation(true);
    };
    if (account()->storeState() == data::Account::StoreReady) {
        logSystemInformation();
    } else {
        // Serves as the context of the connection: deleting it once the store is ready ends the
        // connection, so later state changes of the account do not log the information again.
        auto *pending = new QObject(this);
        data::Account *owner = account();
        connect(owner, &data::Account::storeStateChanged, pending, [owner, pending, logSystemInformation] {
            if (owner->storeState() != data::Account::StoreReady)
                return;
            logSystemInformation();
            pending->deleteLater();
        });
    }

    const QString logDbPath = env->logDbPath();
    m_readConfigs = buildLogDbConfigs(logDbPath, QStringLiteral("RO"));

    auto *writer = new data::LogWriteWorker();
    m_writer = writer;
    // The read connection waits for the writer's signal, since SQLite opened read-only cannot
    // create a missing file.
    connect(writer, &data::LogWriteWorker::databaseInitialized, this, [this] {
        for (LogDbConfig &config : m_readConfigs)
            openStore(config.database);
    });
    // A stored marker means a batch went out, so the next pass comes after 250 ms instead of 10 s
    // and a backlog drains quickly. The timer repeats, and sendLogs sets it back to 10 s when
    // nothing is left.
    connect(writer, &data::LogWriteWorker::lastRowIdUpdated, this, [this] { m_sendTimer.start(250); });
    // Queued, since the writer lives on its own thread and uses its database connection there.
    connect(this, &LoggingService::setLastSentRowIdAsync, writer, &data::LogWriteWorker::setLastSentRowId,
            Qt::QueuedConnection);

    auto *thread = new QThread();
    thread->setObjectName(QStringLiteral("LogWriter"));
    m_writerThread = thread;
    writer->moveToThread(thread);
    connect(thread, &QThread::finished, writer, &QObject::deleteLater);
    // Runs on the new thread. Qt allows a database connection to be used only on the thread that
    // created it, so the writer's connection is registered here and not together with the
    // read-only one.
    connect(thread, &QThread::started, writer, [writer, logDbPath] {
        QList<LogDbConfig> configs;
        const QString name = QStringLiteral("mainLogRW");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(logDbPath);
        configs.append(LogDbConfig{db, logDbPath, name, QStringLiteral("p~lastTransmitRowid"), true});
        db = QSqlDatabase();
        writer->init(configs);
    });
    thread->start(QThread::InheritPriority);

    m_sendTimer.setSingleShot(false);
    m_sendTimer.setInterval(10000);
    connect(&m_sendTimer, &QTimer::timeout, this, &LoggingService::sendLogs);
    m_sendTimer.start();

    // The video app's log frames, written straight to the writer thread.
    if (registry()->contains<BowserService>()) {
        connect(registry()->get<BowserService>().data(), &BowserService::log, this, &LoggingService::onBrowserLog,
                Qt::UniqueConnection);
    }
}

void LoggingService::openStore(QSqlDatabase &db)
{
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open())
        qCDebug(lcLogging) << "Opened log database:" << db.databaseName();
    else
        qCCritical(lcLogging) << "Unable to open database file:" << db.databaseName() << "error:" << db.lastError();
}

void LoggingService::onDebugModeChanged()
{
    const bool debug = account()->environment()->debugMode();
    // Rules first: the debug line below would otherwise still be judged by the rules of the
    // previous mode.
    applyFilterRules(debug);
    if (debug) {
        qCDebug(lcLogging).noquote() << QStringLiteral("System information\r\n")
                                                + PlatformService::getSystemInformation(true);
    }
    // getLogs reads the threshold at its next pass. Rows it left out before are not offered again
    // once the stored marker has moved past their ids.
    m_threshold = debug ? TransmitAll : TransmitCritical;
}

void LoggingService::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // QML output without a category of its own comes as "default" with a .qml file; it is neither
    // printed nor stored.
    if (context.file && context.category && qstrcmp(context.category, "default") == 0) {
        const QByteArray file(context.file);
        if (file.size() > 3 && file.endsWith(".qml"))
            return;
    }
    LoggingService *self = s_instance.load();
    if (!self || !self->isInitialized())
        return;
    if (type == QtDebugMsg) {
        const data::Account *account = self->account();
        if (!account || !account->environment()->debugMode())
            return;
    }
    QString formatted = qFormatLogMessage(type, context, message);
    // Turns a written-out backslash and n into a real line break, for the printed text only; the
    // record below keeps the message unchanged.
    formatted.replace(QLatin1String("\\n"), QLatin1String("\n"));
    const QByteArray out = formatted.toLocal8Bit();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    data::LogRecord record = makeRecord(type, context.category, message);
    if (type == QtFatalMsg) {
        // The process aborts when this handler returns: the record must be on
        // disk by then.
        if (self->m_writer && self->m_writerThread && self->m_writerThread->isRunning()
            && QThread::currentThread() != self->m_writerThread) {
            self->m_writer->enqueue(std::move(record));
            self->m_writer->flushNow();
        } else {
            // On the writer's own thread, or without a running one, the queue is not relied on and
            // the record goes straight into the file.
            data::LogWriteWorker::writeDirect(logDbFile(), record);
        }
        return;
    }
    if (self->m_writer)
        self->m_writer->enqueue(std::move(record));
}

void LoggingService::writeLogAsync(const QString &app, const QString &pid, const QString &tid, qint64 timestamp,
                                   QtMsgType level, const QString &category, const QString &message)
{
    // Before initialize and after stopWriter there is no writer, and the record is dropped without
    // a word.
    if (m_writer)
        m_writer->enqueue(data::LogRecord{app, pid, tid, timestamp, int(level), category, message});
}

void LoggingService::shutdown()
{
    if (LoggingService *self = s_instance.load())
        self->stopWriter();
}

void LoggingService::stopWriter()
{
    if (!m_writer || !m_writerThread)
        return;
    QThread *thread = m_writerThread;
    // A tracking copy, since m_writer is cleared before the thread ends. It turns null when the
    // writer deletes itself, and the delete below then does nothing.
    const QPointer<data::LogWriteWorker> writer = m_writer;
    // Flushed while the thread still runs, because quit() below ends its event loop and with it
    // the handling of further requests.
    if (thread->isRunning())
        writer->flushNow();
    // From here on messages are only printed: the writer is gone.
    m_writer = nullptr;
    if (thread->isRunning()) {
        thread->quit();
        // After 5 s without an end both objects are left alone, since deleting a running QThread
        // crashes the program. m_writer is already null, so a later call returns at the top.
        if (!thread->wait(5000))
            return;
    }
    // The writer deleted itself as its thread finished; one whose thread
    // never ran is deleted here.
    delete writer.data();
    delete thread;
    m_writerThread = nullptr;
}

void LoggingService::resetDatabase()
{
    qCInfo(lcLogging) << "Resetting log database";
    // Closed first, so that this read connection does not hold the file while the writer resets
    // it; the reset itself runs queued on the writer's thread. sendLogs passes over a closed
    // database until databaseInitialized has it opened again.
    for (LogDbConfig &config : m_readConfigs)
        config.database.close();
    if (m_writer)
        QMetaObject::invokeMethod(m_writer, &data::LogWriteWorker::resetDatabase, Qt::QueuedConnection);
}

bool LoggingService::hasActiveCall() const
{
    // Uploads wait while any call of the user exists, on any device.
    const data::call::PhonecallList *calls = account() ? account()->calls() : nullptr;
    return calls && calls->activeCallOnDevice(QString());
}

void LoggingService::sendLogs()
{
    if (hasActiveCall()) {
        m_sendTimer.start(10000);
        return;
    }
    // A set-up without a connection (tools, test hosts) keeps its records.
    if (!registry()->contains<ConnectionService>())
        return;
    auto *transport = qobject_cast<WebSocketConnectionTransport *>(registry()->get<ConnectionService>()->transport());
    if (!transport || !transport->isConnected())
        return;
    for (LogDbConfig &config : m_readConfigs) {
        if (!config.database.isOpen())
            continue;
        // A missing setting reads as 0, so the first upload begins with the oldest row getLogs
        // admits. With a marker of 500, no gaps and nothing filtered out, the batch holds ids 501
        // to 750, and 750 becomes the next marker.
        const qint64 last = util::integerOf<qint64>(
                data::LogWriteWorker::readSetting(config.database, config.logDbKey, 0), 0, util::Fraction::Truncate);
        vx::proto::message::ClientMessage message;
        auto *event = message.mutable_log_messages_event();
        const qint64 max = getLogs(config, event->mutable_messages(), last);
        if (max < 0) {
            m_sendTimer.start(10000);
            continue;
        }
        // Only records the transport really took count as sent; otherwise
        // the next pass offers the same batch again.
        if (transport->sendRequestUnlogged(message).isEmpty())
            continue;
        // The next batch waits for this one's stored marker (which starts the
        // short interval again): a tick still due from an earlier batch would
        // read past the old marker and send this batch a second time.
        m_sendTimer.start(10000);
        emit setLastSentRowIdAsync(max, config.logDbKey);
    }
}

int LoggingService::adapterLevel(int level)
{
    using Adapter = vx::proto::adapter::LogMessage;
    switch (level) {
    case Adapter::DEBUG:
        return QtDebugMsg;
    case Adapter::INFO:
        return QtInfoMsg;
    case Adapter::WARNING:
        return QtWarningMsg;
    case Adapter::CRITICAL:
        return QtCriticalMsg;
    case Adapter::FATAL:
        return QtFatalMsg;
    default:
        return QtCriticalMsg;
    }
}

namespace {
vx::proto::logging::LogMessage::LogLevel wireLevel(int stored)
{
    using Wire = vx::proto::logging::LogMessage;
    switch (stored) {
    case QtDebugMsg:
        return Wire::DEBUG;
    case QtWarningMsg:
        return Wire::WARNING;
    case QtCriticalMsg:
        return Wire::CRITICAL;
    case QtFatalMsg:
        return Wire::FATAL;
    case QtInfoMsg:
        return Wire::INFO;
    default:
        return Wire::CRITICAL;
    }
}
} // namespace

qint64 LoggingService::getLogs(LogDbConfig &config,
                               google::protobuf::RepeatedPtrField<vx::proto::logging::LogMessage> *messages,
                               qint64 last)
{
    // Chosen by row id, so that no record is skipped between batches; sent
    // in time order within the batch. Statistics categories match by prefix.
    QString sql = QStringLiteral("SELECT rowid, timestamp, level, app, pid, tid, category, message FROM "
                                 "(SELECT * FROM log WHERE rowid > (:lastRowId) ");
    // Levels 2 and 3 are QtCriticalMsg and QtFatalMsg, as makeRecord stored them.
    if (m_threshold == TransmitCritical)
        sql += QStringLiteral("AND (substr(category, 1, 6) = '_stats' OR level = 2 OR level = 3) ");
    // The two protocol categories stay in the local database. Rows older than seven days are not
    // uploaded, so a long time offline does not bring up the whole past.
    sql += QStringLiteral("AND category != 'proto.ws' AND category != 'proto.sip' AND timestamp > :seven "
                          "ORDER BY rowid asc LIMIT 250) ORDER BY timestamp asc, rowid asc;");
    QSqlQuery query(config.database);
    query.prepare(sql);
    query.bindValue(QStringLiteral(":lastRowId"), last);
    query.bindValue(QStringLiteral(":seven"), QDateTime::currentDateTime().addDays(-7).toMSecsSinceEpoch());
    if (!data::LogWriteWorker::execLogged(query))
        return -1;
    qint64 max = -1;
    while (query.next()) {
        QString category = query.value(6).toString();
        if (category.isEmpty())
            category = QStringLiteral("unknown");
        QString text = query.value(7).toString();
        // A text of 300 characters becomes its first 247 plus "...", 250 in all.
        if (text.size() > 250 && !category.startsWith(QLatin1String("_stats.")))
            text = text.left(247) + QStringLiteral("...");
        vx::proto::logging::LogMessage *message = messages->Add();
        // arg() with several values fills them in one pass, so a "%2" inside the log text is not
        // taken for a place marker.
        message->set_message(QStringLiteral("%1 pid=%2 tid=%3")
                                     .arg(text, query.value(4).toString(), query.value(5).toString())
                                     .toStdString());
        message->set_category(QStringLiteral("%1.%2").arg(query.value(3).toString(), category).toStdString());
        message->set_level(wireLevel(util::integerOf<int>(query.value(2))));
        const qint64 ms = util::integerOf<qint64>(query.value(1), 0, util::Fraction::Truncate);
        // 1500 ms become 1 s and 500000000 ns.
        message->mutable_timestamp()->set_seconds(ms / 1000);
        message->mutable_timestamp()->set_nanos(int((ms % 1000) * 1000000));
        // The rows come in time order, so the highest row id need not be in the last one.
        max = std::max(max, util::integerOf<qint64>(query.value(0), 0, util::Fraction::Truncate));
    }
    if (!config.keep)
        config.database.close();
    return max;
}

void LoggingService::onBrowserLog(const vx::proto::adapter::LogMessage &message)
{
    // These records carry no process or thread id; they are queued without being printed or
    // checked against debug mode, unlike those of logAdapterMessage.
    writeLogAsync(QStringLiteral("bowser"), QString(), QString(), vx::proto::timestampToMSecs(message.time()),
                  QtMsgType(adapterLevel(message.level())), QString::fromStdString(message.category()),
                  QString::fromStdString(message.message()));
}

void LoggingService::logAdapterMessage(const QString &app, const QString &pid,
                                       const vx::proto::adapter::LogMessage &message)
{
    // Adapter messages do not pass through messageHandler, so the debug check and the printing are
    // repeated here.
    const int level = adapterLevel(message.level());
    if (level == QtDebugMsg && !account()->environment()->debugMode())
        return;
    const qint64 ms = vx::proto::timestampToMSecs(message.time());
    const QString line =
            QStringLiteral("[%1] [AP%2] [AT%3] [%4] [%5] [%6] %7")
                    .arg(QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")), pid,
                         QString::fromStdString(message.threadid()), levelName(level), app,
                         QString::fromStdString(message.category()), QString::fromStdString(message.message()));
    const QByteArray out = line.toLocal8Bit();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    writeLogAsync(app, pid, QString::fromStdString(message.threadid()), ms, QtMsgType(level),
                  QString::fromStdString(message.category()), QString::fromStdString(message.message()));
}

QStringList LoggingService::getAll(const QString &path)
{
    const QString file = path.isEmpty() ? logDbFile() : path;
    if (!QFile::exists(file)) {
        qCCritical(lcLogging) << "Log database file" << file << "not found";
        return {};
    }
    const QString name = QStringLiteral("qt_sql_log_ro_getAll_connection");
    QStringList lines;
    {
        // The inner scope ends the lives of db and query before removeDatabase, which needs the
        // connection to be no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(file);
        if (!db.open()) {
            qCCritical(lcLogging) << "Unable to open database file:" << file << "error:" << db.lastError();
            return {};
        }
        qCDebug(lcLogging) << "Opened log database:" << file;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT rowid, app, timestamp, level, pid, tid, category, message FROM log "
                                     "ORDER BY timestamp asc;"));
        if (!data::LogWriteWorker::execLogged(query)) {
            qCCritical(lcLogging) << "Could not get logs from db";
            return {};
        }
        while (query.next()) {
            const QString time =
                    QDateTime::fromMSecsSinceEpoch(util::integerOf<qint64>(query.value(2), 0, util::Fraction::Truncate))
                            .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
            lines.append(QStringLiteral("[%1] [%2] [%3] [P%4] [T%5] [%6] [%7] %8\n")
                                 .arg(time, query.value(0).toString(), query.value(1).toString(),
                                      query.value(4).toString(), query.value(5).toString(),
                                      levelName(query.value(3).toInt()), query.value(6).toString(),
                                      query.value(7).toString().trimmed()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}

} // namespace service::log
