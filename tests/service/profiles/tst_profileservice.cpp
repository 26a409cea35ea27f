// Status profiles in a real client against the test server: the pushed full
// list, fetching a profile into the editor, saving and deleting profiles,
// the server's refusals and choosing a profile.
#include <QSignalSpy>
#include <QtTest>

#include "../../support/headless.h"
#include "../calls/headlesscontrollers.h"
#include "../connection/clientfixture.h"
#include "base.pb.h"
#include "contact.pb.h"
#include "data/profiles/msteamsincalltrigger.h"
#include "data/profiles/profile.h"
#include "data/profiles/profileactionkinds.h"
#include "data/profiles/profileactionlist.h"
#include "data/profiles/profileslist.h"
#include "data/profiles/profiletimetrigger.h"
#include "data/profiles/profiletriggerlist.h"
#include "message.pb.h"
#include "profile.pb.h"
#include "service/contacts/contactservice.h"
#include "service/profiles/profileservice.h"
#include "service/store/rolestore.h"
#include "ui/profiles/profilecontroller.h"
#include "ui/vesmortheme.h"
#include "util/ui/callback.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;
using namespace data::profile;

namespace {

using HeadlessProfileController = vxtest::HeadlessController<ui::ProfileController>;

using HeadlessTheme = vxtest::HeadlessController<ui::VesmorTheme>;

// Builds the event that pushes the account's whole profile list. An entry carries a name, a
// display name and a color but no actions, so a listed profile has none, while a fetched one does.
ServerMessage fullList(const QList<QPair<QString, QString>> &entries)
{
    ServerMessage msg;
    auto *event = msg.mutable_full_profile_list_event();
    for (const auto &[name, display] : entries) {
        auto *entry = event->add_entries();
        entry->set_name(name.toStdString());
        entry->mutable_profile_info()->set_display_name(display.toStdString());
        // The color is the same for each entry; the list test expects it back as Profile::Blue.
        entry->mutable_profile_info()->set_color(vx::proto::profile::ProfileInfo::STATUS_COLOR_BLUE);
    }
    return msg;
}

// Takes the reason as a plain int because the refusal table keeps it in an int column. The text
// "refused" is what save() hands back when the server turns a save down.
ServerMessage failure(int reason)
{
    ServerMessage msg;
    msg.mutable_failure()->set_reason(vx::proto::base::Failure::Reason(reason));
    msg.mutable_failure()->set_message("refused");
    return msg;
}

} // namespace

// One client serves the whole run: it starts in initTestCase() and goes through the tests in the
// order they are declared. The account's profile list and the editor's state carry over from test
// to test, so a test that depends on the list pushes its own first.
class TestProfileService : public QObject
{
    Q_OBJECT

private:
    vxtest::ClientFixture m_client;
    // The current test's answers. The server handler looks this up for each message, so a test can
    // swap it while the client runs; an empty function or a nullopt means no scripted answer.
    std::function<std::optional<ServerMessage>(const ClientMessage &)> m_script;
    // Text and interval of each warning toast raised under the profile service's logging category,
    // in order of arrival.
    QList<QPair<QString, int>> m_toasts;

    data::Account *account() const { return m_client.account(); }
    ui::ProfileController *controller() const { return m_client.get<ui::ProfileController>().data(); }
    service::ProfileService *service() const { return m_client.get<service::ProfileService>().data(); }
    // Requests of one kind received since init() last cleared the record, so counts start from
    // zero in each test and each data row.
    QList<ClientMessage> sent(int msgCase) const { return m_client.server.receivedOfCase(msgCase); }

    // Gives "name=display" per row in list order, so a single comparison checks names, texts and
    // order together.
    QStringList listedNames() const
    {
        QStringList names;
        for (const auto &profile : account()->profilesList()->profiles())
            names << profile->name() + QLatin1Char('=') + profile->displayName();
        return names;
    }

