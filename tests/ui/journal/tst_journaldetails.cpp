// The journal controller as the views see it, on a real client against the
// test server: its saved view state, the counters, the team journal, the
// entry tables, and the selection of an entry with the details it fetches.
#include <QSignalSpy>
#include <QtTest>

#include "../../service/connection/clientfixture.h"
#include "../../service/connection/journalclientservices.h"
#include "../../service/store/journaltestfixture.h"
#include "../../support/headless.h"
#include "contact.pb.h"
#include "data/audio/record.h"
#include "data/audio/recordings.h"
#include "data/audio/voicemailentry.h"
#include "data/call/phonecall.h"
#include "data/call/phonecallchain.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/phonebooklistmodel.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "legacy.pb.h"
#include "service/audio/voicemailservice.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/recordingservice.h"
#include "service/contacts/contactservice.h"
#include "service/iqdispatcher.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/settingsstore.h"
#include "service/store/rolestore.h"
#include "service/store/whatsappstore.h"
#include "service/teams/teamservice.h"
#include "ui/clientcontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"

using data::JournalEntry;
using journaltest::EntryFields;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

// Drives one journal controller inside a running client against a scripted server, and checks what
// it saves, signals and requests. write() stores a numbered entry; selecting it makes the
// controller fetch the call chain, then the phonebook entry the chain names, and also voicemail
// and recording details. The handler set in initTestCase() answers at once or keeps the request,
// so that a test can push the answer later. Client, database, controller and m_next are shared by
// all tests, so the tests compare with earlier counts or with names of their own.
class TstJournalDetails : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // Null until the start callback in initTestCase() creates it; the tests then share this one
    // object.
    ui::JournalController *m_controller = nullptr;
    // FindPhonebookEntry requests the script holds back instead of answering.
    QList<ClientMessage> m_heldLookups;
    // Has to be set before the entry is selected or the call is passed in, since the handler reads
    // it when the request arrives. init() clears it, even after a test that failed while holding.
    bool m_holdLookups = false;
    // Voicemail details requests, held back and answered by the test.
    QList<ClientMessage> m_heldVoicemails;
    // Number of the last entry that write() named itself. It links the entry to its chain and to
    // the scripted phonebook ids: 12 stands for events/event-12, chain-12, and the ids 512 and
    // 612.
    int m_next = 0;

    service::store::JournalStore *store() const { return m_client.get<service::store::JournalStore>().data(); }
    service::SettingsStore *settings() const { return m_client.get<service::SettingsStore>().data(); }
    data::Account *account() const { return m_client.account(); }

    // A stored entry of a call chain of its own; its own record is record 1.
    data::JournalEntryPtr write(EntryFields fields)
    {
        // The counter moves only for an entry without a name, so right after such a write m_next
        // is that entry's number. Tests that need the number later must copy it before the next
        // write.
        if (fields.name.isEmpty())
            fields.name = QStringLiteral("events/event-%1").arg(++m_next);
        if (fields.record.isEmpty())
            fields.record = QStringLiteral("vxrs/chain-%1/1").arg(m_next);
        // A failed write gives a null pointer, which callers check with QVERIFY.
        if (!store()->writeJournalEntry(journaltest::entry(fields)))
            return {};
        // Read back by name, so tests hold the entry as the store returns it and not the object
        // that was passed in.
        return store()->entryByName(fields.name);
    }

    static int lookupId(const ClientMessage &msg) { return msg.findphonebookentry().phonebookentryid(); }

    // Covers the requests since init() cleared the server's list. Comparing the whole list
    // therefore also catches a second or an unwanted lookup.
    QList<int> lookupIds() const
    {
        QList<int> ids;
        for (const ClientMessage &msg : m_client.server.receivedOfCase(ClientMessage::kFindPhonebookEntry))
            ids.append(lookupId(msg));
        return ids;
    }

    // The id set here is the phonebook entry's. The id of the message itself stays unset, and a
    // test that pushes the answer later must copy it from the held request.
    static ServerMessage lookupAnswer(int id, const QString &displayName)
    {
        ServerMessage answer;
        auto *entry = answer.mutable_phonebookentry();
        entry->set_id(id);
        entry->set_type("company");
        entry->set_displayname(displayName.toStdString());
        return answer;
    }

