// Messenger entries read from rows, their change signals, the templates'
// filled preview and the models that show both to QML.
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "data/account.h"
#include "data/messenger/whatsappentry.h"
#include "data/messenger/whatsappjournal.h"
#include "data/messenger/whatsapptemplate.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/teams/teamentry.h"

using namespace data;

namespace {

QSqlRecord record(const QVariantMap &values)
{
    QSqlRecord r;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // The field takes its type from the value, so a qint64 time stays 64 bits wide and an int
        // type stays an int.
        QSqlField field(it.key(), it.value().metaType());
        field.setValue(it.value());
        r.append(field);
    }
    return r;
}

} // namespace

class TstWhatsapp : public QObject
{
    Q_OBJECT

    AccountPtr account;

private slots:
    void init()
    {
        // QtTest calls init before every test function and again for each data row, so no roster
        // or contact state carries over between cases.
        account = Account::create();
        // The account gets a name of its own because rows may name it as their source; it is not
        // added to its own roster.
        account->setName(QStringLiteral("users/user-1"));
        account->roster()->addItem(RosterUser::create(QStringLiteral("users/user-2")));
        account->roster()->addItem(TeamEntry::createShared(QStringLiteral("queues/queue-5")));
    }

    // Drops the fixture's reference after each case. Models built on the raw account pointer must
    // be gone by then, which is why they live and die inside the test functions.
    void cleanup() { account.reset(); }

    void newEntryDefaults()
    {
        const auto entry = WhatsappEntry::create();
        // -1 is the starting value of handled; settersSignalOnlyOnChange relies on it when it sets
        // -1 and expects no signal.
        QCOMPARE(entry->handled(), -1);
        QCOMPARE(entry->type(), WhatsappEntry::Message);
        // A record without columns gives a null pointer rather than an entry with defaults, so
        // callers have to test the result.
        QVERIFY(!WhatsappEntry::fromRecord(QSqlRecord(), account.data()));
    }

    void entryFromRow_data()
    {
        // A row lists just the columns its case is about; entryFromRow adds name and time, which
        // are the same for all cases.
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("outbound");
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("localFile");
        // A source made of the team's name plus this suffix marks a message as inbound.
        const QString team = QStringLiteral("queues/queue-5/whatsapp");
        QTest::newRow("inbound text") << QVariantMap{{"source", team}, {"target", "queues/queue-5"}, {"file", ""}} << ""
                                      << false << false << ""
                                      << "";
        // Unparsable file data does not reject the row: the entry is still created, with no file,
        // preview or local path.
        QTest::newRow("file not json") << QVariantMap{{"source", team}, {"file", "{broken"}} << "" << false << false
                                       << ""
                                       << "";
        // hasFile is true here because the file has a name but an empty preview. In the picture
        // rows below the preview is filled and hasFile is false, so the two are alternatives for
        // the view.
        QTest::newRow("file box") << QVariantMap{{"source", team},
                                                 {"file",
                                                  R"({"displayName":"a.pdf","preview":"","localFile":"/t/a.pdf"})"}}
                                  << "" << false << true << ""
                                  << "/t/a.pdf";
        QTest::newRow("picture") << QVariantMap{{"source", team},
                                                {"file", R"({"displayName":"a.jpg","preview":"/9j/4A=="})"}}
                                 << "" << false << false << "data:image/jpeg;base64,/9j/4A=="
                                 << "";
        // The image type in the data URL differs from the row above along with the preview bytes.
        // The file name alone does not decide it: the svg row keeps a .jpg name and still expects
        // an empty preview.
        QTest::newRow("png picture") << QVariantMap{{"source", team},
                                                    {"file", R"({"displayName":"a.png","preview":"iVBORw0KGgo="})"}}
                                     << "" << false << false << "data:image/png;base64,iVBORw0KGgo="
                                     << "";
        // Only JPEG and PNG bytes are shown: an SVG (or anything else) is not.
        QTest::newRow("svg preview") << QVariantMap{{"source", team},
                                                    {"file", R"({"displayName":"a.jpg","preview":"PHN2Zz4="})"}}
                                     << "" << false << false << ""
                                     << "";
        QTest::newRow("roster user") << QVariantMap{{"source", "users/user-2"}} << "users/user-2" << true << false << ""
                                     << "";
        // The sender is found although the roster holds just user-2 and queue-5, so the account
        // itself has to be considered besides the roster.
        QTest::newRow("own account") << QVariantMap{{"source", "users/user-1"}} << "users/user-1" << true << false << ""
                                     << "";
        // With a capital W and A the suffix no longer matches, so the row counts as outbound while
        // no sender is found. Outbound therefore does not imply a sender.
        QTest::newRow("case of the path counts")
                << QVariantMap{{"source", "queues/queue-5/WhatsApp"}} << "" << true << false << ""
                << "";
        QTest::newRow("error from the platform")
                << QVariantMap{{"source", team}, {"type", 3}} << "meta/system" << false << false << ""
                << "";
        // Type 3 alone does not select the platform contact: a source that resolves to a roster
        // user keeps that user as sender and stays outbound.
        QTest::newRow("error by a user") << QVariantMap{{"source", "users/user-2"}, {"type", 3}} << "users/user-2"
                                         << true << false << ""
                                         << "";
    }

