/*
 * Tests a chat group on top of a database fixture that is rebuilt for every test function. Groups
 * come from the account's roster, from rows read again, or from createShared; members are built by
 * a helper and put into the group's participant list, which feeds the proxy models. The tests then
 * change state, streams or mute time and check signals, their order and the timer. Two further
 * tests cover lifetime: JavaScript must not delete groups or members, and groups read repeatedly
 * must not leave proxy models on the account.
 */
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>

#include "chatfixture.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/chat/participantlistproxymodel.h"
#include "data/environment.h"

using data::Group;
using data::GroupParticipant;
using data::GroupParticipantPtr;
using data::ui::MediaStream;
using data::ui::MediaStreamPtr;
using namespace chattest;

namespace {

// Builds a publisher's stream in a fixed media collection; tests vary only whose stream it is, its
// type and the name shown for it.
MediaStreamPtr stream(const QString &participantName, MediaStream::StreamTypeEnum type,
                      const QString &displayName = QString())
{
    return MediaStream::createForPublisher({}, QStringLiteral("groups/group-5/media"), QStringLiteral("pub"),
                                           participantName, displayName, type, nullptr);
}

// Hands objects to JavaScript through an invokable, as the views get them.
class Handout : public QObject
{
    Q_OBJECT
public:
    // Borrowed, not owned: the test keeps the shared pointer that holds the object alive.
    QObject *object = nullptr;
    Q_INVOKABLE QObject *take() const { return object; }
};

} // namespace

// A chat group read back from a real roster row, its member views, its
// mute timer and its conference state.
class TestGroup : public QObject
{
    Q_OBJECT

private slots:
    // One test object serves all functions, so the counter keeps rising and each fixture gets a
    // database name of its own: group-1.db, group-2.db and so on.
    void init() { m_fixture = std::make_unique<ChatFixture>(QStringLiteral("group-%1.db").arg(++m_round)); }
    // Runs after the test function has returned, also after a failed check, so the test's local
    // pointers are released before the account is.
    void cleanup() { m_fixture.reset(); }

    void readBackFromTheRosterRow();
    void withoutAccountThereAreNoViews();
    void stateChangeAnnouncesLostVideo();
    void removingAMember();
    void shortMuteEndsOnTime();
    void longMuteIsWaitedForInSteps();
    void javaScriptNeverOwnsGroupsOrMembers();
    void groupsReadAgainLeaveNoViewsBehind();

private:
    // The cast is unchecked: Team has to name a group in the fixture's roster.
    data::GroupPtr team() const { return m_fixture->account()->roster()->find(Team).staticCast<Group>(); }
    // The participant's name is the group's name plus the user's id: for "users/user-2", section()
    // returns what follows the first slash, giving Team + "/participants/user-2".
    GroupParticipantPtr member(const QString &user, const QString &fullName = QString()) const
    {
        auto contact = data::RosterUser::create(user);
        contact->setFullName(fullName);
        return GroupParticipantPtr::create(contact, Team + QStringLiteral("/participants/") + user.section('/', 1),
                                           Team);
    }

    std::unique_ptr<ChatFixture> m_fixture;
    int m_round = 0;
};

