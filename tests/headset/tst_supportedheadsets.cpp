/*
 * Drives the guarded start and stop of AbstractHeadset and the SupportedHeadsets list model with a
 * fake vendor and a fake control. Vendor merely counts the hook calls that enable() and disable()
 * let through and reports no result; the test emits supportEnabled and supportDisabled in its
 * place, so each change of state happens at a chosen point. Control records the headsets whose
 * toasts are to go, which makes that part of disable() visible. Both must stay alive in that
 * order: a vendor is built with a pointer to its control.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include "headset/abstractheadset.h"
#include "headset/supportedheadsets.h"

using ui::headset::AbstractHeadset;
using ui::headset::SupportedHeadsets;

namespace {

// Offers neither a parent object nor a registry. `removed` gets one entry per request, duplicates
// included, so its size counts the requests.
class Control : public ui::headset::HeadsetControl
{
public:
    QObject *headsetParent() override { return nullptr; }
    service::Registry *headsetRegistry() const override { return nullptr; }
    void removeHeadsetToasts(AbstractHeadset *headset) override { removed << headset; }
    QList<AbstractHeadset *> removed;
};

// A vendor whose support starts and stops when the test says so.
class Vendor : public AbstractHeadset
{
public:
    Vendor(Control *control, uint16_t id, const QString &name) : AbstractHeadset(control), m_id(id), m_name(name) {}
    uint16_t vendorId() const override { return m_id; }
    QString vendorName() const override { return m_name; }
    QStringList alternativeVendorNames() const override { return {m_name}; }
    bool isDeviceAttached() const override { return false; }
    // The hook leaves the state alone: enabled() stays false until the test emits supportEnabled.
    void enableSupport() override { ++enables; }
    void disableSupport() override { ++disables; }
    void onPhonecallAdded(data::call::PhonecallPtr) override {}
    void onPhonecallRinging(data::call::PhonecallPtr) override {}
    void onPhonecallHold(data::call::PhonecallPtr) override {}
    void onPhonecallBusy(data::call::PhonecallPtr) override {}
    void onPhonecallFinished(int, bool) override {}
    void onPhonecallMuted(bool) override {}

    int enables = 0;
    int disables = 0;

private:
    uint16_t m_id;
    QString m_name;
};

} // namespace

class TstSupportedHeadsets : public QObject
{
    Q_OBJECT

private slots:
    // enable() and disable() are guarded: an ignored vendor refuses with its
    // name, a running one is not started twice, a stopped one not stopped,
    // and disabling always takes the vendor's offer toasts away.
    void enableAndDisableAreGuarded()
    {
        // Declared before the vendor and therefore destroyed after it, because the vendor keeps
        // being tied to this control.
        Control control;
        Vendor vendor(&control, 0x0B0E, QStringLiteral("Jabra"));
        QCOMPARE(int(vendor.enabledState()), int(AbstractHeadset::Auto));
        QVERIFY(!vendor.enabled());
        QCOMPARE(vendor.popupQml(), QStringLiteral("mainContent/headset/HeadsetPopup.qml"));
        QSignalSpy failed(&vendor, &AbstractHeadset::enablingFailed);
        QSignalSpy progress(&vendor, &AbstractHeadset::enablingInProgress);
        QSignalSpy stateChanged(&vendor, &AbstractHeadset::enabledStateChanged);
        QSignalSpy enabledChanged(&vendor, &AbstractHeadset::enabledChanged);

        // Setting the state the vendor already has must not signal.
        vendor.setEnabledState(AbstractHeadset::Auto);
        QCOMPARE(stateChanged.count(), 0);
        vendor.setEnabledState(AbstractHeadset::Ignore);
        QCOMPARE(stateChanged.count(), 1);
        // Has to be registered before the call that warns; the test also fails if the warning does
        // not come.
        QTest::ignoreMessage(QtWarningMsg, "Headset support is disabled, it's not possible to enable it");
        vendor.enable();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("Jabra headset support is disabled, it's not possible to enable it"));
        QCOMPARE(failed.at(0).at(1).toString(), QString());
        QCOMPARE(vendor.enables, 0);
        QCOMPARE(progress.count(), 0);

        // Support was not running, so the hook is not called, yet the toasts are still taken away.
        vendor.disable();
        QCOMPARE(control.removed.size(), 1);
        QCOMPARE(vendor.disables, 0);

        vendor.setEnabledState(AbstractHeadset::Auto);
        vendor.enable();
        QCOMPARE(progress.count(), 1);
        QCOMPARE(vendor.enables, 1);
        // The second emission changes nothing, so enabledChanged is expected once, not twice. The
        // same holds for supportDisabled below, which brings the count from 1 to 2.
        emit vendor.supportEnabled();
        emit vendor.supportEnabled();
        QVERIFY(vendor.enabled());
        QCOMPARE(enabledChanged.count(), 1);
        QTest::ignoreMessage(QtWarningMsg, "Headset is already enabled");
        // Stopped at the guard: neither the hook nor enablingInProgress runs a second time.
        vendor.enable();
        QCOMPARE(vendor.enables, 1);
        QCOMPARE(progress.count(), 1);

        vendor.disable();
        QCOMPARE(vendor.disables, 1);
        QCOMPARE(control.removed.size(), 2);
        emit vendor.supportDisabled();
        emit vendor.supportDisabled();
        QVERIFY(!vendor.enabled());
        QCOMPARE(enabledChanged.count(), 2);
    }

    // `enabled` is set before any other listener of supportEnabled runs.
    void enabledIsSetBeforeOtherListeners()
    {
        Control control;
        Vendor vendor(&control, 1, QStringLiteral("A"));
        bool seen = false;
        // Qt calls directly connected slots in the order they were connected. This lambda sees
        // true because the headset's own handler was connected earlier, during construction.
        connect(&vendor, &AbstractHeadset::supportEnabled, this, [&] { seen = vendor.enabled(); });
        emit vendor.supportEnabled();
        QVERIFY(seen);
    }

    void modelRowsRolesAndLookups()
    {
        Control control;
        SupportedHeadsets model;
        // Attached before the first append so that it checks the model's signals and indexes
        // during each insertion.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto kuando = QSharedPointer<AbstractHeadset>(new Vendor(&control, 0x27BB, QStringLiteral("Kuando Busylight")));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.append(kuando);
        QCOMPARE(inserted.count(), 1);
        // Argument 1 of rowsInserted is the first new row: 0 for the first vendor, 1 for the
        // second, so append() adds at the end.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QVERIFY(!model.contains(0x0B0E));
        QVERIFY(model.headset(0x0B0E).isNull());
        auto jabra = QSharedPointer<AbstractHeadset>(new Vendor(&control, 0x0B0E, QStringLiteral("Jabra")));
        model.append(jabra);
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(model.rowCount(), 2);

        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "headset"}}));
        QCOMPARE(model.data(model.index(1), 256).value<AbstractHeadset *>(), jabra.data());
        QVERIFY(!model.data(model.index(1), 257).isValid());
        // Rows -1 and 2 lie outside the two rows, and data() must answer with an invalid QVariant.
        QVERIFY(!model.data(model.index(-1), 256).isValid());
        QVERIFY(!model.data(model.index(2), 256).isValid());

        QVERIFY(model.contains(0x0B0E));
        QCOMPARE(model.headset(0x0B0E), jabra);
        QCOMPARE(model.headsetByName(QStringLiteral("Jabra")), jabra);
        // The lookup by name is case-sensitive, and a miss gives a null pointer.
        QVERIFY(model.headsetByName(QStringLiteral("jabra")).isNull());
        QCOMPARE(model.headsets(), (QList<QSharedPointer<AbstractHeadset>>{kuando, jabra}));

        QVERIFY(model.enabledHeadsets().isEmpty());
        // The model reads the vendor's current state on request; kuando, not enabled, is left out.
        emit jabra->supportEnabled();
        QCOMPARE(model.enabledHeadsets(), QList<QSharedPointer<AbstractHeadset>>{jabra});
    }
};

QTEST_GUILESS_MAIN(TstSupportedHeadsets)
#include "tst_supportedheadsets.moc"
