// The group service on a real client against the test server: member
// requests paced and reported to their caller, group creation, the update
// masks of renaming, typing and muting, and the participant events.
#include <QSignalSpy>
#include <QtTest>

#include "../connection/clientfixture.h"
#include "chat.pb.h"
#include "data/chat/conversation.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/participantlistmodel.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "proto/timestamps.h"
#include "service/chat/groupservice.h"
#include "service/contacts/contactservice.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "util/abstractdispatcher.h"
#include "util/ui/callback.h"

using vx::proto::chat::Participant;
using vx::proto::event::Event;
using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

// Me has to be the user the client is signed in as: the mute and leave checks build the expected
// participant paths from it.
const QString Me = QStringLiteral("users/user-42");
// Maria and Tom must be in the seed contacts, which initTestCase checks. Requests name them by
// contact path instead, here contacts/user-7 and contacts/user-8.
const QString Maria = QStringLiteral("users/user-7");
const QString Tom = QStringLiteral("users/user-8");

// What a view's callback heard, in order.
struct Heard : QObject
{
    // Compared as a whole list, so a missing, repeated or reordered signal fails the test just
    // like a wrong one.
    QStringList events;
    // Passing this as the context object ends the connections with whichever side is destroyed
    // first, so no lambda runs on a dead Heard.
    explicit Heard(util::ui::Callback *callback)
    {
        connect(callback, &util::ui::Callback::done, this, [this] { events << QStringLiteral("done"); });
        connect(callback, &util::ui::Callback::success, this, [this] { events << QStringLiteral("success"); });
        // The reason is joined to the signal's name so that one string comparison covers both, as
        // in "failure:Not added: Tom Becker".
        connect(callback, &util::ui::Callback::failure, this,
                [this](const QString &reason) { events << QStringLiteral("failure:") + reason; });
    }
};

// Keeps the order of the paths in the message, so comparisons with the result depend on that order
// too.
QStringList maskOf(const google::protobuf::FieldMask &mask)
{
    QStringList paths;
    for (const std::string &path : mask.paths())
        paths << QString::fromStdString(path);
    return paths;
}

} // namespace

// One client and one roster serve all tests here, and groups added by one test stay for the next.
// Each test therefore takes new group numbers from m_nextGroup and relies on init() to empty the
// recorded requests and toasts.
class TstGroupService : public QObject
{
    Q_OBJECT

    vxtest::ClientFixture m_client;
    // Created in the start callback and handed to the registry; not to be used after
    // cleanupTestCase has stopped the client.
    service::GroupService *m_service = nullptr;
    // Member contacts the server refuses to add.
    QStringList m_refusedMembers;
    // Empty lets participant updates succeed; any other text makes answer() refuse them with that
    // text as the reason.
    QString m_muteFailure;
    // Both toast lists are filled by the connections made in initTestCase and emptied before each
    // test.
    QStringList m_successToasts;
    QStringList m_warningToasts;
    // Shared by the tests and the server's answers, and incremented before use, so the first group
    // is groups/group-101 and no number is given out twice.
    int m_nextGroup = 100;

    // Plays the server's part for group requests. It reads the refusal settings when a request
    // arrives, not when the client queues it, so a test must set them before the request can go
    // out and leave them until it is answered.
    std::optional<ServerMessage> answer(const ClientMessage &msg)
    {
        ServerMessage reply;
        switch (msg.msg_case()) {
        case ClientMessage::kCreateParticipantRequest:
            // The comparison is with the contact path in the request, so m_refusedMembers must
            // hold entries such as contacts/user-8, not users/user-8.
            if (m_refusedMembers.contains(
                        QString::fromStdString(msg.createparticipantrequest().participant().contact()))) {
                // This text is not what the caller hears: the expected failure lists the members
                // by their display names.
                reply.mutable_failure()->set_message("not allowed");
                return reply;
            }
            *reply.mutable_createparticipantresponse()->mutable_participant() =
                    msg.createparticipantrequest().participant();
            return reply;
        case ClientMessage::kCreateGroupRequest:
            // The new name can be worked out afterwards from m_nextGroup: if it was 105, the
            // answer is groups/group-106 and the counter stays at 106 until the next group.
            reply.mutable_creategroupresponse()->mutable_group()->set_name(
                    QStringLiteral("groups/group-%1").arg(++m_nextGroup).toStdString());
            return reply;
        case ClientMessage::kUpdateGroupRequest:
            // The returned pointer is not needed: calling the mutable accessor is what marks this
            // response as set, and without it the reply would have no content.
            reply.mutable_updategroupresponse();
            return reply;
        case ClientMessage::kUpdateParticipantRequest:
            if (!m_muteFailure.isEmpty()) {
                reply.mutable_failure()->set_message(m_muteFailure.toStdString());
                return reply;
            }
            reply.mutable_updateparticipantresponse();
            return reply;
        case ClientMessage::kDeleteParticipantRequest:
            reply.mutable_deleteparticipantresponse();
            return reply;
        // No value means this handler has no answer of its own for the message.
        default:
            return std::nullopt;
        }
    }