void TestGroup::readBackFromTheRosterRow()
{
    const QString name = QStringLiteral("groups/group-9");
    auto written = Group::createShared(name, m_fixture->account());
    written->setFullName(QStringLiteral("Nine"));
    written->setDescription(QStringLiteral("about"));
    written->setUuid(QStringLiteral("0b9e"));
    written->setPin(QStringLiteral("4711"));
    written->setType(Group::Private);
    written->setPublicUrl(QUrl(QStringLiteral("https://example.org/g/9")));
    // Has to lie in the future, since muted() is checked after the reading.
    const QDateTime until = QDateTime::currentDateTimeUtc().addDays(2);
    written->setMutedUntil(QDateTime::fromMSecsSinceEpoch(until.toMSecsSinceEpoch(), Qt::UTC));
    QVERIFY(m_fixture->roster->writeRosterItem(written));

    data::GroupPtr read;
    for (const data::RosterItemPtr &item : m_fixture->roster->loadRosterItems()) {
        // Loading creates new objects, so the values compared below come from the database and not
        // from the group written above. The dynamic cast gives null if the row came back as
        // something other than a group.
        if (item->name() == name)
            read = item.dynamicCast<Group>();
    }
    QVERIFY(read);
    QCOMPARE(read->fullName(), QStringLiteral("Nine"));
    QCOMPARE(read->description(), QStringLiteral("about"));
    QCOMPARE(read->uuid(), QStringLiteral("0b9e"));
    QCOMPARE(read->pin(), QStringLiteral("4711"));
    QCOMPARE(read->type(), Group::Private);
    QCOMPARE(read->publicUrl(), QUrl(QStringLiteral("https://example.org/g/9")));
    QCOMPARE(read->mutedUntil().toMSecsSinceEpoch(), until.toMSecsSinceEpoch());
    QVERIFY(read->muted());
    QVERIFY(read->participantsProxyModel());
    QCOMPARE(read->participantsProxyModel()->sourceModel(), read->participants());

    // Not muted: a zero in the column.
    QVERIFY(m_fixture->store->exec(QStringLiteral("UPDATE roster SET muted = 0 WHERE name = '%1'").arg(name)));
    for (const data::RosterItemPtr &item : m_fixture->roster->loadRosterItems()) {
        if (item->name() == name)
            QVERIFY(!item.staticCast<Group>()->muted());
    }
}

void TestGroup::withoutAccountThereAreNoViews()
{
    // Has to precede createShared, because the message is logged while the group is made. The text
    // must match exactly, and the test fails if the message does not come.
    QTest::ignoreMessage(QtCriticalMsg, "Can not cast parent to Account. This should never happen.");
    const auto group = Group::createShared(QStringLiteral("groups/group-3"));
    QVERIFY(!group->participantsProxyModel());
    QVERIFY(!group->activeParticipantsProxyModel());
    QVERIFY(!group->activeVideoParticipantsProxyModel());
    QVERIFY(!group->property("activeVideoParticipantsProxyModel").value<QObject *>());
    QVERIFY(!group->containsVideo());
    // Muting works without an account, unlike the views.
    group->setMutedUntil(QDateTime::currentDateTimeUtc().addSecs(100));
    QVERIFY(group->muted());
}

void TestGroup::stateChangeAnnouncesLostVideo()
{
    const data::GroupPtr group = team();
    const GroupParticipantPtr bob = member(Bob, QStringLiteral("Bob"));
    group->participants()->addParticipant(bob);
    const MediaStreamPtr camera = stream(bob->participantName(), MediaStream::SubscribeCamera);
    // The camera is added after Bob has joined, so the group has to follow stream changes of its
    // members and not only their arrival.
    bob->addStream(camera);

    // One shared list records all three signals, since separate spies would give counts but not
    // the order between signals.
    QStringList order;
    connect(group.data(), &Group::allVideoStreamsRemoved, this, [&order] { order.append("allVideoStreamsRemoved"); });
    connect(group.data(), &Group::containsVideoChanged, this, [&order] { order.append("containsVideoChanged"); });
    connect(group.data(), &Group::groupStateChanged, this, [&order] { order.append("groupStateChanged"); });
    group->setGroupState(Group::STATE_ACTIVE);
    QVERIFY(group->containsVideo());
    QCOMPARE(order, (QStringList{"containsVideoChanged", "groupStateChanged"}));
    order.clear();
    // Setting the current state again is no change and emits nothing.
    group->setGroupState(Group::STATE_ACTIVE);
    QVERIFY(order.isEmpty());

    // The video stays: no announcement of its loss.
    group->setGroupState(Group::STATE_WAITING);
    // containsVideoChanged accompanies this state change too, although containsVideo() is true
    // before and after it; listeners have to read the value again.
    QCOMPARE(order, (QStringList{"containsVideoChanged", "groupStateChanged"}));
    order.clear();

    // The camera goes while the member views are not told (the list's
    // signals blocked): the state change re-reads the members and finds the
    // video gone.
    {
        const QSignalBlocker quiet(group->participants());
        bob->removeStream(camera);
    }
    // Still true although Bob has no camera any more: the answer comes from what the group last
    // learned, not from the streams at this moment.
    QVERIFY(group->containsVideo());
    group->setGroupState(Group::STATE_IDLE);
    QVERIFY(!group->containsVideo());
    // The loss is announced first, so a receiver of groupStateChanged has already heard of it.
    QCOMPARE(order, (QStringList{"allVideoStreamsRemoved", "containsVideoChanged", "groupStateChanged"}));
}

