/*
 * Checks Phonecall, its record events and its call chain from outside, through setters, getters,
 * Qt properties and counted signals. Small helpers build the devices, contacts, streams and chain
 * records, and a movable clock stands in for the computer's where the wall time has to jump. The
 * test slots build their own objects, so none relies on another having run before it. Slots ending
 * in _data fill a table, and the slot of the same name without the ending runs once per row. The
 * duration tests need a running event loop, which QSignalSpy::wait and the QTRY macros spin while
 * they wait.
 */
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include "cmd/location/deviceentry.h"
#include "cmd/phonecall/phonecallrecordlist.h"
#include "data/account.h"
#include "data/call/phonecall.h"
#include "data/call/phonecallchain.h"
#include "data/call/recordevent.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/label.h"
#include "data/linekeys/doorbell.h"
#include "data/mediastream.h"
#include "util/clock.h"
#include "util/phonenumberutil.h"

using namespace data;
using data::call::Phonecall;
using data::call::PhonecallPtr;
using data::recording::RecordEvent;
using data::ui::MediaStream;
using data::ui::MediaStreamPtr;

namespace {

// The type matters to the caller: a device left at "desk" is an ordinary one, while the test for
// mySoftphone passes "Integrated Softphone" to get the other answer.
DevicePtr device(int id, const QString &name, const QString &type = QStringLiteral("desk"))
{
    vx::cmd::location::DeviceEntry e;
    e.phonedevice().setId(id);
    e.phonedevice().setName(name);
    e.phonedevice().setType(type);
    return DevicePtr::create(e, nullptr);
}

// Every contact made here has the same resource name, so tests can tell two of them apart only by
// pointer or by full name.
ContactPtr contact(const QString &fullName)
{
    const ContactPtr c = Contact::create(QStringLiteral("contacts/x"));
    c->setFullName(fullName);
    return c;
}

// Resource and user are the same for all streams, which leaves name and type as the only
// differences. Removal from a call goes by the name, so streams on one call need different ones.
MediaStreamPtr stream(const QString &name, MediaStream::StreamTypeEnum type)
{
    return MediaStream::create({}, QStringLiteral("phonecalls/phonecall-7/media"), name, QStringLiteral("users/user-1"),
                               type, nullptr);
}

// Each source field holds a different text from its destination field, so a record that reads the
// wrong side shows up in the comparison. Duration 10 is below connected 14 on purpose: the ringing
// time checked later comes out as -4.
vx::cmd::phonecall::PhonecallRecord hop(int id, const QString &srcUser)
{
    vx::cmd::phonecall::PhonecallRecord r;
    r.setId(id);
    r.setSrcUserName(srcUser);
    r.setSrcLocationName(QStringLiteral("srcLoc"));
    r.setDstLocationName(QStringLiteral("dstLoc"));
    r.setSrcDeviceName(QStringLiteral("srcDev"));
    r.setDstDeviceName(QStringLiteral("dstDev"));
    r.setSrcPrefix(QStringLiteral("srcPre"));
    r.setDstPrefix(QStringLiteral("dstPre"));
    r.setDuration(10);
    r.setConnected(14);
    return r;
}

// The call's clocks as a test moves them: the wall clock shifted from the
// computer's, the steady clock the computer's.
class MovedClock : public util::Clock
{
public:
    // The shift is added on each reading, so a test can move the wall time in the middle of a call
    // without handing over the clock again.
    qint64 wallMs() const override { return util::Clock::system()->wallMs() + wallShiftMs; }
    // Takes no shift, as a steady clock must not follow changes of the wall time. Adding the shift
    // here too would make a jump look like time that really passed.
    qint64 steadyMs() const override { return util::Clock::system()->steadyMs(); }

    // In milliseconds, negative for a clock set back. Zero makes the wall time equal to the
    // computer's.
    qint64 wallShiftMs = 0;
};

// The seconds a duration text "hh:mm:ss" shows.
int shownSeconds(const QString &text)
{
    // "01:02:05" gives 3725. Text that does not parse makes an invalid QTime, for which secsTo
    // returns 0, so a blank duration reads as zero seconds instead of raising an error.
    return QTime(0, 0).secsTo(QTime::fromString(text, QStringLiteral("hh:mm:ss")));
}

} // namespace

// Qt Test finds the private slots through the meta object and runs them in the order of
// declaration. A new test only has to be added as a slot here; a helper that is not a test must
// stay out of this section.
class TestPhonecall : public QObject
{
    Q_OBJECT

private slots:
    void newCallIsTemporaryAndHungUp()
    {
        Phonecall call;
        // The id -1 marks a call that has no real id yet, and isTemporaryCall goes with it.
        QCOMPARE(call.id(), -1);
        QVERIFY(call.isTemporaryCall());
        QCOMPARE(call.state(), Phonecall::Hangup);
        QCOMPARE(call.previousState(), Phonecall::Hangup);
        QVERIFY(call.audioOnly());
        QVERIFY(!call.mediaCameraAvailable());
        QVERIFY(!call.mediaScreenAvailable());
        QVERIFY(!call.mediaParticipant());
        QCOMPARE(call.formattedDuration(), QStringLiteral("00:00:00"));
        // The chain exists from the start and is a QObject child of the call, so it must not be
        // deleted or kept beyond the call's life.
        QCOMPARE(call.callChain()->parent(), &call);
        // A label model is there before setLabels was ever called, so a new call does not hand out
        // null.
        QVERIFY(call.labels());
        QVERIFY(!call.canRecord() && !call.recording() && !call.recorded());
    }

