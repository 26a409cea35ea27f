// The profile controller: editing on clones with the edited flags, the
// templates, the colour and icon tables and the local time of a trigger
// (run under several system time zones, TZ set by the test definition).
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "data/environment.h"
#include "data/profiles/msteamsincalltrigger.h"
#include "data/profiles/profile.h"
#include "data/profiles/profileactionkinds.h"
#include "data/profiles/profileactionlist.h"
#include "data/profiles/profiletimetrigger.h"
#include "data/profiles/profiletriggerlist.h"
#include "data/profiles/statuslists.h"
#include "service/profiles/profileservice.h"
#include "ui/profiles/profilecontroller.h"
#include "ui/profiles/profiletimemodels.h"

using namespace data::profile;

namespace {

// The trailing Z in the text makes the result a UTC time. Callers convert it to local time
// themselves.
QDateTime at(const char *isoUtc)
{
    return QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate);
}

} // namespace

// All tests share one fixture, service and controller. Each test selects a profile of its own and
// ends with cleanupSelectedProfile, because some checks rely on no profile being selected at their
// start.
class TstProfileController : public QObject
{
    Q_OBJECT

private:
    // Removed with the test object, which happens after cleanupTestCase has deleted the fixture
    // working in it.
    QTemporaryDir m_dir;
    UiFixture *m_fixture = nullptr;
    ui::ProfileController *m_controller = nullptr;
    service::ProfileService *m_service = nullptr;

    data::Account *account() const { return m_fixture->account(); }
    // Gives an empty string when no popup was opened, so the comparison fails with a readable
    // message where last() on an empty spy would be undefined. The first argument of the signal is
    // the page's path.
    QString lastPopup(const QSignalSpy &spy) const { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }

    // An existing profile as the service hands it over.
    Profile *received()
    {
        // The service is the first parent. The controller takes the profile over while the signal
        // below is handled, so a test should use the returned pointer only until it cleans up the
        // selection.
        auto *profile = new Profile(m_service);
        profile->setName(QStringLiteral("users/user-7/profiles/profile-1"));
        auto action = QSharedPointer<AbstractProfileAction>(new QueueLoginAction(account()));
        action->setActivateAction(true);
        // One action to activate and one time trigger are enough: the tests take the element at
        // index 0 as the original to edit.
        profile->activateActions()->addProfileAction(action);
        auto trigger = QSharedPointer<AbstractProfileTrigger>(new ProfileTimeTrigger(account()));
        profile->profileTriggerList()->addProfileTrigger(trigger);
        // Stands for an answer of the service. The controller handles it before emit returns, so
        // the profile is already selected when the caller goes on.
        emit m_service->profileReceived(profile);
        return profile;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = new UiFixture(m_dir.path());
        m_fixture->start();
        // New profiles get their name from the account's, so it has to be set before one is
        // created.
        account()->setName(QStringLiteral("users/user-7"));
        m_service = m_fixture->addLate(new HeadlessProfileService(), 100);
        m_controller = m_fixture->addLate(new ui::ProfileController(), 100);
    }

    void cleanupTestCase() { delete m_fixture; }

    // The colour test switches to the dark theme, and the purple in the colour list depends on the
    // theme at its first use, so every test starts from the light one.
    void init() { m_fixture->get<ui::VesmorTheme>()->setTheme(ui::VesmorTheme::Light); }

    void newProfileIsNamedUnderTheAccount()
    {
        QSignalSpy popups(m_fixture->get<ui::MainFormController>().data(), &ui::MainFormController::openPopup);
        // Moves away from the first tab, so that the 0 checked below proves that creating a
        // profile resets it.
        m_controller->setCurrentTab(1);
        m_controller->createTmpProfile();
        QCOMPARE(m_controller->selectedProfile()->name(), QStringLiteral("users/user-7/profiles/profile-new"));
        QCOMPARE(m_controller->selectedProfile()->parent(), m_controller);
        QCOMPARE(m_controller->currentTab(), 0);
        QVERIFY(!m_controller->profileEdited());
        QCOMPARE(lastPopup(popups), QStringLiteral("mainContent/settings/ConfigureProfile.qml"));
        m_controller->cleanupSelectedProfile();
        QVERIFY(!m_controller->selectedProfile());
    }