void TestGroup::removingAMember()
{
    const data::GroupPtr group = team();
    QSignalSpy hangup(group.data(), &Group::doHangupMediaStream);
    QSignalSpy remove(group.data(), &Group::doRemoveParticipant);
    const GroupParticipantPtr bob = member(Bob);
    group->participants()->addParticipant(bob);

    const QString caller = Team + QStringLiteral("/participants/unknown");
    const MediaStreamPtr audio = stream(caller, MediaStream::AsteriskAudio, QStringLiteral("+49301234"));
    // A caller without a roster contact is made from the audio stream alone; the camera added next
    // carries the same participant name.
    const GroupParticipantPtr anonymous = GroupParticipant::createAnonymous(audio, Team);
    QVERIFY(anonymous);
    const MediaStreamPtr camera = stream(caller, MediaStream::PublishCamera);
    anonymous->addStream(camera);
    group->participants()->addParticipant(anonymous);

    // A name that is not in the list is ignored: neither signal is emitted.
    group->removeParticipant(QStringLiteral("groups/group-5/participants/user-77"));
    QCOMPARE(hangup.count() + remove.count(), 0);

    group->removeParticipant(anonymous->participantName());
    // An anonymous member is removed by hanging up its streams, one signal each: audio and camera
    // make two. A member with a contact, like Bob below, gets a single removal request carrying
    // the participant name instead.
    QCOMPARE(hangup.count(), 2);
    QCOMPARE(remove.count(), 0);
    QSet<MediaStream *> hungUp;
    for (const QVariantList &args : hangup)
        hungUp.insert(args.first().value<MediaStreamPtr>().data());
    // Compared as sets, so the order of the hangups does not matter.
    QCOMPARE(hungUp, (QSet<MediaStream *>{audio.data(), camera.data()}));

    group->removeParticipant(bob->participantName());
    QCOMPARE(remove.count(), 1);
    QCOMPARE(remove.first().first().toString(), bob->participantName());
}

void TestGroup::shortMuteEndsOnTime()
{
    const data::GroupPtr group = team();
    QSignalSpy muted(group.data(), &Group::mutedChanged);
    QSignalSpy until(group.data(), &Group::mutedUntilChanged);
    // With the 4 s margin the unmuting is due about 6 s from now; the minute given to wait() is
    // only an upper limit.
    const QDateTime end = QDateTime::currentDateTimeUtc().addSecs(2);
    group->setMutedUntil(end);
    QVERIFY(group->muted());
    QCOMPARE(muted.count(), 1);
    QCOMPARE(until.count(), 1);
    // The same end again is no change, so the count stays at one.
    group->setMutedUntil(end);
    QCOMPARE(until.count(), 1);

    // The timer wakes the group 4 s after the end, never before it.
    QVERIFY(muted.wait(60000));
    QVERIFY(QDateTime::currentDateTimeUtc() >= end);
    QVERIFY(!group->muted());
    QCOMPARE(muted.count(), 2);

    // An invalid end unmutes at once and stops the timer.
    group->setMutedUntil(QDateTime::currentDateTimeUtc().addSecs(3600));
    QVERIFY(group->muted());
    group->setMutedUntil(QDateTime());
    QVERIFY(!group->muted());
    QVERIFY(!group->findChild<QTimer *>(QStringLiteral("muteTimer"))->isActive());
}

