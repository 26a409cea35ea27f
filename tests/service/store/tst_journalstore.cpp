#include <QCommandLineParser>
#include <QSignalSpy>
#include <QTest>

#include "journaltestfixture.h"
#include "service/eventservice.h"
#include "service/settingsstore.h"
#include "service/store/storetransaction.h"

using namespace journaltest;
using service::EventService;
using Discards = QHash<EventService::DiscardType, uint64_t>;

class TestJournalStoreRows : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Fixture> f;

    static qint64 daysAgo(int days) { return QDateTime::currentSecsSinceEpoch() - qint64(days) * 24 * 3600; }

private slots:
    void init() { f = std::make_unique<Fixture>(); }
    void cleanup() { f.reset(); }

    void writtenEntryReadsBackWithEveryColumn()
    {
        EntryFields fields;
        fields.name = QStringLiteral("events/event-5");
        // Past 2038: a 32-bit binding would wrap.
        fields.time = 4102444800;
        fields.inbound = false;
        fields.result = data::JournalEntry::ResultTransfer;
        fields.via = data::JournalEntry::ViaQueue;
        fields.cce = true;
        fields.handled = 1700000123;
        fields.record = QStringLiteral("vxrs/chain-77/3");
        auto e = entry(fields);
        e->timeNanos = 999;
        e->duration = 125;
        e->prefix = QStringLiteral("0");
        e->recordId = QStringLiteral("r1");
        e->labels()->addLabel(data::Label::create(QStringLiteral("labels/label-3"), QStringLiteral("VIP"),
                                                  QStringLiteral("gold"), 1, true));
        e->labels()->addLabel(data::Label::create(QStringLiteral("labels/label-4"), QStringLiteral("Hidden"),
                                                  QStringLiteral("x"), 2, false));
        QVERIFY(f->store->writeJournalEntry(e));

        for (const auto &read : {f->store->entryByEventId(fields.name), f->store->entryByName(fields.name),
                                 f->store->entryByRecord(fields.record), f->store->entryByChainId("chain-77")}) {
            QVERIFY(read);
            QCOMPARE(read->name, fields.name);
            QCOMPARE(read->timeSeconds(), fields.time);
            QCOMPARE(read->inbound, false);
            QCOMPARE(read->result, int(data::JournalEntry::ResultTransfer));
            QCOMPARE(read->via, int(data::JournalEntry::ViaQueue));
            QCOMPARE(read->callCompletedElsewhere, true);
            QCOMPARE(read->handled(), 1700000123);
            QCOMPARE(read->annotatable(), true);
            QCOMPARE(read->duration, 125);
            QCOMPARE(read->record, fields.record);
            const auto labels = read->labels()->labels();
            QCOMPARE(labels.size(), 2);
            // Sorted by display name on reading.
            QCOMPARE(labels.at(0)->displayName(), QStringLiteral("Hidden"));
            QCOMPARE(labels.at(0)->visible(), false);
            QCOMPARE(labels.at(1)->displayName(), QStringLiteral("VIP"));
            QCOMPARE(labels.at(1)->visible(), true);
            QCOMPARE(labels.at(1)->value(), QStringLiteral("gold"));
            QCOMPARE(labels.at(1)->name(), QStringLiteral("labels/label-3"));
        }
        QCOMPARE(f->scalar("SELECT typeof(time) FROM journal").toString(), QStringLiteral("integer"));
        QCOMPARE(f->store->entryByChainId(QString()), data::JournalEntryPtr());
        QCOMPARE(f->store->entryByEventId(QStringLiteral("events/event-6")), data::JournalEntryPtr());
    }

    // A transcription belongs to the voicemail of its call's first row, else
    // to its recording; a record without either or without rows to neither.
    void transcriptionTypeFollowsTheCallsFirstRow_data()
    {
        QTest::addColumn<QStringList>("voicemailIds");
        QTest::addColumn<QStringList>("recordIds");
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("type");
        QTest::newRow("voicemail") << QStringList{"vm-1"} << QStringList{""} << "vxrs/chain-1/1"
                                   << int(data::JournalAnnotation::Voicemail);
        QTest::newRow("voicemail before recording") << QStringList{"vm-1"} << QStringList{"rec-1"} << "vxrs/chain-1/1"
                                                    << int(data::JournalAnnotation::Voicemail);
        QTest::newRow("recording") << QStringList{""} << QStringList{"rec-1"} << "vxrs/chain-1/1"
                                   << int(data::JournalAnnotation::Recording);
        QTest::newRow("neither") << QStringList{""} << QStringList{""} << "vxrs/chain-1/1"
                                 << int(data::JournalAnnotation::NotSet);
        QTest::newRow("first of two rows") << QStringList{"", "vm-2"} << QStringList{"rec-1", ""} << "vxrs/chain-1/1"
                                           << int(data::JournalAnnotation::Recording);
        QTest::newRow("unknown record") << QStringList{"vm-1"} << QStringList{"rec-1"} << "vxrs/chain-1/2"
                                        << int(data::JournalAnnotation::NotSet);
        QTest::newRow("empty record") << QStringList{"vm-1"} << QStringList{"rec-1"} << ""
                                      << int(data::JournalAnnotation::NotSet);
    }
    void transcriptionTypeFollowsTheCallsFirstRow()
    {
        QFETCH(QStringList, voicemailIds);
        QFETCH(QStringList, recordIds);
        QFETCH(QString, record);
        QFETCH(int, type);
        for (int i = 0; i < voicemailIds.size(); ++i) {
            EntryFields fields;
            fields.name = QStringLiteral("events/event-%1").arg(i + 1);
            fields.record = QStringLiteral("vxrs/chain-1/1");
            auto e = entry(fields);
            e->voicemailId = voicemailIds.at(i);
            e->recordId = recordIds.at(i);
            QVERIFY(f->store->writeJournalEntry(e));
        }
        QCOMPARE(int(f->store->transcriptionTypeByRecord(record)), type);
    }

    // A chain is a record's folder: chain 12 never finds chain 123's row,
    // and LIKE wildcards in an id match only themselves.
    void chainLookupMatchesTheWholeFolder()
    {
        const auto write = [this](const QString &name, const QString &record) {
            EntryFields fields;
            fields.name = name;
            fields.record = record;
            QVERIFY(f->store->writeJournalEntry(entry(fields)));
        };
        write(QStringLiteral("events/event-1"), QStringLiteral("vxrs/chain-123/1"));
        write(QStringLiteral("events/event-2"), QStringLiteral("vxrs/x/chain-12/1"));
        QVERIFY(!f->store->entryByChainId(QStringLiteral("chain-12")));
        QVERIFY(!f->store->entryByChainId(QStringLiteral("chain-1%")));
        QVERIFY(!f->store->entryByChainId(QStringLiteral("chain-12_")));
        write(QStringLiteral("events/event-3"), QStringLiteral("vxrs/chain-12/2"));
        QCOMPARE(f->store->entryByChainId(QStringLiteral("chain-12"))->name, QStringLiteral("events/event-3"));
        QCOMPARE(f->store->entryByChainId(QStringLiteral("chain-123"))->name, QStringLiteral("events/event-1"));
    }

    void labelsDocumentKeepsOneMemberPerDisplayName()
    {
        auto plain = entry(QStringLiteral("events/event-1"));
        QVERIFY(f->store->writeJournalEntry(plain));
        QCOMPARE(f->scalar("SELECT labels FROM journal WHERE name = 'events/event-1'").toString(),
                 QStringLiteral("{}"));

        auto twice = entry(QStringLiteral("events/event-2"));
        auto first = data::Label::create(QStringLiteral("labels/label-1"), QStringLiteral("Topic"), QStringLiteral("a"),
                                         1, true);
        auto second = data::Label::create(QStringLiteral("labels/label-2"), QStringLiteral("Topic"),
                                          QStringLiteral("b"), 1, true);
        // The list model replaces by display name itself; the store must also
        // keep only the later one.
        twice->labels()->addLabel(first);
        twice->labels()->addLabel(second);
        QVERIFY(f->store->writeJournalEntry(twice));
        QCOMPARE(f->scalar("SELECT json_extract(labels, '$.Topic.val') FROM journal WHERE name = 'events/event-2'")
                         .toString(),
                 QStringLiteral("b"));
        QCOMPARE(f->scalar("SELECT count(*) FROM journal, json_each(journal.labels) WHERE name = 'events/event-2'")
                         .toInt(),
                 1);
    }

    void writingAStoredNameChangesNothing()
    {
        QVERIFY(f->store->writeJournalEntry(entry(QStringLiteral("events/event-1"))));
        QVERIFY(f->store->updateHandledByEventId(QStringLiteral("events/event-1"), 1700000500));
        QVERIFY(f->exec("UPDATE journal SET annotations = '{\"notes\":[]}'"));
        auto again = entry(QStringLiteral("events/event-1"));
        again->displayName = QStringLiteral("Changed");
        QVERIFY(f->store->writeJournalEntry(again));
        QCOMPARE(f->scalar("SELECT handled FROM journal").toLongLong(), 1700000500);
        QCOMPARE(f->scalar("SELECT displayName FROM journal").toString(), QStringLiteral("Anna Schmidt"));
        QCOMPARE(f->scalar("SELECT annotations FROM journal").toString(), QStringLiteral("{\"notes\":[]}"));
    }

    void rejectedWrites_data()
    {
        QTest::addColumn<bool>("nullEntry");
        QTest::newRow("empty name") << false;
        QTest::newRow("null entry") << true;
    }

    void rejectedWrites()
    {
        QFETCH(bool, nullEntry);
        QVERIFY(!f->store->writeJournalEntry(nullEntry ? data::JournalEntryPtr() : entry(QString())));
        QCOMPARE(f->scalar("SELECT count(*) FROM journal").toInt(), 0);
        QVERIFY(f->store->writeJournalEntries({}));
    }

    void batchWithAFailingRowStoresNone_data()
    {
        QTest::addColumn<bool>("outerUnit");
        QTest::newRow("own unit") << false;
        QTest::newRow("inside the caller's unit") << true;
    }

    void batchWithAFailingRowStoresNone()
    {
        QFETCH(bool, outerUnit);
        QVERIFY(f->exec("CREATE TRIGGER refuse BEFORE INSERT ON journal WHEN NEW.name = 'events/event-2' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const QList<data::JournalEntryPtr> batch = {entry(QStringLiteral("events/event-1")),
                                                    entry(QStringLiteral("events/event-2")),
                                                    entry(QStringLiteral("events/event-3"))};
        if (outerUnit) {
            // The caller's own step succeeds; the unit must still roll back.
            QVERIFY(!f->store->currentTransaction());
            auto held = f->store->transaction();
            QVERIFY(!f->store->writeJournalEntries(batch));
            TestJournalStore::markSuccess(held);
            held.reset();
        } else {
            QVERIFY(!f->store->writeJournalEntries(batch));
        }
        QCOMPARE(f->scalar("SELECT count(*) FROM journal").toInt(), 0);

        QVERIFY(f->exec("DROP TRIGGER refuse"));
        QVERIFY(f->store->writeJournalEntries(batch));
        QCOMPARE(f->scalar("SELECT count(*) FROM journal").toInt(), 3);
    }

    void retentionWindowSkipsOldEntries_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("oldStored");
        QTest::newRow("30 days") << "30" << 30 << false;
        QTest::newRow("no limit") << "0" << 0 << true;
        QTest::newRow("not a number") << "abc" << 0 << true;
    }

    void retentionWindowSkipsOldEntries()
    {
        QFETCH(QString, option);
        QFETCH(int, days);
        QFETCH(bool, oldStored);

        auto *events = new EventService;
        f->registry.add<EventService>(events);
        auto *settings = new service::SettingsStore;
        f->registry.add<service::SettingsStore>(settings);
        static bool configured = false;
        if (!configured) {
            f->store->configure();
            configured = true;
        }
        QVERIFY(service::SettingsStore::commandLineParser().parse(
                {QStringLiteral("client"), QStringLiteral("--limitJournalDays=%1").arg(option)}));
        f->store->initialize();
        QCOMPARE(f->store->limitJournalDays(), days);

        QVERIFY(f->store->writeJournalEntry(entry(QStringLiteral("events/event-1"), daysAgo(31))));
        QVERIFY(f->store->writeJournalEntry(entry(QStringLiteral("events/event-2"), daysAgo(29))));
        QStringList expected{QStringLiteral("events/event-2")};
        if (oldStored)
            expected.prepend(QStringLiteral("events/event-1"));
        QCOMPARE(f->names("SELECT name FROM journal ORDER BY name"), expected);

        // Before the fast-forward event nothing is purged.
        QVERIFY(f->exec("INSERT INTO journal(name, time) VALUES ('events/event-9', :time)",
                        {{QStringLiteral(":time"), daysAgo(40)}}));
        f->store->purgeExpiredEntries();
        QCOMPARE(f->scalar("SELECT count(*) FROM journal WHERE name = 'events/event-9'").toInt(), 1);
        QVERIFY(service::SettingsStore::commandLineParser().parse({QStringLiteral("client")}));
    }

    void retentionPurgeGoesByTime()
    {
        // A late event (high number) of an old call, and an early event of a
        // call inside the window.
        QVERIFY(f->store->writeJournalEntry(entry(QStringLiteral("events/event-500"), daysAgo(40))));
        QVERIFY(f->store->writeJournalEntry(entry(QStringLiteral("events/event-7"), daysAgo(2))));
        QVERIFY(f->store->writeJournalEntry(entry(QStringLiteral("events/event-8"), daysAgo(31))));
        QVERIFY(f->store->purgeOlderThan(daysAgo(30)));
        QCOMPARE(f->names("SELECT name FROM journal"), QStringList{QStringLiteral("events/event-7")});
    }

    void discardPurgesUpToItsNumber_data()
    {
        QTest::addColumn<Discards>("discards");
        QTest::addColumn<QStringList>("kept");
        const QStringList all{"events/event-120", "events/event-121", "events/event-7"};
        QTest::newRow("journal 120") << Discards{{EventService::DiscardJournal, 120}}
                                     << QStringList{"events/event-121"};
        QTest::newRow("no journal kind") << Discards{{EventService::DiscardChat, 500}} << all;
        QTest::newRow("journal 0") << Discards{{EventService::DiscardJournal, 0}} << all;
        QTest::newRow("beyond the signed range")
                << Discards{{EventService::DiscardJournal, ~uint64_t(0)}} << QStringList();
    }

    void discardPurgesUpToItsNumber()
    {
        QFETCH(Discards, discards);
        QFETCH(QStringList, kept);
        for (const char *name : {"events/event-7", "events/event-120", "events/event-121"})
            QVERIFY(f->store->writeJournalEntry(entry(QString::fromLatin1(name))));
        f->store->onDiscardEventsReceived(discards);
        QCOMPARE(f->names("SELECT name FROM journal ORDER BY name"), kept);
    }

    void handledSetters()
    {
        EntryFields fields;
        fields.record = QStringLiteral("vxrs/chain-1/rec");
        fields.name = QStringLiteral("events/event-1");
        QVERIFY(f->store->writeJournalEntry(entry(fields)));
        fields.name = QStringLiteral("events/event-2");
        fields.annotatable = false;
        QVERIFY(f->store->writeJournalEntry(entry(fields)));
        fields.name = QStringLiteral("events/event-3");
        fields.record = QStringLiteral("vxrs/chain-2/rec");
        QVERIFY(f->store->writeJournalEntry(entry(fields)));

        QVERIFY(!f->store->updateHandledByEventId(QString(), 1));
        QVERIFY(!f->store->updateHandledByRecord(QString(), 1));
        // A record of non-annotatable rows only: nothing changes, no failure.
        QVERIFY(f->store->updateHandledByRecord(QStringLiteral("vxrs/chain-2/rec"), 5));
        QCOMPARE(f->scalar("SELECT handled FROM journal WHERE name = 'events/event-3'").toLongLong(), 0);

        const qint64 late = 5000000000; // beyond 32 bits
        QVERIFY(f->store->updateHandledByRecord(QStringLiteral("vxrs/chain-1/rec"), late));
        QCOMPARE(f->scalar("SELECT handled FROM journal WHERE name = 'events/event-1'").toLongLong(), late);
        QCOMPARE(f->scalar("SELECT handled FROM journal WHERE name = 'events/event-2'").toLongLong(), 0);
        // By name, annotatable or not.
        QVERIFY(f->store->updateHandledByEventId(QStringLiteral("events/event-2"), 7));
        QCOMPARE(f->scalar("SELECT handled FROM journal WHERE name = 'events/event-2'").toLongLong(), 7);
    }

    void newestRecords()
    {
        QVERIFY(f->store->lastDialledNumber().isNull());
        QVERIFY(f->store->lastRecord().isNull());

        EntryFields fields;
        fields.name = QStringLiteral("events/event-1");
        fields.inbound = false;
        fields.number = QStringLiteral("201");
        fields.time = 1000;
        fields.record = QStringLiteral("vxrs/a");
        QVERIFY(f->store->writeJournalEntry(entry(fields)));
        fields.name = QStringLiteral("events/event-2");
        fields.number = QStringLiteral("fax-number");
        fields.via = data::JournalEntry::ViaFax;
        fields.time = 3000;
        fields.record = QStringLiteral("vxrs/b");
        QVERIFY(f->store->writeJournalEntry(entry(fields)));
        fields.name = QStringLiteral("events/event-3");
        fields.number = QStringLiteral("incoming");
        fields.inbound = true;
        fields.via = 0;
        fields.time = 4000;
        fields.record = QStringLiteral("vxrs/c");
        QVERIFY(f->store->writeJournalEntry(entry(fields)));

        QCOMPARE(f->store->lastDialledNumber(), QStringLiteral("201"));
        QCOMPARE(f->store->lastRecord(), QStringLiteral("vxrs/c"));
        QVERIFY(f->addMessengerRow(QStringLiteral("whatsapp/msg-1"), 5000, 0));
        QCOMPARE(f->store->lastRecord(), QStringLiteral("whatsapp/msg-1"));

        journaltest::Rows latest(f->store->latestEntriesForNumber(QStringLiteral("201")));
        QVERIFY(latest.isActive());
        QVERIFY(latest.next());
        QCOMPARE(latest.value(QStringLiteral("name")).toString(), QStringLiteral("events/event-1"));
    }

    void unhandledCountSpansBothTables()
    {
        EntryFields fields;
        fields.name = QStringLiteral("events/event-1");
        QVERIFY(f->store->writeJournalEntry(entry(fields)));
        fields.name = QStringLiteral("events/event-2");
        fields.handled = -1;
        QVERIFY(f->store->writeJournalEntry(entry(fields)));
        fields.name = QStringLiteral("events/event-3");
        fields.handled = 1700000000;
        QVERIFY(f->store->writeJournalEntry(entry(fields)));
        fields.name = QStringLiteral("events/event-4");
        fields.handled = 0;
        fields.annotatable = false;
        QVERIFY(f->store->writeJournalEntry(entry(fields)));
        QVERIFY(f->addMessengerRow(QStringLiteral("m1"), 1, 0));
        QVERIFY(f->addMessengerRow(QStringLiteral("m2"), 1, 1700000000));
        QCOMPARE(f->store->unhandledCount(), 3);
    }

    void closedDatabaseGivesEmptyResults()
    {
        QVERIFY(f->store->writeJournalEntry(entry(QStringLiteral("events/event-1"))));
        f->store->db = QSqlDatabase();
        QCOMPARE(f->store->entryByEventId(QStringLiteral("events/event-1")), data::JournalEntryPtr());
        QCOMPARE(f->store->unhandledCount(), 0);
        QVERIFY(f->store->lastRecord().isNull());
        QVERIFY(!journaltest::Rows(f->store->latestEntriesForNumber(QStringLiteral("1"))).isActive());
    }
};

QTEST_GUILESS_MAIN(TestJournalStoreRows)
#include "tst_journalstore.moc"
