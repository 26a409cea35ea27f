/*
 * Checks a list model of QObject pointers: row changes, roles, searches, signals, and what a row
 * becomes when its object dies. Most objects come from a pool that outlives the models, since the
 * models are locals of a slot and the pool is emptied after the slot returns. Slots that delete
 * objects themselves allocate them outside the pool. In several slots an attached model tester
 * follows the changes and turns a broken model contract into a test failure.
 */
#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

#include "util/qobjectlistmodel.h"

class TestQObjectListModel : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QObject>> m_pool;

    // The pool owns the object, so callers must not delete it; the pointer holds until cleanup().
    QObject *make(const QString &name)
    {
        m_pool.push_back(std::make_unique<QObject>());
        m_pool.back()->setObjectName(name);
        return m_pool.back().get();
    }

    // Each call makes new objects but restarts the names at o0, so two lists of equal length
    // differ in pointers and not in names.
    QList<QObject *> makeList(int n)
    {
        QList<QObject *> list;
        for (int i = 0; i < n; ++i)
            list << make(QStringLiteral("o%1").arg(i));
        return list;
    }

    static QStringList names(const QObjectListModel &model)
    {
        QStringList out;
        for (int i = 0; i < model.rowCount(); ++i)
            out << model.data(model.index(i, 0)).toString();
        return out;
    }

