// The recent redirection targets: what joins the history, in which order,
// and how the phone state of the user feeds it.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "data/phonestate.h"
#include "ui/telephony/redirectioncontroller.h"

// Qt Test runs the private slots in declaration order, and they all share one fixture and one
// controller. A test therefore begins with setHistory(), which replaces whatever an earlier row or
// test left in the history.
class TstRedirectionController : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    ui::RedirectionController *m_controller = nullptr;

    data::Account *account() const { return m_fixture->account(); }
    QStringList history() const { return m_controller->redirectionHistory()->stringList(); }
    QStringList stored() const { return m_fixture->settings()->stringList(QStringLiteral("redirection~history")); }
    // Puts a known list into the settings behind the controller's back, then makes the controller
    // read it.
    void setHistory(const QStringList &list)
    {
        m_fixture->settings()->setStringList(QStringLiteral("redirection~history"), list);
        // Every change to a ready store reloads the stored history.
        account()->setStoreState(data::Account::StoreMigrating);
        // Passing through StoreMigrating makes StoreReady a change even when the store was ready
        // before.
        account()->setStoreState(data::Account::StoreReady);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path(), UiFixture::Core);
        m_fixture->start();
        m_controller = m_fixture->addLate(new ui::RedirectionController(), 100);
    }

    // m_dir is a member and is destroyed later, so its directory still exists while the fixture
    // goes down.
    void cleanupTestCase() { delete m_fixture; }

    void addingANumber_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first") << QStringList{} << "0301234" << QStringList{"0301234"};
        QTest::newRow("six at most") << QStringList{"A", "B", "C", "D", "E", "F"} << "G"
                                     << QStringList{"G", "A", "B", "C", "D", "E"};
        QTest::newRow("a reused number moves to the head")
                << QStringList{"A", "B", "C"} << "B" << QStringList{"B", "A", "C"};
        // The list stays equal, but the changed signal is still expected once, because only an
        // empty number is silent.
        QTest::newRow("the head again") << QStringList{"A", "B"} << "A" << QStringList{"A", "B"};
        // Taking out C leaves A A B D E F G. With C in front and the cut to six entries, that
        // gives C A A B D E, so F and G drop and the second A survives.
        QTest::newRow("a long stored list is cut, other repeats stay")
                << QStringList{"A", "A", "B", "C", "D", "E", "F", "G"} << "C"
                << QStringList{"C", "A", "A", "B", "D", "E"};
        QTest::newRow("an empty number changes nothing") << QStringList{"A"} << "" << QStringList{"A"};
    }
    void addingANumber()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, number);
        QFETCH(QStringList, after);
        setHistory(before);
        QCOMPARE(history(), before);
        // Created after setHistory(), so the signal of the reload is not counted.
        QSignalSpy changed(m_controller, &ui::RedirectionController::redirectionHistoryChanged);
        m_controller->addNumberInHistory(number);
        QCOMPARE(history(), after);
        QCOMPARE(stored(), after);
        QCOMPARE(changed.size(), number.isEmpty() ? 0 : 1);
    }

    void thePhoneStateFeedsTheHistory()
    {
        setHistory({QStringLiteral("A")});
        // Before the first replacement of the phone state nothing is heard.
        account()->phoneStatePtr()->setRedirection(QStringLiteral("early"));
        QCOMPARE(history(), QStringList{"A"});

        auto state = data::PhoneStatePtr::create();
        account()->setPhoneState(state);
        QSignalSpy changed(m_controller, &ui::RedirectionController::redirectionHistoryChanged);
        state->setRedirection(QStringLiteral("0301234"));
        QCOMPARE(history(), (QStringList{"0301234", "A"}));
        QCOMPARE(m_controller->recentRedirectionIndex(), 0);
        state->setRedirection(QStringLiteral("A"));
        // A stood at position 1 and moved to the head when it became the target, so the index is 0
        // again.
        QCOMPARE(m_controller->recentRedirectionIndex(), 0);
        QCOMPARE(history(), (QStringList{"A", "0301234"}));
        QCOMPARE(changed.size(), 2);

        // Removing the redirection keeps the history.
        state->setRedirection(QString());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(history(), (QStringList{"A", "0301234"}));
        // With no redirection set there is no current entry, which reads as -1 although the list
        // is not empty.
        QCOMPARE(m_controller->recentRedirectionIndex(), -1);
    }
};

QTEST_MAIN(TstRedirectionController)
#include "tst_redirectioncontroller.moc"
