/*
 * Builds call participants, guests and member lists in memory and checks the flags, rows and
 * signals that follow each change. Small helpers make streams and members under one fixed group
 * and read the models back through their roles. Data runs from a stream into a participant, from
 * there into the list model as a row change, and on into the proxies, which filter and sort the
 * rows. Each test creates its own objects, but within a test the signal counts mostly run on from
 * step to step, so moving a step changes the numbers after it.
 */
#include <QSignalSpy>
#include <QSqlField>
#include <QSqlRecord>
#include <QTest>

#include <memory>

#include "data/account.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/chat/participantlistproxymodel.h"
#include "data/contacts/clientstate.h"
#include "data/contacts/guest.h"
#include "data/environment.h"
#include "data/rosteruser.h"

using data::GroupParticipant;
using data::GroupParticipantPtr;
using data::GroupParticipantQmlProxy;
using data::ParticipantListModel;
using data::ParticipantListProxyModel;
using data::ui::MediaStream;
using data::ui::MediaStreamPtr;

namespace {

// Participant and media names are built by appending to this. listAnswersEveryRole also spells the
// group out in a lookup that must fail; with another value here that lookup would still fail, but
// no longer because of the letter case it is meant to test.
const QString Group = QStringLiteral("groups/group-5");
// The proxy tests give this name to the account. No call of member() uses user-1, so the account's
// own participant cannot be mixed up with another one.
const QString Me = QStringLiteral("users/user-1");

// The default participant name serves where a test attaches the stream to a participant itself.
// anonymousCallers passes full names, since there the outcome depends on them.
MediaStreamPtr stream(MediaStream::StreamTypeEnum type, const QString &participantName = QStringLiteral("p"),
                      const QString &displayName = QString())
{
    return MediaStream::createForPublisher({}, Group + QStringLiteral("/media"), QStringLiteral("pub"), participantName,
                                           displayName, type, nullptr);
}

// The participant name takes what follows the first slash of the user: users/user-2 gives
// groups/group-5/participants/user-2. Two calls with the same user make two objects with equal
// participant names, which the list tests need for their duplicates.
GroupParticipantPtr member(const QString &user, const QString &fullName = QString())
{
    auto contact = data::RosterUser::create(user);
    contact->setFullName(fullName);
    return GroupParticipantPtr::create(contact, Group + QStringLiteral("/participants/") + user.section('/', 1), Group);
}

// Takes the abstract model type so that the list and the proxies are read in the same way, in the
// row order each of them shows.
QStringList fullNames(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.data(model.index(row, 0), ParticipantListModel::ParticipantFullNameRole).toString());
    return names;
}

// Hands out a plain pointer without ownership. A variant of some other type would turn into a
// default wrapper here, so a null result does not show what the model returned;
// listAnswersEveryRole checks the type separately.
GroupParticipant *itemAt(const QAbstractItemModel &model, int row, int role)
{
    return model.data(model.index(row, 0), role).value<GroupParticipantQmlProxy>().item();
}

} // namespace

// Members of groups and group calls, guests, the member list and its three
// views. The list and its views answer every other role with an empty
// member wrapper, which QAbstractItemModelTester rejects, so their rows,
// roles and signals are tested directly.
class TestParticipants : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs a slot with the one of the same name plus _data and runs the test once for each
    // row, so the two names must change together.
    void mediaFlagsFollowStreams_data();
    void mediaFlagsFollowStreams();
    void addingAndRemovingStreams();
    void anonymousCallers();
    void guestPresence_data();
    void guestPresence();
    void listAnswersEveryRole();
    void resetAndMergeFills();
    void singleAddsAndRemovals();
    void proxiesFilterAndSort();
    void ownCameraOnlyWhileSendingVideo();
};

// Types are kept as int and cast back to the enum in the test. Publishing and subscribing count
// alike: either kind of camera stream raises the camera flag and no other.
void TestParticipants::mediaFlagsFollowStreams_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("screen");
    // A stream is added in this row as well; its type is what leaves all three flags down.
    QTest::newRow("none") << QList<int>{MediaStream::None} << false << false << false;
    QTest::newRow("asterisk audio") << QList<int>{MediaStream::AsteriskAudio} << true << false << false;
    QTest::newRow("published audio") << QList<int>{MediaStream::PublishAudio} << true << false << false;
    QTest::newRow("camera") << QList<int>{MediaStream::PublishCamera} << false << true << false;
    QTest::newRow("subscribed camera") << QList<int>{MediaStream::SubscribeCamera} << false << true << false;
    QTest::newRow("screen") << QList<int>{MediaStream::SubscribeScreen} << false << false << true;
    // The camera comes first and the audio second, so a participant that only looked at its latest
    // stream would fail here.
    QTest::newRow("camera and audio") << QList<int>{MediaStream::PublishCamera, MediaStream::PublishAudio} << true
                                      << true << false;
}