    data::roster::RosterList *roster() const { return m_client.account()->roster(); }

    // Members are given as user paths; each participant's own name is derived from the group and
    // the user. An empty list gives a group without participants.
    data::GroupPtr addGroup(const QString &name, const QStringList &members)
    {
        data::GroupPtr group = data::Group::createShared(name, m_client.account());
        QList<data::GroupParticipantPtr> participants;
        for (const QString &member : members)
            participants << data::GroupParticipantPtr::create(data::Contact::create(member),
                                                              data::resource::participantPath(name, member), name);
        // The participants are set before the group enters the roster, so whatever reacts to the
        // new item already finds its members.
        group->participants()->setParticipants(participants);
        roster()->addItem(group);
        return group;
    }

    // Returns full participant paths, not user paths, in the order of the list.
    QStringList memberNames(const data::GroupPtr &group) const
    {
        QStringList names;
        for (const data::GroupParticipantPtr &participant : group->participants()->participants())
            names << participant->participantName();
        return names;
    }

    // Lists the contacts in the order their requests reached the server since the last
    // clearReceived(). Refused members are included, since the request itself did arrive.
    QStringList addedContacts() const
    {
        QStringList contacts;
        for (const ClientMessage &msg : m_client.server.receivedOfCase(ClientMessage::kCreateParticipantRequest))
            contacts << QString::fromStdString(msg.createparticipantrequest().participant().contact());
        return contacts;
    }

    // All events of one call travel in a single message and form one batch; separate calls send
    // separate messages.
    void pushEvents(const QList<Event> &events)
    {
        ServerMessage live;
        for (const Event &event : events)
            *live.mutable_eventsevent()->add_events() = event;
        m_client.server.push(live);
    }

