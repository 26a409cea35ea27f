/*
 * Pins down which action a phone button takes for a given situation, and how roster entries turn
 * into such situations. The table test feeds hand-built DialSituation values to decideDial(), with
 * small helpers that nest, such as offline(withoutDevice(user(...))), each changing its own
 * fields. The second test starts from real entries with a phone state and goes through
 * dialSituationOf() and dialAction(), which answers with the action's name as a string. Many rows
 * differ from another in one field only, so together they fix the order in which the conditions
 * are tested.
 */
#include <QTest>

#include "data/dialdecision.h"
#include "data/linekeys/doorbell.h"
#include "data/phonestate.h"
#include "data/rosteruser.h"

using data::DialAction;
using data::DialSituation;

// Lets a DialSituation travel in the QVariant behind the test table's column. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(data::DialSituation)

namespace {

// Fields not set here keep the struct's defaults. The table relies on hasDevice starting as true:
// an available user is dialled, and gets NoDevice only through withoutDevice().
DialSituation user(int phoneState, bool redirected = false)
{
    DialSituation s;
    s.phoneStateType = phoneState;
    s.redirected = redirected;
    return s;
}

DialSituation phonebookEntry()
{
    DialSituation s;
    s.phonebookEntry = true;
    return s;
}

// A doorbell is also marked as dialled always, like the group below. The busy doorbell still
// expects None, so the doorbell test has to come before dialledAlways is honoured.
DialSituation doorbell(int phoneState)
{
    DialSituation s = user(phoneState);
    s.doorbell = true;
    s.dialledAlways = true;
    return s;
}

// Takes the situation by value, so the helpers can be nested without changing the caller's copy.
DialSituation offline(DialSituation s)
{
    s.accountOffline = true;
    return s;
}

DialSituation withoutDevice(DialSituation s, bool mobile = false)
{
    s.hasDevice = false;
    s.mobile = mobile;
    return s;
}

} // namespace

