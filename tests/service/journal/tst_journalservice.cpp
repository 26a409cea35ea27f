// The journal service on a real client against the test server: journal
// events of the replay and of live operation, transcriptions, label
// operations, and the requests it sends for notes, labels and read marks.
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include "../../support/headless.h"
#include "../connection/clientfixture.h"
#include "call.pb.h"
#include "cmd/queue/queuememberstate.h"
#include "data/journal/sqljournal.h"
#include "data/label.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "data/teams/teampresence.h"
#include "legacy.pb.h"
#include "proto/timestamps.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/store/journalstore.h"
#include "service/store/whatsappstore.h"
#include "ui/journal/journalcontroller.h"
#include "util/abstractdispatcher.h"

using data::Account;
using vx::proto::event::Event;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// The server serves events 1 to 20 on connecting. initTestCase() waits for number 20, so all tests
// start with the complete replay in the store.
constexpr int ReplayCount = 20;
// The value is above 2147483647 and would not fit a signed 32-bit count of seconds. fillEntry()
// adds the event number to it, so a higher number also means a later entry.
const qint64 BaseTime = 4102444800; // 2100-01-01: times stay 64-bit

// Derives name, time, record and recording id from the number. Number 7 gives "events/event-7",
// seven seconds after BaseTime, record "vxrs/chain-7/1" and "rec-7". The middle part of the record
// is the chain id the temporary notes are matched by. Tests overwrite just the fields they are
// about.
void fillEntry(Event &event, quint64 number, const QString &target = QStringLiteral("users/user-1"))
{
    event.set_name(QStringLiteral("events/event-%1").arg(number).toStdString());
    event.set_source("tel-0301234/number");
    event.set_target(target.toStdString());
    *event.mutable_update_time() = vx::proto::timestampFromMSecs((BaseTime + qint64(number)) * 1000);
    auto *entry = event.mutable_payload()->mutable_call_journalentry();
    entry->set_inbound(true);
    entry->set_result(vx::proto::call::RESULT_HANGUP);
    entry->set_number("0301234");
    entry->set_annotatable(true);
    entry->set_record(QStringLiteral("vxrs/chain-%1/1").arg(number).toStdString());
    entry->set_recordid(QStringLiteral("rec-%1").arg(number).toStdString());
}

} // namespace

// The journal controller without the views' set-up (the loader, the
// phonebooks, the team controller): only its selection, mode and notes are
// used here.
using HeadlessJournalController = vxtest::Headless<ui::JournalController>;

// All tests share one client, one account and one set of stores, so entries, roster and labels of
// earlier tests are still there. The tests cope by using fresh event names from m_next and by
// comparing with what they stored themselves.
class TstJournalService : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // This and m_controller are set in the start callback of initTestCase(); nothing may use them
    // before.
    service::JournalService *m_service = nullptr;
    ui::JournalController *m_controller = nullptr;
    // Entries announced through entryAdded, in order of the signals. init() empties it, so a test
    // sees the announcements made since its own row began.
    QList<data::JournalEntryPtr> m_added;
    // Raised before use, so the first live entry is "events/event-1001", well clear of the
    // replayed numbers 1 to 20. As it only grows, names stay unique and each new entry is later
    // than the ones before it.
    quint64 m_next = 1000;

    service::store::JournalStore *store() const { return m_client.get<service::store::JournalStore>().data(); }

    // Pushes live events and waits until the last one is stored.
    void pushAndWait(const QList<Event> &events, const QString &waitForName = {})
    {
        // All events travel in one message and are therefore handled as one batch in the given
        // order. Without a name the function returns right after the push, and the caller has to
        // wait for an effect of its own choice.
        ServerMessage live;
        for (const Event &event : events)
            *live.mutable_eventsevent()->add_events() = event;
        m_client.server.push(live);
        if (!waitForName.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(store()->entryByEventId(waitForName), 30000);
    }

    // Takes the next number for each call, so calling it twice gives two different entries with
    // rising times.
    Event liveEntry(const QString &target = QStringLiteral("users/user-1"))
    {
        Event event;
        fillEntry(event, ++m_next, target);
        return event;
    }

    // Covers the requests since the last clearReceived(). The tests compare its size with a
    // running total, so a clear in the middle of a test restarts their counting.
    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }

