/*
 * Checks that the paged model reads SQLite values exactly as Qt's own driver does, and that an
 * error midway through a result is reported. Each test run gets a fresh connection and file from
 * init, which cleanup releases again. The comparison test stores one awkward value in three rows,
 * reads them with a plain QSqlQuery, then with the model in its simple and its paged form, and
 * compares textual descriptions. The descriptions carry type and raw content, so a conversion that
 * merely looks right on screen still fails.
 */
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include "data/pagedquerymodel.h"

namespace {

// Values compared by type and content: a null text differs from an empty
// one, and 0.1 + 0.2 from 0.3.
QString describe(const QVariant &value)
{
    QString content;
    switch (value.typeId()) {
    // Text is shown as the bytes of its UTF-16 units, so invisible characters, embedded nulls and
    // lone surrogates show up in a failure message. The byte order is the machine's, which is
    // harmless as both sides are described in the same run.
    case QMetaType::QString: {
        const QString text = value.toString();
        content = text.isNull()
                          ? QStringLiteral("null")
                          : QString::fromLatin1(
                                  QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2).toHex(' '));
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        content = bytes.isNull() ? QStringLiteral("null") : QString::fromLatin1(bytes.toHex(' '));
        break;
    }
    case QMetaType::Double: {
        const double number = value.toDouble();
        quint64 bits = 0;
        // Copying the bits avoids rounding in a decimal form: 0.1 + 0.2 ends in ...334 and 0.3 in
        // ...333, although both may print as 0.3.
        std::memcpy(&bits, &number, sizeof bits);
        content = QString::number(bits, 16);
        break;
    }
    default:
        content = value.toString();
    }
    // The type name is part of the text, so an int 1 and a 64-bit 1 differ. Both places are filled
    // in one pass, so a percent sign in the content is not replaced again.
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(value.typeName()), content);
}

} // namespace

class TestPagedQueryModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row. The round number
    // keeps connection and file names apart: "paged-1", "paged-2" and so on.
    void init()
    {
        QVERIFY(m_dir.isValid());
        const QString name = QStringLiteral("paged-%1").arg(++m_round);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        m_db.setDatabaseName(m_dir.filePath(name + QStringLiteral(".db")));
        QVERIFY(m_db.open());
        QSqlQuery create(m_db);
        // Column v has no declared type, so SQLite stores a value in the class it arrives in
        // instead of converting it. n is an alias of the rowid and counts from 1 in the empty
        // table.
        QVERIFY(create.exec(QStringLiteral("CREATE TABLE t (n INTEGER PRIMARY KEY, v)")));
    }

    void cleanup()
    {
        // The name is read first because resetting m_db loses it. The member must let go of the
        // connection before removeDatabase, or Qt warns that it is still in use.
        const QString name = m_db.connectionName();
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    void valuesReadAsTheDriverReadsThem_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("bound");
        QTest::addColumn<QSql::NumericalPrecisionPolicy>("precision");
        const QVariant none;
        const auto exact = QSql::LowPrecisionDouble;
        QTest::newRow("integer") << "-42" << none << exact;
        // This is 2 to the power of 53 plus one, which a double cannot hold. A detour through
        // double would give 9007199254740992.
        QTest::newRow("integer past a double's") << "9007199254740993" << none << exact;
        QTest::newRow("real") << "0.1 + 0.2" << none << exact;
        QTest::newRow("real as a 32-bit integer") << "2.75" << none << QSql::LowPrecisionInt32;
        QTest::newRow("real as a 64-bit integer") << "-1e12 - 0.5" << none << QSql::LowPrecisionInt64;
        QTest::newRow("real in full") << "1.5" << none << QSql::HighPrecision;
        QTest::newRow("null") << "NULL" << none << exact;
        QTest::newRow("empty text") << "''" << none << exact;
        QTest::newRow("ascii") << "'events/event-1'" << none << exact;
        QTest::newRow("beyond ascii") << ":v" << QVariant(QStringLiteral("Grüße, ☎ \U0001F4DE")) << exact;
        QTest::newRow("byte order mark first") << "char(65279) || 'x'" << none << exact;
        QTest::newRow("nul inside") << "'a' || char(0) || 'b'" << none << exact;
        QTest::newRow("noncharacters") << "'a' || char(65534) || char(65535) || char(65533)" << none << exact;
        QTest::newRow("private use") << "char(61440) || char(65039)" << none << exact;
        QTest::newRow("lone surrogate") << ":v" << QVariant(QString(QChar(0xd800)) + QLatin1Char('x')) << exact;
        // The cast marks the bytes as text without checking them, so malformed UTF-8 reaches the
        // column and both readers must replace it in the same way.
        QTest::newRow("invalid utf-8") << "CAST(x'41ff42' AS TEXT)" << none << exact;
        QTest::newRow("overlong utf-8") << "CAST(x'c0af' AS TEXT)" << none << exact;
        QTest::newRow("cut utf-8") << "CAST(x'41e282' AS TEXT)" << none << exact;
        QTest::newRow("bytes") << "x'00ff10'" << none << exact;
        QTest::newRow("no bytes") << "x''" << none << exact;
    }

    // Every row of a list, not only its first, holds what a query of the
    // driver reads from the same statement.
    void valuesReadAsTheDriverReadsThem()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, bound);
        QFETCH(QSql::NumericalPrecisionPolicy, precision);
        // The precision policy decides how real numbers are returned. It is set before any query
        // is created, because a query takes the policy from its connection at that moment.
        m_db.setNumericalPrecisionPolicy(precision);
        QSqlQuery insert(m_db);
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO t (v) VALUES (%1)").arg(expression)));
        // Rows without a bound value have no :v placeholder in their expression, so there is
        // nothing to bind.
        if (bound.isValid())
            insert.bindValue(QStringLiteral(":v"), bound);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));

        const QString select = QStringLiteral("SELECT n, v, 'line' AS kind FROM t ORDER BY n");
        QSqlQuery driver(m_db);
        driver.setForwardOnly(true);
        QVERIFY(driver.exec(select));
        QStringList expected;
        while (driver.next())
            expected << describe(driver.value(1)) << describe(driver.value(2));

        // The plain form carries its own ORDER BY, while the paged form gets the key column and
        // direction separately. Both must give the same three rows in the same order.
        for (const bool paged : {false, true}) {
            data::PagedQueryModel model;
            model.setQuery(paged ? data::PagedQuery(m_db, QStringLiteral("SELECT n, v, 'line' AS kind FROM t WHERE 1"),
                                                    {}, {QStringLiteral("n")}, Qt::AscendingOrder)
                                 : data::PagedQuery(m_db, select));
            QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
            QStringList read;
            for (int row = 0; row < model.rowCount(); ++row)
                read << describe(model.value(row, 1)) << describe(model.value(row, 2));
            QCOMPARE(read, expected);
        }
    }

    // A statement that fails after its first rows keeps those rows, ends
    // the list and tells why.
    void failureInsideAPageKeepsTheRowsBefore()
    {
        QSqlQuery insert(m_db);
        // The third value is malformed JSON, so json_extract fails when the statement reaches n =
        // 3. Rows 1 and 2 have been read by then, and the valid row 4 must not appear.
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO t (v) VALUES ('{}'), ('{}'), ('{'), ('{}')")));
        data::PagedQueryModel model;
        model.setQuery(data::PagedQuery(m_db, QStringLiteral("SELECT n, json_extract(v, '$.a') AS a FROM t WHERE 1"),
                                        {}, {QStringLiteral("n")}, Qt::AscendingOrder));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.value(1, 0).toInt(), 2);
        QVERIFY(model.lastError().isValid());
        QVERIFY2(model.lastError().text().contains(QLatin1String("JSON")), qPrintable(model.lastError().text()));
        // A view keeps asking for more as long as this is true, so a failed list has to report its
        // end.
        QVERIFY(!model.canFetchMore());
    }

private:
    // One directory serves all rounds and is deleted with its files when the test object goes.
    QTemporaryDir m_dir;
    QSqlDatabase m_db;
    int m_round = 0;
};

QTEST_GUILESS_MAIN(TestPagedQueryModel)
#include "tst_pagedquerymodel.moc"
