// The chat service on a real client against the test server: received chat
// traffic of the replay and of live operation, the queue of rows written
// while offline with the server's answers, withheld answers and refusals,
// deletions, reactions, markers and typing events.
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "../connection/clientfixture.h"
#include "chat.pb.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/resource.h"
#include "data/rosteritem.h"
#include "data/rosterlist.h"
#include "eventwait.h"
#include "lighttpdprocess.h"
#include "proto/timestamps.h"
#include "service/contacts/contactservice.h"
#include "service/store/rolestore.h"
#include "systemtruststore.h"
#include "testcertificates.h"
#include "util/abstractdispatcher.h"
#include "util/clock.h"
#include "util/filetransferinfo.h"

using data::Account;
using data::ChatMessage;
using vx::proto::event::Event;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

constexpr int ReplayCount = 6;
const qint64 BaseTime = 1735689600; // 2025-01-01
const QString Me = QStringLiteral("users/user-42");
const QString Maria = QStringLiteral("users/user-7");
const QString Tom = QStringLiteral("users/user-8");

void fillText(Event &event, quint64 number, const QString &source, const QString &target, const QString &text)
{
    event.set_name(QStringLiteral("events/event-%1").arg(number).toStdString());
    event.set_source(source.toStdString());
    event.set_target(target.toStdString());
    *event.mutable_update_time() = vx::proto::timestampFromMSecs((BaseTime + qint64(number)) * 1000);
    event.mutable_payload()->mutable_chat_textmessage()->set_message(text.toStdString());
}

QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The outbox's clocks as a test moves them: the wall clock shifted from the
// computer's, the steady clock the computer's.
class MovedClock : public util::Clock
{
public:
    qint64 wallMs() const override { return util::Clock::system()->wallMs() + wallShiftMs; }
    qint64 steadyMs() const override { return util::Clock::system()->steadyMs(); }

    qint64 wallShiftMs = 0;
};

bool isConnected(int state)
{
    return state == Account::ConnectionSyncing || state == Account::ConnectionFastForward
           || state == Account::ConnectionLoss;
}

} // namespace

class TstChatService : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    service::ChatService *m_service = nullptr;
    bool m_contactsInitialized = false;
    bool m_offline = false;
    QSqlDatabase m_db;
    quint64 m_next = 1000;

    // The upload server: lighttpd over TLS with a script that accepts a
    // multipart body only when it has the part "file".
    QTemporaryDir m_webDir;
    QProcess m_lighttpd;
    quint16 m_webPort = 0;
    QString m_assetFailure;
    int m_assetRequests = 0;
    // Where uploads go instead when set: a server that accepts and then
    // stays silent.
    quint16 m_silentPort = 0;

    // How the server answers the queue's requests.
    bool m_withhold = false;
    QString m_textFailure;
    int m_deleteOutcome = vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS;
    QString m_deleteFailure;
    // The texts of the send requests in the order they came, and whether
    // the client waited for the answer to the one before.
    QStringList m_sentTexts;
    QStringList m_log;

    // Texts of the user in the server's log by event number, with the time
    // the server stored them; the other events are Maria's texts.
    QHash<quint64, std::pair<QString, qint64>> m_ownCopies;

    data::Conversation *conversation() const { return m_client.account()->conversation(); }

    void serveLog()
    {
        m_client.server.setEventGenerator([this](quint64 number, Event &event) {
            const auto own = m_ownCopies.constFind(number);
            if (own == m_ownCopies.cend()) {
                fillText(event, number, Maria, Me, QStringLiteral("replayed %1").arg(number));
                return;
            }
            fillText(event, number, Me, Maria, own->first);
            *event.mutable_update_time() = vx::proto::timestampFromMSecs(own->second);
        });
    }

    // The server stores a text of the user to Maria after every event the
    // client has seen, dated `atMs` (now by default): it comes with the next
    // replay and, with `live`, at once to the client.
    QString storeOwnCopy(const QString &text, bool live, qint64 atMs = 0)
    {
        // After every event the client has seen.
        const QString seen =
                m_client.get<service::SettingsStore>()->value(QStringLiteral("eventsEvent~lastCached")).toString();
        m_next = qMax(m_next, seen.section(QLatin1Char('-'), -1).toULongLong());
        const quint64 number = ++m_next;
        m_ownCopies.insert(number, {text, atMs ? atMs : QDateTime::currentMSecsSinceEpoch()});
        m_client.server.setEventCount(number);
        if (live)
            pushEvents({m_client.server.eventAt(number)});
        return QStringLiteral("events/event-%1").arg(number);
    }

    // Back to the log of the start, once a test that stored own texts ends.
    auto restoreLog()
    {
        return qScopeGuard([this, count = m_client.server.eventCount()] {
            m_client.server.setHandler([this](const ClientMessage &msg) { return answer(msg); });
            m_client.server.setEventCount(count);
            m_ownCopies.clear();
            service::ChatService::setResendHold(3000);
        });
    }

    QStringList sentRowsOf(const QString &text) { return rows(QStringLiteral("content = '%1'").arg(text)); }

    QStringList rows(const QString &where)
    {
        QStringList found;
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("SELECT event_id, type, content FROM chatmessage WHERE %1 ORDER BY tmstmp, id")
                                .arg(where)))
            return {QStringLiteral("query failed")};
        while (query.next())
            found << QStringLiteral("%1|%2|%3")
                             .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString());
        return found;
    }

    qint64 timeOf(const QString &eventId)
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("SELECT tmstmp FROM chatmessage WHERE event_id = ?"));
        query.addBindValue(eventId);
        return query.exec() && query.next() ? query.value(0).toLongLong() : -1;
    }

    void pushEvents(const QList<Event> &events)
    {
        ServerMessage live;
        for (const Event &event : events)
            *live.mutable_eventsevent()->add_events() = event;
        m_client.server.push(live);
    }

    Event liveText(const QString &source, const QString &target, const QString &text)
    {
        Event event;
        fillText(event, ++m_next, source, target, text);
        return event;
    }

    void goOffline()
    {
        m_client.server.stopListening();
        m_offline = true;
        m_client.server.dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(!isConnected(m_client.state()), 30000);
    }

    bool goOnline()
    {
        if (m_offline && !m_client.server.listenAgain())
            return false;
        m_offline = false;
        return m_client.waitOnline(60000);
    }

    std::optional<ServerMessage> answer(const ClientMessage &msg)
    {
        ServerMessage reply;
        switch (msg.msg_case()) {
        case ClientMessage::kGetContactListRequest:
            return std::nullopt; // the built-in contact list
        case ClientMessage::kSendMessageRequest: {
            const QString text = QString::fromStdString(msg.sendmessagerequest().textmessage().message());
            m_sentTexts << text;
            m_log << QStringLiteral("request:") + text;
            if (m_withhold)
                return std::nullopt;
            if (!m_textFailure.isEmpty()) {
                reply.mutable_failure()->set_message(m_textFailure.toStdString());
                return reply;
            }
            const QString name = QStringLiteral("events/event-%1").arg(++m_next);
            reply.mutable_sendmessageresponse()->set_name(name.toStdString());
            m_log << QStringLiteral("answer:") + text;
            return reply;
        }
        case ClientMessage::kDeleteMessageRequest:
            m_log << QStringLiteral("delete:") + QString::fromStdString(msg.deletemessagerequest().name());
            if (m_withhold)
                return std::nullopt;
            if (!m_deleteFailure.isEmpty()) {
                reply.mutable_failure()->set_message(m_deleteFailure.toStdString());
                return reply;
            }
            reply.mutable_deletemessageresponse()->set_outcome(
                    vx::proto::chat::DeleteMessageResponse::Outcome(m_deleteOutcome));
            return reply;
        case ClientMessage::kCreateAssetRequest:
            ++m_assetRequests;
            m_log << QStringLiteral("asset:")
                             + QString::fromStdString(msg.createassetrequest().fileasset().display_name());
            if (!m_assetFailure.isEmpty()) {
                reply.mutable_failure()->set_message(m_assetFailure.toStdString());
                return reply;
            }
            reply.mutable_createassetresponse()->set_url(QStringLiteral("https://upload.invalid:%1/cgi/upload.sh")
                                                                 .arg(m_silentPort ? m_silentPort : m_webPort)
                                                                 .toStdString());
            return reply;
        case ClientMessage::kCreateReactionRequest:
            m_log << QStringLiteral("reaction:") + QString::fromStdString(msg.createreactionrequest().reaction());
            if (m_withhold)
                return std::nullopt;
            reply.mutable_createreactionresponse()->set_outcome(
                    vx::proto::chat::CreateReactionResponse::OUTCOME_SUCCESS);
            return reply;
        default:
            return std::nullopt;
        }
    }

