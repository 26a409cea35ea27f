/*
 * Checks the audio device list model and its sorting, filtering proxy with hand-made devices, so
 * no sound hardware or server takes part. Small helpers build devices and flatten a model into its
 * captions, which lets a test compare the whole row order at once. Each test owns a fresh model
 * and watches it with a model tester, and the two source model tests also count list change
 * signals. The expected counts therefore depend on the exact order of calls within a test.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "ui/audio/audiodevicelistmodel.h"

using data::AudioDevice;
using data::AudioDevicePtr;
using ui::AudioDeviceListModel;
using ui::AudioDeviceListProxyModel;

namespace {

// Every call creates a new object, so two devices with the same caption are still different
// pointers; the removal test relies on that.
AudioDevicePtr device(const QString &caption, bool active = true,
                      AudioDevice::ConfigurationState state = AudioDevice::Unknown)
{
    auto result = AudioDevicePtr::create(caption, true, state);
    result->setIsActive(active);
    return result;
}

QStringList captions(const AudioDeviceListModel &model)
{
    QStringList list;
    for (const AudioDevicePtr &entry : model.devices())
        list.append(entry->caption());
    return list;
}

// Reads through index and role, as a view would, so filtering and sorting show in the result; the
// source model's own device list would reveal neither.
QStringList proxyCaptions(const QAbstractItemModel &proxy)
{
    QStringList list;
    for (int row = 0; row < proxy.rowCount(); ++row)
        list.append(proxy.index(row, 0).data(AudioDeviceListModel::CaptionRole).toString());
    return list;
}

} // namespace

class TestAudioDeviceListModel : public QObject
{
    Q_OBJECT
private slots:
    void addAppendsOrReplacesByCaption()
    {
        AudioDeviceListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spy has to exist before the first insertion, because the entries at 0 and 1 below
        // stand for the first two additions.
        QSignalSpy changed(&model, &AudioDeviceListModel::listChanged);

        const AudioDevicePtr placeholder = device(QStringLiteral("Headset"), false, AudioDevice::Unknown);
        model.addDevice(placeholder);
        model.addDevice(device(QStringLiteral("Builtin"), true, AudioDevice::Configured));
        QCOMPARE(captions(model), (QStringList{QStringLiteral("Headset"), QStringLiteral("Builtin")}));
        // An Unknown newcomer is named in the signal, a Configured one not.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).first().value<AudioDevicePtr>(), placeholder);
        QVERIFY(changed.at(1).first().value<AudioDevicePtr>().isNull());

        // The present device takes the placeholder's row and is Configured.
        const AudioDevicePtr headset = device(QStringLiteral("Headset"));
        // This device is Unknown when passed in, yet the signal carries a null pointer, because
        // taking over a known caption configures it.
        model.addDevice(headset);
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.device(0), headset);
        QCOMPARE(headset->configurationState(), AudioDevice::Configured);
        QVERIFY(changed.last().first().value<AudioDevicePtr>().isNull());
        QCOMPARE(model.deviceByCaption(QStringLiteral("Headset")), headset);
        QCOMPARE(model.devicesByCaption(QStringLiteral("Builtin")).size(), 1);
        // Caption lookup is case-sensitive, and a miss gives a null pointer.
        QVERIFY(!model.deviceByCaption(QStringLiteral("headset")));

        QCOMPARE(model.index(0).data(AudioDeviceListModel::DeviceRole).value<AudioDevice *>(), headset.data());
        QCOMPARE(model.index(1).data(Qt::DisplayRole).toString(), QStringLiteral("Builtin"));
        QVERIFY(!model.index(0).data(Qt::DecorationRole).isValid());
        QCOMPARE(model.roleNames().value(AudioDeviceListModel::DeviceRole), QByteArray("device"));
        QCOMPARE(model.roleNames().value(AudioDeviceListModel::CaptionRole), QByteArray("caption"));
    }

    void toTopAndRemoval()
    {
        AudioDeviceListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const AudioDevicePtr a = device(QStringLiteral("A"));
        const AudioDevicePtr b = device(QStringLiteral("B"));
        const AudioDevicePtr c = device(QStringLiteral("C"));
        for (const AudioDevicePtr &entry : {a, b, c})
            model.addDevice(entry);
        // Created after the model is filled, so the three insertions are not counted.
        QSignalSpy changed(&model, &AudioDeviceListModel::listChanged);

        QVERIFY(!model.toTop(-1));
        // With three devices the last valid row is 2, so 3 is the first one past the end.
        QVERIFY(!model.toTop(3));
        QVERIFY(!model.toTopByCaption(QStringLiteral("D")));
        QCOMPARE(changed.size(), 0);

        // Moving the top row onto itself keeps the order but still configures the device and emits
        // the signal.
        QVERIFY(model.toTop(0));
        QCOMPARE(captions(model), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(a->configurationState(), AudioDevice::Configured);
        QCOMPARE(changed.last().first().value<AudioDevicePtr>(), a);

        QVERIFY(model.toTopByCaption(QStringLiteral("C")));
        QCOMPARE(captions(model), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(c->configurationState(), AudioDevice::Configured);

        changed.clear();
        model.removeByIdx(3);
        // Removal goes by object, not caption: this new "A" matches nothing, while the original
        // pointer below removes its row.
        model.removeDevice(device(QStringLiteral("A")));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(model.count(), 3);
        model.removeDevice(a);
        QCOMPARE(captions(model), (QStringList{QStringLiteral("C"), QStringLiteral("B")}));
        QCOMPARE(changed.size(), 1);

        model.clear();
        // Clearing an empty model signals too: one removal plus two clears makes 3.
        model.clear();
        QCOMPARE(model.count(), 0);
        QCOMPARE(changed.size(), 3);
        QVERIFY(changed.last().first().value<AudioDevicePtr>().isNull());
    }

    void proxyShowsPresentDevicesSortedByCaption()
    {
        AudioDeviceListModel model;
        AudioDeviceListProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.sort(0, Qt::AscendingOrder);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

        const AudioDevicePtr gamma = device(QStringLiteral("gamma"));
        model.addDevice(gamma);
        model.addDevice(device(QStringLiteral("placeholder"), false));
        model.addDevice(device(QStringLiteral("Beta")));
        model.addDevice(device(QStringLiteral("alpha")));
        // The order ignores case; by plain character codes "Beta" would come before "alpha".
        QCOMPARE(proxyCaptions(proxy),
                 (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("gamma")}));
        // Proxy row 2 is gamma, which was added first and so has source row 0. Row 3 is invalid
        // although the source holds four devices, since the inactive placeholder is filtered out.
        QCOMPARE(proxy.getModelIndexFromProxy(2), 0);
        QCOMPARE(proxy.getModelIndexFromProxy(3), -1);
        QCOMPARE(proxy.getModelIndexFromProxy(-1), -1);

        // A device that went away is hidden once its row is announced.
        gamma->setIsActive(false);
        model.notifyDeviceChanged(gamma);
        QCOMPARE(proxyCaptions(proxy), (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta")}));
    }
};

QTEST_GUILESS_MAIN(TestAudioDeviceListModel)
#include "tst_audiodevicelistmodel.moc"
