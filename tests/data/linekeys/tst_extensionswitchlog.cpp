// The switching log of an extension switch: one row turned into an entry,
// and the list model that hands the entries to the view.
#include <QJSEngine>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include "data/account.h"
#include "data/linekeys/extensionswitchlogentry.h"
#include "data/linekeys/extensionswitchlogmodel.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"

namespace {

// Stands in for one row of the log table, with the time in milliseconds since 1970 and the state
// as 1 or 0.
QSqlRecord row(const QString &source, qint64 updated, bool state = true)
{
    QSqlRecord record;
    const auto add = [&record](const QString &name, const QVariant &value) {
        // The field takes the type of its value, so the time stays a 64-bit number and the names
        // stay texts.
        QSqlField field(name, value.metaType());
        field.setValue(value);
        record.append(field);
    };
    add(QStringLiteral("name"), QStringLiteral("log-1"));
    add(QStringLiteral("updated"), updated);
    add(QStringLiteral("state"), state ? 1 : 0);
    add(QStringLiteral("source"), source);
    add(QStringLiteral("target"), QStringLiteral("telephony/extensionswitch-4"));
    return record;
}

} // namespace

// The account and the colleague are made once and shared by all tests, so a test must leave both
// as it found them.
class TstExtensionSwitchLog : public QObject
{
    Q_OBJECT

    data::AccountPtr m_account;
    data::RosterUserPtr m_colleague;

private slots:
    // Sets up two names that can be resolved, the account's own and one in the roster. Any other
    // source is unknown to the entry.
    void initTestCase()
    {
        m_account = data::Account::create();
        m_account->setName(QStringLiteral("users/user-1"));
        m_colleague = data::RosterUser::create(QStringLiteral("users/user-7"));
        m_colleague->setFullName(QStringLiteral("Greta Hof"));
        m_account->roster()->addItem(m_colleague);
    }

    void whoSwitched_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("who");
        QTest::newRow("own") << "users/user-1"
                             << "self";
        QTest::newRow("colleague") << "users/user-7"
                                   << "Greta Hof";
        QTest::newRow("unknown") << "schedules/schedule-3"
                                 << "Vesmor System - Scheduler";
    }

    void whoSwitched()
    {
        QFETCH(QString, source);
        QFETCH(QString, who);
        // The entry comes without a parent, as checked at the end, so the caller has to free it.
        std::unique_ptr<data::ExtensionSwitchLogEntry> entry(
                data::ExtensionSwitchLogEntry::fromRecord(row(source, 1700000000123), m_account.data()));
        QVERIFY(entry);
        QVERIFY(entry->contactPtr());
        // For the own name the entry must hand out the account object itself, so pointers are
        // compared and not names. The cast gives both sides the same type.
        if (who == QLatin1String("self"))
            QCOMPARE(entry->contactPtr().data(), static_cast<data::Contact *>(m_account.data()));
        else
            QCOMPARE(entry->contactPtr()->fullName(), who);
        QCOMPARE(entry->name(), QStringLiteral("log-1"));
        QCOMPARE(entry->target(), QStringLiteral("telephony/extensionswitch-4"));
        QVERIFY(entry->state());
        // The final 123 shows that the milliseconds survive and the value is not read as seconds.
        QCOMPARE(entry->timestamp().toMSecsSinceEpoch(), 1700000000123);
        QCOMPARE(entry->parent(), nullptr);
    }

    // Zero is an ordinary time and must not be taken for a missing one.
    void updatedZeroIsTheStartOf1970()
    {
        std::unique_ptr<data::ExtensionSwitchLogEntry> entry(data::ExtensionSwitchLogEntry::fromRecord(
                row(QStringLiteral("users/user-7"), 0, false), m_account.data()));
        QCOMPARE(entry->timestamp().timeSpec(), Qt::LocalTime);
        // Compared in UTC, so the result does not depend on the time zone of the machine.
        QCOMPARE(entry->timestamp().toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
        QVERIFY(!entry->state());
        // A record without fields gives a null pointer, not an empty entry, so callers have to
        // check the result.
        QVERIFY(!data::ExtensionSwitchLogEntry::fromRecord(QSqlRecord(), m_account.data()));
    }

    // Every read builds a new entry; the view's engine frees those it got,
    // so scrolling through the log again and again keeps nothing behind.
    void entriesGoWithTheView()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("log"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        {
            // The query lives in a block of its own, so it is gone before the connection is closed
            // and removed.
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral(
                    "CREATE TABLE extensionswitch(name TEXT, updated INTEGER, state INTEGER, source TEXT, target TEXT)")));
            // Fills log-0 to log-49. The single arg() replaces both places marked %1, so name and
            // time carry the same number.
            for (int i = 0; i < 50; ++i)
                QVERIFY(query.exec(
                        QStringLiteral(
                                "INSERT INTO extensionswitch VALUES('log-%1', %1, 1, 'users/user-7', 'telephony/extensionswitch-4')")
                                .arg(i)));
        }
        {
            // Destroyed at the end of this block, which releases its query before the database is
            // closed.
            data::ui::ExtensionSwitchLogModel model(m_account.data());
            model.setQuery(data::PagedQuery(db, QStringLiteral("SELECT * FROM extensionswitch WHERE 1"), {},
                                            {QStringLiteral("updated"), QStringLiteral("name")}));
            QCOMPARE(model.rowCount(), 50);
            // The entry has the only named role, 257, which is Qt::UserRole + 1. Other roles, such
            // as 258, are answered by the base class.
            QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "extensionSwitchLog"}}));
            QCOMPARE(model.data(model.index(0, 0), 258), model.PagedQueryModel::data(model.index(0, 0), 258));
            // Row 50 is the first one past the end of 50 rows.
            QVERIFY(!model.data(model.index(50, 0), 257).isValid());

            QJSEngine engine;
            // Guarded pointers turn null when an entry is deleted, so the list records what is
            // still alive without keeping it alive.
            QList<QPointer<data::ExtensionSwitchLogEntry>> handedOut;
            for (int scroll = 0; scroll < 10; ++scroll) {
                for (int i = 0; i < model.rowCount(); ++i) {
                    const QVariant value = model.data(model.index(i, 0), 257);
                    auto *entry = value.value<data::ExtensionSwitchLogEntry *>();
                    QVERIFY(entry);
                    // Every read has to build another object. An entry freed meanwhile is null in
                    // the list, so a reused address is not mistaken for a repeat.
                    QVERIFY(!handedOut.contains(entry));
                    handedOut.append(entry);
                    // Wrapping the value gives the engine an object without a parent, which its
                    // garbage collector may then delete.
                    QVERIFY(engine.toScriptValue(value).isQObject());
                }
            }
            // Each pass reads 50 rows, so entry 50 is row 0 of the second pass: the same log line
            // in a different object.
            QCOMPARE(handedOut.at(0)->name(), handedOut.at(50)->name());
            // Collects anew on every try and lets the event loop run in between, as an object may
            // be deleted only after the collector has let it go. All 500 entries have to be gone
            // within the limit.
            QTRY_VERIFY_WITH_TIMEOUT((engine.collectGarbage(), std::all_of(handedOut.cbegin(), handedOut.cend(),
                                                                           [](const auto &e) { return e.isNull(); })),
                                     20000);
        }
        db.close();
        // Gives up the last handle, without which the connection would still count as in use when
        // it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("log"));
    }
};

QTEST_MAIN(TstExtensionSwitchLog)
#include "tst_extensionswitchlog.moc"
