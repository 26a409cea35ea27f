/*
 * Checks an account's profile model: actions and their summaries, triggers, the lists that hold
 * them, and the filtered, sorted view of the profiles. Before each test an account is built with
 * one team and one group, from which actions resolve the names in their summaries. Many tests are
 * data driven: a slot ending in _data fills a table, and the slot of the same name runs once per
 * row. For actions a row holds a type code and often a setup function, which is applied to the
 * object that createProfileAction() returns. Signal order is read from a SignalLog, signal counts
 * from QSignalSpy.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "data/account.h"
#include "data/chat/group.h"
#include "data/environment.h"
#include "data/profiles/changefollowmeaction.h"
#include "data/profiles/msteamsincalltrigger.h"
#include "data/profiles/profile.h"
#include "data/profiles/profileactionkinds.h"
#include "data/profiles/profileactionlist.h"
#include "data/profiles/profileslist.h"
#include "data/profiles/profileslistproxymodel.h"
#include "data/profiles/profiletimetrigger.h"
#include "data/profiles/profiletriggerlist.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"
#include "signallog.h"

using namespace data;
using namespace data::profile;

namespace {

using Setup = std::function<void(AbstractProfileAction *)>;

// Lets a row configure a concrete class through the common Setup type. T must match the type code
// in the same row, for example 12 with SetGsmModeAction; otherwise the cast gives null and f is
// called with it.
template<typename T> Setup with(std::function<void(T *)> f)
{
    // f is captured by copy because the row runs after the _data slot has returned, when the
    // parameter no longer exists.
    return [f](AbstractProfileAction *a) { f(qobject_cast<T *>(a)); };
}

// Collects the display names in row order, so a comparison with the result checks which profiles
// are shown and also how they are sorted.
QStringList proxyNames(const QAbstractItemModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(ProfilesList::DisplayNameRole).toString();
    return names;
}

// Builds a profile with just the two values the list tests need. The prefix of name (system/,
// admin/ or users/) decides how the list and its proxy treat the profile; displayName is the text
// that is shown and sorted by.
ProfilePtr listed(const QString &name, const QString &displayName)
{
    auto profile = ProfilePtr::create();
    profile->setName(name);
    profile->setDisplayName(displayName);
    return profile;
}

} // namespace

class TestProfileModel : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests and replaced for each of them. Actions, triggers and clones are created
    // with this account, so they have to be gone or unused by the time cleanup() drops it.
    AccountPtr m_account;

private slots:
    // Qt Test calls this before each test function and also before each data row. Settings that a
    // row makes on the account, such as the 12-hour clock or the right to edit profiles, therefore
    // do not reach the next row.
    void init()
    {
        m_account = Account::create();
        m_account->setName(QStringLiteral("users/user-7"));
        auto team = TeamEntry::createShared(QStringLiteral("queues/queue-7"));
        // The full names contain characters that are special in HTML on purpose. A summary that
        // inserted them unescaped would show a bold x here instead of the literal tags.
        team->setFullName(QStringLiteral("<b>x</b>"));
        auto group = Group::createShared(QStringLiteral("groups/group-3"));
        group->setFullName(QStringLiteral("Sales & Co"));
        m_account->roster()->addItem(team);
        m_account->roster()->addItem(group);
    }

    void cleanup() { m_account.reset(); }

    // Every kind as created: its type code, class name (the editor file),
    // icon, validity and the summary it writes.
    void newActionsOfEveryKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("summary");
        QTest::newRow("follow-me")
                << 11 << "ChangeFollowMeAction"
                << "Change FollowMe"
                << "phone" << true
                << "Ringing behavior for <b>all phones</b>:<br>- <b>internal</b> calls <b>immediately</b><br>- <b>external</b> calls <b>immediately</b><br>- <b>queue</b> calls <b>immediately</b>";
        QTest::newRow("gsm") << 12 << "SetGsmModeAction"
                             << "Set GSM Mode"
                             << "smartphone" << true << "Set GSM mode <b>on</b>";
        QTest::newRow("login") << 13 << "QueueLoginAction"
                               << "Team Login"
                               << "login" << true << "Login <b>all</b> teams";
        QTest::newRow("logout") << 14 << "QueueLogoutAction"
                                << "Team Logout"
                                << "logout" << true << "Logout <b>all</b> teams";
        QTest::newRow("pause") << 15 << "QueuePauseAction"
                               << "Team Pause"
                               << "pause" << true << "Pause <b>all</b> teams";
        QTest::newRow("unpause") << 16 << "QueueUnpauseAction"
                                 << "Team Unpause"
                                 << "play_arrow" << true << "Unpause <b>all</b> teams";
        // A new location action has no location, so it starts invalid. Its summary is written all
        // the same, with nothing between the bold tags; the redirect action below behaves alike.
        QTest::newRow("location") << 17 << "SetLocationAction"
                                  << "Set Location"
                                  << "room" << false << "Switch to location <b></b>";
        QTest::newRow("no location") << 18 << "UnsetLocationAction"
                                     << "Unset Location"
                                     << "location_off" << true << "Logout from <b>current</b> location";
        QTest::newRow("redirect") << 19 << "SetRedirectNumberAction"
                                  << "Set redirect number"
                                  << "phone_forwarded" << false << "Set redirection to <b></b>";
        QTest::newRow("no redirect") << 20 << "UnsetRedirectAction"
                                     << "Unset redirection"
                                     << "phone_forwarded" << true << "Unset <b>current</b> redirection";
        QTest::newRow("mute") << 21 << "MuteGroupAction"
                              << "Group mute"
                              << "group_off" << true << "Mute <b>all</b> groups";
        QTest::newRow("unmute") << 22 << "UnmuteGroupAction"
                                << "Group unmute"
                                << "interpreter_mode" << true << "Unmute <b>all</b> groups";
        // Also invalid until a rule is named, but here the summary falls back to a general text
        // instead of showing an empty bold part.
        QTest::newRow("outbound") << 23 << "SetOutboundRuleAction"
                                  << "Set Outbound Route"
                                  << "outbound" << false << "Set <b>Outbound Route</b>";
    }

    void newActionsOfEveryKind()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(bool, valid);
        QFETCH(QString, summary);
        // The unique_ptr deletes the action at the end of the row, before cleanup() releases the
        // account. A QObject that is deleted first removes itself from its parent, so the two
        // owners do not collide.
        std::unique_ptr<AbstractProfileAction> action(createProfileAction(type, m_account.data()));
        QVERIFY(action);
        QCOMPARE(action->type(), type);
        QCOMPARE(action->plainClassName(), className);
        QCOMPARE(action->title(), title);
        QCOMPARE(action->icon(), icon);
        QVERIFY(action->active());
        QCOMPARE(action->account(), m_account.data());
        QCOMPARE(action->isValid(), valid);
        // Reads the value once more through the meta-object, the way a QML binding does. This
        // fails if the property is renamed or reads something other than the getter.
        QCOMPARE(action->property("isValid").toBool(), valid);
        // Creating an action leaves the summary empty; it is written by updateDisplayName(). Code
        // that shows a new action has to call that first.
        QVERIFY(action->displayName().isEmpty());
        action->updateDisplayName();
        QCOMPARE(action->displayName(), summary);
    }

    // The known kinds run from 11 to 23, so these are the nearest codes on either side. The
    // factory answers with null, which callers have to check before using the result.
    void typeCodesOutsideTheKindsCreateNothing()
    {
        QVERIFY(!createProfileAction(10, m_account.data()));
        QVERIFY(!createProfileAction(24, m_account.data()));
    }

    // Summaries of filled actions; names from the roster and every text of
    // the server or the user are escaped, the client's markup stays.
    void summariesOfFilledActions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("valid");

        QTest::newRow("follow-me off, 10s, keep")
                << 11 << with<ChangeFollowMeAction>([](ChangeFollowMeAction *a) {
                       // The three call kinds show three forms of the text. A disabled kind reads
                       // "off", a delay of 10 reads "10s delayed", and -1 stands for keeping the
                       // present delay, so it reads "delay unchanged".
                       a->setEnableInternal(false);
                       a->setDelayExternal(10);
                       a->setDelayQueue(-1);
                   })
                << "Ringing behavior for <b>all phones</b>:<br>- <b>internal</b> calls <b>off</b><br>- "
                   "<b>external</b> calls <b>10s</b> delayed<br>- <b>queue</b> calls, delay unchanged"
                << true;
        QTest::newRow("follow-me family 3, delay below -1")
                << 11 << with<ChangeFollowMeAction>([](ChangeFollowMeAction *a) {
                       a->setDeviceFamily(3);
                       // There is no wording for a delay below -1: the internal entry keeps its
                       // dash but stays empty, and the other two are written as usual. The action
                       // still counts as valid.
                       a->setDelayInternal(-2);
                   })
                << "Ringing behavior for <b>deskphones</b>:<br>- <br>- <b>external</b> calls "
                   "<b>immediately</b><br>- <b>queue</b> calls <b>immediately</b>"
                << true;
        // A family number without a caption leaves the place before the colon empty. isValid()
        // stays true, so validity says nothing about the range of the family.
        QTest::newRow("follow-me family out of range")
                << 11 << with<ChangeFollowMeAction>([](ChangeFollowMeAction *a) { a->setDeviceFamily(9); })
                << "Ringing behavior for :<br>- <b>internal</b> calls <b>immediately</b><br>- <b>external</b> "
                   "calls <b>immediately</b><br>- <b>queue</b> calls <b>immediately</b>"
                << true;
        QTest::newRow("follow-me device caption escaped, %2 kept")
                << 11 << with<ChangeFollowMeAction>([](ChangeFollowMeAction *a) {
                       a->setDeviceName(QStringLiteral("devices/device-9"));
                       // The %2 is part of the user's text and has to come out unchanged. If the
                       // summary were filled by chained QString::arg() calls, a later call would
                       // take this %2 for its own placeholder and put a value there.
                       a->setDeviceDisplayName(QStringLiteral("<i>Desk</i> %2"));
                   })
                << "Ringing behavior for &lt;i&gt;Desk&lt;/i&gt; %2:<br>- <b>internal</b> calls <b>immediately</b><br>- <b>external</b> calls <b>immediately</b><br>- <b>queue</b> calls <b>immediately</b>"
                << true;
        QTest::newRow("follow-me unavailable device keeps its markup")
                << 11 << with<ChangeFollowMeAction>([](ChangeFollowMeAction *a) {
                       a->setDeviceName(QStringLiteral("devices/device-9"));
                       // This caption is the client's own text, so its italic tags are kept,
                       // whereas the same tags in the row above were escaped. The text has to come
                       // from unavailableDeviceText() for the two cases to be told apart.
                       a->setDeviceDisplayName(ChangeFollowMeAction::unavailableDeviceText());
                   })
                << "Ringing behavior for <i>Currently not available device</i>:<br>- <b>internal</b> calls <b>immediately</b><br>- <b>external</b> calls <b>immediately</b><br>- <b>queue</b> calls <b>immediately</b>"
                << true;
        QTest::newRow("gsm off") << 12 << with<SetGsmModeAction>([](SetGsmModeAction *a) { a->setEnabled(false); })
                                 << "Set GSM mode <b>off</b>" << true;
        // The action stores the queue's name, and the summary shows the full name found for it in
        // the roster. The outer bold tags belong to the client and stay; those inside the name are
        // escaped.
        QTest::newRow("login team named in markup")
                << 13
                << with<QueueLoginAction>([](QueueLoginAction *a) { a->setName(QStringLiteral("queues/queue-7")); })
                << "Login team <b>&lt;b&gt;x&lt;/b&gt;</b>" << true;
        // The account's roster has no queue-8, so the summary reads "Unknown". The action remains
        // valid: a team missing from the roster does not make it unusable.
        QTest::newRow("logout unknown team") << 14 << with<QueueLogoutAction>([](QueueLogoutAction *a) {
            a->setName(QStringLiteral("queues/queue-8"));
        }) << "Logout team <b>Unknown</b>" << true;
        QTest::newRow("pause team and reason") << 15 << with<QueuePauseAction>([](QueuePauseAction *a) {
            a->setName(QStringLiteral("queues/queue-7"));
            // The reason tests escaping and placeholders together: "<" becomes "&lt;", while "%1"
            // must survive although the team name is inserted into the same summary.
            a->setReason(QStringLiteral("Lunch <3 %1"));
        }) << "Pause team <b>&lt;b&gt;x&lt;/b&gt;</b> with reason <b>Lunch &lt;3 %1</b>"
                                               << true;
        // With no team named, the wording for all teams is kept and the reason is added to it.
        QTest::newRow("pause reason only")
                << 15 << with<QueuePauseAction>([](QueuePauseAction *a) { a->setReason(QStringLiteral("Break")); })
                << "Pause <b>all</b> teams with reason <b>Break</b>" << true;
        QTest::newRow("pause unknown team") << 15 << with<QueuePauseAction>([](QueuePauseAction *a) {
            a->setName(QStringLiteral("queues/queue-1"));
        }) << "Pause team <b>Unknown</b>" << true;
        QTest::newRow("unpause team") << 16 << with<QueueUnpauseAction>([](QueueUnpauseAction *a) {
            a->setName(QStringLiteral("queues/queue-7"));
        }) << "Unpause team <b>&lt;b&gt;x&lt;/b&gt;</b>"
                                      << true;
        QTest::newRow("location escaped")
                << 17
                << with<SetLocationAction>([](SetLocationAction *a) { a->setLocation(QStringLiteral("R&D <1>")); })
                << "Switch to location <b>R&amp;D &lt;1&gt;</b>" << true;
        QTest::newRow("redirect target") << 19 << with<SetRedirectNumberAction>([](SetRedirectNumberAction *a) {
            a->setTarget(QStringLiteral("0<script>"));
        }) << "Set redirection to <b>0&lt;script&gt;</b>"
                                         << true;
        QTest::newRow("mute group") << 21 << with<MuteGroupAction>([](MuteGroupAction *a) {
            a->setName(QStringLiteral("groups/group-3"));
        }) << "Mute group <b>Sales &amp; Co</b>"
                                    << true;
        QTest::newRow("unmute unknown group") << 22 << with<UnmuteGroupAction>([](UnmuteGroupAction *a) {
            a->setName(QStringLiteral("groups/group-4"));
        }) << "Unmute group <b>Unknown</b>" << true;
        // Validity depends on the name, the summary on the display text. With a name alone the
        // action is valid but still shows the general text; the next row adds the text and gets
        // the specific one.
        QTest::newRow("outbound name without text") << 23 << with<SetOutboundRuleAction>([](SetOutboundRuleAction *a) {
            a->setName(QStringLiteral("trunks/t-1"));
        }) << "Set <b>Outbound Route</b>" << true;
        QTest::newRow("outbound with text") << 23 << with<SetOutboundRuleAction>([](SetOutboundRuleAction *a) {
            a->setName(QStringLiteral("trunks/t-1"));
            a->setDisplayText(QStringLiteral("Trunk <1>"));
        }) << "Switch to Outbound Route <b>Trunk &lt;1&gt;</b>"
                                            << true;
    }

    void summariesOfFilledActions()
    {
        QFETCH(int, type);
        QFETCH(Setup, setup);
        QFETCH(QString, summary);
        QFETCH(bool, valid);
        std::unique_ptr<AbstractProfileAction> action(createProfileAction(type, m_account.data()));
        setup(action.get());
        // Called after the setup so that the summary is built from the values just set.
        action->updateDisplayName();
        QCOMPARE(action->displayName(), summary);
        QCOMPARE(action->isValid(), valid);
    }

    // What each setter emits, in order; an unchanged value emits nothing.
    void setterSignals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");
        // Splits at single spaces, so the names in a row must be separated by exactly one. Their
        // order in the string is the order in which the signals are expected.
        const auto list = [](const char *names) { return QString::fromLatin1(names).split(QLatin1Char(' ')); };

        // The position of profileActionChanged is part of the check and differs between setters:
        // it comes before activeChanged here, but after delayQueueChanged in the delay row.
        // Swapping two emit lines in a setter breaks its row.
        QTest::newRow("active") << 18 << Setup([](AbstractProfileAction *a) { a->setActive(false); })
                                << list("profileActionChanged activeChanged");
        // Changing this flag emits its own signal and no profileActionChanged, so it is not
        // reported as an edit of the action.
        QTest::newRow("list flag") << 18 << Setup([](AbstractProfileAction *a) { a->setActivateAction(true); })
                                   << list("activateActionChanged");
        // The family of a new action is already 0, so naming a device changes no family and the
        // signals for that are absent. followMeFamilyAndDeviceExcludeEachOther() covers the case
        // where a family has to be cleared first.
        QTest::newRow("family on a named device") << 11 << with<ChangeFollowMeAction>([](ChangeFollowMeAction *a) {
            a->setDeviceName(QStringLiteral("devices/device-1"));
        }) << list("deviceNameChanged isValidChanged");
        QTest::newRow("delay") << 11 << with<ChangeFollowMeAction>([](ChangeFollowMeAction *a) { a->setDelayQueue(5); })
                               << list("delayQueueChanged profileActionChanged");
        // The caption belongs to the display only: it is announced by itself, without
        // profileActionChanged or isValidChanged.
        QTest::newRow("device caption") << 11 << with<ChangeFollowMeAction>([](ChangeFollowMeAction *a) {
            a->setDeviceDisplayName(QStringLiteral("Desk"));
        }) << list("deviceDisplayNameChanged");
        QTest::newRow("gsm") << 12 << with<SetGsmModeAction>([](SetGsmModeAction *a) { a->setEnabled(false); })
                             << list("profileActionChanged enabledChanged");
        QTest::newRow("team") << 13
                              << with<QueueLoginAction>([](QueueLoginAction *a) { a->setName(QStringLiteral("q")); })
                              << list("profileActionChanged nameChanged");
        QTest::newRow("reason") << 15 << with<QueuePauseAction>([](QueuePauseAction *a) {
            a->setReason(QStringLiteral("r"));
        }) << list("profileActionChanged reasonChanged");
        // The location decides whether the action is valid, so its setter also announces
        // isValidChanged. The team and group setters do not, because those actions are valid with
        // or without a name.
        QTest::newRow("location") << 17 << with<SetLocationAction>([](SetLocationAction *a) {
            a->setLocation(QStringLiteral("l"));
        }) << list("profileActionChanged locationChanged isValidChanged");
        QTest::newRow("target") << 19 << with<SetRedirectNumberAction>([](SetRedirectNumberAction *a) {
            a->setTarget(QStringLiteral("1"));
        }) << list("targetChanged isValidChanged profileActionChanged");
        QTest::newRow("group") << 21
                               << with<MuteGroupAction>([](MuteGroupAction *a) { a->setName(QStringLiteral("g")); })
                               << list("profileActionChanged nameChanged");
        QTest::newRow("rule") << 23 << with<SetOutboundRuleAction>([](SetOutboundRuleAction *a) {
            a->setName(QStringLiteral("r"));
        }) << list("isValidChanged profileActionChanged nameChanged");
        QTest::newRow("rule text") << 23 << with<SetOutboundRuleAction>([](SetOutboundRuleAction *a) {
            a->setDisplayText(QStringLiteral("r"));
        }) << list("displayTextChanged profileActionChanged");
    }

    void setterSignals()
    {
        QFETCH(int, type);
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);
        std::unique_ptr<AbstractProfileAction> action(createProfileAction(type, m_account.data()));
        // Attached after creation, so the log holds just what the setup causes.
        SignalLog log(action.get());
        setup(action.get());
        QCOMPARE(log.names, expected);
        // The second run sets the values the action already has. A setter that emitted without
        // comparing first would show up here, and could cause a binding loop or a needless save in
        // its listeners.
        log.names.clear();
        setup(action.get());
        QCOMPARE(log.names, QStringList());
    }

    // An action targets either a device family or one named device. Setting one resets the other,
    // and the signals of the reset come before those of the new value, so a listener to the later
    // signals finds the old choice already cleared.
    void followMeFamilyAndDeviceExcludeEachOther()
    {
        ChangeFollowMeAction action(m_account.data());
        // Set before the log is attached, so the family change recorded below is the reset from 3
        // to 0.
        action.setDeviceFamily(3);
        SignalLog log(&action);
        action.setDeviceName(QStringLiteral("devices/device-4"));
        QCOMPARE(action.deviceFamily(), 0);
        QCOMPARE(action.deviceName(), QStringLiteral("devices/device-4"));
        QCOMPARE(log.names,
                 QStringList({"deviceFamilyChanged", "profileActionChanged", "deviceNameChanged", "isValidChanged"}));

        log.names.clear();
        // The opposite direction: the device name is emptied first, with its change of validity,
        // and then the family becomes 2.
        action.setDeviceFamily(2);
        QCOMPARE(action.deviceName(), QString());
        QCOMPARE(action.deviceFamily(), 2);
        QCOMPARE(log.names,
                 QStringList({"deviceNameChanged", "isValidChanged", "deviceFamilyChanged", "profileActionChanged"}));

        // A clone that copied the pair through these setters could have one value wipe out the
        // other, so both are read back from the copy.
        std::unique_ptr<AbstractProfileAction> copy(action.clone(m_account.data()));
        auto *clone = qobject_cast<ChangeFollowMeAction *>(copy.get());
        QCOMPARE(clone->deviceFamily(), 2);
        QCOMPARE(clone->deviceName(), QString());
    }

    // The copy keeps the id because saveProfileAction() uses it to find the action to replace.
    // Everything else is copied by value, so editing the clone leaves the original untouched until
    // it is saved.
    void cloneKeepsIdAndLeavesTheSourceAlone()
    {
        QueuePauseAction source(m_account.data());
        source.setName(QStringLiteral("queues/queue-7"));
        source.setReason(QStringLiteral("Lunch"));
        // Both flags are set to the opposite of what a new action has (active is true, the list
        // flag false). A clone that forgot one of them would show the default and fail.
        source.setActive(false);
        source.setActivateAction(true);
        source.updateDisplayName();
        std::unique_ptr<AbstractProfileAction> copy(source.clone(m_account.data()));
        auto *clone = qobject_cast<QueuePauseAction *>(copy.get());
        QVERIFY(clone);
        QCOMPARE(clone->id(), source.id());
        QCOMPARE(clone->parent(), m_account.data());
        QCOMPARE(clone->displayName(), source.displayName());
        QCOMPARE(clone->active(), false);
        QCOMPARE(clone->activateAction(), true);
        QCOMPARE(clone->reason(), QStringLiteral("Lunch"));
        clone->setReason(QStringLiteral("Other"));
        QCOMPARE(source.reason(), QStringLiteral("Lunch"));
        // Two separately created actions must differ in id, or saving one would overwrite the
        // other.
        QVERIFY(QueuePauseAction(m_account.data()).id() != source.id());
    }

    // The editor saves clones back by id: a clone replaces its original in
    // place and silently, a new action is appended with notice.
    void savingReplacesByIdOrAppends()
    {
        Profile profile;
        ProfileActionList *list = profile.activateActions();
        // Checks the model's signals and indexes on each change from here on, so it has to be
        // attached before the first row is added.
        QAbstractItemModelTester tester(list);
        auto *first = new SetGsmModeAction(m_account.data());
        auto *second = new UnsetRedirectAction(m_account.data());
        // The list takes ownership of the raw pointer. The caller must not delete the action
        // afterwards, nor put it into a shared pointer of its own.
        list->saveProfileAction(first);
        list->saveProfileAction(second);
        QCOMPARE(list->rowCount(), 2);

        // A QPointer becomes null when its object is deleted, which makes it possible to see below
        // that the list has let go of the original.
        QPointer<AbstractProfileAction> original(first);
        auto *clone = qobject_cast<SetGsmModeAction *>(first->clone(m_account.data()));
        clone->setEnabled(false);
        // Created after the first two saves, so both counters start at zero for the replacement.
        QSignalSpy data(&profile, &Profile::profileDataChanged);
        QSignalSpy rows(list, &QAbstractItemModel::rowsInserted);
        list->saveProfileAction(clone);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->profileActions().at(0).data(), clone);
        // The replaced action is already destroyed when saveProfileAction() returns. A plain
        // pointer to it, such as first, must not be used after this.
        QVERIFY(!original);
        QCOMPARE(data.count(), 0);
        QCOMPARE(rows.count(), 0);

        auto *fresh = new UnsetLocationAction(m_account.data());
        list->saveProfileAction(fresh);
        QCOMPARE(list->rowCount(), 3);
        QCOMPARE(list->profileActions().at(2).data(), fresh);
        QCOMPARE(data.count(), 1);
        // The list listens to the actions it holds: a change in the appended action reaches the
        // profile as a second profileDataChanged.
        fresh->setActive(false);
        QCOMPARE(data.count(), 2);
    }

    void removingByIdFromEitherList()
    {
        Profile profile;
        // The local shared pointers keep both actions alive, so leave can still be used after the
        // list has dropped it.
        auto enter = QSharedPointer<AbstractProfileAction>(new UnsetRedirectAction(m_account.data()));
        auto leave = QSharedPointer<AbstractProfileAction>(new UnsetLocationAction(m_account.data()));
        profile.activateActions()->addProfileAction(enter);
        profile.deactivateActions()->addProfileAction(leave);
        QSignalSpy data(&profile, &Profile::profileDataChanged);
        // An id found in neither list changes nothing and is not announced.
        profile.removeProfileActionById(QUuid::createUuid());
        QCOMPARE(data.count(), 0);
        // The caller does not say which list holds the action. The profile looks in both and sends
        // one notice for the removal.
        profile.removeProfileActionById(leave->id());
        QCOMPARE(profile.deactivateActions()->rowCount(), 0);
        QCOMPARE(profile.activateActions()->rowCount(), 1);
        QCOMPARE(data.count(), 1);
    }

    void moveActions_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        // The target is the row where the action ends up: moving A from 0 to 1 gives BAC. Qt's
        // beginMoveRows() counts the destination before the move and would need 2 for the same
        // step down.
        QTest::newRow("down") << 0 << 1 << "BAC";
        QTest::newRow("up") << 2 << 1 << "ACB";
        QTest::newRow("to the end") << 0 << 2 << "BCA";
        // Targets outside rows 0 to 2 leave the order alone; they are not clamped to the nearest
        // end.
        QTest::newRow("before the start") << 0 << -1 << "ABC";
        QTest::newRow("past the end") << 2 << 3 << "ABC";
        QTest::newRow("same row") << 1 << 1 << "ABC";
    }

    void moveActions()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        ProfileActionList list;
        QAbstractItemModelTester tester(&list);
        for (const char *name : {"A", "B", "C"}) {
            auto action = QSharedPointer<AbstractProfileAction>(new SetLocationAction(m_account.data()));
            // The display names serve as plain labels here, so the resulting order can be read as
            // a short string.
            action->setDisplayName(QString::fromLatin1(name));
            list.addProfileAction(action);
        }
        QSignalSpy data(&list, &ProfileActionList::profileDataChanged);
        list.move(from, to);
        QString result;
        for (int row = 0; row < list.rowCount(); ++row)
            result += list.index(row).data(ProfileActionList::DisplayNameRole).toString();
        QCOMPARE(result, order);
        // profileDataChanged comes exactly once for each call, even where the order stays the
        // same, as with target -1 or the same row.
        QCOMPARE(data.count(), 1);
        QVERIFY(!list.index(3).data(ProfileActionList::DisplayNameRole).isValid());
    }

    void timeTriggerDaySummaries_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("allDays");
        // Each digit stands for a weekday, from 1 for Monday to 7 for Sunday. Only the exact sets
        // 12345 and 1234567 get a range as text; 123456 is listed day by day although it is also
        // unbroken.
        QTest::newRow("none") << ""
                              << "No days configured yet" << false;
        QTest::newRow("work week") << "12345"
                                   << "Monday to Friday" << false;
        QTest::newRow("six days") << "123456"
                                  << "Mon. Tue. Wed. Thu. Fri. Sat." << false;
        QTest::newRow("all") << "1234567"
                             << "Monday to Sunday" << true;
        QTest::newRow("sunday") << "7"
                                << "Sun." << false;
        QTest::newRow("weekend") << "67"
                                 << "Sat. Sun." << false;
        QTest::newRow("mon wed sat") << "136"
                                     << "Mon. Wed. Sat." << false;
        QTest::newRow("work week and sunday") << "123457"
                                              << "Mon. Tue. Wed. Thu. Fri. Sun." << false;
    }

    void timeTriggerDaySummaries()
    {
        QFETCH(QString, days);
        QFETCH(QString, summary);
        QFETCH(bool, allDays);
        ProfileTimeTrigger trigger(m_account.data());
        // A new trigger stands at 12:00 with the AM flag set and no day chosen.
        QCOMPARE(trigger.hour(), 12);
        QCOMPARE(trigger.minute(), 0);
        QVERIFY(trigger.am());
        QSignalSpy dayChanged(&trigger, &ProfileTimeTrigger::dayChanged);
        QSignalSpy allDaysChanged(&trigger, &ProfileTimeTrigger::allDaysChanged);
        QSignalSpy changed(&trigger, &AbstractProfileTrigger::profileTriggerChanged);
        const char *names[] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
        // The digit minus one is the index into names, so "7" sets the property sunday at index 6.
        // Going through setProperty() also checks that the properties exist under these names.
        for (QChar day : days)
            trigger.setProperty(names[day.digitValue() - 1], true);
        // Unlike the actions above, the trigger needs no explicit update: its summary follows the
        // day properties.
        QCOMPARE(trigger.displayName(), summary);
        QCOMPARE(trigger.allDays(), allDays);
        QCOMPARE(dayChanged.count(), days.size());
        // Sent for each changed day, not just when the value flips. With "7" alone allDays() stays
        // false and the signal still comes once.
        QCOMPARE(allDaysChanged.count(), days.size());
        // Only a lower bound, because one changed day may raise the general signal more than once.
        QVERIFY(changed.count() >= days.size());

        // The same days again: the count must stay where it was, since no value changes.
        for (QChar day : days)
            trigger.setProperty(names[day.digitValue() - 1], true);
        QCOMPARE(dayChanged.count(), days.size());

        std::unique_ptr<AbstractProfileTrigger> clone(trigger.clone(m_account.data()));
        // The clone of a time trigger keeps its id, in contrast to the in-call trigger tested
        // further down.
        QCOMPARE(clone->id(), trigger.id());
        QCOMPARE(clone->displayName(), summary);
    }

    // Steps wrap within the clock and never switch between AM and PM.
    void timeTriggerSteps_data()
    {
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("newHour");
        QTest::addColumn<int>("newMinute");
        QTest::newRow("24h up at 23") << false << "increaseHour" << 23 << 5 << 0 << 5;
        QTest::newRow("24h down at 0") << false << "decreaseHour" << 0 << 5 << 23 << 5;
        // This row and the next pass noon on the 24-hour clock, where 12 is followed by 13. On the
        // 12-hour clock, tested after them, 12 is followed by 1.
        QTest::newRow("24h up at 11") << false << "increaseHour" << 11 << 5 << 12 << 5;
        QTest::newRow("24h up at 12") << false << "increaseHour" << 12 << 5 << 13 << 5;
        QTest::newRow("12h up at 12") << true << "increaseHour" << 12 << 5 << 1 << 5;
        // On a wall clock, going from 11 to 12 switches between AM and PM. Here only the hour
        // changes, and the AM flag checked below must stay as it was.
        QTest::newRow("12h up at 11") << true << "increaseHour" << 11 << 5 << 12 << 5;
        QTest::newRow("12h down at 1") << true << "decreaseHour" << 1 << 5 << 12 << 5;
        // The minute wraps without carrying into the hour: 10:59 becomes 10:00, not 11:00.
        // Stepping down from 10:00 gives 10:59 in the same way.
        QTest::newRow("minute up at 59") << true << "increaseMinute" << 10 << 59 << 10 << 0;
        QTest::newRow("minute down at 0") << false << "decreaseMinute" << 10 << 0 << 10 << 59;
        QTest::newRow("minute up") << false << "increaseMinute" << 10 << 7 << 10 << 8;
    }

    void timeTriggerSteps()
    {
        QFETCH(bool, twelveHour);
        QFETCH(QString, step);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, newHour);
        QFETCH(int, newMinute);
        // The clock format comes from the account's environment, not from the trigger, so it is
        // set before the trigger is created and stepped.
        m_account->environment()->setAmPm(twelveHour);
        ProfileTimeTrigger trigger(m_account.data());
        trigger.setHour(hour);
        trigger.setMinute(minute);
        // A new trigger is set to AM. Starting from the other value makes both a toggle and a
        // reset to the default visible.
        trigger.setAm(false);
        QSignalSpy timeChanged(&trigger, &ProfileTimeTrigger::timeChanged);
        // The step is called by name, so it must be a slot or marked Q_INVOKABLE. invokeMethod()
        // returns false if no such method is found.
        QVERIFY(QMetaObject::invokeMethod(&trigger, qPrintable(step)));
        QCOMPARE(trigger.hour(), newHour);
        QCOMPARE(trigger.minute(), newMinute);
        QCOMPARE(trigger.am(), false);
        QCOMPARE(timeChanged.count(), 1);
    }

    void inCallTrigger()
    {
        MsTeamsInCallTrigger trigger(m_account.data());
        QCOMPARE(trigger.displayName(), QStringLiteral("Microsoft Teams In Call"));
        QCOMPARE(trigger.plainClassName(), QStringLiteral("MsTeamsInCallTrigger"));
        // Switched off first to show that the clone does not take this over: it gets a new id and
        // is enabled, like a freshly created trigger.
        trigger.setEnabled(false);
        std::unique_ptr<AbstractProfileTrigger> clone(trigger.clone(m_account.data()));
        QVERIFY(clone->id() != trigger.id());
        QVERIFY(clone->enabled());

        // Its switch is no change of the profile.
        Profile profile;
        auto shared = QSharedPointer<AbstractProfileTrigger>(new MsTeamsInCallTrigger(m_account.data()));
        profile.profileTriggerList()->addProfileTrigger(shared);
        QSignalSpy data(&profile, &Profile::profileDataChanged);
        shared->setEnabled(false);
        QCOMPARE(data.count(), 0);
        // The list has a single trigger in row 0, so row 1 must give an invalid value instead of
        // reading past the end.
        QVERIFY(!profile.profileTriggerList()->index(1).data(ProfileTriggerList::TriggerRole).isValid());
    }

    void profileNameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("admin");
        // The last part, profile-new, marks a profile that has not been saved yet. It is the one
        // name in this table that does not count as existing, while it can be edited like the
        // user's other profiles.
        QTest::newRow("new own") << "users/user-7/profiles/profile-new" << true << false << false << false;
        QTest::newRow("own") << "users/user-7/profiles/profile-3" << true << true << false << false;
        QTest::newRow("system") << "system/profiles/profile-1" << false << true << true << false;
        QTest::newRow("admin") << "admin/profiles/profile-1" << false << true << false << true;
        // The prefix is compared with regard to case, so "Users/" is not recognised as the user's
        // own and the profile cannot be edited.
        QTest::newRow("capital U") << "Users/user-7/profiles/profile-3" << false << true << false << false;
        // An empty name still counts as existing: the test is for the marker of a new profile, not
        // for a name being present. Code that needs a saved profile must therefore check the name
        // as well.
        QTest::newRow("empty") << "" << false << true << false << false;
    }

    void profileNameRules()
    {
        QFETCH(QString, name);
        QFETCH(bool, editable);
        QFETCH(bool, existing);
        QFETCH(bool, system);
        QFETCH(bool, admin);
        Profile profile;
        profile.setName(name);
        QCOMPARE(profile.editable(), editable);
        QCOMPARE(profile.existingProfile(), existing);
        QCOMPARE(profile.isSystemProfile(), system);
        QCOMPARE(profile.isAdminProfile(), admin);
    }

    void profileSetterSignals()
    {
        Profile profile;
        QVERIFY(profile.timeZoneName().isEmpty());
        QVERIFY(profile.publishIcon());
        SignalLog log(&profile);
        profile.setDisplayName(QStringLiteral("Lunch"));
        // The repeated value adds nothing to the log, which is why displayNameChanged appears once
        // in the list below.
        profile.setDisplayName(QStringLiteral("Lunch"));
        profile.setColor(Profile::Red);
        profile.setIcon(Profile::Tea);
        profile.setPublishIcon(false);
        profile.setResistTriggers(true);
        // The first four setters send profileDataChanged before their own signal, so its listeners
        // run first. setResistTriggers() sends its own signal alone, as setTimeZone() does below.
        QCOMPARE(log.names, QStringList({"profileDataChanged", "displayNameChanged", "profileDataChanged",
                                         "colorChanged", "profileDataChanged", "iconChanged", "profileDataChanged",
                                         "publishIconChanged", "resistTriggersChanged"}));
        QCOMPARE(profile.translatedDisplayName(), QStringLiteral("Lunch"));
        log.names.clear();
        profile.setTimeZone(QTimeZone("Europe/Berlin"));
        QCOMPARE(log.names, QStringList({"timeZoneChanged"}));
        QVERIFY(!profile.timeZoneName().isEmpty());
    }

    // The list proxy shows system and admin profiles always and the own
    // ones only with the right to edit them, sorted by shown name.
    void proxyFiltersByPermissionAndSortsIgnoringCase_data()
    {
        QTest::addColumn<bool>("canEdit");
        QTest::addColumn<QStringList>("shown");
        // With case taken into account, "Beta" and "Gamma" would come before "alpha". "beta" and
        // "Beta" are equal when case is ignored and keep their order from the source list.
        QTest::newRow("may edit") << true << QStringList({"alpha", "beta", "Beta", "Gamma", "zulu"});
        QTest::newRow("may not edit") << false << QStringList({"Beta", "zulu"});
    }

    void proxyFiltersByPermissionAndSortsIgnoringCase()
    {
        QFETCH(bool, canEdit);
        QFETCH(QStringList, shown);
        // The right to edit is set before the profiles arrive, so the proxy filters them with the
        // final value.
        m_account->setCanEditProfiles(canEdit);
        ProfilesList *list = m_account->profilesList();
        QAbstractItemModelTester tester(list);
        QAbstractItemModelTester proxyTester(m_account->profilesListProxyModel());
        // The six entries include one null pointer. setProfiles() has to skip it, which leaves the
        // five rows counted below; a null kept in the list would be dereferenced as soon as a role
        // is read.
        list->setProfiles({listed(QStringLiteral("users/user-7/profiles/profile-1"), QStringLiteral("Gamma")),
                           listed(QStringLiteral("system/profiles/profile-1"), QStringLiteral("zulu")),
                           {},
                           listed(QStringLiteral("users/user-7/profiles/profile-2"), QStringLiteral("beta")),
                           listed(QStringLiteral("admin/profiles/profile-1"), QStringLiteral("Beta")),
                           listed(QStringLiteral("users/user-7/profiles/profile-3"), QStringLiteral("alpha"))});
        QCOMPARE(list->rowCount(), 5);
        // The source list keeps all five profiles in either case. The permission narrows the
        // proxy's view and removes nothing from the list itself.
        QCOMPARE(proxyNames(m_account->profilesListProxyModel()), shown);
    }

    void renameRefreshesOneRowAndResorts()
    {
        m_account->setCanEditProfiles(true);
        ProfilesList *list = m_account->profilesList();
        // Kept in a variable because the list shares this object: changing it below is enough to
        // make the list report a change.
        const auto b = listed(QStringLiteral("users/user-7/profiles/profile-2"), QStringLiteral("b"));
        list->setProfiles({listed(QStringLiteral("users/user-7/profiles/profile-1"), QStringLiteral("a")), b,
                           listed(QStringLiteral("users/user-7/profiles/profile-3"), QStringLiteral("c"))});
        QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
        b->setDisplayName(QStringLiteral("z"));
        QCOMPARE(changed.count(), 1);
        // The arguments are the first and last changed index. Both must be row 1, so that a rename
        // does not make views redraw the whole list.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        // The renamed profile stays in row 1 of the source and moves from second to last place in
        // the proxy, which sorts again when it receives dataChanged.
        QCOMPARE(proxyNames(m_account->profilesListProxyModel()), QStringList({"a", "c", "z"}));
        b->setColor(Profile::Blue);
        QCOMPARE(changed.count(), 2);
        // The colour role returns the enum's number, which is 4 for Blue. Renumbering the enum
        // would change what readers of this role receive.
        QCOMPARE(list->index(1).data(ProfilesList::ColorRole).toInt(), 4);
        QVERIFY(!list->index(1).data(ProfilesList::ProfileRole - 1).isValid());
    }

    void systemProfilesShowTranslatedNames()
    {
        ProfilesList list;
        // Both profiles have the same display name and differ in their prefix, so a difference in
        // treatment can come only from the kind of profile.
        list.setProfiles({listed(QStringLiteral("system/profiles/profile-1"), QStringLiteral("Available")),
                          listed(QStringLiteral("users/user-7/profiles/profile-1"), QStringLiteral("Available"))});
        // The expected text is looked up with the same context and source text, so the check holds
        // with or without a translation installed. The user's own profile must show the text
        // exactly as it was entered.
        QCOMPARE(list.index(0).data(ProfilesList::DisplayNameRole).toString(),
                 QCoreApplication::translate("QObject", "Available"));
        QCOMPARE(list.index(1).data(ProfilesList::DisplayNameRole).toString(), QStringLiteral("Available"));
    }

    void removeAndClearNotifyOnlyOnChange()
    {
        ProfilesList list;
        QSignalSpy changed(&list, &ProfilesList::listChanged);
        list.clear();
        QCOMPARE(changed.count(), 0);
        // The list accepts two profiles with the same name and does not merge them. Setting both
        // together is announced once.
        list.setProfiles({listed(QStringLiteral("p"), QStringLiteral("one")),
                          listed(QStringLiteral("p"), QStringLiteral("two"))});
        QCOMPARE(changed.count(), 1);
        // Removing an unknown name is silent, so listeners do not reload for nothing.
        list.removeProfile(QStringLiteral("q"));
        QCOMPARE(changed.count(), 1);
        // Only the first match is removed: "one" goes and "two" stays. A caller that wants all
        // duplicates gone has to call this repeatedly.
        list.removeProfile(QStringLiteral("p"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.index(0).data(ProfilesList::DisplayNameRole).toString(), QStringLiteral("two"));
        list.clear();
        QCOMPARE(changed.count(), 3);
    }
};

// Runs with a QCoreApplication, so the tests need no display. The moc include must stay below the
// class, since the class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestProfileModel)
#include "tst_profilemodel.moc"
