// The log service's message handler as the program runs it: installed by the
// service's start in a process of its own, which logs a fixed set of
// messages; the test reads what that process printed and what reached
// log.db.

#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "../../support/headless.h"
#include "data/account.h"
#include "data/environment.h"
#include "service/log/loggingservice.h"
#include "service/platformservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/storeservice.h"

namespace {

Q_LOGGING_CATEGORY(lcHandlerTest, "test.Handler")

// The platform service without the desktop integration it sets up.
using HeadlessPlatformService = vxtest::Headless<service::PlatformService>;

// The child: starts the log service, logs and ends (with a fatal record when
// asked to).
int runChild(const QString &mode)
{
    auto *registry = new service::Registry();
    auto *settings = new service::SettingsStore();
    settings->setPriority(10);
    registry->add(settings);
    auto *store = new service::StoreService();
    store->setPriority(15);
    registry->add(store);
    auto *platform = new HeadlessPlatformService();
    platform->setPriority(50);
    registry->add(static_cast<service::PlatformService *>(platform));
    auto *logging = new service::log::LoggingService();
    logging->setPriority(1);
    registry->add(logging);
    registry->initialize();
    // After start-up, as the stored setting or the server would switch it.
    if (mode == QLatin1String("debug"))
        registry->account()->environment()->setClientSideDebugMode(true);

    qCDebug(lcHandlerTest) << "debug line";
    qCInfo(lcHandlerTest).noquote() << "first\\nsecond";
    QMessageLogger("view/Some.qml", 12, "onClicked", "default").info("from a view's default category");
    QMessageLogger("ui/some.cpp", 12, "run", "default").info("from code's default category");
    qCWarning(lcHandlerTest) << "pattern line";
    if (mode == QLatin1String("fatal"))
        qFatal("fatal record");
    service::log::LoggingService::shutdown();
    registry->stop();
    delete registry;
    return 0;
}

} // namespace

class TstLogHandler : public QObject
{
    Q_OBJECT

    struct Run
    {
        QString out;
        QStringList stored; // "<level> <category> <message>"
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::NormalExit;
    };

    Run run(const QString &mode)
    {
        QTemporaryDir dir;
        Run result;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VX_USERDIR"), dir.path());
        env.insert(QStringLiteral("VX_LOG_HANDLER_CHILD"), mode);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(30000))
            return result;
        result.out = QString::fromLocal8Bit(child.readAllStandardOutput());
        result.exitCode = child.exitCode();
        result.status = child.exitStatus();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
            db.setDatabaseName(dir.filePath(QStringLiteral("log.db")));
            if (db.open()) {
                QSqlQuery query(db);
                query.exec(QStringLiteral("SELECT level, category, message FROM log ORDER BY rowid"));
                while (query.next())
                    result.stored.append(QStringLiteral("%1 %2 %3")
                                                 .arg(query.value(0).toString(), query.value(1).toString(),
                                                      query.value(2).toString()));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("read"));
        return result;
    }

private slots:
    void rulesOfTheHandler_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("debugShown");
        QTest::newRow("normal") << "normal" << false;
        QTest::newRow("debug mode") << "debug" << true;
    }

    void rulesOfTheHandler()
    {
        QFETCH(QString, mode);
        QFETCH(bool, debugShown);
        const Run result = run(mode);
        QCOMPARE(result.status, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 0);

        // Debug lines only in debug mode, printed and stored alike.
        QCOMPARE(result.out.contains(QLatin1String("debug line")), debugShown);
        QCOMPARE(result.stored.contains(QStringLiteral("0 test.Handler debug line")), debugShown);

        // A backslash and "n" is a line break on the console and stays two
        // characters in the database.
        QVERIFY2(result.out.contains(QLatin1String("first\nsecond")), qPrintable(result.out));
        QVERIFY(result.stored.contains(QStringLiteral("4 test.Handler first\\nsecond")));

        // The views' "default" category goes nowhere; code's does.
        QVERIFY(!result.out.contains(QLatin1String("from a view's default category")));
        QVERIFY(!result.stored.join(QLatin1Char('\n')).contains(QLatin1String("from a view's default category")));
        QVERIFY(result.out.contains(QLatin1String("from code's default category")));
        QVERIFY(result.stored.contains(QStringLiteral("4 default from code's default category")));

        // The pattern: time, process, thread, level, category, text.
        static const QRegularExpression pattern(
                QStringLiteral(
                        R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[P\d+\] \[T\d+\] \[warning\] \[test\.Handler\] pattern line$)"),
                QRegularExpression::MultilineOption);
        QVERIFY2(pattern.match(result.out).hasMatch(), qPrintable(result.out));
    }

    void fatalRecordReachesTheDatabase()
    {
        const Run result = run(QStringLiteral("fatal"));
        QVERIFY(result.status == QProcess::CrashExit || result.exitCode != 0);
        QVERIFY2(result.out.contains(QLatin1String("fatal record")), qPrintable(result.out));
        QVERIFY2(result.stored.contains(QStringLiteral("3 default fatal record")),
                 qPrintable(result.stored.join(QLatin1Char('\n'))));
        // What came before it was not lost either.
        QVERIFY(result.stored.contains(QStringLiteral("1 test.Handler pattern line")));
    }
};

int main(int argc, char **argv)
{
    const QString child = qEnvironmentVariable("VX_LOG_HANDLER_CHILD");
    if (!child.isEmpty()) {
        QCoreApplication app(argc, argv);
        return runChild(child);
    }
    QCoreApplication app(argc, argv);
    TstLogHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_loghandler.moc"
