// The queue-state views are switched off by the option "--disableQueueState"
// or by any value of VX_DISABLE_QUEUE_STATE. A process reads its options and
// environment once, so each case starts this program again as a child that
// starts the team service and prints what the environment says.

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../../ui/uifixture.h"
#include "data/environment.h"
#include "offlineteamservices.h"

namespace {

const char *const ChildVariable = "VX_TEST_QUEUE_STATE_CHILD";
const QByteArray EnabledLine = "queue state enabled: ";

} // namespace

// Runs in the child: the team service on a fresh user directory.
class QueueStateChild : public QObject
{
    Q_OBJECT

private slots:
    void report()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        UiFixture fixture(dir.path(), UiFixture::Core);
        vxtest::addOfflineTeamServices(fixture);
        fixture.start();
        const bool enabled = fixture.account()->environment()->isQueueStateEnabled();
        QTextStream(stdout) << EnabledLine << (enabled ? "yes" : "no") << Qt::endl;
    }
};

class TestQueueStateSwitch : public QObject
{
    Q_OBJECT

private slots:
    void switchedOff_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("setVariable");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("neither") << QStringList() << QString() << false << QByteArray("yes");
        QTest::newRow("option") << QStringList{"--disableQueueState"} << QString() << false << QByteArray("no");
        QTest::newRow("environment") << QStringList() << "1" << true << QByteArray("no");
        QTest::newRow("environment, empty value") << QStringList() << "" << true << QByteArray("no");
        QTest::newRow("both") << QStringList{"--disableQueueState"} << "yes" << true << QByteArray("no");
    }
    void switchedOff()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(bool, setVariable);
        QFETCH(QByteArray, expected);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        environment.remove(QStringLiteral("VX_DISABLE_QUEUE_STATE"));
        if (setVariable)
            environment.insert(QStringLiteral("VX_DISABLE_QUEUE_STATE"), variable);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(child.waitForStarted(30000));
        QVERIFY2(child.waitForFinished(120000), "the child did not finish");
        const QByteArray output = child.readAllStandardOutput();
        QCOMPARE(child.exitCode(), 0);
        const qsizetype at = output.indexOf(EnabledLine);
        QVERIFY2(at >= 0, output.constData());
        const QByteArray answer = output.mid(at + EnabledLine.size()).split('\n').first().trimmed();
        QCOMPARE(answer, expected);
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        // The child's own arguments are the client's options, not QTest's.
        QueueStateChild child;
        return QTest::qExec(&child, QStringList{QCoreApplication::applicationFilePath()});
    }
    TestQueueStateSwitch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_queuestateswitch.moc"