    // Sender, direction and file of a row: a roster user or the account
    // itself writes, delivery errors come from the platform's own contact.
    void entryFromRow()
    {
        QFETCH(QVariantMap, row);
        QFETCH(QString, sender);
        QFETCH(bool, outbound);
        QFETCH(bool, hasFile);
        QFETCH(QString, preview);
        QFETCH(QString, localFile);
        row.insert("name", "events/event-1");
        // Seconds since the epoch, chosen above 2147483647, so a time squeezed through a signed
        // 32-bit integer would fail the comparison below.
        row.insert("time", qint64(4102444800));
        const auto entry = WhatsappEntry::fromRecord(record(row), account.data());
        QVERIFY(entry);
        // A null sender is compared as an empty name, which lets the data rows write "" for "no
        // sender".
        QCOMPARE(entry->sender() ? entry->sender()->name() : QString(), sender);
        QCOMPARE(entry->outbound(), outbound);
        QCOMPARE(entry->hasFile(), hasFile);
        QCOMPARE(entry->preview(), preview);
        QCOMPARE(entry->localFile(), localFile);
        // Offline availability follows from the local path alone; of the rows above it is true
        // just for "file box".
        QCOMPARE(entry->fileIsAvailableOffline(), !localFile.isEmpty());
        QCOMPARE(entry->time().toSecsSinceEpoch(), 4102444800);
        // Compares the pointers, not the names: the sender must be the account object itself, not
        // another contact carrying its name.
        if (sender == QLatin1String("users/user-1"))
            QCOMPARE(entry->sender(), ContactPtr(account));
        if (row.contains("target"))
            QCOMPARE(entry->team() ? entry->team()->name() : QString(), QStringLiteral("queues/queue-5"));
    }

    void settersSignalOnlyOnChange()
    {
        const auto entry = WhatsappEntry::create();
        // Both signals write to one list because their order matters too; two separate spies would
        // only give counts.
        QStringList order;
        connect(entry.data(), &WhatsappEntry::localFileChanged, this, [&] { order << "localFile"; });
        connect(entry.data(), &WhatsappEntry::fileIsAvailableOfflineChanged, this, [&] { order << "offline"; });
        QSignalSpy handled(entry.data(), &WhatsappEntry::handledChanged);
        // A new entry's path is already empty, so this call is silent. Of the three calls only the
        // second changes anything, which leaves one "localFile" followed by one "offline".
        entry->setLocalFile(QString());
        entry->setLocalFile(QStringLiteral("/tmp/a"));
        entry->setLocalFile(QStringLiteral("/tmp/a"));
        QCOMPARE(order, QStringList({"localFile", "offline"}));
        entry->setHandled(-1);
        entry->setHandled(4102444800);
        QCOMPARE(handled.count(), 1);
        QCOMPARE(entry->handled(), 4102444800);
        QSignalSpy file(entry.data(), &WhatsappEntry::fileChanged);
        // Unlike the two setters above, setFile signals even when it is handed the current value.
        entry->setFile(entry->file());
        QCOMPARE(file.count(), 1);
    }

