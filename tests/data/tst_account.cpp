/*
 * Drives data::Account through its public setters and compares getters, signal counts and
 * sub-models with fixed expectations. Test slots create their own account with Account::create(),
 * so connection state, failure count and roles do not pass from one slot to the next. Input that
 * arrives as a user record is built by the two helpers below and enters through setUserInfo(),
 * which spreads it over the account, its environment, call list and locations. Signal spies are
 * attached after the preparing calls where only the later steps are to be counted.
 */
#include <QSignalSpy>
#include <QTest>

#include "cmd/xmppuser/userinfo.h"
#include "data/account.h"
#include "data/call/phonecalllist.h"
#include "data/environment.h"
#include "data/profiles/profileslist.h"
#include "data/profiles/profileslistproxymodel.h"
#include "data/rosterlist.h"
#include "data/telephony/locationlist.h"

using namespace data;
using vx::cmd::xmppuser::UserInfo;

namespace {

using States = QList<Account::ConnectionStateEnum>;

// Copies each pair into an identity attribute. The hash has no fixed order, which does not matter
// because its keys are unique. The feature text is set even when the caller leaves it out, so the
// default case goes through setFeatures() with a null string.
UserInfo userInfo(const QHash<QString, QString> &identity, const QString &features = QString())
{
    UserInfo info;
    for (auto it = identity.cbegin(); it != identity.cend(); ++it)
        info.identity().setAttribute(it.key(), it.value());
    info.setFeatures(features);
    return info;
}

// Puts all names into one role and places that role second. A search that stops at the first role
// therefore finds nothing, and with an empty list of names both roles are without types.
UserInfo withRoleTypes(const QStringList &names)
{
    UserInfo info;
    vx::cmd::base::Role role;
    for (const QString &name : names) {
        vx::cmd::base::Roletype type;
        type.setName(name);
        role.roletypeList().list().append(type);
    }
    info.roleList().list().append(vx::cmd::base::Role()); // a role without types first
    info.roleList().list().append(role);
    return info;
}

} // namespace

// QtTest runs the private slots as tests. A slot with the _data suffix runs before its namesake
// and fills the table, and the namesake then runs once per row, so column names in
// QTest::addColumn and QFETCH have to match exactly, including the type.
class TestAccount : public QObject
{
    Q_OBJECT

private slots:
    // Checks the ownership that the other slots rely on: the account is held by shared pointer and
    // has no QObject parent, while the environment, roster and call list are its children and are
    // deleted with it.
    void createdAccountHasItsSubModels()
    {
        const AccountPtr account = Account::create();
        // self() has to give back the same shared pointer that create() returned. A second,
        // independent pointer to the same object would delete it twice.
        QCOMPARE(account->self(), account);
        QCOMPARE(account->proxy().item(), account.data());
        QVERIFY(!account->parent());
        QCOMPARE(account->environment()->parent(), account.data());
        QCOMPARE(account->roster()->parent(), account.data());
        QCOMPARE(account->calls()->parent(), account.data());
        QCOMPARE(account->profilesListProxyModel()->sourceModel(), account->profilesList());
        QCOMPARE(account->connectionState(), Account::ConnectionInitial);
        QCOMPARE(account->storeState(), Account::StoreInitial);
        QVERIFY(account->name().isEmpty());
        QVERIFY(account->isRosterUser());
        // Looks up the call list starting from the bare account pointer and has to reach the same
        // object that calls() returns.
        QCOMPARE(call::PhonecallList::of(account.data()), account->calls());
    }

    // Each row: a sequence of states from Initial, then the expected final
    // failure count and the number of connectionStateChanged emissions.
    void connectionStateAndFailureCounter_data()
    {
        QTest::addColumn<States>("states");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("changes");

        // Connecting gives the first signal and Failed the second. The failure follows an attempt
        // that never got online, so the count goes from 0 to 1.
        QTest::newRow("failed attempt counts")
                << States{Account::ConnectionConnecting, Account::ConnectionFailed} << 1 << 2;
        // The second Failed equals the current state, so it is dropped before it can count: still
        // 1 failure and 2 signals.
        QTest::newRow("failed twice neither counts nor signals")
                << States{Account::ConnectionConnecting, Account::ConnectionFailed, Account::ConnectionFailed} << 1
                << 2;
        // The first failure raises the count to 1. The second one follows Syncing, an online
        // state, and sets the count to 0 instead of raising it to 2. All four steps change the
        // state, hence four signals.
        QTest::newRow("failure ending an online phase resets")
                << States{Account::ConnectionConnecting, Account::ConnectionFailed, Account::ConnectionSyncing,
                          Account::ConnectionFailed}
                << 0 << 4;
        // The count is 1 after Failed and returns to 0 on Disconnected, which is the third change.
        QTest::newRow("disconnect resets")
                << States{Account::ConnectionConnecting, Account::ConnectionFailed, Account::ConnectionDisconnected}
                << 0 << 3;
        QTest::newRow("same state again is silent")
                << States{Account::ConnectionConnecting, Account::ConnectionConnecting} << 0 << 1;
        // Neither a new attempt nor the handshake clears the count, so the 1 from the earlier
        // failure survives both steps.
        QTest::newRow("other states keep the count")
                << States{Account::ConnectionConnecting, Account::ConnectionFailed, Account::ConnectionConnecting,
                          Account::ConnectionHandShake}
                << 1 << 4;
    }

