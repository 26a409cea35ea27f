// The conversation screen under Xvfb on a real client signed in to the test
// server: the chat service stores and reads the rows, sends what the view
// sends, queues it while offline and brings back a text whose deletion the
// server refuses. The server replays a history with Maria (texts and one
// picture) at sign-in. The journal and the telephony of the client run
// beside the chat: a call with Maria is a line of the conversation, and the
// input row dials her.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSqlQuery>
#include <QtQuickTest>

#include "../../../service/connection/clientfixture.h"
#include "../../../service/connection/journalclientservices.h"
#include "../../../service/store/journaltestfixture.h"
#include "../../../support/headless.h"
#include "../../../support/officedevices.h"
#include "../../../support/toastlist.h"
#include "data/call/phonecalllist.h"
#include "data/chat/chatmessage.h"
#include "data/rosterlist.h"
#include "proto/timestamps.h"
#include "service/contacts/contactservice.h"
#include "service/store/journalstore.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/chat/chatcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

using vx::proto::event::Event;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Texts from Maria, with the picture at PictureNumber among them: in the
// middle, so that the list can bring it to the centre of the screen.
constexpr int ReplayCount = 150;
constexpr int PictureNumber = 75;
const qint64 BaseTime = 1735689600; // 2025-01-01
const QString Me = QStringLiteral("users/user-42");
const QString Maria = QStringLiteral("users/user-7");

using ViewChatController = vxtest::HeadlessController<ui::ChatController>;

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

void fillEvent(Event &event, quint64 number, const QString &text)
{
    event.set_name(QStringLiteral("events/event-%1").arg(number).toStdString());
    event.set_source(Maria.toStdString());
    *event.mutable_update_time() = vx::proto::timestampFromMSecs((BaseTime + qint64(number)) * 1000);
    if (number == PictureNumber) {
        event.set_target((Me + QStringLiteral("/assets")).toStdString());
        auto *asset = event.mutable_payload()->mutable_asset_fileasset();
        asset->set_display_name("harbour.jpg");
        asset->set_preview(jpeg(160, 100).toStdString());
        return;
    }
    event.set_target(Me.toStdString());
    event.mutable_payload()->mutable_chat_textmessage()->set_message(text.toStdString());
}

} // namespace