void TestParticipants::mediaFlagsFollowStreams()
{
    QFETCH(QList<int>, types);
    const GroupParticipantPtr participant = member(QStringLiteral("users/user-2"));
    for (int type : types)
        participant->addStream(stream(MediaStream::StreamTypeEnum(type)));
    QTEST(participant->mediaAudioAvailable(), "audio");
    QTEST(participant->mediaCameraAvailable(), "camera");
    QTEST(participant->mediaScreenAvailable(), "screen");
    QFETCH(bool, audio);
    QFETCH(bool, camera);
    QFETCH(bool, screen);
    // The overall flag is the OR of the three, so the expected value is computed instead of having
    // a column: the camera row gives false || true || false, which is true.
    QCOMPARE(participant->mediaAvailable(), audio || camera || screen);
    // The screen rows matter here too: a screen stream must not be handed out as the camera
    // stream.
    QCOMPARE(participant->cameraStream() != nullptr, camera);
}

// The spy is never cleared, so its counts are running totals: 2 after adding the camera twice, 3
// with the audio, 4 once the camera is removed, 5 after clearMedia.
void TestParticipants::addingAndRemovingStreams()
{
    const GroupParticipantPtr participant = member(QStringLiteral("users/user-2"));
    QSignalSpy changed(participant.data(), &GroupParticipant::mediaAvailableChanged);
    const MediaStreamPtr camera = stream(MediaStream::PublishCamera);
    const MediaStreamPtr audio = stream(MediaStream::PublishAudio);
    participant->addStream(camera);
    // The same stream again is announced a second time but stored once, hence two signals and one
    // stream.
    participant->addStream(camera);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(participant->streams().size(), 1);
    participant->addStream(audio);
    QCOMPARE(participant->cameraStream(), camera.data());

    // This new stream was never added, so removing it must stay silent: the 3 below is made up of
    // the three additions.
    participant->removeStream(stream(MediaStream::PublishScreen));
    QCOMPARE(changed.count(), 3);
    participant->removeStream(camera);
    QCOMPARE(changed.count(), 4);
    // Removing the camera must take only the camera with it; the audio added later stays
    // available.
    QVERIFY(participant->mediaAudioAvailable());
    QVERIFY(!participant->mediaCameraAvailable());
    QVERIFY(!participant->cameraStream());

    participant->clearMedia();
    QCOMPARE(changed.count(), 5);
    QVERIFY(!participant->mediaAvailable());
    QVERIFY(participant->streams().isEmpty());
    // clearMedia has already dropped the audio stream, so this is another removal of something not
    // held, and the count stays at 5.
    participant->removeStream(audio);
    QCOMPARE(changed.count(), 5);
}

// createAnonymous answers null for a stream whose participant name ends in an ordinary user, and
// makes a participant when it ends in "unknown".
void TestParticipants::anonymousCallers()
{
    const QString unknown = Group + QStringLiteral("/participants/unknown");
    QVERIFY(!GroupParticipant::createAnonymous(stream(MediaStream::AsteriskAudio, Group + "/participants/user-2"),
                                               Group));

    const GroupParticipantPtr numbered = GroupParticipant::createAnonymous(
            stream(MediaStream::AsteriskAudio, unknown, QStringLiteral("+4930123")), Group);
    QVERIFY(numbered);
    QVERIFY(numbered->isAnonymous());
    QVERIFY(numbered->mediaAudioAvailable());
    QCOMPARE(numbered->group(), Group);
    // The number is taken from the stream's display name, while the contact behind the participant
    // keeps the general name "Unknown".
    QCOMPARE(numbered->anonymousDisplayName(), QStringLiteral("+4930123"));
    QCOMPARE(numbered->contactPtr()->fullName(), QStringLiteral("Unknown"));

    // Without a display name the fallback is "Unknown". Audio is expected even though the stream
    // has type None, which raises no flag on an ordinary member in mediaFlagsFollowStreams.
    const GroupParticipantPtr nameless = GroupParticipant::createAnonymous(stream(MediaStream::None, unknown), Group);
    QVERIFY(nameless);
    QCOMPARE(nameless->anonymousDisplayName(), QStringLiteral("Unknown"));
    QVERIFY(nameless->mediaAudioAvailable());

    // An ordinary member has no anonymous name, and giving its contact a phone number must not
    // produce one.
    const GroupParticipantPtr colleague = member(QStringLiteral("users/user-2"));
    colleague->contactPtr()->setPhoneNumber(QStringLiteral("+4930999"));
    QCOMPARE(colleague->anonymousDisplayName(), QString());
}