class TestDialDecision : public QObject
{
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<DialSituation>("situation");
        QTest::addColumn<DialAction>("expected");
        using data::PhoneState;
        QTest::newRow("available user") << user(PhoneState::Available) << DialAction::Dial;
        QTest::newRow("available, redirected") << user(PhoneState::Available, true) << DialAction::Dial;
        // A redirection turns the callback into a call only when the phone is offline; a busy
        // phone keeps the callback even if redirected, as two rows further down show.
        QTest::newRow("offline, redirected") << user(PhoneState::Offline, true) << DialAction::Dial;
        QTest::newRow("offline") << user(PhoneState::Offline) << DialAction::Callback;
        QTest::newRow("busy") << user(PhoneState::Busy) << DialAction::Callback;
        QTest::newRow("busy, redirected") << user(PhoneState::Busy, true) << DialAction::Callback;
        QTest::newRow("on hold") << user(PhoneState::Hold) << DialAction::Callback;
        QTest::newRow("ringing") << user(PhoneState::Ringing) << DialAction::Pickup;
        // -1 stands for an entry without any phone state, which is not the same as Offline: that
        // one offers a callback.
        QTest::newRow("no phone state") << user(-1) << DialAction::None;
        // The callback comes before the device: it needs none.
        QTest::newRow("busy, no device") << withoutDevice(user(PhoneState::Busy)) << DialAction::Callback;
        QTest::newRow("available, no device") << withoutDevice(user(PhoneState::Available)) << DialAction::NoDevice;
        // With mobile set, a user can be dialled without a device. A phonebook entry can't: the
        // same change turns its NoDevice into None.
        QTest::newRow("mobile, no device") << withoutDevice(user(PhoneState::Available), true) << DialAction::Dial;
        QTest::newRow("phonebook entry") << phonebookEntry() << DialAction::DialFirstNumber;
        QTest::newRow("phonebook entry, no device") << withoutDevice(phonebookEntry()) << DialAction::NoDevice;
        QTest::newRow("phonebook entry, mobile, no device")
                << withoutDevice(phonebookEntry(), true) << DialAction::None;
        QTest::newRow("available doorbell") << doorbell(PhoneState::Available) << DialAction::Dial;
        QTest::newRow("busy doorbell") << doorbell(PhoneState::Busy) << DialAction::None;
        QTest::newRow("offline doorbell") << doorbell(PhoneState::Offline) << DialAction::None;
        // Only dialledAlways is set, so the result must not depend on a phone state the group
        // never had.
        DialSituation group;
        group.dialledAlways = true;
        QTest::newRow("group") << group << DialAction::Dial;
        QTest::newRow("group, no device") << withoutDevice(group) << DialAction::NoDevice;
        // Offline, the phone state is not looked at.
        QTest::newRow("offline account, busy user") << offline(user(PhoneState::Busy)) << DialAction::Dial;
        // The same doorbell gives None while the account is online. Offline, its busy state no
        // longer counts and it is dialled.
        QTest::newRow("offline account, busy doorbell") << offline(doorbell(PhoneState::Busy)) << DialAction::Dial;
        // Online, a busy user without a device gets Callback. Offline, the callback is out because
        // the state is skipped, so the device test decides.
        QTest::newRow("offline account, no device")
                << offline(withoutDevice(user(PhoneState::Busy))) << DialAction::NoDevice;
        QTest::newRow("offline account, phonebook entry") << offline(phonebookEntry()) << DialAction::DialFirstNumber;
        QTest::newRow("offline account, mobile phonebook entry, no device")
                << offline(withoutDevice(phonebookEntry(), true)) << DialAction::None;
    }

    void decision()
    {
        QFETCH(DialSituation, situation);
        QFETCH(DialAction, expected);
        QCOMPARE(data::decideDial(situation), expected);
    }

    // The entry's own part of the situation, as its phone button meets it.
    void situationOfEntries()
    {
        const data::RosterUserPtr colleague = data::RosterUser::create(QStringLiteral("user-1"));
        const data::PhoneStatePtr ringing = data::PhoneState::create();
        ringing->setType(data::PhoneState::Ringing);
        colleague->setPhoneState(ringing);
        // The last argument says whether there is a device, and the first, used at the end,
        // whether the account is offline. Ringing needs the device: without one, the answer is
        // noDevice, unlike the callback for a busy user.
        QCOMPARE(colleague->dialAction(false, false, true), QStringLiteral("pickup"));
        QCOMPARE(colleague->dialAction(false, false, false), QStringLiteral("noDevice"));

        // No type is set on this phone state, so it reads as Offline. Together with the
        // redirection this is the table's "offline, redirected" case, hence dial.
        const data::PhoneStatePtr redirected = data::PhoneState::create();
        redirected->setRedirection(QStringLiteral("555"));
        colleague->setPhoneState(redirected);
        const DialSituation situation = data::dialSituationOf(*colleague);
        QCOMPARE(situation.phoneStateType, int(data::PhoneState::Offline));
        QVERIFY(situation.redirected);
        QVERIFY(!situation.dialledAlways);
        QCOMPARE(colleague->dialAction(false, false, true), QStringLiteral("dial"));

        const data::DoorbellPtr door = data::Doorbell::create(QStringLiteral("doorbell-1"));
        const data::PhoneStatePtr busy = data::PhoneState::create();
        busy->setType(data::PhoneState::Busy);
        door->setPhoneState(busy);
        // The doorbell flag comes from the kind of entry; the test never sets it itself.
        QVERIFY(data::dialSituationOf(*door).doorbell);
        QCOMPARE(door->dialAction(false, false, true), QStringLiteral("none"));
        // Only the first argument differs from the call above: with the account offline, the busy
        // state is ignored and the door is dialled.
        QCOMPARE(door->dialAction(true, false, true), QStringLiteral("dial"));
    }
};

QTEST_GUILESS_MAIN(TestDialDecision)
#include "tst_dialdecision.moc"