class Setup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList serverTexts READ serverTexts NOTIFY serverChanged)
    Q_PROPERTY(QStringList deleteRequests READ deleteRequests NOTIFY serverChanged)
    Q_PROPERTY(int seenEvents READ seenEvents NOTIFY serverChanged)
    Q_PROPERTY(QString maria READ maria CONSTANT)
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(int pictureOlderRows READ pictureOlderRows CONSTANT)
public:
    Setup() { Q_INIT_RESOURCE(vx_resources); }

    QStringList serverTexts() const { return m_texts; }
    QStringList deleteRequests() const { return m_deletes; }
    int seenEvents() const { return m_seen; }
    QString maria() const { return Maria; }
    QString picture() const { return QStringLiteral("events/event-%1").arg(PictureNumber); }
    // The rows older than the picture: the texts replayed before it.
    int pictureOlderRows() const { return PictureNumber - 1; }

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        QString error;
        const QString seed = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json");
        if (!m_client.server.loadContacts(seed, &error))
            qFatal("contacts: %s", qPrintable(error));
        m_client.server.setEventCount(ReplayCount);
        // Answers and live events count on from 1000: the server knows them.
        m_client.server.setReportedLastKnown(QStringLiteral("events/event-1000000"));
        m_client.server.setEventGenerator([](quint64 number, Event &event) {
            fillEvent(event, number, QStringLiteral("history %1").arg(number));
        });
        m_client.server.setHandler([this](const ClientMessage &msg) { return answer(msg); });
        bool contactsInitialized = false;
        const bool started = m_client.start([this, &contactsInitialized] {
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new ui::ToastController(), 21);
            vxtest::addJournalServices(m_client);
            const auto contacts = m_client.get<service::ContactService>();
            QObject::connect(contacts.data(), &service::ContactService::contactsInitialized, contacts.data(),
                             [&contactsInitialized] { contactsInitialized = true; });
            m_client.add(static_cast<ui::ChatController *>(new ViewChatController()), 100);
            m_client.add(new ui::JournalController(), 100);
        });
        if (!started)
            qFatal("the test client did not start");
        if (!QTest::qWaitFor([&] { return contactsInitialized && m_client.isOnline(); }, 120000))
            qFatal("the test client did not come online");
        m_client.account()->roster()->initialize(m_client.get<service::store::RosterStore>()->loadRosterItems());
        const auto store = m_client.get<service::store::ChatMessageStore>();
        const QString last = QStringLiteral("events/event-%1").arg(ReplayCount);
        if (!QTest::qWaitFor([&] { return std::unique_ptr<data::ChatMessage>(store->messageByName(last)) != nullptr; },
                             60000))
            qFatal("the history was not stored");
        m_client.get<ui::MainFormController>()->setWidth(1000);
        m_client.get<ui::MainFormController>()->setHeight(700);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("chatserverviews"));
        m_db.setDatabaseName(m_client.userDir.filePath(QStringLiteral("client.db")));
        m_db.open();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
        QQmlContext *root = engine->rootContext();
        root->setContextProperty(QStringLiteral("VesmorTheme"), m_client.get<ui::VesmorTheme>().data());
        root->setContextProperty(QStringLiteral("MainFormController"), m_client.get<ui::MainFormController>().data());
        root->setContextProperty(QStringLiteral("ToastController"), m_client.get<ui::ToastController>().data());
        root->setContextProperty(QStringLiteral("ClientController"), m_client.get<ui::ClientController>().data());
        root->setContextProperty(QStringLiteral("TextConverter"), m_client.get<ui::TextConverter>().data());
        root->setContextProperty(QStringLiteral("ChatController"), m_client.get<ui::ChatController>().data());
        root->setContextProperty(QStringLiteral("JournalController"), m_client.get<ui::JournalController>().data());
        root->setContextProperty(QStringLiteral("TeamController"), m_client.get<ui::TeamController>().data());
        root->setContextProperty(QStringLiteral("UILoader"), m_client.get<ui::UILoader>().data());
        root->setContextProperty(QStringLiteral("account"), m_client.account());
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    void cleanupTestCase()
    {
        m_db.close();
        m_client.stop();
    }