private slots:
    // Runs once, before all tests. The script and the contacts are in place before the client
    // starts, so its first requests already meet them.
    void initTestCase()
    {
        // A chain's records carry the phonebook entry ids of both ends:
        // 500 + chain number at the source, 600 + chain number at the
        // destination.
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() == ClientMessage::kFindChain) {
                const QString chain = QString::fromStdString(msg.findchain().chain());
                // The part after the dash: "chain-12" gives 12, and so source id 512 and
                // destination id 612. The two ranges stay apart as long as the numbers are below
                // 100.
                const int number = chain.section(QLatin1Char('-'), 1).toInt();
                ServerMessage answer;
                auto *record = answer.mutable_phonecallrecordlist()->add_phonecallrecords();
                record->set_id(1);
                record->set_chain(chain.toStdString());
                // From 900 on the record names no phonebook entry at either end.
                record->set_srcphonebookentryid(number >= 900 ? 0 : 500 + number);
                record->set_dstphonebookentryid(number >= 900 ? 0 : 600 + number);
                return answer;
            }
            if (msg.msg_case() == ClientMessage::kFindPhonebookEntry) {
                if (m_holdLookups) {
                    m_heldLookups.append(msg);
                    // The held request gets a message without a phonebook entry; the real answer
                    // comes from the test through push().
                    return ServerMessage();
                }
                // The name repeats the id, so a test can tell from "Entry 4711" which request was
                // answered.
                return lookupAnswer(lookupId(msg), QStringLiteral("Entry %1").arg(lookupId(msg)));
            }
            // Held in every test, whatever m_holdLookups says.
            if (msg.msg_case() == ClientMessage::kFindVoicemailbox) {
                m_heldVoicemails.append(msg);
                return ServerMessage();
            }
            // Two files of every recording.
            if (msg.msg_case() == ClientMessage::kFindRecord) {
                ServerMessage answer;
                // The same two files for whichever recording is asked for;
                // everyRecordingIsAnnounced() relies on there being two.
                for (const char *file : {"f1", "f2"}) {
                    auto *record = answer.mutable_recordentry()->add_records();
                    record->set_ruleid("7");
                    record->set_file(file);
                    record->set_duration(12);
                }
                return answer;
            }
            // Accepts the move that marking a voicemail as read sends.
            if (msg.msg_case() == ClientMessage::kMove) {
                ServerMessage answer;
                answer.mutable_success();
                return answer;
            }
            return std::nullopt;
        });
        m_client.server.setContacts(vx::proto::contact::ContactList(), {});
        QVERIFY(m_client.start([this] {
            m_client.add(new ui::UILoader(), 20);
            vxtest::addJournalServices(m_client);
            m_controller = new ui::JournalController();
            m_client.add(m_controller, 100);
        }));
        // Waiting once is enough for the tests below, which select entries and expect their
        // details to be requested right away.
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
    }

    void cleanupTestCase() { m_client.stop(); }

    // Resets the script and the list of received requests only. Stored rows, the selection and
    // m_next carry over from the test before.
    void init()
    {
        m_holdLookups = false;
        m_heldLookups.clear();
        m_heldVoicemails.clear();
        m_client.server.clearReceived();
    }

    // The predicate and the details tab are kept across restarts, an empty
    // predicate by removing its key; the mode is not kept.
    void viewStateIsSavedButNotTheMode()
    {
        QSignalSpy predicate(m_controller, &ui::JournalController::selectedPredicateChanged);
        QSignalSpy counters(m_controller, &ui::JournalController::unreadEntriesChanged);
        m_controller->setSelectedPredicate(QStringLiteral("type:unread"));
        // Setting the same value again must not signal, so the spy stays at one.
        m_controller->setSelectedPredicate(QStringLiteral("type:unread"));
        QCOMPARE(predicate.size(), 1);
        // A new predicate also makes the views read the counters again. Only a lower bound is
        // checked, as the number of signals is not part of the rule.
        QVERIFY(counters.size() >= 1);
        QCOMPARE(settings()->value(QStringLiteral("journal~filterPredicate")).toString(),
                 QStringLiteral("type:unread"));
        m_controller->setSelectedPredicate(QString());
        // Asks for the key itself, because a missing key and a stored empty string would both read
        // back as an empty string.
        QVERIFY(!settings()->contains(QStringLiteral("journal~filterPredicate")));

        QSignalSpy tab(m_controller, &ui::JournalController::journalDetailsTabIdxChanged);
        m_controller->setJournalDetailsTabIdx(1);
        m_controller->setJournalDetailsTabIdx(1);
        QCOMPARE(tab.size(), 1);

        QSignalSpy mode(m_controller, &ui::JournalController::journalModeChanged);
        m_controller->setJournalMode(ui::JournalController::Messages);
        m_controller->setJournalMode(ui::JournalController::Messages);
        QCOMPARE(mode.size(), 1);
        m_controller->setJournalMode(ui::JournalController::Calls);

        // What a new start reads.
        settings()->setString(QStringLiteral("journal~filterPredicate"), QStringLiteral("type:clock"));
        // Called by hand to stand in for a restart: the line above changed the setting behind the
        // controller's back, and only this call makes it read the new value.
        m_controller->onStoreReady();
        QCOMPARE(m_controller->selectedPredicate(), QStringLiteral("type:clock"));
        // The 1 was saved by the setter further up and must survive being read again.
        QCOMPARE(m_controller->journalDetailsTabIdx(), 1);
        settings()->remove(QStringLiteral("journal~filterPredicate"));
        m_controller->onStoreReady();
        // With the key gone the controller has to fall back to an empty predicate and not keep
        // "type:clock" from the read before.
        QCOMPARE(m_controller->selectedPredicate(), QString());
        // The controller is shared, so the tab goes back to 0 for the tests that follow.
        m_controller->setJournalDetailsTabIdx(0);
    }

    // One row for each type from 0 to 8, with a second one for type 3 as a fax. An invalid colour
    // in the last row stands for the theme's ordinary text colour.
    void entryTypesHaveIconsAndColours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fax");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("colour");
        const QColor red = ui::VesmorTheme::highlightRed();
        const QColor green = ui::VesmorTheme::highlightGreen();
        const QColor yellow = ui::VesmorTheme::highlightYellow();
        QTest::newRow("missed") << 0 << false << "phone_incoming_missed" << red;
        QTest::newRow("inbound") << 1 << false << "phone_callback" << green;
        QTest::newRow("outbound failed") << 2 << false << "phone_outgoing_missed" << red;
        QTest::newRow("outbound") << 3 << false << "phone_outgoing" << green;
        // The fax flag changes the icon only; the colour is looked up by type alone and stays
        // green.
        QTest::newRow("outbound fax") << 3 << true << "print" << green;
        QTest::newRow("redirected") << 4 << false << "phone_missed" << yellow;
        QTest::newRow("outbound redirected") << 5 << false << "phone_outgoing_redirected" << yellow;
        QTest::newRow("elsewhere") << 6 << false << "phone_missed" << yellow;
        QTest::newRow("picked up") << 7 << false << "phone_callback" << yellow;
        QTest::newRow("unknown") << 8 << false << "local_phone" << QColor();
    }

    void entryTypesHaveIconsAndColours()
    {
        QFETCH(int, type);
        QFETCH(bool, fax);
        QFETCH(QString, icon);
        QFETCH(QColor, colour);
        QCOMPARE(m_controller->getImageForJournalEntry(type, fax), icon);
        // The text colour is read from the running client's theme at test time, while the
        // highlight colours come from static functions.
        const QColor expected = colour.isValid() ? colour : m_client.get<ui::VesmorTheme>()->text2();
        // The controller returns the colour as a string, hence name(), which has the form #rrggbb
        // and leaves out alpha.
        QCOMPARE(m_controller->getColorForJournalEntry(type), expected.name());
    }

    void countersCountUnhandledRows()
    {
        // Earlier tests may have left unhandled rows in the shared database, so only the
        // difference counts.
        const int all = m_controller->allUnreadEntries();
        const int calls = m_controller->unreadCalls();
        QVERIFY(write(EntryFields()));
        EntryFields handled;
        // A time in this field marks the entry as handled, which keeps it out of both counters.
        handled.handled = 1700000001;
        QVERIFY(write(handled));
        EntryFields plain;
        plain.annotatable = false;
        QVERIFY(write(plain));
        // Three rows were written, but only the first is both annotatable and unhandled, so each
        // counter grows by one.
        QCOMPARE(m_controller->allUnreadEntries(), all + 1);
        QCOMPARE(m_controller->unreadCalls(), calls + 1);
        QCOMPARE(m_controller->unreadEntries(), m_controller->unreadCalls() + m_controller->unreadMessages());
    }

    // The team journal follows the selected team; counters reach only the
    // team selected now.
    void teamJournalFollowsTheSelectedTeam()
    {
        auto *journal = m_controller->teamJournal();
        QVERIFY(journal);
        QCOMPARE(m_controller->currentTeamJournal(), journal);
        const auto first = data::TeamEntry::createShared(QStringLiteral("queues/queue-71"));
        const auto second = data::TeamEntry::createShared(QStringLiteral("queues/queue-72"));
        account()->roster()->addItem(first);
        account()->roster()->addItem(second);
        // Only the second team has a saved option. The first therefore shows the default, true,
        // and the switch has to load false.
        settings()->setJsonObject(QStringLiteral("journal~queues/queue-72~filterOptions"),
                                  QJsonObject{{QStringLiteral("showSystemCalls"), false}});

        auto *teams = m_client.get<ui::TeamController>().data();
        QSignalSpy named(journal, &data::ui::TeamSqlJournal::teamNameChanged);
        teams->selectTeam(first->name());
        QCOMPARE(journal->teamName(), first->name());
        QCOMPARE(named.size(), 1);
        QVERIFY(journal->showSystemCalls());
        teams->selectTeam(second->name());
        QCOMPARE(journal->teamName(), second->name());
        QVERIFY(!journal->showSystemCalls());
        // The saved value must still be false after the switch: the true that applied to the first
        // team may not be written under the second team's key.
        QTRY_COMPARE_WITH_TIMEOUT(settings()
                                          ->jsonObject(QStringLiteral("journal~queues/queue-72~filterOptions"))
                                          .value("showSystemCalls"),
                                  QJsonValue(false), 10000);

        // 77 is a marker on both teams. After the signal the first must still have it, while the
        // second must have the store's count for the journal's filter.
        first->setUnreadCalls(77);
        second->setUnreadCalls(77);
        emit m_controller->unreadEntriesChanged();
        QCOMPARE(first->unreadCalls(), 77);
        QCOMPARE(second->unreadCalls(), store()->unhandledCallCount(journal->filterOptions()));
        // Without this line, a count that happened to be 77 would hide that nothing was updated.
        QVERIFY(second->unreadCalls() != 77);
    }

    // Subscriber 6 holds the entry's contacts; extensions and trunks as a
    // source are no contacts.
    void selectionSubscribesTheEntrysContacts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("subscribed");
        QTest::newRow("user") << "users/user-41" << true;
        QTest::newRow("extension") << "extensions/ext-41" << false;
        QTest::newRow("trunk") << "trunks/trunk-41" << false;
    }

    void selectionSubscribesTheEntrysContacts()
    {
        QFETCH(QString, source);
        QFETCH(bool, subscribed);
        EntryFields fields;
        fields.source = source;
        // The target is a user in every row, so it has to be subscribed even when the source is
        // left out.
        fields.target = QStringLiteral("users/user-42");
        const auto entry = write(fields);
        QVERIFY(entry);
        QSignalSpy selected(m_controller, &ui::JournalController::selectedEntryChanged);
        QSignalSpy announced(m_client.get<service::JournalService>().data(),
                             &service::JournalService::selectedEntryChanged);
        m_controller->selectEntry(entry->name);
        QCOMPARE(selected.size(), 1);
        // One selection is reported twice, by the controller to the views and by the journal
        // service to other services, once each.
        QCOMPARE(announced.size(), 1);
        QCOMPARE(m_controller->selectedEntry()->name, entry->name);
        const auto contacts = m_client.get<service::ContactService>().data();
        const QSet<QString> list = contacts->buildSubscriptionList(account()->name());
        QVERIFY(list.contains(QStringLiteral("users/user-42")));
        QCOMPARE(list.contains(source), subscribed);

        // The same name again changes nothing.
        QSignalSpy change(m_controller, &ui::JournalController::changeEntry);
        m_controller->selectEntry(entry->name);
        // changeEntry is still emitted for a repeated name, while selectedEntryChanged is not: its
        // spy keeps the one signal from the first selection.
        QCOMPARE(change.size(), 1);
        QCOMPARE(selected.size(), 1);

        // Closing the details ends the subscription, so the target must be gone from a newly built
        // list.
        m_controller->onJournalDetailsClosed();
        QVERIFY(!contacts->buildSubscriptionList(account()->name()).contains(QStringLiteral("users/user-42")));
    }

    void unknownNameSelectsNothing()
    {
        // A real entry is selected first. Only then is there a selection to lose, and a change to
        // signal, when the unknown name follows.
        QVERIFY(write(EntryFields()));
        m_controller->selectEntry(QStringLiteral("events/event-%1").arg(m_next));
        QVERIFY(m_controller->selectedEntry());
        QSignalSpy selected(m_controller, &ui::JournalController::selectedEntryChanged);
        m_controller->selectEntry(QStringLiteral("events/unknown"));
        QCOMPARE(selected.size(), 1);
        QVERIFY(!m_controller->selectedEntry());
    }

    // An inbound entry looks up the caller's phonebook entry, an outbound one
    // the callee's.
    void detailsLookUpThePhonebookEntryOfTheOtherParty_data()
    {
        QTest::addColumn<bool>("inbound");
        // Matches the ids the handler puts into the chain's record: 500 plus the chain number for
        // the source, 600 plus it for the destination.
        QTest::addColumn<int>("offset");
        QTest::newRow("inbound") << true << 500;
        QTest::newRow("outbound") << false << 600;
    }

    void detailsLookUpThePhonebookEntryOfTheOtherParty()
    {
        QFETCH(bool, inbound);
        QFETCH(int, offset);
        EntryFields fields;
        fields.inbound = inbound;
        const auto entry = write(fields);
        QVERIFY(entry);
        m_controller->selectEntry(entry->name);
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.server.receivedOfCase(ClientMessage::kFindChain).isEmpty(), 20000);
        QCOMPARE(m_client.server.receivedOfCase(ClientMessage::kFindChain).last().findchain().chain(),
                 QStringLiteral("chain-%1").arg(m_next).toStdString());
        // For chain 12 the list must be exactly 512 when inbound and 612 when outbound, so looking
        // up both parties fails too.
        QTRY_COMPARE_WITH_TIMEOUT(lookupIds(), QList<int>{offset + m_next}, 20000);
        // A running request is a child object of the entry. Waiting until it is gone keeps an open
        // lookup from reaching into the next test.
        QTRY_VERIFY_WITH_TIMEOUT(
                entry->name == m_controller->selectedEntry()->name
                        && m_controller->selectedEntry()->findChildren<service::IQDispatcher *>().isEmpty(),
                20000);
    }

    // A lookup answered after another entry was selected never lands on
    // that entry, although no entry carries a database id.
    void lateLookupAnswerStaysWithItsEntry()
    {
        m_holdLookups = true;
        const auto first = write(EntryFields());
        // Copied now, because the next write() raises m_next.
        const int firstChain = m_next;
        const auto second = write(EntryFields());
        const int secondChain = m_next;
        QVERIFY(first && second);
        m_controller->selectEntry(first->name);
        QTRY_COMPARE_WITH_TIMEOUT(m_heldLookups.size(), 1, 20000);
        // Keeps the first entry object alive after the selection moves on, so that its signals and
        // its open request can still be watched.
        const data::JournalEntryPtr asked = m_controller->selectedEntry();
        m_controller->selectEntry(second->name);
        // The second lookup goes out while the first is still unanswered, so two requests are open
        // at the same time.
        QTRY_COMPARE_WITH_TIMEOUT(m_heldLookups.size(), 2, 20000);
        QCOMPARE(lookupId(m_heldLookups.at(0)), 500 + firstChain);
        QCOMPARE(lookupId(m_heldLookups.at(1)), 500 + secondChain);
        const data::JournalEntryPtr current = m_controller->selectedEntry();
        QCOMPARE(asked->id(), current->id());

        QSignalSpy askedChanged(asked.data(), &JournalEntry::phonebookEntryChanged);
        QSignalSpy currentChanged(current.data(), &JournalEntry::phonebookEntryChanged);
        ServerMessage late = lookupAnswer(500 + firstChain, QStringLiteral("Late"));
        // The answer belongs to a request through the message id. The phonebook id inside it only
        // says which entry was found.
        late.set_id(m_heldLookups.at(0).id());
        m_client.server.push(late);
        // Handled once its request is gone.
        QTRY_VERIFY_WITH_TIMEOUT(asked->findChildren<service::IQDispatcher *>().isEmpty(), 20000);
        // The late answer changes neither object: the first entry is no longer selected, and the
        // second never asked for this id.
        QCOMPARE(askedChanged.size(), 0);
        QCOMPARE(currentChanged.size(), 0);

        // The counter-check: an answer to the second request does arrive, so the silence above
        // does not come from pushes being ignored.
        ServerMessage own = lookupAnswer(500 + secondChain, QStringLiteral("Own"));
        own.set_id(m_heldLookups.at(1).id());
        m_client.server.push(own);
        QTRY_COMPARE_WITH_TIMEOUT(currentChanged.size(), 1, 20000);
        QCOMPARE(askedChanged.size(), 0);
    }

    // A running call asks for its party's phonebook entry by the id its
    // channel events named and gets the company phonebook's entry; a call
    // without an id asks nothing.
    void runningCallGetsItsPhonebookEntry()
    {
        // The entry is taken from the company phonebook, so one has to exist. It is added only
        // when no earlier step has done so.
        if (!account()->phonebooks()->byName(m_client.get<service::GlobalPhonebookService>()->phonebookName()))
            account()->phonebooks()->addPhonebook(new data::VesmorGlobalPhonebook(account()));
        const data::call::PhonecallPtr unknown(new data::call::Phonecall());
        m_controller->fetchPhonebookEntry(data::call::PhonecallQmlProxy(unknown));
        // A request would show up as a child of the call directly after the fetch, so no waiting
        // is needed.
        QVERIFY(unknown->findChildren<service::IQDispatcher *>().isEmpty());

        const data::call::PhonecallPtr call(new data::call::Phonecall());
        call->setParticipantPhonebookEntryId(4711);
        QSignalSpy changed(call.data(), &data::call::Phonecall::phonebookEntryChanged);
        m_controller->fetchPhonebookEntry(data::call::PhonecallQmlProxy(call));
        // Exactly one id, which also shows that the call without an id sent nothing.
        QTRY_COMPARE_WITH_TIMEOUT(lookupIds(), QList<int>{4711}, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
        QVERIFY(call->phonebookEntry());
        QCOMPARE(call->phonebookEntry()->fullName(), QStringLiteral("Entry 4711"));
        QVERIFY(call->findChildren<service::IQDispatcher *>().isEmpty());
    }

    // An answer after the call has gone is dropped with the call.
    void lookupOfAGoneCallIsDropped()
    {
        m_holdLookups = true;
        data::call::PhonecallPtr call(new data::call::Phonecall());
        call->setParticipantPhonebookEntryId(4712);
        m_controller->fetchPhonebookEntry(data::call::PhonecallQmlProxy(call));
        QTRY_COMPARE_WITH_TIMEOUT(m_heldLookups.size(), 1, 20000);
        // Gives up the test's reference while the request is open, so the answer below finds no
        // call to land on.
        call.reset();
        ServerMessage late = lookupAnswer(4712, QStringLiteral("Late"));
        late.set_id(m_heldLookups.at(0).id());
        m_client.server.push(late);
        // The client is still serving: a later lookup is answered.
        m_holdLookups = false;
        const data::call::PhonecallPtr next(new data::call::Phonecall());
        next->setParticipantPhonebookEntryId(4713);
        QSignalSpy changed(next.data(), &data::call::Phonecall::phonebookEntryChanged);
        m_controller->fetchPhonebookEntry(data::call::PhonecallQmlProxy(next));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 20000);
    }

    // Only the two states before a session is set up refuse the fetch. Syncing and even a lost
    // connection still let the request be made.
    void detailsNeedAConnection_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("connecting") << int(data::Account::ConnectionConnecting) << false;
        QTest::newRow("handshake") << int(data::Account::ConnectionHandShake) << false;
        QTest::newRow("syncing") << int(data::Account::ConnectionSyncing) << true;
        QTest::newRow("loss") << int(data::Account::ConnectionLoss) << true;
    }

    void detailsNeedAConnection()
    {
        QFETCH(int, state);
        QFETCH(bool, fetched);
        const auto entry = write(EntryFields());
        QVERIFY(entry);
        m_controller->selectEntry(entry->name);
        // The chain's request goes with the chain: wait for the first one to end.
        auto *chain = m_controller->selectedEntry()->callChain();
        QVERIFY(chain);
        // Selecting the entry has already fetched the chain once. If that request were still open,
        // the check for a new one below could not tell the two apart.
        QTRY_VERIFY_WITH_TIMEOUT(chain->rowCount() > 0 && chain->findChildren<service::IQDispatcher *>().isEmpty(),
                                 20000);

        const auto before = account()->currentConnectionState();
        QSignalSpy failed(m_controller, &ui::JournalController::fetchDetailsFailed);
        account()->setConnectionState(data::Account::ConnectionStateEnum(state));
        m_controller->doFetchDetails();
        // Restored before any comparison, because a failing QCOMPARE returns at once and would
        // leave the shared client in a forced state.
        account()->setConnectionState(before);
        QCOMPARE(failed.size(), fetched ? 0 : 1);
        // Checked without waiting: a fetch puts its request under the chain immediately, a refused
        // one leaves the chain without any.
        QCOMPARE(chain->findChildren<service::IQDispatcher *>().isEmpty(), !fetched);
        // The selection stays either way.
        QCOMPARE(m_controller->selectedEntry()->name, entry->name);
    }

    // The voicemail of the selected entry is announced whenever the server
    // describes it, even after five seconds, and its buttons then work: the
    // voicemail service connects to the announcement.
    void lateVoicemailDetailsAreAnnounced()
    {
        EntryFields fields;
        // write() is about to raise the counter, so m_next + 1 is the number this entry will get.
        fields.voicemailId = QStringLiteral("vm-%1").arg(m_next + 1);
        const auto entry = write(fields);
        QVERIFY(entry);
        QSignalSpy announced(m_client.get<service::JournalService>().data(),
                             &service::JournalService::newVoicemailEntry);
        m_controller->selectEntry(entry->name);
        QTRY_COMPARE_WITH_TIMEOUT(m_heldVoicemails.size(), 1, 20000);
        // The voicemail object exists as soon as the entry is selected, before the server has
        // described it.
        data::VoicemailEntry *voicemail = m_controller->selectedEntry()->voicemailEntry();
        QVERIFY(voicemail);
        bool late = false;
        // Six seconds take the answer past the five-second mark. The wait below keeps the event
        // loop running, so a timeout in the client would have its chance to fire.
        QTimer::singleShot(6000, this, [&late] { late = true; });
        QTRY_VERIFY_WITH_TIMEOUT(late, 30000);

        ServerMessage answer;
        answer.set_id(m_heldVoicemails.first().id());
        answer.mutable_voicemailentry()->set_id(voicemail->id().toStdString());
        answer.mutable_voicemailentry()->set_folder("INBOX");
        answer.mutable_voicemailentry()->set_duration("12");
        m_client.server.push(answer);
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 1, 20000);
        // Compares pointers: the announced object must be the one the entry holds, since the
        // buttons in the view send their signals from it.
        QCOMPARE(announced.first().first().value<data::VoicemailEntry *>(), voicemail);
        // This reaches the server only if the voicemail service connected to the object when it
        // was announced. The move then takes the folder from INBOX to Old.
        emit voicemail->doMarkAsRead();
        QTRY_COMPARE_WITH_TIMEOUT(voicemail->folder(), QStringLiteral("Old"), 20000);
        QCOMPARE(m_client.server.receivedOfCase(ClientMessage::kMove).last().move().id(),
                 voicemail->id().toStdString());
    }

    // Every file of the entry's recordings is announced, so that each row's
    // buttons are heard, not only the first.
    void everyRecordingIsAnnounced()
    {
        EntryFields fields;
        fields.recordId = QStringLiteral("R%1").arg(m_next + 1);
        const auto entry = write(fields);
        QVERIFY(entry);
        QSignalSpy announced(m_client.get<service::JournalService>().data(), &service::JournalService::newRecord);
        m_controller->selectEntry(entry->name);
        QTRY_COMPARE_WITH_TIMEOUT(announced.size(), 2, 20000);
        const auto *recordings = m_controller->selectedEntry()->recordings();
        QVERIFY(recordings);
        // Pairs each announcement with the row of the same index, so both the objects and their
        // order must match the model.
        for (int row = 0; row < 2; ++row)
            QCOMPARE(announced.at(row).first().value<data::recording::Record *>(),
                     recordings->data(recordings->index(row), data::recording::Recordings::RecordRole)
                             .value<data::recording::Record *>());
    }

    // A written entry of the selected name replaces the selected object; a
    // written entry of another name selects nothing.
    void writtenEntryReplacesTheSelectedOne()
    {
        const auto entry = write(EntryFields());
        const auto other = write(EntryFields());
        QVERIFY(entry && other);
        m_controller->selectEntry(entry->name);
        const auto selectedBefore = m_controller->selectedEntry();
        QSignalSpy selected(m_controller, &ui::JournalController::selectedEntryChanged);
        // Emitted by hand, so the controller's reaction is tested apart from a real write.
        emit store()->journalEntryWritten(other);
        QCOMPARE(selected.size(), 0);
        QCOMPARE(m_controller->selectedEntry(), selectedBefore);

        // A second read gives the entry to compare with, so the check below is for this object and
        // not just for the same name.
        const auto fresh = store()->entryByName(entry->name);
        emit store()->journalEntryWritten(fresh);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(m_controller->selectedEntry(), fresh);
    }

    void clearDataDropsTheSelection()
    {
        const auto entry = write(EntryFields());
        QVERIFY(entry);
        m_controller->selectEntry(entry->name);
        // Makes sure there is a selection to drop; otherwise the single signal expected below
        // would prove nothing.
        QVERIFY(m_controller->selectedEntry());
        QSignalSpy selected(m_controller, &ui::JournalController::selectedEntryChanged);
        emit account()->clearData();
        QCOMPARE(selected.size(), 1);
        QVERIFY(!m_controller->selectedEntry());
    }
};

// Qt Test runs the private slots in the order they are declared, so the state a test leaves in the
// shared client is what the next one starts with.
QTEST_MAIN(TstJournalDetails)
#include "tst_journaldetails.moc"