    // The spy is attached before the first step because the changes column counts the whole
    // sequence. A row needs at least one state, since states.last() may not be called on an empty
    // list.
    void connectionStateAndFailureCounter()
    {
        QFETCH(States, states);
        QFETCH(int, failures);
        QFETCH(int, changes);
        const AccountPtr account = Account::create();
        QSignalSpy spy(account.data(), &Account::connectionStateChanged);
        for (const Account::ConnectionStateEnum state : states)
            account->setConnectionState(state);
        QCOMPARE(int(account->connectionFailureCount()), failures);
        QCOMPARE(spy.count(), changes);
        QCOMPARE(account->connectionState(), states.last());
    }

    // Covers the upper end of the counter and the ways back to zero from it.
    void failureCounterSaturatesAndDisconnectTwiceResets()
    {
        const AccountPtr account = Account::create();
        // Connecting has to come between two failures, because a repeated Failed is ignored and
        // the loop would count only once.
        for (int i = 0; i < 300; ++i) {
            account->setConnectionState(Account::ConnectionConnecting);
            account->setConnectionState(Account::ConnectionFailed);
        }
        // The count stops at 255 for 300 failures. An eight-bit counter that wrapped around would
        // show 300 - 256 = 44 here.
        QCOMPARE(int(account->connectionFailureCount()), 255);

        // A reset from the saturated value has to be complete: the next failed attempt counts as
        // 1, not as 255 again.
        account->setConnectionState(Account::ConnectionDisconnected);
        account->setConnectionState(Account::ConnectionConnecting);
        account->setConnectionState(Account::ConnectionFailed);
        QCOMPARE(int(account->connectionFailureCount()), 1);
        account->setConnectionState(Account::ConnectionDisconnected);
        QCOMPARE(int(account->connectionFailureCount()), 0);
        account->setConnectionState(Account::ConnectionConnecting);
        account->setConnectionState(Account::ConnectionFailed);
        account->setConnectionState(Account::ConnectionDisconnected);
        // The account is already disconnected when the spy is attached, so the repeated state must
        // stay silent and leave the count at 0.
        QSignalSpy spy(account.data(), &Account::connectionStateChanged);
        account->setConnectionState(Account::ConnectionDisconnected);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(int(account->connectionFailureCount()), 0);
    }

    // After StoreFailure, setConnectionState() has no effect at all: the state stays Failed, the
    // count stays 1 although Disconnected would otherwise reset it, and no signal goes out.
    void storeFailureFreezesTheConnectionState()
    {
        const AccountPtr account = Account::create();
        account->setConnectionState(Account::ConnectionConnecting);
        account->setConnectionState(Account::ConnectionFailed);
        account->setStoreState(Account::StoreFailure);
        // Attached only now, because the two preparing steps above emit signals of their own.
        QSignalSpy spy(account.data(), &Account::connectionStateChanged);
        account->setConnectionState(Account::ConnectionDisconnected);
        QCOMPARE(account->connectionState(), Account::ConnectionFailed);
        QCOMPARE(int(account->connectionFailureCount()), 1);
        QCOMPARE(spy.count(), 0);
    }

    // Loss counts as online although the link is gone, while the handshake and the state without
    // event replication do not.
    void onlineStates_data()
    {
        QTest::addColumn<Account::ConnectionStateEnum>("state");
        QTest::addColumn<bool>("online");
        QTest::newRow("syncing") << Account::ConnectionSyncing << true;
        QTest::newRow("fast forward") << Account::ConnectionFastForward << true;
        QTest::newRow("loss") << Account::ConnectionLoss << true;
        QTest::newRow("handshake") << Account::ConnectionHandShake << false;
        QTest::newRow("no event replication") << Account::ConnectionNoEventReplication << false;
        QTest::newRow("connecting") << Account::ConnectionConnecting << false;
    }

