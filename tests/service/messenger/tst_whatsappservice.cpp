// The messenger service on a real client against the test server: live
// messenger events become stored lines and announcements, the open
// conversation follows them, and texts, templates, handled marks and files
// leave as the server records them.
#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include "../../support/eventwait.h"
#include "../../support/headless.h"
#include "../../support/httpsserver.h"
#include "../connection/clientfixture.h"
#include "data/chat/filetransferinfolistmodel.h"
#include "data/environment.h"
#include "proto/timestamps.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/journal/noteservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/store/journalstore.h"
#include "service/store/notestore.h"
#include "service/store/whatsappstore.h"
#include "service/toastservice.h"
#include "ui/journal/journalcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/textconverter.h"
#include "util/fileutil.h"

using data::Account;
using vx::proto::event::Event;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Counted in seconds and larger than 2147483647, so a time squeezed into a signed 32-bit integer
// anywhere on the way would come back wrong.
const qint64 BaseTime = 4102444800; // 2100-01-01: times stay 64-bit

// Stands in for the controller without a view. The tests read its state (selected entry, last
// message, templates, file queue) to see what the service did to it.
class HeadlessWhatsappController : public ui::WhatsappController
{
public:
    // Calls the base service's initialize directly, so the setup that ui::WhatsappController does
    // in its own override doesn't run here.
    void initialize() override { service::AbstractService::initialize(); }
    QString cleanupNumber(const QString &number) override { return ui::TextConverter().cleanupNumber(number); }
};

using HeadlessJournalController = vxtest::Headless<ui::JournalController>;

using Fill = std::function<void(vx::proto::whatsapp::WhatsappEntry &)>;

// Builds one event whose name and time both come from the number, so distinct numbers give
// distinct rows and a higher number is a later message. The default source is the team's own path,
// which stands for the customer writing; an agent path makes it an agent's message.
Event messengerEvent(quint64 number, const Fill &fill,
                     const QString &source = QStringLiteral("queues/queue-5/whatsapp"),
                     const QString &phone = QStringLiteral("+49301"))
{
    // The time is in milliseconds with 7 added: number 101 gives 4102444901007, which has to be
    // stored as 4102444901 seconds and 7000000 nanoseconds.
    Event event = vxtest::TestServer::messengerEvent(QStringLiteral("events/event-%1").arg(number), source,
                                                     QStringLiteral("queues/queue-5"), phone,
                                                     (BaseTime + qint64(number)) * 1000 + 7);
    // The fill sets the message kind last, on an envelope that already has its name, source, phone
    // and time.
    fill(*event.mutable_payload()->mutable_whatsapp_whatsappentry());
    return event;
}

// Returns a fill for a plain text. The message is captured by value, as the returned function
// outlives the argument.
Fill text(const QString &message)
{
    return [message](vx::proto::whatsapp::WhatsappEntry &entry) {
        entry.mutable_text_message()->set_message(message.toStdString());
    };
}

} // namespace

