// The messenger views under Xvfb on a real client against the test server:
// the conversation view, the template popup and the received-file preview
// over a client database that the helpers below fill.
#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "../../service/connection/clientfixture.h"
#include "../../support/headless.h"
#include "../../support/toastlist.h"
#include "contact.pb.h"
#include "data/environment.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "httpsserver.h"
#include "service/audio/voicemailservice.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/recordingservice.h"
#include "service/contacts/contactservice.h"
#include "service/filetransferservice.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/settingsstore.h"
#include "service/store/journalstore.h"
#include "service/store/rolestore.h"
#include "service/store/whatsappstore.h"
#include "service/teams/teamservice.h"
#include "ui/clientcontroller.h"
#include "ui/contacts/rosterproxymodel.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/toastmodel.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

namespace {

const QString TeamName = QStringLiteral("Support <b>team</b>");

// The window's controllers without the window; the views call them.
using HeadlessClientController = vxtest::Headless<ui::ClientController>;

using HeadlessMainFormController = vxtest::Headless<ui::MainFormController>;

// Publishes nothing to a window; the test's engine gets the controller.
using ViewWhatsappController = vxtest::HeadlessController<ui::WhatsappController>;

} // namespace

// What the template popup reads of the roster controller (the teams with
// a messenger account) and the team view (the cell style).
class RosterStub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ui::RosterProxyModel *wabaProxyModel READ wabaProxyModel CONSTANT)
    Q_PROPERTY(bool showDetails MEMBER showDetails CONSTANT)