    // Opening an action edits a clone; only a change marks it and the
    // profile, and saving puts it back in place of the original.
    void editingAnActionOnAClone()
    {
        Profile *profile = received();
        QCOMPARE(m_controller->selectedProfile(), profile);
        QCOMPARE(profile->parent(), m_controller);
        // A raw pointer to an object the list owns through a shared pointer. Saving replaces that
        // element, so the pointer is not used after the save.
        AbstractProfileAction *original = profile->activateActions()->profileActions().at(0).data();
        QSignalSpy popups(m_fixture->get<ui::MainFormController>().data(), &ui::MainFormController::openPopup);

        m_controller->setSelectedProfileAction(original);
        // The cast yields null if the selected action is of another class, which the check below
        // catches together with the original being handed out itself.
        auto *clone = qobject_cast<QueueLoginAction *>(m_controller->selectedProfileAction());
        QVERIFY(clone && clone != original);
        QCOMPARE(clone->id(), original->id());
        QCOMPARE(lastPopup(popups), QStringLiteral("mainContent/settings/ConfigureProfileAction.qml"));
        // Selecting an action must set neither flag, or merely looking at it would count as a
        // change.
        QVERIFY(!m_controller->profileActionEdited());
        QVERIFY(!m_controller->profileEdited());

        // An ordinary setter on the clone is enough: the controller notices the change itself and
        // marks the action as well as the profile.
        clone->setName(QStringLiteral("queues/queue-9"));
        QVERIFY(m_controller->profileActionEdited());
        QVERIFY(m_controller->profileEdited());
        m_controller->saveSelectedProfileAction();
        QCOMPARE(profile->activateActions()->rowCount(), 1);
        // The saved row holds the clone itself, not a copy of its values, and the row count stays
        // at 1.
        QCOMPARE(profile->activateActions()->profileActions().at(0).data(), clone);
        // The test sets up no queue of this name, so the text shows Unknown in its place.
        QCOMPARE(clone->displayName(), QStringLiteral("Login team <b>Unknown</b>"));
        QCOMPARE(lastPopup(popups), QStringLiteral("mainContent/settings/ConfigureProfile.qml"));

        // Opening it again starts unedited.
        m_controller->setSelectedProfileAction(clone);
        QVERIFY(!m_controller->profileActionEdited());

        // A new action goes to the list its flag names.
        m_controller->createAction(AbstractProfileAction::UnsetRedirect, false);
        QCOMPARE(m_controller->selectedProfileAction()->type(), int(AbstractProfileAction::UnsetRedirect));
        m_controller->saveSelectedProfileAction();
        QCOMPARE(profile->deactivateActions()->rowCount(), 1);
        QCOMPARE(profile->activateActions()->rowCount(), 1);

        QObject *before = m_controller->selectedProfileAction();
        // No action comes from the value 24, so the selection stays the object it was and is not
        // cleared.
        m_controller->createAction(24, true);
        QCOMPARE(m_controller->selectedProfileAction(), before);
        m_controller->cleanupSelectedProfile();
    }

    void editingATriggerOnAClone()
    {
        Profile *profile = received();
        AbstractProfileTrigger *original = profile->profileTriggerList()->profileTriggers().at(0).data();
        m_controller->setSelectedProfileTrigger(original);
        auto *clone = qobject_cast<ProfileTimeTrigger *>(m_controller->selectedProfileTrigger());
        QVERIFY(clone && clone != original);
        QVERIFY(!m_controller->profileTimeTriggerEdited());
        // As with actions, one changed weekday on the clone marks both the trigger and the
        // profile.
        clone->setMonday(true);
        QVERIFY(m_controller->profileTimeTriggerEdited());
        QVERIFY(m_controller->profileEdited());
        m_controller->saveSelectedProfileTrigger();
        QCOMPARE(profile->profileTriggerList()->rowCount(), 1);
        QCOMPARE(profile->profileTriggerList()->profileTriggers().at(0).data(), clone);

        // The in-call trigger is stored at once and offered only once.
        QCOMPARE(m_controller->triggerTemplates(profile).value<QList<AbstractProfileTrigger *>>().size(), 2);
        // Needs no save step: the row count rises from 1 to 2 with this call, while a time trigger
        // is edited first and then saved.
        m_controller->createTrigger(QStringLiteral("MsTeamsInCallTrigger"));
        QCOMPARE(profile->profileTriggerList()->rowCount(), 2);
        const auto templates = m_controller->triggerTemplates(profile).value<QList<AbstractProfileTrigger *>>();
        QCOMPARE(templates.size(), 1);
        QCOMPARE(templates.at(0)->plainClassName(), QStringLiteral("ProfileTimeTrigger"));
        // Without a profile the list still offers one template instead of being empty.
        QCOMPARE(m_controller->triggerTemplates(nullptr).value<QList<AbstractProfileTrigger *>>().size(), 1);
        // Adds no row by itself, so the profile keeps its two triggers.
        m_controller->createTrigger(QStringLiteral("profiletimetrigger"));
        QCOMPARE(profile->profileTriggerList()->rowCount(), 2);
        m_controller->cleanupSelectedProfile();
    }