// Maps the stored state to a presence: 0 gives 4, 1 gives 3, 2 gives 1, and 3 to 5 all give 0.
// Input that is out of range, not numeric or null ends at 4, the same as state 0.
void TestParticipants::guestPresence_data()
{
    QTest::addColumn<QVariant>("clientState");
    QTest::addColumn<int>("presence");
    QTest::newRow("offline") << QVariant(0) << 4;
    QTest::newRow("standby") << QVariant(1) << 3;
    QTest::newRow("abandoned") << QVariant(2) << 1;
    QTest::newRow("desktop") << QVariant(3) << 0;
    QTest::newRow("mobile") << QVariant(4) << 0;
    QTest::newRow("web") << QVariant(5) << 0;
    QTest::newRow("out of range") << QVariant(7) << 4;
    QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << 4;
    QTest::newRow("null") << QVariant() << 4;
}

void TestParticipants::guestPresence()
{
    QFETCH(QVariant, clientState);
    const data::GuestPtr guest = data::Guest::createShared(QStringLiteral("guests/guest-1"));
    // A new guest already has presence 4, so in the rows that expect 4 the value alone proves
    // nothing. The signal counts after the update show that the record was taken in.
    QCOMPARE(guest->presence(), 4);
    QSqlRecord record;
    QSqlField field(QStringLiteral("client_state"), QMetaType(QMetaType::Int));
    field.setValue(clientState);
    record.append(field);
    QSignalSpy state(guest.data(), &data::Guest::clientStateChanged);
    QSignalSpy presence(guest.data(), &data::Guest::presenceChanged);
    guest->updateFromRecord(record);
    QTEST(guest->presence(), "presence");
    QCOMPARE(state.count(), 1);
    QCOMPARE(presence.count(), 1);
    // The very same state again still announces both.
    guest->setClientState(guest->clientStatePtr());
    QCOMPARE(state.count(), 2);
    QCOMPARE(presence.count(), 2);
}

// Covers both named roles, roles the model does not name, a row that does not exist, and the
// lookup by participant name.
void TestParticipants::listAnswersEveryRole()
{
    ParticipantListModel model;
    // Qt::UserRole is 256, so the two roles are the first free ones. QML delegates use these
    // names, so renaming a role breaks them without a compile error.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{256, "participantItem"}, {257, "participantFullName"}}));
    const GroupParticipantPtr anna = member(QStringLiteral("users/user-2"), QStringLiteral("anna"));
    model.addParticipant(anna);
    model.addParticipant(member(QStringLiteral("users/user-3"), QStringLiteral("Bert")));
    QCOMPARE(itemAt(model, 0, 256), anna.data());
    QCOMPARE(model.data(model.index(0, 0), 257).toString(), QStringLiteral("anna"));
    // Neither DisplayRole nor 263 (UserRole + 7) is a role of this model. The answer must still be
    // a wrapper, only without a member in it.
    for (int role : {int(Qt::DisplayRole), int(Qt::UserRole + 7)}) {
        const QVariant value = model.data(model.index(0, 0), role);
        QVERIFY(value.canConvert<GroupParticipantQmlProxy>());
        QVERIFY(!value.value<GroupParticipantQmlProxy>().item());
    }
    // The list has two rows, so row 5 does not exist. An invalid variant would not do here either:
    // the exact wrapper type is expected.
    const QVariant outside = model.data(model.index(5, 0), 256);
    QVERIFY(outside.isValid());
    QCOMPARE(outside.metaType(), QMetaType::fromType<GroupParticipantQmlProxy>());
    QVERIFY(!outside.value<GroupParticipantQmlProxy>().item());
    QCOMPARE(model.participantByName(anna->participantName()), anna);
    // The lookup heeds letter case: USER-2 must not find user-2.
    QVERIFY(!model.participantByName(QStringLiteral("groups/group-5/participants/USER-2")));
}