private slots:
    void initTestCase()
    {
        // Count and generator have to be in place before the client starts, because it fetches the
        // replay as soon as it connects.
        m_client.server.setEventCount(ReplayCount);
        m_client.server.setEventGenerator([](quint64 number, Event &event) { fillEntry(event, number); });
        // The callback fills the client's registry with the parts under test. The stores, the
        // controller and the label service go in before the journal service, which works with them
        // and has a priority of its own, 99 against 100.
        QVERIFY(m_client.start([this] {
            auto *store = new service::store::JournalStore();
            store->setPriority(100);
            m_client.registry->add(store);
            auto *messages = new service::store::WhatsappStore();
            messages->setPriority(100);
            m_client.registry->add(messages);
            m_controller = new HeadlessJournalController();
            m_controller->setPriority(100);
            m_client.registry->add(m_controller);
            auto *labels = new service::LabelService();
            labels->setPriority(100);
            m_client.registry->add(labels);
            m_service = new service::JournalService();
            m_service->setPriority(99);
            m_client.registry->add(m_service);
            // Connected while the client is still being set up, so no announcement can slip by
            // before the test listens. The second argument of the signal is not used here.
            connect(m_service, &service::JournalService::entryAdded, this,
                    [this](const data::JournalEntryPtr &entry, bool) { m_added.append(entry); });
        }));
        // Being online does not mean that the events are stored yet, hence the separate wait for
        // the last replayed one.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(store()->entryByEventId(QStringLiteral("events/event-%1").arg(ReplayCount)), 30000);
    }

    void cleanupTestCase() { m_client.stop(); }

    // Runs before each data row. Besides clearing the records it removes the handler of the
    // previous test, whose lambda may refer to local variables that no longer exist. Stores and
    // account are left as they are.
    void init()
    {
        m_client.server.clearReceived();
        m_client.server.setHandler({});
        m_added.clear();
        m_controller->setSelectedEntry({});
    }

    void replayedEntriesAreStoredWithoutAnnouncement()
    {
        const auto first = store()->entryByEventId(QStringLiteral("events/event-1"));
        QVERIFY(first);
        // Event 1 lies one second after BaseTime. The value went through milliseconds on its way,
        // so this also checks that the 64-bit time survived the conversions.
        QCOMPARE(first->time.toSecsSinceEpoch(), BaseTime + 1);
        QCOMPARE(first->record, QStringLiteral("vxrs/chain-1/1"));
        QVERIFY(m_added.isEmpty());
    }

    void liveEntriesAreAnnouncedOnceAndCompletedElsewhereFollowsTheRules()
    {
        const QString own = m_client.account()->name();
        QVERIFY(!own.isEmpty());
        // The target is a user other than the account's own. This entry keeps the RESULT_HANGUP of
        // fillEntry(), and the next two differ from it in one field each, so the flag can be
        // traced to that field.
        Event answeredElsewhere = liveEntry(QStringLiteral("users/user-999"));
        Event missedElsewhere = liveEntry(QStringLiteral("users/user-999"));
        missedElsewhere.mutable_payload()->mutable_call_journalentry()->set_result(vx::proto::call::RESULT_NOANSWER);
        Event faxElsewhere = liveEntry(QStringLiteral("users/user-999"));
        faxElsewhere.mutable_payload()->mutable_call_journalentry()->set_via(vx::proto::call::VIA_FAX);
        Event mine = liveEntry(own);
        // Replaces the telephone number as the source. This is the entry that is expected to count
        // as a system call further down.
        mine.set_source("extensions/unknown");
        auto *label = mine.mutable_payload()->mutable_call_journalentry()->add_labels();
        label->set_name("labels/label-4");
        label->set_display_name("Topic");
        label->set_value("sales");
        label->set_visible(true);
        const QString mineName = QString::fromStdString(mine.name());
        // The own entry is in the batch twice. Five events therefore have to give four
        // announcements, and its name may appear once among them.
        pushAndWait({answeredElsewhere, missedElsewhere, faxElsewhere, mine, mine}, mineName);
        QTRY_COMPARE_WITH_TIMEOUT(m_added.size(), 4, 30000);
        QStringList names;
        for (const auto &entry : std::as_const(m_added))
            names.append(entry->name);
        QCOMPARE(names.count(mineName), 1);

        // Only the call that another user answered is completed elsewhere. The missed call, the
        // fax and the user's own entry must all leave the flag off.
        QVERIFY(store()->entryByEventId(QString::fromStdString(answeredElsewhere.name()))->callCompletedElsewhere);
        QVERIFY(!store()->entryByEventId(QString::fromStdString(missedElsewhere.name()))->callCompletedElsewhere);
        QVERIFY(!store()->entryByEventId(QString::fromStdString(faxElsewhere.name()))->callCompletedElsewhere);
        const auto stored = store()->entryByEventId(mineName);
        QVERIFY(!stored->callCompletedElsewhere);
        QVERIFY(stored->isSystemCall);
        // A label's text form is its display name and its value joined by a colon and a space, so
        // "Topic" and "sales" give "Topic: sales".
        QCOMPARE(stored->labels()->toStringList(), QStringList({"Topic: sales"}));
    }

    // A team's live entry is announced only while the user takes part in the
    // team. The team stays in the roster across rows, so each row changes the
    // state the previous row left.
    void teamEntriesFollowTheOwnAgentState_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<bool>("member");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("announced");
        const int available = data::TeamPresence::AgentAvailable;
        const int paused = data::TeamPresence::AgentPaused;
        const int offline = data::TeamPresence::AgentOffline;
        const int notMember = data::TeamPresence::AgentNotMember;
        // Member, loggedIn and paused describe the state to set, the state column what the
        // presence should make of it, and announced whether the entry is reported. The state is
        // checked separately from the announcement.
        QTest::newRow("logged in") << "queues/queue-71" << true << true << false << available << true;
        QTest::newRow("logged out") << "queues/queue-71" << true << false << false << offline << false;
        QTest::newRow("paused") << "queues/queue-71" << true << true << true << paused << true;
        QTest::newRow("no member") << "queues/queue-71" << false << false << false << notMember << false;
        QTest::newRow("logged in again") << "queues/queue-71" << true << true << false << available << true;
        // Paused takes precedence over signed out: the state is AgentPaused although loggedIn is
        // false, and the entry is announced. The same row without the pause gives AgentOffline and
        // no announcement.
        QTest::newRow("paused while signed out") << "queues/queue-71" << true << false << true << paused << true;
        QTest::newRow("logged out again") << "queues/queue-71" << true << false << false << offline << false;
        // A team the roster does not know has no state to go by.
        QTest::newRow("unknown team") << "queues/queue-72" << false << false << false << -1 << true;
    }

    void teamEntriesFollowTheOwnAgentState()
    {
        QFETCH(QString, team);
        QFETCH(bool, member);
        QFETCH(bool, loggedIn);
        QFETCH(bool, paused);
        QFETCH(int, state);
        QFETCH(bool, announced);
        data::roster::RosterList *roster = m_client.account()->roster();
        const QString known = QStringLiteral("queues/queue-71");
        // Added by the first row and found again by the later ones, since the roster outlives the
        // rows.
        if (!roster->find(known))
            roster->addItem(data::TeamEntry::createShared(known));
        const auto item = roster->find(known).dynamicCast<data::TeamEntry>();
        QVERIFY(item);
        // Guards the assumption behind the last row. If the second team were in the roster, its
        // state would decide and the row would test something else.
        QVERIFY(!roster->find(QStringLiteral("queues/queue-72")));
        // The row for the unknown team carries -1 and skips this block, as there is no presence to
        // update.
        if (state >= 0) {
            vx::cmd::queue::QueueMemberState own;
            own.setAgent(m_client.account()->name());
            // Not being a member is expressed by a state that names no queue, which must lead to
            // AgentNotMember.
            own.setQueue(member ? known : QString());
            own.setLoggedin(loggedIn);
            own.setPaused(paused);
            item->teamPresence()->updateFromQueueMemberState(own);
            // Confirms the starting point before the event goes out, so a failure here points at
            // the presence logic and not at the announcement.
            QCOMPARE(int(item->teamPresence()->agentState()), state);
        }

        Event teamCall = liveEntry(team);
        teamCall.mutable_payload()->mutable_call_journalentry()->set_result(vx::proto::call::RESULT_NOANSWER);
        // A plain entry after it in the same batch: once it is announced the
        // whole batch has been handled.
        const Event after = liveEntry();
        const QString teamName = QString::fromStdString(teamCall.name());
        const QString afterName = QString::fromStdString(after.name());
        // Called without a name on purpose. Waiting until an entry is stored would say nothing
        // about its announcement, so the test waits for the second name below.
        pushAndWait({teamCall, after});
        auto announcedNames = [this] {
            QStringList names;
            for (const auto &entry : std::as_const(m_added))
                names.append(entry->name);
            return names;
        };
        QTRY_VERIFY_WITH_TIMEOUT(announcedNames().contains(afterName), 30000);
        // The second entry has been announced, so a missing first one is not merely late: it was
        // held back.
        QCOMPARE(announcedNames().contains(teamName), announced);
        // The entry is stored in every row. The agent state decides about the announcement, not
        // about whether the entry is kept.
        const auto stored = store()->entryByEventId(teamName);
        QVERIFY(stored);
        QVERIFY(stored->isTeamJournalEntry());
    }

    // Outcome, text and target are what the server sends; stored, result and author are what
    // should come out of it. A target inside a queue's agents names the agent as author, so
    // "queues/queue-1/aiagents/aiagent-3" becomes "aiagents/aiagent-3", while a plain user target
    // gives the system author.
    void transcriptionsGiveTextsResultsAndAuthors_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("author");
        QTest::newRow("completed") << 1 << "hello"
                                   << "users/user-1"
                                   << "hello" << 4 << "vesmor/system";
        QTest::newRow("empty") << 1 << ""
                               << "users/user-1"
                               << "Transcription is empty" << 1 << "vesmor/system";
        // For a failed transcription the text that was sent, "x", is dropped and a fixed message
        // is stored in its place.
        QTest::newRow("error") << 2 << "x"
                               << "queues/queue-1/aiagents/aiagent-3"
                               << "Transcription Failure" << 3 << "aiagents/aiagent-3";
    }

    void transcriptionsGiveTextsResultsAndAuthors()
    {
        QFETCH(int, outcome);
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QString, stored);
        QFETCH(int, result);
        QFETCH(QString, author);
        Event entry = liveEntry();
        const QString name = QString::fromStdString(entry.name());
        pushAndWait({entry}, name);
        // The result has to reach two places, the database row and the entry the user is looking
        // at. Selecting the entry makes the second one testable.
        m_controller->setSelectedEntry(store()->entryByEventId(name));

        // The server names a transcription event like the entry it belongs to.
        Event event;
        event.set_name(entry.name());
        event.set_target(target.toStdString());
        *event.mutable_update_time() = vx::proto::timestampFromMSecs((BaseTime + 5) * 1000 + 250);
        auto *record = event.mutable_payload()->mutable_call_transcriptionrecord();
        // The record ties the transcription to its call. It is copied from the entry, so the two
        // cannot drift apart when fillEntry() changes.
        record->set_record(entry.payload().call_journalentry().record());
        record->set_transcription_outcome(vx::proto::call::TranscriptionRecord::Outcome(outcome));
        record->set_transcription(text.toStdString());
        record->set_segment_index(3);
        // Attached to the selected entry before the push. Its signal is the only thing to wait
        // for, since the event has the name of an entry that is already stored and a wait by name
        // would succeed immediately.
        QSignalSpy changed(m_controller->selectedEntry().data(), &data::JournalEntry::annotationsChanged);
        pushAndWait({event});
        QVERIFY(changed.wait(30000));

        const auto row = store()->entryByEventId(name);
        // Reads the column directly through the store's own connection. This checks the JSON as it
        // is kept, independently of the code that turns it back into annotations.
        QSqlQuery query(QSqlDatabase::database(store()->database().connectionName()));
        QVERIFY(query.exec(QStringLiteral("SELECT annotations FROM journal WHERE name = '%1'").arg(name)));
        QVERIFY(query.next());
        const QJsonObject document = QJsonDocument::fromJson(query.value(0).toByteArray()).object();
        const QJsonObject segment = document.value("transcriptionRecords").toArray().first().toObject();
        QCOMPARE(segment.value("transcription").toString(), stored);
        QCOMPARE(segment.value("transcriptionResult").toInt(), result);
        QCOMPARE(segment.value("author").toString(), author);
        // JSON numbers are read as doubles. The expected 4102444805250 is far below 2 to the power
        // of 53 and thus exact, and the trailing 250 shows that milliseconds are not cut off.
        QCOMPARE(qint64(segment.value("timeStamp").toDouble()), (BaseTime + 5) * 1000 + 250);
        // fillEntry() gives the call a recording id and no voicemail id, which makes this a
        // recording.
        QCOMPARE(segment.value("type").toInt(), int(data::JournalAnnotation::Recording));

        // The flag keeps the test from passing when the loop meets no annotation with the event's
        // id.
        bool found = false;
        for (const auto &annotation : m_controller->selectedEntry()->annotations()) {
            if (annotation->eventId() == QString::fromStdString(event.name())) {
                found = true;
                QCOMPARE(annotation->text(), stored);
                QCOMPARE(annotation->segmentIndex(), qint64(3));
                QCOMPARE(annotation->author()->name(), author);
            }
        }
        QVERIFY(found);
        Q_UNUSED(row)
    }

    // A transcription's type is the call's: a voicemail, a recording, or
    // neither, told by the record's first row; every row of the record
    // stores that type in its segment and the selected entry shows it.
    void transcriptionTypeFollowsTheRecordsFirstRow_data()
    {
        QTest::addColumn<QStringList>("first"); // voicemail id, record id
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<int>("type");
        QTest::newRow("voicemail") << QStringList{"vm-1", ""} << QStringList{"", "rec-9"}
                                   << int(data::JournalAnnotation::Voicemail);
        QTest::newRow("recording") << QStringList{"", "rec-1"} << QStringList{"vm-9", ""}
                                   << int(data::JournalAnnotation::Recording);
        QTest::newRow("neither") << QStringList{"", ""} << QStringList{"vm-9", "rec-9"}
                                 << int(data::JournalAnnotation::NotSet);
    }

    void transcriptionTypeFollowsTheRecordsFirstRow()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(int, type);
        // A braced list is evaluated from left to right, so the first entry has the lower number
        // and the earlier time. The order matters, because the first row of the record decides the
        // type.
        QList<Event> entries{liveEntry(), liveEntry()};
        const std::string record = entries.first().payload().call_journalentry().record();
        for (int i = 0; i < 2; ++i) {
            auto *entry = entries[i].mutable_payload()->mutable_call_journalentry();
            // The second entry gives up the record derived from its own number and takes the first
            // one's, which makes both of them rows of one record.
            entry->set_record(record);
            entry->set_voicemailid((i == 0 ? first : second).at(0).toStdString());
            entry->set_recordid((i == 0 ? first : second).at(1).toStdString());
        }
        const QString name = QString::fromStdString(entries.first().name());
        const QString later = QString::fromStdString(entries.last().name());
        // Waits for the entry that comes last in the batch, so the first one has been handled as
        // well.
        pushAndWait(entries, later);
        m_controller->setSelectedEntry(store()->entryByEventId(name));

        Event event;
        // The event names the first entry, while the record in its payload covers both. The loop
        // over the rows below shows that the record decides which rows are updated.
        event.set_name(entries.first().name());
        event.set_target("users/user-1");
        *event.mutable_update_time() = vx::proto::timestampFromMSecs((BaseTime + 6) * 1000);
        auto *transcription = event.mutable_payload()->mutable_call_transcriptionrecord();
        transcription->set_record(record);
        transcription->set_transcription_outcome(vx::proto::call::TranscriptionRecord::OUTCOME_COMPLETED);
        transcription->set_transcription("hello");
        transcription->set_segment_index(0);
        QSignalSpy changed(m_controller->selectedEntry().data(), &data::JournalEntry::annotationsChanged);
        pushAndWait({event});
        QVERIFY(changed.wait(30000));

        // Both rows have to hold the segment with the same type, although the ids of the later row
        // point to another one.
        for (const QString &row : {name, later}) {
            QSqlQuery query(QSqlDatabase::database(store()->database().connectionName()));
            QVERIFY(query.exec(QStringLiteral("SELECT annotations FROM journal WHERE name = '%1'").arg(row)));
            QVERIFY(query.next());
            const QJsonArray segments = QJsonDocument::fromJson(query.value(0).toByteArray())
                                                .object()
                                                .value("transcriptionRecords")
                                                .toArray();
            // Exactly one segment per row, so the single event was neither skipped nor stored
            // twice for a record with two rows.
            QCOMPARE(segments.size(), 1);
            QCOMPARE(segments.first().toObject().value("type").toInt(), type);
        }
        int shown = 0;
        for (const auto &annotation : m_controller->selectedEntry()->annotations()) {
            // Id and text are compared together, because the event shares its name with the entry
            // and the id alone would be a weak test.
            if (annotation->eventId() == name && annotation->text() == QStringLiteral("hello")) {
                ++shown;
                QCOMPARE(int(annotation->type()), type);
            }
        }
        QCOMPARE(shown, 1);
    }

    // SET then REMOVE of one name in a batch: nothing stored, the name
    // removed, two history lines of one event id of which the entry keeps
    // the first; the other label of the batch lands on store and entry.
    void labelOperationsInBatchOrder()
    {
        Event entry = liveEntry();
        const QString name = QString::fromStdString(entry.name());
        pushAndWait({entry}, name);
        const auto selected = store()->entryByEventId(name);
        m_controller->setSelectedEntry(selected);

        Event note;
        note.set_name(QStringLiteral("events/event-%1").arg(++m_next).toStdString());
        // The source is a user, and so the label that remains has to carry data::Label::User as
        // its source.
        note.set_source("users/user-1");
        *note.mutable_update_time() = vx::proto::timestampFromMSecs(BaseTime * 1000);
        auto *payload = note.mutable_payload()->mutable_call_journalnote();
        // Unlike a transcription, a note event has a name of its own and refers to its entry in
        // the payload.
        payload->set_event_name(name.toStdString());
        // The order of the operations is the point of the test: REMOVE has to act on the "Gone"
        // set just before it. Handled the other way round, "Gone" would stay on the entry beside
        // "Kept".
        for (const auto &[type, display, value] : {std::tuple{vx::proto::call::LabelOp::SET, "Gone", "g"},
                                                   std::tuple{vx::proto::call::LabelOp::REMOVE, "Gone", ""},
                                                   std::tuple{vx::proto::call::LabelOp::SET, "Kept", "k"}}) {
            auto *op = payload->add_label_operations();
            op->set_type(type);
            op->set_display_name(display);
            op->set_value(value);
        }
        QSignalSpy changed(selected.data(), &data::JournalEntry::annotationsChanged);
        pushAndWait({note});
        QVERIFY(changed.wait(30000));
        QCOMPARE(selected->labels()->toStringList(), QStringList({"Kept: k"}));
        QCOMPARE(selected->labels()->labels().first()->source(), data::Label::User);
        // Read from the store again, so the labels are checked there and not just on the selected
        // entry that reported the change.
        const auto stored = store()->entryByEventId(name);
        QCOMPARE(stored->labels()->toStringList(), QStringList({"Kept: k"}));
        QCOMPARE(selected->annotations().size(), 3); // the system line, "Gone" once, "Kept"
    }

    void requestsAsTheServerRecordsThem()
    {
        // The handler refers to this variable, so the table further down can change the server's
        // answer by assigning to it without installing a new handler.
        int outcome = vx::proto::call::CreateJournalNoteResponse::OUTCOME_SUCCESS;
        m_client.server.setHandler([&outcome](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kCreateJournalNoteRequest)
                return std::nullopt;
            ServerMessage reply;
            reply.mutable_createjournalnoteresponse()->set_outcome(
                    vx::proto::call::CreateJournalNoteResponse::Outcome(outcome));
            return reply;
        });
        auto toasts = m_client.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);

        // The count is the total since the last clearReceived(), not the number of new requests.
        // It rises from 1 to 5 in the first part and is 1 for each case of the table, which clears
        // before sending.
        const auto sendAndWait = [&](const std::function<void()> &send, int count) {
            send();
            QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kCreateJournalNoteRequest).size(), count, 30000);
        };
        sendAndWait(
                [&] { emit m_controller->doSendJournalNote("events/event-1", "x", data::JournalAnnotation::Record); },
                1);
        sendAndWait(
                [&] { emit m_controller->doSendJournalNote("events/event-1", "y", data::JournalAnnotation::Whatsapp); },
                2);
        sendAndWait(
                [&] { emit m_controller->doSendJournalNote("events/event-1", "z", data::JournalAnnotation::Clock); },
                3);
        // No value is given, and such a label goes out as a REMOVE operation, which the check on
        // the fourth request confirms.
        sendAndWait([&] { emit m_controller->doSendJournalLabel("events/event-1", "Topic", QString()); }, 4);
        sendAndWait([&] { emit m_controller->doRemoveJournalLabel("vxrs/chain-1/1", "Topic"); }, 5);
        emit m_controller->doSendJournalLabel(QString(), "Topic", "v");
        auto notes = sent(ClientMessage::kCreateJournalNoteRequest);
        // The symbols Record and Whatsapp have no counterpart in the request and are sent as
        // UNKNOWN. Clock has one and arrives as CLOCK.
        QCOMPARE(notes.at(0).createjournalnoterequest().note().symbol(), vx::proto::call::JournalNote::UNKNOWN);
        QCOMPARE(notes.at(1).createjournalnoterequest().note().symbol(), vx::proto::call::JournalNote::UNKNOWN);
        QCOMPARE(notes.at(2).createjournalnoterequest().note().symbol(), vx::proto::call::JournalNote::CLOCK);
        QCOMPARE(notes.at(2).createjournalnoterequest().note().message().message(), std::string("z"));
        const auto &label = notes.at(3).createjournalnoterequest().note().label_operations(0);
        QCOMPARE(label.type(), vx::proto::call::LabelOp::REMOVE);
        QCOMPARE(label.display_name(), std::string("Topic"));
        // A removal may be addressed with a record in place of an event name. The id is passed on
        // in the same field without being changed.
        QCOMPARE(notes.at(4).createjournalnoterequest().note().event_name(), std::string("vxrs/chain-1/1"));
        // The five requests so far were answered with success, and success is not reported to the
        // user.
        QCOMPARE(warnings.count(), 0);

        // One answer of the server, the action that provokes it and the toast expected for it. An
        // empty text stands for no toast.
        struct Case
        {
            int outcome;
            std::function<void()> send;
            QString text;
        };
        // The same outcome can mean different things for different actions. Outcome 3 after
        // removing a label gives a text of its own, while after a note, in the last case, it must
        // stay silent.
        const QList<Case> cases = {
                {1, [&] { emit m_controller->doSendJournalNote("e", "x", data::JournalAnnotation::Note); },
                 "You have insufficient permissions to create journal notes, please contact your admin."},
                {2, [&] { emit m_controller->doSendJournalLabel("e", "T", "v"); },
                 "Journal entry not found, can not create journal label."},
                {3, [&] { emit m_controller->doRemoveJournalLabel("e", "T"); },
                 "Label not found serverside, please contact your admin."},
                {4, [&] { emit m_controller->doRemoveJournalLabel("e", "T"); },
                 "Something went wrong removing the journal label."},
                {3, [&] { emit m_controller->doSendJournalNote("e", "x", data::JournalAnnotation::Note); }, QString()},
        };
        for (const Case &c : cases) {
            // Cleared before the request goes out, so the toasts counted below belong to this
            // case.
            warnings.clear();
            outcome = c.outcome;
            m_client.server.clearReceived();
            sendAndWait(c.send, 1);
            if (c.text.isEmpty()) {
                // Returns false once half a second has passed without a toast, so this branch
                // takes the full time when it succeeds.
                QVERIFY(!warnings.wait(500));
            } else {
                QTRY_COMPARE_WITH_TIMEOUT(warnings.count(), 1, 30000);
                // Argument 1 of the signal is the text of the toast; the remaining arguments are
                // the same for all cases.
                QCOMPARE(warnings.at(0).at(1).toString(), c.text);
                QCOMPARE(warnings.at(0).at(2).toString(), QString());
                QCOMPARE(warnings.at(0).at(3).toInt(), 5000);
            }
        }
    }

    // A note's input is cleared only for a note the server saved: a
    // refusal, a failure and a request without answer report it as not
    // saved (the input keeps its text), the last two with a toast.
    void noteAnswerTellsTheInputWhetherItWasSaved_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("saved") << "success" << true << QString();
        QTest::newRow("refused")
                << "permissions" << false
                << "You have insufficient permissions to create journal notes, please contact your admin.";
        QTest::newRow("failure") << "failure" << false << "The journal note could not be saved.";
        QTest::newRow("no answer") << "silence" << false << "The journal note could not be saved.";
    }

    void noteAnswerTellsTheInputWhetherItWasSaved()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        // Takes the keyword by value, so the handler does not depend on the test's local
        // variables. For "silence" it returns nothing, which leaves the request without an answer.
        m_client.server.setHandler([answer](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kCreateJournalNoteRequest || answer == QLatin1String("silence"))
                return std::nullopt;
            ServerMessage reply;
            // A general failure message in place of the note response, so the client gets an
            // answer that has no outcome to look at.
            if (answer == QLatin1String("failure"))
                reply.mutable_failure()->set_message("database unavailable");
            else
                reply.mutable_createjournalnoteresponse()->set_outcome(
                        answer == QLatin1String("success")
                                ? vx::proto::call::CreateJournalNoteResponse::OUTCOME_SUCCESS
                                : vx::proto::call::CreateJournalNoteResponse::OUTCOME_PERMISSIONS);
            return reply;
        });
        const int tick = util::AbstractDispatcher::tickInterval();
        util::AbstractDispatcher::setTickInterval(20);
        // The tick interval is static and applies to the whole process. The guard puts the old
        // value back even when a failed check returns from the function early.
        const auto restore = qScopeGuard([tick] { util::AbstractDispatcher::setTickInterval(tick); });
        auto toasts = m_client.get<service::ToastService>();
        QSignalSpy warnings(toasts.data(), &service::ToastService::warning);
        QSignalSpy answered(m_controller, &service::JournalControllerInterface::journalNoteAnswered);

        emit m_controller->doSendJournalNote("events/event-1", "kept until saved", data::JournalAnnotation::Note);
        // The signal has to come in all four rows, also without an answer from the server;
        // otherwise the input would wait forever for its verdict.
        QVERIFY(answered.wait(30000));
        QCOMPARE(answered.count(), 1);
        // Event name and text come back with the result, so the receiver can tell which input the
        // answer belongs to. The third argument says whether the note was saved.
        QCOMPARE(answered.at(0).at(0).toString(), QStringLiteral("events/event-1"));
        QCOMPARE(answered.at(0).at(1).toString(), QStringLiteral("kept until saved"));
        QCOMPARE(answered.at(0).at(2).toBool(), saved);
        if (toast.isEmpty()) {
            QCOMPARE(warnings.count(), 0);
        } else {
            // The toast may follow the signal, so it is waited for separately.
            QTRY_VERIFY_WITH_TIMEOUT(!warnings.isEmpty(), 30000);
            QCOMPARE(warnings.last().at(1).toString(), toast);
        }
        m_client.server.setHandler({});
    }

    void temporaryNotesForNewAndExistingEntries()
    {
        service::TemporaryNote note;
        // There is no event name yet while the call is running. The note is kept under its chain
        // id until an entry of that chain arrives.
        note.callChainId = QStringLiteral("chain-tmp");
        note.phoneNumber = QStringLiteral("0301234");
        note.text = QStringLiteral("typed during the call");
        note.symbol = data::JournalAnnotation::Clock;
        m_controller->addTemporaryNote(note);
        Event entry = liveEntry();
        // The folder part of the record is "chain-tmp", the id the note was saved under. This
        // match is what sends the note.
        entry.mutable_payload()->mutable_call_journalentry()->set_record("vxrs/chain-tmp/2");
        pushAndWait({entry}, QString::fromStdString(entry.name()));
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kCreateJournalNoteRequest).size(), 1, 30000);
        const auto request = sent(ClientMessage::kCreateJournalNoteRequest).first().createjournalnoterequest().note();
        // The request is addressed to the entry's event name, which did not exist when the note
        // was written.
        QCOMPARE(QString::fromStdString(request.event_name()), QString::fromStdString(entry.name()));
        QCOMPARE(request.message().message(), std::string("typed during the call"));
        // A note that has been sent is taken off the list, so another entry of the same chain
        // would not send it again.
        QVERIFY(m_controller->temporaryNotes().isEmpty());

        // An existing entry without a note of the user's gets a new note.
        const auto existing = store()->entryByEventId(QString::fromStdString(entry.name()));
        emit m_controller->doSendTemporaryNoteForExistingEntry(existing, existing->name, "second", 2);
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kCreateJournalNoteRequest).size(), 2, 30000);

        // With a note of the user's the note is changed in place, nothing sent.
        auto own = data::JournalAnnotation::create(m_client.account()->self());
        own->setEventId("events/event-own");
        own->setType(data::JournalAnnotation::TypeNote);
        existing->addAnnotation(own);
        QSignalSpy symbol(existing.data(), &data::JournalEntry::lastSymbolChanged);
        emit m_controller->doSendTemporaryNoteForExistingEntry(existing, existing->name, "third", 5);
        // Checked directly after the signal without waiting, since the change is made on the
        // annotation that already hangs on the entry.
        QCOMPARE(own->text(), QStringLiteral("third"));
        QCOMPARE(existing->lastSymbol(), 5);
        QVERIFY(symbol.count() >= 1);
        // A later request is the next one the server sees.
        emit m_controller->doSendJournalNote("events/event-1", "sentinel", data::JournalAnnotation::Note);
        // Had "third" been sent as well, there would be four requests. A total of three with
        // "sentinel" as the last one proves that it was not, without waiting for a time-out.
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kCreateJournalNoteRequest).size(), 3, 30000);
        QCOMPARE(sent(ClientMessage::kCreateJournalNoteRequest)
                         .last()
                         .createjournalnoterequest()
                         .note()
                         .message()
                         .message(),
                 std::string("sentinel"));
    }

    // Notes typed during two calls from one number wait each for its own
    // chain's entry; a chain id is the record's folder, so chain a1 never
    // takes the entry of chain a12.
    void temporaryNotesKeyedByNumberAndChain()
    {
        const QString number = QStringLiteral("030 1234 (Berlin)");
        m_controller->saveTemporaryCallNote("chain-a1", "call-1", number, false, "Anna", "", "", 1);
        m_controller->saveTemporaryCallNote("chain-a1", "", number, false, "Anna", "", "no call", 1);
        // Neither of the two saves above may have left a note under this number and chain.
        QVERIFY(!m_controller->hasTemporaryNoteForCall(number, "chain-a1"));
        // The two notes share the number and differ in chain, direction, symbol and text, so a
        // mix-up between them shows in the data read back.
        m_controller->saveTemporaryCallNote("chain-a1", "call-1", number, false, "Anna", "avatar-1", "first call", 3);
        m_controller->saveTemporaryCallNote("chain-a12", "call-2", number, true, "Anna", "", "second call", 2);
        QVERIFY(m_controller->hasTemporaryNoteForCall(number, "chain-a1"));
        QVERIFY(m_controller->hasTemporaryNoteForCall(number, "chain-a12"));
        const QVariantMap data = m_controller->getTemporaryNoteData(number, "chain-a1");
        QCOMPARE(data.value("text").toString(), QStringLiteral("first call"));
        QCOMPARE(data.value("symbol").toInt(), 3);
        QCOMPARE(data.value("avatarId").toString(), QStringLiteral("avatar-1"));
        QCOMPARE(data.value("outbound").toBool(), false);
        // An unknown chain gives an empty map, not the note of another chain with the same number.
        QVERIFY(m_controller->getTemporaryNoteData(number, "chain-x").isEmpty());
        QVERIFY(!m_controller->hasTemporaryNoteForCall(number, "chain-x"));

        // Lists the texts in the order in which the server received them. The QTRY macros call it
        // again on each round, so it sees requests that arrive meanwhile.
        const auto noteTexts = [this] {
            QStringList texts;
            for (const auto &message : sent(ClientMessage::kCreateJournalNoteRequest))
                texts.append(QString::fromStdString(message.createjournalnoterequest().note().message().message()));
            return texts;
        };
        Event second = liveEntry();
        // The longer chain id comes first on purpose. Searching the record for the text "chain-a1"
        // would find it within "chain-a12" and send "first call" here.
        second.mutable_payload()->mutable_call_journalentry()->set_record("vxrs/chain-a12/1");
        pushAndWait({second}, QString::fromStdString(second.name()));
        QTRY_COMPARE_WITH_TIMEOUT(noteTexts(), QStringList({"second call"}), 30000);
        QVERIFY(!m_controller->hasTemporaryNoteForCall(number, "chain-a12"));
        QVERIFY(m_controller->hasTemporaryNoteForCall(number, "chain-a1"));

        Event first = liveEntry();
        first.mutable_payload()->mutable_call_journalentry()->set_record("vxrs/chain-a1/1");
        pushAndWait({first}, QString::fromStdString(first.name()));
        // The complete list is compared, so the first note is sent once and the second one is not
        // repeated.
        QTRY_COMPARE_WITH_TIMEOUT(noteTexts(), QStringList({"second call", "first call"}), 30000);
        QVERIFY(m_controller->temporaryNotes().isEmpty());

        // Saved once the entry exists: handed on at once, nothing kept.
        QSignalSpy existing(m_controller, &service::JournalControllerInterface::doSendTemporaryNoteForExistingEntry);
        m_controller->saveTemporaryCallNote("chain-a1", "call-1", number, false, "Anna", "", "afterwards", 4);
        QCOMPARE(existing.count(), 1);
        // The entry is found through the chain, and its event name is passed along as the second
        // argument. The caller of saveTemporaryCallNote() does not have to know it.
        QCOMPARE(existing.first().at(1).toString(), QString::fromStdString(first.name()));
        QVERIFY(!m_controller->hasTemporaryNoteForCall(number, "chain-a1"));
    }

    void readMarksByConnectionState()
    {
        Event entry = liveEntry();
        const QString name = QString::fromStdString(entry.name());
        pushAndWait({entry}, name);
        const auto selected = store()->entryByEventId(name);
        m_controller->setSelectedEntry(selected);
        QSignalSpy marked(m_service, &service::JournalService::markHandled);

        // While connected, the mark is sent to the server and is also set on the selected entry
        // and in the store.
        emit m_controller->toggleHandled(name, true);
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateJournalAnnotationRequest).size(), 1, 30000);
        const auto annotation = sent(ClientMessage::kUpdateJournalAnnotationRequest)
                                        .first()
                                        .updatejournalannotationrequest()
                                        .annotation();
        // The request names the record, not the event. Messenger entries differ in this and are
        // marked by their name.
        QCOMPARE(QString::fromStdString(annotation.record()), selected->record);
        QCOMPARE(annotation.handled_type(), vx::proto::call::JournalAnnotation::HANDLED);
        QCOMPARE(marked.count(), 1);
        QVERIFY(selected->handled() > 0);
        QVERIFY(store()->entryByEventId(name)->handled() > 0);

        Account *account = m_client.account();
        // In both of these states a request to take the mark back is ignored, so the entry stays
        // handled.
        for (const auto state : {Account::ConnectionHandShake, Account::ConnectionNoEventReplication}) {
            account->setConnectionState(state);
            emit m_controller->toggleHandled(name, false);
            QVERIFY(selected->handled() > 0);
        }
        // In loss the dispatcher refuses at once: the mark is taken back.
        account->setConnectionState(Account::ConnectionLoss);
        // Kept to compare with the exact earlier value. Being above 0 would also be true of a mark
        // that was set anew with another value.
        const qint64 before = selected->handled();
        emit m_controller->toggleHandled(name, false);
        QTRY_COMPARE_WITH_TIMEOUT(selected->handled(), before, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(store()->entryByEventId(name)->handled(), before, 30000);
        // Later tests use the same account and must not find it in ConnectionLoss.
        account->setConnectionState(Account::ConnectionFastForward);
        // Still the single request from the beginning: none of the attempts in the other states
        // reached the server.
        QCOMPARE(sent(ClientMessage::kUpdateJournalAnnotationRequest).size(), 1);
    }

    // A view's doRefresh asks for the catalogue; the answer, and a list the
    // server pushes unasked, refill it.
    void labelCatalogueFollowsAnsweredAndPushedLists()
    {
        const auto labelList = [](QStringList names) {
            ServerMessage reply;
            // Selects the message type even when there are no names. Without it an empty list
            // would be a message without content and could not clear the catalogue.
            reply.mutable_labellist();
            int id = 0;
            for (const QString &name : names) {
                auto *label = reply.mutable_labellist()->add_labels();
                label->set_id(++id);
                label->set_displayname(name.toStdString());
                label->set_type("generic");
                label->set_visible(true);
            }
            return reply;
        };
        m_client.server.setHandler([&](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kFindAllLabels)
                return std::nullopt;
            return labelList({"b", "B", "a"});
        });
        data::LabelListModel *all = m_client.account()->allLabels();
        QSignalSpy refreshed(all, &data::LabelListModel::refreshed);
        // Two requests in a row are not merged: each one is sent and each answer refills the
        // model.
        emit all->doRefresh();
        emit all->doRefresh();
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 2, 30000);
        QCOMPARE(sent(ClientMessage::kFindAllLabels).size(), 2);
        // The list comes as "b", "B", "a" and is shown in the order "B", "a", "b", so sorting is
        // case-sensitive with capitals first. The catalogue's labels have no value, so nothing
        // follows the colon.
        QCOMPARE(all->toStringList(), QStringList({"B: ", "a: ", "b: "}));

        m_client.server.push(labelList({"Only"}));
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 3, 30000);
        // A pushed list replaces the catalogue; nothing of the three earlier labels may remain.
        QCOMPARE(all->toStringList(), QStringList({"Only: "}));
        m_client.server.push(labelList({}));
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 4, 30000);
        QCOMPARE(all->rowCount(), 0);
    }

    // In the Messages mode the journal lists messenger conversations; a
    // messenger entry is marked by its name, locally in its own table, and
    // "mark all" marks every unhandled messenger entry.
    void messengerEntriesInMessagesMode()
    {
        auto *messages = m_client.get<service::store::WhatsappStore>().data();
        QStringList names;
        // The times rise with i, so the third entry is the newest. It is the one expected in the
        // first row of the journal, which shows the newest on top.
        for (int i = 0; i < 3; ++i) {
            auto entry = data::WhatsappEntry::create();
            entry->setName(QStringLiteral("events/event-%1").arg(++m_next));
            entry->setSource(QStringLiteral("queues/queue-5/whatsapp"));
            entry->setTarget(QStringLiteral("queues/queue-5"));
            // Older than every call, so that the newest record stays a call's.
            entry->setTime(QDateTime::fromSecsSinceEpoch(BaseTime - 1000 + i));
            entry->setNumber(QStringLiteral("+4930%1").arg(i));
            entry->setWamid(QStringLiteral("wamid.%1").arg(m_next));
            // The body is JSON, and the journal shows the value of its "msg" field as content,
            // "text 2" for the last entry.
            entry->setBody(QStringLiteral("{\"msg\": \"text %1\"}").arg(i));
            QVERIFY(messages->storeEntries({entry}));
            names.append(entry->name());
        }
        data::ui::SqlJournal *journal = m_client.account()->journal();
        // Switches the shared journal model to its other source; the guard below switches it back
        // for the tests that follow, also after a failed check.
        m_controller->setJournalMode(service::JournalControllerInterface::Messages);
        const auto restore =
                qScopeGuard([this] { m_controller->setJournalMode(service::JournalControllerInterface::Calls); });
        QTRY_COMPARE_WITH_TIMEOUT(journal->rowCount(), 3, 30000);
        QCOMPARE(journal->record(0).value("type").toInt(), 1);
        QCOMPARE(journal->record(0).value("content").toString(), QStringLiteral("text 2"));

        emit m_controller->toggleHandled(names.first(), true);
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateJournalAnnotationRequest).size(), 1, 30000);
        QCOMPARE(QString::fromStdString(sent(ClientMessage::kUpdateJournalAnnotationRequest)
                                                .first()
                                                .updatejournalannotationrequest()
                                                .annotation()
                                                .record()),
                 names.first());
        // The mark has to arrive in the messenger store as well, which is a different store from
        // that of the calls.
        QVERIFY(messages->entryByName(names.first())->handled() > 0);

        m_client.server.clearReceived();
        emit m_controller->markAllHandled(QString());
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateJournalAnnotationRequest).size(), 2, 30000);
        QStringList marked;
        for (const auto &message : sent(ClientMessage::kUpdateJournalAnnotationRequest))
            marked.append(QString::fromStdString(message.updatejournalannotationrequest().annotation().record()));
        // The first entry was marked above and is skipped. The other two follow in the order of
        // their times, oldest first.
        QCOMPARE(marked, names.mid(1));
        // Marking reached the local store too, so a second "mark all" would find nothing to do.
        QVERIFY(messages->unhandledNames({}, {}).isEmpty());
    }

    void markAllSendsSingleMarksBelowFiftyAndOneMarkFromFifty()
    {
        // Everything earlier is read first.
        for (const QString &name : store()->unhandledEntryNames(data::ui::JournalFilterOptions(), QString()))
            store()->updateHandledByEventId(name, 1);
        // One entry below the limit: 49 unhandled entries still give one request and one
        // markHandled signal each.
        QList<Event> batch;
        for (int i = 0; i < 49; ++i)
            batch.append(liveEntry());
        pushAndWait(batch, QString::fromStdString(batch.last().name()));
        m_client.server.clearReceived();
        QSignalSpy marked(m_service, &service::JournalService::markHandled);
        emit m_controller->markAllHandled(QString());
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateJournalAnnotationRequest).size(), 49, 30000);
        QCOMPARE(marked.count(), 49);

        batch.clear();
        // The 49 entries from before are handled by now, so exactly these 50 are open and the
        // limit is just reached.
        for (int i = 0; i < 50; ++i)
            batch.append(liveEntry());
        pushAndWait(batch, QString::fromStdString(batch.last().name()));
        m_client.server.clearReceived();
        marked.clear();
        emit m_controller->markAllHandled(QString());
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateJournalAnnotationRequest).size(), 1, 30000);
        // A single request replaces the 50 marks. It names one record, and its type extends the
        // mark to everything before it.
        const auto annotation = sent(ClientMessage::kUpdateJournalAnnotationRequest)
                                        .first()
                                        .updatejournalannotationrequest()
                                        .annotation();
        QCOMPARE(annotation.handled_type(), vx::proto::call::JournalAnnotation::HANDLED_ALL_BEFORE);
        // The record has to be the newest one in the store. That is the last entry of the batch,
        // because live entries get rising times and the messenger entries were dated before all
        // calls.
        QCOMPARE(QString::fromStdString(annotation.record()), store()->lastRecord());
        QCOMPARE(QString::fromStdString(annotation.record()),
                 QString::fromStdString(batch.last().payload().call_journalentry().record()));
        // The signal belongs to single marks and is not sent for the common one.
        QCOMPARE(marked.count(), 0);
    }
};

// Runs with a QCoreApplication and no display, which is why the controller is used in its headless
// form.
QTEST_GUILESS_MAIN(TstJournalService)
#include "tst_journalservice.moc"
