// Received commands reach the listeners registered for their namespace and
// name, every matching listener in the order it was added.

#include <QTest>

#include "cmd/base/transfer.h"
#include "cmd/phone/hold.h"
#include "cmd/phone/transfer.h"
#include "util/cmd/commanddispatcher.h"
#include "util/cmd/commandlistener.h"

using namespace vx::cmd;
using util::cmd::CommandDispatcher;
using util::cmd::CommandListener;

namespace {

CommandPtr hold(const QString &channel = QString())
{
    auto command = QSharedPointer<phone::Hold>::create();
    command->setChannel(channel);
    return command;
}

// Counts how often it is asked; answers as told.
class CountingListener : public util::cmd::ICommandListener
{
public:
    CountingListener(bool answer, int *asked) : m_answer(answer), m_asked(asked) {}
    bool canHandle(const CommandPtr &) override
    {
        ++*m_asked;
        return m_answer;
    }
    void handle(const CommandPtr &) override {}

private:
    bool m_answer;
    int *m_asked;
};

// A command of another class that borrows the key of phone::Hold.
class Impostor : public Command
{
public:
    Impostor() : Command(QStringLiteral("phone"), QStringLiteral("Hold")) {}
};

class Sender : public QObject
{
    Q_OBJECT
signals:
    void commandReceived(CommandPtr command);
};

} // namespace

class TstCommandDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void everyMatchingListenerRunsInOrder()
    {
        CommandDispatcher dispatcher;
        QStringList calls;
        dispatcher.addListener(new CommandListener<phone::Hold>(
                [&](const phone::Hold &command) { calls << QStringLiteral("first ") + command.channel(); }));
        dispatcher.addListener(new CommandListener<phone::Transfer>(
                [&](const phone::Transfer &) { calls << QStringLiteral("transfer"); }));
        dispatcher.addListener(new CommandListener<phone::Hold>(
                [&](const phone::Hold &command) { calls << QStringLiteral("second ") + command.channel(); }));

        QVERIFY(dispatcher.canHandle(hold()));
        dispatcher.handle(hold(QStringLiteral("SIP/1")));
        QCOMPARE(calls, QStringList({QStringLiteral("first SIP/1"), QStringLiteral("second SIP/1")}));
    }

    void keysDifferInTheirNamespace()
    {
        CommandDispatcher dispatcher;
        int runs = 0;
        dispatcher.addListener(new CommandListener<phone::Transfer>([&](const phone::Transfer &) { ++runs; }));
        const CommandPtr other(new base::Transfer);
        QVERIFY(!dispatcher.canHandle(other));
        dispatcher.handle(other);
        QCOMPARE(runs, 0);
        dispatcher.handle(CommandPtr(new phone::Transfer));
        QCOMPARE(runs, 1);
    }

    void emptyDispatcherTakesNothing()
    {
        CommandDispatcher dispatcher;
        QVERIFY(!dispatcher.canHandle(hold()));
        QVERIFY(!dispatcher.canHandle(CommandPtr()));
        dispatcher.handle(hold());
        dispatcher.handle(CommandPtr());
    }

    void canHandleStopsAtFirstTaker()
    {
        CommandDispatcher dispatcher;
        int asked = 0;
        dispatcher.addListener(new CountingListener(false, &asked));
        dispatcher.addListener(new CountingListener(true, &asked));
        dispatcher.addListener(new CountingListener(true, &asked));
        QVERIFY(dispatcher.canHandle(hold()));
        QCOMPARE(asked, 2);
    }

    void listenerWithoutHandlerOnlyAnswers()
    {
        CommandDispatcher dispatcher;
        dispatcher.addListener(new CommandListener<phone::Hold>());
        QVERIFY(dispatcher.canHandle(hold()));
        dispatcher.handle(hold());
    }

    // Matching is by key; a command of another class with the same key is
    // taken but never handed to a handler that expects the listener's class.
    void sameKeyOtherClassIsNotCast()
    {
        CommandListener<phone::Hold> listener([](const phone::Hold &) { QFAIL("handler ran for another class"); });
        const CommandPtr impostor(new Impostor);
        QVERIFY(listener.canHandle(impostor));
        listener.handle(impostor);
        QCOMPARE(listener.key(), QStringLiteral("phone.Hold"));
    }

    void dispatcherNestsAsListener()
    {
        auto *inner = new CommandDispatcher;
        int runs = 0;
        inner->addListener(new CommandListener<phone::Hold>([&](const phone::Hold &) { ++runs; }));
        CommandDispatcher outer;
        outer.addListener(inner);
        QVERIFY(outer.canHandle(hold()));
        QVERIFY(!outer.canHandle(CommandPtr(new phone::Transfer)));
        outer.handle(hold());
        QCOMPARE(runs, 1);
    }

    // A listener added while a command is offered is first offered the next
    // one; the walk in progress is not disturbed.
    void listenerAddedDuringDispatch()
    {
        CommandDispatcher dispatcher;
        int lateRuns = 0;
        int earlyRuns = 0;
        dispatcher.addListener(new CommandListener<phone::Hold>([&](const phone::Hold &) {
            if (++earlyRuns == 1) {
                dispatcher.addListener(new CommandListener<phone::Hold>([&](const phone::Hold &) { ++lateRuns; }));
            }
        }));
        dispatcher.handle(hold());
        QCOMPARE(lateRuns, 0);
        dispatcher.handle(hold());
        QCOMPARE(earlyRuns, 2);
        QCOMPARE(lateRuns, 1);
    }

    void handleIsASlot()
    {
        Sender sender;
        CommandDispatcher dispatcher;
        int runs = 0;
        dispatcher.addListener(new CommandListener<phone::Hold>([&](const phone::Hold &) { ++runs; }));
        QVERIFY(connect(&sender, &Sender::commandReceived, &dispatcher, &CommandDispatcher::handle));
        emit sender.commandReceived(hold());
        QCOMPARE(runs, 1);
    }
};

QTEST_GUILESS_MAIN(TstCommandDispatcher)
#include "tst_commanddispatcher.moc"
