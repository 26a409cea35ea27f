// Fills the roster with 20000 entries of mixed kinds and prints how long the
// contact list takes to re-filter and re-sort after typed search texts, after
// a predicate change and after presence changes under a presence predicate,
// and the time per avatar (a 512 x 512 JPEG scaled to 50 x 50) on the pool.

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QTextStream>
#include <QThreadPool>

#include <random>

#include "data/account.h"
#include "data/rosterlist.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/contacts/rosterproxymodel.h"

namespace {

// A joined "ann" arises in a generated name only where "an" is followed by "na", so the three
// search texts used below match fewer and fewer names.
const QStringList kSyllables{QStringLiteral("an"), QStringLiteral("na"), QStringLiteral("ri"), QStringLiteral("ko"),
                             QStringLiteral("el"), QStringLiteral("mo"), QStringLiteral("su"), QStringLiteral("te"),
                             QStringLiteral("ba"), QStringLiteral("lu")};

// Joins three syllables for the first name and four for the last, so each name has 6 + 1 + 8 = 15
// characters, such as "Annari Kotelumo". The generator is taken by reference so that each call
// continues its sequence; a copy would give the same name every time.
QString randomName(std::mt19937 &random)
{
    // Both bounds are inclusive, hence the size less one.
    std::uniform_int_distribution<int> syllable(0, int(kSyllables.size()) - 1);
    QString first;
    QString last;
    for (int i = 0; i < 3; ++i)
        first += kSyllables.at(syllable(random));
    for (int i = 0; i < 4; ++i)
        last += kSyllables.at(syllable(random));
    first[0] = first[0].toUpper();
    last[0] = last[0].toUpper();
    return first + QLatin1Char(' ') + last;
}

// Reads nanoseconds so that spans under a millisecond keep their fraction: 250000 ns gives 0.25.
double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("data.RosterList.debug=false"));

    constexpr int Entries = 20000;
    constexpr int Changes = 1000;

    // The account itself is user-0 and the entries count from 1, so no generated user shares its
    // name.
    const data::AccountPtr account = data::Account::create();
    account->setName(QStringLiteral("users/user-0"));
    data::roster::RosterList *list = account->roster();

    // The fixed seed repeats the same names, activity offsets and picked users from run to run; an
    // added or removed draw shifts all the later ones.
    std::mt19937 random(11);
    // Up to 43200 minutes, which is 30 days back from now.
    std::uniform_int_distribution<int> minutes(0, 60 * 24 * 30);
    const QDateTime base = QDateTime::currentDateTimeUtc();
    QList<data::RosterItemPtr> items;
    QList<data::RosterUserPtr> users;
    for (int i = 1; i <= Entries; ++i) {
        // The remainders 0 and 8 to 19 fall to the default case, so 13 of every 20 entries are
        // users, 13000 in all.
        data::RosterItemPtr item;
        // Mostly users, then phonebook entries, groups, teams and the rare kinds.
        switch (i % 20) {
        case 1:
        case 2:
        case 3:
            item = data::PhonebookEntry::createShared(QStringLiteral("phonebooks/phonebook-%1").arg(i));
            break;
        case 4:
            item = data::Group::createShared(QStringLiteral("groups/group-%1").arg(i));
            break;
        case 5:
            item = data::TeamEntry::createShared(QStringLiteral("queues/queue-%1").arg(i));
            break;
        case 6:
            // Entries 6, 46, 86 become doorbells and 26, 66, 106 extension switches, 500 of each.
            item = i % 40 == 6
                           ? data::RosterItemPtr(data::Doorbell::create(QStringLiteral("telephony/doorbell-%1").arg(i)))
                           : data::RosterItemPtr(data::ExtensionSwitch::create(
                                   QStringLiteral("telephony/extensionswitch-%1").arg(i)));
            break;
        case 7:
            item = data::AiAgent::create(QStringLiteral("aiagents/aiagent-%1").arg(i));
            break;
        default: {
            const data::RosterUserPtr user = data::RosterUser::create(QStringLiteral("users/user-%1").arg(i));
            const data::ClientStatePtr state = data::ClientState::create();
            state->setType(data::ClientState::ClientStateTypeEnum(i % 6));
            user->setClientState(state);
            // Kept under the user type as well, because the presence changes later call
            // setClientState on these same objects.
            users.append(user);
            item = user;
        }
        }
        item->setFullName(randomName(random));
        item->setPhoneNumber(QString::number(100 + i));
        item->setIsFavorite(i % 97 == 0);
        // Every third entry gets no activity time, so the list also holds entries without one.
        if (i % 3 != 0)
            item->setLastActivity(base.addSecs(-60 * minutes(random)));
        items.append(item);
    }
    // The list is filled in one call before the proxy exists, so filling it is in none of the
    // figures.
    list->initialize(items);

    ui::RosterProxyModel proxy;
    proxy.setRosterList(list);
    (void)proxy.rowCount();

    QTextStream out(stdout);
    QElapsedTimer timer;
    double worst = 0;
    // A view reads the rows right away; that read is part of the time, since
    // the proxy may defer its work until then.
    const auto settle = [&proxy] {
        // An empty result has no last row to read; only the row count is asked for then.
        const int rows = proxy.rowCount();
        if (rows > 0)
            (void)proxy.index(rows - 1, 0).data(data::roster::RosterList::NameRole);
    };
    // The caller works out ms before the call, so the row count and the printing here are not
    // timed.
    const auto report = [&](const QString &what, double ms) {
        worst = qMax(worst, ms);
        out << what << ": " << QString::number(ms, 'f', 2) << " ms, " << proxy.rowCount() << " rows\n";
    };

    for (const QString &text : {QStringLiteral("a"), QStringLiteral("an"), QStringLiteral("ann")}) {
        timer.restart();
        proxy.setFilter(text);
        settle();
        report(QStringLiteral("typed \"%1\"").arg(text), msSince(timer));
    }
    // Without the search text the predicate alone decides which rows stay.
    proxy.setFilter(QString());

    const auto online = [](const data::RosterItemPtr &item) { return item->isRosterUser() && item->presence() <= 1; };
    timer.restart();
    proxy.setFilterPredicate(online);
    settle();
    report(QStringLiteral("predicate status:online"), msSince(timer));

    std::uniform_int_distribution<int> pick(0, int(users.size()) - 1);
    QList<data::ClientStatePtr> states;
    QList<int> targets;
    // States and targets are made ahead so that the timed loop holds neither their creation nor
    // the random draws. A user may be picked more than once; the last state then stands.
    for (int i = 0; i < Changes; ++i) {
        const data::ClientStatePtr state = data::ClientState::create();
        state->setType(data::ClientState::ClientStateTypeEnum(i % 6));
        states.append(state);
        targets.append(pick(random));
    }
    double slowest = 0;
    timer.restart();
    QElapsedTimer one;
    for (int i = 0; i < Changes; ++i) {
        one.restart();
        users.at(targets.at(i))->setClientState(states.at(i));
        // Settling after each change makes each one pay for its own update, where a single read at
        // the end could cover many at once.
        settle();
        slowest = qMax(slowest, msSince(one));
    }
    const double changes = msSince(timer);
    // Only the slowest single change competes for the worst figure, not the sum of all 1000.
    worst = qMax(worst, slowest);
    out << Changes << " presence changes under status:online: " << QString::number(changes, 'f', 2) << " ms ("
        << QString::number(changes * 1000 / Changes, 'f', 1) << " us each, slowest " << QString::number(slowest, 'f', 2)
        << " ms), " << proxy.rowCount() << " rows\n";

    // Avatars: distinct pictures, so every request decodes and scales.
    constexpr int Avatars = 200;
    QList<data::ContactPtr> holders;
    QStringList ids;
    for (int i = 0; i < Avatars; ++i) {
        QImage picture(512, 512, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i % 360, 120, 200));
        {
            // The inner scope ends the painter before the picture is saved.
            QPainter painter(&picture);
            painter.setBrush(QColor::fromHsv((i * 7) % 360, 200, 120));
            painter.drawEllipse(96, 64 + i % 64, 320, 384);
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 80);
        const data::ContactPtr holder = data::Contact::create(QStringLiteral("users/avatar-%1").arg(i));
        holder->setAvatar(jpeg);
        holders.append(holder);
        ids.append(holder->avatarId());
    }
    ui::avatar::AvatarImageProvider provider;
    QList<QQuickImageResponse *> responses;
    int finished = 0;
    QEventLoop loop;
    timer.restart();
    for (const QString &id : std::as_const(ids)) {
        QQuickImageResponse *response = provider.requestImageResponse(id, QSize(50, 50));
        // With the loop as context, a signal from a pool thread is queued to this thread, so the
        // plain counter is changed here only.
        QObject::connect(response, &QQuickImageResponse::finished, &loop, [&] {
            if (++finished == Avatars)
                loop.quit();
        });
        responses.append(response);
    }
    const double guiMs = msSince(timer);
    // If all had finished already, quit() would have come before exec() and the loop would never
    // end.
    if (finished < Avatars)
        loop.exec();
    // Counted from the same start as guiMs, so it includes the issuing. The printed time per
    // avatar is this wall time divided by 200: 100 ms in all gives 0.5 ms, however long one decode
    // took on its thread.
    const double avatarsMs = msSince(timer);
    qDeleteAll(responses);
    out << Avatars << " avatars 512x512 JPEG to 50x50 on " << QThreadPool::globalInstance()->maxThreadCount()
        << " pool threads: " << QString::number(avatarsMs / Avatars, 'f', 2) << " ms per avatar ("
        << QString::number(avatarsMs, 'f', 1) << " ms in all; the GUI thread spent " << QString::number(guiMs, 'f', 2)
        << " ms issuing the requests)\n";

    // Covers the searches, the predicate and the single presence changes, not the avatars. The
    // goal is only printed; missing it leaves the exit code at 0.
    out << "slowest re-filter: " << QString::number(worst, 'f', 2) << " ms (goal under 16 ms)\n";
    return 0;
}