    // Case plays no part in the match, as "HOLD" and "Ringing" show. "unhold" means Busy, since a
    // call taken off hold is being talked on again. Empty and unknown texts also end as Busy but
    // log a critical message, whose exact wording the last column holds.
    void stateFromChannelType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("critical");
        QTest::newRow("upper case hold") << "HOLD" << int(Phonecall::Hold) << "";
        QTest::newRow("hold") << "hold" << int(Phonecall::Hold) << "";
        QTest::newRow("unhold") << "unhold" << int(Phonecall::Busy) << "";
        QTest::newRow("ringing") << "Ringing" << int(Phonecall::Ringing) << "";
        QTest::newRow("hangup") << "hangup" << int(Phonecall::Hangup) << "";
        QTest::newRow("precall") << "precall" << int(Phonecall::Precall) << "";
        QTest::newRow("postcall") << "postcall" << int(Phonecall::Postcall) << "";
        QTest::newRow("busy") << "busy" << int(Phonecall::Busy) << "";
        QTest::newRow("empty") << "" << int(Phonecall::Busy) << "The given channelType must not be empty!";
        QTest::newRow("unknown") << "transfer" << int(Phonecall::Busy) << "Unknown channelType transfer.";
    }

    void stateFromChannelType()
    {
        QFETCH(QString, type);
        QFETCH(int, state);
        QFETCH(QString, critical);
        // The expected message has to be announced before the call that logs it. ignoreMessage
        // also fails the test if the message never comes, so the rows with a text prove that it is
        // logged.
        if (!critical.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, critical.toUtf8().constData());
        QCOMPARE(int(Phonecall::stateFromChannelType(type)), state);
    }

    // Hangup to Ringing to Busy gives two signals and leaves Ringing as the previous state. A
    // repeated Busy must return early: if it went through, the previous state would become Busy
    // and the Ringing before it would be lost.
    void setStateKeepsThePreviousStateAndSkipsRepeats()
    {
        Phonecall call;
        QSignalSpy changed(&call, &Phonecall::stateChanged);
        call.setStateFromChannelType(QStringLiteral("ringing"));
        call.setState(Phonecall::Busy);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(call.previousState(), Phonecall::Ringing);
        call.setState(Phonecall::Busy);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(call.previousState(), Phonecall::Ringing);
        QVERIFY(call.isBusy());
    }

    void setIdOnlyOnceFromTemporary_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::newRow("small") << qint64(5);
        // This is 2147483653, which does not fit a signed 32-bit integer. Any step on the way that
        // narrows the id to int changes the value and fails the row.
        QTest::newRow("above 2^31") << (qint64(1) << 31) + 5;
    }

    void setIdOnlyOnceFromTemporary()
    {
        QFETCH(qint64, id);
        Phonecall call;
        QSignalSpy initialized(&call, &Phonecall::idInitialized);
        // Setting the temporary id on a temporary call is no initialization, so nothing is
        // signalled and a real id can still follow.
        call.setId(-1);
        QCOMPARE(initialized.count(), 0);
        call.setId(id);
        // The first real id stays: 7 is dropped without a signal, because the call is no longer
        // temporary by then.
        call.setId(7);
        QCOMPARE(initialized.count(), 1);
        QCOMPARE(call.id(), id);
        QVERIFY(!call.isTemporaryCall());
        // setId also passes the id to the chain, which needs it to find its own record among the
        // hops. The property is read as well, since it could narrow the value separately from the
        // getter.
        QCOMPARE(call.callChain()->myRecordId(), id);
        QCOMPARE(call.property("id").toLongLong(), id);
    }

    // Channels are kept per device name and the first one for a device wins, so "c2" is dropped. A
    // channel of a further device becomes the current one: after B is added, both the current
    // channel and the current device name come from B.
    void secondChannelOfOneDeviceKeepsTheFirst()
    {
        Phonecall call;
        call.addChannel(QStringLiteral("A"), QStringLiteral("c1"));
        call.addChannel(QStringLiteral("A"), QStringLiteral("c2"));
        QCOMPARE(call.channels().size(), 1);
        QCOMPARE(call.currentChannel(), QStringLiteral("c1"));
        call.addChannel(QStringLiteral("B"), QStringLiteral("c3"));
        QCOMPARE(call.currentChannel(), QStringLiteral("c3"));
        QCOMPARE(call.currentDeviceName(), QStringLiteral("B"));
    }

    void removingThePreferredChannelClearsItLastOneFinishes()
    {
        const DevicePtr a = device(1, QStringLiteral("A"));
        Phonecall call;
        call.setOutbound(true);
        call.addChannel(QStringLiteral("A"), QStringLiteral("c1"));
        call.addChannel(QStringLiteral("B"), QStringLiteral("c2"));
        // The preferred device is matched to a channel by its name. Device "A" therefore finds
        // "c1", although "c2" was added later.
        call.setPreferredDevice(a);
        QCOMPARE(call.channelForPreferredDevice(), QStringLiteral("c1"));
        QSignalSpy preferred(&call, &Phonecall::preferredDeviceChanged);
        QSignalSpy finished(&call, &Phonecall::finished);

        // Losing the channel of the preferred device clears that device and signals it once. The
        // call itself goes on, as B still has a channel, and the lookup then gives an empty string
        // and not B's channel.
        call.removeChannel(QStringLiteral("A"), true);
        QCOMPARE(preferred.count(), 1);
        QVERIFY(!call.preferredDevice());
        QCOMPARE(finished.count(), 0);
        QVERIFY(!call.isFinished());
        QCOMPARE(call.channelForPreferredDevice(), QString());

        // With no channel left the call finishes by itself. The flag given to this last removal
        // arrives as the second argument of the finished signal.
        call.removeChannel(QStringLiteral("B"), true);
        QCOMPARE(finished.count(), 1);
        QVERIFY(call.isFinished());
        QCOMPARE(finished.at(0).at(1).toBool(), true);
    }

    // A call counts as missed when it is inbound and still ringing as its last channel goes. The
    // resume flag has no influence on that, which is why inbound ringing appears with both values.
    void finishingTheLastChannel_data()
    {
        QTest::addColumn<bool>("outbound");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("resume");
        QTest::addColumn<bool>("missed");
        QTest::newRow("inbound ringing") << false << int(Phonecall::Ringing) << false << true;
        QTest::newRow("inbound ringing, resume") << false << int(Phonecall::Ringing) << true << true;
        QTest::newRow("outbound ringing") << true << int(Phonecall::Ringing) << true << false;
        QTest::newRow("inbound busy") << false << int(Phonecall::Busy) << false << false;
    }

    void finishingTheLastChannel()
    {
        QFETCH(bool, outbound);
        QFETCH(int, state);
        QFETCH(bool, resume);
        QFETCH(bool, missed);
        Phonecall call;
        call.setOutbound(outbound);
        call.setState(Phonecall::PhoneStateType(state));
        call.addChannel(QStringLiteral("A"), QStringLiteral("c1"));
        QSignalSpy finished(&call, &Phonecall::finished);
        // A device without a channel here must neither finish the call nor leave its flag behind.
        // It gets the opposite flag so that a remembered value would show in the last comparison.
        call.removeChannel(QStringLiteral("other"), !resume);
        QCOMPARE(finished.count(), 0);
        call.removeChannel(QStringLiteral("A"), resume);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), missed);
        QCOMPARE(finished.at(0).at(1).toBool(), resume);
    }

    // The destructor finishes a call that is still open, so listeners get their one finished
    // signal even if the owner just deletes the object. A call that finished earlier stays silent
    // when it is deleted.
    void destroyingAnUnfinishedCallFinishesIt()
    {
        QList<QList<bool>> seen;
        {
            auto *call = new Phonecall;
            call->setOutbound(true);
            connect(call, &Phonecall::finished, this, [&seen](bool missed, bool resume) {
                seen.append({missed, resume});
            });
            delete call;
        }
        // One entry: not missed, as the call is outbound, and no resume, as nobody asked for it.
        QCOMPARE(seen, (QList<QList<bool>>{{false, false}}));

        seen.clear();
        auto *finishedCall = new Phonecall;
        finishedCall->setOutbound(true);
        finishedCall->finish(true);
        // Connected only after finish, so that the signal of finish itself is not collected.
        // Whatever lands in the list would come from the destructor.
        connect(finishedCall, &Phonecall::finished, this, [&seen](bool missed, bool resume) {
            seen.append({missed, resume});
        });
        delete finishedCall;
        QVERIFY(seen.isEmpty());
    }

    void currentDevicePrefersThePreferredDevice()
    {
        const DevicePtr a = device(1, QStringLiteral("A"));
        const DevicePtr b = device(2, QStringLiteral("B"), QStringLiteral("Integrated Softphone"));
        Phonecall call;
        QSignalSpy changed(&call, &Phonecall::preferredDeviceChanged);
        call.setCurrentDevice(a);
        // The same device again gives no second signal. A change of the current device is
        // announced through preferredDeviceChanged, since the property read below depends on both
        // devices.
        call.setCurrentDevice(a);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(call.property("currentDevice").value<DeviceQmlProxy>().item(), a.data());
        call.setPreferredDevice(b);
        QCOMPARE(changed.count(), 2);
        // The property and the getter of the same name differ: the property gives the preferred
        // device if one is set and otherwise the current one, while the getter keeps returning the
        // current device, here still A.
        QCOMPARE(call.property("currentDevice").value<DeviceQmlProxy>().item(), b.data());
        QCOMPARE(call.currentDevice(), a);
        QCOMPARE(call.preferredDeviceName(), QStringLiteral("B"));
        // Only B has the softphone type, so this answer comes from the preferred device and not
        // from the current one.
        QVERIFY(call.mySoftphone());
    }

    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, hence 01:02:05. The text is a time of day without a
    // day count, so 25 hours are expected as 01:00:00. A ringing call shows an empty text even
    // with a start time, and a hold does not hide the duration.
    void formattedDuration_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("ringing") << int(Phonecall::Ringing) << 3725 << "";
        QTest::newRow("never connected") << int(Phonecall::Busy) << -1 << "00:00:00";
        QTest::newRow("3725 s") << int(Phonecall::Busy) << 3725 << "01:02:05";
        QTest::newRow("on hold") << int(Phonecall::Hold) << 3725 << "01:02:05";
        QTest::newRow("25 h wrap") << int(Phonecall::Busy) << 25 * 3600 << "01:00:00";
    }

    void formattedDuration()
    {
        QFETCH(int, state);
        QFETCH(int, secondsAgo);
        QFETCH(QString, text);
        Phonecall call;
        call.setState(Phonecall::PhoneStateType(state));
        // The value -1 stands for a call that never got a start time. It shows zeros and not an
        // empty text, because its state is Busy.
        if (secondsAgo >= 0) {
            // Half a second of slack keeps a slow machine on the same whole second.
            call.setStartTime(QDateTime::currentDateTime().addMSecs(-secondsAgo * 1000LL - 500));
            call.setStartTime(QDateTime::currentDateTime());
        }
        QCOMPARE(call.formattedDuration(), text);
        QCOMPARE(call.property("formattedDuration").toString(), text);
    }

    // A new call ticks although it is hung up and has no start time. The 20 seconds are only an
    // upper limit; the wait returns at the first tick.
    void durationTicks()
    {
        Phonecall call;
        QSignalSpy ticks(&call, &Phonecall::durationChanged);
        QVERIFY(ticks.wait(20000));
    }

    // Every tick shows a new second: the window redraws the duration once a
    // second and at no other time. A timer of its own period would now and
    // then tick twice within one second (within nine ticks at any period
    // some 10 % off a second).
    void durationTicksOncePerShownSecond()
    {
        Phonecall call;
        call.setState(Phonecall::Busy);
        // Starting 2.3 seconds back puts the call between two whole seconds: it shows 00:00:02,
        // and the next text is due about 0.7 seconds later. Ticks counted from the creation of the
        // call instead of its start time would be out of step.
        call.setStartTime(QDateTime::currentDateTime().addMSecs(-2300));
        // Read before the connection is made, so that the first tick is compared with a text that
        // was really shown before it.
        QString shown = call.formattedDuration();
        QSignalSpy ticks(&call, &Phonecall::durationChanged);
        QStringList repeated;
        // Each tick reads the text as a window would. A text equal to the one before means the
        // tick came without a new second, and it is collected so that a failure prints which
        // second was repeated.
        connect(&call, &Phonecall::durationChanged, this, [&] {
            const QString now = call.formattedDuration();
            if (now == shown)
                repeated.append(now);
            shown = now;
        });
        // Nine ticks are enough for the drift described above to show, and the limit of a minute
        // leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 9, 60000);
        QCOMPARE(repeated, QStringList());
    }

    // The wall clock set back or ahead during a call (by the user or the
    // time service) neither turns the shown time back nor makes it jump:
    // it goes on a second a tick from where it was, and the start time
    // stays as it was set.
    void theDurationCountsOnWhenTheWallClockIsSet_data()
    {
        QTest::addColumn<qint64>("shiftMs");
        QTest::newRow("an hour back") << qint64(-3600000);
        QTest::newRow("ten seconds back") << qint64(-10000);
        QTest::newRow("an hour ahead") << qint64(3600000);
    }

    void theDurationCountsOnWhenTheWallClockIsSet()
    {
        QFETCH(qint64, shiftMs);
        // Declared before the call, so it is destroyed after it. The call works with a pointer to
        // this clock and must not outlive it.
        MovedClock clock;
        Phonecall call;
        // The clock has to be in place before the start time is set, as the start is given in this
        // clock's wall time.
        call.setClock(&clock);
        call.setState(Phonecall::Busy);
        QElapsedTimer running;
        running.start();
        // The half second keeps the first reading away from a change of second, so it normally
        // shows 9.
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(clock.wallMs() - 9500);
        call.setStartTime(start);
        // Nine and a half seconds in, and as many more as the machine took.
        const auto plausible = [&](const QString &text) {
            // The upper limit grows with the time the test has really taken: right after the start
            // 9 and 10 are accepted, after 1.2 seconds 9 to 11. A jump of ten seconds in either
            // direction falls outside.
            const int shown = shownSeconds(text);
            return shown >= 9 && shown <= 10 + running.elapsed() / 1000;
        };
        QVERIFY2(plausible(call.formattedDuration()), qPrintable(call.formattedDuration()));

        // From here the wall time alone would give a wrong duration: an hour ahead would read
        // about 01:00:09. The text has to stay within the same limits as before the jump.
        clock.wallShiftMs = shiftMs;
        const QString afterJump = call.formattedDuration();
        QVERIFY2(plausible(afterJump), qPrintable(afterJump));
        // Created after the jump, so only later ticks count. The text must also grow, as a display
        // that stands still would pass the limits for a while.
        QSignalSpy ticks(&call, &Phonecall::durationChanged);
        // A tick after the jump shows the next seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!ticks.isEmpty()
                                         && shownSeconds(call.property("formattedDuration").toString())
                                                    > shownSeconds(afterJump),
                                 10000);
        QVERIFY2(plausible(call.formattedDuration()), qPrintable(call.formattedDuration()));
        // The start time is still the wall time that was given. Correcting the duration by moving
        // the start would break this comparison.
        QCOMPARE(call.startTime(), start);
    }

    // An empty full name is shown as "Unknown". An empty number still leaves its brackets, giving
    // "Alice ()", so callers wanting a bare name use the variant without number. The international
    // row builds its expected text with the number utility, so it follows that utility's place and
    // country names.
    void displayNames_data()
    {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("withNumber");
        QTest::addColumn<QString>("withoutNumber");
        QTest::newRow("named, national") << "Alice"
                                         << "030123456"
                                         << "Alice (030123456)"
                                         << "Alice";
        QTest::newRow("unnamed") << ""
                                 << "030123456"
                                 << "Unknown (030123456)"
                                 << "Unknown";
        QTest::newRow("named, no number") << "Alice"
                                          << ""
                                          << "Alice ()"
                                          << "Alice";
        QTest::newRow("international") << "Bob"
                                       << "0049301234567"
                                       << "Bob ("
                                                  + util::PhoneNumberUtil::formatGeoLocation(
                                                          util::PhoneNumberUtil::formatNumber("0049301234567"))
                                                  + ")"
                                       << "Bob";
    }

    void displayNames()
    {
        QFETCH(QString, fullName);
        QFETCH(QString, number);
        QFETCH(QString, withNumber);
        QFETCH(QString, withoutNumber);
        Phonecall call;
        call.setParticipant(contact(fullName));
        call.setParticipantNumber(number);
        QCOMPARE(call.callDisplayName(), withNumber);
        QCOMPARE(call.callDisplayNameWithoutNumber(), withoutNumber);
        // The stored number stays as it was given; formatting affects only the texts shown.
        QCOMPARE(call.participantNumber(), number);
    }

    void internationalNumberShowsPlaceAndCountry()
    {
        Phonecall call;
        call.setParticipantNumber(QStringLiteral("0049301234567"));
        const auto formatted = util::PhoneNumberUtil::formatNumber(QStringLiteral("0049301234567"));
        // Checked first because the pattern below has a slot for each. With an empty place or
        // country the comparison would no longer show the full form.
        QVERIFY(!formatted.place.isEmpty() && !formatted.country.isEmpty());
        QCOMPARE(call.formattedNumberAndLocation(),
                 QStringLiteral("%1 (%2, %3)").arg(formatted.number, formatted.place, formatted.country));
        QVERIFY(call.formattedNumberAndLocation().startsWith(QStringLiteral("+49 ")));
    }

    // Only a contact named exactly "System call" makes a system call; a small first letter is
    // enough to miss. Group and doorbell calls are told by the kind of participant, so the full
    // name is applied to plain contacts alone.
    void participantKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("doorbell");
        QTest::newRow("system call") << "contact"
                                     << "System call" << true << false << false;
        QTest::newRow("lower case system call") << "contact"
                                                << "system call" << false << false << false;
        QTest::newRow("group") << "group"
                               << "Team" << false << true << false;
        QTest::newRow("doorbell") << "doorbell"
                                  << "Door" << false << false << true;
        QTest::newRow("none") << ""
                              << "" << false << false << false;
    }

    void participantKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fullName);
        QFETCH(bool, system);
        QFETCH(bool, group);
        QFETCH(bool, doorbell);
        // Stays null for the empty kind, which makes that row set null on a call without a
        // participant. This is no change, so no signal is expected, while a real participant gives
        // one of each.
        ContactPtr participant;
        if (kind == QLatin1String("contact"))
            participant = contact(fullName);
        else if (kind == QLatin1String("group"))
            participant = Group::createShared(QStringLiteral("groups/group-1"));
        else if (kind == QLatin1String("doorbell"))
            participant = Doorbell::create(QStringLiteral("doorbells/doorbell-1"));
        Phonecall call;
        QSignalSpy participantChanged(&call, &Phonecall::participantChanged);
        QSignalSpy names(&call, &Phonecall::callDisplayNameChanged);
        call.setParticipant(participant);
        QCOMPARE(participantChanged.count(), participant ? 1 : 0);
        QCOMPARE(names.count(), participant ? 1 : 0);
        QCOMPARE(call.isSystemCall(), system);
        QCOMPARE(call.isGroupCall(), group);
        QCOMPARE(call.isDoorbellCall(), doorbell);
    }

    void participantNameChangeRenamesTheCall()
    {
        const ContactPtr alice = contact(QStringLiteral("Alice"));
        Phonecall call;
        call.setParticipant(alice);
        QSignalSpy names(&call, &Phonecall::callDisplayNameChanged);
        // The rename happens on the contact only. The call listens to its participant and passes
        // the change on as its own display name change.
        alice->setFullName(QStringLiteral("Alice B"));
        QCOMPARE(names.count(), 1);
        QCOMPARE(call.callDisplayNameWithoutNumber(), QStringLiteral("Alice B"));
        // Back again after another participant: still one notice per rename.
        call.setParticipant(contact(QStringLiteral("Bob")));
        // Alice is set a second time. If the call kept its first connection to her when Bob took
        // over, the next rename would be announced twice.
        call.setParticipant(alice);
        // Setting participants signals name changes too, and these must not be counted with the
        // rename.
        names.clear();
        alice->setFullName(QStringLiteral("Alice C"));
        QCOMPARE(names.count(), 1);
    }

    // The resource decides the kind: one under "queues/" makes a team call, one under "users/" a
    // forwarded call. Without a resource, a call that has a from text counts as an internal queue
    // call only if it is both outbound and internal.
    void forwardingKinds_data()
    {
        QTest::addColumn<QString>("fromResource");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("outbound");
        QTest::addColumn<bool>("internal");
        QTest::addColumn<bool>("team");
        QTest::addColumn<bool>("forwarded");
        QTest::addColumn<QString>("fromFullName");
        QTest::addColumn<bool>("internalQueue");
        QTest::newRow("team queue") << "queues/queue-3"
                                    << "Support" << false << true << true << false << "" << false;
        QTest::newRow("forwarded by a user") << "users/user-9"
                                             << "Carol" << false << false << false << true << "Carol C" << false;
        QTest::newRow("direct") << ""
                                << "" << false << false << false << false << "" << false;
        QTest::newRow("inbound internal with from") << ""
                                                    << "Support" << false << true << false << false << "" << false;
        QTest::newRow("outbound internal with from") << ""
                                                     << "Support" << true << true << false << false << "" << true;
        QTest::newRow("outbound external with from") << ""
                                                     << "Support" << true << false << false << false << "" << false;
    }

    void forwardingKinds()
    {
        QFETCH(QString, fromResource);
        QFETCH(QString, from);
        QFETCH(bool, outbound);
        QFETCH(bool, internal);
        QFETCH(bool, team);
        QFETCH(bool, forwarded);
        QFETCH(QString, fromFullName);
        QFETCH(bool, internalQueue);
        Phonecall call;
        call.setFromResource(fromResource);
        call.setFrom(from);
        // Set in every row, so the rows expecting an empty name show that fromFullName gives the
        // contact's name only for forwarded calls.
        call.setFromContact(contact(QStringLiteral("Carol C")));
        call.setOutbound(outbound);
        call.setInternal(internal);
        QCOMPARE(call.isTeamCall(), team);
        QCOMPARE(call.isForwarded(), forwarded);
        QCOMPARE(call.fromFullName(), fromFullName);
        QCOMPARE(call.isInternalQueueCall(), internalQueue);
        // The teamName property returns the plain from text in every row, even where isTeamCall is
        // false. Ask isTeamCall before showing it as a team.
        QCOMPARE(call.property("teamName").toString(), from);
    }

    // The setters differ in how they treat a repeat. From and fromResource stay silent, while
    // avatar id and phonebook entry signal on each call, so a listener must cope with a notice
    // that changes nothing.
    void setterNotifications()
    {
        Phonecall call;
        QSignalSpy from(&call, &Phonecall::fromChanged);
        QSignalSpy fromResource(&call, &Phonecall::fromResourceChanged);
        QSignalSpy names(&call, &Phonecall::callDisplayNameChanged);
        QSignalSpy avatar(&call, &Phonecall::callerAvatarIdChanged);
        QSignalSpy entry(&call, &Phonecall::phonebookEntryChanged);
        QSignalSpy labels(&call, &Phonecall::labelsChanged);

        call.setFrom(QStringLiteral("x"));
        call.setFrom(QStringLiteral("x"));
        QCOMPARE(from.count(), 1);
        QCOMPARE(names.count(), 1);
        call.setFromResource(QStringLiteral("users/user-1"));
        call.setFromResource(QStringLiteral("users/user-1"));
        QCOMPARE(fromResource.count(), 1);
        // The resource has its own signal and leaves fromChanged alone, but both change the
        // display name, which is why that count goes from 1 to 2.
        QCOMPARE(from.count(), 1);
        QCOMPARE(names.count(), 2);

        call.setCallerAvatarId(QStringLiteral("a"));
        call.setCallerAvatarId(QStringLiteral("a"));
        QCOMPARE(avatar.count(), 2);
        const PhonebookEntryPtr pb = PhonebookEntry::createShared(QStringLiteral("phonebookentries/entry-1"));
        call.setPhonebookEntry(pb);
        call.setPhonebookEntry(pb);
        QCOMPARE(entry.count(), 2);
        QCOMPARE(call.property("phonebookEntry").value<PhonebookEntryQmlProxy>().item(), pb.data());

        // A QPointer turns null when its object is deleted, which shows that setLabels deletes the
        // replaced model at once. A plain pointer from labels() must not be kept across that call.
        QPointer<LabelListModel> first = call.labels();
        auto *second = new LabelListModel;
        call.setLabels(second);
        QCOMPARE(labels.count(), 1);
        QVERIFY(first.isNull());
        QCOMPARE(call.labels(), second);
    }

    void mediaStreams_data()
    {
        QTest::addColumn<QList<int>>("attach");
        QTest::addColumn<QString>("detach");
        QTest::addColumn<bool>("audioOnly");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("screen");
        QTest::addColumn<int>("allRemoved");
        using T = MediaStream;
        QTest::newRow("subscribed camera") << QList<int>{T::SubscribeCamera} << "" << false << true << false << 0;
        // Sharing the own screen does not end the audio-only state, though the screen is reported
        // as available.
        QTest::newRow("own screen only") << QList<int>{T::PublishScreen} << "" << true << false << true << 0;
        QTest::newRow("detach the last camera")
                << QList<int>{T::SubscribeCamera} << "m0" << true << false << false << 1;
        QTest::newRow("detach one of two cameras")
                << QList<int>{T::SubscribeCamera, T::PublishCamera} << "m0" << false << true << false << 0;
        QTest::newRow("detach an unknown name")
                << QList<int>{T::SubscribeCamera} << "nothing" << false << true << false << 0;
        // Audio streams do not count as video: once the camera is gone the call is audio only
        // again and allVideoStreamsRemoved fires, with two streams still attached.
        QTest::newRow("only audio remains") << QList<int>{T::PublishCamera, T::AsteriskAudio, T::PublishAudio} << "m0"
                                            << true << false << false << 1;
        // Here the remaining screen does count. The camera had already ended the audio-only state,
        // and as long as the screen is left the call stays a video call and no removal is
        // announced. The order in which streams come and go therefore matters.
        QTest::newRow("screen remains counts as video")
                << QList<int>{T::SubscribeCamera, T::PublishScreen} << "m0" << false << false << true << 0;
    }

    void mediaStreams()
    {
        QFETCH(QList<int>, attach);
        QFETCH(QString, detach);
        QFETCH(bool, audioOnly);
        QFETCH(bool, camera);
        QFETCH(bool, screen);
        QFETCH(int, allRemoved);
        Phonecall call;
        QSignalSpy removed(&call, &Phonecall::allVideoStreamsRemoved);
        QSignalSpy available(&call, &Phonecall::mediaAvailableChanged);
        QList<MediaStreamPtr> streams;
        for (int i = 0; i < attach.size(); ++i) {
            // The position gives the name, so "m0" in the detach column is always the first stream
            // of the row.
            streams.append(stream(QStringLiteral("m%1").arg(i), MediaStream::StreamTypeEnum(attach.at(i))));
            call.addMediaStream(streams.last());
        }
        if (!detach.isEmpty()) {
            // Attaching signals as well, so the count restarts. The notice comes even when the
            // name to detach is unknown and nothing was removed.
            available.clear();
            call.removeMediaStream(detach);
            QVERIFY(available.count() >= 1);
        }
        QCOMPARE(call.audioOnly(), audioOnly);
        QCOMPARE(call.mediaCameraAvailable(), camera);
        QCOMPARE(call.mediaScreenAvailable(), screen);
        QCOMPARE(removed.count(), allRemoved);
        // The media participant is a subscribed camera that is still attached; the own camera
        // never serves as one. In the row with two cameras the call keeps a camera but loses its
        // media participant.
        const bool hasSubscribedCamera = std::any_of(streams.cbegin(), streams.cend(), [&](const MediaStreamPtr &s) {
            return s->type() == MediaStream::SubscribeCamera && s->effectiveName() != detach;
        });
        QCOMPARE(call.mediaParticipant() != nullptr, hasSubscribedCamera);
    }

    void attachingTwiceStoresOnceAndFollowsTheStream()
    {
        Phonecall call;
        const MediaStreamPtr s = stream(QStringLiteral("m"), MediaStream::PublishCamera);
        QSignalSpy audio(&call, &Phonecall::audioOnlyChanged);
        call.addMediaStream(s);
        // The second attach of the same stream must have no effect, or the one removal at the end
        // would leave a copy behind.
        call.addMediaStream(s);
        QCOMPARE(audio.count(), 1);
        QSignalSpy available(&call, &Phonecall::mediaAvailableChanged);
        // This changes the stream alone, to a subscription with a new name. The call follows
        // without a new attach: it signals exactly twice and takes the stream as its media
        // participant.
        QVERIFY(s->toSubscription(QStringLiteral("m2")));
        QCOMPARE(available.count(), 2);
        QCOMPARE(call.mediaParticipant(), s.data());
        QSignalSpy removed(&call, &Phonecall::allVideoStreamsRemoved);
        // Removal goes by the name the stream has now and not by the one it had when attached. One
        // removal is enough to end the video.
        call.removeMediaStream(QStringLiteral("m2"));
        QCOMPARE(removed.count(), 1);
        QVERIFY(!call.mediaParticipant());
    }

    void groupVideoDecidesAudioOnly()
    {
        // A member's camera is the group's video; the group re-reads its
        // members when its conference state changes.
        const AccountPtr account = Account::create();
        const GroupPtr group = Group::createShared(QStringLiteral("groups/group-1"), account.data());
        const GroupPtr other = Group::createShared(QStringLiteral("groups/group-2"), account.data());
        const auto member = GroupParticipantPtr::create(Contact::create(QStringLiteral("users/user-2")),
                                                        QStringLiteral("groups/group-1/participants/user-2"),
                                                        QStringLiteral("groups/group-1"));
        group->participants()->addParticipant(member);
        const MediaStreamPtr camera = stream(QStringLiteral("camera"), MediaStream::SubscribeCamera);
        member->addStream(camera);
        // The stream has to be added before the state changes, as the change is what makes the
        // group look at its members.
        group->setGroupState(Group::STATE_ACTIVE);
        QVERIFY(group->containsVideo());
        Phonecall call;
        QSignalSpy audio(&call, &Phonecall::audioOnlyChanged);
        // The call has no stream of its own here, so the switch to video comes from the group
        // alone.
        call.setParticipant(group);
        QCOMPARE(audio.count(), 1);
        QVERIFY(!call.audioOnly());

        QSignalSpy removed(&call, &Phonecall::allVideoStreamsRemoved);
        // Gaining and losing an own camera changes nothing while the group has video: the call
        // does not fall back to audio only, and allVideoStreamsRemoved stays silent.
        call.addMediaStream(stream(QStringLiteral("m"), MediaStream::SubscribeCamera));
        call.removeMediaStream(QStringLiteral("m"));
        QVERIFY(!call.audioOnly());
        QCOMPARE(removed.count(), 0);

        audio.clear();
        member->removeStream(camera);
        group->setGroupState(Group::STATE_IDLE);
        QCOMPARE(audio.count(), 1);
        QVERIFY(call.audioOnly());

        // After this the call must no longer listen to the first group. Its notice for the switch
        // itself is cleared before the old group gets video again.
        call.setParticipant(other);
        audio.clear();
        member->addStream(camera);
        group->setGroupState(Group::STATE_ACTIVE);
        // Confirms that the old group did change, since otherwise the count of zero below would
        // prove nothing.
        QVERIFY(group->containsVideo());
        QCOMPARE(audio.count(), 0);
    }

    // The texts are matched exactly, in small letters. Anything else, an empty text included,
    // falls back to the most closed values, Deny and Stopped, so "Allow" in capitals does not
    // grant recording.
    void recordEventTexts_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("expectedPermission");
        QTest::addColumn<int>("expectedState");
        QTest::newRow("allow, start") << "allow"
                                      << "start" << int(RecordEvent::Allow) << int(RecordEvent::Started);
        QTest::newRow("auto, stop") << "auto"
                                    << "stop" << int(RecordEvent::Auto) << int(RecordEvent::Stopped);
        QTest::newRow("deny") << "deny"
                              << "" << int(RecordEvent::Deny) << int(RecordEvent::Stopped);
        QTest::newRow("capitals keep") << "Allow"
                                       << "START" << int(RecordEvent::Deny) << int(RecordEvent::Stopped);
    }

    void recordEventTexts()
    {
        QFETCH(QString, permission);
        QFETCH(QString, state);
        QFETCH(int, expectedPermission);
        QFETCH(int, expectedState);
        RecordEvent event;
        QCOMPARE(event.eventState(), RecordEvent::Stopped);
        QCOMPARE(event.eventPermission(), RecordEvent::Deny);
        QCOMPARE(event.participantState(), RecordEvent::Stopped);
        QSignalSpy permissionChanged(&event, &RecordEvent::eventPermissionChanged);
        QSignalSpy stateChanged(&event, &RecordEvent::eventStateChanged);
        QSignalSpy participantChanged(&event, &RecordEvent::participantStateChanged);
        event.setEventPermission(permission);
        event.setEventState(state);
        event.setEventState(state);
        event.setParticipantState(state);
        QCOMPARE(int(event.eventPermission()), expectedPermission);
        QCOMPARE(int(event.eventState()), expectedState);
        QCOMPARE(int(event.participantState()), expectedState);
        // One signal is expected even for "deny" on an event that already denies, and two for the
        // same state set twice. These setters notify on every call and do not filter repeats.
        QCOMPARE(permissionChanged.count(), 1);
        QCOMPARE(stateChanged.count(), 2);
        QCOMPARE(participantChanged.count(), 1);
    }

    // canRecord needs an event that allows, and recording needs one that both allows and has
    // started. recorded is wider: a started event of any permission, an auto permission or a
    // recording participant is enough. In the last row the started rule is denied and the allowed
    // one stopped, so canRecord and recorded are true but recording is not.
    void recordingState_data()
    {
        // Each event: permission text, own state text, participant state text.
        QTest::addColumn<QList<QStringList>>("events");
        QTest::addColumn<bool>("canRecord");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("recorded");
        using L = QList<QStringList>;
        QTest::newRow("none") << L{} << false << false << false;
        QTest::newRow("allowed, stopped") << L{{"allow", "stop", "stop"}} << true << false << false;
        QTest::newRow("allowed, started") << L{{"allow", "start", "stop"}} << true << true << true;
        QTest::newRow("denied, started") << L{{"deny", "start", "stop"}} << false << false << true;
        QTest::newRow("auto") << L{{"auto", "stop", "stop"}} << false << false << true;
        QTest::newRow("participant records") << L{{"deny", "stop", "start"}} << false << false << true;
        QTest::newRow("two rules") << L{{"deny", "start", "stop"}, {"allow", "stop", "stop"}} << true << false << true;
    }

    void recordingState()
    {
        QFETCH(QList<QStringList>, events);
        QFETCH(bool, canRecord);
        QFETCH(bool, recording);
        QFETCH(bool, recorded);
        Phonecall call;
        int starts = 0;
        int stops = 0;
        int allowed = 0;
        for (int i = 0; i < events.size(); ++i) {
            // The call is the parent and deletes the event, so the test does not.
            auto *event = new RecordEvent(&call);
            // The rule id is the key under which the call finds the event again, so it is set
            // before the insert.
            event->setRuleId(10 + i);
            event->setEventPermission(events.at(i).at(0));
            event->setEventState(events.at(i).at(1));
            event->setParticipantState(events.at(i).at(2));
            connect(event, &RecordEvent::doStart, this, [&starts] { ++starts; });
            connect(event, &RecordEvent::doStop, this, [&stops] { ++stops; });
            // Adds 1 for an allowed event and 0 for another. The total is the number of start and
            // stop requests expected below.
            allowed += event->eventPermission() == RecordEvent::Allow;
            call.insertRecordEvent(event);
            QCOMPARE(call.recordEvent(10 + i), event);
        }
        QCOMPARE(call.canRecord(), canRecord);
        QCOMPARE(call.recording(), recording);
        QCOMPARE(call.recorded(), recorded);
        // The request goes to the allowed events only, whatever their current state: an event that
        // has already started gets it too. Denied and auto events receive nothing.
        call.doStartRecord();
        call.doStopRecord();
        QCOMPARE(starts, allowed);
        QCOMPARE(stops, allowed);
        QVERIFY(!call.recordEvent(99));
    }

    void chainTakesOwnHopSides()
    {
        PhonecallChain chain;
        chain.setChainId(QStringLiteral("chain-1"));
        // The chain must know its own record id before the records arrive, since it picks its own
        // record by that id and not by the user name.
        chain.setMyRecordId(2);
        QSignalSpy mine(&chain, &PhonecallChain::myPhonecallRecordChanged);
        QSignalSpy inserted(&chain, &QAbstractItemModel::rowsInserted);
        vx::cmd::phonecall::PhonecallRecordList reply;
        reply.list() = {hop(1, QStringLiteral("other")), hop(2, QStringLiteral("me"))};
        chain.setRecords(reply, QStringLiteral("me"));
        QCOMPARE(mine.count(), 1);
        // Both hops arrive in one insert, so a view updates once for the whole reply.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(chain.rowCount(), 2);
        PhonecallRecord *own = chain.myPhonecallRecord();
        QVERIFY(own);
        QCOMPARE(own->id(), 2);
        // The second hop has "me" as its source user, so location and device come from the source
        // side, but the prefix from the destination side.
        QCOMPARE(own->location(), QStringLiteral("srcLoc"));
        QCOMPARE(own->device(), QStringLiteral("srcDev"));
        QCOMPARE(own->prefix(), QStringLiteral("dstPre"));
        // Duration minus connected, 10 - 14. The result is not raised to zero, so a display has to
        // expect negative values.
        QCOMPARE(own->ringingDuration(), -4);
        // Rows keep the order of the reply, so row 0 is the hop with id 1. Its source user is
        // someone else, which turns every side round: destination location and device, source
        // prefix.
        auto *other = chain.data(chain.index(0), PhonecallChain::RecordRole).value<PhonecallRecord *>();
        QVERIFY(other);
        QCOMPARE(other->location(), QStringLiteral("dstLoc"));
        QCOMPARE(other->device(), QStringLiteral("dstDev"));
        QCOMPARE(other->prefix(), QStringLiteral("srcPre"));
        QVERIFY(!chain.data(chain.index(0), PhonecallChain::RecordRole + 1).isValid());

        // Same ids keep the hops, a new one empties the chain.
        chain.setChainId(QStringLiteral("chain-1"));
        chain.setMyRecordId(2);
        QCOMPARE(chain.rowCount(), 2);
        QPointer<PhonecallRecord> watched = own;
        // A new record id drops the hops and deletes their objects at once, as the QPointer shows.
        // Pointers from myPhonecallRecord are valid only until such a change.
        chain.setMyRecordId(3);
        QCOMPARE(chain.rowCount(), 0);
        QVERIFY(watched.isNull());
        chain.setRecords(reply, QStringLiteral("me"));
        // The reply holds the ids 1 and 2 but not 3, so there are rows but no own record. Callers
        // have to check for null even after a reply.
        QVERIFY(!chain.myPhonecallRecord());
        chain.setChainId(QStringLiteral("chain-2"));
        QCOMPARE(chain.rowCount(), 0);
        QCOMPARE(chain.id(), QStringLiteral("chain-2"));
    }

    void emptyChainReplyStillNotifies()
    {
        PhonecallChain chain;
        QSignalSpy mine(&chain, &PhonecallChain::myPhonecallRecordChanged);
        QSignalSpy inserted(&chain, &QAbstractItemModel::rowsInserted);
        // A reply without hops still signals myPhonecallRecordChanged, so a listener waiting for
        // the answer is not left hanging. No rows may be announced, as Qt's row insertion does not
        // allow an empty range.
        chain.setRecords({}, QStringLiteral("me"));
        QCOMPARE(mine.count(), 1);
        QCOMPARE(inserted.count(), 0);
        QVERIFY(!chain.myPhonecallRecord());
    }
};

// Creates a QCoreApplication, which supplies the event loop for timers without needing a display.
// The moc file is included after it because a class with Q_OBJECT in a .cpp file needs its
// generated code in the same file.
QTEST_GUILESS_MAIN(TestPhonecall)
#include "tst_phonecall.moc"
