// The journal controller over a real client database: the small models and
// values it hands to the call views.
#include <QJSEngine>
#include <QQmlEngine>
#include <QtTest>

#include "../../service/store/journaltestfixture.h"
#include "data/account.h"
#include "data/journal/sqljournal.h"

using namespace journaltest;

// Runs the journal controller's call queries against rows written into a real store and compares
// what comes back. Each test gets its own fixture, fills it through write(), then asks the
// controller and reads the returned model through names(). The models arrive without a parent and
// belong to the JavaScript engine, so a C++ caller has to delete them: most checks put them into a
// unique_ptr, and one test leaves them to a script engine's garbage collector.
class TstJournalController : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;

    // A failing QVERIFY leaves only this helper: the test is marked as failed, but its remaining
    // lines still run.
    void write(const QString &name, qint64 time, const QString &number, bool inbound = true, int via = 0)
    {
        EntryFields fields;
        fields.name = name;
        fields.time = time;
        fields.number = number;
        fields.inbound = inbound;
        fields.via = via;
        QVERIFY(f->store->writeJournalEntry(entry(fields)));
    }

    static QStringList names(data::ui::SqlJournal *model)
    {
        QStringList result;
        for (int row = 0; row < model->rowCount(); ++row)
            result.append(model->index(row, 0)
                                  .data(data::ui::AbstractSqlJournal::JournalEntryRole)
                                  .value<data::JournalEntryQmlProxy>()
                                  .item()
                                  ->name);
        return result;
    }

    // findChildren() searches the whole tree below the account, so the number includes unrelated
    // objects and is only useful compared with an earlier one.
    int journalsUnderAccount() const { return f->registry.account()->findChildren<QObject *>().size(); }

private slots:
    void init() { f = std::make_unique<Fixture>(); }
    void cleanup() { f.reset(); }

    // Newest first, three at most, only that number; a number without rows
    // still gets a model.
    void last3CallsListsTheNewestRowsOfTheNumber()
    {
        const QString number = QStringLiteral("+4930111");
        // The times run from 1700000010 to 1700000050, so events 5, 4 and 3 are the newest three.
        for (int i = 1; i <= 5; ++i)
            write(QStringLiteral("events/event-%1").arg(i), 1700000000 + i * 10, number);
        // Newer than all five rows above, so it would come first if the number were not part of
        // the query.
        write(QStringLiteral("events/event-9"), 1700000100, QStringLiteral("+4930222"));

        const QVariant value = f->controller->last3Calls(number);
        auto *model = value.value<data::ui::SqlJournal *>();
        QVERIFY(model);
        // Taken before the comparisons, because a failing QCOMPARE returns at once and would leak
        // the model.
        const std::unique_ptr<data::ui::SqlJournal> owner(model);
        QCOMPARE(names(model), QStringList({"events/event-5", "events/event-4", "events/event-3"}));
        // The engine only collects an object that has no parent, so this and the ownership below
        // are both needed.
        QCOMPARE(model->parent(), nullptr);
        QCOMPARE(QQmlEngine::objectOwnership(model), QQmlEngine::JavaScriptOwnership);

        auto *again = f->controller->last3Calls(number).value<data::ui::SqlJournal *>();
        const std::unique_ptr<data::ui::SqlJournal> againOwner(again);
        // The first model is still alive here, so different addresses prove that each call builds
        // a new one.
        QVERIFY(again != model);

        auto *none = f->controller->last3Calls(QStringLiteral("+4930999")).value<data::ui::SqlJournal *>();
        QVERIFY(none);
        const std::unique_ptr<data::ui::SqlJournal> noneOwner(none);
        QCOMPARE(none->rowCount(), 0);
    }

    // A view that asks for many models leaves nothing behind once the
    // engine dropped them.
    void last3CallsModelsGoWithTheEngine()
    {
        write(QStringLiteral("events/event-1"), 1700000000, QStringLiteral("+4930111"));
        const int before = journalsUnderAccount();
        QJSEngine engine;
        // newQObject() may take over an object whose ownership was not set explicitly; the
        // fixture's controller must outlive the engine.
        QQmlEngine::setObjectOwnership(f->controller, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("controller"), engine.newQObject(f->controller));
        const QJSValue rows = engine.evaluate(QStringLiteral(
                "(function() { let rows = 0; for (let i = 0; i < 1000; ++i) rows += controller.last3Calls('+4930111').count;"
                " return rows; })()"));
        QVERIFY2(!rows.isError(), qPrintable(rows.toString()));
        // One stored row, counted once in each of 1000 models.
        QCOMPARE(rows.toInt(), 1000);
        // The comma expression collects again on every poll, and the polling runs the event loop,
        // which deferred deletions need.
        QTRY_VERIFY_WITH_TIMEOUT((engine.collectGarbage(), journalsUnderAccount() == before), 20000);
    }

    void lastOutgoingNumberSkipsInboundCallsAndFaxes()
    {
        QCOMPARE(f->controller->lastOutgoingNumber(), QString());
        write(QStringLiteral("events/event-1"), 1700000000, QStringLiteral("+4930111"), false);
        write(QStringLiteral("events/event-2"), 1700000010, QStringLiteral("+4930222"), false);
        write(QStringLiteral("events/event-3"), 1700000020, QStringLiteral("+4930333"), true);
        // Events 3 and 4 are newer than event 2 but inbound and a fax, so the expected number is
        // the third newest row.
        write(QStringLiteral("events/event-4"), 1700000030, QStringLiteral("+4930444"), false,
              data::JournalEntry::ViaFax);
        QCOMPARE(f->controller->lastOutgoingNumber(), QStringLiteral("+4930222"));
    }
};

QTEST_MAIN(TstJournalController)
#include "tst_journalcontroller.moc"