void TestGroup::longMuteIsWaitedForInSteps()
{
    const data::GroupPtr group = team();
    // Fifty years are about 1.6 * 10^12 ms, while an int ends at 2147483647 ms, some 24.8 days;
    // the interval has to be capped before it is narrowed to int.
    group->setMutedUntil(QDateTime::currentDateTimeUtc().addYears(50));
    QVERIFY(group->muted());
    // The lookup goes by object name, so the group's timer has to keep this name.
    const QTimer *timer = group->findChild<QTimer *>(QStringLiteral("muteTimer"));
    QVERIFY(timer);
    // Armed for the longest step a QTimer holds; the group checks again
    // when it expires.
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), std::numeric_limits<int>::max());

    group->setMutedUntil(QDateTime::currentDateTimeUtc().addDays(7));
    QVERIFY(timer->isActive());
    // Seven days are 604800000 ms, which fits an int, so the timer is armed for the whole span.
    // The lower bound allows a minute for a slow run, the upper one adds the 4 s margin. The same
    // timer is reused for the new end.
    QVERIFY(timer->interval() > 7 * 24 * 3600 * 1000 - 60000);
    QVERIFY(timer->interval() <= 7 * 24 * 3600 * 1000 + 4000);
}

void TestGroup::javaScriptNeverOwnsGroupsOrMembers()
{
    data::GroupPtr group = Group::createShared(QStringLiteral("groups/group-8"), m_fixture->account());
    GroupParticipantPtr participant = member(Bob);
    // Without a parent nothing but an explicit ownership setting keeps the engine from claiming an
    // object that an invokable returns; these checks make sure that no parent hides a missing
    // setting.
    QVERIFY(!group->parent());
    QVERIFY(!participant->parent());
    QVERIFY(!group->participants()->parent());
    QPointer<QObject> groupAlive(group.data());
    QPointer<QObject> participantAlive(participant.data());

    QJSEngine engine;
    Handout handout;
    engine.globalObject().setProperty(QStringLiteral("handout"), engine.newQObject(&handout));
    // The engine would otherwise own this parentless object as well and could delete it, though it
    // lives on the stack.
    QQmlEngine::setObjectOwnership(&handout, QQmlEngine::CppOwnership);
    for (QObject *object : {static_cast<QObject *>(group.data()), static_cast<QObject *>(participant.data())}) {
        handout.object = object;
        QVERIFY(engine.evaluate(QStringLiteral("handout.take() !== null")).toBool());
    }
    engine.evaluate(QStringLiteral("handout.take()"));
    engine.collectGarbage();
    // The collector deletes objects it owns through deleteLater(). No event loop runs here, so the
    // pending deletions are delivered by hand; without this the checks below could pass too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(groupAlive);
    QVERIFY(participantAlive);
    // The shared pointers alone end them.
    group.reset();
    // Both objects must vanish at once, which shows that neither the engine nor the account holds
    // another reference.
    participant.reset();
    QVERIFY(!groupAlive);
    QVERIFY(!participantAlive);
}

void TestGroup::groupsReadAgainLeaveNoViewsBehind()
{
    // The roster is read anew after every change of the contact list, and
    // each read makes every group again.
    data::Account *account = m_fixture->account();
    // The search is recursive and counts the views of groups already alive, so only the difference
    // at the end matters.
    const qsizetype before = account->findChildren<data::ParticipantListProxyModel *>().size();
    // The temporary group dies at the end of this statement, and its views have to go with it, as
    // the count was taken before.
    QVERIFY(m_fixture->roster->writeRosterItem(Group::createShared(QStringLiteral("groups/group-9"), account)));
    for (int round = 0; round < 3; ++round) {
        // The list keeps the groups alive while raw pointers are used below, and releases them at
        // the end of each round.
        const QList<data::RosterItemPtr> items = m_fixture->roster->loadRosterItems();
        for (const data::RosterItemPtr &item : items) {
            if (!item->isGroup())
                continue;
            // Valid only because of the isGroup() check above; the roster holds users too.
            const auto *group = static_cast<const Group *>(item.data());
            QVERIFY(group->activeVideoParticipantsProxyModel());
            QCOMPARE(group->participantsProxyModel()->sourceModel(), group->participants());
        }
    }
    // If views outlived their groups, each of the three rounds would add more for every group in
    // the roster.
    QCOMPARE(account->findChildren<data::ParticipantListProxyModel *>().size(), before);
}

QTEST_GUILESS_MAIN(TestGroup)
#include "tst_group.moc"