private slots:
    void initTestCase()
    {
        QString error;
        const QString seed = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json");
        QVERIFY2(m_client.server.loadContacts(seed, &error), qPrintable(error));
        m_client.server.setEventCount(ReplayCount);
        // Live events and answers count on from 1000: the server knows them.
        m_client.server.setReportedLastKnown(QStringLiteral("events/event-1000000"));
        serveLog();
        m_client.server.setHandler([this](const ClientMessage &msg) { return answer(msg); });
        QVERIFY(m_client.start([this] {
            auto *roleStore = new service::store::RoleStore();
            roleStore->setPriority(100);
            m_client.registry->add(roleStore);
            auto *contacts = new service::ContactService();
            contacts->setPriority(100);
            m_client.registry->add(contacts);
            connect(contacts, &service::ContactService::contactsInitialized, this,
                    [this] { m_contactsInitialized = true; });
            m_service = m_client.get<service::ChatService>().data();
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_contactsInitialized && m_client.isOnline(), 60000);
        m_client.account()->roster()->initialize(m_client.get<service::store::RosterStore>()->loadRosterItems());
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        m_db.setDatabaseName(m_client.userDir.filePath(QStringLiteral("client.db")));
        QVERIFY(m_db.open());
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("content LIKE 'replayed %'")).size(), ReplayCount, 30000);
    }

private:
    void startWebServer()
    {
        QString error;
        QVERIFY2(makeTestCertificates(m_webDir.path(), &error), qPrintable(error));
        QVERIFY2(vxtest::trustInSystemStore(QSslCertificate::fromPath(m_webDir.filePath(QStringLiteral("ca.pem"))),
                                            &error),
                 qPrintable(error));
        QDir().mkpath(m_webDir.filePath(QStringLiteral("www/cgi")));
        QFile script(m_webDir.filePath(QStringLiteral("www/cgi/upload.sh")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(R"(body=$(head -c 400 | tr -d '\0'); cat > /dev/null
case "$body" in
*'name="file"; filename="file"'*) printf 'Status: 200 OK\r\n\r\nok' ;;
*) printf 'Status: 400 Bad Request\r\n\r\nno file part' ;;
esac
)");
        script.close();
        QVERIFY2(vxtest::startLighttpd(
                         m_lighttpd, m_webDir.filePath(QStringLiteral("lighttpd.conf")),
                         [this](quint16 port) {
                             return QStringLiteral(R"(
server.modules = ("mod_cgi", "mod_openssl")
server.document-root = "%1/www"
server.bind = "127.0.0.1"
server.port = %2
server.errorlog = "%1/error.log"
server.max-request-size = 204800
cgi.assign = (".sh" => "/bin/sh")
ssl.engine = "enable"
ssl.pemfile = "%1/server.pem"
ssl.privkey = "%1/server.key"
)")
                                     .arg(m_webDir.path())
                                     .arg(port)
                                     .toUtf8();
                         },
                         &m_webPort, &error),
                 qPrintable(error));
    }

    QString writeLocalFile(const QString &name, qint64 size)
    {
        const QString path = m_webDir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        const QByteArray block(1 << 20, 'x');
        qint64 left = size;
        while (left > 0) {
            const qint64 n = qMin<qint64>(left, block.size());
            file.write(block.constData(), n);
            left -= n;
        }
        return path;
    }

    util::FileTransferInfo infoFor(const QString &path, const QString &target)
    {
        util::FileTransferInfo info;
        info.localFilePath = path;
        info.sanitizedFileName = QFileInfo(path).fileName();
        info.fileSize = QFileInfo(path).size();
        info.targetName = target;
        return info;
    }

    QStringList temporaryCopies() const
    {
        return QDir(m_client.userDir.path()).entryList({QStringLiteral("tmp~*")}, QDir::Files);
    }

