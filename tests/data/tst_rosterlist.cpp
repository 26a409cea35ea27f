/*
 * Drives the roster model of a freshly created account through its public calls and checks rows,
 * lookups and the signals sent along the way. A first fill resets the model and announces its
 * entries; a later one is applied as a delta that adds newcomers and hides entries that are gone,
 * keeping their rows. The account is named users/user-1, so user(1) stands for the owner's own
 * entry, which the list refuses. Test rows and expected names are built by user() and read back by
 * names(). Expected debug messages are announced before the call that prints them, since Qt Test
 * fails a function whose announced message does not come.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "data/account.h"
#include "data/chat/group.h"
#include "data/contacts/aiagent.h"
#include "data/contacts/guest.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/phonebookentry.h"
#include "data/rosterlist.h"
#include "data/teams/teamentry.h"

using namespace data;
using data::roster::RosterList;

namespace {

using Items = QList<RosterItemPtr>;

// The id gives the resource name and the defaults: user(2) is "users/user-2", "User 2", number
// "202". An empty argument counts as not given. Two calls with one id give two objects of the same
// name, which the duplicate tests rely on.
RosterUserPtr user(int id, const QString &fullName = QString(), const QString &number = QString())
{
    const RosterUserPtr u = RosterUser::create(QStringLiteral("users/user-%1").arg(id));
    u->setFullName(fullName.isEmpty() ? QStringLiteral("User %1").arg(id) : fullName);
    u->setPhoneNumber(number.isEmpty() ? QString::number(200 + id) : number);
    return u;
}

// Goes through index() and NameRole as a view would, so the result also proves the row order,
// hidden rows included.
QStringList names(const RosterList &list)
{
    QStringList result;
    for (int row = 0; row < list.rowCount(); ++row)
        result << list.index(row, 0).data(RosterList::NameRole).toString();
    return result;
}

} // namespace

class TestRosterList : public QObject
{
    Q_OBJECT

private:
    // Holds the account for the length of one test function. m_list is a plain pointer fetched
    // from it that the test does not delete.
    AccountPtr m_account;
    RosterList *m_list = nullptr;

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // entries or connections left by another.
    void init()
    {
        m_account = Account::create();
        // Makes users/user-1 the owner. The tests that pass user(1) depend on exactly this name.
        m_account->setName(QStringLiteral("users/user-1"));
        m_list = m_account->roster();
        // Attached before any data arrives.
        new QAbstractItemModelTester(m_list, QAbstractItemModelTester::FailureReportingMode::QtTest, m_list);
    }

    // Runs after a failed function too. The plain pointer is dropped before the account it was
    // fetched from.
    void cleanup()
    {
        m_list = nullptr;
        m_account.reset();
    }

    void fullFillChecksOwnerAndDuplicatesAndSignalsAfterTheReset()
    {
        QSignalSpy startSpy(m_list, &RosterList::startInitialization);
        QSignalSpy initializedSpy(m_list, &RosterList::initialized);
        // Set by the end of the reset and checked in the itemAdded listener: a listener called
        // during the reset would query a model that is between two states.
        bool resetEnded = false;
        connect(m_list, &QAbstractItemModel::modelReset, this, [&resetEnded] { resetEnded = true; });
        QStringList announced;
        int rowsSeenByListener = -1;
        // The macro returns from the lambda alone, but the failure is still recorded for the test
        // function.
        connect(m_list, &RosterList::itemAdded, this, [&](const RosterItemPtr &item) {
            QVERIFY(resetEnded);
            announced << item->name();
            // Overwritten at each announcement, so the comparison further down sees the row count
            // at the last one.
            rowsSeenByListener = m_list->rowCount();
        });
        QSignalSpy userSpy(m_list, &RosterList::userAdded);
        QSignalSpy doorbellSpy(m_list, &RosterList::doorbellAdded);
        QSignalSpy switchSpy(m_list, &RosterList::extensionSwitchAdded);
        QSignalSpy agentSpy(m_list, &RosterList::aiAgentAdded);

        const RosterUserPtr first = user(2);
        const RosterUserPtr duplicate = user(2, QStringLiteral("Other"));
        // The count in the message is that of the entries passed in: 8 with the owner, the
        // duplicate and the null pointer. Without these three, 5 rows remain.
        QTest::ignoreMessage(QtDebugMsg, "Init rosterlist with 8 items");
        m_list->initialize({first, user(1), duplicate, RosterItemPtr(), user(3),
                            Doorbell::create(QStringLiteral("telephony/doorbell-1")),
                            ExtensionSwitch::create(QStringLiteral("telephony/extensionswitch-1")),
                            AiAgent::create(QStringLiteral("aiagents/aiagent-1"))});

        QCOMPARE(names(*m_list), QStringList({"users/user-2", "users/user-3", "telephony/doorbell-1",
                                              "telephony/extensionswitch-1", "aiagents/aiagent-1"}));
        // Of two objects with one name the earlier in the input wins; the one called "Other" is
        // dropped.
        QCOMPARE(m_list->find(QStringLiteral("users/user-2")), RosterItemPtr(first));
        // Announcements follow the row order, and refused entries are not announced.
        QCOMPARE(announced, names(*m_list));
        QCOMPARE(rowsSeenByListener, 5);
        QCOMPARE(startSpy.count(), 1);
        QCOMPARE(initializedSpy.count(), 1);
        // user-2 and user-3. The owner and the duplicate are users as well but send no signal.
        QCOMPARE(userSpy.count(), 2);
        QCOMPARE(doorbellSpy.count(), 1);
        QCOMPARE(switchSpy.count(), 1);
        QCOMPARE(agentSpy.count(), 1);
        // Entries are held by shared pointers. A QObject parent would delete its child as well,
        // and the object would be destroyed twice.
        QVERIFY(!first->parent());
    }

    // Every kind is announced by itemAdded and then by exactly its own kind
    // signal, whether it arrives with the full fill or alone.
    void eachKindGetsItsOwnSignalAfterItemAdded_data()
    {
        // kindSignal is both the expected signal name and part of the row label. The eight kinds,
        // each filled and added singly, give 16 rows.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kindSignal");
        QTest::addColumn<bool>("byFill");
        const QList<QPair<QString, QString>> kinds = {
                {"users/user-5", "userAdded"},
                {"queues/queue-5", "teamAdded"},
                {"groups/group-5", "groupAdded"},
                {"phonebooks/phonebook-5", "phonebookEntryAdded"},
                {"guests/guest-5", "guestAdded"},
                {"telephony/extensionswitch-5", "extensionSwitchAdded"},
                {"telephony/doorbell-5", "doorbellAdded"},
                {"aiagents/aiagent-5", "aiAgentAdded"},
        };
        for (const auto &[name, kindSignal] : kinds) {
            QTest::addRow("%s by fill", qPrintable(kindSignal)) << name << kindSignal << true;
            QTest::addRow("%s by addItem", qPrintable(kindSignal)) << name << kindSignal << false;
        }
    }

    void eachKindGetsItsOwnSignalAfterItemAdded()
    {
        QFETCH(QString, name);
        QFETCH(QString, kindSignal);
        QFETCH(bool, byFill);
        // The kind is chosen by the path prefix. Doorbells and extension switches share
        // "telephony/", so these two are told apart by the rest of the name, and what matches
        // nothing becomes an AI agent.
        RosterItemPtr item;
        if (name.startsWith(QLatin1String("users/")))
            item = RosterUser::create(name);
        else if (name.startsWith(QLatin1String("queues/")))
            item = TeamEntry::createShared(name);
        else if (name.startsWith(QLatin1String("groups/")))
            item = Group::createShared(name);
        else if (name.startsWith(QLatin1String("phonebooks/")))
            item = PhonebookEntry::createShared(name, true);
        else if (name.startsWith(QLatin1String("guests/")))
            item = Guest::createShared(name);
        else if (name.contains(QLatin1String("extensionswitch")))
            item = ExtensionSwitch::create(name);
        else if (name.contains(QLatin1String("doorbell")))
            item = Doorbell::create(name);
        else
            item = AiAgent::create(name);

        // One list shared by all nine listeners keeps the order across signals, which separate
        // signal spies would not show.
        QStringList heard;
        connect(m_list, &RosterList::itemAdded, this, [&heard] { heard << QStringLiteral("itemAdded"); });
        connect(m_list, &RosterList::userAdded, this, [&heard] { heard << QStringLiteral("userAdded"); });
        connect(m_list, &RosterList::teamAdded, this, [&heard] { heard << QStringLiteral("teamAdded"); });
        connect(m_list, &RosterList::groupAdded, this, [&heard] { heard << QStringLiteral("groupAdded"); });
        connect(m_list, &RosterList::phonebookEntryAdded, this,
                [&heard] { heard << QStringLiteral("phonebookEntryAdded"); });
        connect(m_list, &RosterList::guestAdded, this, [&heard] { heard << QStringLiteral("guestAdded"); });
        connect(m_list, &RosterList::extensionSwitchAdded, this,
                [&heard] { heard << QStringLiteral("extensionSwitchAdded"); });
        connect(m_list, &RosterList::doorbellAdded, this, [&heard] { heard << QStringLiteral("doorbellAdded"); });
        connect(m_list, &RosterList::aiAgentAdded, this, [&heard] { heard << QStringLiteral("aiAgentAdded"); });

        if (byFill) {
            // Announced in this branch alone: addItem() is not expected to print it, and an
            // announced message that stays away fails the row.
            QTest::ignoreMessage(QtDebugMsg, "Init rosterlist with 1 items");
            m_list->initialize({item});
        } else {
            m_list->addItem(item);
        }
        // Comparing the whole list also catches a second kind signal, a repeated itemAdded or the
        // two in the wrong order.
        QCOMPARE(heard, QStringList({QStringLiteral("itemAdded"), kindSignal}));
    }

    // A fill without entries still runs through start, reset and end, so listeners waiting for
    // initialized are released for an empty roster too.
    void emptyFullFill()
    {
        QSignalSpy startSpy(m_list, &RosterList::startInitialization);
        QSignalSpy resetSpy(m_list, &QAbstractItemModel::modelReset);
        QSignalSpy initializedSpy(m_list, &RosterList::initialized);
        QTest::ignoreMessage(QtDebugMsg, "Init rosterlist with 0 items");
        m_list->initialize({});
        QCOMPARE(startSpy.count(), 1);
        QCOMPARE(resetSpy.count(), 1);
        QCOMPARE(initializedSpy.count(), 1);
    }

    void roles()
    {
        const RosterUserPtr favourite = user(2, QStringLiteral("Anna"));
        favourite->setIsFavorite(true);
        m_list->addItem(favourite);
        m_list->addItem(user(3));
        const QModelIndex first = m_list->index(0, 0);
        // Despite the name of the role its value is a text, "FAVORITES" or "ALL", not a boolean.
        // Code that tests it for truth would treat both alike.
        QCOMPARE(first.data(RosterList::IsFavoriteRole), QVariant(QStringLiteral("FAVORITES")));
        QCOMPARE(m_list->index(1, 0).data(RosterList::IsFavoriteRole), QVariant(QStringLiteral("ALL")));
        QCOMPARE(first.data(RosterList::FullNameRole).toString(), QStringLiteral("Anna"));
        // The same entry is offered in two forms: wrapped in a proxy that gives the plain pointer,
        // and as the shared pointer. Both must lead to the object that was added.
        QCOMPARE(first.data(RosterList::RosterItemRole).value<RosterItemQmlProxy>().item(), favourite.data());
        QCOMPARE(first.data(RosterList::SharedRosterItemRole).value<RosterItemPtr>(), RosterItemPtr(favourite));
        // The model has no text of its own for the default role; a view has to ask for one of the
        // named roles.
        QVERIFY(!first.data(Qt::DisplayRole).isValid());
        // QML delegates bind to these names as text, so renaming one breaks them at run time and
        // not when compiling.
        QCOMPARE(m_list->roleNames().value(RosterList::RosterItemRole), QByteArray("rosterItem"));
        QCOMPARE(m_list->roleNames().value(RosterList::IsFavoriteRole), QByteArray("isFavorite"));
    }

    // Four calls leave one row and one signal: the first user is taken, then a second object of
    // that name, a null pointer and the owner are refused.
    void addItemRefusesNullOwnerAndDuplicates()
    {
        QSignalSpy addedSpy(m_list, &RosterList::itemAdded);
        const RosterUserPtr first = user(2);
        m_list->addItem(first);
        m_list->addItem(user(2, QStringLiteral("Second")));
        m_list->addItem(RosterItemPtr());
        m_list->addItem(user(1));
        QCOMPARE(m_list->rowCount(), 1);
        QCOMPARE(addedSpy.count(), 1);
        // The refused duplicate also leaves the held entry as it was: the name is still "User 2"
        // and not "Second".
        QCOMPARE(m_list->find(QStringLiteral("users/user-2"))->fullName(), QStringLiteral("User 2"));
    }

    void deltaAddsAndHides()
    {
        const RosterUserPtr two = user(2);
        const RosterUserPtr three = user(3);
        m_list->initialize({two, three});

        // The spies start after the first fill, so the counts below belong to the deltas.
        QSignalSpy initializedSpy(m_list, &RosterList::initialized);
        QSignalSpy addedSpy(m_list, &RosterList::itemAdded);
        QSignalSpy changedSpy(m_list, &QAbstractItemModel::dataChanged);
        QTest::ignoreMessage(QtDebugMsg, "Init rosterlist with 2 items");
        QTest::ignoreMessage(QtDebugMsg, "Checked delta in rosterlist, added: 1 , removed: 1");
        // The list already has entries, so initialize() works as a delta here. user-2 is known and
        // stays, user-4 is new (added: 1), and user-3 is missing from the input (removed: 1).
        m_list->initialize({user(2, QStringLiteral("Replacement")), user(4)});
        // "Removed" means hidden: user-3 keeps row 1, and the newcomer goes to the end.
        QCOMPARE(names(*m_list), QStringList({"users/user-2", "users/user-3", "users/user-4"}));
        // The existing object stays.
        QCOMPARE(m_list->find(QStringLiteral("users/user-2")), RosterItemPtr(two));
        QCOMPARE(two->fullName(), QStringLiteral("User 2"));
        QVERIFY(three->isHidden());
        QCOMPARE(initializedSpy.count(), 1);
        QCOMPARE(addedSpy.count(), 1);
        // The one change is the hiding of user-3 in row 1. Keeping user-2 refreshes nothing,
        // although the input carried another full name for it.
        QCOMPARE(changedSpy.count(), 1);
        QCOMPARE(changedSpy.first().at(0).toModelIndex().row(), 1);

        // Still missing: hidden and counted again.
        QTest::ignoreMessage(QtDebugMsg, "Checked delta in rosterlist, added: 0 , removed: 1");
        // user-3 is absent a second time. It is already hidden, yet it is counted as removed and
        // initialized is sent once more.
        m_list->applyDelta({two, m_list->find(QStringLiteral("users/user-4"))});
        QCOMPARE(initializedSpy.count(), 2);

        // Back again: shown at once and counted as added.
        const Items all{two, three, m_list->find(QStringLiteral("users/user-4"))};
        QTest::ignoreMessage(QtDebugMsg, "Checked delta in rosterlist, added: 1 , removed: 0");
        // The same object returns to the input, so its hidden flag is lifted and it counts as
        // added.
        m_list->applyDelta(all);
        QVERIFY(!three->isHidden());
        QCOMPARE(initializedSpy.count(), 3);

        // The same set again changes nothing.
        QTest::ignoreMessage(QtDebugMsg, "Checked delta in rosterlist, rosterlist did not change");
        m_list->applyDelta(all);
        QCOMPARE(initializedSpy.count(), 3);
        // Still 1, from user-4: showing a hidden entry again counts as added in the message but
        // does not send itemAdded.
        QCOMPARE(addedSpy.count(), 1);
    }

    // Unlike the case before, the entry comes back as a different object of the same name. The
    // held object must be shown again, and no further row may appear.
    void entryThatComesBackIsShownAgainAtOnce()
    {
        const RosterUserPtr two = user(2);
        const RosterUserPtr three = user(3);
        m_list->initialize({two, three});
        m_list->applyDelta({two});
        QVERIFY(three->isHidden());

        QSignalSpy initializedSpy(m_list, &RosterList::initialized);
        QSignalSpy changedSpy(m_list, &QAbstractItemModel::dataChanged);
        m_list->applyDelta({two, user(3)});
        QVERIFY(!three->isHidden());
        QCOMPARE(m_list->rowCount(), 2);
        // One refresh for the row that becomes visible; user-2, present before and after, causes
        // none.
        QCOMPARE(changedSpy.count(), 1);
        QCOMPARE(initializedSpy.count(), 1);

        // Added again as a single item.
        m_list->hideItem(three->name());
        // addItem() refuses the second object as a duplicate but still takes its name as a sign
        // that the hidden entry is back.
        m_list->addItem(user(3));
        QVERIFY(!three->isHidden());
        QCOMPARE(m_list->rowCount(), 2);
    }

    // The roster is filled again from the store after each change: a shown
    // entry whose stored row is hidden now (it left its last folder) is
    // hidden, and one whose row is visible again is shown.
    void reloadedRowsBringTheirHiddenFlag()
    {
        const RosterUserPtr two = user(2);
        const RosterUserPtr three = user(3);
        m_list->initialize({two, three});

        QSignalSpy initializedSpy(m_list, &RosterList::initialized);
        QSignalSpy changedSpy(m_list, &QAbstractItemModel::dataChanged);
        // A separate object stands for the stored row. Setting the flag on the listed one would
        // hide it before the delta runs and leave nothing to detect.
        const RosterUserPtr hiddenRow = user(3);
        hiddenRow->setIsHidden(true);
        QTest::ignoreMessage(QtDebugMsg, "Checked delta in rosterlist, added: 0 , removed: 1");
        m_list->applyDelta({user(2), hiddenRow});
        QVERIFY(three->isHidden());
        QVERIFY(!two->isHidden());
        // Only the flag is carried over from the stored row; the list goes on holding its own
        // object, so pointers kept elsewhere remain valid.
        QCOMPARE(m_list->find(three->name()), RosterItemPtr(three));
        QCOMPARE(m_list->rowCount(), 2);
        QCOMPARE(changedSpy.count(), 1);
        QCOMPARE(changedSpy.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(initializedSpy.count(), 1);

        // Still hidden in the store: nothing changes.
        QTest::ignoreMessage(QtDebugMsg, "Checked delta in rosterlist, rosterlist did not change");
        // An entry that arrives hidden and is hidden already is no change. This differs from one
        // missing in the input, which deltaAddsAndHides() sees counted at each delta.
        m_list->applyDelta({user(2), hiddenRow});
        QCOMPARE(initializedSpy.count(), 1);

        // Visible again in the store: shown again.
        QTest::ignoreMessage(QtDebugMsg, "Checked delta in rosterlist, added: 1 , removed: 0");
        m_list->applyDelta({user(2), user(3)});
        QVERIFY(!three->isHidden());
        QCOMPARE(initializedSpy.count(), 2);
    }

    // user-2 is unchanged, so the one initialized signal comes from the owner's entry: it gets no
    // row but still makes the delta count as a change.
    void ownEntryInADeltaIsRefusedButCounted()
    {
        m_list->initialize({user(2)});
        QSignalSpy initializedSpy(m_list, &RosterList::initialized);
        m_list->applyDelta({user(2), user(1)});
        QCOMPARE(m_list->rowCount(), 1);
        QCOMPARE(initializedSpy.count(), 1);
    }

    void itemChangesRefreshTheirRow_data()
    {
        // The number selects a case of the switch in the test function, so the two have to be kept
        // in step.
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("expectedRefreshes");
        QTest::newRow("presence") << 0 << 1;
        QTest::newRow("full name") << 1 << 1;
        QTest::newRow("favourite") << 2 << 1;
        QTest::newRow("unread messages") << 3 << 1;
        QTest::newRow("role names") << 4 << 1;
        QTest::newRow("location does not") << 5 << 0;
    }

    void itemChangesRefreshTheirRow()
    {
        QFETCH(int, change);
        QFETCH(int, expectedRefreshes);
        // Placed between two others, in row 1, so that a refresh sent for the first or last row
        // would be noticed.
        const RosterUserPtr target = user(3);
        m_list->initialize({user(2), target, user(4)});
        // Created after the fill, so that refreshes caused by filling the list are not counted.
        QSignalSpy spy(m_list, &QAbstractItemModel::dataChanged);
        switch (change) {
        case 0:
            target->setClientState(ClientState::create());
            break;
        case 1:
            target->setFullName(QStringLiteral("New"));
            break;
        case 2:
            target->setIsFavorite(true);
            break;
        case 3:
            target->setUnreadMessages(3);
            break;
        case 4:
            target->setRoleNames({});
            break;
        case 5:
            target->setLocation(QStringLiteral("Home"));
            break;
        }
        // A presence change emits presenceChanged once per setter call.
        QCOMPARE(spy.count(), expectedRefreshes);
        // The row that expects no refresh leaves the spy empty, and first() must not be called on
        // an empty list.
        if (expectedRefreshes) {
            QCOMPARE(spy.first().at(0).toModelIndex(), m_list->index(1, 0));
            QCOMPARE(spy.first().at(1).toModelIndex(), m_list->index(1, 0));
            // An empty role list tells views that any role may have changed, so they read the
            // whole row again.
            QVERIFY(spy.first().at(2).value<QList<int>>().isEmpty());
        }
    }

    // Entries connected ahead of a fill in slices refresh their row once per
    // change; a second object of a name the list holds, which it does not
    // take, refreshes nothing.
    void entriesConnectedAheadRefreshTheirRowOnce()
    {
        // Already in the list before the fill, so the later object named users/user-2 is one the
        // list does not take.
        const RosterUserPtr held = user(2);
        m_list->addItem(held);
        const RosterUserPtr taken = user(3);
        const RosterUserPtr again = user(2, QStringLiteral("Second copy"));
        m_list->watchItem(taken);
        m_list->watchItem(again);
        // Connected says that watchItem() has made the connections already. Connecting here again
        // would refresh the row twice for one change.
        m_list->addItems({taken, again}, RosterList::Watching::Connected);
        QCOMPARE(names(*m_list), (QStringList{QStringLiteral("users/user-2"), QStringLiteral("users/user-3")}));

        QSignalSpy spy(m_list, &QAbstractItemModel::dataChanged);
        taken->setFullName(QStringLiteral("New"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toModelIndex(), m_list->index(1, 0));
        spy.clear();
        // This object was watched too, but it is not the one the list holds. A refresh for it
        // would redraw the row of the held entry for a change that entry did not have.
        again->setFullName(QStringLiteral("Other"));
        QCOMPARE(spy.count(), 0);
    }

    void clearEmptiesTheModel()
    {
        QSignalSpy removedSpy(m_list, &QAbstractItemModel::rowsRemoved);
        m_list->clear();
        // Clearing an empty list must stay silent: a removal signal needs a valid row range, and
        // there is none.
        QCOMPARE(removedSpy.count(), 0);
        m_list->initialize({user(2), user(3)});
        m_list->clear();
        // Both rows go in one removal, not one signal per row.
        QCOMPARE(removedSpy.count(), 1);
        QCOMPARE(m_list->rowCount(), 0);
        QVERIFY(m_list->find(QStringLiteral("users/user-2")).isNull());
        // The next fill is a full fill again.
        QSignalSpy startSpy(m_list, &RosterList::startInitialization);
        m_list->initialize({user(5)});
        // startInitialization is sent by a full fill, so it shows that clear() took the list back
        // to its first state and this fill is not handled as a delta.
        QCOMPARE(startSpy.count(), 1);
    }

    // Clearing the account's own data leaves the roster alone; emptying the list takes its own
    // clear().
    void clearDataOfTheAccountDoesNotTouchTheList()
    {
        m_list->initialize({user(2)});
        m_account->clear();
        QCOMPARE(m_list->rowCount(), 1);
    }

    void lookups()
    {
        const RosterUserPtr anna = user(2, QStringLiteral("Anna"), QStringLiteral("201"));
        anna->setBareJid(QStringLiteral("anna@example.org"));
        const RosterUserPtr hidden = user(3, QStringLiteral("Hidden"), QStringLiteral("301"));
        hidden->setBareJid(QStringLiteral("hidden@example.org"));
        // Shares number 201 with Anna and comes later, so the lookup by number must return Anna,
        // the first in row order.
        const RosterUserPtr twin = user(4, QStringLiteral("Anna Twin"), QStringLiteral("201"));
        m_list->initialize({anna, hidden, twin});
        // Hidden after the fill, so the entry has a row. The lookups by number and by bare JID
        // must skip it, while find() by name does not.
        hidden->setIsHidden(true);

        QCOMPARE(m_list->findByBareJid(QStringLiteral("anna@example.org")), RosterItemPtr(anna));
        QVERIFY(m_list->findByBareJid(QStringLiteral("hidden@example.org")).isNull());
        QCOMPARE(m_list->findByPhoneNumber(QStringLiteral("201")), RosterItemPtr(anna));
        QVERIFY(m_list->findByPhoneNumber(QStringLiteral("301")).isNull());
        QVERIFY(m_list->findByPhoneNumber(QString()).isNull());
        // find() includes hidden items.
        QCOMPARE(m_list->find(hidden->name()), RosterItemPtr(hidden));
    }

    void resolveIdentity_data()
    {
        // path and displayName are the input, fullName and avatar the expected result. An empty
        // avatar means that the contact must have no picture.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("avatar");
        QTest::newRow("system of the messenger") << "meta/system"
                                                 << ""
                                                 << "Meta"
                                                 << "meta-logo";
        // A display name that is passed in replaces the built-in name, while the picture still
        // follows from the path.
        QTest::newRow("system with display name") << "meta/system"
                                                  << "WhatsApp"
                                                  << "WhatsApp"
                                                  << "meta-logo";
        QTest::newRow("own system") << "vesmor/system"
                                    << ""
                                    << "Vesmor System"
                                    << "ai-vesmor";
        QTest::newRow("ai agent") << "aiagents/aiagent-4"
                                  << ""
                                  << "AI Agent"
                                  << "ai-vesmor";
        QTest::newRow("voicemail") << "voicemails/voicemail-1"
                                   << ""
                                   << "Voicemail"
                                   << "";
        // With neither a roster entry nor a display name the contact still gets a readable name,
        // so callers need not handle an empty one.
        QTest::newRow("unknown user") << "users/user-99"
                                      << ""
                                      << "Someone"
                                      << "";
    }

    void resolveIdentity()
    {
        QFETCH(QString, path);
        QFETCH(QString, displayName);
        QFETCH(QString, fullName);
        QFETCH(QString, avatar);
        const ContactPtr contact = m_list->resolveIdentity(path, displayName);
        QVERIFY(contact);
        QCOMPARE(contact->name(), path);
        QCOMPARE(contact->fullName(), fullName);
        // The built-in pictures come from the program's resources.
        QCOMPARE(contact->avatar(), avatar.isEmpty() ? QByteArray() : Contact::defaultAvatar(avatar));
        // The contact made for an unknown path is handed to the caller and does not become a row.
        QCOMPARE(m_list->rowCount(), 0);
    }

    void resolveIdentityFindsOwnerAndRosterEntries()
    {
        const RosterUserPtr two = user(2);
        m_list->initialize({two});
        // Identities are resolved for hidden entries too, so somebody who has left the visible
        // roster keeps their name.
        two->setIsHidden(true);
        // The owner has no row, so this match comes from the account itself. In the next check the
        // passed "X" is ignored because a real entry exists.
        QCOMPARE(m_list->resolveIdentity(QStringLiteral("users/user-1"), QString()), ContactPtr(m_account));
        QCOMPARE(m_list->resolveIdentity(QStringLiteral("users/user-2"), QStringLiteral("X")), ContactPtr(two));
    }

    void search_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // user-7, "Anna Hidden", would match as well but is hidden, so user-2 is the sole result.
        QTest::newRow("name ignoring case") << "ANNA" << QStringList{"users/user-2"};
        QTest::newRow("number part") << "0171" << QStringList{"users/user-3"};
        QTest::newRow("two words") << "anna smith" << QStringList{"users/user-2"};
        QTest::newRow("status text when no activity") << "lunch" << QStringList{"users/user-4"};
        // user-5 has the status text "meeting" and also an activity description. The activity
        // takes its place, so the status text is not searched.
        QTest::newRow("status text hidden by activity") << "meeting" << QStringList{};
        QTest::newRow("profile name when no status") << "DND" << QStringList{"users/user-6"};
        // Blanks leave no search words, and without words each entry matches. user-7 is missing
        // because it is hidden.
        QTest::newRow("blanks only match every visible row")
                << "   " << QStringList{"users/user-2", "users/user-3", "users/user-4", "users/user-5", "users/user-6"};
    }

    void search()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        const RosterUserPtr withActivity = user(5, QStringLiteral("Eve"));
        withActivity->setActivityDescription(QStringLiteral("030999"));
        withActivity->setStatusText(QStringLiteral("meeting"));
        const RosterUserPtr lunch = user(4, QStringLiteral("Bob"));
        lunch->setStatusText(QStringLiteral("At lunch"));
        const RosterUserPtr dnd = user(6, QStringLiteral("Dan"));
        dnd->setProfileDisplayName(QStringLiteral("DND"));
        const RosterUserPtr hidden = user(7, QStringLiteral("Anna Hidden"));
        m_list->initialize({user(2, QStringLiteral("Anna Smith")), user(3, QStringLiteral("Carl"), "01711234"), lunch,
                            withActivity, dnd, hidden});
        hidden->setIsHidden(true);
        // The result is a set without a fixed order, so it is sorted before the comparison. The
        // limit of 30 lies well above the six entries and plays no part here.
        QStringList found = m_list->search(filter, 30).values();
        found.sort();
        QCOMPARE(found, expected);
    }

    void searchStopsAtTheLimitInModelOrder()
    {
        Items items;
        // 100 entries, ids 2 to 101, and each of them matches. With a limit of 30 the result must
        // be ids 2 to 31, the first in row order.
        for (int i = 2; i < 102; ++i)
            items << user(i, QStringLiteral("Match %1").arg(i));
        m_list->initialize(items);
        const QSet<QString> found = m_list->search(QStringLiteral("match"), 30);
        QCOMPARE(found.size(), 30);
        for (int i = 2; i < 32; ++i)
            QVERIFY(found.contains(QStringLiteral("users/user-%1").arg(i)));
        QCOMPARE(m_list->search(QStringLiteral("match"), 1), QSet<QString>({"users/user-2"}));
        // A limit of 0 means no results, not an unlimited search.
        QVERIFY(m_list->search(QStringLiteral("match"), 0).isEmpty());
    }

    void splitSearchText()
    {
        // Tabs and line breaks separate words like blanks do, and runs of them or blanks at the
        // ends give no empty words.
        QCOMPARE(RosterList::splitSearchText(QStringLiteral("  a \t b\nc ")), QStringList({"a", "b", "c"}));
        QVERIFY(RosterList::splitSearchText(QStringLiteral("   ")).isEmpty());
        // No words means a match; this is the rule that lets a blank filter list the visible
        // roster.
        QVERIFY(RosterList::matchesSearchWords(user(2), {}));
    }
};

// The class is declared in a source file, so the moc output has to be included below, after the
// full declaration.
QTEST_MAIN(TestRosterList)
#include "tst_rosterlist.moc"
