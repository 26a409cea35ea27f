// The journal search provider on a migrated client database: the rows it
// lists (journal and messenger entries, newest first, cut to the limit) and
// the count it announces (every entry found once, however many of its
// texts match).
#include <QSignalSpy>
#include <QTest>

#include "../store/journaltestfixture.h"
#include "service/provider/journalsearchprovider.h"

using namespace journaltest;
using service::provider::JournalSearchProvider;

class TestJournalSearchProvider : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;
    std::unique_ptr<JournalSearchProvider> provider;

    void write(const QString &name, qint64 time, const QString &displayName, const QString &annotations = QString(),
               const QList<data::LabelPtr> &labels = {})
    {
        EntryFields fields;
        fields.name = name;
        fields.time = time;
        fields.displayName = displayName;
        fields.number = QStringLiteral("+4930555");
        QVERIFY(writeAnnotated(*f, fields, annotations, labels));
    }

    // The entries the model hands to the view, in its order.
    QStringList shownNames() const
    {
        QStringList names;
        auto *model = provider->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto proxy = model->index(row, 0).data(Qt::UserRole).value<data::JournalEntryQmlProxy>();
            names.append(proxy.item() ? proxy.item()->name : QStringLiteral("(none)"));
        }
        return names;
    }

private slots:
    void init()
    {
        f = std::make_unique<Fixture>();
        // "kiwi" in a name, a visible label, a hidden one, a note, a
        // transcription and messenger names and texts. event-3 holds it in
        // its name, a label and a note at once; it shares its second with
        // event-2 and is the later by its nanoseconds.
        write("events/event-1", 100, "Kiwi Huber");
        write("events/event-2", 300, "Otto", QString(),
              {data::Label::create("labels/label-1", "Farm", "kiwi farm", 1, true)});
        write("events/event-3", 300, "Kiwi Lang", R"({"notes":[{"message":"kiwi order","eventId":"n1"}]})",
              {data::Label::create("labels/label-2", "Fruit", "Kiwi", 1, true)});
        QVERIFY(f->exec("UPDATE journal SET timeNanos = 500 WHERE name = 'events/event-3'"));
        write("events/event-4", 200, "Rita", R"({"notes":[{"message":"ask about kiwi","eventId":"n2"}]})");
        write("events/event-5", 400, "Paula", QString(),
              {data::Label::create("labels/label-3", "Hidden", "kiwi", 1, false)});
        write("events/event-6", 50, "Sven",
              R"({"transcriptionRecords":[{"transcription":"two kiwi boxes","segmentIndex":0}]})");
        write("events/event-7", 500, "Zoe");
        QVERIFY(f->addMessengerRow("whatsapp/m1", 250, 0, "tel-1/whatsapp", "queues/queue-1", QString(), "Kiwi Shop"));
        QVERIFY(f->addMessengerRow("whatsapp/m2", 350, 0, "tel-1/whatsapp", "queues/queue-1",
                                   R"({"msg":"kiwi please"})"));
        QVERIFY(f->addMessengerRow("whatsapp/m3", 450, 0, "tel-1/whatsapp", "queues/queue-1", R"({"msg":"bananas"})",
                                   "Ute"));
        provider = std::make_unique<JournalSearchProvider>();
        provider->setRegistry(&f->registry);
        provider->initialize();
    }

    void cleanup()
    {
        provider.reset();
        f.reset();
    }

    void listsNewestFirstToTheLimitAndCountsEveryEntryOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("shown");

        const QStringList all = {"whatsapp/m2",    "events/event-3", "events/event-2", "whatsapp/m1",
                                 "events/event-4", "events/event-1", "events/event-6"};
        QTest::newRow("all rows") << "kiwi" << -1 << 7 << all;
        QTest::newRow("the newest only") << "KIWI" << 1 << 7 << all.mid(0, 1);
        QTest::newRow("cut inside one second") << "kiwi" << 3 << 7 << all.mid(0, 3);
        QTest::newRow("limit above the matches") << "kiwi" << 50 << 7 << all;
        QTest::newRow("one label") << "farm" << -1 << 1 << QStringList{"events/event-2"};
        QTest::newRow("a name, limited") << "Huber" << 1 << 1 << QStringList{"events/event-1"};
        QTest::newRow("nothing") << "mango" << -1 << 0 << QStringList();
        QTest::newRow("nothing, limited") << "mango" << 1 << 0 << QStringList();
    }

    void listsNewestFirstToTheLimitAndCountsEveryEntryOnce()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(int, count);
        QFETCH(QStringList, shown);
        // A search before leaves a count the next one must replace.
        provider->search(QStringLiteral("bananas"), -1);
        QCOMPARE(provider->count(), 1);
        QSignalSpy changed(provider.get(), &JournalSearchProvider::countChanged);
        provider->search(text, limit);
        QCOMPARE(shownNames(), shown);
        QCOMPARE(provider->count(), count);
        QCOMPARE(changed.count(), count == 0 ? 1 : 2);
    }
};

QTEST_MAIN(TestJournalSearchProvider)
#include "tst_journalsearchprovider.moc"
