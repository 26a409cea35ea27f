// Downloads of file assets on a real client: the test server names the
// download address of an asset (or refuses it, or stays silent), TLS
// lighttpd on 127.0.0.1 serves the files, a script that stops sending and
// one that announces no length.
#include <QDesktopServices>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "asset.pb.h"
#include "connection/clientfixture.h"
#include "data/audio/voicemailentry.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "headless.h"
#include "lighttpdprocess.h"
#include "mountns.h"
#include "residentmemory.h"
#include "service/contacts/contactservice.h"
#include "service/filetransferservice.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "signinserver.h"
#include "systemtruststore.h"
#include "testcertificates.h"
#include "toastlist.h"
#include "ui/chat/chatcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/toastcontroller.h"
#include "util/abstractdispatcher.h"
#include "util/downloadbudget.h"
#include "util/fileutil.h"

using vx::proto::event::Event;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

const QString Me = QStringLiteral("users/user-42");
const QString Maria = QStringLiteral("users/user-7");

// Receives what the client controller opens with the desktop's handler.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

struct Download
{
    QString eventId;
    QString file;
    bool open = false;
};

} // namespace

class TstFileTransferService : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // The test server's HTTPS side, which serves the chat files it stores.
    vxtest::SignInServer m_signIn{m_client.server};
    service::FileTransferService *m_service = nullptr;
    QTemporaryDir m_webDir;
    QProcess m_lighttpd;
    quint16 m_webPort = 0;
    // The server's answers by asset name: a path on the web server, or a
    // refusal ("!text"); a name it does not know gets no answer.
    QHash<QString, QString> m_assets;
    // The sizes the server's answers announce, by asset name.
    QHash<QString, qint64> m_announced;
    // A small file system mounted for a test, unmounted after it.
    QString m_mounted;
    QTemporaryDir *m_folder = nullptr;
    QList<Download> m_downloads;
    QStringList m_toasts;
    // Display names of the files the client asked to upload (all refused).
    QStringList m_uploads;
    quint64 m_next = 5000;
    ui::ClientController *m_clientController = nullptr;
    OpenedUrls m_opened;

    std::optional<ServerMessage> answer(const ClientMessage &msg)
    {
        if (msg.msg_case() != ClientMessage::kGetAssetRequest && msg.msg_case() != ClientMessage::kCreateAssetRequest)
            return std::nullopt;
        const QString name = QString::fromStdString(msg.getassetrequest().name());
        if (msg.msg_case() == ClientMessage::kGetAssetRequest && !m_assets.contains(name))
            return std::nullopt;
        ServerMessage reply;
        if (msg.msg_case() == ClientMessage::kCreateAssetRequest) {
            m_uploads << QString::fromStdString(msg.createassetrequest().fileasset().display_name());
            reply.mutable_failure()->set_message("forbidden");
            return reply;
        }
        const QString target = m_assets.value(name);
        if (target.startsWith(u'!')) {
            reply.mutable_failure()->set_message(target.mid(1).toStdString());
            return reply;
        }
        reply.mutable_getassetresponse()->set_url(
                QStringLiteral("https://files.invalid:%1/%2").arg(m_webPort).arg(target).toStdString());
        if (m_announced.contains(name))
            reply.mutable_getassetresponse()->mutable_fileasset()->set_size(m_announced.value(name));
        return reply;
    }

    int assetRequests(const QString &name) const
    {
        int n = 0;
        for (const ClientMessage &msg : m_client.server.receivedOfCase(ClientMessage::kGetAssetRequest))
            n += QString::fromStdString(msg.getassetrequest().name()) == name;
        return n;
    }

    QString writeServed(const QString &path, qint64 size)
    {
        const QString full = m_webDir.filePath(QStringLiteral("www/") + path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        QByteArray block(1 << 16, Qt::Uninitialized);
        for (int i = 0; i < block.size(); ++i)
            block[i] = char('a' + (i * 7 + path.size()) % 26);
        for (qint64 left = size; left > 0; left -= block.size())
            file.write(block.constData(), qMin<qint64>(left, block.size()));
        return full;
    }

    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    // The download folder on a file system of its own, kiB large (unmounted
    // after the case): its path, or an empty one with the reason.
    QString useSmallFolder(int kiB, QString *error)
    {
        const QString folder = m_folder->path() + QStringLiteral("/small");
        if (!QDir().mkpath(folder)) {
            *error = QStringLiteral("cannot make %1").arg(folder);
            return {};
        }
        if (!vxtest::runMount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=%1k").arg(kiB), QStringLiteral("tmpfs"), folder},
                              error))
            return {};
        m_mounted = folder;
        useFolder(folder);
        return folder;
    }

    void useFolder(const QString &folder)
    {
        m_client.get<service::SettingsStore>()->setString(QStringLiteral("client~downloadFolder"),
                                                          QUrl::fromLocalFile(folder).toString());
    }

    // The progress reports of one download.
    static QList<float> progressOf(const QSignalSpy &spy, const QString &eventId)
    {
        QList<float> values;
        for (const QList<QVariant> &report : spy) {
            if (report.at(0).toString() == eventId)
                values << report.at(1).toFloat();
        }
        return values;
    }

    QString pushFileAsset(const QString &displayName)
    {
        Event file;
        const QString name = QStringLiteral("events/event-%1").arg(++m_next);
        file.set_name(name.toStdString());
        file.set_source(Maria.toStdString());
        file.set_target((Me + QStringLiteral("/assets")).toStdString());
        file.mutable_payload()->mutable_asset_fileasset()->set_display_name(displayName.toStdString());
        ServerMessage live;
        *live.mutable_eventsevent()->add_events() = file;
        m_client.server.push(live);
        return name;
    }

    // For a request the server leaves unanswered: its dispatcher gives up
    // after 0.6 s instead of 3 s. The requests that are answered keep the
    // longer ticks, so that a loaded machine does not time them out.
    static void silentServerTimesOutSoon() { util::AbstractDispatcher::setTickInterval(20); }

    void startWebServer()
    {
        QString error;
        QVERIFY2(makeTestCertificates(m_webDir.path(), &error), qPrintable(error));
        QVERIFY2(vxtest::trustInSystemStore(QSslCertificate::fromPath(m_webDir.filePath(QStringLiteral("ca.pem"))),
                                            &error),
                 qPrintable(error));
        QDir().mkpath(m_webDir.filePath(QStringLiteral("www/cgi")));
        const auto script = [this](const QString &name, const QByteArray &body) {
            QFile file(m_webDir.filePath(QStringLiteral("www/cgi/") + name));
            return file.open(QIODevice::WriteOnly) && file.write(body) == body.size();
        };
        // Announces a megabyte, sends a kilobyte and goes silent.
        QVERIFY(script(QStringLiteral("stall.sh"), "printf 'Status: 200 OK\\r\\nContent-Length: 1048576\\r\\n\\r\\n'\n"
                                                   "head -c 1024 /dev/zero\nexec sleep 30\n"));
        // Two megabytes without a length.
        QVERIFY(script(QStringLiteral("unsized.sh"),
                       "printf 'Status: 200 OK\\r\\nContent-Type: application/octet-stream\\r\\n\\r\\n'\n"
                       "head -c 2097152 /dev/zero\n"));
        QVERIFY2(vxtest::startLighttpd(
                         m_lighttpd, m_webDir.filePath(QStringLiteral("lighttpd.conf")),
                         [this](quint16 port) {
                             return QStringLiteral(R"(
server.modules = ("mod_cgi", "mod_openssl")
server.document-root = "%1/www"
server.bind = "127.0.0.1"
server.port = %2
server.stream-response-body = 2
server.errorlog = "%1/error.log"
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

private slots:
    void initTestCase()
    {
        QString error;
        const QString seed = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json");
        QVERIFY2(m_client.server.loadContacts(seed, &error), qPrintable(error));
        m_client.server.setEventCount(0);
        m_client.server.setReportedLastKnown(QStringLiteral("events/event-1000000"));
        m_client.server.setHandler([this](const ClientMessage &msg) { return answer(msg); });
        // The files a colleague sends, which the handler leaves to the server.
        m_client.server.setChatState(true);
        bool contactsInitialized = false;
        QVERIFY(m_client.start([this, &contactsInitialized] {
            auto add = [this](auto *service) {
                service->setPriority(100);
                m_client.registry->add(service);
            };
            add(new service::store::RoleStore());
            auto *contacts = new service::ContactService();
            add(contacts);
            connect(contacts, &service::ContactService::contactsInitialized, this,
                    [&contactsInitialized] { contactsInitialized = true; });
            m_service = new service::FileTransferService();
            add(m_service);
            // The chat's open buttons: they ask for a missing file and open
            // it once it is there. The controller is set up as on a window:
            // it follows the downloads that no one else asked for.
            m_clientController = new vxtest::HeadlessController<ui::ClientController>();
            m_client.add(m_clientController, 80);
            m_client.add(static_cast<ui::ToastController *>(new vxtest::Headless<ui::ToastController>()), 21);
            m_client.add(static_cast<ui::MainFormController *>(new vxtest::Headless<ui::MainFormController>()), 100);
            add(static_cast<ui::ChatController *>(new vxtest::Headless<ui::ChatController>()));
        }));
        QTRY_VERIFY_WITH_TIMEOUT(contactsInitialized && m_client.isOnline(), 60000);
        // Chat rows name their sender in the roster.
        m_client.account()->roster()->initialize(m_client.get<service::store::RosterStore>()->loadRosterItems());
        startWebServer();
        QVERIFY2(m_signIn.start(&error), qPrintable(error));
        m_client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
        connect(m_service, &service::FileTransferService::fileDownloaded, this,
                [this](const QString &file, const QString &eventId) {
                    m_downloads.append({eventId, file, false});
                });
        connect(m_service, &service::FileTransferService::openFile, this,
                [this](const QString &file, const QString &eventId) {
                    m_downloads.append({eventId, file, true});
                });
        connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                [this](const QLoggingCategory &, const QString &message) { m_toasts << message; });
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
    }

    void init()
    {
        m_folder = new QTemporaryDir();
        useFolder(m_folder->path());
        m_downloads.clear();
        m_toasts.clear();
        m_client.server.clearReceived();
        // A silent server fails a request after 3 s.
        util::AbstractDispatcher::setTickInterval(100);
    }

    void cleanup()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_service->pendingDownloads().isEmpty(), 30000);
        if (!m_mounted.isEmpty()) {
            QString error;
            QVERIFY2(vxtest::unmount(m_mounted, &error), qPrintable(error));
            m_mounted.clear();
        }
        delete m_folder;
        m_folder = nullptr;
        service::ChatService::setStallTimeout(60000);
        util::DownloadBudget::setUnannouncedCeiling(0);
        m_client.server.setChatFileDelivery(vxtest::TestServer::FileDelivery::Whole);
        m_client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        m_lighttpd.kill();
        m_lighttpd.waitForFinished();
        m_client.stop();
        util::AbstractDispatcher::setTickInterval(1000);
    }

    // Whatever name a peer gives, the file lands in the download folder
    // under a safe name; the body arrives whole with progress in [0, 1]
    // ending with 0.
    void downloadIsSavedUnderASafeNameInTheFolder_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("served");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("saved");
        QTest::newRow("given name") << QStringLiteral("report.pdf") << QStringLiteral("a/report.pdf") << false
                                    << QStringLiteral("report.pdf");
        QTest::newRow("to be opened") << QStringLiteral("plan.txt") << QStringLiteral("a/plan.txt") << true
                                      << QStringLiteral("plan.txt");
        QTest::newRow("climbing out") << QStringLiteral("../../outside.txt") << QStringLiteral("a/x.txt") << false
                                      << QStringLiteral("__outside.txt");
        QTest::newRow("absolute path") << QStringLiteral("/tmp/abs.txt") << QStringLiteral("a/y.txt") << false
                                       << QStringLiteral("_tmp_abs.txt");
        QTest::newRow("hidden suffix") << QString::fromUtf8("inv\u202Etxt.exe") << QStringLiteral("a/z.bin") << false
                                       << QStringLiteral("invtxt.exe");
        QTest::newRow("name of the address")
                << QString() << QStringLiteral("b/voice.wav16") << false << QStringLiteral("_b_voice.wav");
    }

    void downloadIsSavedUnderASafeNameInTheFolder()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, served);
        QFETCH(bool, open);
        QFETCH(QString, saved);
        const QString source = writeServed(served, 3 << 20);
        const QString asset = QStringLiteral("events/event-%1").arg(++m_next);
        m_assets.insert(asset, served);
        QSignalSpy progress(m_service, &service::FileTransferService::fileAssetTransferProgressChanged);
        m_service->downloadAsset(asset, fileName, open);
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads.size(), 1, 30000);
        const Download download = m_downloads.first();
        QCOMPARE(download.eventId, asset);
        QCOMPARE(download.open, open);
        QCOMPARE(download.file, QDir(m_folder->path()).filePath(saved));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{saved});
        QVERIFY(contentOf(download.file) == contentOf(source));
        QTRY_VERIFY_WITH_TIMEOUT(!progressOf(progress, asset).isEmpty() && progressOf(progress, asset).last() == 0.0f,
                                 10000);
        const QList<float> values = progressOf(progress, asset);
        QVERIFY(values.size() >= 2);
        for (float value : values)
            QVERIFY2(value >= 0.0f && value <= 1.0f, qPrintable(QString::number(value)));
        QVERIFY(values.contains(1.0f));
        QVERIFY(m_toasts.isEmpty());
    }

    // A chat file downloads once at a time per message; to be opened, its
    // path reaches the message's row; a second download keeps the first
    // file and takes a numbered name.
    void chatFileDownloadsOnceAtATimeAndReachesItsRow()
    {
        auto *store = m_client.get<service::store::ChatMessageStore>().data();
        const QString eventId = pushFileAsset(QStringLiteral("minutes.txt"));
        std::unique_ptr<data::ChatMessage> message;
        QTRY_VERIFY_WITH_TIMEOUT((message.reset(store->messageByName(eventId)), message != nullptr), 20000);
        QCOMPARE(message->type(), data::ChatMessage::FileAsset);
        QCOMPARE(message->fileName(), QStringLiteral("minutes.txt"));
        const QString source = writeServed(QStringLiteral("c/minutes.txt"), 1 << 20);
        m_assets.insert(eventId, QStringLiteral("c/minutes.txt"));

        QSignalSpy updated(store, &service::store::ChatMessageStore::downloadPathUpdated);
        m_service->downloadChatFileAsset(message.get(), true);
        m_service->downloadChatFileAsset(message.get(), true);
        QCOMPARE(m_service->pendingDownloads(), QStringList{eventId});
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads.size(), 1, 30000);
        QCOMPARE(assetRequests(eventId), 1);
        const QString first = QDir(m_folder->path()).filePath(QStringLiteral("minutes.txt"));
        QCOMPARE(m_downloads.first().file, first);
        QTRY_COMPARE_WITH_TIMEOUT(updated.size(), 1, 10000);
        QCOMPARE(updated.first().at(0).toString(), first);
        std::unique_ptr<data::ChatMessage> stored(store->messageByName(eventId));
        QVERIFY(stored);
        QCOMPARE(stored->localFile(), first);
        QVERIFY(contentOf(first) == contentOf(source));
        QTRY_VERIFY_WITH_TIMEOUT(m_service->pendingDownloads().isEmpty(), 10000);

        // Ended: the next request starts again, beside the first file.
        m_service->downloadChatFileAsset(message.get(), false);
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads.size(), 2, 30000);
        QCOMPARE(assetRequests(eventId), 2);
        QCOMPARE(m_downloads.last().file, QDir(m_folder->path()).filePath(QStringLiteral("minutes (1).txt")));
        QVERIFY(contentOf(first) == contentOf(source));
        QVERIFY(contentOf(m_downloads.last().file) == contentOf(source));

        // Only a file asset that still exists is fetched.
        m_client.server.clearReceived();
        data::ChatMessage text;
        text.setType(data::ChatMessage::Message);
        m_service->downloadChatFileAsset(&text, false);
        QPointer<data::ChatMessage> gone(message.get());
        message.reset();
        m_service->downloadChatFileAsset(gone, false);
        QVERIFY(m_service->pendingDownloads().isEmpty());
        QTest::qWait(200);
        QVERIFY(m_client.server.receivedOfCase(ClientMessage::kGetAssetRequest).isEmpty());
    }

    // A chat message whose file is no longer on disk: opening its file or
    // its folder fetches the file once, to be opened, and opens it when it
    // arrives for that message; a file for another message leaves it
    // waiting, and a message gone meanwhile opens nothing.
    void chatMessageFileIsFetchedOnceThenOpened_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("messageGone");
        QTest::newRow("file") << false << false;
        QTest::newRow("folder") << true << false;
        QTest::newRow("file, message gone") << false << true;
        QTest::newRow("folder, message gone") << true << true;
    }

    void chatMessageFileIsFetchedOnceThenOpened()
    {
        QFETCH(bool, folder);
        QFETCH(bool, messageGone);
        auto *store = m_client.get<service::store::ChatMessageStore>().data();
        const QString eventId = pushFileAsset(QStringLiteral("agenda.pdf"));
        std::unique_ptr<data::ChatMessage> message;
        QTRY_VERIFY_WITH_TIMEOUT((message.reset(store->messageByName(eventId)), message != nullptr), 20000);
        writeServed(QStringLiteral("e/agenda.pdf"), 1 << 16);
        m_assets.insert(eventId, QStringLiteral("e/agenda.pdf"));
        // Downloaded once and deleted since.
        message->setLocalFile(QDir(m_folder->path()).filePath(QStringLiteral("deleted.pdf")));
        m_opened.urls.clear();

        if (folder)
            m_clientController->doOpenFolderForChatMessage(message.get());
        else
            m_clientController->doOpenFileForChatMessage(message.get());
        QCOMPARE(m_service->pendingDownloads(), QStringList{eventId});
        // Another message's file is not this one's.
        const QString other = QDir(m_folder->path()).filePath(QStringLiteral("other.pdf"));
        emit m_service->openFile(other, QStringLiteral("events/event-1"));
        QVERIFY(m_opened.urls.isEmpty());
        m_downloads.clear();
        if (messageGone)
            message.reset();

        QTRY_COMPARE_WITH_TIMEOUT(m_downloads.size(), 1, 30000);
        QCOMPARE(assetRequests(eventId), 1);
        const Download download = m_downloads.first();
        QCOMPARE(download.eventId, eventId);
        QVERIFY(download.open);
        QCOMPARE(download.file, QDir(m_folder->path()).filePath(QStringLiteral("agenda.pdf")));
        QTRY_VERIFY_WITH_TIMEOUT(m_service->pendingDownloads().isEmpty(), 10000);
        if (messageGone) {
            QVERIFY(m_opened.urls.isEmpty());
            return;
        }
        const QUrl opened = folder ? QUrl::fromLocalFile(m_folder->path()) : QUrl::fromLocalFile(download.file);
        QCOMPARE(m_opened.urls, QList<QUrl>{opened});
        QCOMPARE(message->localFile(), download.file);

        // Now on disk: opened at once, nothing fetched.
        m_opened.urls.clear();
        if (folder)
            m_clientController->doOpenFolderForChatMessage(message.get());
        else
            m_clientController->doOpenFileForChatMessage(message.get());
        QCOMPARE(m_opened.urls, QList<QUrl>{opened});
        QVERIFY(m_service->pendingDownloads().isEmpty());
        QCOMPARE(assetRequests(eventId), 1);
    }

    // Every way a download can fail ends it: a toast, progress 0, no name
    // left pending and nothing in the folder. The server chooses the
    // address, so a body gets no more room than its asset answer announced
    // (with a margin) and never more than the download folder's free space.
    void failedDownloadEndsWithAToastAndNoFile_data()
    {
        QTest::addColumn<QString>("served");
        QTest::addColumn<qint64>("servedSize");
        QTest::addColumn<qint64>("announced");
        // A file system of this size holds the download folder; 0: the test's.
        QTest::addColumn<int>("folderKiB");
        QTest::addColumn<QString>("toast");
        const qint64 none = 0;
        QTest::newRow("refused by the server")
                << QStringLiteral("!no such asset") << none << none << 0 << QStringLiteral("no such asset");
        QTest::newRow("no answer") << QStringLiteral("(silent)") << none << none << 0
                                   << QStringLiteral("Request timeout");
        QTest::newRow("not found") << QStringLiteral("d/missing.bin") << none << none << 0
                                   << QStringLiteral("Failed to download file missing.bin");
        QTest::newRow("stalled") << QStringLiteral("cgi/stall.sh") << none << none << 0
                                 << QStringLiteral("Failed to download file stall.sh");
        QTest::newRow("folder removed") << QStringLiteral("d/present.bin") << qint64(4096) << none << 0
                                        << QStringLiteral("Failed to download file, the configured target folder "
                                                          "\"%1\" does not exist!");
        QTest::newRow("short write") << QStringLiteral("d/large.bin") << qint64(2 << 20) << none << 0
                                     << QStringLiteral("Download failed.");
        QTest::newRow("larger than announced") << QStringLiteral("d/over.bin") << qint64(8 << 20) << qint64(1 << 20)
                                               << 0 << QStringLiteral("Download failed.");
        QTest::newRow("no length, larger than announced")
                << QStringLiteral("cgi/unsized.sh") << none << qint64(64 << 10) << 0
                << QStringLiteral("Download failed.");
        QTest::newRow("length beyond the free space")
                << QStringLiteral("d/big.bin") << qint64(3 << 20) << none << 2048 << QStringLiteral("Download failed.");
        QTest::newRow("no length, beyond the free space")
                << QStringLiteral("cgi/unsized.sh") << none << none << 1024 << QStringLiteral("Download failed.");
    }

    void failedDownloadEndsWithAToastAndNoFile()
    {
        QFETCH(QString, served);
        QFETCH(qint64, servedSize);
        QFETCH(qint64, announced);
        QFETCH(int, folderKiB);
        QFETCH(QString, toast);
        const QString asset = QStringLiteral("events/event-%1").arg(++m_next);
        if (served != QLatin1String("(silent)"))
            m_assets.insert(asset, served);
        else
            silentServerTimesOutSoon();
        if (announced > 0)
            m_announced.insert(asset, announced);
        if (servedSize > 0)
            writeServed(served, servedSize);
        if (served.startsWith(u'!'))
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("getAssetRequest failed:"));
        if (served == QLatin1String("cgi/stall.sh"))
            service::ChatService::setStallTimeout(1500);
        QString folder = m_folder->path();
        if (served == QLatin1String("d/present.bin")) {
            folder = m_folder->path() + QStringLiteral("/removed");
            useFolder(folder);
            toast = toast.arg(folder);
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(toast));
        }
        if (folderKiB > 0) {
            if (!vxtest::inMountNamespace())
                QSKIP("no mount namespace here for a small file system");
            QString error;
            folder = useSmallFolder(folderKiB, &error);
            QVERIFY2(!folder.isEmpty(), qPrintable(error));
        }
        // The file system takes no file beyond 1 MiB from this process
        // while the 2 MiB body is saved.
        rlimit before{};
        const bool limited = served == QLatin1String("d/large.bin");
        if (limited) {
            std::signal(SIGXFSZ, SIG_IGN);
            QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
            rlimit small = before;
            small.rlim_cur = 1 << 20;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
        QSignalSpy progress(m_service, &service::FileTransferService::fileAssetTransferProgressChanged);
        m_service->downloadAsset(asset, QStringLiteral("out.bin"), false);
        QTRY_VERIFY_WITH_TIMEOUT(!m_toasts.isEmpty(), 30000);
        if (limited)
            setrlimit(RLIMIT_FSIZE, &before);
        QCOMPARE(m_toasts, QStringList{toast});
        QTRY_VERIFY_WITH_TIMEOUT(m_service->pendingDownloads().isEmpty(), 10000);
        QVERIFY(!progressOf(progress, asset).isEmpty());
        QCOMPARE(progressOf(progress, asset).last(), 0.0f);
        QVERIFY(m_downloads.isEmpty());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A colleague's file as the test server serves it when its server or a
    // proxy misbehaves: a body that ends before its announced size (the
    // connection closed without a length), one without an announced size
    // past the ceiling, an announced size near the largest number, and one
    // that would leave less than the reserve free on the download folder's
    // disk. Each fails as any failed download does: nothing is left in the
    // folder, and the chat's open button opens nothing.
    void downloadCutShortOrUnboundedLeavesNothing_data()
    {
        using FileDelivery = vxtest::TestServer::FileDelivery;
        QTest::addColumn<int>("delivery");
        QTest::addColumn<qint64>("fileSize");
        // -1: the file's own size, 0: none.
        QTest::addColumn<qint64>("announced");
        // A file system of this size holds the download folder; 0: the test's.
        QTest::addColumn<int>("folderKiB");
        constexpr qint64 largest = std::numeric_limits<qint64>::max();
        // Beside the reserve, a file system takes half a megabyte more.
        const int reserveKiB = int(util::DownloadBudget::kFreeReserve >> 10);
        QTest::newRow("cut short by a proxy") << int(FileDelivery::CutShort) << qint64(1 << 20) << qint64(-1) << 0;
        QTest::newRow("no size, past the ceiling") << int(FileDelivery::Unsized) << qint64(3 << 20) << qint64(0) << 0;
        QTest::newRow("no size, a length past the ceiling")
                << int(FileDelivery::Whole) << qint64(3 << 20) << qint64(0) << 0;
        QTest::newRow("the largest size") << int(FileDelivery::Whole) << qint64(64 << 10) << largest << 0;
        QTest::newRow("a size near the largest, no length")
                << int(FileDelivery::Unsized) << qint64(64 << 10) << largest - (64 << 10) << 0;
        QTest::newRow("into the reserve")
                << int(FileDelivery::Whole) << qint64(1 << 20) << qint64(-1) << reserveKiB + 512;
        QTest::newRow("no size, into the reserve")
                << int(FileDelivery::Unsized) << qint64(1 << 20) << qint64(0) << reserveKiB + 512;
    }

    void downloadCutShortOrUnboundedLeavesNothing()
    {
        QFETCH(int, delivery);
        QFETCH(qint64, fileSize);
        QFETCH(qint64, announced);
        QFETCH(int, folderKiB);
        util::DownloadBudget::setUnannouncedCeiling(2 << 20);
        m_client.account()->environment()->setLoginDetailsServer(m_signIn.host());
        QString folder = m_folder->path();
        if (folderKiB > 0) {
            if (!vxtest::inMountNamespace())
                QSKIP("no mount namespace here for a small file system");
            QString error;
            folder = useSmallFolder(folderKiB, &error);
            QVERIFY2(!folder.isEmpty(), qPrintable(error));
        }
        QByteArray content(fileSize, Qt::Uninitialized);
        for (qint64 i = 0; i < fileSize; ++i)
            content[i] = char('a' + i % 26);
        m_client.server.setChatFileDelivery(vxtest::TestServer::FileDelivery(delivery), announced);
        const QString eventId = m_client.server.postChatFile(Maria, Me, QStringLiteral("minutes.pdf"), content);
        data::ChatMessage message;
        message.setType(data::ChatMessage::FileAsset);
        message.setEventId(eventId);
        message.setFileName(QStringLiteral("minutes.pdf"));
        m_opened.urls.clear();
        QSignalSpy progress(m_service, &service::FileTransferService::fileAssetTransferProgressChanged);

        m_clientController->doOpenFileForChatMessage(&message);
        QTRY_VERIFY_WITH_TIMEOUT(!m_toasts.isEmpty() || !m_downloads.isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_service->pendingDownloads().isEmpty(), 10000);
        QCOMPARE(assetRequests(eventId), 1);
        QCOMPARE(m_toasts, QStringList{QStringLiteral("Download failed.")});
        QVERIFY(m_downloads.isEmpty());
        QCOMPARE(progressOf(progress, eventId).last(), 0.0f);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(m_opened.urls.isEmpty());
        QVERIFY(message.localFile().isEmpty());
    }

    // The body goes to its file as it arrives: a download far larger than
    // the network layer's buffer never sits whole in memory.
    void downloadIsWrittenAsItArrives()
    {
        const qint64 size = qint64(64) << 20;
        const QString source = writeServed(QStringLiteral("m/large.bin"), size);
        const QString asset = QStringLiteral("events/event-%1").arg(++m_next);
        m_assets.insert(asset, QStringLiteral("m/large.bin"));
        m_announced.insert(asset, size);
        const qint64 baseline = vxtest::residentKiB();
        qint64 peak = baseline;
        // Whether a part of the body, not yet all of it, was seen on disk.
        bool partOnDisk = false;
        const QDir folder(QFileInfo(m_folder->path()).canonicalFilePath());
        const QMetaObject::Connection sampling =
                connect(m_service, &service::FileTransferService::fileAssetTransferProgressChanged, this, [&] {
                    peak = qMax(peak, vxtest::residentKiB());
                    // The file being written may have no name yet: it is
                    // found among the open files of the process.
                    const QDir fds(QStringLiteral("/proc/self/fd"));
                    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System)) {
                        if (fd.symLinkTarget().startsWith(folder.absolutePath() + QLatin1Char('/')))
                            partOnDisk = partOnDisk || (fd.size() > 0 && fd.size() < size);
                    }
                });
        m_service->downloadAsset(asset, QStringLiteral("large.bin"), false);
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads.size(), 1, 120000);
        disconnect(sampling);
        QCOMPARE(QFileInfo(m_downloads.first().file).size(), size);
        QVERIFY(contentOf(m_downloads.first().file) == contentOf(source));
        QVERIFY2(partOnDisk, "the body reached the disk only as a whole");
        qInfo() << "resident memory grew by" << peak - baseline << "KiB during a download of" << (size >> 10) << "KiB";
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer keeps freed blocks in quarantine: there the
        // resident size counts every buffer the body passed through.
        QVERIFY2(peak - baseline < 24 * 1024,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(peak - baseline)));