    // Sets the state directly from Initial, so the answer depends on the current state alone and
    // not on the path to it. isOffline() has to be the exact opposite of isOnline(), with no third
    // case between them.
    void onlineStates()
    {
        QFETCH(Account::ConnectionStateEnum, state);
        QFETCH(bool, online);
        const AccountPtr account = Account::create();
        account->setConnectionState(state);
        QCOMPARE(account->isOnline(), online);
        QCOMPARE(account->isOffline(), !online);
        QCOMPARE(account->isSyncing(), state == Account::ConnectionSyncing);
    }

    void storeStateAndSyncPercentageNotifyOnChange()
    {
        const AccountPtr account = Account::create();
        QSignalSpy storeSpy(account.data(), &Account::storeStateChanged);
        QSignalSpy syncSpy(account.data(), &Account::syncPercentageChanged);
        // Has to be registered before the state is set. QtTest fails the slot if a message with
        // exactly this text does not arrive, so the wording of the debug output is part of what is
        // checked.
        QTest::ignoreMessage(QtDebugMsg, "New store state: data::Account::StoreReady");
        account->setStoreState(Account::StoreReady);
        // Repeats the value just set, as does the second percentage call below, so each spy may
        // see one signal only.
        account->setStoreState(Account::StoreReady);
        account->setSyncPercentage(40);
        account->setSyncPercentage(40);
        QCOMPARE(storeSpy.count(), 1);
        QCOMPARE(syncSpy.count(), 1);
    }

    // Fills the account with values that differ from those of a new one, calls clear() and
    // separates what is dropped from what is kept. A field left at its default beforehand would
    // prove nothing.
    void clearKeepsAndDropsTheSpecifiedFields()
    {
        const AccountPtr account = Account::create();
        account->setConnectionState(Account::ConnectionSyncing);
        account->setStoreState(Account::StoreReady);
        account->setSyncPercentage(100);
        account->setName(QStringLiteral("users/user-1"));
        account->setBareJid(QStringLiteral("anna@example.org"));
        account->setUsername(QStringLiteral("anna"));
        account->setAvatar("picture");
        account->setCanEditProfiles(true);
        // The extension reaches the account as its phone number. After clear() the attribute is
        // empty but phoneNumber() still returns 201, so the number is held apart from the user
        // info it came from.
        account->setUserInfo(userInfo({{"db_009ext_extension", "201"}}, "KX-12566_registerless"));
        account->environment()->setLoginDetailsUsername(QStringLiteral("anna"));
        const RolePtr role(new Role);
        account->setRoles({role});
        // Taken before clear(), because the id is needed afterwards to ask the avatar registry
        // whether the picture has been released.
        const QString avatarId = account->avatarId();

        QSignalSpy clearSpy(account.data(), &Account::clearData);
        QSignalSpy rolesSpy(account.data(), &Account::rolesChanged);
        QSignalSpy jidSpy(account.data(), &RosterItem::bareJidChanged);
        QSignalSpy nameSpy(account.data(), &Contact::nameChanged);
        QSignalSpy avatarSpy(account.data(), &Contact::avatarChanged);
        account->clear();
        QCOMPARE(clearSpy.count(), 1);
        // The roles are emptied without rolesChanged, so a listener learns of that through
        // clearData. The chat address, name and avatar do emit their own signals.
        QCOMPARE(rolesSpy.count(), 0);
        QCOMPARE(jidSpy.count(), 1);
        QCOMPARE(nameSpy.count(), 1);
        QCOMPARE(avatarSpy.count(), 1);

        QVERIFY(account->roles().isEmpty());
        QVERIFY(account->bareJid().isEmpty());
        QVERIFY(account->name().isEmpty());
        QVERIFY(account->avatar().isEmpty());
        // Clearing the avatar also gives up its entry in the shared registry, so the picture can
        // no longer be found by its id.
        QVERIFY(Contact::defaultAvatar(avatarId).isNull());
        QVERIFY(!account->canEditProfiles());
        QVERIFY(account->userInfo().identity().attribute("db_009ext_extension").isEmpty());
        QVERIFY(account->environment()->loginDetailsUsername().isEmpty());
        QVERIFY(!account->environment()->featureFlagRegisterless());
        // Kept.
        QCOMPARE(account->connectionState(), Account::ConnectionSyncing);
        QCOMPARE(account->storeState(), Account::StoreReady);
        QCOMPARE(account->syncPercentage(), quint16(100));
        QCOMPARE(account->username(), QStringLiteral("anna"));
        QCOMPARE(account->phoneNumber(), QStringLiteral("201"));

        // Already empty: no bareJidChanged the second time.
        account->clear();
        QCOMPARE(jidSpy.count(), 1);
        // Unlike the field signals, clearData is emitted on each call, even if nothing was left to
        // drop.
        QCOMPARE(clearSpy.count(), 2);
    }

