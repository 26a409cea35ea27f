/*
 * Exercises the model in which a user ticks labels for a phonebook entry and edits their values.
 * reset() merges the list of available labels with those an entry carries, isValid() judges the
 * edits, and syncBack() writes the ticked ones into the entry's list. The helpers turn models and
 * lists into short strings, so that a whole state is compared at once.
 */
#include <QSignalSpy>
#include <QTest>

#include "data/label.h"
#include "ui/phonebooks/assignlabellistmodel.h"

using data::Label;
using data::LabelListModel;
using ui::AssignLabel;
using ui::AssignLabelListModel;

namespace {

// The number ends up in the path, so 1 becomes labels/label-1, and id() later gives 1 again.
data::LabelPtr label(int id, const char *displayName, const char *value = "", bool visible = true)
{
    return Label::create(QStringLiteral("labels/label-%1").arg(id), QString::fromLatin1(displayName),
                         QString::fromLatin1(value), 1, visible);
}

// Writes a row as name, tick and value: Region+=south is ticked with the value south, Tier-= is
// unticked and empty.
QStringList rows(const AssignLabelListModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row) {
        const AssignLabel *l = model.labelAt(row).data();
        result << QStringLiteral("%1%2=%3").arg(l->displayName(), l->assigned() ? "+" : "-", l->value());
    }
    return result;
}

QStringList labelsOf(const LabelListModel &list)
{
    QStringList result;
    for (const data::LabelPtr &l : list.labels())
        result << QStringLiteral("%1=%2").arg(l->displayName(), l->value());
    return result;
}

} // namespace

class TestAssignLabelListModel : public QObject
{
    Q_OBJECT

private:
    // The labels on offer. init() refills it before each test function and data row, so a test may
    // rely on Region, Secret and Tier in this order.
    LabelListModel m_all;

private slots:
    void init()
    {
        m_all.clear();
        m_all.addLabel(label(1, "Region", "north"));
        m_all.addLabel(label(2, "Secret", "", false));
        m_all.addLabel(label(3, "Tier", "gold"));
    }

    void reset_data()
    {
        QTest::addColumn<bool>("manager");
        QTest::addColumn<QStringList>("expected");
        // Region shows the entry's south, not the north on offer. Tier is not carried, so it is
        // unticked and its gold does not appear.
        QTest::newRow("hidden labels only for phonebook managers") << false << QStringList{"Region+=south", "Tier-="};
        QTest::newRow("a phonebook manager sees them all")
                << true << QStringList{"Region+=south", "Secret-=", "Tier-="};
    }

    void reset()
    {
        QFETCH(bool, manager);
        QFETCH(QStringList, expected);
        LabelListModel carried;
        carried.addLabel(label(1, "Region", "south"));
        AssignLabelListModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.reset(&m_all, &carried, manager);
        QCOMPARE(rows(model), expected);
        QCOMPARE(resets.count(), 1);
        // A second reset clears first.
        model.reset(&m_all, nullptr, manager);
        // One reset from the first fill, then two more: clearing the filled model signals once and
        // filling it again once.
        QCOMPARE(resets.count(), 3);
        // Region was ticked before; with no carried list the tick must be gone.
        QCOMPARE(model.labelAt(0)->assigned(), false);
    }

    void onlyHiddenLabelsLeaveTheModelEmpty()
    {
        LabelListModel hidden;
        hidden.addLabel(label(2, "Secret", "", false));
        AssignLabelListModel model;
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.reset(&hidden, nullptr, false);
        QCOMPARE(model.rowCount(), 0);
        // Nothing to clear and nothing visible to add, so no reset is signalled.
        QCOMPARE(resets.count(), 0);
        model.reset(&m_all, nullptr, false);
        model.reset(&hidden, nullptr, false);
        // One from filling with m_all and one from clearing it; the hidden list adds none.
        QCOMPARE(resets.count(), 2);
    }

    void validAndSyncBack()
    {
        LabelListModel entry;
        entry.addLabel(label(1, "Region", "south"));
        entry.addLabel(label(3, "Tier", "gold"));
        AssignLabelListModel model;
        model.reset(&m_all, &entry, false);
        QVERIFY(model.isValid());
        model.labelAt(1)->setAssigned(false);
        // Region is still ticked, so its empty value is what makes the model invalid.
        model.labelAt(0)->setValue(QString());
        QVERIFY(!model.isValid());
        // A single space counts as a value; the check does not trim.
        model.labelAt(0)->setValue(QStringLiteral(" "));
        QVERIFY(model.isValid());
        model.labelAt(0)->setValue(QStringLiteral("east"));

        model.syncBack(&entry);
        // Tier was unticked and leaves the entry, while Region takes the edited value.
        QCOMPARE(labelsOf(entry), QStringList{"Region=east"});
        // The written label keeps its id, so it still refers to the same label.
        QCOMPARE(entry.labels().constFirst()->id(), 1);
        // A null target is accepted and ignored.
        model.syncBack(nullptr);

        // A ticked label without a value is not written.
        model.labelAt(1)->setValue(QString());
        model.labelAt(1)->setAssigned(true);
        model.syncBack(&entry);
        QCOMPARE(labelsOf(entry), QStringList{"Region=east"});
    }

    void settersAlwaysSignal()
    {
        AssignLabel label;
        QSignalSpy assigned(&label, &AssignLabel::assignedChanged);
        label.setAssigned(false);
        label.setAssigned(false);
        // The second call changes nothing and still signals, so listeners cannot take the signal
        // as proof of a change.
        QCOMPARE(assigned.count(), 2);
    }

    void rowsAndRoles()
    {
        AssignLabelListModel model;
        model.reset(&m_all, nullptr, true);
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "label"}}));
        QCOMPARE(model.index(0, 0).data(257).value<ui::AssignLabelQmlProxy>().item(), model.labelAt(0).data());
        // An unknown role and a row beyond the three present both yield a valid variant holding an
        // empty proxy, not an invalid variant. Callers can unwrap the proxy first and then test
        // its item.
        for (const QVariant &empty :
             {model.index(0, 0).data(258), model.data(model.index(0, 0).siblingAtRow(7), 257)}) {
            QVERIFY(empty.isValid());
            QVERIFY(!empty.value<ui::AssignLabelQmlProxy>().item());
        }
    }
};

// Models and labels need no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestAssignLabelListModel)
#include "tst_assignlabellistmodel.moc"