    void actionTemplatesInOrder()
    {
        const auto templates = m_controller->actionTemplates().value<QList<AbstractProfileAction *>>();
        QStringList names;
        for (AbstractProfileAction *action : templates)
            names << action->plainClassName();
        // The order is part of the check, since the list is compared as a whole.
        QCOMPARE(names, QStringList({"ChangeFollowMeAction", "SetGsmModeAction", "QueueLoginAction",
                                     "QueueLogoutAction", "QueuePauseAction", "QueueUnpauseAction", "SetLocationAction",
                                     "UnsetLocationAction", "MuteGroupAction", "UnmuteGroupAction",
                                     "SetOutboundRuleAction", "SetRedirectNumberAction", "UnsetRedirectAction"}));
        // Lists of pointers compare by address, so this holds only if the second call returns the
        // same template objects and does not build new ones.
        QCOMPARE(m_controller->actionTemplates().value<QList<AbstractProfileAction *>>(), templates);
    }

    // Colours and icons with their names and sections; the list keeps the
    // purple of the theme at its first use.
    void colourAndIconTables()
    {
        const StatusColorList *colors = m_controller->statusColors();
        QCOMPARE(colors->rowCount(), 5);
        QCOMPARE(colors->index(1).data(StatusColorList::ColorRole).value<QColor>(), QColor("#d20134"));
        QCOMPARE(colors->index(4).data(StatusColorList::ColorRole).value<QColor>(), QColor("#6a0dad"));
        QCOMPARE(colors->index(4).data(StatusColorList::NameRole).toString(), QStringLiteral("Purple"));
        QCOMPARE(m_controller->statusColors(), colors);
        m_fixture->get<ui::VesmorTheme>()->setTheme(ui::VesmorTheme::Dark);
        // getColor reads the theme on each call and follows the switch to dark, while the list
        // made earlier still gives the light purple in the next check.
        QCOMPARE(m_controller->getColor(Profile::Purple), QStringLiteral("#ac6fd6"));
        QCOMPARE(colors->index(4).data(StatusColorList::ColorRole).value<QColor>(), QColor("#6a0dad"));
        // The value 0 gives a colour too, not an empty string.
        QCOMPARE(m_controller->getColor(Profile::StatusColor(0)), QStringLiteral("#54d074"));

        const StatusIconList *icons = m_controller->statusIcons();
        QCOMPARE(icons->rowCount(), 34);
        QStringList sections;
        for (int row = 0; row < icons->rowCount(); ++row) {
            const QString section = icons->index(row).data(StatusIconList::IconSectionRole).toString();
            // Only a change of section adds a name. A section whose icons did not stand together
            // would appear twice in the result, so this checks grouping as well as order.
            if (sections.isEmpty() || sections.last() != section)
                sections << section;
            // Icon values start at 1, so row 0 holds 1 and the last row, 33, holds 34.
            QCOMPARE(icons->index(row).data(StatusIconList::IconValRole).toInt(), row + 1);
        }
        QCOMPARE(sections, QStringList({"Available", "DND", "Pause", "Appointments", "Vacation / Non-Work", "Commute",
                                        "Symbols"}));
        QCOMPARE(icons->index(33).data(StatusIconList::IconRole).toString(), QStringLiteral("anchor"));
        QCOMPARE(icons->index(29).data(StatusIconList::IconNameRole).toString(), QStringLiteral("Help"));
        QCOMPARE(icons->index(5).data(StatusIconList::IconNameRole).toString(), QStringLiteral("Meeting"));
        QCOMPARE(icons->index(2).data(StatusIconList::IconNameRole).toString(), QStringLiteral("Hard working"));
        // A role beyond the last known one gives an invalid value, not the data of another role.
        QVERIFY(!icons->index(0).data(StatusIconList::IconNameRole + 1).isValid());
        // 35 is one past the last icon and 0 below lies before the first; both still get a usable
        // answer.
        QCOMPARE(m_controller->getIcon(Profile::StatusIcon(35)), QStringLiteral("radio_button_unchecked"));
        QCOMPARE(m_controller->getIconName(Profile::StatusIcon(0)), QStringLiteral("Available"));
    }