    void pushList(const QList<QPair<QString, QString>> &entries)
    {
        // The spy has to exist before the push. The signal and the size are both awaited: going
        // from two entries to two others, the size alone would match before the push had arrived,
        // and the signal can come more than once per push.
        QSignalSpy changed(account()->profilesList(), &ProfilesList::listChanged);
        m_client.server.push(fullList(entries));
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty() && listedNames().size() == entries.size(), 20000);
    }

    // Opens a profile in the editor as the server has it.
    Profile *open(const QString &name)
    {
        // This script stays in place after open() returns, so a test that needs other answers sets
        // its own afterwards, not before.
        m_script = [name](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kGetProfileRequest)
                return std::nullopt;
            ServerMessage reply;
            auto *profile = reply.mutable_get_profile_response()->mutable_profile();
            // The reply echoes the requested name, so the opened profile carries whichever name
            // the test asked for.
            profile->set_name(msg.get_profile_request().name());
            profile->mutable_profile_info()->set_display_name("Fetched");
            // A single action marks the profile as fetched: tests count it after opening and again
            // in the update that is sent.
            auto *action = profile->add_activate_actions();
            action->set_enabled(true);
            // The mutable call alone marks the empty message as present; without it the action
            // would carry no kind.
            action->mutable_unset_location();
            return reply;
        };
        // Created before the request so that the answer cannot slip past it.
        QSignalSpy received(service(), &service::ProfileService::profileReceived);
        controller()->editProfile(name);
        // On a timeout the caller gets null and has to check for it before using the profile.
        if (!received.wait(20000))
            return nullptr;
        // The profile belongs to the controller. The pointer goes stale once another profile is
        // opened or a save succeeds, so it should not be kept beyond that without a QPointer.
        return controller()->selectedProfile();
    }

    // Saves the profile and waits for the callback's outcome.
    QString save(Profile *profile, bool update, bool *succeeded)
    {
        // Parented to the test object, so the callback is still there for a late outcome even if
        // the wait below gives up.
        auto *callback = new util::ui::Callback(this);
        QSignalSpy success(callback, &util::ui::Callback::success);
        QSignalSpy failed(callback, &util::ui::Callback::failure);
        if (update)
            controller()->updateProfile(profile, callback);
        else
            controller()->createProfile(profile, callback);
        // Either outcome ends the wait. The spies are in place before the save starts and the
        // condition is checked first, so an outcome reported within the call itself counts too.
        if (!QTest::qWaitFor([&] { return !success.isEmpty() || !failed.isEmpty(); }, 30000)) {
            *succeeded = false;
            // No test expects this text, so a save that never reports fails the caller's
            // comparison instead of passing for a success.
            return QStringLiteral("no outcome");
        }
        *succeeded = !success.isEmpty();
        // Empty after a success, otherwise the first argument of the failure signal, which is the
        // reason shown to the user.
        return failed.isEmpty() ? QString() : failed.at(0).at(0).toString();
    }

