// The note service on a real client against the test server: notes,
// symbol changes and read marks pushed as journal events end up in the
// annotation JSON and handled column of journal and messenger rows and on
// the selected entries.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include "../../support/headless.h"
#include "../connection/clientfixture.h"
#include "call.pb.h"
#include "data/journal/sqljournal.h"
#include "proto/timestamps.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/journal/noteservice.h"
#include "service/store/journalstore.h"
#include "service/store/notestore.h"
#include "service/store/whatsappstore.h"
#include "ui/journal/journalcontroller.h"
#include "ui/messenger/whatsappcontroller.h"

using data::Account;
using vx::proto::event::Event;
using vx::proto::message::ServerMessage;

namespace {

// Seconds since the epoch, above the signed 32-bit maximum of 2147483647. The helpers multiply it
// by 1000 for milliseconds, so the arithmetic has to stay in qint64.
const qint64 BaseTime = 4102444800; // 2100-01-01: times stay 64-bit

using HeadlessWhatsappController = vxtest::Headless<ui::WhatsappController>;

// Builds a note event for the row whose event name is key. Each such event carries the same time,
// 100 s and 5 ms after BaseTime, so 4102444900005 ms; the odd 5 ms show whether milliseconds
// survive storage.
Event noteEvent(quint64 number, const QString &key, const std::optional<QString> &text, int symbol,
                const QString &source = QStringLiteral("users/user-77"))
{
    Event event;
    event.set_name(QStringLiteral("events/event-%1").arg(number).toStdString());
    event.set_source(source.toStdString());
    event.set_target("users/user-1");
    *event.mutable_update_time() = vx::proto::timestampFromMSecs((BaseTime + 100) * 1000 + 5);
    auto *note = event.mutable_payload()->mutable_call_journalnote();
    note->set_event_name(key.toStdString());
    // Without text the message member stays unset, while an empty text still creates it. The
    // service treats the two differently: an empty message is a symbol change, a missing one
    // stores nothing.
    if (text)
        note->mutable_message()->set_message(text->toStdString());
    // The cast lets any int through, so a case can send 9, which is expected to be stored as
    // symbol 0.
    note->set_symbol(vx::proto::call::JournalNote::Symbol(symbol));
    return event;
}

// Builds a read mark for a record or, for messenger rows, a row name. The event number is also its
// time offset in seconds: number 5012 gives 4102449812, which is the handled value the cases then
// look for.
Event markEvent(quint64 number, const QString &record, bool handled, int handledType,
                const QString &source = QStringLiteral("users/user-77"))
{
    Event event;
    event.set_name(QStringLiteral("events/event-%1").arg(number).toStdString());
    event.set_source(source.toStdString());
    event.set_target("queues/queue-5/users/user-1");
    *event.mutable_update_time() = vx::proto::timestampFromMSecs((BaseTime + qint64(number)) * 1000);
    auto *mark = event.mutable_payload()->mutable_call_journalannotation();
    mark->set_record(record.toStdString());
    mark->set_handled(handled);
    // As the cases expect it, type 1 marks as unread and type 2 as read whatever the handled flag
    // says, type 0 leaves it to the flag, and type 3 marks everything up to the event.
    mark->set_handled_type(vx::proto::call::JournalAnnotation::HandledType(handledType));
    return event;
}

} // namespace

// The journal controller without the views' set-up (the loader, the
// phonebooks, the team controller): only its selection, mode and notes are
// used here.
using HeadlessJournalController = vxtest::Headless<ui::JournalController>;