public:
    ui::RosterProxyModel *model = nullptr;
    bool showDetails = true;
    ui::RosterProxyModel *wabaProxyModel() const { return model; }
};

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        m_client.server.setContacts(vx::proto::contact::ContactList(), {});
        // The popup offers the messenger teams the user is an agent of: the
        // user record names the team (by its full name) among the user's
        // queues, else the team service marks the team as not the user's
        // when it joins the roster and the popup's list stays empty.
        auto session = vxtest::TestServer::makeSessionResponse(42, {QStringLiteral("chat.allowed")}, false, QString());
        auto *own = session.mutable_user_info()->mutable_queuememberstates()->add_queuememberstates();
        own->set_agent("alice");
        own->set_queue(TeamName.toStdString());
        own->set_dynamic(true);
        own->set_loggedin(true);
        m_client.server.setSessionResponse(session);
        const bool started = m_client.start([this] {
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new ui::ToastController(), 21);
            m_client.add(new service::store::RoleStore(), 100);
            m_client.add(new service::PrivatePhonebookService(), 80);
            m_client.add(new service::GlobalPhonebookService(), 80);
            m_client.add(new service::store::JournalStore(), 100);
            m_client.add(new service::store::WhatsappStore(), 100);
            m_client.add(new service::PhonecallService(), 100);
            m_client.add(new service::RecordingService(), 100);
            m_client.add(new service::VoicemailService(), 100);
            m_client.add(new service::ContactService(), 100);
            m_client.add(new service::TeamService(), 100);
            m_client.add(new ui::TeamController(), 100);
            m_client.add(new service::LabelService(), 100);
            m_client.add(new service::JournalService(), 99);
            m_client.add(new service::WhatsappService(), 99);
            m_client.add(new service::FileTransferService(), 100);
            m_client.add(new ui::VesmorTheme(), 100);
            m_client.add(static_cast<ui::ClientController *>(new HeadlessClientController()), 80);
            m_client.add(static_cast<ui::MainFormController *>(new HeadlessMainFormController()), 100);
            m_client.add(new ui::TextConverter(), 90);
            m_client.add(new ui::JournalController(), 100);
            m_client.add(static_cast<ui::WhatsappController *>(new ViewWhatsappController()), 100);
        });
        if (!started)
            qFatal("the test client did not start");
        const bool online = QTest::qWaitFor([this] { return m_client.isOnline(); }, 60000);
        if (!online)
            qFatal("the test client did not come online");
        auto team = data::TeamEntry::createShared(QStringLiteral("queues/queue-5"));
        team->setFullName(TeamName);
        team->setHasWaba(true);
        m_client.account()->roster()->addItem(team);
        m_roster.model = new ui::RosterProxyModel(&m_roster);
        m_roster.model->setRosterList(m_client.account()->roster());
        m_roster.model->setOnlyWabaTeams(true);
        // Received files come from an HTTPS server of the test's own; the
        // client fetches them from the host it signed in to, into the
        // test's folder, and opens them with the desktop's opener.
        m_files.responder = [this](const HttpsServer::Request &request) {
            if (request.method != "GET" || !request.path.startsWith("/files/"))
                return HttpsServer::Response{404, {}, {}};
            return HttpsServer::Response{200, {{"Content-Type", "application/pdf"}}, m_fileBody};
        };
        m_files.setConfiguration(m_client.server.tlsConfiguration());
        if (!m_files.listen(QHostAddress::LocalHost))
            qFatal("the file server did not start");
        m_client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
        m_client.get<service::SettingsStore>()->setString(QStringLiteral("client~downloadFolder"),
                                                          QUrl::fromLocalFile(m_downloads.path()).toString());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
        connect(m_client.get<ui::MainFormController>().data(), &ui::MainFormController::openPopup, this,
                [this](const QString &path, const QVariantMap &options, QObject *) {
                    m_lastPopup = {{QStringLiteral("path"), path},
                                   {QStringLiteral("number"), options.value(QStringLiteral("number"))}};
                });
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlContext *root = engine->rootContext();
        root->setContextProperty(QStringLiteral("VesmorTheme"), m_client.get<ui::VesmorTheme>().data());
        root->setContextProperty(QStringLiteral("MainFormController"), m_client.get<ui::MainFormController>().data());
        root->setContextProperty(QStringLiteral("ToastController"), m_client.get<ui::ToastController>().data());
        root->setContextProperty(QStringLiteral("ClientController"), m_client.get<ui::ClientController>().data());
        root->setContextProperty(QStringLiteral("JournalController"), m_client.get<ui::JournalController>().data());
        root->setContextProperty(QStringLiteral("WhatsappController"), controller());
        root->setContextProperty(QStringLiteral("TeamController"), m_client.get<ui::TeamController>().data());
        root->setContextProperty(QStringLiteral("TextConverter"), m_client.get<ui::TextConverter>().data());
        root->setContextProperty(QStringLiteral("RosterController"), &m_roster);
        root->setContextProperty(QStringLiteral("account"), m_client.account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        m_client.stop();
        // Entries go with deleteLater; no event loop turns after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The desktop's opener, as the client controller calls it.
    void open(const QUrl &url) { m_opened.append(url.toLocalFile()); }

public:
    ui::WhatsappController *controller() const { return m_client.get<ui::WhatsappController>().data(); }

    // Stores a message row; fields: name, msg, number, source, displayName,
    // handled, file (an object), isErrorMsg.
    Q_INVOKABLE QString addMessage(const QVariantMap &fields)
    {
        auto entry = data::WhatsappEntry::create();
        const QString name =
                fields.value(QStringLiteral("name"), QStringLiteral("events/event-%1").arg(++m_next)).toString();
        entry->setName(name);
        entry->setSource(fields.value(QStringLiteral("source"), QStringLiteral("queues/queue-5/whatsapp")).toString());
        entry->setTarget(QStringLiteral("queues/queue-5"));
        entry->setTime(QDateTime::currentDateTime().addSecs(-1000 + m_next));
        entry->setNumber(fields.value(QStringLiteral("number"), QStringLiteral("+49301")).toString());
        entry->setDisplayName(fields.value(QStringLiteral("displayName")).toString());
        entry->setWamid(QStringLiteral("wamid.%1").arg(m_next));
        entry->setHandled(fields.value(QStringLiteral("handled"), 1).toLongLong());
        QJsonObject content{{QStringLiteral("msg"), fields.value(QStringLiteral("msg")).toString()}};
        if (fields.contains(QStringLiteral("file")))
            content.insert(QStringLiteral("file"),
                           QJsonObject::fromVariantMap(fields.value(QStringLiteral("file")).toMap()));
        if (fields.value(QStringLiteral("isErrorMsg")).toBool())
            content.insert(QStringLiteral("isErrorMsg"), true);
        entry->setBody(QString::fromUtf8(QJsonDocument(content).toJson()));
        if (!m_client.get<service::store::WhatsappStore>()->storeEntries({entry}))
            qWarning() << "storing" << name << "failed";
        return name;
    }

    Q_INVOKABLE void selectEntry(const QString &name) { controller()->selectEntry(name); }

    // Templates as a reply would bring them: captions, one body, two keys.
    Q_INVOKABLE void setTemplates(const QStringList &captions)
    {
        QList<data::WhatsappTemplatePtr> templates;
        for (const QString &caption : captions)
            templates.append(data::WhatsappTemplate::create(
                    caption, caption, QStringLiteral("Dear {{1}},<br>order {{2}}"), QStringLiteral("de"),
                    {data::WhatsappTemplatePlaceholder::create(QStringLiteral("1"), QStringLiteral("Anna")),
                     data::WhatsappTemplatePlaceholder::create(QStringLiteral("2"), QString())},
                    2, 2));
        controller()->setTemplates(templates);
        if (!templates.isEmpty())
            controller()->selectTemplate(captions.first());
    }

    Q_INVOKABLE void setOnline(bool online)
    {
        m_client.account()->setConnectionState(online ? data::Account::ConnectionFastForward
                                                      : data::Account::ConnectionDisconnected);
    }

    // A file in the test's folder: a PNG of the given size in bytes when png
    // is set (padding after the picture), else that many bytes of text.
    Q_INVOKABLE QUrl makeFile(const QString &name, qint64 size, bool png)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        if (name.endsWith(QLatin1String(".pdf"))) {
            file.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
        } else if (png) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            file.write(buffer.data());
        } else {
            file.write("text");
        }
        file.resize(size);
        return QUrl::fromLocalFile(file.fileName());
    }

    Q_INVOKABLE QStringList toastTexts() const
    {
        return vxtest::toastMessages(m_client.get<ui::ToastController>().data());
    }

    Q_INVOKABLE QStringList toastTags() const { return vxtest::toastTags(m_client.get<ui::ToastController>().data()); }

    Q_INVOKABLE void clearToasts() { emit m_client.account()->clearData(); }

    Q_INVOKABLE int messageRequests() const
    {
        return int(m_client.server.receivedOfCase(vx::proto::message::ClientMessage::kSendMessageRequest).size());
    }

    // The last popup the main window was asked to open: its path and number.
    Q_INVOKABLE QVariantMap lastPopup() const { return m_lastPopup; }

    Q_INVOKABLE int assetRequests() const
    {
        return int(m_client.server.receivedOfCase(vx::proto::message::ClientMessage::kGetAssetRequest).size());
    }

    // The server refuses asset requests (true) or stays silent (false).
    Q_INVOKABLE void refuseAssets(bool refuse)
    {
        m_client.server.setHandler([refuse](const vx::proto::message::ClientMessage &msg)
                                           -> std::optional<vx::proto::message::ServerMessage> {
            if (msg.msg_case() != vx::proto::message::ClientMessage::kGetAssetRequest)
                return std::nullopt;
            vx::proto::message::ServerMessage reply;
            if (!refuse)
                return std::nullopt;
            reply.mutable_failure()->set_message("gone");
            return reply;
        });
    }

    // Asks for the file of the open conversation's line of that name, as
    // the line's file box does; the helper keeps the entry.
    Q_INVOKABLE bool downloadLine(const QString &name, const QString &fileName, bool open)
    {
        data::ui::WhatsappJournal *model = controller()->journal();
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto proxy = model->data(model->index(row, 0), data::ui::WhatsappJournal::EntryRole)
                                       .value<data::WhatsappEntryQmlProxy>();
            if (proxy.item() && proxy.item()->name() == name) {
                if (!proxy.item()->hasFile())
                    return false;
                m_entries.append(proxy.itemPtr());
                controller()->doDownloadAsset(proxy.item(), fileName, open);
                return true;
            }
        }
        return false;
    }

    // The entry of the open conversation's line of that name, kept by the
    // helper; null when the line is not shown.
    Q_INVOKABLE QObject *lineEntry(const QString &name)
    {
        data::ui::WhatsappJournal *model = controller()->journal();
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto proxy = model->data(model->index(row, 0), data::ui::WhatsappJournal::EntryRole)
                                       .value<data::WhatsappEntryQmlProxy>();
            if (proxy.item() && proxy.item()->name() == name) {
                m_entries.append(proxy.itemPtr());
                return proxy.item();
            }
        }
        return nullptr;
    }

    Q_INVOKABLE QString localPathOf(const QUrl &url) const { return url.toLocalFile(); }

    // The server answers asset fetches with an address on the file server
    // (under another host name, as a real one would), or not at all.
    Q_INVOKABLE void serveDownloads(bool serve, const QString &body = QString())
    {
        m_fileBody = body.toUtf8();
        m_client.server.setMessengerDownloadUrl(
                serve ? QStringLiteral("https://files.invalid:%1/files/").arg(m_files.serverPort())
                                + QStringLiteral("%1")
                      : QString());
    }

    Q_INVOKABLE int fileRequests() const { return m_files.count("GET"); }
    Q_INVOKABLE QStringList openedFiles() const { return m_opened; }

    Q_INVOKABLE QString fileText(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(unreadable)");
    }

    // The local file the store keeps for the message of that name.
    Q_INVOKABLE QString storedLocalFile(const QString &name) const
    {
        QSqlQuery query(m_client.get<service::store::WhatsappStore>()->database());
        query.prepare(QStringLiteral("SELECT json_extract(CAST(content AS TEXT), '$.file.localFile') FROM whatsapp "
                                     "WHERE name = :name"));
        query.bindValue(QStringLiteral(":name"), name);
        return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(no row)");
    }

    // The server's templates, answered when a view asks for them: each
    // caption with the id "tpl-<caption>", a body whose markup is text
    // ("Hello <b>{{1}}</b>," and, on the next line, "order {{2}}") and the
    // example "Anna" for the first key.
    Q_INVOKABLE void serveTemplates(const QStringList &captions)
    {
        QList<vx::proto::whatsapp::Template> templates;
        for (const QString &caption : captions) {
            vx::proto::whatsapp::Template each;
            each.set_id(QStringLiteral("tpl-%1").arg(caption).toStdString());
            each.set_caption(caption.toStdString());
            each.set_body("Hello <b>{{1}}</b>,\norder {{2}}");
            each.set_state(vx::proto::whatsapp::Template::STATE_APPROVED);
            each.set_language("de");
            auto *first = each.add_placeholders();
            first->set_key("1");
            first->set_example("Anna");
            each.add_placeholders()->set_key("2");
            templates.append(each);
        }
        m_client.server.setMessengerTemplates(templates);
    }

    // The templated messages the server received, in order: "<target>
    // <template id> <key>=<value> ...".
    Q_INVOKABLE QStringList templateRequests() const
    {
        QStringList sent;
        for (const auto &msg :
             m_client.server.receivedOfCase(vx::proto::message::ClientMessage::kSendTemplatedMessageRequest)) {
            const auto &request = msg.sendtemplatedmessagerequest();
            QStringList fields{QString::fromStdString(request.target()), QString::fromStdString(request.template_id())};
            for (const auto &value : request.placeholder_values())
                fields.append(QString::fromStdString(value.key()) + u'=' + QString::fromStdString(value.value()));
            sent.append(fields.join(u' '));
        }
        return sent;
    }

    Q_INVOKABLE QStringList downloading() const
    {
        const QSet<QString> names = controller()->downloadsInProgress();
        return QStringList(names.cbegin(), names.cend());
    }

private:
    vxtest::ClientFixture m_client;
    RosterStub m_roster;
    QVariantMap m_lastPopup;
    QList<data::WhatsappEntryPtr> m_entries;
    QTemporaryDir m_dir;
    QTemporaryDir m_downloads;
    HttpsServer m_files{QSslConfiguration()};
    QByteArray m_fileBody;
    QStringList m_opened;
    int m_next = 0;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_whatsappviews, Setup)
#include "tst_whatsappviews.moc"