    void filledBody_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("examples");
        QTest::addColumn<QString>("filled");
        // The body's own markup passes through untouched; escaping applies to the inserted values,
        // as the last row shows.
        QTest::newRow("none") << "Hello<br>there" << QStringList() << "Hello<br>there";
        QTest::newRow("two") << "Dear {{1}}, order {{2}}" << QStringList({"Anna", "42"})
                             << "Dear <b>Anna</b>, order <b>42</b>";
        QTest::newRow("twice") << "{{1}} and {{1}}" << QStringList({"x"}) << "<b>x</b> and <b>x</b>";
        QTest::newRow("key without marker") << "plain" << QStringList({"x"}) << "plain";
        // Placeholders are filled one after another over the whole text. After the first step the
        // text is a bold {{2}}, a space and {{2}}; the second step then replaces both, so the
        // inserted marker ends up as a y in doubled bold.
        QTest::newRow("value with a later marker")
                << "{{1}} {{2}}" << QStringList({"{{2}}", "y"}) << "<b><b>y</b></b> <b>y</b>";
        QTest::newRow("markup in a value") << "{{1}}" << QStringList({"<img src=x>"}) << "<b>&lt;img src=x&gt;</b>";
    }

    void filledBody()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, examples);
        QFETCH(QString, filled);
        QList<WhatsappTemplatePlaceholderPtr> placeholders;
        // Keys count from 1 while the list counts from 0: "Anna" and "42" get the keys "1" and
        // "2", matching {{1}} and {{2}}.
        for (int i = 0; i < examples.size(); ++i)
            placeholders << WhatsappTemplatePlaceholder::create(QString::number(i + 1), examples.at(i));
        const auto tpl = WhatsappTemplate::create("t1", "Caption", body, "de", placeholders, 2, 1);
        QCOMPARE(tpl->filledBody(), filled);
        // The model has a row per placeholder, not per marker: "twice" has two markers and one
        // row, "key without marker" has no marker and still one row.
        QCOMPARE(tpl->placeholders()->rowCount(), examples.size());
    }

    // A keystroke reaches the preview through placeholderChanged; an
    // unchanged value emits nothing.
    void previewFollowsTheInput()
    {
        const auto first = WhatsappTemplatePlaceholder::create("1", "Anna");
        const auto tpl = WhatsappTemplate::create("t1", "Caption", "Dear {{1}}", "de", {first}, 2, 1);
        // Sender and receiver share a thread, so the slot runs inside setExample and the spy can
        // be read right after it without an event loop.
        connect(first.data(), &WhatsappTemplatePlaceholder::exampleChanged, tpl.data(),
                &WhatsappTemplate::placeholderChanged);
        QSignalSpy filled(tpl.data(), &WhatsappTemplate::filledBodyChanged);
        first->setExample(QStringLiteral("Anna"));
        QCOMPARE(filled.count(), 0);
        first->setExample(QStringLiteral("Berta"));
        QCOMPARE(filled.count(), 1);
        QCOMPARE(tpl->filledBody(), QStringLiteral("Dear <b>Berta</b>"));
    }

    // Rows out of range, a null row and unknown roles answer an empty proxy,
    // never an invalid value.
    void placeholderRows()
    {
        // createIndex is protected in Qt's models. index() answers an invalid index for a row that
        // does not exist, so row 3 would arrive as -1; the probe hands data() the real number and
        // reaches its upper bound check.
        struct Probe : WhatsappTemplatePlaceholderListModel
        {
            using WhatsappTemplatePlaceholderListModel::createIndex;
        } model;
        const auto a = WhatsappTemplatePlaceholder::create("1", "a");
        // The third placeholder is null, so row 2 lies within the row count but has nothing to
        // show.
        model.setPlaceholders({a, WhatsappTemplatePlaceholder::create("2", "b"), {}});
        QCOMPARE(model.roleNames().value(Qt::UserRole), QByteArray("placeholder"));
        QCOMPARE(model.data(model.index(0), Qt::UserRole).value<WhatsappTemplatePlaceholderQmlProxy>().item(),
                 a.data());
        QCOMPARE(model.data(model.index(0), Qt::UserRole + 1).toString(), QStringLiteral("1"));
        QCOMPARE(model.data(model.index(1), Qt::UserRole + 2).toString(), QStringLiteral("b"));
        // Covers rows before and after the three held ones, the null row 2, and the valid row 0
        // with roles the model does not know.
        const QList<std::pair<int, int>> empty = {{-1, Qt::UserRole},    {-1, Qt::UserRole + 1}, {3, Qt::UserRole},
                                                  {3, Qt::UserRole + 2}, {2, Qt::UserRole},      {2, Qt::UserRole + 1},
                                                  {0, Qt::UserRole + 3}, {0, Qt::DisplayRole}};
        for (const auto &[row, role] : empty) {
            const QVariant value = model.data(model.createIndex(row, 0), role);
            // The type has to be checked first: value() on an invalid variant would also yield a
            // default proxy with a null item, and the check below would pass.
            QVERIFY2(value.metaType() == QMetaType::fromType<WhatsappTemplatePlaceholderQmlProxy>(),
                     qPrintable(QStringLiteral("row %1 role %2").arg(row).arg(role)));
            QVERIFY(!value.value<WhatsappTemplatePlaceholderQmlProxy>().item());
        }
    }

    // The conversation model: one entry per row, "Today" sections, and an
    // empty proxy for every role of a row out of range.
    void conversationRows()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("conversation"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        {
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            // addDays keeps the local clock time over a daylight saving change, where subtracting
            // 86400 seconds could shift it by an hour.
            const qint64 yesterday = QDateTime::currentDateTime().addDays(-1).toSecsSinceEpoch();
            struct Probe : data::ui::WhatsappJournal
            {
                using data::ui::WhatsappJournal::createIndex;
                using data::ui::WhatsappJournal::WhatsappJournal;
            };
            auto *model = new Probe(account.data());
            // In a UNION the first SELECT names the columns; the second fills them by position, so
            // its values must keep the order name, source, time, message.
            model->setQuery(data::PagedQuery(
                    db,
                    QStringLiteral(
                            "SELECT 'events/event-1' AS name, 'users/user-2' AS source, %1 AS time, 'hi' AS message UNION ALL SELECT 'events/event-2', 'x/whatsapp', %2, 'ho'")
                            .arg(now)
                            .arg(yesterday)));
            QCOMPARE(model->rowCount(), 2);
            QCOMPARE(model->roleNames().size(), 2);
            const auto first = model->data(model->index(0, 0), Qt::UserRole).value<WhatsappEntryQmlProxy>();
            QVERIFY(first.item());
            QCOMPARE(first.item()->msg(), QStringLiteral("hi"));
            QCOMPARE(first.item()->sender(), ContactPtr(account->roster()->find(QStringLiteral("users/user-2"))));
            QCOMPARE(model->data(model->index(0, 0), Qt::UserRole + 1).toString(), QStringLiteral("Today"));
            QCOMPARE(model->data(model->index(1, 0), Qt::UserRole + 1).toString(),
                     QLocale().toString(QDateTime::fromSecsSinceEpoch(yesterday).date(), QLocale::ShortFormat));
            // The rows just outside the two held ones, one at each end.
            for (int row : {-1, 2}) {
                for (int role : {int(Qt::DisplayRole), int(Qt::UserRole), int(Qt::UserRole + 1)}) {
                    const QVariant value = model->data(model->createIndex(row, 0), role);
                    QCOMPARE(value.metaType(), QMetaType::fromType<WhatsappEntryQmlProxy>());
                    QVERIFY(!value.value<WhatsappEntryQmlProxy>().item());
                }
            }
            // The model goes before the connection is closed, so no query of its own is still open
            // on it.
            delete model;
        }
        db.close();
    }

    // Each new query of the conversation model is read by its own columns:
    // another order, fewer columns, or an empty query between two.
    void conversationEntriesReadTheColumnsOfEachNewQuery()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("columns"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        {
            struct Step
            {
                QString sql; // empty: an inactive query
                QString name;
                QString message;
                int type;
            };
            // The name sits in column 0, then 2, then 1. Positions remembered from the first query
            // would read the 3 of the second as its name. The last query has no type column and
            // expects Message.
            const QList<Step> steps = {
                    {QStringLiteral("SELECT 'events/event-1' AS name, 'hi' AS message, 0 AS type"),
                     QStringLiteral("events/event-1"), QStringLiteral("hi"), WhatsappEntry::Message},
                    {QStringLiteral("SELECT 3 AS type, 'failed' AS message, 'events/event-2' AS name"),
                     QStringLiteral("events/event-2"), QStringLiteral("failed"), WhatsappEntry::Error},
                    {QString(), QString(), QString(), 0},
                    {QStringLiteral("SELECT 'note' AS message, 'events/event-3' AS name"),
                     QStringLiteral("events/event-3"), QStringLiteral("note"), WhatsappEntry::Message},
            };
            data::ui::WhatsappJournal model(account.data());
            // The model lives on the stack, so it must have no QObject parent that would try to
            // delete it as well.
            model.setParent(nullptr);
            for (const Step &step : steps) {
                model.setQuery(step.sql.isEmpty() ? data::PagedQuery() : data::PagedQuery(db, step.sql));
                const auto entry = model.data(model.index(0, 0), data::ui::WhatsappJournal::EntryRole)
                                           .value<WhatsappEntryQmlProxy>()
                                           .item();
                // A missing entry reads as an empty name, which is what the step with the inactive
                // query expects.
                QCOMPARE(entry ? entry->name() : QString(), step.name);
                if (!entry)
                    continue;
                QCOMPARE(entry->msg(), step.message);
                QCOMPARE(int(entry->type()), step.type);
            }
            model.clear();
        }
        db.close();
        // removeDatabase wants no QSqlDatabase copy or query left on the connection. The block
        // above has ended the model and its queries; this assignment drops the local handle.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("columns"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstWhatsapp)
#include "tst_whatsapp.moc"