private slots:
    void initTestCase()
    {
        // An empty contact list lets the contact service finish its sync.
        m_client.server.setContacts(vx::proto::contact::ContactList(), {});
        // Set once for the whole run; it reads m_script anew for each message, so tests never
        // touch the handler itself.
        m_client.server.setHandler([this](const ClientMessage &msg) -> std::optional<ServerMessage> {
            // Contact updates are answered ahead of the script, so they get a reply in every test
            // and a script cannot override it.
            if (msg.msg_case() == ClientMessage::kUpdateUserContactRequest) {
                ServerMessage reply;
                reply.mutable_updateusercontactresponse();
                return reply;
            }
            if (m_script)
                return m_script(msg);
            return std::nullopt;
        });
        QVERIFY(m_client.start([this] {
            vxtest::addOutboundRouting(m_client.registry);
            // Sets the priority before the service goes into the registry. The pointer's static
            // type decides which type the registry's add() sees.
            const auto add = [this](auto *service) {
                service->setPriority(100);
                m_client.registry->add(service);
            };
            add(new service::store::RoleStore());
            add(new service::ContactService());
            // The cast registers the headless subclass under its ui type, the type by which
            // controller() and other code ask for it.
            add(static_cast<ui::VesmorTheme *>(new HeadlessTheme()));
            add(static_cast<ui::ProfileController *>(new HeadlessProfileController()));
            add(new service::ProfileService());
        }));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.isOnline(), 60000);
        // Later tests build on this name: a new profile's parent is "users/user-42/profiles" and
        // the own contact is "contacts/user-42".
        account()->setName(QStringLiteral("users/user-42"));
        // Only the profile service's warnings are recorded, so a test can demand exactly one
        // toast, or none, whatever other services report.
        connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                [this](const QLoggingCategory &category, const QString &message, const QString &, int interval) {
                    // Wrapping the name in a QByteArray compares the characters; two plain char
                    // pointers would compare addresses.
                    if (QByteArray(category.categoryName()) == "service.ProfileService")
                        m_toasts << qMakePair(message, interval);
                });
    }

    void cleanupTestCase() { m_client.stop(); }

    // Runs before each test and before each data row. It drops the previous script and the
    // records, but leaves the profile list and the open profile as they are.
    void init()
    {
        m_script = nullptr;
        m_toasts.clear();
        m_client.server.clearReceived();
    }

    void pushedFullListReplacesTheAccountsList()
    {
        // Both names end in "profile-1" but sit under different parents, so they have to be listed
        // as two profiles, told apart by the full name.
        pushList({{"users/user-1/profiles/profile-1", "Lunch"}, {"system/profiles/profile-1", "Available"}});
        QCOMPARE(listedNames(),
                 QStringList({"users/user-1/profiles/profile-1=Lunch", "system/profiles/profile-1=Available"}));
        // The QPointer watches the object without keeping it alive, which lets the check after the
        // next push see whether it was deleted.
        const QPointer<Profile> first = account()->profilesList()->profiles().at(0).data();
        QCOMPARE(first->color(), Profile::Blue);
        QCOMPARE(first->activateActions()->rowCount(), 0);

        // The same user profile comes back in second place, so the rows have to follow the order
        // of the new push.
        pushList({{"system/profiles/profile-2", "DND"}, {"users/user-1/profiles/profile-1", "Lunch"}});
        QCOMPARE(listedNames(),
                 QStringList({"system/profiles/profile-2=DND", "users/user-1/profiles/profile-1=Lunch"}));
        // The old object is gone although its name is in the new list: a push replaces the
        // profiles and does not update them in place. Code that holds a listed profile across a
        // push must allow for that.
        QVERIFY(!first);

        // An empty push still announces itself, with two signals for the one list. Waiting for the
        // second makes sure the replacement is over before the rows are counted.
        QSignalSpy changed(account()->profilesList(), &ProfilesList::listChanged);
        m_client.server.push(fullList({}));
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 20000);
        QCOMPARE(account()->profilesList()->rowCount(), 0);
    }

    // The routes are fetched first, then the profile, which opens in the
    // editor; a list pushed meanwhile leaves the edited copy alone.
    void openingAProfileFetchesRoutesThenTheProfile()
    {
        QSignalSpy popups(m_client.get<ui::MainFormController>().data(), &ui::MainFormController::openPopup);
        // Starts on another tab, so that the later check for tab 0 proves that opening a profile
        // resets it.
        controller()->setCurrentTab(2);
        Profile *profile = open(QStringLiteral("users/user-1/profiles/profile-1"));
        QVERIFY(profile);
        QCOMPARE(profile->name(), QStringLiteral("users/user-1/profiles/profile-1"));
        QCOMPARE(profile->parent(), controller());
        QCOMPARE(profile->activateActions()->rowCount(), 1);
        QCOMPARE(controller()->currentTab(), 0);
        QVERIFY(!controller()->profileEdited());
        QCOMPARE(popups.last().at(0).toString(), QStringLiteral("mainContent/settings/ConfigureProfile.qml"));

        // The messages in order of arrival. The loop keeps the first routes request and the last
        // profile request; if either is missing its index stays -1 and the check below fails.
        const QList<ClientMessage> all = m_client.server.received();
        int routes = -1, fetch = -1;
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i).msg_case() == ClientMessage::kGetOutboundRoutesRequest && routes < 0)
                routes = i;
            if (all.at(i).msg_case() == ClientMessage::kGetProfileRequest)
                fetch = i;
        }
        QVERIFY(routes >= 0 && fetch > routes);

        // The push carries the edited profile's name with another display name. The editor must
        // keep the same object and the text "Fetched", or a push would overwrite unsaved work.
        pushList({{"users/user-1/profiles/profile-1", "Other"}});
        QCOMPARE(controller()->selectedProfile(), profile);
        QCOMPARE(profile->displayName(), QStringLiteral("Fetched"));
        profile->setDisplayName(QStringLiteral("Edited"));
        QVERIFY(controller()->profileEdited());

        // Opening another drops the first later, through the event loop.
        const QPointer<Profile> previous(profile);
        QVERIFY(open(QStringLiteral("users/user-1/profiles/profile-2")));
        QTRY_VERIFY_WITH_TIMEOUT(!previous, 20000);
        // The edited mark of the first profile must not pass to the one just opened.
        QVERIFY(!controller()->profileEdited());
        // Closes the editor so that the next test does not start with this profile selected.
        controller()->cleanupSelectedProfile();
    }

    void savingSendsTheWholeProfile()
    {
        Profile *profile = open(QStringLiteral("users/user-1/profiles/profile-1"));
        QVERIFY(profile);
        // Replaces the script that open() left, which answers fetches only; with that one the
        // saves would get no reply.
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            ServerMessage reply;
            if (msg.msg_case() == ClientMessage::kUpdateProfileRequest)
                reply.mutable_update_profile_response();
            else if (msg.msg_case() == ClientMessage::kCreateProfileRequest)
                reply.mutable_create_profile_response();
            else
                return std::nullopt;
            return reply;
        };
        bool ok = false;
        QCOMPARE(save(profile, true, &ok), QString());
        QVERIFY(ok);
        const auto updates = sent(ClientMessage::kUpdateProfileRequest);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.at(0).update_profile_request().profile().name(), "users/user-1/profiles/profile-1");
        // Nothing was changed after the fetch, yet the action is sent back: an update carries the
        // full profile, not just the differences.
        QCOMPARE(updates.at(0).update_profile_request().profile().activate_actions_size(), 1);
        // Success closes the editor's profile.
        QTRY_VERIFY_WITH_TIMEOUT(!controller()->selectedProfile(), 20000);

        const int listed = account()->profilesList()->rowCount();
        controller()->createTmpProfile();
        Profile *fresh = controller()->selectedProfile();
        // The name is a placeholder for the client's own use. The request below leaves the
        // profile's name empty and gives only the parent, "users/user-42/profiles".
        QCOMPARE(fresh->name(), account()->name() + QStringLiteral("/profiles/profile-new"));
        QVERIFY(!fresh->existingProfile());
        fresh->setDisplayName(QStringLiteral("New one"));
        QCOMPARE(save(fresh, false, &ok), QString());
        QVERIFY(ok);
        const auto creates = sent(ClientMessage::kCreateProfileRequest);
        QCOMPARE(creates.size(), 1);
        QCOMPARE(QString::fromStdString(creates.at(0).create_profile_request().parent()),
                 account()->name() + QStringLiteral("/profiles"));
        QVERIFY(creates.at(0).create_profile_request().profile().name().empty());
        QCOMPARE(creates.at(0).create_profile_request().profile().profile_info().display_name(), "New one");
        // A saved profile reaches the list only with the server's next push.
        QCOMPARE(account()->profilesList()->rowCount(), listed);
    }

    void deleteDropsTheFirstOfThatName()
    {
        // Two entries share a name on purpose: of A, B and C, deleting that name must take A and
        // leave B and C.
        pushList({{"users/user-1/profiles/profile-1", "A"},
                  {"users/user-1/profiles/profile-1", "B"},
                  {"users/user-1/profiles/profile-2", "C"}});
        m_script = [](const ClientMessage &msg) -> std::optional<ServerMessage> {
            if (msg.msg_case() != ClientMessage::kDeleteProfileRequest)
                return std::nullopt;
            ServerMessage reply;
            reply.mutable_delete_profile_response();
            return reply;
        };
        // Created after the push, so the signal awaited below belongs to the delete. No list is
        // pushed here; the client removes the row itself once the server has agreed.
        QSignalSpy changed(account()->profilesList(), &ProfilesList::listChanged);
        controller()->deleteProfile(QStringLiteral("users/user-1/profiles/profile-1"));
        QVERIFY(changed.wait(20000));
        QCOMPARE(listedNames(),
                 QStringList({"users/user-1/profiles/profile-1=B", "users/user-1/profiles/profile-2=C"}));
        QCOMPARE(QString::fromStdString(
                         sent(ClientMessage::kDeleteProfileRequest).at(0).delete_profile_request().name()),
                 QStringLiteral("users/user-1/profiles/profile-1"));
    }

    // The server's refusals as toasts of 5000 ms.
    void refusalsShowToasts_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("inCallTrigger");
        QTest::addColumn<QString>("toast");
        const QString retry = QStringLiteral("Error on create/update/delete profile. Please try again.");
        const QString teams =
                QStringLiteral("Could not save Profile. Is the Microsoft teams integration enabled serverside?");
        // Built at run time from the machine's own zone and language. The date matters as well,
        // since a zone's long name can differ between standard and daylight time.
        const QString zone =
                QStringLiteral(
                        "Storing a profile is not possible, because the current timezone \"%1\" can't be processed by the server")
                        .arg(QTimeZone::systemTimeZone().displayName(QDateTime::currentDateTime(), QTimeZone::LongName,
                                                                     QLocale::system()));
        QTest::newRow("delete active") << int(ClientMessage::kDeleteProfileRequest) << 7 << false
                                       << "Can not delete profile, profile is currently active.";
        QTest::newRow("update permissions") << int(ClientMessage::kUpdateProfileRequest) << 5 << false
                                            << "You don't have permission to create/update/delete profile.";
        // The profile has an in-call trigger here as well, yet the time zone text is expected: for
        // this reason the trigger does not change the toast.
        QTest::newRow("create zone") << int(ClientMessage::kCreateProfileRequest) << 8 << true << zone;
        // Reason 4 gives the Teams text only for a save with an in-call trigger; the fetch and
        // delete rows with the same reason get the general text.
        QTest::newRow("update server error, in-call")
                << int(ClientMessage::kUpdateProfileRequest) << 4 << true << teams;
        QTest::newRow("create not owner") << int(ClientMessage::kCreateProfileRequest) << 6 << false << retry;
        QTest::newRow("fetch server error") << int(ClientMessage::kGetProfileRequest) << 4 << false << retry;
        QTest::newRow("delete server error") << int(ClientMessage::kDeleteProfileRequest) << 4 << false << retry;
    }

    void refusalsShowToasts()
    {
        QFETCH(int, request);
        QFETCH(int, reason);
        QFETCH(bool, inCallTrigger);
        QFETCH(QString, toast);
        // Request and reason are captured by value because the script stays set after this
        // function returns, until init() clears it.
        m_script = [request, reason](const ClientMessage &msg) -> std::optional<ServerMessage> {
            // Refuses only the request under test. Others, such as the routes request that
            // precedes a fetch, are left without a scripted answer.
            if (int(msg.msg_case()) == request)
                return failure(reason);
            return std::nullopt;
        };
        Profile profile;
        profile.setName(QStringLiteral("users/user-1/profiles/profile-1"));
        if (inCallTrigger)
            profile.profileTriggerList()->addProfileTrigger(
                    QSharedPointer<AbstractProfileTrigger>(new MsTeamsInCallTrigger(account())));
        // Present in each row, after the in-call trigger if there is one, so the Teams text cannot
        // depend on that trigger being the only one.
        profile.profileTriggerList()->addProfileTrigger(
                QSharedPointer<AbstractProfileTrigger>(new ProfileTimeTrigger(account())));
        // Only save() writes to this, so it stays true for a delete or a fetch and must turn false
        // for a refused create or update.
        bool ok = true;
        switch (request) {
        case ClientMessage::kUpdateProfileRequest:
            QCOMPARE(save(&profile, true, &ok), QStringLiteral("refused"));
            break;
        case ClientMessage::kCreateProfileRequest:
            QCOMPARE(save(&profile, false, &ok), QStringLiteral("refused"));
            break;
        case ClientMessage::kDeleteProfileRequest:
            controller()->deleteProfile(profile.name());
            break;
        default:
            controller()->editProfile(profile.name());
            break;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_toasts.size(), 1, 20000);
        // Only saves report to a callback.
        QCOMPARE(ok,
                 request != ClientMessage::kUpdateProfileRequest && request != ClientMessage::kCreateProfileRequest);
        QCOMPARE(m_toasts.at(0).first, toast);
        QCOMPARE(m_toasts.at(0).second, 5000);
    }

    void choosingAProfileUpdatesTheOwnContact()
    {
        controller()->changeProfile(QStringLiteral("system/profiles/profile-2"));
        QTRY_COMPARE_WITH_TIMEOUT(sent(ClientMessage::kUpdateUserContactRequest).size(), 1, 20000);
        // Held as a copy: sent() returns a temporary list, and a reference into it would dangle
        // after this statement.
        const auto request = sent(ClientMessage::kUpdateUserContactRequest).at(0).updateusercontactrequest();
        QCOMPARE(request.profile().value(), "system/profiles/profile-2");
        // An absent text would also read as "" below, so only this check shows that the empty
        // status text was really sent.
        QVERIFY(request.has_status_text());
        QCOMPARE(request.status_text().value(), "");
        QCOMPARE(QString::fromStdString(request.name()), QStringLiteral("contacts/user-42"));
    }

    // Last: the client goes offline for good.
    void offlineSavesFailWithoutToast()
    {
        m_client.server.stopListening();
        // The states from ConnectionHandShake to ConnectionNoEventReplication count as connected
        // here, so the wait ends once the state lies outside that range on either side.
        QTRY_VERIFY_WITH_TIMEOUT(account()->connectionState() < data::Account::ConnectionHandShake
                                         || account()->connectionState() > data::Account::ConnectionNoEventReplication,
                                 60000);
        Profile profile;
        profile.setName(QStringLiteral("users/user-1/profiles/profile-1"));
        bool ok = true;
        // This text comes from the client, not from the server, whose refusals read "refused" in
        // these tests.
        QCOMPARE(save(&profile, true, &ok), QStringLiteral("You're offline"));
        QVERIFY(!ok);
        // Gives a toast that might still be queued one turn of the event loop to arrive before the
        // count.
        QTest::qWait(0);
        QCOMPARE(m_toasts.size(), 0);
    }
};

QTEST_MAIN(TestProfileService)
#include "tst_profileservice.moc"