#endif
        QVERIFY(m_toasts.isEmpty());
    }

    // A voicemail saved without opening is reported by the "Saved file"
    // toast; one fetched to be opened in its application reaches the
    // desktop's opener, the name checked being the name opened: a "#" in
    // the served name cannot pass a desktop file as a sound, and an escaped
    // "../" stays part of a name in the download folder. Both go through
    // the program's own connections of the download service to the client
    // controller.
    void downloadWithoutEventIdIsReportedOrOpened_data()
    {
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("startsFile");
        QTest::newRow("sound") << QStringLiteral("vm/81.wav16") << QStringLiteral("vm/81.wav16")
                               << QStringLiteral("_vm_81.wav") << true;
        QTest::newRow("desktop file behind a hash")
                << QStringLiteral("vm/82.wav%23.desktop") << QStringLiteral("vm/82.wav#.desktop")
                << QStringLiteral("_vm_82.wav#.desktop") << false;
        QTest::newRow("escaped climb") << QStringLiteral("vm/%252e%252e%252f83.wav")
                                       << QStringLiteral("vm/%2e%2e%2f83.wav") << QStringLiteral("_vm_%2e%2e%2f83.wav")
                                       << true;
    }

    void downloadWithoutEventIdIsReportedOrOpened()
    {
        QFETCH(QString, served);
        QFETCH(QString, onDisk);
        QFETCH(QString, saved);
        QFETCH(bool, startsFile);
        const QString id = QString::number(++m_next);
        data::VoicemailEntry entry(id);
        entry.setMailbox(QStringLiteral("box"));
        writeServed(onDisk, 8192);
        m_assets.insert(QStringLiteral("voicemail/box/") + id, served);
        m_service->connectAudioEntry(&entry);
        const auto *toasts = m_client.get<ui::ToastController>().data();
        m_opened.urls.clear();

        emit entry.doDownload();
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads.size(), 1, 30000);
        const QString file = QDir(m_folder->path()).filePath(saved);
        QCOMPARE(m_downloads.first().file, file);
        QVERIFY(!m_downloads.first().open);
        QTRY_VERIFY_WITH_TIMEOUT(vxtest::toastTags(toasts).contains(QStringLiteral("downloadedFile") + file), 10000);
        QVERIFY(vxtest::toastMessages(toasts).contains(QStringLiteral("Saved file ") + saved));
        QVERIFY(m_opened.urls.isEmpty());

        m_downloads.clear();
        emit entry.doOpenInApp();
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads.size(), 1, 30000);
        QVERIFY(m_downloads.first().open);
        const QString second = m_downloads.first().file;
        QCOMPARE(QFileInfo(second).path(), m_folder->path());
        QTRY_COMPARE_WITH_TIMEOUT(m_opened.urls.size(), 1, 10000);
        QVERIFY(m_opened.urls.first().isLocalFile());
        QCOMPARE(m_opened.urls.first().toLocalFile(), startsFile ? second : m_folder->path());
    }

    // Without a length there is no fraction to show: nothing between 0 and
    // 1 is reported, and the last report is 0.
    void downloadOfUnknownSizeReportsOnlyItsEnd()
    {
        const QString asset = QStringLiteral("events/event-%1").arg(++m_next);
        m_assets.insert(asset, QStringLiteral("cgi/unsized.sh"));
        QSignalSpy progress(m_service, &service::FileTransferService::fileAssetTransferProgressChanged);
        m_service->downloadAsset(asset, QStringLiteral("unsized.bin"), false);
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads.size(), 1, 30000);
        QCOMPARE(QFileInfo(m_downloads.first().file).size(), qint64(2 << 20));
        QTRY_VERIFY_WITH_TIMEOUT(!progressOf(progress, asset).isEmpty() && progressOf(progress, asset).last() == 0.0f,
                                 10000);
        for (float value : progressOf(progress, asset))
            QVERIFY2(value == 0.0f || value == 1.0f, qPrintable(QString::number(value)));
    }

    // A contact's request to send files hands each file to the chat
    // service; a request without files sends the files queued in the
    // conversation, whichever contact asked.
    void sendRequestOfAContactReachesTheChatService()
    {
        const auto maria = m_client.account()->roster()->find(Maria).dynamicCast<data::RosterUser>();
        const auto tom =
                m_client.account()->roster()->find(QStringLiteral("users/user-8")).dynamicCast<data::RosterUser>();
        QVERIFY(maria && tom);
        const QString given = writeServed(QStringLiteral("send/given.txt"), 100);
        const QString queued = writeServed(QStringLiteral("send/queued.txt"), 100);
        m_uploads.clear();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("createAssetRequest failed:"));
        emit maria->doSendFiles({QUrl::fromLocalFile(given)});
        QTRY_COMPARE_WITH_TIMEOUT(m_uploads, QStringList{QStringLiteral("given.txt")}, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_toasts, QStringList{QStringLiteral("You are not allowed to send a file")}, 20000);

        m_toasts.clear();
        util::FileTransferInfo info = util::FileUtil::createFileTransferInfo(queued, Maria);
        m_client.account()->conversation()->setFileTransferInfos({info}, Maria);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("createAssetRequest failed:"));
        emit tom->doSendFiles({});
        QTRY_COMPARE_WITH_TIMEOUT(m_uploads, (QStringList{QStringLiteral("given.txt"), QStringLiteral("queued.txt")}),
                                  20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_toasts, QStringList{QStringLiteral("You are not allowed to send a file")}, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.get<service::ChatService>()->isSending(), 20000);
    }

    // An entry the journal announces twice still downloads once per click;
    // a failed fetch of any kind makes it playable again with a toast.
    void audioEntryDownloadsOncePerClickAndRecoversFromFailures()
    {
        data::VoicemailEntry entry(QStringLiteral("77"));
        entry.setMailbox(QStringLiteral("box"));
        const QString asset = QStringLiteral("voicemail/box/77");
        writeServed(QStringLiteral("vm/77.wav16"), 8192);
        m_assets.insert(asset, QStringLiteral("vm/77.wav16"));
        m_service->connectAudioEntry(&entry);
        m_service->connectAudioEntry(&entry);
        emit entry.doDownload();
        QTRY_COMPARE_WITH_TIMEOUT(m_downloads.size(), 1, 30000);
        QTest::qWait(300);
        QCOMPARE(m_downloads.size(), 1);
        QCOMPARE(assetRequests(asset), 1);
        QVERIFY(m_downloads.first().eventId.isNull());
        QCOMPARE(QFileInfo(m_downloads.first().file).fileName(), QStringLiteral("_vm_77.wav"));
        QCOMPARE(entry.url().host(), QStringLiteral("127.0.0.1"));

        struct Case
        {
            QString served;
            bool play;
            QString toast;
        };
        const QList<Case> cases = {
                {QStringLiteral("!gone"), true, QStringLiteral("Unable to start audio playback.")},
                {QStringLiteral("(silent)"), false, QStringLiteral("Download failed.")},
        };
        for (const Case &c : cases) {
            m_toasts.clear();
            if (c.served == QLatin1String("(silent)")) {
                m_assets.remove(asset);
                silentServerTimesOutSoon();
            } else {
                m_assets.insert(asset, c.served);
            }
            entry.setState(data::AudioEntry::RequestPlaying);
            if (c.play)
                emit entry.doPlay();
            else
                emit entry.doDownload();
            QTRY_COMPARE_WITH_TIMEOUT(entry.state(), data::AudioEntry::Stopped, 20000);
            QCOMPARE(m_toasts, QStringList{c.toast});
        }
    }
};

QTEST_MAIN(TstFileTransferService)
#include "tst_filetransferservice.moc"
