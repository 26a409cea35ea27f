/*
 * Checks the settings store against a real SQLite database and a real user directory, both
 * temporary. One registry with its services is built before the first test function and torn down
 * after the last, so rows written by one function stay visible to later ones and the functions
 * keep apart by key prefixes such as t~, w~ and r~. Values go in through the store's setters and
 * are read back through the store, or by plain SQL where the stored form matters. Anything put
 * into shared state, such as parsed arguments, a trigger or an extra table, has to be taken out
 * again by the function that put it there.
 */
#include <QJsonArray>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "data/account.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"

// The settings store on a real client database in a temporary user directory.
class TstSettingsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned by this class through a raw pointer, from initTestCase() to the delete in
    // cleanupTestCase().
    service::Registry *m_registry = nullptr;
    // A second owner of the store besides the registry. It has to be reset before the registry is
    // deleted so that the store ends with it.
    QSharedPointer<service::SettingsStore> m_store;

    // Reads the table past the store, to see the stored form itself. A missing row and a failed
    // query both give an invalid QVariant.
    QVariant rawValue(const QString &key)
    {
        // The default connection is the one the store service opens, so this works while that
        // service is open.
        QSqlQuery query(QSqlDatabase::database());
        query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
        query.addBindValue(key);
        if (!query.exec() || !query.next())
            return {};
        return query.value(0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to be set before the services exist, because the store takes its directory from this
        // variable.
        qputenv("VX_USERDIR", m_dir.path().toUtf8());
        // The tests pass the name without its VX_ prefix, so "SETTING_FROM_ENV" refers to this
        // variable.
        qputenv("VX_SETTING_FROM_ENV", "from-env");
        // Set but empty, which has to be told apart from a variable that is not set at all.
        qputenv("VX_EMPTY_ENV", "");
        m_registry = new service::Registry();
        // The priority is set before the service is added, so the registry knows it when it puts
        // the services in order.
        auto add = [this](auto *service, int priority) {
            service->setPriority(priority);
            m_registry->add(service);
        };
        // The settings store starts before the store service that opens the database, so there are
        // no rows to read until the latter has run.
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        add(new service::ToastService(), 22);
        QCommandLineParser &parser = service::SettingsStore::commandLineParser();
        // Both options are added once here because the parser is shared and refuses a name it
        // already knows. They must be known before any arguments are parsed.
        parser.addOption(QCommandLineOption(QStringLiteral("someOption"), QString(), QStringLiteral("v")));
        parser.addOption(QCommandLineOption(QStringLiteral("flagOption")));
        m_registry->initialize();
        m_store = m_registry->get<service::SettingsStore>();
        // The database may become ready after initialize() has returned, so this waits for up to
        // 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(m_registry->get<service::StoreService>()->isOpen(), 20000);
        QCOMPARE(service::SettingsStore::userDirectory().absolutePath(), QDir(m_dir.path()).absolutePath());
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("client.lock"))));
        QVERIFY(service::SettingsStore::isUserDirectoryLocked());
    }

    // Runs last (cleanupTestCase): the stop sequence closes the database
    // while the user directory stays taken; only the release afterwards
    // lets another copy in, so two copies never hold client.db open at once.
    void cleanupTestCase()
    {
        // Holds the service so that its state can still be asked after the stop.
        const auto database = m_registry->get<service::StoreService>();
        m_registry->stop();
        QVERIFY(!database->isOpen());
        // The second argument is needed: without false, asking for the connection would open it
        // again and the check would defeat itself.
        QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
        QVERIFY(service::SettingsStore::isUserDirectoryLocked());
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("client.lock"))));
        m_store->releaseUserDirectory();
        QVERIFY(!service::SettingsStore::isUserDirectoryLocked());
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("client.lock"))));
        // Gives up this reference first, so the store does not outlive the registry.
        m_store.reset();
        delete m_registry;
    }

    void typedSettersEncode()
    {
        QVERIFY(m_store->setBool(QStringLiteral("t~bool"), true));
        // True is stored as the text "1" and not as a word.
        QCOMPARE(rawValue(QStringLiteral("t~bool")), QVariant(QStringLiteral("1")));
        QVERIFY(m_store->setInteger(QStringLiteral("t~int"), -5));
        QCOMPARE(m_store->value(QStringLiteral("t~int")).toString(), QStringLiteral("-5"));
        // This is the largest unsigned 64-bit value, 2^64 - 1. If it passed through a signed type
        // on its way it would come back as -1.
        QVERIFY(m_store->setUnsigned(QStringLiteral("t~uint"), 18446744073709551615ull));
        QCOMPARE(m_store->value(QStringLiteral("t~uint")).toString(), QStringLiteral("18446744073709551615"));
        // One element contains a space, so a list joined by spaces could not be split correctly.
        // The raw text shows that a JSON array is stored.
        QVERIFY(m_store->setStringList(QStringLiteral("t~list"), {QStringLiteral("a"), QStringLiteral("b c")}));
        QCOMPARE(rawValue(QStringLiteral("t~list")).toString(), QStringLiteral("[\"a\",\"b c\"]"));
        QCOMPARE(m_store->stringList(QStringLiteral("t~list")),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b c")}));
        QVERIFY(m_store->setJsonObject(QStringLiteral("t~obj"), QJsonObject{{QStringLiteral("k"), 1}}));
        QCOMPARE(m_store->jsonObject(QStringLiteral("t~obj")).value(QStringLiteral("k")).toInt(), 1);
        // The length is given explicitly because the data starts with a zero byte, at which a
        // plain C string would end.
        QVERIFY(m_store->setBytes(QStringLiteral("t~bytes"), QByteArray("\x00\x01", 2)));
        QCOMPARE(m_store->value(QStringLiteral("t~bytes")).toByteArray(), QByteArray("\x00\x01", 2));

        // Mixed arrays read elements that are no strings as empty strings;
        // text that is no JSON reads as an empty list, a missing key as the default.
        QVERIFY(m_store->setValue(QStringLiteral("t~mixed"), QStringLiteral("[1,\"x\"]")));
        // The number 1 turns into an empty string instead of being dropped, so the list keeps its
        // length of two.
        QCOMPARE(m_store->stringList(QStringLiteral("t~mixed")), (QStringList{QString(), QStringLiteral("x")}));
        QVERIFY(m_store->setValue(QStringLiteral("t~nojson"), QStringLiteral("nope")));
        // The default "d" is not used here because the key exists. Unreadable text and an absent
        // key are different cases.
        QCOMPARE(m_store->stringList(QStringLiteral("t~nojson"), {QStringLiteral("d")}), QStringList());
        QCOMPARE(m_store->stringList(QStringLiteral("t~missing"), {QStringLiteral("d")}),
                 QStringList{QStringLiteral("d")});
    }

    void writesKeepCreatedAndStampUpdated()
    {
        QVERIFY(m_store->setString(QStringLiteral("w~key"), QStringLiteral("one")));
        QVERIFY(m_store->lastUpdated(QStringLiteral("w~key")).isValid());
        QVERIFY(m_store->setString(QStringLiteral("w~key"), QStringLiteral("two")));
        QCOMPARE(m_store->value(QStringLiteral("w~key")).toString(), QStringLiteral("two"));
        QSqlQuery query(QSqlDatabase::database());
        // The second write must update the row in place: a count of 1 rules out a duplicate, and
        // created must still hold a value after it.
        QVERIFY(query.exec(QStringLiteral("SELECT count(*), created IS NOT NULL FROM settings WHERE key = 'w~key'")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        QCOMPARE(query.value(1).toInt(), 1);
        // A key without a row gives an invalid date rather than an error.
        QVERIFY(!m_store->lastUpdated(QStringLiteral("w~none")).isValid());
    }

    void removalIsExactOrByGroup()
    {
        // Both groups have near misses: widthMax begins like width, and mainFormX and shortcutsXa
        // begin like the group names. A comparison by loose prefix would catch them.
        for (const char *key : {"mainForm~width", "mainForm~widthMax", "mainForm~height", "mainFormX~width",
                                "shortcuts~a", "shortcuts~b", "shortcutsXa~c"})
            QVERIFY(m_store->setString(QString::fromLatin1(key), QStringLiteral("1")));
        // An empty value removes exactly that key.
        QVERIFY(m_store->setString(QStringLiteral("mainForm~width"), QString()));
        QVERIFY(!m_store->contains(QStringLiteral("mainForm~width")));
        QVERIFY(m_store->contains(QStringLiteral("mainForm~widthMax")));
        // A group prefix removes the group, without wildcards or case folding.
        QVERIFY(m_store->setString(QStringLiteral("SHORTCUTS~z"), QStringLiteral("1")));
        // The trailing ~ is what makes this a removal of a group. Without it the key is matched
        // exactly.
        QVERIFY(m_store->remove(QStringLiteral("shortcuts~")));
        QVERIFY(!m_store->contains(QStringLiteral("shortcuts~a")));
        QVERIFY(!m_store->contains(QStringLiteral("shortcuts~b")));
        QVERIFY(m_store->contains(QStringLiteral("shortcutsXa~c")));
        QVERIFY(m_store->contains(QStringLiteral("SHORTCUTS~z")));

        const QMap<QString, QString> group = m_store->groupValues(QStringLiteral("mainForm"));
        // The group name and the ~ are cut off the keys. The map sorts them, and width is gone
        // since the removal above.
        QCOMPARE(group.keys(), (QStringList{QStringLiteral("height"), QStringLiteral("widthMax")}));
        const QMap<QString, QString> defaults{{QStringLiteral("d"), QStringLiteral("v")}};
        // The defaults are returned when the group has no rows at all.
        QCOMPARE(m_store->groupValues(QStringLiteral("noSuchGroup"), defaults), defaults);
    }

    void setValuesIsAllOrNothing()
    {
        QVERIFY(m_store->setValues(
                {{QStringLiteral("all~a"), QStringLiteral("1")}, {QStringLiteral("all~b"), QStringLiteral("2")}}));
        QCOMPARE(m_store->value(QStringLiteral("all~b")).toString(), QStringLiteral("2"));
        QVERIFY(m_store->setIntegers({{QStringLiteral("all~n"), 42}}));
        QCOMPARE(m_store->value(QStringLiteral("all~n")).toString(), QStringLiteral("42"));

        // A write that fails inside the unit rolls back the writes before it.
        QSqlQuery trigger(QSqlDatabase::database());
        // RAISE(ABORT) undoes just the statement that failed. The row for bad~a, written before
        // it, disappears only if the store rolls back the whole transaction.
        QVERIFY(trigger.exec(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'bad~b' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        // The refused key is the middle one, so there is one write before the failure and one
        // after it to check.
        QVERIFY(!m_store->setValues({{QStringLiteral("bad~a"), QStringLiteral("1")},
                                     {QStringLiteral("bad~b"), QStringLiteral("2")},
                                     {QStringLiteral("bad~c"), QStringLiteral("3")}}));
        // Dropped ahead of the checks below, because a failed check returns at once and would
        // leave the trigger in the shared database.
        QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(!m_store->contains(QStringLiteral("bad~a")));
        QVERIFY(!m_store->contains(QStringLiteral("bad~c")));
    }

    void resolveOrder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("env");
        QTest::addColumn<QVariant>("expected");
        // The parser takes the first argument for the program name and skips it, so this list
        // means that no option was given.
        const QStringList none{QStringLiteral("app")};
        // The variable and the stored row both have values here too, so the option has to beat
        // both.
        QTest::newRow("option wins") << QStringList{QStringLiteral("app"), QStringLiteral("--someOption"),
                                                    QStringLiteral("opt")}
                                     << "someOption"
                                     << "r~stored"
                                     << "SETTING_FROM_ENV" << QVariant(QStringLiteral("opt"));
        // The option is present with an empty value, which selects the second default and not the
        // stored row "table". The extra empty string is a positional argument.
        QTest::newRow("option given empty gives the empty-option default")
                << QStringList{QStringLiteral("app"), QStringLiteral("--someOption="), QString()} << "someOption"
                << "r~stored"
                << "" << QVariant(QStringLiteral("empty-default"));
        QTest::newRow("flag option gives the empty-option default")
                << QStringList{QStringLiteral("app"), QStringLiteral("--flagOption")} << "flagOption"
                << "r~stored"
                << "" << QVariant(QStringLiteral("empty-default"));
        QTest::newRow("environment before table") << none << "someOption"
                                                  << "r~stored"
                                                  << "SETTING_FROM_ENV" << QVariant(QStringLiteral("from-env"));
        // An empty variable ends the search. The expected result is the empty string although the
        // row r~stored exists.
        QTest::newRow("empty environment value counts") << none << ""
                                                        << "r~stored"
                                                        << "EMPTY_ENV" << QVariant(QString());
        // The key r~stored exists in the settings table and in the cache table with different
        // values, so the result tells which one was read.
        QTest::newRow("table before cache") << none << "someOption"
                                            << "r~stored"
                                            << "NOT_SET" << QVariant(QStringLiteral("table"));
        // This key exists in the cache table alone.
        QTest::newRow("legacy cache") << none << ""
                                      << "r~cached"
                                      << "" << QVariant(QStringLiteral("cache"));
        QTest::newRow("default") << none << "someOption"
                                 << "r~none"
                                 << "NOT_SET" << QVariant(QStringLiteral("default"));
    }

    void resolveOrder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, option);
        QFETCH(QString, key);
        QFETCH(QString, env);
        QFETCH(QVariant, expected);

        // Written again for each data row. The call replaces the value, so repeating it does no
        // harm.
        QVERIFY(m_store->setString(QStringLiteral("r~stored"), QStringLiteral("table")));
        QSqlQuery query(QSqlDatabase::database());
        // The cache table is not part of the database at this point. It is made for one data row
        // at a time.
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS cache (key TEXT, value TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO cache VALUES ('r~cached', 'cache'), ('r~stored', 'cache')")));
        QCommandLineParser &parser = service::SettingsStore::commandLineParser();
        // Parsing replaces the outcome of the previous data row, since the parser is shared.
        QVERIFY(parser.parse(arguments));
        // The result is kept, and the comparison comes after the clean-up, so that a mismatch
        // cannot leave the table or the arguments behind.
        const QVariant result =
                m_store->resolve(option, key, env, QStringLiteral("default"), QStringLiteral("empty-default"));
        QVERIFY(query.exec(QStringLiteral("DROP TABLE cache")));
        parser.parse({QStringLiteral("app")});
        // Compared as text, where a null and an empty string count as equal.
        QCOMPARE(result.toString(), expected.toString());
        QVERIFY(!m_store->isSet(QString(), QStringLiteral("r~none"), QStringLiteral("NOT_SET")));
        // A variable that is set to nothing still counts as set, in line with the order of the
        // lookup above.
        QVERIFY(m_store->isSet(QString(), QString(), QStringLiteral("EMPTY_ENV")));
    }

    void secretsGivenAsOptionsAreAcceptedWithAWarning_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("warnedOption");
        QTest::newRow("proxy password") << QStringList{QStringLiteral("--proxyPassword"), QStringLiteral("pw")}
                                        << QStringLiteral("proxyPassword");
        QTest::newRow("key phrase") << QStringList{QStringLiteral("--cryptoKeyPhrase=phrase")}
                                    << QStringLiteral("cryptoKeyPhrase");
        QTest::newRow("no secret option")
                << QStringList{QStringLiteral("--proxyUser"), QStringLiteral("u")} << QString();
    }

    void secretsGivenAsOptionsAreAcceptedWithAWarning()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, warnedOption);
        // A parser of its own, so the shared one does not get these options.
        QCommandLineParser parser;
        for (const char *name : {"proxyPassword", "proxyUser", "cryptoKeyPhrase"})
            parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("v")));
        QVERIFY(parser.parse(QStringList{QStringLiteral("program")} + arguments));
        if (!warnedOption.isEmpty()) {
            // Qt Test also fails the function if the announced message does not come, so this both
            // permits and requires the warning.
            QTest::ignoreMessage(
                    QtWarningMsg,
                    QRegularExpression(QStringLiteral("--%1 is readable by other local users.*VX_").arg(warnedOption)));
        }
        // The pattern matches any warning that has text. Apart from the one announced above, each
        // warning is therefore a failure, which is the whole check in the row without a secret.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        service::SettingsStore::warnAboutSecretOptions(parser);
    }

    void cacheTableMayBeMissing()
    {
        QVERIFY(!m_store->cacheContains(QStringLiteral("anything")));
        // Without the table the lookup falls through to the default. It gives 7 and not 8, because
        // 8 applies to an option that was given empty.
        QCOMPARE(m_store->resolve({}, QStringLiteral("r~cached"), {}, 7, 8).toInt(), 7);
    }

    void installationIdIsStableAndRepaired()
    {
        const QString path = m_dir.filePath(QStringLiteral("installationid"));
        QFile::remove(path);
        const QUuid first = service::SettingsStore::installationId();
        QVERIFY(!first.isNull());
        // The second call must find what the first one stored instead of making a new id.
        QCOMPARE(service::SettingsStore::installationId(), first);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        // A UUID has 36 characters with its hyphens, and the two braces make 38. There is no room
        // for a line end.
        QCOMPARE(text.size(), 38);
        QCOMPARE(text, text.toLower());

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Text that is no UUID must not be returned as a null id. The call below has to replace it
        // with a valid one that then stays.
        file.write("garbage");
        file.close();
        const QUuid repaired = service::SettingsStore::installationId();
        QVERIFY(!repaired.isNull());
        QCOMPARE(service::SettingsStore::installationId(), repaired);
    }

    // The id names the keyring entries of this directory's secrets: a lost
    // file comes back from the copy in the settings table, and only where
    // both are gone is a new id made, with a warning for a directory that
    // was in use.
    void installationIdComesBackFromItsCopy_data()
    {
        // The column says what to do with the file: a null array deletes it, "intact" leaves it
        // alone, and other content, even empty, is written over it.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("copyKept");
        QTest::addColumn<bool>("usedBefore");
        QTest::addColumn<bool>("sameId");
        QTest::addColumn<bool>("warned");
        QTest::newRow("file missing, copy kept") << QByteArray() << true << true << true << false;
        QTest::newRow("file unreadable, copy kept") << QByteArray("garbage") << true << true << true << false;
        // QByteArray("") is empty but not null, so the file is truncated and not deleted.
        QTest::newRow("file empty, copy kept") << QByteArray("") << true << false << true << false;
        QTest::newRow("file intact, copy lost") << QByteArray("intact") << false << true << true << false;
        // The directory has no account row, yet a warning is expected: a file with unreadable
        // content is itself a trace of earlier use.
        QTest::newRow("both lost") << QByteArray("garbage") << false << false << false << true;
        QTest::newRow("both lost in a used directory") << QByteArray() << false << true << false << true;
        // With no file, no copy and no account there is nothing to lose, so a new id is made
        // silently.
        QTest::newRow("new directory") << QByteArray() << false << false << false << false;
    }

    void installationIdComesBackFromItsCopy()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, copyKept);
        QFETCH(bool, usedBefore);
        QFETCH(bool, sameId);
        QFETCH(bool, warned);
        const QString path = m_dir.filePath(QStringLiteral("installationid"));
        const QString copyKey = QStringLiteral("client~installationId");
        // This call also puts the file and the copy in order, so each data row starts from the
        // same state whatever the row before it did.
        const QUuid before = service::SettingsStore::installationId();
        QCOMPARE(QUuid::fromString(rawValue(copyKey).toString()), before);

        if (!copyKept)
            QVERIFY(m_store->remove(copyKey));
        // The account row is what marks the directory as used before.
        if (usedBefore)
            QVERIFY(m_store->setString(QStringLiteral("client~account"), QStringLiteral("users/user-1")));
        else
            QVERIFY(m_store->remove(QStringLiteral("client~account")));
        // Must ask isNull() and not isEmpty(), or the row with the empty file would delete it
        // instead.
        if (file.isNull()) {
            QFile::remove(path);
        } else if (file != "intact") {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(file);
        }

        const QRegularExpression lost(QStringLiteral("stored secrets cannot be found"));
        // In one case the warning has to appear, in the other it must not. Both are set up before
        // the call that may give it.
        if (warned)
            QTest::ignoreMessage(QtWarningMsg, lost);
        else
            QTest::failOnWarning(lost);
        const QUuid after = service::SettingsStore::installationId();
        QVERIFY(!after.isNull());
        // Compares a truth value, so that rows expecting a new id fail if the old one comes back.
        QCOMPARE(after == before, sameId);
        // Both copies hold the id now.
        QCOMPARE(service::SettingsStore::installationId(), after);
        QCOMPARE(QUuid::fromString(rawValue(copyKey).toString()), after);
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(QUuid::fromString(QString::fromUtf8(in.readAll())), after);
        // Removes the mark of a used directory, which would otherwise stay in the shared table for
        // later functions.
        QVERIFY(m_store->remove(QStringLiteral("client~account")));
    }
};

QTEST_GUILESS_MAIN(TstSettingsStore)
#include "tst_settingsstore.moc"
