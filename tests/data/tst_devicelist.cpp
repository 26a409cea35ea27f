/*
 * Checks that a device list rebuilt from a new set of devices agrees with its model, its lookups
 * and its paired device. Devices are made from bare location entries, handed to rebuild(), then
 * read back both from the list and through the model's DeviceRole, so a mismatch between the two
 * shows. Where signals are counted, the spies are attached before the first rebuild(), since they
 * record only what is emitted afterwards.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "data/devicelist.h"

using data::DevicePtr;

namespace {

// Each call makes a new device object, even for a name already used. The tests leave paired at
// false, so a current paired device can't come from this flag.
DevicePtr makeDevice(const QString &name, int id, bool paired = false)
{
    vx::cmd::location::DeviceEntry entry;
    entry.phonedevice().setName(name);
    entry.phonedevice().setId(id);
    entry.phonedevice().setType(QStringLiteral("Integrated External Phone"));
    entry.phonedevice().setPaired(paired);
    return DevicePtr::create(entry);
}

QStringList modelNames(const data::DeviceListModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->data(model->index(row), data::DeviceListModel::DeviceRole)
                             .value<QObject *>()->property("name").toString());
    return names;
}

} // namespace

// The device list follows the devices of the current locations; its model
// shows the same devices in the same order.
class TstDeviceList : public QObject
{
    Q_OBJECT

private slots:
    void rebuildAppendsNewAndDropsGoneDevices()
    {
        data::DeviceList list;
        QAbstractItemModelTester tester(list.deviceListModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&list, &data::DeviceList::listChanged);
        QSignalSpy inserted(list.deviceListModel(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(list.deviceListModel(), &QAbstractItemModel::rowsRemoved);

        const DevicePtr a = makeDevice(QStringLiteral("a"), 1);
        const DevicePtr b = makeDevice(QStringLiteral("b"), 2);
        const DevicePtr c = makeDevice(QStringLiteral("c"), 3);
        const DevicePtr d = makeDevice(QStringLiteral("d"), 4);
        list.rebuild({a, b, c, d});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(modelNames(list.deviceListModel()), (QStringList{"a", "b", "c", "d"}));

        // The same objects: nothing inserted or removed, listChanged all the same.
        inserted.clear();
        list.rebuild({a, b, c, d});
        QCOMPARE(changed.size(), 2);
        QCOMPARE(inserted.size(), 0);

        // Two neighbours leave, a new one (even with an old name) joins at the end.
        const DevicePtr b2 = makeDevice(QStringLiteral("b"), 5);
        list.rebuild({a, d, b2});
        // b and c sat in rows 1 and 2, yet two signals are expected: one for each row, not one for
        // the range. The spy was not cleared, so the earlier rebuilds must have removed nothing.
        QCOMPARE(removed.size(), 2);
        // The names alone can't tell b2 from the dropped b, so the devices themselves are compared
        // first.
        QCOMPARE(list.devices(), (QList<DevicePtr>{a, d, b2}));
        QCOMPARE(modelNames(list.deviceListModel()), (QStringList{"a", "d", "b"}));
        QCOMPARE(list.size(), 3);
    }

    void lookupByNameThenId()
    {
        data::DeviceList list;
        const DevicePtr named = makeDevice(QStringLiteral("7"), 1);
        const DevicePtr numbered = makeDevice(QStringLiteral("desk"), 7);
        // Row 0 has the id 7, row 1 the name 7. Looking up 7 must give row 0, so a row is tested
        // for both before the next one; a search through all names first would give row 1.
        list.rebuild({numbered, named});
        // The first row whose name or id matches.
        QCOMPARE(list.deviceListModel()->deviceByName(QStringLiteral("7")), numbered);
        QCOMPARE(list.deviceListModel()->deviceByName(QStringLiteral("desk")), numbered);
        QCOMPARE(list.deviceListModel()->deviceByName(QStringLiteral("1")), named);
        QVERIFY(!list.deviceListModel()->deviceByName(QStringLiteral("none")));
    }

    void currentPairedDeviceFollowsTheStoredId_data()
    {
        QTest::addColumn<int>("pairedId");
        QTest::addColumn<QString>("expected");
        // The list below holds a device whose id is 0, which a plain comparison with the stored 0
        // would find.
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("second") << 2 << QStringLiteral("b");
        QTest::newRow("unknown") << 9 << QString();
    }

    void currentPairedDeviceFollowsTheStoredId()
    {
        QFETCH(int, pairedId);
        QFETCH(QString, expected);
        data::DeviceList list;
        // A device id of 0 never stands for this client.
        const DevicePtr zero = makeDevice(QStringLiteral("zero"), 0);
        const DevicePtr a = makeDevice(QStringLiteral("a"), 1);
        const DevicePtr b = makeDevice(QStringLiteral("b"), 2);
        // The id is stored while the list is still empty, so it has to be matched against devices
        // that arrive later.
        list.setCurrentPairedDeviceId(pairedId);
        list.rebuild({zero, a, b});
        const DevicePtr current = list.currentPairedDevice();
        QCOMPARE(current ? current->name() : QString(), expected);
        QCOMPARE(b->isCurrentPairedDevice(), pairedId == 2);
        QVERIFY(!zero->isCurrentPairedDevice());
    }
};

QTEST_GUILESS_MAIN(TstDeviceList)
#include "tst_devicelist.moc"