    // The muted argument counts only for updates; a deletion carries nothing but the participant's
    // name.
    Event participantEvent(const QString &participant, const QString &group, bool deleted,
                           Participant::Muted muted = Participant::UNKNOWN)
    {
        // Static, so event names do not repeat within the process: the first is events/event-9001,
        // the next events/event-9002.
        static quint64 next = 9000;
        Event event;
        event.set_name(QStringLiteral("events/event-%1").arg(++next).toStdString());
        event.set_source(participant.toStdString());
        event.set_target(group.toStdString());
        if (deleted) {
            event.mutable_payload()->mutable_chat_participantdeleted()->set_name(participant.toStdString());
        } else {
            Participant *p = event.mutable_payload()->mutable_chat_participantupdated()->mutable_participant();
            p->set_name(participant.toStdString());
            p->set_muted(muted);
            // Only a full mute has an end time. 3600000 ms is one hour ahead, well beyond the run
            // of the test.
            if (muted == Participant::ALL)
                *p->mutable_muted_until() =
                        vx::proto::timestampFromMSecs(QDateTime::currentMSecsSinceEpoch() + 3600000);
        }
        return event;
    }

private slots:
    // Runs once. Contacts, event settings and the handler are in place before the client starts,
    // so its first requests already meet a prepared server.
    void initTestCase()
    {
        QString error;
        const QString seed = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json");
        QVERIFY2(m_client.server.loadContacts(seed, &error), qPrintable(error));
        m_client.server.setEventCount(0);
        m_client.server.setReportedLastKnown(QStringLiteral("events/event-1000000"));
        m_client.server.setHandler([this](const ClientMessage &msg) { return answer(msg); });
        bool contactsInitialized = false;
        // The fixture calls this lambda after adding its own services and before the registry is
        // configured and initialized. Services added here take part in that start, and the
        // connection to contactsInitialized exists before the signal can be sent.
        QVERIFY(m_client.start([this, &contactsInitialized] {
            // The generic parameter keeps each service's concrete type for registry->add, as
            // services are later fetched by type.
            auto add = [this](auto *service) {
                service->setPriority(100);
                m_client.registry->add(service);
            };
            add(new service::store::RoleStore());
            auto *contacts = new service::ContactService();
            add(contacts);
            connect(contacts, &service::ContactService::contactsInitialized, this,
                    [&contactsInitialized] { contactsInitialized = true; });
            m_service = new service::GroupService();
            add(m_service);
        }));
        // start() returns without waiting for the connection, so both the contact sync and the
        // online state are awaited here.
        QTRY_VERIFY_WITH_TIMEOUT(contactsInitialized && m_client.isOnline(), 60000);
        // The roster is filled from the store by hand, and only after the contacts have been
        // initialized; the next check needs Maria and Tom in it.
        roster()->initialize(m_client.get<service::store::RosterStore>()->loadRosterItems());
        QVERIFY(roster()->find(Maria) && roster()->find(Tom));
        // Failures name members as the views show them.
        roster()->find(Tom)->setFullName(QStringLiteral("Tom Becker"));
        connect(m_client.get<service::ToastService>().data(), &service::ToastService::success, this,
                [this](const QLoggingCategory &, const QString &message) { m_successToasts << message; });
        connect(m_client.get<service::ToastService>().data(), &service::ToastService::warning, this,
                [this](const QLoggingCategory &, const QString &message) { m_warningToasts << message; });
    }

    // Qt Test calls this before every test function and before every data row, so rows do not see
    // each other's requests or toasts.
    void init()
    {
        m_refusedMembers.clear();
        m_muteFailure.clear();
        m_successToasts.clear();
        m_warningToasts.clear();
        m_client.server.clearReceived();
        // Shortens the pacing of requests to 100 ms a tick. The setting is static, so
        // cleanupTestCase puts it back to 1000 ms.
        util::AbstractDispatcher::setTickInterval(100);
    }

    void cleanupTestCase()
    {
        // Deletes the registry, after which m_service and everything fetched from the account are
        // no longer usable.
        m_client.stop();
        util::AbstractDispatcher::setTickInterval(1000);
    }

    // Members go one request at a time in list order; the caller hears
    // success only when every member was added, else a failure naming
    // those that were not.
    void addedMembersAreReportedToTheirCaller_data()
    {
        // Users are user paths, while refused holds contact paths, the form answer() compares
        // with.
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("heard");
        // The signed-in user is in the list on purpose: a request is expected for Me as for anyone
        // else.
        QTest::newRow("all added") << QStringList{Maria, Tom, Me} << QStringList()
                                   << QStringList{QStringLiteral("done"), QStringLiteral("success")};
        // Maria is added and Tom refused; one refusal turns the whole result into a failure that
        // names Tom alone.
        QTest::newRow("one refused") << QStringList{Maria, Tom} << QStringList{QStringLiteral("contacts/user-8")}
                                     << QStringList{QStringLiteral("done"),
                                                    QStringLiteral("failure:Not added: Tom Becker")};
        // With nobody to add, no request is sent, yet the caller must still hear done and success
        // or it would wait forever.
        QTest::newRow("nobody") << QStringList() << QStringList()
                                << QStringList{QStringLiteral("done"), QStringLiteral("success")};
    }