public:
    // The server goes away: it stops listening and drops the link.
    Q_INVOKABLE bool goOffline()
    {
        m_client.server.stopListening();
        m_offline = true;
        m_client.server.dropConnections();
        return QTest::qWaitFor([this] { return !m_client.get<service::ConnectionService>()->isConnected(); }, 60000);
    }

    // The server comes back; true once the client is online again.
    Q_INVOKABLE bool goOnline()
    {
        if (m_offline && !m_client.server.listenAgain())
            return false;
        m_offline = false;
        return m_client.waitOnline(120000);
    }

    Q_INVOKABLE bool isSending() const { return m_client.get<service::ChatService>()->isSending(); }

    // A text from Maria, live; its event id.
    Q_INVOKABLE QString pushText(const QString &text)
    {
        Event event;
        fillEvent(event, ++m_next, text);
        *event.mutable_update_time() = vx::proto::timestampFromMSecs(QDateTime::currentMSecsSinceEpoch());
        ServerMessage live;
        *live.mutable_eventsevent()->add_events() = event;
        m_client.server.push(live);
        return QString::fromStdString(event.name());
    }

    // Deletions are held (no answer) until answerHeldDeletion; off, they
    // are accepted.
    Q_INVOKABLE void holdDeletions(bool hold)
    {
        m_holdDeletions = hold;
        m_refuseDeletions = false;
    }

    // Answers the last held deletion, and from now on every deletion: with a
    // failure when refused, else with a success. (A held request may have
    // timed out in the meantime and come again.)
    Q_INVOKABLE bool answerHeldDeletion(bool refuse)
    {
        m_holdDeletions = false;
        m_refuseDeletions = refuse;
        if (m_heldDeletion == 0)
            return false;
        ServerMessage reply;
        reply.set_id(m_heldDeletion);
        if (refuse)
            reply.mutable_failure()->set_message("Deleting is not allowed");
        else
            reply.mutable_deletemessageresponse()->set_outcome(vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS);
        m_heldDeletion = 0;
        m_client.server.push(reply);
        return true;
    }

    // The stored row of that event: its body, or empty when there is none.
    Q_INVOKABLE QString storedBody(const QString &eventId) const
    {
        const std::unique_ptr<data::ChatMessage> message(
                m_client.get<service::store::ChatMessageStore>()->messageByName(eventId));
        return message ? message->body() : QString();
    }

    Q_INVOKABLE QStringList toastTexts() const
    {
        return vxtest::toastMessages(m_client.get<ui::ToastController>().data());
    }

    // A call from Maria in the journal, a minute ago and lasting a minute
    // and a half; its event name.
    Q_INVOKABLE QString addCall(const QString &displayName)
    {
        journaltest::EntryFields fields;
        fields.name = QStringLiteral("events/event-%1").arg(++m_next);
        fields.time = QDateTime::currentSecsSinceEpoch() - 60;
        fields.displayName = displayName;
        fields.number = QStringLiteral("207");
        fields.source = Maria;
        fields.target = Me;
        fields.handled = 1;
        const data::JournalEntryPtr entry = journaltest::entry(fields);
        entry->connected = 90;
        if (!m_client.get<service::store::JournalStore>()->writeJournalEntry(entry))
            qWarning() << "writing" << fields.name << "failed";
        return fields.name;
    }

    // The journal loses the entry, as its age limit removes old ones.
    Q_INVOKABLE void removeCall(const QString &name)
    {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("DELETE FROM journal WHERE name = ?"));
        query.addBindValue(name);
        if (!query.exec())
            qWarning() << "removing" << name << "failed";
    }

    Q_INVOKABLE void clearJournal()
    {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("DELETE FROM journal")))
            qWarning() << "clearing the journal failed";
    }

    // A desk phone in the user's one location, selected for dialling; or
    // no device at all.
    Q_INVOKABLE void setDeskPhone(bool present)
    {
        QList<vx::cmd::location::DeviceEntry> devices;
        if (present)
            devices << vxtest::phoneDevice(1, QStringLiteral("desk"),
                                           {QStringLiteral("offhook"), QStringLiteral("hold")});
        vxtest::setOfficeDevices(m_client.account(), devices, present ? QStringLiteral("desk") : QString());
    }

    // The numbers the server was asked to dial, oldest first.
    Q_INVOKABLE QStringList dialledNumbers() const { return m_client.server.dialledNumbers(); }

    // Ends every call, the one a dial starts too.
    Q_INVOKABLE void endCalls()
    {
        for (const data::call::PhonecallPtr &call : m_client.account()->calls()->phonecalls())
            call->finish(false);
    }

signals:
    void serverChanged();

private:
    std::optional<ServerMessage> answer(const ClientMessage &msg)
    {
        ServerMessage reply;
        switch (msg.msg_case()) {
        case ClientMessage::kGetContactListRequest:
            return std::nullopt; // the built-in contact list
        case ClientMessage::kSendMessageRequest: {
            m_texts << QString::fromStdString(msg.sendmessagerequest().textmessage().message());
            emit serverChanged();
            reply.mutable_sendmessageresponse()->set_name(
                    QStringLiteral("events/event-%1").arg(++m_next).toStdString());
            return reply;
        }
        case ClientMessage::kDeleteMessageRequest:
            m_deletes << QString::fromStdString(msg.deletemessagerequest().name());
            emit serverChanged();
            if (m_holdDeletions) {
                m_heldDeletion = msg.id();
                return std::nullopt;
            }
            if (m_refuseDeletions) {
                reply.mutable_failure()->set_message("Deleting is not allowed");
                return reply;
            }
            reply.mutable_deletemessageresponse()->set_outcome(vx::proto::chat::DeleteMessageResponse::OUTCOME_SUCCESS);
            return reply;
        case ClientMessage::kMessagesSeenEvent:
            if (msg.messagesseenevent().target() == Maria.toStdString()) {
                ++m_seen;
                emit serverChanged();
            }
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

    vxtest::ClientFixture m_client;
    QSqlDatabase m_db;
    bool m_offline = false;
    bool m_holdDeletions = false;
    bool m_refuseDeletions = false;
    quint64 m_heldDeletion = 0;
    quint64 m_next = 1000;
    QStringList m_texts;
    QStringList m_deletes;
    int m_seen = 0;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_chatserverviews, Setup)
#include "tst_chatserverviews.moc"