    void hourModelFollowsTheClockAtStart()
    {
        QCOMPARE(m_controller->minuteModel()->rowCount(), 60);
        const bool twelve = account()->environment()->amPm();
        // The model is built with the opposite of the account's setting. With true it has 12 rows
        // from "01" to 12, with false 24 rows from "00" to 23; an account with a 12-hour clock
        // therefore expects 24 rows here.
        ui::HourModel hours(!twelve, nullptr);
        QCOMPARE(hours.rowCount(), twelve ? 24 : 12);
        QCOMPARE(hours.index(0).data(ui::HourModel::NameRole).toString(),
                 twelve ? QStringLiteral("00") : QStringLiteral("01"));
        QCOMPARE(hours.index(hours.rowCount() - 1).data(ui::HourModel::ValRole).toInt(), twelve ? 23 : 12);
    }

    // Trigger times are meant in the profile's zone and shown in local
    // time; a profile without a zone of its own is in the local one.
    void triggerTimeInLocalTime_data()
    {
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<int>("hoursAhead");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("am");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two hours ahead, 12h") << true << 2 << 9 << 0 << true << "07:00 AM";
        // In 24-hour mode the hour already says which half of the day is meant: 21:30 with the
        // flag at false becomes 19:30, with no twelve hours added.
        QTest::newRow("two hours ahead, 24h") << false << 2 << 21 << 30 << false << "19:30";
        // 12 AM is midnight, so the time meant is 00:15, shown as 12:15 AM and not as a time after
        // noon.
        QTest::newRow("12 AM, same zone") << true << 0 << 12 << 15 << true << "12:15 AM";
        // The value -100 is no real shift but tells the test to set no zone, which must leave
        // 09:00 unchanged.
        QTest::newRow("system zone unshifted") << false << -100 << 9 << 0 << true << "09:00";
    }

    void triggerTimeInLocalTime()
    {
        QFETCH(bool, twelveHour);
        QFETCH(int, hoursAhead);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, am);
        QFETCH(QString, shown);
        // With no profile selected there is no zone to convert from, and the result is empty. This
        // relies on the previous row having cleaned up.
        QCOMPARE(m_controller->hourMinuteToLocalTimeFormatted(hour, minute, am), QString());
        account()->environment()->setAmPm(twelveHour);
        m_controller->createTmpProfile();
        if (hoursAhead != -100) {
            // The profile's offset is counted in seconds from the current local one, so the
            // distance is the same under each system zone. At one hour east of UTC, 3600 + 2 *
            // 3600 gives 10800, and 9:00 there is 7:00 local.
            const int local = QDateTime::currentDateTime().offsetFromUtc();
            m_controller->selectedProfile()->setTimeZone(QTimeZone(local + hoursAhead * 3600));
        }
        QCOMPARE(m_controller->hourMinuteToLocalTimeFormatted(hour, minute, am), shown);
        m_controller->cleanupSelectedProfile();
    }

    // 02:30 of a Berlin profile on the day Berlin skips that hour.
    void springForwardTriggerInLocalTime()
    {
        // The expected text below is built as "hh:mm", which fits only the 24-hour display.
        account()->environment()->setAmPm(false);
        // The conversion depends on the day, so the clock is fixed to the one with the change.
        // Berlin goes from 02:00 to 03:00 at 01:00 UTC; 02:30 moves on to 03:30 at two hours
        // ahead, which is 01:30 UTC.
        m_controller->setClock([] { return at("2024-03-31T10:00:00Z").toLocalTime(); });
        m_controller->createTmpProfile();
        const QByteArray system = QTimeZone::systemTimeZoneId();
        // A Berlin profile seen from Berlin has no zone of its own.
        if (system != "Europe/Berlin")
            m_controller->selectedProfile()->setTimeZone(QTimeZone("Europe/Berlin"));
        // The moment meant is 01:30 UTC, the first instant after the gap's
        // start moved forward by the gap.
        const QString expected = at("2024-03-31T01:30:00Z").toLocalTime().toString(QStringLiteral("hh:mm"));
        QCOMPARE(m_controller->hourMinuteToLocalTimeFormatted(2, 30, true), expected);
        // The expected text comes from a conversion by Qt as well. In the run under UTC the fixed
        // value checks it independently.
        if (qgetenv("TZ") == "UTC")
            QCOMPARE(expected, QStringLiteral("01:30"));
        m_controller->cleanupSelectedProfile();
        // The controller is shared, so it gets the running clock back; otherwise later conversions
        // would still use the fixed day.
        m_controller->setClock([] { return QDateTime::currentDateTime(); });
    }
};

QTEST_MAIN(TstProfileController)
#include "tst_profilecontroller.moc"
