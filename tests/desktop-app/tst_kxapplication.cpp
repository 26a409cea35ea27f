/*
 * Checks how KxApplication survives throwing event handlers, passes arguments on at a restart and
 * declares its command-line options. The exception test needs a live KxApplication, so main builds
 * one itself before running the tests; the other two only call static functions on lists and a
 * parser.
 */
#include <QtTest>

#include <stdexcept>

#include "desktop-app/kxapplication.h"

namespace {
class Thrower : public QObject
{
public:
    int handled = 0;
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("boom");
        // An int has no what(), so the log can only say "<unknown>" for this one.
        if (event->type() == QEvent::Type(QEvent::User + 1))
            throw 42;
        // Reached only by events that did not throw.
        ++handled;
        return QObject::event(event);
    }
};
} // namespace

class TstKxApplication : public QObject
{
    Q_OBJECT
private slots:
    void exceptionsInEventHandlersAreLoggedAndSurvived()
    {
        Thrower thrower;
        thrower.setObjectName(QStringLiteral("thrower"));
        // Must be set before the event is delivered; an expected message that never arrives fails
        // the test.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^Error boom sending event .* to object thrower")));
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("^Error <unknown> sending event .* to object thrower")));
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 1)));
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 2)));
        // Events of equal priority arrive in posting order, so a count of 1 means both throwing
        // events came first and the loop went on.
        QTRY_COMPARE_WITH_TIMEOUT(thrower.handled, 1, 20000);
    }

    // A copy started by a restart gets the command line it was started
    // with, however often the client restarts.
    void restartKeepsTheCommandLine()
    {
        const QStringList commandLine{QStringLiteral("/opt/client/vesmor_Client"), QStringLiteral("--userDir"),
                                      QStringLiteral("/home/u/dir"), QStringLiteral("--minimized")};
        const QStringList once = KxApplication::restartArguments(commandLine);
        QCOMPARE(once, commandLine.mid(1));
        QStringList again{commandLine.first()};
        again += once;
        // Feeding the result back in behind the program path must change nothing, so arguments
        // neither pile up nor get lost over repeated restarts.
        QCOMPARE(KxApplication::restartArguments(again), once);
        QCOMPARE(KxApplication::restartArguments({commandLine.first()}), QStringList());
    }

    void commandLineDeclaresTheProgramOptions()
    {
        QCommandLineParser parser;
        KxApplication::addCommandLineOptions(parser);
        // simplified() undoes the help text's line wrapping, which could otherwise split the
        // searched phrases.
        const QString help = parser.helpText().simplified();
        QVERIFY(help.contains(QLatin1String("--exec")));
        QVERIFY(help.contains(QLatin1String("Via Environment: Set VX_NO_UPDATE to any value.")));
        QVERIFY(!help.contains(QLatin1String("--script")));
        // parse() returns false for an undeclared option, so --script is accepted though the help
        // leaves it out.
        QVERIFY(parser.parse({QStringLiteral("app"), QStringLiteral("--crash"), QStringLiteral("--script"),
                              QStringLiteral("x.qml")}));
        QCOMPARE(parser.value(QStringLiteral("script")), QStringLiteral("x.qml"));
    }
};

int main(int argc, char **argv)
{
    KxApplication app(argc, argv);
    TstKxApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_kxapplication.moc"