// setParticipants works in two ways. An empty list is filled by a model reset and announces
// participantsInitialized; a list with rows is merged by participant name and announces single
// additions and removals.
void TestParticipants::resetAndMergeFills()
{
    ParticipantListModel model;
    QSignalSpy initialized(&model, &ParticipantListModel::participantsInitialized);
    QSignalSpy count(&model, &ParticipantListModel::countChanged);
    QSignalSpy added(&model, &ParticipantListModel::participantAdded);
    QSignalSpy removed(&model, &ParticipantListModel::participantRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Filling an empty list with nothing still counts as a fill. It also resets the model, which
    // is why the reset count is 2 after the next one.
    model.setParticipants({});
    QCOMPARE(initialized.count(), 1);
    QCOMPARE(count.count(), 1);
    QCOMPARE(model.count(), 0);

    const auto a = member(QStringLiteral("users/user-2"), QStringLiteral("A"));
    const auto b = member(QStringLiteral("users/user-3"), QStringLiteral("B"));
    const auto c = member(QStringLiteral("users/user-4"), QStringLiteral("C"));
    // The null entry is skipped, so four entries give three rows. A reset does not announce its
    // members one by one, hence no participantAdded.
    model.setParticipants({a, nullptr, b, c});
    QCOMPARE(initialized.count(), 2);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(count.count(), 2);
    QCOMPARE(added.count(), 0);
    QCOMPARE(fullNames(model), (QStringList{"A", "B", "C"}));

    // The same names: nothing, and the objects in the list stay.
    count.clear();
    // This list also comes in another order. The first row is still a afterwards, so neither the
    // new object nor the new order is taken over.
    const auto otherA = member(QStringLiteral("users/user-2"), QStringLiteral("other A"));
    model.setParticipants({c, otherA, b});
    QCOMPARE(count.count(), 0);
    QCOMPARE(model.participants().first(), a);

    // Merge: D joins, A and C leave.
    const auto d = member(QStringLiteral("users/user-5"), QStringLiteral("D"));
    model.setParticipants({b, d});
    QCOMPARE(added.count(), 1);
    QCOMPARE(removed.count(), 2);
    // One addition and two removals make three count changes, and the merge adds one of its own: 1
    // + 2 + 1 = 4. With unchanged names even that one stayed away.
    QCOMPARE(count.count(), 4);
    QCOMPARE(fullNames(model), (QStringList{"B", "D"}));
    QCOMPARE(initialized.count(), 2);

    // Empty list on three rows: three removals, four count changes.
    model.addParticipant(a);
    // The list now holds B, D and A. Clearing drops the count change of this addition and the two
    // removals of the merge before.
    count.clear();
    removed.clear();
    model.setParticipants({});
    QCOMPARE(removed.count(), 3);
    QCOMPARE(count.count(), 4);
    // Emptied by removals: the next fill resets again.
    model.setParticipants({a});
    QCOMPARE(initialized.count(), 3);
}

void TestParticipants::singleAddsAndRemovals()
{
    ParticipantListModel model;
    QSignalSpy count(&model, &ParticipantListModel::countChanged);
    QSignalSpy added(&model, &ParticipantListModel::participantAdded);
    QSignalSpy removed(&model, &ParticipantListModel::participantRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const auto a = member(QStringLiteral("users/user-2"), QStringLiteral("A"));
    model.addParticipant(a);
    // Has the participant name of a, so it is ignored despite its other full name, just like the
    // null below: three calls, one addition.
    model.addParticipant(member(QStringLiteral("users/user-2"), QStringLiteral("again")));
    model.addParticipant(nullptr);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().value<GroupParticipantPtr>(), a);
    QCOMPARE(count.count(), 1);
    model.removeParticipant(QStringLiteral("nobody"));
    QCOMPARE(removed.count(), 0);

    // A member's media change its row.
    a->addStream(stream(MediaStream::PublishAudio));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
    // An empty role list in dataChanged tells views that all roles of the row may have changed.
    QVERIFY(changed.first().at(2).value<QList<int>>().isEmpty());

    // A guest member's client state too.
    const auto guest = data::Guest::createShared(QStringLiteral("guests/guest-2"));
    model.addParticipant(GroupParticipantPtr::create(guest, Group + QStringLiteral("/participants/guest-2"), Group));
    changed.clear();
    // The state is set on the contact and not on the participant, so the list has to follow the
    // contact's changes as well. The guest was added second, hence row 1.
    guest->setClientState(data::ClientState::create());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);

    model.removeParticipant(a->participantName());
    QCOMPARE(removed.count(), 1);
    // Two members added and one removed make 3; the removal of an unknown name added nothing.
    QCOMPARE(count.count(), 3);
    // Gone from the list: its changes no longer reach the model.
    changed.clear();
    // The local pointer keeps the participant alive, and it still has its audio stream, so this
    // really changes its media. A connection left over in the model would show up as a
    // dataChanged.
    a->clearMedia();
    QCOMPARE(changed.count(), 0);
}

