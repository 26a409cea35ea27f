/*
 * Checks the list of users that can be ticked for adding to a group, on a roster built in memory
 * without a client, database or server. Before each test a new account gets a roster of users and
 * other kinds of entries. The tests fill the model with reset, tick users through the AssignUser
 * objects it hands out, and compare its counter, its list of names to add and the rows of its
 * filtering proxy. Ticks belong to the user objects and not to the rows shown, so a filter changes
 * what is visible but not what is counted.
 */
#include <QSignalSpy>
#include <QTest>

#include "data/account.h"
#include "data/chat/group.h"
#include "data/chat/participantlistmodel.h"
#include "data/rosterlist.h"
#include "ui/chat/assignuserlistmodel.h"

using ui::AssignUser;
using ui::AssignUserListModel;

namespace {

QStringList names(const QAbstractItemModel *model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row) {
        const AssignUser *user =
                model->index(row, 0).data(AssignUserListModel::AssignUserRole).value<ui::AssignUserQmlProxy>().item();
        result << (user ? user->fullName() : QStringLiteral("<none>"));
    }
    return result;
}

} // namespace

class TestAssignUserListModel : public QObject
{
    Q_OBJECT

private:
    data::AccountPtr m_account;
    data::GroupPtr m_group;

private slots:
    void init()
    {
        m_account = data::Account::create();
        m_account->setName(QStringLiteral("users/user-0"));
        QList<data::RosterItemPtr> items;
        const char *fullNames[] = {"Anna Lind", "Bob Hanna", "Carl Moe", "Dana Hidden"};
        // The number in the name is one above the index: i = 0 gives users/user-1, and i = 3 gives
        // users/user-4, the only hidden one. users/user-0 is the account itself.
        for (int i = 0; i < 4; ++i) {
            const auto user = data::RosterUser::create(QStringLiteral("users/user-%1").arg(i + 1));
            user->setFullName(QString::fromLatin1(fullNames[i]));
            user->setIsHidden(i == 3);
            items << user;
        }
        m_group = data::Group::createShared(QStringLiteral("groups/group-3"));
        // Entries that are not users. If the model let one through, the name lists in the tests
        // would have an extra row.
        items << m_group << data::TeamEntry::createShared(QStringLiteral("queues/queue-1"))
              << data::Guest::createShared(QStringLiteral("guests/guest-5"))
              << data::AiAgent::create(QStringLiteral("aiagents/aiagent-1"));
        m_account->roster()->initialize(items);
    }

    void cleanup()
    {
        m_group.reset();
        m_account.reset();
    }

    void offersTheVisibleUsersNotYetMembers()
    {
        AssignUserListModel model;
        QSignalSpy count(&model, &AssignUserListModel::usersToAddChanged);
        model.reset(m_account->roster(), nullptr);
        QCOMPARE(names(&model), (QStringList{"Anna Lind", "Bob Hanna", "Carl Moe"}));
        // One reset announces the count once, even though nothing is ticked.
        QCOMPARE(count.count(), 1);

        // The participant is named by a path below the group, the roster entry as users/user-2.
        // The model has to match the two to leave that user out.
        const auto member = data::GroupParticipantPtr::create(m_account->roster()->find(QStringLiteral("users/user-2")),
                                                              QStringLiteral("groups/group-3/participants/user-2"),
                                                              m_group->name());
        m_group->participants()->addParticipant(member);
        model.reset(m_account->roster(), m_group->participants());
        QCOMPARE(names(&model), (QStringList{"Anna Lind", "Carl Moe"}));
    }

    void countsTheTickedUsers()
    {
        AssignUserListModel model;
        model.reset(m_account->roster(), nullptr);
        model.userAt(0)->setShouldAdd(true);
        model.userAt(2)->setShouldAdd(true);
        QCOMPARE(model.usersToAdd(), 2);
        model.userAt(2)->setShouldAdd(false);
        QCOMPARE(model.usersToAdd(), 1);
        QCOMPARE(model.getUsersToAdd(), QVariantList{QStringLiteral("users/user-1")});

        // Never below 0.
        model.clear();
        QCOMPARE(model.usersToAdd(), 0);
        model.reset(m_account->roster(), nullptr);
        model.userAt(1)->setShouldAdd(true);
        // The last tick comes after the user was assigned and the count must still end at 0, so an
        // assigned user adds nothing to it.
        model.userAt(1)->setAssigned(true);
        model.userAt(1)->setShouldAdd(false);
        model.userAt(1)->setShouldAdd(true);
        QCOMPARE(model.usersToAdd(), 0);
    }

    void filterAndSelectAll()
    {
        AssignUserListModel model;
        model.reset(m_account->roster(), nullptr);
        QSignalSpy filterChanged(&model, &AssignUserListModel::userFilterChanged);
        // The filter ignores case and matches inside a name: ANN finds the first user at the start
        // and the second in the surname. Setting the same text again emits nothing.
        model.setUserFilter(QStringLiteral("ANN"));
        model.setUserFilter(QStringLiteral("ANN"));
        QCOMPARE(filterChanged.count(), 1);
        ui::AssignUserListProxyModel *shown = model.filteredUsers();
        QCOMPARE(names(shown), (QStringList{"Anna Lind", "Bob Hanna"}));
        // Ticks the two rows shown; the third user is filtered out and stays unticked, as checked
        // once the filter is gone.
        shown->selectAll(true);
        QVERIFY(shown->checkAllSelected());
        QCOMPARE(model.usersToAdd(), 2);

        // Ticking again changes nothing.
        QSignalSpy ticked(model.userAt(0).data(), &AssignUser::shouldAddChanged);
        shown->selectAll(true);
        QCOMPARE(ticked.count(), 0);

        model.setUserFilter(QString());
        QCOMPARE(names(shown), (QStringList{"Anna Lind", "Bob Hanna", "Carl Moe"}));
        QVERIFY(!shown->checkAllSelected());
        QVERIFY(!model.userAt(2)->shouldAdd());

        model.setUserFilter(QStringLiteral("nobody"));
        QCOMPARE(shown->rowCount(), 0);
        // With no rows there is none left unticked, so the answer is true.
        QVERIFY(shown->checkAllSelected());
        // The marks of hidden users still count.
        QCOMPARE(model.getUsersToAdd().size(), 2);
    }

    void rowsAndRoles()
    {
        AssignUserListModel model;
        QSignalSpy count(&model, &AssignUserListModel::usersToAddChanged);
        model.clear();
        QCOMPARE(count.count(), 1);
        model.reset(m_account->roster(), nullptr);
        // 256 is Qt::UserRole. Role number and name are spelled out so that a change to either is
        // noticed.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "assignUser"}}));
        const AssignUser *first = model.index(0, 0).data(256).value<ui::AssignUserQmlProxy>().item();
        QVERIFY(first);
        QCOMPARE(first->name(), QStringLiteral("users/user-1"));
        // An unknown role and a row past the three present both give a valid variant whose proxy
        // object holds no user.
        for (const QVariant &empty :
             {model.index(0, 0).data(257), model.data(model.index(0, 0).siblingAtRow(9), 256)}) {
            QVERIFY(empty.isValid());
            QVERIFY(!empty.value<ui::AssignUserQmlProxy>().item());
        }
    }
};

QTEST_GUILESS_MAIN(TestAssignUserListModel)
#include "tst_assignuserlistmodel.moc"
