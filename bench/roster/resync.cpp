// The roster controller over a client database of 20000 users in 200 groups
// of 40 and 200 roles of 50: prints the first load (the entries built and
// handed to the list a few at a time, a slice per turn), then the re-sync after
// the contact service reports a written list, unchanged and with 1000
// entries added, 1000 removed and 1000 moved to another role. For each: the
// wall time to its end, the GUI thread's CPU time, and the longest
// event-loop turn. Goal: no turn over 16 ms.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

#include "../support/timedapplication.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/contacts/role.h"
#include "data/resource.h"
#include "ui/contacts/rostersync.h"
#include "uifixture.h"

namespace {

// Writes users, groups and roles straight into the stores, then lets the controller read them:
// initRoster() starts the first load, and an emitted contactsUpdated() starts each re-sync. The
// end of a run is the synchronized signal of RosterSync, whose argument tells a first load from a
// re-sync. Meanwhile main() turns the event loop itself, and app.longestNs, set back before each
// run, holds the longest turn. The stores must be filled before initRoster(), and the first load
// must end before a re-sync is asked for.
constexpr int Users = 20000;
constexpr int Groups = 200;
constexpr int Roles = 200;
// Used for the added users, the hidden ones and the role changes alike; the last are spread
// evenly, 1000 / 200 = 5 per role.
constexpr int Changed = 1000;

using HeadlessMediaStreamController = vxtest::HeadlessController<ui::mediastream::MediaStreamController>;
using HeadlessRosterController = vxtest::HeadlessController<ui::RosterController>;

// Index 0 gives users/user-1000, so no generated user takes the name of the account, users/user-1.
QString userName(int i)
{
    return QStringLiteral("users/user-%1").arg(1000 + i);
}

QString ms(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object is built, which chooses its platform plugin in its
    // constructor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication<QGuiApplication> app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTextStream out(stdout);

    QTemporaryDir dir;
    UiFixture fixture(dir.path(), UiFixture::Core);
    fixture.add(new service::store::RosterStore(), 100);
    fixture.add(new service::store::ChatMessageStore(), 100);
    fixture.add(new service::store::RoleStore(), 100);
    fixture.add(new service::store::ExtensionSwitchStore(), 100);
    auto *contacts = fixture.add(static_cast<service::ContactService *>(new HeadlessContactService()), 100);
    fixture.add(new service::provider::ContactsSearchProvider(), 100);
    fixture.add(static_cast<ui::mediastream::MediaStreamController *>(new HeadlessMediaStreamController()), 100);
    auto *controller = fixture.add(static_cast<ui::RosterController *>(new HeadlessRosterController()), 120);
    data::Account *account = fixture.account();
    account->setName(QStringLiteral("users/user-1"));
    fixture.start();
    auto rosterStore = fixture.get<service::store::RosterStore>();
    auto roleStore = fixture.get<service::store::RoleStore>();
    auto *sync = controller->findChild<ui::RosterSync *>();
    data::roster::RosterList *roster = account->roster();
    // The load the store's readiness started, over the empty store, ends first.
    QCoreApplication::processEvents();
    // A load still under way could send its synchronized signal into the first measured run and
    // end it early.
    if (sync->isRunning())
        return 1;

    // The store as a written list leaves it.
    QList<data::RosterItemPtr> items;
    for (int i = 0; i < Users; ++i) {
        const data::RosterUserPtr user = data::RosterUser::create(userName(i));
        user->setFullName(QStringLiteral("User %1").arg(1000 + i));
        user->setPhoneNumber(QString::number(1000 + i));
        user->setIsFavorite(i % 20 == 0);
        items.append(user);
    }
    // Kept apart from items, which must hold users only: the member formula below takes indexes
    // modulo Users from it.
    QList<data::RosterItemPtr> groups;
    for (int g = 0; g < Groups; ++g)
        groups.append(data::Group::createShared(QStringLiteral("groups/group-%1").arg(g + 1), account));
    if (!rosterStore->writeRosterItemList(items + groups))
        return 1;
    rosterStore->runInTransaction([&] {
        for (int g = 0; g < Groups; ++g) {
            QList<data::GroupParticipantPtr> participants;
            const QString path = groups.at(g)->name();
            for (int m = 0; m < 40; ++m) {
                // Steps of 13 within a group and 97 between groups give 200 * 40 = 8000 different
                // users, so nobody is in two groups. Group 2, member 3 is index 194 + 39 = 233,
                // users/user-1233. The largest index is 19303 + 507 = 19810.
                const data::RosterItemPtr &member = items.at((g * 97 + m * 13) % Users);
                participants.append(data::GroupParticipantPtr::create(
                        member, data::resource::participantPath(path, member->name()), path));
            }
            if (!rosterStore->writeGroupParticipants(path, participants, true))
                return false;
        }
        return true;
    });
    // Writes all roles anew. A shift replaces the first five members of each role and leaves the
    // other 45: with shift 5, role index 0 gives up the indexes 0, 7, 14, 21 and 28 for 5, 12, 19,
    // 26 and 33. These never meet the members that stay, which begin at 35, so a role keeps 50
    // different members.
    auto storeRoles = [&](int shift) {
        QList<data::RolePtr> roles;
        for (int r = 0; r < Roles; ++r) {
            auto role = data::RolePtr::create();
            role->setId(QString::number(r + 1));
            role->setName(QStringLiteral("users/user-1/contactlist/role-%1").arg(r + 1));
            role->setDisplayName(QStringLiteral("Role %1").arg(r + 1));
            for (int m = 0; m < 50; ++m)
                role->addMemberName(userName((r * 101 + m * 7 + (m < Changed / Roles ? shift : 0)) % Users));
            roles.append(role);
        }
        return roleStore->storeRoles(roles);
    };
    if (!storeRoles(0))
        return 1;

    QElapsedTimer clock;
    out << "roster re-sync, " << Users << " users, " << Groups << " groups, " << Roles << " roles\n";
    bool loaded = false;
    auto connection = QObject::connect(sync, &ui::RosterSync::synchronized, [&loaded](bool first) { loaded = first; });
    // Handles what the writes above have queued, so that its turn is not counted in the first
    // load.
    QCoreApplication::processEvents();
    app.longestNs = 0;
    clock.restart();
    qint64 cpu = threadCpuNs();
    controller->initRoster();
    // Gives up after 60 s, so a load that never reports cannot hang the benchmark; the row count
    // below then decides whether to go on.
    while (!loaded && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(connection);
    out << "first load: " << ms(clock.nsecsElapsed() / 1e6) << " ms, " << ms((threadCpuNs() - cpu) / 1e6)
        << " ms CPU, longest turn " << ms(app.longestNs / 1e6) << " ms (goal: no turn over 16 ms)\n";
    if (roster->rowCount() != Users + Groups)
        return 1;

    bool ok = true;
    // Accepts only a synchronized signal whose argument is false, as true marks a first load. A
    // run that times out still prints its line, but clears ok for the exit code.
    auto resync = [&](const char *what) {
        bool done = false;
        const auto connection =
                QObject::connect(sync, &ui::RosterSync::synchronized, [&done](bool first) { done = !first; });
        QCoreApplication::processEvents();
        app.longestNs = 0;
        clock.restart();
        cpu = threadCpuNs();
        emit contacts->contactsUpdated();
        while (!done && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        // The lambda holds a reference to the local done, so it must be disconnected before this
        // call returns.
        QObject::disconnect(connection);
        const double longest = app.longestNs / 1e6;
        out << "re-sync, " << what << ": " << ms(clock.nsecsElapsed() / 1e6) << " ms, "
            << ms((threadCpuNs() - cpu) / 1e6) << " ms CPU, longest turn " << ms(longest)
            << " ms (goal: no turn over 16 ms)\n";
        ok = ok && done;
    };
    resync("unchanged");

    // 1000 new users, 1000 others removed from every folder, 1000 moved to
    // another role.
    QList<data::RosterItemPtr> added;
    // Indexes go on from Users, giving users/user-21000 to users/user-21999, which none of the
    // stored users has. The role formula wraps at Users, so these stay without a role.
    for (int i = Users; i < Users + Changed; ++i) {
        const data::RosterUserPtr user = data::RosterUser::create(userName(i));
        user->setFullName(QStringLiteral("User %1").arg(1000 + i));
        added.append(user);
    }
    ok = ok && rosterStore->writeRosterItemList(added);
    rosterStore->runInTransaction([&] {
        // The largest product is 999 * 17 = 16983, below Users, so the 1000 hidden users are all
        // different.
        for (int i = 0; i < Changed; ++i)
            rosterStore->setHidden(userName(i * 17 % Users), true);
        return true;
    });
    // All three changes are in the stores before the re-sync starts, so one run has to take them
    // in together.
    ok = ok && storeRoles(5);
    resync("1000 added, 1000 removed, 1000 moved");

    const int shown = int(std::count_if(roster->items().cbegin(), roster->items().cend(),
                                        [](const data::RosterItemPtr &item) { return !item->isHidden(); }));
    // Hidden users keep their rows: 20000 + 200 + 1000 = 21200 entries, of which 1000 are hidden,
    // leaving 20200 shown, as many as before the change.
    ok = ok && roster->rowCount() == Users + Groups + Changed && shown == Users + Groups;
    out << "entries: " << roster->rowCount() << ", shown " << shown << Qt::endl;
    return ok ? 0 : 1;
}