// Each case creates its own rows, pushes events through the test server and then compares three
// places: the database column, the entry the store returns and the entry selected in the
// controller. Client, services and event counter are shared by all cases, so rows of earlier cases
// are still in the database.
class TstNoteService : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // Null until the callback given to start() in initTestCase() creates it; the same holds for
    // m_messenger.
    ui::JournalController *m_controller = nullptr;
    HeadlessWhatsappController *m_messenger = nullptr;
    // The last event number handed out. It is incremented before use, so the first name is
    // events/event-5001, and it is never set back between cases: names, records and times stay
    // unique and rising, which the mark of everything before an event depends on.
    quint64 m_next = 5000;

    service::store::JournalStore *store() const { return m_client.get<service::store::JournalStore>().data(); }
    service::store::WhatsappStore *messengerStore() const
    {
        return m_client.get<service::store::WhatsappStore>().data();
    }

    // Reads the first column of the first row on the store's own connection. The statement has to
    // use the placeholder :n for the name. A failing statement and a missing row both give an
    // invalid QVariant.
    QVariant column(const QString &sql, const QString &name) const
    {
        QSqlQuery query(QSqlDatabase::database(store()->database().connectionName()));
        query.prepare(sql);
        query.bindValue(QStringLiteral(":n"), name);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }

    // The cast yields text whether SQLite holds text or a blob. A missing row, a NULL column and
    // text that is no JSON object all come out as an empty object, so an empty result alone does
    // not prove that the row exists.
    QJsonObject journalJson(const QString &name) const
    {
        return QJsonDocument::fromJson(
                       column(QStringLiteral("SELECT CAST(annotations AS TEXT) FROM journal WHERE name = :n"), name)
                               .toString()
                               .toUtf8())
                .object();
    }

    // All events travel in one server message and so reach the client as one batch. Cases that
    // check order within a batch depend on this, and separate batches need separate calls.
    void push(const QList<Event> &events)
    {
        ServerMessage live;
        for (const Event &event : events)
            *live.mutable_eventsevent()->add_events() = event;
        m_client.server.push(live);
    }

    // A live journal entry, stored before it returns.
    data::JournalEntryPtr journalEntry()
    {
        // Name, time and record all derive from this one number: 5001 gives events/event-5001,
        // second 4102449801 and the record vxrs/chain-5001/1. Entries created later therefore have
        // higher event numbers and later times.
        const quint64 number = ++m_next;
        Event event;
        event.set_name(QStringLiteral("events/event-%1").arg(number).toStdString());
        event.set_source("tel-0301234/number");
        event.set_target("users/user-1");
        *event.mutable_update_time() = vx::proto::timestampFromMSecs((BaseTime + qint64(number)) * 1000);
        auto *entry = event.mutable_payload()->mutable_call_journalentry();
        entry->set_number("0301234");
        // Read marks reach annotatable rows only, so without this flag the mark cases would see no
        // change.
        entry->set_annotatable(true);
        entry->set_record(QStringLiteral("vxrs/chain-%1/1").arg(number).toStdString());
        push({event});
        const QString name = QString::fromStdString(event.name());
        // The macro leaves its function with a bare return, which does not compile in a function
        // that returns a value, hence the lambda. After a timeout only the lambda ends, and the
        // caller gets whatever the store finds, which can be null.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(store()->entryByEventId(name), 30000); }();
        return store()->entryByEventId(name);
    }

    // Writes the row straight into the messenger store without the server, so it exists on return
    // and needs no wait. The returned name is the key a read mark uses for a messenger row.
    QString messengerRow()
    {
        auto entry = data::WhatsappEntry::create();
        entry->setName(QStringLiteral("events/event-%1").arg(++m_next));
        entry->setSource(QStringLiteral("queues/queue-5/whatsapp"));
        entry->setTarget(QStringLiteral("queues/queue-5"));
        entry->setTime(QDateTime::fromSecsSinceEpoch(BaseTime));
        entry->setNumber(QStringLiteral("+49301"));
        entry->setWamid(QStringLiteral("wamid.%1").arg(m_next));
        // The body is a JSON object so that a mark can be added beside "msg", and readMarks() can
        // check that "msg" is still there.
        entry->setBody(QStringLiteral("{\"msg\": \"hello\"}"));
        [&] { QVERIFY(messengerStore()->storeEntries({entry})); }();
        return entry->name();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_client.start([this] {
            m_client.add(new service::store::JournalStore(), 100);
            m_client.add(new service::store::WhatsappStore(), 100);
            m_client.add(new service::store::NoteStore(), 100);
            m_controller = new HeadlessJournalController();
            m_client.add(m_controller, 100);
            m_messenger = new HeadlessWhatsappController();
            // The cast hands the controller over as its base type, as the declared type of
            // m_controller already does for the journal one.
            m_client.add(static_cast<ui::WhatsappController *>(m_messenger), 100);
            m_client.add(new service::LabelService(), 100);
            m_client.add(new service::JournalService(), 99);
            m_client.add(new service::NoteService(), 100);
        }));
        // The cases push live events, so none may start before the client is online.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 30000);
    }

    void cleanupTestCase() { m_client.stop(); }

    void init()
    {
        // An entry left selected by an earlier case would otherwise still be the one the
        // controllers update.
        m_controller->setSelectedEntry({});
        m_messenger->setSelectedEntry({});
    }

    void notesAndSymbolChanges_data()
    {
        QTest::addColumn<bool>("hasMessage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("symbol");
        // The array of the annotation JSON that should receive the element; an empty name means
        // nothing is stored. In lastSymbol, -1 stands for a document without that member.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("lastSymbol");
        QTest::newRow("note with clock") << true << "call back" << 3 << "notes"
                                         << "call back" << 3;
        QTest::newRow("check mark") << true << "" << 5 << "annotations"
                                    << "Someone changed the symbol to Check Mark" << 5;
        QTest::newRow("no symbol") << true << "" << 0 << "annotations"
                                   << "Someone changed the symbol to Unknown" << -1;
        // Symbols 1 to 5 are accepted. 9 is handled like 0: the text says Unknown, the element
        // stores 0 and last_symbol is not written.
        QTest::newRow("symbol out of range") << true << "" << 9 << "annotations"
                                             << "Someone changed the symbol to Unknown" << -1;
        QTest::newRow("no message") << false << "" << 3 << ""
                                    << "" << -1;
    }

    void notesAndSymbolChanges()
    {
        QFETCH(bool, hasMessage);
        QFETCH(QString, text);
        QFETCH(int, symbol);
        QFETCH(QString, member);
        QFETCH(QString, stored);
        QFETCH(int, lastSymbol);
        const auto entry = journalEntry();
        QVERIFY(entry);
        m_controller->setSelectedEntry(entry);
        // Has to be connected before the push, or the one change the case counts could be missed.
        QSignalSpy changed(entry.data(), &data::JournalEntry::annotationsChanged);
        const Event event = noteEvent(++m_next, entry->name, hasMessage ? std::optional(text) : std::nullopt, symbol);
        // A later entry tells when the note's batch is through.
        push({event});
        // This entry is pushed after the note, and journalEntry() returns once it is stored. That
        // gives a point to check from even in the row where the note must change nothing and there
        // is no result to wait for.
        const auto after = journalEntry();
        QVERIFY(after);

        const QJsonObject json = journalJson(entry->name);
        if (member.isEmpty()) {
            QVERIFY(json.isEmpty());
            QCOMPARE(changed.count(), 0);
            return;
        }
        const QJsonArray elements = json.value(member).toArray();
        QCOMPARE(elements.size(), 1);
        const QJsonObject element = elements.first().toObject();
        QCOMPARE(element.value("message").toString(), stored);
        // With symbol 5 the element holds 5, with 9 it holds 0.
        QCOMPARE(element.value("symbol").toInt(), symbol >= 1 && symbol <= 5 ? symbol : 0);
        QCOMPARE(element.value("author").toString(), QStringLiteral("users/user-77"));
        // JSON numbers are doubles. 4102444900005 is far below 2^53, so it survives exactly, but
        // it would not fit the int that toInt() returns.
        QCOMPARE(qint64(element.value("timestamp").toDouble()), (BaseTime + 100) * 1000 + 5);
        QCOMPARE(element.value("eventId").toString(), QString::fromStdString(event.name()));
        // toInt(-1) gives -1 only when the member is missing or no integer, so a stored 0 would
        // fail the rows that expect no last_symbol.
        QCOMPARE(json.value("last_symbol").toInt(-1), lastSymbol);

        QCOMPARE(changed.count(), 1);
        // Kept in a local variable so that both iterators used below belong to the same list.
        const auto shown = entry->journalAnnotationList()->annotations();
        const auto it = std::find_if(shown.cbegin(), shown.cend(), [&](const data::JournalAnnotationPtr &a) {
            return a->eventId() == QString::fromStdString(event.name());
        });
        QVERIFY(it != shown.cend());
        QCOMPARE((*it)->text(), stored);
        // In memory a symbol change is an Annotation, while a real note keeps the type NotSet.
        QCOMPARE((*it)->type(), text.isEmpty() ? data::JournalAnnotation::Annotation : data::JournalAnnotation::NotSet);
    }

    // Marks of one batch are appended in event order and the handled column
    // takes the last; a messenger row is marked by its name; a key without
    // a row changes nothing; a queue source is reduced to its user.
    void readMarks()
    {
        const auto entry = journalEntry();
        const auto other = journalEntry();
        m_controller->setSelectedEntry(entry);
        const QString messenger = messengerRow();
        // The numbers are taken before the push because the expected handled time and event ids
        // are computed from them afterwards.
        const quint64 first = ++m_next;
        const quint64 second = ++m_next;
        const quint64 unread = ++m_next;
        const quint64 read = ++m_next;
        push({markEvent(first, entry->record, true, 0), markEvent(second, entry->record, false, 1),
              markEvent(unread, other->record, false, 1),
              markEvent(read, messenger, false, 2, "queues/queue-5/users/user-77"),
              markEvent(++m_next, QStringLiteral("vxrs/nothing/1"), true, 2)});
        // Of the rows in this batch only the messenger row ends with a handled value above zero.
        // The journal rows end at 0, the value they started with, so waiting on them would prove
        // nothing.
        QTRY_VERIFY_WITH_TIMEOUT(messengerStore()->entryByName(messenger)->handled() > 0, 30000);

        QCOMPARE(messengerStore()->entryByName(messenger)->handled(), BaseTime + qint64(read));
        const QJsonArray marks = journalJson(entry->name).value("annotations").toArray();
        QCOMPARE(marks.size(), 2);
        QCOMPARE(marks.at(0).toObject().value("message").toString(),
                 QStringLiteral("Someone marked this entry as read"));
        QCOMPARE(marks.at(1).toObject().value("message").toString(),
                 QStringLiteral("Someone marked this entry as unread"));
        // The first mark sets the row to read and the second back to unread, so the last one
        // decides, although both remain in the annotations.
        QCOMPARE(store()->entryByEventId(entry->name)->handled(), 0);
        QCOMPARE(entry->handled(), 0);
        QCOMPARE(store()->entryByEventId(other->name)->handled(), 0);
        // A messenger row keeps its annotations in the content column, in the same object as the
        // message body.
        const QJsonObject messengerJson =
                QJsonDocument::fromJson(
                        column(QStringLiteral("SELECT CAST(content AS TEXT) FROM whatsapp WHERE name = :n"), messenger)
                                .toString()
                                .toUtf8())
                        .object();
        QCOMPARE(messengerJson.value("msg").toString(), QStringLiteral("hello"));
        const QJsonObject messengerMark = messengerJson.value("annotations").toArray().first().toObject();
        QCOMPARE(messengerMark.value("author").toString(), QStringLiteral("users/user-77"));
        // The selected entry shows both marks.
        int shown = 0;
        // Each comparison adds 0 or 1. Annotations with other event ids are not counted, so the
        // total is 2 when each of the two marks is shown once.
        for (const auto &annotation : entry->journalAnnotationList()->annotations())
            shown += annotation->eventId() == QStringLiteral("events/event-%1").arg(first)
                     || annotation->eventId() == QStringLiteral("events/event-%1").arg(second);
        QCOMPARE(shown, 2);
    }

    // A read mark of a record reaches every annotatable row of it: the mark
    // is appended to the row's document with its other members kept, and the
    // handled value is set also where the document is no JSON object (that
    // text stays as it is); a row that cannot be annotated keeps both.
    void readMarkOnTheRowsOfOneRecord()
    {
        // One journal row: the document and flag it has before the mark, and whether the mark
        // should set its handled value.
        struct Row
        {
            QVariant document; // null: no document
            bool annotatable;
            bool marked;
        };
        // The text holds an umlaut, an escaped quote and nested arrays, which a careless rewrite
        // of the document would damage. It is later compared as a parsed object, so a change of
        // whitespace alone is accepted.
        const QString keep = QStringLiteral(
                "{\n    \"last_symbol\": 2,\n    \"notes\": [{\"eventId\": \"n1\", \"message\": \"keep \u00e4 \\\" me\"}],\n    \"transcriptionRecords\": [{\"transcription\": \"said\"}]\n}\n");
        const QList<Row> rows{
                {keep, true, true},
                {QStringLiteral("not json"), true, true},
                {QStringLiteral("{\"notes\": []}"), false, false},
                {QVariant(), true, true},
        };
        // The fresh number keeps the rows of earlier cases out of reach of this mark.
        const QString record = QStringLiteral("vxrs/shared-%1/1").arg(++m_next);
        QStringList names;
        QSqlQuery update(QSqlDatabase::database(store()->database().connectionName()));
        for (const Row &row : rows) {
            // Each row starts as a normal live entry with its own record. The statement below then
            // replaces record, flag and document directly in the database, since pushed entries
            // would each have a record of their own.
            names.append(journalEntry()->name);
            QVERIFY(update.prepare(
                    QStringLiteral("UPDATE journal SET record = ?, annotatable = ?, annotations = ? WHERE name = ?")));
            update.addBindValue(record);
            update.addBindValue(row.annotatable ? 1 : 0);
            // A null QVariant is bound as SQL NULL, which gives the row without a document.
            update.addBindValue(row.document);
            update.addBindValue(names.last());
            QVERIFY(update.exec());
        }
        const quint64 number = ++m_next;
        push({markEvent(number, record, false, 2)});
        // Only the first row is waited for. The others are compared right away, so the mark must
        // have written all rows by the time the first shows its value.
        QTRY_VERIFY_WITH_TIMEOUT(store()->entryByEventId(names.first())->handled() > 0, 30000);

        const QJsonObject before = QJsonDocument::fromJson(keep.toUtf8()).object();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const Row &row = rows.at(i);
            const QString name = names.at(i);
            QCOMPARE(store()->entryByEventId(name)->handled(), row.marked ? BaseTime + qint64(number) : 0);
            const QVariant stored =
                    column(QStringLiteral("SELECT CAST(annotations AS TEXT) FROM journal WHERE name = :n"), name);
            // These two rows must keep their text unchanged, so the raw column is compared. The
            // handled check above still applies to them: set for "not json", 0 for the row that is
            // not annotatable.
            if (!row.marked || row.document == QStringLiteral("not json")) {
                QCOMPARE(stored.toString(), row.document.toString());
                continue;
            }
            QJsonObject document = journalJson(name);
            // take() also removes the array, so what remains can be compared as a whole with the
            // document from before the mark.
            const QJsonArray marks = document.take("annotations").toArray();
            QCOMPARE(marks.size(), 1);
            QCOMPARE(marks.first().toObject().value("message").toString(),
                     QStringLiteral("Someone marked this entry as read"));
            QCOMPARE(marks.first().toObject().value("eventId").toString(),
                     QStringLiteral("events/event-%1").arg(number));
            // The row that had no document gets one holding nothing but the mark, so an empty
            // object remains.
            QCOMPARE(document, row.document.isNull() ? QJsonObject() : before);
        }
    }

    // A mark of everything before an event marks the rows up to it by event
    // number and creates nothing in memory.
    void handledAllBeforeMarksUpToTheEvent()
    {
        const auto older = journalEntry();
        const auto bound = journalEntry();
        const auto newer = journalEntry();
        m_controller->setSelectedEntry(older);
        const int before = older->journalAnnotationList()->annotations().size();
        // The mark takes the number of the bound entry itself: events/event-5030 becomes 5030. The
        // copy is needed because remove() changes the string it is called on.
        push({markEvent(QString(bound->name).remove("events/event-").toULongLong(), bound->record, false, 3)});
        QTRY_VERIFY_WITH_TIMEOUT(store()->entryByEventId(bound->name)->handled() > 0, 30000);
        QVERIFY(store()->entryByEventId(older->name)->handled() > 0);
        QCOMPARE(store()->entryByEventId(newer->name)->handled(), 0);
        // The older entry is selected and its row has been marked, yet its list in memory must not
        // grow.
        QCOMPARE(older->journalAnnotationList()->annotations().size(), before);
    }

    // While live, each batch reloads the journal once; during the
    // synchronisation nothing reloads.
    void reloadsOnlyWhileLive()
    {
        const auto entry = journalEntry();
        data::ui::SqlJournal *journal = m_client.account()->journal();
        QSignalSpy reloads(journal, &data::ui::AbstractSqlJournal::resetQuery);
        QList<Event> batch;
        for (int i = 0; i < 3; ++i)
            batch.append(noteEvent(++m_next, entry->name, QStringLiteral("n%1").arg(i), 1));
        push(batch);
        QTRY_COMPARE_WITH_TIMEOUT(journalJson(entry->name).value("notes").toArray().size(), 3, 30000);
        // The reload may come after the notes are already in the database, so it gets a wait of
        // its own before the count is taken as the baseline.
        QTRY_VERIFY_WITH_TIMEOUT(reloads.count() >= 1, 30000);
        const int live = reloads.count();

        m_client.account()->setConnectionState(Account::ConnectionSyncing);
        QList<Event> events = {noteEvent(++m_next, entry->name, QStringLiteral("during sync"), 1)};
        // Calling the handler directly makes sure the batch is taken while the account is in the
        // syncing state; a pushed event could arrive after the state has changed again.
        m_client.get<service::NoteService>()->onJournalNoteEvents(events);
        QCOMPARE(reloads.count(), live);
        m_client.account()->setConnectionState(Account::ConnectionFastForward);
        // The note was stored although nothing reloaded: three from the live batch and this one.
        QCOMPARE(journalJson(entry->name).value("notes").toArray().size(), 4);
    }
};

// A QCoreApplication is enough for the headless controllers, so nothing in these cases may need a
// GUI application.
QTEST_GUILESS_MAIN(TstNoteService)
#include "tst_noteservice.moc"
