// The action list and its two sorted views: favourite, second action, menu
// rows and the actions that run at one point of a call.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "data/actions/urlaction.h"
#include "ui/actions/actionlist.h"
#include "ui/actions/actionslistproxymodel.h"

using data::Action;
using data::ActionPtr;
using ui::ActionList;
using ui::ActionsListProxyModel;

namespace {

// "A:fe" is action A with the favourite flag and enabled; the letters after
// the colon are the flags that are set: f favourite, e enabled, i internal,
// x external, t team; then optional digits: state mode and direction.
ActionPtr actionOf(const QString &description, int order)
{
    const QString name = description.section(u':', 0, 0);
    const QString flags = description.section(u':', 1);
    // Letters are dropped before counting, so digits are found by their place among the digits:
    // "ei10" leaves "10", which is state mode 1 and direction 0. A description without digits
    // falls back to mode 0 and direction 2.
    const auto digit = [&flags](int index, int fallback) {
        const QString digits = QString(flags).remove(QRegularExpression(QStringLiteral("[^0-9]")));
        return index < digits.size() ? digits.at(index).digitValue() : fallback;
    };
    // The order becomes the timestamp, 1000 + order in milliseconds, so a smaller order means an
    // older action. Flags are looked up behind the colon only: the t in the name "Ext" does not
    // make it a team action.
    return ActionPtr(new data::UrlAction(name, Action::OpenInNew, flags.contains(u'i'), flags.contains(u'x'),
                                         flags.contains(u't'), digit(0, 0), digit(1, 2), flags.contains(u'e'),
                                         flags.contains(u'f'), QStringLiteral("http://a.example"),
                                         QDateTime::fromMSecsSinceEpoch(1000 + order, Qt::UTC), nullptr));
}

QString names(const QList<ActionPtr> &actions)
{
    QStringList result;
    for (const ActionPtr &action : actions)
        result << action->name();
    return result.join(u',');
}

// Reads the rows as a view would, through the model's own display role and not Qt::DisplayRole,
// for which the list returns nothing. The order is that of the given model, so a proxy shows its
// sorting and filtering here.
QString rows(const QAbstractItemModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data(ActionList::DisplayRole).toString();
    return result.join(u',');
}

} // namespace

// Every test builds its own list, so the tests share no state and can run in any order. The model
// testers check the signals and indexes of list and proxies while the actions come and go.
class TstActionList : public QObject
{
    Q_OBJECT

    // Actions are added in the given order but get timestamps that put the
    // last one first, so list order and sorted order differ.
    static void fill(ActionList &list, const QStringList &specs)
    {
        // Three specs get the timestamps 1003, 1002 and 1001. The true adds them as restored
        // actions, which leaves the favourite flags as the spec has them; with false the first
        // action of an empty list would be flagged.
        for (int i = 0; i < specs.size(); ++i)
            list.addAction(actionOf(specs.at(i), int(specs.size() - i)), true);
    }

private slots:
    void favoriteSecondAndMenu_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("favorite");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("menu"); // sorted oldest first

