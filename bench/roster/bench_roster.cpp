// Fills the roster list with 20000 users, then applies 1000 presence
// changes, and prints the time of the fill and the time per change.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>

#include <random>

#include "data/account.h"
#include "data/rosterlist.h"

// Builds every user and every client state before a clock starts, so the two timed stretches hold
// little besides list->initialize() and the setClientState() calls. The changes are made on the
// user objects the list was filled with, and a lambda on dataChanged counts how often one reaches
// the list. The exit code is 0 only if the list has 20000 rows and exactly one refresh came per
// change.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("data.RosterList.debug=false"));

    constexpr int Users = 20000;
    constexpr int Changes = 1000;

    const data::AccountPtr account = data::Account::create();
    account->setName(QStringLiteral("users/user-0"));
    data::roster::RosterList *list = account->roster();

    QList<data::RosterItemPtr> items;
    QList<data::RosterUserPtr> users;
    items.reserve(Users);
    users.reserve(Users);
    for (int i = 1; i <= Users; ++i) {
        const data::RosterUserPtr user = data::RosterUser::create(QStringLiteral("users/user-%1").arg(i));
        user->setFullName(QStringLiteral("User %1").arg(i));
        user->setPhoneNumber(QString::number(1000 + i));
        items.append(user);
        users.append(user);
    }

    qint64 refreshes = 0;
    // Connected before the fill, so a dataChanged sent during initialize() would count too and
    // make the final check fail.
    QObject::connect(list, &QAbstractItemModel::dataChanged, list, [&refreshes] { ++refreshes; });

    QElapsedTimer timer;
    timer.start();
    list->initialize(items);
    const double fillMs = double(timer.nsecsElapsed()) / 1e6;

    // Users spread over the whole list, so that a row search from the top
    // would pay on average for half of it.
    std::mt19937 random(7);
    // Both bounds are inclusive, so Users - 1 is the last index users.at() accepts. Draws can
    // repeat, so one user may take several changes.
    std::uniform_int_distribution<int> pick(0, Users - 1);
    QList<data::ClientStatePtr> states;
    QList<int> targets;
    for (int i = 0; i < Changes; ++i) {
        const data::ClientStatePtr state = data::ClientState::create();
        // Cycles through the enum values 0 to 5; change 7, for example, gets 1.
        state->setType(data::ClientState::ClientStateTypeEnum(i % 6));
        states.append(state);
        targets.append(pick(random));
    }

    timer.restart();
    for (int i = 0; i < Changes; ++i)
        users.at(targets.at(i))->setClientState(states.at(i));
    const double changeUs = double(timer.nsecsElapsed()) / 1e3 / Changes;

    QTextStream out(stdout);
    out << "roster fill: " << Users << " users in " << QString::number(fillMs, 'f', 1) << " ms\n";
    out << "presence change: " << QString::number(changeUs, 'f', 2) << " us per change (" << Changes << " changes, "
        << refreshes << " row refreshes)\n";
    return list->rowCount() == Users && refreshes == Changes ? 0 : 1;
}
