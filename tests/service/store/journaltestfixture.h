/*
 * Builds a SQLite database file, migrates it and attaches a journal store and a journal controller
 * to it through one registry. Tests fill it with entries made by entry() and written through the
 * store, or with messenger rows inserted by SQL. They read it back through Rows for paged queries,
 * or through the small SQL helpers of Fixture. Store and helpers use the same named connection, so
 * each sees what the other wrote. That connection has to be released in a fixed order at the end.
 */
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>

#include "data/journal/journalentry.h"
#include "data/label.h"
#include "data/pagedquerymodel.h"
#include "service/registry.h"
#include "service/store/journalstore.h"
#include "service/store/migrationmanager.h"
#include "ui/journal/journalcontroller.h"

// A journal store on a migrated client database in a temporary directory,
// registered with a journal controller whose quick filter the tests set.
namespace journaltest {

// Every row of a paged query as a list reads it, all pages fetched, walked
// the way a QSqlQuery is: next() before the first row.
class Rows
{
public:
    // The model loads page by page, and rowCount() counts only what is loaded. Without this loop
    // the rows after the first page would be missing.
    explicit Rows(data::PagedQuery query)
    {
        m_model.setQuery(std::move(query));
        while (m_model.canFetchMore())
            m_model.fetchMore();
    }

    bool isActive() const { return m_model.query().isValid() && !m_model.lastError().isValid(); }
    // The row starts at -1, so the first call moves to row 0. With two rows the calls give true,
    // true, false, and an empty result gives false at once. value() and record() are meant for use
    // after a call that returned true.
    bool next() { return ++m_row < m_model.rowCount(); }
    QVariant value(const QString &name) const { return record().value(name); }
    QSqlRecord record() const { return m_model.record(m_row); }
    // Goes by its own index, so it can be called before, during or after a walk with next()
    // without moving it.
    QList<QSqlRecord> all() const
    {
        QList<QSqlRecord> rows;
        for (int i = 0; i < m_model.rowCount(); ++i)
            rows.append(m_model.record(i));
        return rows;
    }

private:
    data::PagedQueryModel m_model;
    int m_row = -1;
};

// Puts the store on the connection of the fixture by overriding database(), and makes two
// inherited members callable from tests.
class TestJournalStore : public service::store::JournalStore
{
public:
    QSqlDatabase db;
    QSqlDatabase database() override { return db; }
    using JournalStore::markSuccess;
    using JournalStore::transaction;
};

class Fixture
{
public:
    // Connection names are global to the process in Qt, so a random one lets several fixtures
    // exist at once.
    Fixture() : m_connection(QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        {
            // The inner block ends the life of this handle and of the migration manager. The
            // connection itself stays registered under its name and is fetched again below.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            db.setDatabaseName(m_dir.filePath(QStringLiteral("client.db")));
            db.open();
            vx::migration::MigrationManager migrations;
            migrations.doMigration(db);
        }
        store = new TestJournalStore;
        store->db = QSqlDatabase::database(m_connection);
        // The explicit template argument registers the store as JournalStore, not as the test
        // class. It is in place before the controller is given the registry.
        registry.add<service::store::JournalStore>(store);
        store->setRegistry(&registry);
        controller = new ui::JournalController;
        registry.add<ui::JournalController>(controller);
        controller->setRegistry(&registry);
    }

    ~Fixture()
    {
        // removeDatabase() needs every handle to the connection gone, or Qt warns and the
        // connection breaks for its remaining users. The store still holds one at this point, so
        // it is replaced by an empty handle first.
        store->db = QSqlDatabase();
        store = nullptr;
        controller = nullptr;
        QSqlDatabase::removeDatabase(m_connection);
    }

    QSqlDatabase db() const { return QSqlDatabase::database(m_connection); }

    // Keys in the bindings include the colon, as in ":name". The result is false if the statement
    // fails, for instance on a broken constraint.
    bool exec(const QString &sql, const QVariantMap &bindings = {}) const
    {
        QSqlQuery query(db());
        query.prepare(sql);
        for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
            query.bindValue(it.key(), it.value());
        return query.exec();
    }

    // A failed statement and a result without rows both give an invalid QVariant, so a caller
    // cannot tell them apart.
    QVariant scalar(const QString &sql, const QVariantMap &bindings = {}) const
    {
        QSqlQuery query(db());
        query.prepare(sql);
        for (auto it = bindings.cbegin(); it != bindings.cend(); ++it)
            query.bindValue(it.key(), it.value());
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }

    // Takes the first column of each row in the order of the query. A failed statement gives an
    // empty list.
    QStringList names(const QString &sql) const
    {
        QStringList result;
        QSqlQuery query(db());
        query.exec(sql);
        while (query.next())
            result.append(query.value(0).toString());
        return result;
    }

    // A null content or displayName is stored as SQL NULL, an empty but non-null one as empty
    // text. The wamid is derived from the name, so "m1" gets "wamid.m1". Number and timeNanos are
    // the same for each row, so rows differ in time only by the seconds passed in.
    bool addMessengerRow(const QString &name, qint64 time, qint64 handled,
                         const QString &source = QStringLiteral("tel-49301/whatsapp"),
                         const QString &target = QStringLiteral("queues/queue-1"), const QString &content = QString(),
                         const QString &displayName = QString()) const
    {
        return exec(
                QStringLiteral(
                        "INSERT INTO whatsapp(name, source, target, time, timeNanos, displayName, number, handled, wamid, content) VALUES (:name, :source, :target, :time, 0, :displayName, '+49301', :handled, :wamid, :content)"),
                {{QStringLiteral(":name"), name},
                 {QStringLiteral(":source"), source},
                 {QStringLiteral(":target"), target},
                 {QStringLiteral(":time"), time},
                 {QStringLiteral(":displayName"), displayName.isNull() ? QVariant() : QVariant(displayName)},
                 {QStringLiteral(":handled"), handled},
                 {QStringLiteral(":wamid"), QStringLiteral("wamid.") + name},
                 {QStringLiteral(":content"), content.isNull() ? QVariant() : QVariant(content)}});
    }

    service::Registry registry;
    TestJournalStore *store = nullptr;
    ui::JournalController *controller = nullptr;

private:
    QTemporaryDir m_dir;
    QString m_connection;
};

// The defaults describe an inbound, unhandled, annotatable call that ended with a hangup, so a
// test sets only what it is about. The name has no default and should differ between entries, as
// it is the primary key of the journal.
struct EntryFields
{
    QString name;
    qint64 time = 1700000000;
    QString displayName = QStringLiteral("Anna Schmidt");
    QString number = QStringLiteral("+4930123456");
    QString source = QStringLiteral("trunks/trunk-1");
    QString target = QStringLiteral("users/user-2");
    bool inbound = true;
    int result = data::JournalEntry::ResultHangup;
    int resultDetails = 0;
    int via = 0;
    bool cce = false;
    int handled = 0;
    bool annotatable = true;
    QString record;
    QString voicemailId;
    QString recordId;
};

// The time is taken as whole seconds since the epoch. Labels are not part of the fields and have
// to be added to the entry afterwards.
inline data::JournalEntryPtr entry(const EntryFields &fields)
{
    auto e = data::JournalEntry::create();
    e->name = fields.name;
    e->time = QDateTime::fromSecsSinceEpoch(fields.time);
    e->displayName = fields.displayName;
    e->number = fields.number;
    e->source = fields.source;
    e->target = fields.target;
    e->inbound = fields.inbound;
    e->result = fields.result;
    e->resultDetails = fields.resultDetails;
    e->via = fields.via;
    e->callCompletedElsewhere = fields.cce;
    e->setHandled(fields.handled);
    e->setAnnotatable(fields.annotatable);
    e->record = fields.record;
    e->voicemailId = fields.voicemailId;
    e->recordId = fields.recordId;
    return e;
}

inline data::JournalEntryPtr entry(const QString &name, qint64 time = 1700000000)
{
    EntryFields fields;
    fields.name = name;
    fields.time = time;
    return entry(fields);
}

// Writes the entry with its labels through the store and then gives its row
// the annotations document, if any, as the server's would be stored.
inline bool writeAnnotated(Fixture &f, const EntryFields &fields, const QString &annotations = {},
                           const QList<data::LabelPtr> &labels = {})
{
    // Labels go onto the entry before it is written. The annotations come last because the UPDATE
    // needs the row to exist.
    auto e = entry(fields);
    for (const auto &label : labels)
        e->labels()->addLabel(label);
    if (!f.store->writeJournalEntry(e))
        return false;
    // Null and empty annotations both skip the UPDATE and leave the column as the store wrote it.
    // Otherwise the result tells whether the statement ran, not whether a row matched the name.
    return annotations.isEmpty()
           || f.exec(QStringLiteral("UPDATE journal SET annotations = :a WHERE name = :n"),
                     {{QStringLiteral(":a"), annotations}, {QStringLiteral(":n"), fields.name}});
}

} // namespace journaltest