    // Shows that clear() reaches the call list. Of the two calls only the one with an id is
    // removed, and it is marked as finished on the way out.
    void clearDataResetsTheCallList()
    {
        const AccountPtr account = Account::create();
        const call::PhonecallPtr known(new call::Phonecall);
        known->setId(4);
        const call::PhonecallPtr temporary(new call::Phonecall);
        account->calls()->add(known);
        account->calls()->add(temporary);
        // Attached after both add() calls and before clear(), so the single removal is what it
        // counts.
        QSignalSpy removed(account->calls(), &QAbstractItemModel::rowsRemoved);
        account->clear();
        // A call the server has not named yet stays.
        QCOMPARE(account->calls()->phonecalls(), QList<call::PhonecallPtr>{temporary});
        QCOMPARE(removed.count(), 1);
        // The local shared pointer keeps the removed call alive, which is why its state can still
        // be read after the list has let go of it.
        QVERIFY(known->isFinished());
        QVERIFY(!temporary->isFinished());
    }

    void userInfoFillsTheAccount_data()
    {
        QTest::addColumn<QString>("faxExtension");
        QTest::addColumn<bool>("hasFaxExtension");
        QTest::addColumn<QString>("callWaiting");
        QTest::addColumn<bool>("callWaitingEnabled");
        QTest::newRow("fax device and call waiting") << "209" << true << "TRUE" << true;
        // The attribute is missing altogether here, while the next row sets it to an empty text.
        // Both have to end in an empty fax number. The text "yes" does not switch call waiting on,
        // whereas "TRUE" in capitals does.
        QTest::newRow("fax device without extension") << "" << false << "yes" << false;
        QTest::newRow("empty fax extension") << "" << true << "" << false;
    }

    // Sends one filled user record through setUserInfo() and checks each place where a part of it
    // arrives.
    void userInfoFillsTheAccount()
    {
        QFETCH(QString, faxExtension);
        QFETCH(bool, hasFaxExtension);
        QFETCH(QString, callWaiting);
        QFETCH(bool, callWaitingEnabled);
        const AccountPtr account = Account::create();
        // An older number has to be in place, otherwise the rows without an extension could not
        // show that it is overwritten rather than kept.
        account->setFaxNumber(QStringLiteral("old"));
        UserInfo info = userInfo({{"db_009ext_extension", "201"}, {"db_011acc_callwaiting", callWaiting}});
        if (hasFaxExtension)
            info.faxdevice().setAttribute(QStringLiteral("extension"), faxExtension);
        vx::cmd::location::Location location;
        location.setName(QStringLiteral("Office"));
        info.locationList().list().append(location);
        info.systemConfiguration().setGroupExternalNumber(QStringLiteral("+4930"));
        info.systemConfiguration().setExternalFqdn(QStringLiteral("pbx.example.org"));

        account->setUserInfo(info);
        QCOMPARE(account->phoneNumber(), QStringLiteral("201"));
        QCOMPARE(account->faxNumber(), faxExtension);
        QCOMPARE(account->calls()->callWaitingEnabled(), callWaitingEnabled);
        QCOMPARE(account->locations()->locationList().list().size(), 1);
        QCOMPARE(account->groupExternalNumber(), QStringLiteral("+4930"));
        // Read by property name at run time. If the property were renamed, property() would return
        // an invalid value and the comparison would fail instead of the build.
        QCOMPARE(account->property("externalFqdn").toString(), QStringLiteral("pbx.example.org"));
        QCOMPARE(account->userInfo().identity().attribute("db_009ext_extension"), QStringLiteral("201"));
    }