        QTest::newRow("empty") << QStringList{} << ""
                               << ""
                               << "";
        QTest::newRow("one") << QStringList{"A:fe"} << "A"
                             << ""
                             << "";
        QTest::newRow("favourite and one more") << QStringList{"A:fe", "B:e"} << "A"
                                                << "B"
                                                << "B";
        // A second action exists only while exactly two are enabled. With three there is no single
        // other one, so B and C are left to the menu.
        QTest::newRow("three enabled: no second") << QStringList{"A:fe", "B:e", "C:e"} << "A"
                                                  << ""
                                                  << "C,B";
        // The favourite falls to B, the first enabled action in list order, not in sorted order. B
        // has no flag of its own and therefore stays in the menu, unlike a flagged favourite.
        QTest::newRow("flag on a disabled action is ignored") << QStringList{"A:f", "B:e", "C:e"} << "B"
                                                              << "C"
                                                              << "C,B";
        QTest::newRow("no flag: first enabled") << QStringList{"A:", "B:e", "C:"} << "B"
                                                << ""
                                                << "B";
        QTest::newRow("nothing enabled") << QStringList{"A:f", "B:"} << ""
                                         << ""
                                         << "";
        // The flag wins over the position: A is enabled and comes first, but is only the second
        // action.
        QTest::newRow("flagged later in the list") << QStringList{"A:e", "B:fe"} << "B"
                                                   << "A"
                                                   << "A";
    }

    void favoriteSecondAndMenu()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, favorite);
        QFETCH(QString, second);
        QFETCH(QString, menu);

        ActionList list;
        ActionsListProxyModel all;
        ActionsListProxyModel menuModel;
        QAbstractItemModelTester listTester(&list);
        QAbstractItemModelTester allTester(&all);
        QAbstractItemModelTester menuTester(&menuModel);
        // The proxies are connected while the list is still empty, so each action reaches them as
        // a row insertion and has to be filtered and sorted on arrival.
        all.setSourceModel(&list);
        menuModel.setSourceModel(&list);
        menuModel.setFilterType(1);
        all.sort(0);
        fill(list, actions);

        // Without an enabled action both getters return null, which is compared as an empty name.
        QCOMPARE(list.favoriteAction() ? list.favoriteAction()->name() : QString(), favorite);
        QCOMPARE(list.secondAction() ? list.secondAction()->name() : QString(), second);
        QCOMPARE(rows(menuModel), menu);
        // The unfiltered view also holds the disabled actions. As fill() makes the last action the
        // oldest, its expected order is the given one turned round.
        QStringList reversed;
        for (const QString &description : actions)
            reversed.prepend(description.section(u':', 0, 0));
        QCOMPARE(rows(all), reversed.join(u','));
    }

    void matchingActions_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("call"); // kinds i/x/t, then state mode, then o for outbound
        QTest::addColumn<QString>("matching");

        // In the two digits the first is the state mode, 0 ringing and 1 accepted, and the second
        // the direction, 0 inbound, 1 outbound and 2 both. "Out:ei11" thus runs for accepted
        // outbound internal calls. "Off" lacks the e and must appear in no result.
        const QStringList set{"Both:ei12", "In:ei10", "Ext:ex12", "Off:i12", "Ring:ei02", "Out:ei11", "Team:et12"};
        QTest::newRow("internal outbound accepted") << set << "i1o"
                                                    << "Both,Out";
        QTest::newRow("internal inbound accepted") << set << "i1"
                                                   << "Both,In";
        QTest::newRow("external") << set << "x1o"
                                  << "Ext";
        QTest::newRow("team") << set << "t1"
                              << "Team";
        // Two kinds at once are alternatives: an action for internal calls is enough. Ext is left
        // out because of its state mode.
        QTest::newRow("ringing") << set << "ix0"
                                 << "Ring";
        QTest::newRow("no kind given") << set << "1"
                                       << "";
        // An action with none of the three kinds set is started by hand only, even if the call is
        // of every kind.
        QTest::newRow("manual action never") << QStringList{"Manual:e12"} << "ixt1"
                                             << "";
    }

    void matchingActions()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, call);
        QFETCH(QString, matching);
        ActionList list;
        fill(list, actions);
        const int stateMode = QString(call).remove(QRegularExpression(QStringLiteral("[^0-9]"))).toInt();
        // The matches come in list order, so "Both,Out" and not the reverse, which the timestamps
        // would give.
        QCOMPARE(names(list.matchingActions(call.contains(u'i'), call.contains(u'x'), call.contains(u't'), stateMode,
                                            call.contains(u'o'))),
                 matching);
    }

    void addRemoveAndClear()
    {
        ActionList list;
        QAbstractItemModelTester tester(&list);
        QSignalSpy size(&list, &ActionList::sizeChanged);
        // Clearing an empty list changes nothing and must not report a size change.
        list.clear();
        QCOMPARE(size.count(), 0);

        const ActionPtr restored = actionOf(QStringLiteral("R:e"), 1);
        list.addAction(restored, true);
        QVERIFY(!restored->favorite());
        list.clear();

        const ActionPtr first = actionOf(QStringLiteral("A:e"), 1);
        const ActionPtr second = actionOf(QStringLiteral("B:e"), 2);
        // Added as new, not restored: the first action in an empty list becomes the favourite, the
        // next one does not.
        list.addAction(first, false);
        list.addAction(second, false);
        QVERIFY(first->favorite());
        QVERIFY(!second->favorite());
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.enabledSize(), 2);
        QCOMPARE(list.findAction(second->id()), second);

        const int before = int(size.count());
        // An unknown id is ignored without a signal.
        list.removeAction(QUuid::createUuid());
        QCOMPARE(size.count(), before);
        // A QPointer does not keep the action alive but turns null if it is deleted. The shared
        // pointer above still owns it, so the removal may only drop the list's own reference.
        QPointer<Action> watched = first.data();
        list.removeAction(first->id());
        QCOMPARE(size.count(), before + 1);
        QCOMPARE(names(list.actions()), QStringLiteral("B"));
        QVERIFY(watched); // still held here
        QCOMPARE(list.index(0).data(ActionList::ActionRole).value<Action *>(), second.data());
        // One row is left, so index 1 is invalid and yields no data.
        QVERIFY(!list.index(1).data(ActionList::ActionRole).isValid());
        QVERIFY(!list.index(0).data(Qt::DisplayRole).isValid());
    }
};

QTEST_GUILESS_MAIN(TstActionList)
#include "tst_actionlist.moc"