void TestParticipants::proxiesFilterAndSort()
{
    // The account becomes the parent of the proxies, which live on the stack. Declared first, it
    // is destroyed last, after they have left it; the other way round it would delete objects it
    // must not delete.
    const data::AccountPtr account = data::Account::create();
    account->setName(Me);
    ParticipantListModel model;
    ParticipantListProxyModel all(account.data());
    ParticipantListProxyModel media(account.data());
    ParticipantListProxyModel cameras(account.data());
    QCOMPARE(all.parent(), account.data());
    for (ParticipantListProxyModel *proxy : {&all, &media, &cameras})
        proxy->setSourceModel(&model);
    QSignalSpy filterChanged(&media, &ParticipantListProxyModel::filterTypeChanged);
    media.setFilterType(ParticipantListProxyModel::ActiveMedia);
    media.setFilterType(ParticipantListProxyModel::ActiveMedia);
    QCOMPARE(filterChanged.count(), 1);
    cameras.setFilterType(ParticipantListProxyModel::ActiveCamera);
    // Called while the source is still empty, yet the rows filled in later are expected in order.
    // So are those of the media proxy, which does not get this call.
    all.invalidateAndSort();

    const auto bert = member(QStringLiteral("users/user-3"), QStringLiteral("Bert"));
    const auto anna = member(QStringLiteral("users/user-2"), QStringLiteral("anna"));
    const auto twin1 = member(QStringLiteral("users/user-4"), QStringLiteral("Carl"));
    const auto twin2 = member(QStringLiteral("users/user-5"), QStringLiteral("carl"));
    model.setParticipants({bert, twin1, anna, twin2});
    // Sorting ignores case: by plain character codes "Bert" would come before "anna". "Carl" and
    // "carl" are equal then and keep their source order, which the next check confirms by the
    // object itself.
    QCOMPARE(fullNames(all), (QStringList{"anna", "Bert", "Carl", "carl"}));
    QCOMPARE(itemAt(all, 2, 256), twin1.data());
    QCOMPARE(media.rowCount(), 0);

    // The proxies must filter again on their own when a member's media change. Audio lets anna
    // into the media proxy only; a camera lets Bert into both.
    anna->addStream(stream(MediaStream::PublishAudio));
    bert->addStream(stream(MediaStream::SubscribeCamera));
    QCOMPARE(fullNames(media), (QStringList{"anna", "Bert"}));
    QCOMPARE(fullNames(cameras), (QStringList{"Bert"}));
    bert->clearMedia();
    QCOMPARE(fullNames(media), (QStringList{"anna"}));
    QCOMPARE(cameras.rowCount(), 0);

    // A value the enum does not name (3 still lies in the enum's range, so
    // the value itself is well defined) filters every row out.
    all.setFilterType(ParticipantListProxyModel::FilterType(3));
    QCOMPARE(all.rowCount(), 0);
}

void TestParticipants::ownCameraOnlyWhileSendingVideo()
{
    const data::AccountPtr account = data::Account::create();
    account->setName(Me);
    ParticipantListModel model;
    ParticipantListProxyModel cameras(account.data());
    cameras.setSourceModel(&model);
    cameras.setFilterType(ParticipantListProxyModel::ActiveCamera);
    // The contact of this participant is the account itself, which makes it the account's own row.
    const auto own = GroupParticipantPtr::create(account, Group + QStringLiteral("/participants/user-1"), Group);
    const auto other = member(QStringLiteral("users/user-2"), QStringLiteral("Other"));
    model.setParticipants({own, other});
    own->addStream(stream(MediaStream::PublishCamera));
    other->addStream(stream(MediaStream::SubscribeCamera));

    // Set explicitly, so the test does not depend on the initial value. Both members have a camera
    // stream, but only the own row follows this setting: one row, then two, then one again,
    // without a call to the proxy.
    account->environment()->setSendingVideo(false);
    QCOMPARE(cameras.rowCount(), 1);
    QCOMPARE(itemAt(cameras, 0, 256), other.data());
    account->environment()->setSendingVideo(true);
    QCOMPARE(cameras.rowCount(), 2);
    account->environment()->setSendingVideo(false);
    QCOMPARE(cameras.rowCount(), 1);
}

// Nothing here needs a window system, so a core application is enough. The moc include has to
// follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestParticipants)
#include "tst_participants.moc"