// All tests share one signed-in client and one store. init() resets the server and the controller
// but no stored rows, so tests find their rows by event name or by a number of their own. The
// slots run in the order they are declared, which the last one relies on.
class TstWhatsappService : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // Created inside the start callback of initTestCase(). init() uses it before each test, so it
    // must be set by then.
    HeadlessWhatsappController *m_controller = nullptr;
    // Number of the latest event, raised before each use, so the first event is 101. It is never
    // reset: a reused number would repeat an event name, and the service announces nothing new for
    // an event it has already stored.
    quint64 m_next = 100;

    service::WhatsappService *service() const { return m_client.get<service::WhatsappService>().data(); }
    service::store::WhatsappStore *store() const { return m_client.get<service::store::WhatsappStore>().data(); }
    // The client messages of one kind that the server has recorded since the last clearReceived(),
    // oldest first.
    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }

    // Reads the first column of the first row, with the name bound to :n. An SQL error or a
    // missing row gives an invalid variant, so "SELECT 1" with isValid() works as a test for
    // existence.
    QVariant column(const QString &sql, const QString &name) const
    {
        // Looks up the store's open connection by its name instead of opening another, so the
        // query sees exactly what the service has written.
        QSqlQuery query(QSqlDatabase::database(store()->database().connectionName()));
        query.prepare(sql);
        query.bindValue(QStringLiteral(":n"), name);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }

    void push(const QList<Event> &events) { m_client.server.pushMessengerEvents(events); }

    // Pushes the events and waits for the service's announcement of them.
    QList<data::WhatsappEntryPtr> pushAndWait(const QList<Event> &events)
    {
        // The spy has to exist before the push, or an announcement that comes quickly would be
        // missed.
        QSignalSpy announced(service(), &service::WhatsappService::newWhatsappMessages);
        push(events);
        // QVERIFY returns without a value, which this function can't do, so it sits in a lambda. A
        // failure only leaves the lambda, hence the check for an empty spy before first() is
        // called.
        [&] { QVERIFY(announced.wait(30000)); }();
        if (announced.isEmpty())
            return {};
        return announced.first().first().value<QList<data::WhatsappEntryPtr>>();
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy can only record an argument whose type is registered, and pushAndWait() reads
        // the list back out of the recorded variant.
        qRegisterMetaType<QList<data::WhatsappEntryPtr>>();
        // The services are added from within the start callback, so they are in place while the
        // client comes up.
        QVERIFY(m_client.start([this] {
            m_client.add(new service::store::JournalStore(), 100);
            m_client.add(new service::store::WhatsappStore(), 100);
            m_client.add(new service::store::NoteStore(), 100);
            // The cast hands over the object as a plain JournalController, so the headless
            // subclass stays a detail of the test.
            m_client.add(static_cast<ui::JournalController *>(new HeadlessJournalController()), 100);
            m_controller = new HeadlessWhatsappController();
            m_client.add(static_cast<ui::WhatsappController *>(m_controller), 100);
            m_client.add(new service::LabelService(), 100);
            m_client.add(new service::JournalService(), 99);
            m_client.add(new service::WhatsappService(), 99);
            m_client.add(new service::NoteService(), 100);
        }));
        // The first test pushes events straight away, so the setup isn't finished until the client
        // is online.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 30000);
    }

    void cleanupTestCase() { m_client.stop(); }

    // Runs before every test and every data row. It drops the server's handler, messenger settings
    // and recorded requests, then puts the controller back to no selection, following new lines,
    // no last message and an empty file queue.
    void init()
    {
        m_client.server.setHandler({});
        m_client.server.resetMessenger();
        m_client.server.clearReceived();
        m_controller->setSelectedEntry({});
        m_controller->setAutoScroll(true);
        m_controller->setLastMessage(QString());
        m_controller->fileTransferInfoModel()->clear();
    }

    // Two texts and a reaction store two rows and are announced once; the
    // same events again are stored already and announce nothing new; a
    // slice of reactions announces the empty list.
    void liveEventsAreStoredAndAnnouncedOnce()
    {
        const auto reaction = [](vx::proto::whatsapp::WhatsappEntry &entry) {
            entry.mutable_reaction()->set_reaction("+1");
        };
        // A braced list is evaluated from left to right, so the events get rising numbers: 101,
        // 102 and 103 in a fresh run.
        const QList<Event> events = {messengerEvent(++m_next, text("first")), messengerEvent(++m_next, reaction),
                                     messengerEvent(++m_next, text("second"))};
        const auto entries = pushAndWait(events);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0)->msg(), QStringLiteral("first"));
        QCOMPARE(entries.at(1)->msg(), QStringLiteral("second"));
        const QString first = entries.at(0)->name();
        // After three increments m_next is the number of the third event, so the first one is
        // m_next - 2.
        QCOMPARE(column("SELECT time FROM whatsapp WHERE name = :n", first).toLongLong(), BaseTime + m_next - 2);
        // The 7 milliseconds that messengerEvent() adds become 7000000 nanoseconds.
        QCOMPARE(column("SELECT timeNanos FROM whatsapp WHERE name = :n", first).toInt(), 7000000);
        // The reaction is looked up by its own event name, which proves that it was left out of
        // the table and not just out of the announcement.
        QVERIFY(!column("SELECT 1 FROM whatsapp WHERE name = :n", QString::fromStdString(events.at(1).name()))
                         .isValid());

        // An announcement still comes for events that are already stored, only with an empty list.
        // Without it pushAndWait() would run into its time-out.
        QCOMPARE(pushAndWait(events).size(), 0);
        QCOMPARE(pushAndWait({messengerEvent(++m_next, reaction)}).size(), 0);
    }

    void messageKinds_data()
    {
        // The kind picks the branch that fills the event in messageKinds(). msg and type are what
        // the stored line must show, with type 3 for errors and 0 for everything else.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("msg");
        QTest::addColumn<int>("type");
        // {{1}} is filled in at both places, while {{3}} has no value and stays in the text as it
        // is.
        QTest::newRow("template") << 0 << "Dear Anna, Anna: 42 {{3}}" << 0;
        QTest::newRow("error 131047")
                << 1
                << "Message failed to send because more than 24 hours have passed since the recipient last replied to the sender number. Please use a [template](do:openTemplateEditor) to start a new conversation."
                << 3;
        // Kind 2 sends another error code, 131001, which has no explanation of its own here and
        // gets the general sentence.
        QTest::newRow("error without text") << 2
                                            << "Message failed to send. Something went wrong, please contact your "
                                               "admin."
                                            << 3;
        QTest::newRow("unknown") << 3 << "Unknown message type: 'sticker'" << 0;
        QTest::newRow("file with preview") << 4 << "caption" << 0;
        QTest::newRow("file without preview") << 5 << "caption" << 0;
    }

    // Each kind of message becomes its line: templates filled in, errors
    // explained by the platform's contact, files with their record.
    void messageKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, msg);
        QFETCH(int, type);
        // One fill serves every row. The kind is captured by value and decides which message field
        // of the entry gets set.
        const Fill fill = [kind](vx::proto::whatsapp::WhatsappEntry &entry) {
            switch (kind) {
            case 0: {
                auto *t = entry.mutable_templated_message();
                t->set_template_body("Dear {{1}}, {{1}}: {{2}} {{3}}");
                // Key 9 has no slot in the body and key 3 gets no value, so both mismatches are
                // covered: a surplus value is dropped, and a slot without a value is left
                // standing.
                for (const auto &[key, value] : {std::pair{"1", "Anna"}, {"2", "42"}, {"9", "unused"}}) {
                    auto *v = t->add_placeholder_values();
                    v->set_key(key);
                    v->set_value(value);
                }
                break;
            }
            case 1:
            case 2:
                // Only the code travels; the sentence the user reads is made on the client.
                entry.mutable_error_status_message()->set_whatsapp_code(kind == 1 ? 131047 : 131001);
                break;
            case 3:
                entry.mutable_unknown_message()->set_message_type("sticker");
                break;
            // Kinds 4 and 5 send the same file and differ only in the preview.
            default: {
                auto *file = entry.mutable_file_asset();
                file->set_object_name("objects/o-1");
                file->set_display_name("report.pdf");
                file->set_size(12345);
                file->set_description("caption");
                // The length is given explicitly: four marker bytes and the four letters make 8.
                // Kind 5 leaves the preview unset.
                if (kind == 4)
                    file->set_preview(std::string("\xff\xd8\xff\xe0"
                                                  "JFIF",
                                                  8)); // the start of a JPEG
            }
            }
        };
        const auto entries = pushAndWait({messengerEvent(++m_next, fill)});
        QCOMPARE(entries.size(), 1);
        const auto entry = entries.first();
        // The body is a JSON text that holds the visible message, the error flag and, for files, a
        // file object.
        const QJsonObject content = QJsonDocument::fromJson(entry->body().toUtf8()).object();
        QCOMPARE(content.value("msg").toString(), msg);
        QCOMPARE(int(entry->type()), type);
        QCOMPARE(content.value("isErrorMsg").toBool(), type == 3);
        if (type == 3)
            QCOMPARE(entry->sender()->name(), QStringLiteral("meta/system"));
        // The size is kept as a string in the JSON, so it is compared as text. localFile is
        // present but empty, as nothing has been saved locally.
        if (kind >= 4) {
            const QJsonObject file = content.value("file").toObject();
            QCOMPARE(file.value("fileSize").toString(), QStringLiteral("12345"));
            QCOMPARE(file.value("localFile").toString(), QString(""));
            // The two flags exclude each other: with a preview hasFile() is false, and without one
            // it is true and preview() is empty.
            QCOMPARE(entry->hasFile(), kind == 5);
            QCOMPARE(entry->preview().isEmpty(), kind == 5);
        }
        // Checks the stored row as well as the announced object. The cast gives json_extract a
        // text whatever type the column's value has.
        QCOMPARE(column("SELECT json_extract(CAST(content AS TEXT), '$.msg') FROM whatsapp WHERE name = :n",
                        entry->name())
                         .toString(),
                 msg);
    }

    // An agent's message counts as handled when it was written; the open
    // conversation reloads only while it follows new lines, its latest text
    // always.
    void openConversationFollowsNewLines()
    {
        // The source is an agent's path, so the message was written by the team and needs no
        // handling by anyone.
        const auto entries =
                pushAndWait({messengerEvent(++m_next, text("from agent"), "queues/queue-5/agents/agent-1")});
        // The mark is the event's own time in seconds, not the time at which it was stored.
        QCOMPARE(column("SELECT handled FROM whatsapp WHERE name = :n", entries.first()->name()).toLongLong(),
                 BaseTime + qint64(m_next));
        // The entry is read back from the store by name, so the open conversation is one that the
        // store knows.
        m_controller->setSelectedEntry(store()->entryByName(entries.first()->name()));
        m_controller->setAutoScroll(false);
        // With the model emptied by hand, any reload would show as rows. Zero rows after the next
        // message therefore means that no reload took place.
        m_controller->journal()->clear();
        pushAndWait({messengerEvent(++m_next, text("while scrolled up"))});
        QCOMPARE(m_controller->journal()->rowCount(), 0);
        QCOMPARE(m_controller->lastMessage(), QStringLiteral("while scrolled up"));
        m_controller->setAutoScroll(true);
        pushAndWait({messengerEvent(++m_next, text("at the end"))});
        // This test has put three lines into the conversation. Earlier tests use the same default
        // number and their rows remain, so only a lower bound can be checked.
        QVERIFY(m_controller->journal()->rowCount() >= 3);
        const int last = m_controller->journal()->rowCount() - 1;
        // The newest line is the last row of the model.
        QCOMPARE(m_controller->journal()->record(last).value("message").toString(), QStringLiteral("at the end"));
        QCOMPARE(m_controller->lastMessage(), QStringLiteral("at the end"));
        // Another number's message leaves the open conversation alone.
        m_controller->setLastMessage(QStringLiteral("kept"));
        // Same team but another number. The text kept above would be replaced if the service went
        // by the team alone.
        pushAndWait({messengerEvent(++m_next, text("other"), "queues/queue-5/whatsapp", "+4977")});
        QCOMPARE(m_controller->lastMessage(), QStringLiteral("kept"));
    }

    // Texts go to the team's messenger path of the cleaned number; a
    // server failure raises one toast; an empty text sends nothing, nor does
    // a text past the length rule, which warns as the view does.
    void textsAsTheServerRecordsThem()
    {
        // From here on the server answers exactly this text with a failure and takes all others.
        m_client.server.setMessengerRefusedText(QStringLiteral("refused"));
        QSignalSpy warnings(m_client.get<service::ToastService>().data(), &service::ToastService::warning);
        // Exactly as long as allowed. It has to pass, and one more character has to be refused.
        const QString longest(service::WhatsappService::MaxMessageLength, QLatin1Char('a'));
        service()->sendMessage(QString(), QStringLiteral("+49301"), QString());
        // The refusal happens inside the call, before anything is sent, so the warning can be
        // counted without waiting.
        service()->sendMessage(QStringLiteral("queues/queue-5"), QStringLiteral("+49301"), longest + QLatin1Char('a'));
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(1).toString(), QStringLiteral("Note text is too long, max 4096 characters!"));
        QCOMPARE(warnings.first().at(2).toString(), QStringLiteral("NoteTooLong"));
        // Cleared so that the next warning counted can only come from the server's failure.
        warnings.clear();
        // The target already ends in a number part and the number has blanks and brackets. The
        // path is cut back to the team and rebuilt: "+49 (30) 1" becomes 0049301, which gives
        // queues/queue-5/whatsapp/tel-0049301.
        service()->sendMessage(QStringLiteral("queues/queue-5/whatsapp/tel-1"), QStringLiteral("+49 (30) 1"),
                               QStringLiteral("hello"));
        service()->sendMessage(QStringLiteral("queues/queue-5"), QStringLiteral("+49301"), longest);
        service()->sendMessage(QStringLiteral("queues/queue-5"), QStringLiteral("+49301"), QStringLiteral("refused"));
        // The refused text goes out last, so once its failure is back the server has recorded the
        // two before it as well.
        QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, 30000);
        const auto texts = sent(ClientMessage::kSendMessageRequest);
        // Five calls but three requests: the empty text and the overlong one never left the
        // client.
        QCOMPARE(texts.size(), 3);
        QCOMPARE(texts.first().sendmessagerequest().target(), std::string("queues/queue-5/whatsapp/tel-0049301"));
        QCOMPARE(texts.first().sendmessagerequest().textmessage().message(), std::string("hello"));
        QCOMPARE(texts.at(1).sendmessagerequest().textmessage().message(), longest.toStdString());
        QCOMPARE(warnings.first().at(1).toString(), QStringLiteral("Can't send whatsapp message"));
        QCOMPARE(warnings.first().at(2).toString(), QStringLiteral("sendMessageFailed"));
    }

    // The templates reply fills the controller (line feeds as line breaks,
    // markup escaped) and selects the first; a template goes out with its id
    // and the values in order.
    void templatesAsTheServerRecordsThem()
    {
        QList<vx::proto::whatsapp::Template> templates;
        for (const char *caption : {"Welcome", "Reminder"}) {
            vx::proto::whatsapp::Template t;
            t.set_id(std::string("id-") + caption);
            t.set_caption(caption);
            // Holds markup, a line feed and two slots, so escaping, line breaks and filling in are
            // all checked on one body.
            t.set_body("Hi {{1}} <i>\nsee {{2}}");
            t.set_state(vx::proto::whatsapp::Template::STATE_APPROVED);
            t.set_category(vx::proto::whatsapp::Template::AUTHENTICATION);
            for (const char *key : {"1", "2"}) {
                auto *p = t.add_placeholders();
                p->set_key(key);
                p->set_example(std::string("ex") + key);
            }
            templates.append(t);
        }
        m_client.server.setMessengerTemplates(templates);
        // The server does answer the template, but with an error outcome. The service has to raise
        // its toast for that too, not only for a failure reply.
        m_client.server.setMessengerTemplateOutcome(vx::proto::whatsapp::SendTemplatedMessageResponse::OUTCOME_ERROR);
        QSignalSpy warnings(m_client.get<service::ToastService>().data(), &service::ToastService::warning);
        service()->sendGetTemplatesRequest();
        // The captions keep the order in which the server listed them, and the first one becomes
        // the selection without further action.
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->templateCaptions(), QStringList({"Welcome", "Reminder"}), 30000);
        const auto selected = m_controller->selectedTemplate();
        QVERIFY(selected);
        QCOMPARE(selected->caption(), QStringLiteral("Welcome"));
        QCOMPARE(selected->body(), QStringLiteral("Hi {{1}} &lt;i&gt;<br>see {{2}}"));
        // State and category reach the controller as plain integers: approved reads as 2 and
        // authentication as 0.
        QCOMPARE(selected->state(), 2);
        QCOMPARE(selected->category(), 0);
        // Index 1 is the slot with key 2. Changing its example is how a typed value gets into the
        // template.
        selected->placeholders()->placeholders().at(1)->setExample(QStringLiteral("typed"));
        // Each slot is filled from its placeholder's current example and set in bold. Slot 1 was
        // left alone and shows the server's ex1.
        QCOMPARE(selected->filledBody(), QStringLiteral("Hi <b>ex1</b> &lt;i&gt;<br>see <b>typed</b>"));

        // sendTemplate() takes only the number. The team comes from the controller's selected team
        // and the template from its selected template.
        m_controller->setSelectedTeam(QStringLiteral("queues/queue-7"));
        service()->sendTemplate(QStringLiteral("+49301"));
        QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, 30000);
        QCOMPARE(warnings.first().at(2).toString(), QStringLiteral("sendTemplatedMessageFailed"));
        const auto request = sent(ClientMessage::kSendTemplatedMessageRequest).first().sendtemplatedmessagerequest();
        QCOMPARE(request.target(), std::string("queues/queue-7/whatsapp/tel-0049301"));
        QCOMPARE(request.template_id(), std::string("id-Welcome"));
        // Both values go out, the untouched example as well as the typed one, in the order of the
        // placeholders.
        QCOMPARE(request.placeholder_values_size(), 2);
        QCOMPARE(request.placeholder_values(0).value(), std::string("ex1"));
        QCOMPARE(request.placeholder_values(1).key(), std::string("2"));
        QCOMPARE(request.placeholder_values(1).value(), std::string("typed"));
    }

    void handledMarks_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("taken") << false;
        QTest::newRow("refused") << true;
    }

    // Marking a conversation sends one update per unhandled message and marks
    // the rows first; a refused update gives each row its previous mark back.
    void handledMarks()
    {
        QFETCH(bool, refused);
        // Contains the current event number, so each data row gets a conversation of its own and
        // the count by number below sees only these three messages.
        const QString phone = QStringLiteral("+4955%1").arg(m_next);
        const auto entries = pushAndWait({messengerEvent(++m_next, text("a"), "queues/queue-5/whatsapp", phone),
                                          messengerEvent(++m_next, text("b"), "queues/queue-5/whatsapp", phone),
                                          messengerEvent(++m_next, text("c"), "queues/queue-5/whatsapp", phone)});
        QCOMPARE(entries.size(), 3);
        // Gives the three rows three different marks: the first keeps the -1 it was stored with,
        // the second gets 0, and the third is already handled at 1700000000. Both -1 and 0 count
        // as unhandled.
        QVERIFY(store()->setHandled(entries.at(1)->name(), 0));
        QVERIFY(store()->setHandled(entries.at(2)->name(), 1700000000));
        m_client.server.setMessengerMarkAnswer(refused ? vxtest::TestServer::MessengerAnswer::Failure
                                                       : vxtest::TestServer::MessengerAnswer::Answer,
                                               QStringLiteral("refused"));
        m_controller->setSelectedEntry(store()->entryByName(entries.first()->name()));
        service()->markConversationHandled();
        // Checked right after the call, before the event loop can deliver a reply, so the rows are
        // marked ahead of the answers. The strict comparison leaves out the third row.
        QCOMPARE(column("SELECT count(*) FROM whatsapp WHERE number = :n AND handled > 1700000000", phone).toInt(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateJournalAnnotationRequest).size(), 2, 30000);
        const auto first =
                sent(ClientMessage::kUpdateJournalAnnotationRequest).first().updatejournalannotationrequest();
        // The updates go out in the order of the messages, and each names its message as the
        // record.
        QCOMPARE(first.annotation().record(), entries.first()->name().toStdString());
        QVERIFY(first.annotation().handled());
        QCOMPARE(first.annotation().handled_type(), vx::proto::call::JournalAnnotation::HANDLED);
        // Each row must return to the mark it had before, 0 for the second and -1 for the first.
        // One common "unhandled" value for both would fail here.
        if (refused) {
            QTRY_COMPARE_WITH_TIMEOUT(
                    column("SELECT handled FROM whatsapp WHERE name = :n", entries.at(1)->name()).toLongLong(), 0,
                    30000);
            QTRY_COMPARE_WITH_TIMEOUT(
                    column("SELECT handled FROM whatsapp WHERE name = :n", entries.at(0)->name()).toLongLong(), -1,
                    30000);
        } else {
            // A later request's answer comes after the updates' answers:
            // once it is in, the marks have outlived their replies.
            vx::proto::whatsapp::Template after;
            after.set_caption("after");
            m_client.server.setMessengerTemplates({after});
            service()->sendGetTemplatesRequest();
            QTRY_COMPARE_WITH_TIMEOUT(m_controller->templateCaptions(), QStringList({"after"}), 30000);
            QVERIFY(column("SELECT handled FROM whatsapp WHERE name = :n", entries.at(0)->name()).toLongLong()
                    > 1700000000);
        }
        // The message that was handled before keeps its time in both cases; it was neither sent
        // nor rolled back.
        QCOMPARE(column("SELECT handled FROM whatsapp WHERE name = :n", entries.at(2)->name()).toLongLong(),
                 1700000000);
        // Without a selected entry there is no conversation to mark, so the call has to end
        // without a request.
        m_controller->setSelectedEntry({});
        m_client.server.clearReceived();
        service()->markConversationHandled();
        QCOMPARE(sent(ClientMessage::kUpdateJournalAnnotationRequest).size(), 0);
    }

    // Files: one asset request each to the number's assets, then one
    // multipart POST to the signed-in host with progress; exactly 100 MiB
    // goes, one byte more is refused and the next file still goes.
    void filesAsTheServerRecordsThem()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Makes a file of the given size and the transfer info for it. Only a few bytes are
        // written and resize() extends the file to its full length, so the 100 MiB don't have to
        // be produced.
        const auto makeFile = [&dir](const QString &name, qint64 size) {
            QFile file(dir.filePath(name));
            [&] { QVERIFY(file.open(QIODevice::WriteOnly)); }();
            file.write("start");
            file.resize(size);
            return util::FileUtil::createFileTransferInfo(file.fileName(), QStringLiteral("events/event-1"));
        };
        auto *files = m_controller->fileTransferInfoModel();
        files->append(makeFile("exact.pdf", service::WhatsappService::MaxFileSize));
        files->append(makeFile("over.pdf", service::WhatsappService::MaxFileSize + 1));
        // The info is made while the file still exists, and the file is removed afterwards, so it
        // goes missing between choosing and sending.
        util::FileTransferInfo missing = makeFile("gone.pdf", 10);
        QFile::remove(missing.localFilePath);
        files->append(missing);
        files->append(makeFile("small.txt", 3000));
        QCOMPARE(files->size(), 4);

        // A second server takes the uploads. It uses the test server's TLS configuration, so the
        // client meets the same certificate on both.
        HttpsServer uploads(m_client.server.tlsConfiguration());
        QVERIFY(uploads.listen(QHostAddress::LocalHost));
        uploads.responder = [](const HttpsServer::Request &) { return HttpsServer::Response{200, {}, "{}"}; };
        // This is the host that the upload must go to, whatever host the asset's address names.
        m_client.account()->environment()->setLoginDetailsServer(QStringLiteral("127.0.0.1"));
        // The server names another host: the upload goes to the one signed
        // in to, with the path and query as given.
        m_client.server.setMessengerAssetUrl(
                QStringLiteral("http://elsewhere.invalid:%1/upload/").arg(uploads.serverPort())
                + QStringLiteral("%1?sig=a%20b"));
        // Both spies are set up before sendFiles(), as the refusals are reported from inside that
        // call.
        QSignalSpy warnings(m_client.get<service::ToastService>().data(), &service::ToastService::warning);
        QSignalSpy progress(service(), &service::WhatsappService::fileAssetTransferProgressChanged);

        service()->sendFiles(QStringLiteral("events/event-1"), QStringLiteral("queues/queue-5/whatsapp"),
                             QStringLiteral("+49 301"), QStringLiteral("caption"));
        // The two bad files are reported at once and in queue order: first the one that is a byte
        // too large, then the one that is gone.
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.at(0).at(1).toString(), QStringLiteral("Can't send file, it's too large"));
        QCOMPARE(warnings.at(1).at(1).toString(), QStringLiteral("Can't send file, it's not a regular file"));
        // Over 100 MiB through TLS: waited for with the event loop running.
        QVERIFY(vxtest::runUntil([&uploads] { return uploads.requests.size() == 2; }, 120000));
        const auto requests = sent(ClientMessage::kCreateAssetRequest);
        // The refused files don't get as far as an asset request, so the server sees only
        // exact.pdf and small.txt.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.first().createassetrequest().parent(),
                 std::string("queues/queue-5/whatsapp/tel-0049301/assets"));
        QCOMPARE(requests.first().createassetrequest().fileasset().display_name(), std::string("exact.pdf"));
        QCOMPARE(requests.first().createassetrequest().fileasset().description(), std::string("caption"));
        QByteArrayList paths;
        qint64 largest = 0;
        // The two uploads may arrive in either order, so the loop checks what holds for both and
        // collects the paths and the largest body for later.
        for (const auto &request : uploads.requests) {
            QCOMPARE(request.method, QByteArray("POST"));
            QVERIFY(request.headers.value("content-type").startsWith("multipart/form-data"));
            QVERIFY(request.body.contains("Content-Disposition: form-data; name=\"file\"; filename=\"file\""));
            paths.append(request.path);
            largest = qMax(largest, qint64(request.body.size()));
        }
        std::sort(paths.begin(), paths.end());
        // The %1 in the path is a slot that the server fills for each asset, hence 1 and 2. The
        // a%20b arrives still encoded, so the query was passed on without being decoded.
        QCOMPARE(paths, QByteArrayList({"/upload/1?sig=a%20b", "/upload/2?sig=a%20b"}));
        // The multipart framing comes on top of the file's bytes, so the body of a complete
        // exact.pdf is larger than the limit itself.
        QVERIFY(largest > service::WhatsappService::MaxFileSize);
        // The final 1.0 can reach the client after the upload server has the whole request, so it
        // is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(1).toFloat() == 1.0f, 30000);
        QCOMPARE(progress.first().at(0).toString(), QStringLiteral("events/event-1"));
        // Counted again at the end: the uploads themselves have added no warning.
        QCOMPARE(warnings.size(), 2);
        // The queue is the controller's to clear.
        QCOMPARE(files->size(), 4);
    }

    // Last, as it changes the account's state: events replayed while the
    // client catches up are stored and not announced.
    void replayWhileSyncingIsNotAnnounced()
    {
        QSignalSpy announced(service(), &service::WhatsappService::newWhatsappMessages);
        // Set by hand, as the client has long been online by now. The state isn't put back, so a
        // test placed after this one would start in it.
        m_client.account()->setConnectionState(Account::ConnectionSyncing);
        const Event replayed = messengerEvent(++m_next, text("replayed"));
        // Handed to the service directly and not through the server, so storing is finished when
        // the call returns and nothing needs waiting for.
        service()->onWhatsappEvents({replayed});
        QVERIFY(column("SELECT 1 FROM whatsapp WHERE name = :n", QString::fromStdString(replayed.name())).isValid());
        QCOMPARE(announced.size(), 0);
    }
};

QTEST_MAIN(TstWhatsappService)
#include "tst_whatsappservice.moc"