    void addedMembersAreReportedToTheirCaller()
    {
        QFETCH(QStringList, users);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, heard);
        m_refusedMembers = refused;
        const data::GroupPtr group = addGroup(QStringLiteral("groups/group-%1").arg(++m_nextGroup), {});
        util::ui::Callback callback;
        Heard hear(&callback);
        emit group->doAddParticipants(QVariantList(users.cbegin(), users.cend()), &callback);
        QTRY_COMPARE_WITH_TIMEOUT(hear.events, heard, 20000);
        QStringList expected;
        // Built from all users, not just the accepted ones: a refused member has been requested
        // too.
        for (const QString &user : users)
            expected << data::resource::contactPathOf(user);
        QCOMPARE(addedContacts(), expected);
        for (const ClientMessage &msg : m_client.server.receivedOfCase(ClientMessage::kCreateParticipantRequest)) {
            QCOMPARE(QString::fromStdString(msg.createparticipantrequest().parent()),
                     data::resource::participantsPathOf(group->name()));
            QCOMPARE(msg.createparticipantrequest().participant().muted(), Participant::NOT_MUTED);
        }
        // Two ticks of 100 ms give a late or repeated signal time to show up before the list is
        // compared again.
        QTest::qWait(200);
        QCOMPARE(hear.events, heard);
    }

    // Two quick calls: each caller hears about its own members; a caller
    // gone before the end is not told.
    void eachCallerHearsItsOwnMembers()
    {
        const data::GroupPtr group = addGroup(QStringLiteral("groups/group-%1").arg(++m_nextGroup), {});
        m_refusedMembers = QStringList{QStringLiteral("contacts/user-8")};
        util::ui::Callback first;
        util::ui::Callback second;
        // On the heap, unlike the other two, so that it can be destroyed while its requests are
        // still outstanding.
        auto *gone = new util::ui::Callback();
        Heard hearFirst(&first);
        Heard hearSecond(&second);
        emit group->doAddParticipants({Tom}, &first);
        emit group->doAddParticipants({Maria}, &second);
        emit group->doAddParticipants({Maria, Tom}, gone);
        // Deleted before the test returns to the event loop. Its two members are requested all the
        // same; only the report has nobody to go to.
        delete gone;
        // One request for the first call, one for the second and two for the deleted caller make
        // four.
        QTRY_COMPARE_WITH_TIMEOUT(addedContacts().size(), 4, 20000);
        // The order user-8, user-7, user-7, user-8 shows that the calls are worked off one after
        // another, not merged or stripped of repeated members.
        QCOMPARE(addedContacts(), (QStringList{QStringLiteral("contacts/user-8"), QStringLiteral("contacts/user-7"),
                                               QStringLiteral("contacts/user-7"), QStringLiteral("contacts/user-8")}));
        // Four requests received does not mean four answers handled, so the reports are awaited
        // separately. The first caller hears of Tom's refusal, the second only of Maria's success.
        QTRY_COMPARE_WITH_TIMEOUT(
                hearFirst.events,
                (QStringList{QStringLiteral("done"), QStringLiteral("failure:Not added: Tom Becker")}), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(hearSecond.events, (QStringList{QStringLiteral("done"), QStringLiteral("success")}),
                                  20000);
    }

    // A new group carries a generated avatar; once it reaches the roster
    // its members are requested and its conversation and details open.
    void createdGroupOpensOnceItIsInTheRoster()
    {
        // Both spies start before the group is created, so the later check that nothing has opened
        // yet covers the whole time since.
        QSignalSpy opened(m_service, &service::GroupService::createdGroupAdded);
        QSignalSpy details(m_client.account()->conversation(), &data::Conversation::openGroupDetails);
        util::ui::Callback callback;
        Heard hear(&callback);
        // The 1 must arrive as the public type and Q3 as the description. No image is passed in,
        // yet the request has to contain one.
        emit m_client.account()->conversation()->doCreateGroup(QStringLiteral("Planning"), 1, QStringLiteral("Q3"), {},
                                                               {Maria, Tom}, &callback);
        QTRY_COMPARE_WITH_TIMEOUT(hear.events, (QStringList{QStringLiteral("done"), QStringLiteral("success")}), 20000);
        const auto created = m_client.server.receivedOfCase(ClientMessage::kCreateGroupRequest);
        QCOMPARE(created.size(), 1);
        const vx::proto::chat::Group &request = created.first().creategrouprequest().group();
        QCOMPARE(QString::fromStdString(request.title()), QStringLiteral("Planning"));
        QCOMPARE(QString::fromStdString(request.description()), QStringLiteral("Q3"));
        QCOMPARE(request.type(), vx::proto::chat::Group::PUBLIC);
        // Decoding the bytes proves they are a real image; a check for non-empty data would accept
        // anything.
        QVERIFY(!QImage::fromData(QByteArray::fromStdString(request.avatar())).isNull());
        // These requests arrive while the group is not yet in the roster; only the opening waits
        // for that.
        QTRY_COMPARE_WITH_TIMEOUT(addedContacts(),
                                  (QStringList{QStringLiteral("contacts/user-7"), QStringLiteral("contacts/user-8")}),
                                  20000);
        // Reads the counter without raising it, since the server's answer already did. It has to
        // happen before the next line that adds a group: with the counter at 106 this is
        // group-106, and the unrelated group becomes group-107.
        const QString path = QStringLiteral("groups/group-%1").arg(m_nextGroup);
        QVERIFY(opened.isEmpty());

        addGroup(QStringLiteral("groups/group-%1").arg(++m_nextGroup), {}); // another group: nothing opens
        data::GroupPtr group = data::Group::createShared(path, m_client.account());
        // Set before the group is added, because the reaction to the new roster item runs within
        // addItem.
        group->setType(data::Group::Public);
        roster()->addItem(group);
        // Compared without waiting, so the signal must come during addItem itself. A count of one
        // also shows that the unrelated group opened nothing.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(0).toString(), path);
        QCOMPARE(details.size(), 1);
    }

    // Renaming, typing and muting send only the fields their mask names.
    void requestsCarryTheirUpdateMasks()
    {
        const data::GroupPtr group = addGroup(QStringLiteral("groups/group-%1").arg(++m_nextGroup), {});
        // A null title still sends a request, but with an empty mask; it is the first of the four
        // updates expected below.
        emit group->doChangeTitle(QString());
        emit group->doChangeTitle(QStringLiteral("New title"));
        emit group->doChangeAvatar(QByteArray("png"));
        emit group->doChangeType(data::Group::Private);
        QTRY_COMPARE_WITH_TIMEOUT(m_client.server.receivedOfCase(ClientMessage::kUpdateGroupRequest).size(), 4, 20000);
        const auto updates = m_client.server.receivedOfCase(ClientMessage::kUpdateGroupRequest);
        QList<QStringList> masks;
        for (const ClientMessage &msg : updates) {
            QCOMPARE(QString::fromStdString(msg.updategrouprequest().group().name()), group->name());
            masks << maskOf(msg.updategrouprequest().update_mask());
        }
        // One mask per request in the order of the signals, the empty one belonging to the null
        // title.
        QCOMPARE(masks, (QList<QStringList>{
                                {}, {QStringLiteral("title")}, {QStringLiteral("avatar")}, {QStringLiteral("type")}}));
        QCOMPARE(QString::fromStdString(updates.at(1).updategrouprequest().group().title()),
                 QStringLiteral("New title"));
        QCOMPARE(updates.at(3).updategrouprequest().group().type(), vx::proto::chat::Group::PRIVATE);

        // Taken before the mute is sent, as the lower bound for its end time.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        emit group->doMute(data::Group::MuteFor1W);
        emit group->doMute(data::Group::NotMuted);
        QTRY_COMPARE_WITH_TIMEOUT(m_client.server.receivedOfCase(ClientMessage::kUpdateParticipantRequest).size(), 2,
                                  20000);
        const auto mutes = m_client.server.receivedOfCase(ClientMessage::kUpdateParticipantRequest);
        const Participant &muted = mutes.at(0).updateparticipantrequest().participant();
        QCOMPARE(QString::fromStdString(muted.name()), data::resource::participantPath(group->name(), Me));
        QCOMPARE(muted.muted(), Participant::ALL);
        // 604800 s is 7 * 24 * 3600, one week. Sent at second 1002 with before at 1000 and checked
        // at 1005, the end is 605802 and must lie between 605800 and 605805.
        QVERIFY(muted.muted_until().seconds() >= before + 604800);
        QVERIFY(muted.muted_until().seconds() <= QDateTime::currentSecsSinceEpoch() + 604800);
        // The order matters in this comparison: muted_until comes first, then muted.
        QCOMPARE(maskOf(mutes.at(0).updateparticipantrequest().update_mask()),
                 (QStringList{QStringLiteral("muted_until"), QStringLiteral("muted")}));
        QCOMPARE(mutes.at(1).updateparticipantrequest().participant().muted(), Participant::NOT_MUTED);
        // Unmuting sends no end time and leaves it out of the mask as well.
        QVERIFY(!mutes.at(1).updateparticipantrequest().participant().has_muted_until());
        QCOMPARE(maskOf(mutes.at(1).updateparticipantrequest().update_mask()), QStringList{QStringLiteral("muted")});

        // Set only after both earlier mutes have reached the server, since it applies to every
        // participant update from here on.
        m_muteFailure = QStringLiteral("busy");
        // Must come before the warning is logged. Qt Test also fails the test if the announced
        // message never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unhandled failure"));
        emit group->doMute(data::Group::MuteFor8h);
        // The toast is the fixed sentence followed by the server's reason.
        QTRY_COMPARE_WITH_TIMEOUT(m_warningToasts, QStringList{QStringLiteral("Can not mute group. busy")}, 20000);
    }

    // Participant events: only the user's own update mutes; a deleted batch
    // applies whole, also past the user's own removal from a hidden group.
    void participantEventsApplyToTheRoster()
    {
        const QString leftPath = QStringLiteral("groups/group-%1").arg(++m_nextGroup);
        const QString otherPath = QStringLiteral("groups/group-%1").arg(++m_nextGroup);
        const data::GroupPtr left = addGroup(leftPath, {Me, Maria});
        const data::GroupPtr other = addGroup(otherPath, {Me, Maria, Tom});
        QVERIFY(!other->muted());

        pushEvents({participantEvent(data::resource::participantPath(otherPath, Maria), otherPath, false,
                                     Participant::ALL)});
        // Sent as a message of its own after Maria's update, so the two are not one batch.
        pushEvents(
                {participantEvent(data::resource::participantPath(otherPath, Me), otherPath, false, Participant::ALL)});
        QTRY_VERIFY_WITH_TIMEOUT(other->muted(), 20000);
        // The group has to be seen muted before this goes out, otherwise the following wait could
        // pass on the initial unmuted state.
        pushEvents({participantEvent(data::resource::participantPath(otherPath, Me), otherPath, false,
                                     Participant::NOT_MUTED)});
        QTRY_VERIFY_WITH_TIMEOUT(!other->muted(), 20000);

        // Hidden before the removal arrives: this is the case in which losing the own participant
        // empties the member list.
        left->setIsHidden(true);
        // The own removal stands first and Tom's removal from the other group second, in one
        // message. If the batch stopped after the first event, Tom would stay.
        pushEvents({participantEvent(data::resource::participantPath(leftPath, Me), leftPath, true),
                    participantEvent(data::resource::participantPath(otherPath, Tom), otherPath, true)});
        // Only the own participant was deleted by an event, yet Maria must be gone from the hidden
        // group too.
        QTRY_VERIFY_WITH_TIMEOUT(memberNames(left).isEmpty(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(memberNames(other),
                                  (QStringList{data::resource::participantPath(otherPath, Me),
                                               data::resource::participantPath(otherPath, Maria)}),
                                  20000);

        // Leaving a visible group keeps its members until it is hidden.
        emit other->doLeaveGroup();
        QTRY_COMPARE_WITH_TIMEOUT(m_successToasts, QStringList{QStringLiteral("Participant removed")}, 20000);
        const auto deletions = m_client.server.receivedOfCase(ClientMessage::kDeleteParticipantRequest);
        // Exactly one request: the removals that came in as events must not make the client send
        // deletions of its own.
        QCOMPARE(deletions.size(), 1);
        QCOMPARE(QString::fromStdString(deletions.first().deleteparticipantrequest().name()),
                 data::resource::participantPath(otherPath, Me));
        // Me and Maria are still listed: the server confirmed the request, but no deletion event
        // was pushed.
        QCOMPARE(memberNames(other).size(), 2);
    }
};

// Supplies main() with the application object and runs the private slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstGroupService)
#include "tst_groupservice.moc"