private slots:
    // Qt Test calls this after each test function, and after each data row of indexOf().
    void cleanup() { m_pool.clear(); }

    void passesModelTesterThroughEveryChange()
    {
        QObjectListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&model, &QObjectListModel::countChanged);

        model.append(make(QStringLiteral("a")));
        model.append(QList<QObject *>{make(QStringLiteral("b")), make(QStringLiteral("c"))});
        // An empty append must stay silent: the other four calls account for the four countChanged
        // signals.
        model.append(QList<QObject *>{});
        model.insert(0, make(QStringLiteral("z")));
        model.insert(2, QList<QObject *>{make(QStringLiteral("x")), make(QStringLiteral("y"))});
        QCOMPARE(names(model), (QStringList{"z", "a", "x", "y", "b", "c"}));
        QCOMPARE(count.size(), 4);

        model.replace(1, make(QStringLiteral("A")));
        // The second argument is the row the object ends up in: z, A, x, y, b, c becomes A, x, y,
        // z, b, c, and moving 4 to 1 then puts b right after A.
        model.move(0, 3);
        model.move(4, 1);
        QCOMPARE(names(model), (QStringList{"A", "b", "x", "y", "z", "c"}));
        QCOMPARE(count.size(), 4);

        // The arguments are row and count: b and x go, leaving A, y, z, c. The later count of 0
        // removes nothing.
        model.removeAt(1, 2);
        QCOMPARE(model.takeAt(0)->objectName(), QStringLiteral("A"));
        model.removeAt(0, 0);
        QCOMPARE(names(model), (QStringList{"y", "z", "c"}));

        model.setObjectList(makeList(3));
        model.setObjectList({});
        model.setObjectList(makeList(2));
        model.reset();
        model.clear();
        model.clear();
        QCOMPARE(model.count(), 0);
    }

    void dataAndRoles()
    {
        QObject *a = make(QStringLiteral("alpha"));
        QObjectListModel model(QList<QObject *>{a});
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("alpha"));
        // 257 is Qt::UserRole + 1, the role named "object". It yields the pointer itself, while
        // the display role yields the objectName.
        QCOMPARE(model.data(model.index(0, 0), 257).value<QObject *>(), a);
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
        QVERIFY(!model.dataByRole(-1, 257).isValid());
        QVERIFY(!model.dataByRole(1, 257).isValid());
        QCOMPARE(model.dataByRole(0, 257).value<QObject *>(), a);
        QCOMPARE(model.roleNames().value(257), QByteArray("object"));
        QCOMPARE(model.roleNames().value(Qt::DisplayRole), QByteArray("display"));
        QCOMPARE(model.property("count").toInt(), 1);
        QVERIFY(model.contains(a));
        QCOMPARE(model.objectList(), QList<QObject *>{a});

        QObjectListModel copy(model, nullptr);
        QCOMPARE(copy.objectList(), QList<QObject *>{a});
    }

    void indexOf_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("expected");
        // With five rows a start of -2 means row 3: target 1 lies before it and gives -1, target 4
        // is found. A start of -9 would be row -4 and is raised to 0. A start of 5 is one past the
        // last row and finds nothing.
        QTest::newRow("from start") << 3 << 0 << 3;
        QTest::newRow("negative from counts from the end") << 1 << -2 << -1;
        QTest::newRow("negative from finds in the tail") << 4 << -2 << 4;
        QTest::newRow("very negative from starts at 0") << 0 << -9 << 0;
        QTest::newRow("from at the end") << 4 << 5 << -1;
        QTest::newRow("past the target") << 2 << 3 << -1;
    }

    void indexOf()
    {
        QFETCH(int, target);
        QFETCH(int, from);
        const QList<QObject *> list = makeList(5);
        QObjectListModel model(list);
        QTEST(model.indexOf(list.at(target), from), "expected");
    }

    void clearResetsBeforeDeleting()
    {
        QObjectListModel empty;
        QSignalSpy emptyReset(&empty, &QAbstractItemModel::modelReset);
        QSignalSpy emptyCount(&empty, &QObjectListModel::countChanged);
        empty.clear(true);
        QCOMPARE(emptyReset.size() + emptyCount.size(), 0);

        auto *a = new QObject;
        auto *b = new QObject(a); // deleted with a; must not be deleted twice
        QPointer<QObject> ga(a), gb(b);
        QObjectListModel model(QList<QObject *>{a, b});
        bool aliveAtCount = false;
        // Runs inside clear(true) and records whether both objects still exist when listeners hear
        // of the change. The QPointers turn null on deletion, so they can be read here whichever
        // comes first.
        connect(&model, &QObjectListModel::countChanged, this, [&] { aliveAtCount = !ga.isNull() && !gb.isNull(); });
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.clear(true);
        QCOMPARE(reset.size(), 1);
        QVERIFY(aliveAtCount);
        QVERIFY(ga.isNull());
        QVERIFY(gb.isNull());
    }

    void setObjectListReportsOnlyValidRanges()
    {
        QObjectListModel model(makeList(3));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy count(&model, &QObjectListModel::countChanged);
        model.setObjectList(makeList(3));
        QCOMPARE(count.size(), 0);
        // Equal lengths give one dataChanged over rows 0 to 2 and no countChanged. An empty list
        // has no valid row to name, so the second call may send countChanged only.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);

        model.setObjectList({});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(count.size(), 1);
    }

    void moveToSameRowDoesNothing()
    {
        QObjectListModel model(makeList(4));
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        model.move(2, 2);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(names(model), (QStringList{"o0", "o1", "o2", "o3"}));
    }

    void watchedObjectAddedTwiceLosesBothRows()
    {
        QObjectListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Has to come before append(), because only rows added while this is on are watched.
        model.setRemoveOnDestroyed(true);
        auto *dying = new QObject;
        QObject *other = make(QStringLiteral("other"));
        model.append(dying);
        model.append(other);
        model.append(dying);
        QSignalSpy count(&model, &QObjectListModel::countChanged);
        delete dying;
        // One signal for each removed row: rows 0 and 2 go, and the row between them stays.
        QCOMPARE(count.size(), 2);
        QCOMPARE(model.objectList(), QList<QObject *>{other});
    }

    void watchingSwitchedOnLaterLeavesEarlierRows()
    {
        QObjectListModel model;
        auto *early = new QObject;
        model.append(early);
        model.setRemoveOnDestroyed(true);
        delete early;
        // The row stays because it was added before watching was on, and its dead object reads as
        // null instead of a dangling pointer.
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.at(0), nullptr);
    }

    void unwatchedDestroyedObjectReadsAsNull()
    {
        QObjectListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto *gone = new QObject;
        gone->setObjectName(QStringLiteral("gone"));
        model.append(gone);
        delete gone;
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.at(0), nullptr);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString());
        QCOMPARE(model.data(model.index(0, 0), 257).value<QObject *>(), nullptr);
        // A dead object's row matches null, so a search for null finds row 0.
        QCOMPARE(model.indexOf(nullptr), 0);
    }

    void takenObjectIsNoLongerWatched()
    {
        QObjectListModel model;
        model.setRemoveOnDestroyed(true);
        auto *a = new QObject;
        QObject *b = make(QStringLiteral("b"));
        model.append(a);
        model.append(b);
        // takeAt() hands the object back and ends the watching, so the delete below must neither
        // signal nor touch the remaining row.
        QCOMPARE(model.takeAt(0), a);
        QSignalSpy count(&model, &QObjectListModel::countChanged);
        delete a;
        QCOMPARE(count.size(), 0);
        QCOMPARE(model.count(), 1);
    }

    void rowsOutsideTheListAreIgnored()
    {
        QObjectListModel model(makeList(2));
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.at(5), nullptr);
        QCOMPARE(model.takeAt(-1), nullptr);
        // The count is cut to the rows that exist, so only o1 goes. The three calls after it name
        // a row or destination outside the one-row list and change nothing.
        model.removeAt(1, 5);
        model.replace(7, make(QStringLiteral("x")));
        model.insert(9, make(QStringLiteral("y")));
        model.move(0, 4);
        QCOMPARE(names(model), QStringList{"o0"});
    }
};

QTEST_GUILESS_MAIN(TestQObjectListModel)
#include "tst_qobjectlistmodel.moc"
