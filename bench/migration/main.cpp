/*
 * Times one migration of a client database that starts from the schema script named by
 * VX_SCHEMA_200_SCRIPT and holds 100000 journal rows and 100000 chat messages. The fixture is
 * built in a temporary directory before the clock starts: first the schema, then the rows, which
 * need its tables. A failing statement is printed and passed up as false, so main ends with 1
 * before anything is timed. The migration reports its outcome through a signal, and the elapsed
 * and CPU times are printed just for a success.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

#include "service/store/migrationmanager.h"

using vx::migration::MigrationManager;

namespace {

constexpr int JournalRows = 100000;
constexpr int ChatMessages = 100000;

bool exec(QSqlQuery &query, const QString &what)
{
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s failed: %s\n", qPrintable(what), qPrintable(query.lastError().text()));
    return false;
}

bool loadSchema(const QSqlDatabase &db)
{
    QFile file(QStringLiteral(VX_SCHEMA_200_SCRIPT));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList lines;
    // Comment lines go before the text is split, because one ending in a semicolon would cut a
    // statement in two. A comment behind code on the same line stays.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1String("--")))
            lines.append(line);
    }
    // Statements are cut at a semicolon that ends a line, and each is run by itself, as the SQLite
    // driver takes one per query. A statement in the script must therefore have no line-ending
    // semicolon inside, as a trigger body would.
    for (QString statement : lines.join(QLatin1Char('\n')).split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
        statement = statement.trimmed();
        if (statement.isEmpty())
            continue;
        QSqlQuery query(db);
        query.prepare(statement);
        if (!exec(query, statement))
            return false;
    }
    return true;
}

bool fill(QSqlDatabase &db)
{
    db.transaction();
    QSqlQuery journal(db);
    journal.prepare(QStringLiteral(
            "INSERT INTO journal (name, source, target, time, timeNanos, inbound, duration, displayName, number, labels)"
            " VALUES (:name, 'users/user-1', 'users/user-2', :time, 250000000, :inbound, 42, 'Caller', '+4930123456', :labels)"));
    for (int i = 0; i < JournalRows; ++i) {
        journal.bindValue(QStringLiteral(":name"), QStringLiteral("journal/entry-%1").arg(i));
        journal.bindValue(QStringLiteral(":time"), qint64(1600000000) + i);
        journal.bindValue(QStringLiteral(":inbound"), i % 2);
        // Every third row has NULL labels, the others an array of two, the second named Skill 0 to
        // Skill 6: row 8 gets Skill 1.
        journal.bindValue(
                QStringLiteral(":labels"),
                i % 3 == 0
                        ? QVariant()
                        : QVariant(
                                QStringLiteral(
                                        "[{\"dn\":\"Sales\",\"n\":\"labels/label-1\",\"t\":1,\"v\":1,\"val\":\"\"},"
                                        "{\"dn\":\"Skill %1\",\"n\":\"labels/label-2\",\"t\":2,\"v\":1,\"val\":\"x\"}]")
                                        .arg(i % 7)));
        if (!exec(journal, QStringLiteral("journal insert")))
            return false;
    }
    QSqlQuery chat(db);
    chat.prepare(QStringLiteral("INSERT INTO chatmessage (event_id, sender_id, receiver_id, content, tmstmp, type)"
                                " VALUES (:event, :sender, :receiver, :content, :time, 0)"));
    for (int i = 0; i < ChatMessages; ++i) {
        chat.bindValue(QStringLiteral(":event"), QStringLiteral("events/event-%1").arg(i));
        // Senders are 1 to 50 and receivers 51 to 70, so no message has the same id on both sides:
        // message 120 goes from 21 to 51.
        chat.bindValue(QStringLiteral(":sender"), 1 + i % 50);
        chat.bindValue(QStringLiteral(":receiver"), 51 + i % 20);
        chat.bindValue(QStringLiteral(":content"), QStringLiteral("{\"text\":\"message number %1\"}").arg(i));
        // In ms, while the journal rows above count seconds.
        chat.bindValue(QStringLiteral(":time"), qint64(1600000000000) + i);
        if (!exec(chat, QStringLiteral("chat insert")))
            return false;
    }
    return db.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("MigrationManager.debug=false\nMigrationStep.debug=false"));
    QTemporaryDir dir;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(dir.filePath(QStringLiteral("client.db")));
    if (!db.open() || !loadSchema(db) || !fill(db)) {
        std::fprintf(stderr, "could not build the fixture\n");
        return 1;
    }

    MigrationManager manager;
    // Starts as something other than Success: if finished is not emitted before doMigration
    // returns, the run counts as failed.
    MigrationManager::MigrationResult result = MigrationManager::AlreadyMigrated;
    QObject::connect(&manager, &MigrationManager::finished, [&](MigrationManager::MigrationResult r) { result = r; });

    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    manager.doMigration(db);
    const double seconds = timer.nsecsElapsed() / 1e9;
    // CPU time of the process; where the elapsed time is longer, the rest was spent waiting, on
    // the disk for instance.
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;

    if (result != MigrationManager::Success) {
        std::fprintf(stderr, "migration failed\n");
        return 1;
    }
    std::printf("migration of %d journal rows and %d chat messages: %.3f s (cpu %.3f s)\n", JournalRows, ChatMessages,
                seconds, cpuSeconds);
    return 0;
}
