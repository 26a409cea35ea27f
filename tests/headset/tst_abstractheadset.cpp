/*
 * Checks the rules that AbstractHeadset keeps for every vendor: when enabled() changes, which
 * signals accompany it, and when offer toasts are removed. A scripted vendor reports start and
 * stop through the base class's signals, and a recording control notes the toast tags. The tests
 * call enable() and disable() on the base and compare its signals with the vendor's counters,
 * which show whether the call was passed on at all. Everything runs synchronously, so no check has
 * to wait.
 */
#include <QSignalSpy>
#include <QtTest>

#include "headset/abstractheadset.h"

namespace {

// Notes the toast removals the vendors ask for.
class RecordingControl : public QObject, public ui::headset::HeadsetControl
{
public:
    // The control serves as the vendor's QObject parent, which has consequences for the order of
    // destruction in the tests.
    QObject *headsetParent() override { return this; }
    service::Registry *headsetRegistry() const override { return nullptr; }
    // Stores the tag instead of the pointer, so the tests can compare plain text.
    void removeHeadsetToasts(ui::headset::AbstractHeadset *headset) override { removed << toastTag(headset); }
    QStringList removed;
};

// A vendor whose support starts and stops as the test says.
class ScriptedVendor : public ui::headset::AbstractHeadset
{
public:
    ScriptedVendor(ui::headset::HeadsetControl *control, const QString &name) : AbstractHeadset(control), m_name(name)
    {}
    uint16_t vendorId() const override { return 0x1234; }
    QString vendorName() const override { return m_name; }
    QStringList alternativeVendorNames() const override { return {m_name}; }
    bool isDeviceAttached() const override { return false; }
    // With succeed off the attempt is counted but nothing is reported, as with a vendor whose
    // software doesn't answer.
    void enableSupport() override
    {
        ++enables;
        if (succeed)
            emit supportEnabled();
    }
    // Reports the stop at once, so enabled() is already false when disable() returns.
    void disableSupport() override
    {
        ++disables;
        emit supportDisabled();
    }
    void onPhonecallAdded(data::call::PhonecallPtr) override {}
    void onPhonecallRinging(data::call::PhonecallPtr) override {}
    void onPhonecallHold(data::call::PhonecallPtr) override {}
    void onPhonecallBusy(data::call::PhonecallPtr) override {}
    void onPhonecallFinished(int, bool) override {}
    void onPhonecallMuted(bool) override {}

    int enables = 0;
    int disables = 0;
    bool succeed = true;

private:
    QString m_name;
};

} // namespace

class TstAbstractHeadset : public QObject
{
    Q_OBJECT

private slots:
    // `enabled` follows only the vendor's own reports, once per change,
    // and listeners of supportEnabled already see it.
    void enabledFollowsTheReports()
    {
        RecordingControl control;
        // Declared after the control so that it is destroyed first. The other way round, the
        // control would delete its child, which lives on the stack.
        ScriptedVendor vendor(&control, QStringLiteral("Acme"));
        QCOMPARE(vendor.parent(), &control);
        QCOMPARE(vendor.enabledState(), ui::headset::AbstractHeadset::Auto);
        QVERIFY(!vendor.enabled());
        QCOMPARE(vendor.popupQml(), QStringLiteral("mainContent/headset/HeadsetPopup.qml"));
        bool enabledWhenReported = false;
        // Reads enabled() while the signal is being delivered; a true value shows that the state
        // was updated before this listener ran.
        connect(&vendor, &ui::headset::AbstractHeadset::supportEnabled, this,
                [&] { enabledWhenReported = vendor.enabled(); });
        QSignalSpy changed(&vendor, &ui::headset::AbstractHeadset::enabledChanged);
        QSignalSpy progress(&vendor, &ui::headset::AbstractHeadset::enablingInProgress);
        vendor.enable();
        QVERIFY(vendor.enabled());
        QVERIFY(enabledWhenReported);
        QCOMPARE(progress.count(), 1);
        // A repeated report without a change: enabledChanged has to stay at 1.
        emit vendor.supportEnabled();
        QCOMPARE(changed.count(), 1);
        // Enabled already: nothing happens.
        vendor.enable();
        QCOMPARE(vendor.enables, 1);
        QCOMPARE(progress.count(), 1);

        vendor.disable();
        QVERIFY(!vendor.enabled());
        QCOMPARE(vendor.disables, 1);
        QCOMPARE(changed.count(), 2);
        // Disabled already: the offer toasts go all the same.
        vendor.disable();
        QCOMPARE(vendor.disables, 1);
        // One tag per disable() call, though the vendor's own disableSupport ran only once.
        QCOMPARE(control.removed, (QStringList{"HeadsetToast_Acme", "HeadsetToast_Acme"}));

        // A vendor whose support does not start stays disabled.
        vendor.succeed = false;
        vendor.enable();
        QVERIFY(!vendor.enabled());
        // Still 2, from one enabling and one disabling; the attempt without a report adds nothing.
        QCOMPARE(changed.count(), 2);
    }

    // Ignore refuses enabling with one failure naming the vendor.
    void ignoredVendorRefuses()
    {
        RecordingControl control;
        ScriptedVendor vendor(&control, QStringLiteral("Kuando Busylight"));
        QSignalSpy stateChanged(&vendor, &ui::headset::AbstractHeadset::enabledStateChanged);
        // Auto is the starting state, so setting it again is no change and sends no signal.
        vendor.setEnabledState(ui::headset::AbstractHeadset::Auto);
        QCOMPARE(stateChanged.count(), 0);
        vendor.setEnabledState(ui::headset::AbstractHeadset::Ignore);
        QCOMPARE(stateChanged.count(), 1);
        QSignalSpy failed(&vendor, &ui::headset::AbstractHeadset::enablingFailed);
        QSignalSpy progress(&vendor, &ui::headset::AbstractHeadset::enablingInProgress);
        vendor.enable();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("Kuando Busylight headset support is disabled, it's not possible to enable it"));
        // The second argument is empty for this refusal.
        QCOMPARE(failed.at(0).at(1).toString(), QString());
        QCOMPARE(progress.count(), 0);
        // The refusal comes before the vendor is asked, so neither progress nor an attempt is
        // counted.
        QCOMPARE(vendor.enables, 0);
        vendor.disable();
        // The tag isn't built from the vendor name here, as it was for Acme: "Kuando Busylight"
        // gives KuandoToast. Support was never on, yet the toast is removed.
        QCOMPARE(control.removed, QStringList{"KuandoToast"});
    }
};

QTEST_GUILESS_MAIN(TstAbstractHeadset)
#include "tst_abstractheadset.moc"