private slots:
    void fileIsUploadedAsTheFormPartFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::newRow("3 MiB") << QStringLiteral("report.pdf") << qint64(3 << 20);
        QTest::newRow("100 MiB, the largest accepted") << QStringLiteral("largest.bin") << qint64(104857600);
    }

    void fileIsUploadedAsTheFormPartFile()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        if (m_lighttpd.state() != QProcess::Running)
            startWebServer();
        m_client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
        QSignalSpy progress(m_service, &service::ChatService::fileAssetTransferProgressChanged);
        const QString path = writeLocalFile(name, size);
        m_service->sendFile(infoFor(path, Maria));
        QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("asset:") + name), 20000);
        // Uploaded: a shared file under its temporary id until the server's
        // event replaces it; the temporary copy is gone.
        const QString uploaded =
                QStringLiteral(
                        "type = 3 AND event_id LIKE 'tmp/message-%' AND json_extract(content, '$.displayName') = '%1'")
                        .arg(name);
        QVERIFY(vxtest::runUntil([&] { return rows(uploaded).size() == 1; }, 120000));
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 6")).isEmpty(), 10000);
        QVERIFY(temporaryCopies().isEmpty());
        QVERIFY(!progress.isEmpty());
        float highest = 0.0f;
        for (const auto &report : progress) {
            const float value = report.at(1).toFloat();
            QVERIFY2(value >= 0.0f && value <= 1.0f, qPrintable(QString::number(value)));
            highest = qMax(highest, value);
        }
        // The whole body went: the reports reached its end.
        QVERIFY2(highest >= 0.99f, qPrintable(QString::number(highest)));
        QCOMPARE(progress.last().at(1).toFloat(), 0.0f);
        QFile::remove(path);
    }

    void refusedFilesLeaveNoRowNorCopy_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("requested");
        QTest::newRow("one byte too large")
                << qint64(104857601) << QString() << QStringLiteral("Can't send file, it's too large") << false;
        QTest::newRow("limit reached") << qint64(10) << QStringLiteral("limit reached")
                                       << QStringLiteral("Can't send file, server reached limit") << true;
        QTest::newRow("forbidden") << qint64(10) << QStringLiteral("forbidden")
                                   << QStringLiteral("You are not allowed to send a file") << true;
    }

    void refusedFilesLeaveNoRowNorCopy()
    {
        QFETCH(qint64, size);
        QFETCH(QString, failure);
        QFETCH(QString, toast);
        QFETCH(bool, requested);
        m_assetFailure = failure;
        QStringList toasts;
        auto connection = connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                                  [&toasts](const QLoggingCategory &, const QString &message) { toasts << message; });
        if (requested)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("createAssetRequest failed:"));
        const QString path = writeLocalFile(QStringLiteral("refused.bin"), requested ? size : 1);
        util::FileTransferInfo info = infoFor(path, Maria);
        info.fileSize = size;
        const int before = m_assetRequests;
        m_service->sendFile(info);
        QTRY_COMPARE_WITH_TIMEOUT(toasts, QStringList{toast}, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 10000);
        QCOMPARE(m_assetRequests > before, requested);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 6")).isEmpty(), 10000);
        QVERIFY(temporaryCopies().isEmpty());
        disconnect(connection);
        m_assetFailure.clear();
    }

    void deletingAFileMidUploadAbortsIt()
    {
        if (m_lighttpd.state() != QProcess::Running)
            startWebServer();
        m_client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
        QStringList toasts;
        auto connection = connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                                  [&toasts](const QLoggingCategory &, const QString &message) { toasts << message; });
        QSignalSpy progress(m_service, &service::ChatService::fileAssetTransferProgressChanged);
        const QString path = writeLocalFile(QStringLiteral("big.bin"), 100 << 20);
        m_service->sendFile(infoFor(path, Maria));
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type = 6")).size(), 1, 10000);
        const QString eventId = rows(QStringLiteral("type = 6")).value(0).section(QLatin1Char('|'), 0, 0);
        QVERIFY(!eventId.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 30000);
        std::unique_ptr<ChatMessage> message(m_client.get<service::store::ChatMessageStore>()->messageByName(eventId));
        QVERIFY(message);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("File upload failed or canceled by user: "));
        m_service->sendDeleteAsset(message.get());
        QTRY_COMPARE_WITH_TIMEOUT(toasts, QStringList{QStringLiteral("File transfer aborted")}, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("event_id = '%1'").arg(eventId)).isEmpty(), 10000);
        QVERIFY(temporaryCopies().isEmpty());
        disconnect(connection);
    }

    // A stalled upload ends after the time without bytes and frees the
    // queue; while it runs, a reconnect does not send its row again.
    void stalledUploadEndsAndIsNotSentTwiceOnReconnect()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        m_silentPort = silent.serverPort();
        m_client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
        // Long enough to outlast the reconnect below, which starts at once
        // and reaches the queue in about 0.1 s (checked below).
        service::ChatService::setStallTimeout(5000);
        QStringList toasts;
        auto connection = connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                                  [&toasts](const QLoggingCategory &, const QString &message) { toasts << message; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("File upload failed or canceled by user: "));
        const int before = m_assetRequests;
        m_service->sendFile(infoFor(writeLocalFile(QStringLiteral("stalled.bin"), 1 << 20), Maria));
        QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 20000);
        QCOMPARE(m_assetRequests, before + 1);
        // Whether the upload still held the queue when the reconnect began
        // and when it came to the queue (syncing).
        int sendingAtConnecting = -1;
        int sendingAtSyncing = -1;
        auto watch = connect(m_client.account(), &Account::connectionStateChanged, this, [&] {
            if (m_client.state() == Account::ConnectionConnecting && sendingAtConnecting < 0)
                sendingAtConnecting = m_service->isSending() ? 1 : 0;
            if (m_client.state() == Account::ConnectionSyncing && sendingAtSyncing < 0)
                sendingAtSyncing = m_service->isSending() ? 1 : 0;
        });
        m_client.server.dropConnections();
        QVERIFY(m_client.waitReconnecting([&] { return sendingAtConnecting >= 0; }, 30000));
        QCOMPARE(sendingAtConnecting, 1);
        QVERIFY(goOnline());
        disconnect(watch);
        QCOMPARE(sendingAtSyncing, 1);
        QTRY_COMPARE_WITH_TIMEOUT(toasts, QStringList{QStringLiteral("Can't send file")}, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 10000);
        QCOMPARE(m_assetRequests, before + 1);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 6")).isEmpty(), 10000);
        QVERIFY(temporaryCopies().isEmpty());
        // The queue goes on.
        m_service->sendMessage(Maria, QStringLiteral("after the stall"));
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("content = 'after the stall' AND type = 0")).size(), 1, 20000);
        disconnect(connection);
        m_silentPort = 0;
        service::ChatService::setStallTimeout(60000);
    }

    void cleanupTestCase()
    {
        if (m_lighttpd.state() != QProcess::NotRunning) {
            m_lighttpd.kill();
            m_lighttpd.waitForFinished();
        }
        m_db.close();
        m_client.stop();
        util::AbstractDispatcher::setTickInterval(1000);
    }

    void init()
    {
        m_withhold = false;
        m_textFailure.clear();
        m_deleteFailure.clear();
        m_deleteOutcome = vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS;
        m_sentTexts.clear();
        m_log.clear();
        m_client.server.clearReceived();
        // Withheld answers time out after 3 s; a text without answer goes
        // again 3 s after its request.
        util::AbstractDispatcher::setTickInterval(100);
        service::ChatService::setResendHold(3000);
        if (!isConnected(m_client.state()))
            QVERIFY(goOnline());
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 30000);
    }

    // The length rule the chat view asks before sending, at its edges; a
    // text is counted as the view counts it, in UTF-16 code units.
    void textLengthRuleAtItsEdges_data()
    {
        const QString emoji = QStringLiteral("\U0001F600"); // two code units
        const QString accented = QStringLiteral("e\u0301"); // e and a combining acute
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("limit - 1") << QString(1499, QLatin1Char('a')) << true;
        QTest::newRow("limit") << QString(1500, QLatin1Char('a')) << true;
        QTest::newRow("limit + 1") << QString(1501, QLatin1Char('a')) << false;
        QTest::newRow("emoji up to the limit") << emoji.repeated(750) << true;
        QTest::newRow("an emoji over the limit by one unit") << QString(1499, QLatin1Char('a')) + emoji << false;
        QTest::newRow("750 emoji and a letter") << emoji.repeated(750) + QLatin1Char('a') << false;
        QTest::newRow("umlaut in one code unit") << QString(1500, QChar(0x00FC)) << true;
        QTest::newRow("combining accents up to the limit") << accented.repeated(750) << true;
        QTest::newRow("combining accents over the limit") << accented.repeated(750) + QLatin1Char('e') << false;
    }

    void textLengthRuleAtItsEdges()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(service::ChatService::MaxTextLength, 1500);
        QCOMPARE(service::ChatService::fitsTextLength(text), fits);
    }

    void liveBatchRefreshesOnceDropsTypistAndLeavesNoDeletedRow()
    {
        const auto maria = m_client.account()->roster()->find(Maria);
        QVERIFY(maria);
        conversation()->setActiveParticipant(maria);
        QSignalSpy refreshed(m_service, &service::ChatService::messagesRefreshed);
        QSignalSpy counters(conversation(), &data::Conversation::unreadCountersChanged);
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 1, 10000); // opening the conversation
        refreshed.clear();

        ServerMessage typing;
        typing.mutable_typingevent()->set_source(Maria.toStdString());
        typing.mutable_typingevent()->set_target(Me.toStdString());
        m_client.server.push(typing);
        QTRY_COMPARE_WITH_TIMEOUT(conversation()->typingParticipantNames().size(), 1, 10000);

        // A text, a text deleted in the same batch and a file without
        // thumbnail whose preview gives one.
        Event kept = liveText(Maria, Me, QStringLiteral("kept"));
        Event gone = liveText(Maria, Me, QStringLiteral("gone"));
        Event deletion;
        deletion.set_name(QStringLiteral("events/event-%1").arg(++m_next).toStdString());
        deletion.set_source(Maria.toStdString());
        deletion.set_target(Me.toStdString());
        deletion.mutable_payload()->mutable_chat_deletedmessage()->set_name(gone.name());
        Event file;
        file.set_name(QStringLiteral("events/event-%1").arg(++m_next).toStdString());
        file.set_source(Maria.toStdString());
        file.set_target((Me + QStringLiteral("/assets")).toStdString());
        file.mutable_payload()->mutable_asset_fileasset()->set_display_name("plan.jpg");
        file.mutable_payload()->mutable_asset_fileasset()->set_preview(jpeg(320, 200).toStdString());
        pushEvents({kept, gone, deletion, file});

        QTRY_COMPARE_WITH_TIMEOUT(
                rows(QStringLiteral("event_id = '%1'").arg(QString::fromStdString(kept.name()))).size(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, 10000);
        QVERIFY(rows(QStringLiteral("event_id = '%1'").arg(QString::fromStdString(gone.name()))).isEmpty());
        const QStringList files = rows(QStringLiteral("event_id = '%1'").arg(QString::fromStdString(file.name())));
        QCOMPARE(files.size(), 1);
        const QJsonObject content =
                QJsonDocument::fromJson(files.first().section(QLatin1Char('|'), 2).toUtf8()).object();
        QVERIFY(!content.value(QStringLiteral("thumbnail")).toString().isEmpty());
        QCOMPARE(content.value(QStringLiteral("displayName")).toString(), QStringLiteral("plan.jpg"));
        QVERIFY(conversation()->typingParticipantNames().isEmpty());
        QVERIFY(counters.count() >= 1);
        // One burst, one re-query.
        QTest::qWait(300);
        QCOMPARE(refreshed.count(), 1);
        conversation()->setActiveParticipant({});
    }

    void offlineTextsLeaveInTypingOrderAfterReconnect()
    {
        goOffline();
        QSignalSpy finished(m_service, &service::ChatService::finishedOfflineMessageTransmission);
        // The event stream asks for the events again once everything
        // written offline is sent: the server's log has the texts now.
        QObject watch;
        int eventRequests = 0;
        int eventRequestsAtFinish = -1;
        connect(&m_client.server, &vxtest::TestServer::messageReceived, &watch,
                [&eventRequests](const ClientMessage &msg) {
                    if (msg.msg_case() == ClientMessage::kGetEventsRequest)
                        ++eventRequests;
                });
        connect(m_service, &service::ChatService::finishedOfflineMessageTransmission, &watch,
                [this, &eventRequests, &eventRequestsAtFinish] {
                    m_log << QStringLiteral("finished");
                    eventRequestsAtFinish = eventRequests;
                });
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        m_service->sendMessage(Maria, QStringLiteral("first"));
        m_service->sendMessage(Maria, QStringLiteral("second"));
        // A conversation without any row: its first text is dated now, not
        // at the start of the epoch.
        m_service->sendMessage(Tom, QStringLiteral("to tom"));
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type = 5")).size(), 3, 10000);
        const QString firstId = rows(QStringLiteral("content = 'first'")).value(0).section(QLatin1Char('|'), 0, 0);
        const QString secondId = rows(QStringLiteral("content = 'second'")).value(0).section(QLatin1Char('|'), 0, 0);
        const QString tomId = rows(QStringLiteral("content = 'to tom'")).value(0).section(QLatin1Char('|'), 0, 0);
        QVERIFY(firstId.startsWith(QLatin1String("tmp/message-")));
        // Typing order within the conversation, at least a second apart.
        QVERIFY(timeOf(secondId) - timeOf(firstId) >= 1000);
        QVERIFY(timeOf(firstId) >= before - 1000);
        QVERIFY(timeOf(tomId) >= before - 1000);
        QVERIFY(m_sentTexts.isEmpty());

        QVERIFY(goOnline());
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 5")).isEmpty(), 30000);
        QCOMPARE(m_sentTexts.size(), 3);
        QVERIFY(m_sentTexts.indexOf(QStringLiteral("first")) < m_sentTexts.indexOf(QStringLiteral("second")));
        // One at a time: each request after the answer to the one before,
        // and the replication starts after the last answer.
        for (int i = 0; i < 3; ++i) {
            const QString text = m_log.value(2 * i).section(QLatin1Char(':'), 1);
            QCOMPARE(m_log.value(2 * i), QStringLiteral("request:") + text);
            QCOMPARE(m_log.value(2 * i + 1), QStringLiteral("answer:") + text);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("finished")), 10000);
        QCOMPARE(m_log.indexOf(QStringLiteral("finished")), 6);
        QTRY_VERIFY_WITH_TIMEOUT(eventRequests > eventRequestsAtFinish, 10000);
        const QStringList confirmed = rows(QStringLiteral("content IN ('first', 'second')"));
        QCOMPARE(confirmed.size(), 2);
        for (const QString &row : confirmed) {
            QVERIFY(row.startsWith(QLatin1String("events/event-")));
            QCOMPARE(row.section(QLatin1Char('|'), 1, 1), QStringLiteral("0"));
        }
    }

    void queuedRowsSurviveAResynchronisation()
    {
        goOffline();
        m_service->sendMessage(Maria, QStringLiteral("across resync"));
        std::unique_ptr<ChatMessage> message(
                m_client.get<service::store::ChatMessageStore>()->messageByName(QStringLiteral("events/event-2")));
        QVERIFY(message);
        m_service->sendEmojiReaction(message.get(), QStringLiteral("🎉"), false);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type IN (5, 12)")).size(), 2, 10000);
        m_client.get<service::StoreService>()->clearCacheTables();
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("1")).isEmpty(), 10000);
        QVERIFY(goOnline());
        QTRY_VERIFY_WITH_TIMEOUT(m_sentTexts.contains(QStringLiteral("across resync")), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("reaction:🎉")), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("content = 'across resync' AND type = 0")).size(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type IN (5, 6, 7, 10, 12)")).isEmpty(), 30000);
        QSqlQuery pending(m_db);
        QVERIFY(pending.exec(QStringLiteral("SELECT count(*) FROM pendingchat")) && pending.next());
        QCOMPARE(pending.value(0).toInt(), 0);
        // The replay brings the cached rows back.
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("content LIKE 'replayed %'")).size(), ReplayCount, 30000);
    }

    void queueStepSendsNothingOutsideConnectedStates_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("emits");
        QTest::newRow("handshake") << int(Account::ConnectionHandShake) << false;
        QTest::newRow("no replication") << int(Account::ConnectionNoEventReplication) << false;
        QTest::newRow("syncing") << int(Account::ConnectionSyncing) << true;
        QTest::newRow("fast forward") << int(Account::ConnectionFastForward) << false;
    }

    void queueStepSendsNothingOutsideConnectedStates()
    {
        QFETCH(int, state);
        QFETCH(bool, emits);
        Account *account = m_client.account();
        const auto saved = account->currentConnectionState();
        QSignalSpy finished(m_service, &service::ChatService::finishedOfflineMessageTransmission);
        // Only the queue reads the state: the other services stay out.
        const bool blocked = account->blockSignals(true);
        account->setConnectionState(Account::ConnectionStateEnum(state));
        m_service->sendOldestOfflineChatMessage();
        account->setConnectionState(saved);
        account->blockSignals(blocked);
        QCOMPARE(finished.count(), emits ? 1 : 0);
    }

    // A text whose answer does not come may be on the server already: the
    // client gives the session up, and the next one's replay shows it is not
    // there; only then it goes again, and is confirmed.
    void unansweredRequestKeepsItsRowAndIsSentAgain()
    {
        m_withhold = true;
        m_service->sendMessage(Maria, QStringLiteral("withheld"));
        QTRY_VERIFY_WITH_TIMEOUT(m_sentTexts.size() >= 1, 20000);
        // The dispatcher gives up: the flag goes, the row stays queued.
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 20000);
        QCOMPARE(rows(QStringLiteral("type = 5 AND content = 'withheld'")).size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!isConnected(m_client.state()), 20000);
        m_withhold = false;
        QCOMPARE(m_sentTexts.size(), 1);
        QVERIFY(m_client.waitOnline(60000));
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 0 AND content = 'withheld'")).size() == 1, 30000);
        QCOMPARE(m_sentTexts.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 5")).isEmpty(), 10000);
    }

    // The server takes a text and its answer is lost: the text reaches the
    // server once, whether the server's echo of it comes live, only with
    // the next session's replay, or not at all because the server lost the
    // text itself (then it goes once more).
    void aTextWhoseAnswerIsLostReachesTheServerOnce_data()
    {
        QTest::addColumn<int>("echo"); // 0 live, 1 in the replay only, 2 none: the server lost it
        QTest::addColumn<int>("requests");
        QTest::newRow("echo live") << 0 << 1;
        QTest::newRow("echo in the replay") << 1 << 1;
        QTest::newRow("text lost") << 2 << 2;
    }

    void aTextWhoseAnswerIsLostReachesTheServerOnce()
    {
        QFETCH(int, echo);
        QFETCH(int, requests);
        const QString text = QStringLiteral("once %1").arg(echo);
        int stored = 0;
        // The server's event log: the replay brings the texts it stored.
        const quint64 replayed = m_client.server.eventCount();
        quint64 storedAs = 0;
        qint64 storedAtMs = 0;
        // The server's copy of the text is dated when it was stored.
        const auto echoOf = [&] {
            Event event;
            fillText(event, storedAs, Me, Maria, text);
            *event.mutable_update_time() = vx::proto::timestampFromMSecs(storedAtMs);
            return event;
        };
        m_client.server.setEventGenerator([&](quint64 number, Event &event) {
            if (number == storedAs)
                event = echoOf();
            else
                fillText(event, number, Maria, Me, QStringLiteral("replayed %1").arg(number));
        });
        const auto restore = qScopeGuard([this, replayed] {
            m_client.server.setHandler([this](const ClientMessage &msg) { return answer(msg); });
            m_client.server.setEventCount(replayed);
            serveLog();
        });
        bool lose = echo == 2;
        m_client.server.setHandler([&, this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kSendMessageRequest)
                return answer(msg);
            m_sentTexts << QString::fromStdString(msg.sendmessagerequest().textmessage().message());
            if (lose) { // neither stored nor answered
                lose = false;
                return std::nullopt;
            }
            ++stored;
            // After every event the client has seen, live ones included.
            storedAs = ++m_next;
            storedAtMs = QDateTime::currentMSecsSinceEpoch();
            m_client.server.setEventCount(storedAs);
            if (echo == 0)
                pushEvents({echoOf()});
            if (stored > 1 || echo == 2) { // the copy after a lost one is answered
                ServerMessage reply;
                reply.mutable_sendmessageresponse()->set_name(
                        QStringLiteral("events/event-%1").arg(storedAs).toStdString());
                return reply;
            }
            return std::nullopt;
        });

        m_service->sendMessage(Maria, text);
        QTRY_VERIFY_WITH_TIMEOUT(m_sentTexts.size() >= 1, 20000);
        if (echo != 0) {
            // No answer, no echo: the session is given up.
            QTRY_VERIFY_WITH_TIMEOUT(!isConnected(m_client.state()), 20000);
            QVERIFY(m_client.waitOnline(60000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type = 0 AND content = '%1'").arg(text)).size(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 5")).isEmpty(), 30000);
        // Confirmed and out of the queue: nothing is left to send again.
        QVERIFY(m_client.waitOnline(60000));
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 30000);
        QCOMPARE(m_sentTexts.size(), requests);
        QCOMPARE(stored, 1);
        QCOMPARE(rows(QStringLiteral("content = '%1'").arg(text)).size(), 1);
        QCOMPARE(rows(QStringLiteral("content = '%1'").arg(text)).value(0).section(QLatin1Char('|'), 0, 0),
                 QStringLiteral("events/event-%1").arg(storedAs));
    }

    // A text whose answer is lost is held until the server's log shows
    // whether it has it; a text typed while the client reconnects queues
    // behind it. Once the held one is settled by its echo, in the replay or
    // live afterwards, the queued one goes too: each reaches the server
    // once.
    void aTextQueuedBehindAHeldOneLeavesOnceTheHeldOneIsSettled_data()
    {
        QTest::addColumn<bool>("echoLive"); // else in the replay
        QTest::newRow("echo in the replay") << false;
        QTest::newRow("echo live after the replay") << true;
    }

    void aTextQueuedBehindAHeldOneLeavesOnceTheHeldOneIsSettled()
    {
        QFETCH(bool, echoLive);
        const auto restore = restoreLog();
        // Long enough that only the echo can settle the held text.
        service::ChatService::setResendHold(60000);
        const QString held = QStringLiteral("held %1").arg(echoLive);
        const QString queued = QStringLiteral("queued %1").arg(echoLive);
        QHash<QString, QString> storedAs;
        m_client.server.setHandler([&, this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kSendMessageRequest)
                return answer(msg);
            const QString text = QString::fromStdString(msg.sendmessagerequest().textmessage().message());
            m_sentTexts << text;
            if (text == held)
                return std::nullopt; // stored below, the answer lost
            storedAs.insert(text, storeOwnCopy(text, true));
            ServerMessage reply;
            reply.mutable_sendmessageresponse()->set_name(storedAs.value(text).toStdString());
            return reply;
        });

        m_service->sendMessage(Maria, held);
        QTRY_VERIFY_WITH_TIMEOUT(m_sentTexts.contains(held), 20000);
        // The link the session gives up on cannot be replaced for now.
        m_client.server.stopListening();
        m_offline = true;
        QTRY_VERIFY_WITH_TIMEOUT(!isConnected(m_client.state()), 20000);
        m_service->sendMessage(Maria, queued);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type = 5")).size(), 2, 10000);
        if (!echoLive)
            storedAs.insert(held, storeOwnCopy(held, false));
        QVERIFY(goOnline());
        if (echoLive) {
            // Back and caught up: both wait for the held one.
            QVERIFY(rows(QStringLiteral("type = 0 AND content = '%1'").arg(held)).isEmpty());
            QCOMPARE(m_sentTexts, QStringList{held});
            storedAs.insert(held, storeOwnCopy(held, true));
        }

        QTRY_COMPARE_WITH_TIMEOUT(sentRowsOf(queued),
                                  QStringList{storedAs.value(queued) + QStringLiteral("|0|") + queued}, 30000);
        QCOMPARE(sentRowsOf(held), QStringList{storedAs.value(held) + QStringLiteral("|0|") + held});
        QCOMPARE(m_sentTexts, (QStringList{held, queued}));
        QVERIFY(rows(QStringLiteral("type = 5")).isEmpty());
    }

    // A server that stores a text only after the client gave up waiting:
    // the text is not sent again before the server could have stored it,
    // so it is stored once. A text the server stores twice after all (once
    // for each request) is shown once, whether the first copy comes after
    // the answer to the second request or before it.
    void aLateServerStoresTheTextOnceAndASecondCopyIsShownOnce_data()
    {
        QTest::addColumn<int>("firstCopy"); // 0 within the hold, 1 after the second answer, 2 before it
        QTest::addColumn<int>("requests");
        QTest::newRow("stored within the hold") << 0 << 1;
        QTest::newRow("stored after the hold, after the second answer") << 1 << 2;
        QTest::newRow("stored after the hold, before the second answer") << 2 << 2;
    }

    void aLateServerStoresTheTextOnceAndASecondCopyIsShownOnce()
    {
        QFETCH(int, firstCopy);
        QFETCH(int, requests);
        const auto restore = restoreLog();
        service::ChatService::setResendHold(firstCopy == 0 ? 60000 : 3000);
        const QString text = QStringLiteral("late %1").arg(firstCopy);
        QStringList copies;
        m_client.server.setHandler([&, this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kSendMessageRequest)
                return answer(msg);
            m_sentTexts << QString::fromStdString(msg.sendmessagerequest().textmessage().message());
            if (m_sentTexts.size() == 1)
                return std::nullopt; // stored late, never answered
            if (firstCopy == 2)
                copies << storeOwnCopy(text, true);
            copies << storeOwnCopy(text, true);
            ServerMessage reply;
            reply.mutable_sendmessageresponse()->set_name(copies.last().toStdString());
            return reply;
        });

        m_service->sendMessage(Maria, text);
        QTRY_VERIFY_WITH_TIMEOUT(m_sentTexts.size() == 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!isConnected(m_client.state()), 20000);
        QVERIFY(m_client.waitOnline(60000));
        if (firstCopy == 0) {
            // The replay of the next session has no copy yet: the text
            // waits, and the server's late copy settles it.
            QCOMPARE(sentRowsOf(text).value(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("5"));
            copies << storeOwnCopy(text, true);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_sentTexts.size(), 2, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 5")).isEmpty(), 30000);
            if (firstCopy == 1)
                copies.prepend(storeOwnCopy(text, true));
            QTRY_COMPARE_WITH_TIMEOUT(m_client.server.eventCount(), m_next, 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 5")).isEmpty(), 30000);
        // Every copy has reached the client; it shows one.
        const QString last = QStringLiteral("events/event-%1").arg(m_next);
        QTRY_VERIFY_WITH_TIMEOUT(
                m_client.get<service::SettingsStore>()->value(QStringLiteral("eventsEvent~lastCached")).toString()
                        == last,
                30000);
        QCOMPARE(copies.size(), firstCopy == 0 ? 1 : 2);
        const QStringList shown = sentRowsOf(text);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(copies.contains(shown.first().section(QLatin1Char('|'), 0, 0)), qPrintable(shown.first()));
        QCOMPARE(shown.first().section(QLatin1Char('|'), 1, 1), QStringLiteral("0"));
        QCOMPARE(m_sentTexts.size(), requests);
    }

    // A text of the user's from another machine with the same words, sent
    // before this client's request left, is not the server's copy of it:
    // the text that the server lost goes again and both are shown.
    void aLookAlikeFromBeforeTheRequestDoesNotConfirmALostText()
    {
        const auto restore = restoreLog();
        const QString text = QStringLiteral("ok");
        QStringList copies;
        m_client.server.setHandler([&, this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kSendMessageRequest)
                return answer(msg);
            m_sentTexts << QString::fromStdString(msg.sendmessagerequest().textmessage().message());
            if (m_sentTexts.size() == 1)
                return std::nullopt; // lost: neither stored nor answered
            copies << storeOwnCopy(text, true);
            ServerMessage reply;
            reply.mutable_sendmessageresponse()->set_name(copies.last().toStdString());
            return reply;
        });
        goOffline();
        m_service->sendMessage(Maria, text);
        // Sent from the other machine a minute before this client is back.
        const QString other = storeOwnCopy(text, false, QDateTime::currentMSecsSinceEpoch() - 60000);
        QVERIFY(goOnline());
        QTRY_VERIFY_WITH_TIMEOUT(!m_sentTexts.isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_sentTexts.size(), 2, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 5")).isEmpty(), 30000);
        QStringList shown;
        for (const QString &row : sentRowsOf(text))
            shown << row.section(QLatin1Char('|'), 0, 1);
        shown.sort();
        QStringList expected{other + QStringLiteral("|0"), copies.value(0) + QStringLiteral("|0")};
        expected.sort();
        QCOMPARE(shown, expected);
    }

    // A text without answer is held for its hold as the steady clock counts
    // it: the wall clock set back an hour, while the client runs or while it
    // is ended (the stored send time then lies in the clock's future), holds
    // neither it nor a text typed behind it for that hour.
    void aClockSetBackHoldsAnUnansweredTextOnlyForItsHold_data()
    {
        QTest::addColumn<bool>("whileEnded");
        QTest::newRow("set back while running") << false;
        QTest::newRow("set back while ended") << true;
    }

    void aClockSetBackHoldsAnUnansweredTextOnlyForItsHold()
    {
        QFETCH(bool, whileEnded);
        const auto restore = restoreLog();
        MovedClock clock;
        m_service->setClock(&clock);
        const auto computerClock = qScopeGuard([this] { m_service->setClock(util::Clock::system()); });
        const QString held = QStringLiteral("held across the clock %1").arg(whileEnded);
        const QString behind = QStringLiteral("typed behind %1").arg(whileEnded);
        m_client.server.setHandler([&, this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kSendMessageRequest)
                return answer(msg);
            const QString text = QString::fromStdString(msg.sendmessagerequest().textmessage().message());
            m_sentTexts << text;
            if (text == held && m_sentTexts.count(held) == 1)
                return std::nullopt; // lost: neither stored nor answered
            ServerMessage reply;
            reply.mutable_sendmessageresponse()->set_name(storeOwnCopy(text, true).toStdString());
            return reply;
        });

        m_service->sendMessage(Maria, held);
        QTRY_VERIFY_WITH_TIMEOUT(m_sentTexts.contains(held), 20000);
        if (whileEnded) {
            goOffline();
            // The client ended, the clock set back an hour, the client
            // started: its chat store opens again.
            QSqlQuery moved(m_db);
            QVERIFY(moved.exec(QStringLiteral("UPDATE unconfirmedtext SET first_sent = first_sent + 3600000,"
                                              " last_sent = last_sent + 3600000 WHERE body = '%1'")
                                       .arg(held)));
            QCOMPARE(moved.numRowsAffected(), 1);
            emit m_client.account()->storeStateChanged();
            m_service->sendMessage(Maria, behind);
            QVERIFY(goOnline());
        } else {
            clock.wallShiftMs = -3600000;
            m_service->sendMessage(Maria, behind);
        }

        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type = 5")), QStringList(), 60000);
        QCOMPARE(m_sentTexts, (QStringList{held, held, behind}));
        QCOMPARE(sentRowsOf(held).size(), 1);
        QCOMPARE(sentRowsOf(behind).size(), 1);
    }

    // The server's copy of a held text is dated by the server's clock: it is
    // set against the text's requests in the server's time, learnt from the
    // copy of a text answered at once, or, for the first text of a session,
    // from the frames the server dated as it sent them since the client
    // connected (the contacts' changes of the synchronisation; the report of
    // the session, which comes before a text written offline goes). A server
    // that stores the held text late (a minute after its request) or at once
    // but answers too late (the answer lost with the session) has it once,
    // and the client shows it once, whether the client's clock is behind,
    // equal or ahead.
    void theCopyOfAHeldTextSettlesItWhateverTheClientsClock_data()
    {
        QTest::addColumn<qint64>("skewMs"); // the client's clock less the server's
        QTest::addColumn<int>("before"); // 0 a text answered at once, 1 a new session, 2 written offline
        QTest::addColumn<qint64>("storedAfterMs");
        QTest::newRow("client 5 min behind") << qint64(-300000) << 0 << qint64(60000);
        QTest::newRow("clocks equal") << qint64(0) << 0 << qint64(60000);
        QTest::newRow("client 5 min ahead") << qint64(300000) << 0 << qint64(60000);
        QTest::newRow("client 5 min behind, first text") << qint64(-300000) << 1 << qint64(0);
        QTest::newRow("client 5 min ahead, first text") << qint64(300000) << 1 << qint64(0);
        QTest::newRow("client 5 min ahead, first text written offline") << qint64(300000) << 2 << qint64(0);
    }

    void theCopyOfAHeldTextSettlesItWhateverTheClientsClock()
    {
        QFETCH(qint64, skewMs);
        QFETCH(int, before);
        QFETCH(qint64, storedAfterMs);
        const auto restore = restoreLog();
        // Long enough that only the copy can settle the held text.
        service::ChatService::setResendHold(90000);
        MovedClock clock;
        clock.wallShiftMs = skewMs;
        m_service->setClock(&clock);
        const auto computerClock = qScopeGuard([this] { m_service->setClock(util::Clock::system()); });
        const auto noSessionReports = qScopeGuard([this] { m_client.server.setIdentityState(false); });
        const QString atOnce = QStringLiteral("answered at once %1").arg(skewMs);
        const QString late = QStringLiteral("stored late %1 %2").arg(skewMs).arg(before);
        QString lateCopy;
        m_client.server.setHandler([&, this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kSendMessageRequest)
                return answer(msg);
            const QString text = QString::fromStdString(msg.sendmessagerequest().textmessage().message());
            m_sentTexts << text;
            if (text == late) {
                // Stored when the request came or a minute later, never
                // answered in time; the next session's replay brings it.
                lateCopy = storeOwnCopy(text, false, QDateTime::currentMSecsSinceEpoch() + storedAfterMs);
                return std::nullopt;
            }
            ServerMessage reply;
            reply.mutable_sendmessageresponse()->set_name(storeOwnCopy(text, true).toStdString());
            return reply;
        });

        if (before == 0) {
            m_service->sendMessage(Maria, atOnce);
            QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type = 0 AND content = '%1'").arg(atOnce)).size(), 1, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 10000);
            m_service->sendMessage(Maria, late);
        } else if (before == 1) {
            // A session that began on this clock; no text answered in it.
            goOffline();
            QVERIFY(goOnline());
            QTRY_COMPARE_WITH_TIMEOUT(m_client.state(), int(Account::ConnectionFastForward), 30000);
            m_service->sendMessage(Maria, late);
        } else {
            // Written while offline: it goes during the synchronisation,
            // before the contacts' changes come.
            goOffline();
            m_service->sendMessage(Maria, late);
            m_client.server.setIdentityState(true);
            QVERIFY(m_client.server.listenAgain());
            m_offline = false;
            QVERIFY(m_client.waitReconnecting([&] { return m_sentTexts.contains(late); }, 60000));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_sentTexts.contains(late), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!isConnected(m_client.state()), 20000);
        QVERIFY(m_client.waitOnline(60000));
        QTRY_COMPARE_WITH_TIMEOUT(sentRowsOf(late), QStringList{lateCopy + QStringLiteral("|0|") + late}, 30000);
        QCOMPARE(m_sentTexts.count(late), 1);
        if (before == 0)
            QCOMPARE(sentRowsOf(atOnce).size(), 1);
    }

    // A server slower than the hold stores both requests of a text: the
    // first one's copy settles the text, and the second one's, dated long
    // after the hold, is still taken for the second copy and not shown.
    void aSecondCopyStoredLongAfterTheHoldIsNotShown()
    {
        const auto restore = restoreLog();
        const QString text = QStringLiteral("a slow server");
        QStringList copies;
        m_client.server.setHandler([&, this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kSendMessageRequest)
                return answer(msg);
            m_sentTexts << QString::fromStdString(msg.sendmessagerequest().textmessage().message());
            if (m_sentTexts.size() == 2) // the first request, stored only now
                copies << storeOwnCopy(text, true);
            return std::nullopt; // neither answered
        });

        m_service->sendMessage(Maria, text);
        QTRY_COMPARE_WITH_TIMEOUT(m_sentTexts.size(), 2, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(sentRowsOf(text), QStringList{copies.value(0) + QStringLiteral("|0|") + text}, 30000);
        // Stored by the server well after the hold and the clocks' slack.
        copies << storeOwnCopy(text, true,
                               QDateTime::currentMSecsSinceEpoch() + service::ChatService::resendHold() + 15000);
        QTRY_COMPARE_WITH_TIMEOUT(
                m_client.get<service::SettingsStore>()->value(QStringLiteral("eventsEvent~lastCached")).toString(),
                copies.value(1), 30000);
        QCOMPARE(sentRowsOf(text), QStringList{copies.value(0) + QStringLiteral("|0|") + text});
        QCOMPARE(m_sentTexts.size(), 2);
    }

    // The length rule holds where a text is queued, not only in the view:
    // a text past the limit that reaches the chat service through the
    // conversation is refused with the view's warning and never stored.
    void aTextPastTheLengthRuleIsRefusedUnstored()
    {
        const auto maria = m_client.account()->roster()->find(Maria);
        QVERIFY(maria);
        conversation()->setActiveParticipant(maria);
        QStringList toasts;
        auto toastService = m_client.get<service::ToastService>();
        auto connection = connect(toastService.data(), &service::ToastService::warning, this,
                                  [&toasts](const QLoggingCategory &, const QString &message, const QString &tag) {
                                      toasts << message + QLatin1Char('|') + tag;
                                  });
        const auto disconnectToasts = qScopeGuard([&connection] { disconnect(connection); });
        const QString tooLong(service::ChatService::MaxTextLength + 1, QLatin1Char('x'));
        const QString longest(service::ChatService::MaxTextLength, QLatin1Char('y'));
        conversation()->sendMessage(tooLong);
        conversation()->sendMessage(longest);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type = 0 AND content = '%1'").arg(longest)).size(), 1, 20000);
        QVERIFY(rows(QStringLiteral("content = '%1'").arg(tooLong)).isEmpty());
        QCOMPARE(m_sentTexts, QStringList{longest});
        QCOMPARE(toasts, QStringList{QStringLiteral("Message text is too long, max 1500 characters!|MessageTooLong")});
    }

    // A client of an earlier version kept its texts without answer as a
    // list in the settings. The chat store's first opening takes the list
    // over and drops it, and its text stays held: it reaches the server
    // once, whether the replay brings the server's copy (which settles it)
    // or the server lost it (it goes once more after its hold). A later
    // opening finds no list and sends nothing again.
    void anUnconfirmedTextOfTheSettingsListReachesTheServerOnce_data()
    {
        QTest::addColumn<bool>("serverHasIt");
        QTest::addColumn<int>("requests");
        QTest::newRow("the server has it") << true << 0;
        QTest::newRow("the server lost it") << false << 1;
    }

    void anUnconfirmedTextOfTheSettingsListReachesTheServerOnce()
    {
        QFETCH(bool, serverHasIt);
        QFETCH(int, requests);
        const auto restore = restoreLog();
        // Long enough that only the server's copy settles a text sent a
        // second ago; the lost one went out before its hold.
        service::ChatService::setResendHold(60000);
        const QString text = QStringLiteral("from the old list %1").arg(serverHasIt);
        goOffline();
        m_service->sendMessage(Maria, text);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type = 5 AND content = '%1'").arg(text)).size(), 1, 10000);
        const QString tmpId = sentRowsOf(text).value(0).section(QLatin1Char('|'), 0, 0);
        const qint64 sentMs = QDateTime::currentMSecsSinceEpoch() - (serverHasIt ? 1000 : 61000);
        const QJsonArray list{QJsonObject{{QStringLiteral("id"), tmpId},
                                          {QStringLiteral("target"), Maria},
                                          {QStringLiteral("body"), text},
                                          {QStringLiteral("first"), double(sentMs)},
                                          {QStringLiteral("last"), double(sentMs)},
                                          {QStringLiteral("sends"), 1}}};
        auto settings = m_client.get<service::SettingsStore>();
        const QString key = QStringLiteral("chat~unconfirmedTexts");
        QVERIFY(settings->setValue(key, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))));
        // The chat store opens again, as at the start of the client.
        emit m_client.account()->storeStateChanged();

        QCOMPARE(settings->value(key).toString(), QString());
        {
            QSqlQuery kept(m_db);
            kept.prepare(QStringLiteral("SELECT target, body, last_sent, sends, stored_as FROM unconfirmedtext"
                                        " WHERE event_id = ?"));
            kept.addBindValue(tmpId);
            QVERIFY(kept.exec());
            QVERIFY(kept.next());
            QCOMPARE(kept.value(0).toString(), Maria);
            QCOMPARE(kept.value(1).toString(), text);
            QCOMPARE(kept.value(2).toLongLong(), sentMs);
            QCOMPARE(kept.value(3).toInt(), 1);
            QCOMPARE(kept.value(4).toString(), QString());
        }

        QString storedAs;
        if (serverHasIt) // stored before the earlier client ended
            storedAs = storeOwnCopy(text, false, sentMs + 500);
        QVERIFY(goOnline());
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 5")).isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 30000);
        const QStringList shown = sentRowsOf(text);
        QCOMPARE(shown.size(), 1);
        if (serverHasIt)
            QCOMPARE(shown.first(), storedAs + QStringLiteral("|0|") + text);
        else
            QVERIFY2(shown.first().startsWith(QStringLiteral("events/event-")), qPrintable(shown.first()));
        QCOMPARE(m_sentTexts.count(text), requests);
        // A second opening finds no list to take over and keeps the store's.
        emit m_client.account()->storeStateChanged();
        QCOMPARE(settings->value(key).toString(), QString());
        m_service->sendOldestOfflineChatMessage();
        QVERIFY(rows(QStringLiteral("type = 5")).isEmpty());
        QCOMPARE(m_sentTexts.count(text), requests);
    }

    void refusedTextIsDropped_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("toast");
        QTest::newRow("forbidden") << QStringLiteral("forbidden")
                                   << QStringLiteral("You are not allowed to send a message");
        QTest::newRow("other") << QStringLiteral("quota") << QStringLiteral("Can't send message");
    }

    void refusedTextIsDropped()
    {
        QFETCH(QString, failure);
        QFETCH(QString, toast);
        m_textFailure = failure;
        QStringList toasts;
        auto toastService = m_client.get<service::ToastService>();
        auto connection = connect(toastService.data(), &service::ToastService::warning, this,
                                  [&toasts](const QLoggingCategory &, const QString &message) { toasts << message; });
        // Also when a check fails: a later toast would write into the gone list.
        const auto disconnectToasts = qScopeGuard([&connection] { disconnect(connection); });
        if (failure != QLatin1String("forbidden"))
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("sendMessageRequest failed:"));
        m_service->sendMessage(Maria, QStringLiteral("refused ") + failure);
        QTRY_COMPARE_WITH_TIMEOUT(toasts, QStringList{toast}, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("content = 'refused %1'").arg(failure)).isEmpty(), 10000);
    }

    void textToNoRosterItemIsRefusedUnstored()
    {
        m_service->sendMessage(QStringLiteral("users/user-999"), QStringLiteral("nobody"));
        QVERIFY(rows(QStringLiteral("content = 'nobody'")).isEmpty());
    }

    void refusedDeletionBringsTheTextBack_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("failure");
        QTest::newRow("success") << int(vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS) << QString();
        QTest::newRow("too old") << int(vx::proto::chat::DeleteMessageResponse::OUTCOME_TOO_OLD) << QString();
        QTest::newRow("error") << int(vx::proto::chat::DeleteMessageResponse::OUTCOME_ERROR) << QString();
        QTest::newRow("failure") << 0 << QStringLiteral("no");
    }

    void refusedDeletionBringsTheTextBack()
    {
        QFETCH(int, outcome);
        QFETCH(QString, failure);
        const bool accepted = failure.isEmpty() && outcome == vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS;
        // A text of the account, on the server.
        const QString text = QStringLiteral("to delete %1").arg(QTest::currentDataTag());
        m_service->sendMessage(Maria, text);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("type = 0 AND content = '%1'").arg(text)).size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isSending(), 10000);
        const QString row = rows(QStringLiteral("content = '%1'").arg(text)).first();
        const QString eventId = row.section(QLatin1Char('|'), 0, 0);
        const qint64 time = timeOf(eventId);

        m_withhold = true;
        m_deleteOutcome = outcome;
        m_deleteFailure = failure;
        if (!failure.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("sendDeleteMessageRequest failed:"));
        std::unique_ptr<ChatMessage> message(m_client.get<service::store::ChatMessageStore>()->messageByName(eventId));
        QVERIFY(message);
        m_service->sendDeleteChatMessage(message.get());
        // Gone at once, before any answer.
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("event_id = '%1'").arg(eventId)).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("delete:") + eventId), 20000);
        const QStringList deleteRows = rows(QStringLiteral("type = 10"));
        QCOMPARE(deleteRows.size(), 1);
        // Withheld once; the answer to the attempt after the back-off decides.
        m_withhold = false;
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 10")).isEmpty(), 30000);
        const QStringList after = rows(QStringLiteral("event_id = '%1'").arg(eventId));
        if (accepted) {
            QVERIFY(after.isEmpty());
        } else {
            QCOMPARE(after, QStringList{row});
            QCOMPARE(timeOf(eventId), time);
        }
    }

    void deletingAQueuedTextRemovesItInEveryState()
    {
        goOffline();
        m_service->sendMessage(Maria, QStringLiteral("never sent"));
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("content = 'never sent'")).size(), 1, 10000);
        const QStringList queued = rows(QStringLiteral("content = 'never sent'"));
        std::unique_ptr<ChatMessage> message(m_client.get<service::store::ChatMessageStore>()->messageByName(
                queued.first().section(QLatin1Char('|'), 0, 0)));
        m_service->sendDeleteChatMessage(message.get());
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("content = 'never sent'")).isEmpty(), 10000);
        QVERIFY(goOnline());
        QVERIFY(!m_sentTexts.contains(QStringLiteral("never sent")));

        // In fast-forward too.
        m_withhold = true;
        m_service->sendMessage(Maria, QStringLiteral("in flight"));
        QTRY_VERIFY_WITH_TIMEOUT(m_sentTexts.contains(QStringLiteral("in flight")), 20000);
        m_service->sendMessage(Maria, QStringLiteral("queued behind"));
        // The client's writes reach this connection once committed.
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("content = 'queued behind'")).size(), 1, 10000);
        const QStringList behind = rows(QStringLiteral("content = 'queued behind'"));
        message.reset(m_client.get<service::store::ChatMessageStore>()->messageByName(
                behind.first().section(QLatin1Char('|'), 0, 0)));
        m_service->sendDeleteChatMessage(message.get());
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("content = 'queued behind'")).isEmpty(), 10000);
        m_withhold = false;
        // The withheld answer ends the session; the text is confirmed in
        // the next one.
        QVERIFY(m_client.waitReconnecting(
                [&] { return rows(QStringLiteral("content = 'in flight' AND type = 0")).size() == 1; }, 30000));
        QVERIFY(!m_sentTexts.contains(QStringLiteral("queued behind")));
    }

    void reactionActsLocallyAndLeavesTheQueue()
    {
        const QString target = QStringLiteral("events/event-1");
        std::unique_ptr<ChatMessage> message(m_client.get<service::store::ChatMessageStore>()->messageByName(target));
        QVERIFY(message);
        m_service->sendEmojiReaction(message.get(), QStringLiteral("👍"), false);
        QCOMPARE(message->emojiReactions().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_log.contains(QStringLiteral("reaction:👍")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 12")).isEmpty(), 20000);
        m_service->sendEmojiReaction(message.get(), QStringLiteral("👍"), true);
        QVERIFY(message->emojiReactions().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("type = 12")).isEmpty(), 20000);
    }

    void markersAndTypingCarrySourceAndTarget()
    {
        m_client.server.clearReceived();
        m_service->markAllDisplayed(Maria);
        m_service->onSendTypingEvent(Maria);
        m_service->onSendTypingEvent(QString());
        const QString group = QStringLiteral("groups/group-5");
        m_service->markAllDisplayed(group);
        QTRY_COMPARE_WITH_TIMEOUT(m_client.server.receivedOfCase(ClientMessage::kMessagesDisplayedEvent).size(), 2,
                                  10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_client.server.receivedOfCase(ClientMessage::kTypingEvent).size(), 1, 10000);
        const auto displayed = m_client.server.receivedOfCase(ClientMessage::kMessagesDisplayedEvent);
        QCOMPARE(QString::fromStdString(displayed.at(0).messagesdisplayedevent().source()), Me);
        QCOMPARE(QString::fromStdString(displayed.at(0).messagesdisplayedevent().target()), Maria);
        QCOMPARE(QString::fromStdString(displayed.at(1).messagesdisplayedevent().source()),
                 data::resource::participantPath(group, Me));
        QCOMPARE(QString::fromStdString(displayed.at(1).messagesdisplayedevent().target()), group);
        const auto typing = m_client.server.receivedOfCase(ClientMessage::kTypingEvent).first().typingevent();
        QCOMPARE(QString::fromStdString(typing.source()), Me);
        QCOMPARE(QString::fromStdString(typing.target()), Maria);
    }

    void receivedSeenMarkerMovesTheTicks()
    {
        // Maria has seen the account's messages up to the newest.
        const QString newest = QStringLiteral("events/event-%1").arg(m_next);
        Event seen;
        seen.set_name(newest.toStdString());
        seen.set_source(Maria.toStdString());
        seen.set_target(Me.toStdString());
        seen.mutable_payload()->mutable_chat_messagesseen();
        ++m_next;
        seen.set_name(QStringLiteral("events/event-%1").arg(m_next).toStdString());
        pushEvents({seen});
        QTRY_VERIFY_WITH_TIMEOUT(
                [this] {
                    QSqlQuery query(m_db);
                    query.exec(
                            QStringLiteral("SELECT seen_event_id FROM chatmarker WHERE sender_id = (SELECT id FROM"
                                           " roster WHERE name = '%1') AND receiver_id = (SELECT id FROM roster WHERE"
                                           " name = '%2')")
                                    .arg(Me, Maria));
                    return query.next() && !query.value(0).toString().isEmpty();
                }(),
                20000);
    }
};

QTEST_MAIN(TstChatService)
#include "tst_chatservice.moc"