    // The text is split at commas and empty parts are dropped, so "a,,b" gives two flags. A single
    // comma is not empty text: it yields no parts and replaces the flags with an empty set,
    // whereas an empty text leaves them alone.
    void userInfoFeatureText_data()
    {
        QTest::addColumn<QString>("features");
        QTest::addColumn<QSet<QString>>("serverFlags");
        QTest::newRow("list") << "a,,b" << QSet<QString>{"a", "b"};
        QTest::newRow("only a comma clears the flags") << "," << QSet<QString>{};
        QTest::newRow("empty text keeps the flags") << "" << QSet<QString>{"before"};
    }

    void userInfoFeatureText()
    {
        QFETCH(QString, features);
        QFETCH(QSet<QString>, serverFlags);
        const AccountPtr account = Account::create();
        // A flag from earlier makes the difference visible between replacing the set, clearing it
        // and not touching it.
        account->environment()->setServerFeatureFlags({"before"});
        account->setUserInfo(userInfo({}, features));
        QCOMPARE(account->environment()->serverFeatureFlags(), serverFlags);
    }

    // The viewer role is compared with regard to case, so its lower-case spelling is taken for
    // some other role and makes the user a manager. An empty role does not.
    void phonebookManager_data()
    {
        QTest::addColumn<QString>("authRole");
        QTest::addColumn<bool>("manager");
        QTest::newRow("admin") << "ROLE_ADMIN" << true;
        QTest::newRow("viewer") << "ROLE_GRAFANA_VIEWER" << false;
        QTest::newRow("viewer in other case") << "role_grafana_viewer" << true;
        QTest::newRow("empty") << "" << false;
    }

    void phonebookManager()
    {
        QFETCH(QString, authRole);
        QFETCH(bool, manager);
        const AccountPtr account = Account::create();
        account->setUserInfo(userInfo({{"db_003use_authrole", authRole}}));
        QCOMPARE(account->isPhonebookManager(), manager);
    }

    // In the first row the matching name is the second type of the second role, so the search has
    // to go through all roles and all their types. The capital S in the next row is enough to
    // miss.
    void supervisor_data()
    {
        QTest::addColumn<QStringList>("roleTypes");
        QTest::addColumn<bool>("supervisor");
        QTest::newRow("supervisor") << QStringList{"xmpp.user", "xmpp.supervisor"} << true;
        QTest::newRow("other case") << QStringList{"xmpp.Supervisor"} << false;
        QTest::newRow("none") << QStringList{} << false;
    }

    void supervisor()
    {
        QFETCH(QStringList, roleTypes);
        QFETCH(bool, supervisor);
        const AccountPtr account = Account::create();
        account->setUserInfo(withRoleTypes(roleTypes));
        QCOMPARE(account->isSupervisor(), supervisor);
    }

    // A plain comparison by character code would put "Beta" before "alpha", since capital letters
    // have lower codes. Ignoring case gives alpha, Beta, charlie.
    void rolesAreSortedCaseInsensitively()
    {
        const AccountPtr account = Account::create();
        QList<RolePtr> roles;
        for (const char *name : {"Beta", "charlie", "alpha"}) {
            const RolePtr role(new Role);
            role->setDisplayName(QString::fromLatin1(name));
            roles.append(role);
        }
        // Setting the whole list counts as one change, however many roles it holds.
        QSignalSpy spy(account.data(), &Account::rolesChanged);
        account->setRoles(roles);
        QCOMPARE(spy.count(), 1);
        QStringList names;
        // Reads the list back from the account, as the sorted order is that of the stored roles
        // and the local list was passed in unsorted.
        for (const RolePtr &role : account->roles())
            names << role->displayName();
        QCOMPARE(names, QStringList({"alpha", "Beta", "charlie"}));
    }

    void rosterItemsOutliveTheAccount()
    {
        // Items are held by shared pointers only; destroying the account
        // (and its roster list) must not delete them.
        RosterUserPtr user = RosterUser::create(QStringLiteral("users/user-2"));
        {
            // The only lasting reference to the account lives in this block, so the account and
            // its roster are destroyed at the closing brace while user is still held outside.
            const AccountPtr account = Account::create();
            account->roster()->addItem(user);
            QCOMPARE(account->roster()->rowCount(), 1);
        }
        // A QObject parent would have deleted the item together with the account. Without one the
        // shared pointer alone decides, and reading the name confirms that the object is still
        // usable.
        QVERIFY(!user->parent());
        QCOMPARE(user->name(), QStringLiteral("users/user-2"));
    }
};

// Starts with a QCoreApplication, so the slots run without a display. The moc output is included
// below because a Q_OBJECT class defined in a source file needs it in the same file.
QTEST_GUILESS_MAIN(TestAccount)
#include "tst_account.moc"
