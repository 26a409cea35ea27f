// A first contact list of 20000 contacts in 500 folders (favourites, groups,
// roles and plain folders), the same list again unchanged after a
// reconnection, then 1000 contact change events of 20 records each, all
// through the test server into a real client. Prints the milliseconds from
// the list's reply to contactsUpdated and the microseconds per changed
// record, from the first event's frame to the commit of the last event's
// writes (the handlers' own share alongside), and the longest event-loop
// turn (the longest event the loop delivered) from each list's frame to its
// contactsUpdated, with the processor time the GUI thread spent meanwhile
// beside the wall time (the writer's thread works in parallel). Goal: first
// list within 300 ms of the GUI thread with no turn over 16 ms, unchanged
// list under 100 ms, under 50 µs per record.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <time.h>

#include "../../tests/support/systemtruststore.h"
#include "../support/timedapplication.h"
#include "clientfixture.h"
#include "contact.pb.h"
#include "data/rosterlist.h"
#include "service/contacts/contactservice.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"

using vx::proto::message::ClientMessage;
using vx::proto::message::ServerMessage;

namespace {

constexpr int ContactCount = 20000;
constexpr int GroupFolders = 200;
constexpr int RoleFolders = 200;
constexpr int PlainFolders = 99;
constexpr int EventCount = 1000;
constexpr int RecordsPerEvent = 20;

vx::proto::contact::ContactList makeList()
{
    vx::proto::contact::ContactList list;
    list.mutable_me()->set_contact("contacts/user-42");
    auto folder = [&list](const QString &name, const QString &display) {
        auto *f = list.add_contactfolders();
        f->set_name(name.toStdString());
        f->set_displayname(display.toStdString());
        return f;
    };
    auto path = [](int i) { return QStringLiteral("contacts/user-%1").arg(1000 + i).toStdString(); };
    auto *favorites = folder(QStringLiteral("users/user-42/contactlist/favorites"), QStringLiteral("Favorites"));
    for (int i = 0; i < 1000; ++i)
        favorites->add_contactitems()->set_contact(path(i));
    for (int g = 0; g < GroupFolders; ++g) {
        auto *f = folder(QStringLiteral("users/user-42/contactlist/group-%1").arg(g + 1), QStringLiteral("Group"));
        for (int i = 0; i < 40; ++i)
            f->add_contactitems()->set_contact(path((g * 97 + i * 13) % ContactCount));
    }
    for (int r = 0; r < RoleFolders; ++r) {
        auto *f = folder(QStringLiteral("users/user-42/contactlist/role-%1").arg(r + 1),
                         QStringLiteral("Role %1").arg(r));
        for (int i = 0; i < 50; ++i)
            f->add_contactitems()->set_contact(path((r * 101 + i * 7) % ContactCount));
    }
    const int perFolder = (ContactCount + PlainFolders - 1) / PlainFolders;
    for (int p = 0; p < PlainFolders; ++p) {
        auto *f = folder(QStringLiteral("users/user-42/contactlist/folder-%1").arg(p + 1), QStringLiteral("Folder"));
        for (int i = p * perFolder; i < qMin(ContactCount, (p + 1) * perFolder); ++i)
            f->add_contactitems()->set_contact(path(i));
    }
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    // The test servers' CAs reach the client through the system trust
    // store, shown in a mount namespace of the benchmark's own.
    vxtest::enterMountNamespace(argv, QStringLiteral(VX_SOURCE_DIR));
    TimedApplication<QCoreApplication> app(argc, argv);
    app.recording = false;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTextStream out(stdout);

    vxtest::ClientFixture client;
    const vx::proto::contact::ContactList list = makeList();
    client.server.setSessionResponse(vxtest::TestServer::makeSessionResponse(42, {}, false, QString()));
    // Armed when the server answers a list request: the next frame the
    // client reads starts the recording of its turns.
    bool listAnswered = false;
    client.server.setHandler([&list, &listAnswered](const ClientMessage &msg) -> std::optional<ServerMessage> {
        ServerMessage reply;
        switch (msg.msg_case()) {
        case ClientMessage::kGetContactListRequest:
            listAnswered = true;
            *reply.mutable_getcontactlistresponse()->mutable_contactlist() = list;
            return reply;
        case ClientMessage::kSubscribeContactChangedRequest:
            reply.mutable_subscribecontactchangedresponse()->set_outcome(
                    vx::proto::contact::SubscribeContactChangedResponse::OUTCOME_SUCCESS);
            return reply;
        case ClientMessage::kGetContactItemsRequest:
            reply.mutable_getcontactitemsresponse();
            return reply;
        default:
            return std::nullopt;
        }
    });

    QElapsedTimer listClock;
    QList<qint64> listMs;
    // The GUI thread's processor time from each list's frame to its
    // contactsUpdated.
    qint64 listCpuStart = 0;
    QList<double> cpuMs;
    // The longest turn while each list was applied.
    QList<double> turnMs;
    qint64 eventNs = 0;
    QElapsedTimer eventClock;
    // From the first event to the commit of the last one's writes.
    QElapsedTimer burstClock;
    int eventsSeen = 0;
    service::ContactService *contacts = nullptr;
    if (!client.start([&] {
            client.registry->add(new service::store::RoleStore());
            contacts = new service::ContactService();
            client.registry->add(contacts);
            QObject::connect(contacts, &service::ContactService::contactsUpdated, [&] {
                if (!app.recording)
                    return;
                listMs << listClock.elapsed();
                cpuMs << double(threadCpuNs() - listCpuStart) / 1e6;
                // The turn that emits the signal ends after it.
                QTimer::singleShot(0, [&] {
                    app.recording = false;
                    turnMs << double(app.longestNs) / 1e6;
                });
            });
            // The first frame after the server answered the list request
            // starts the clock, before it is parsed: contactsUpdated reads
            // the time since the list's frame arrived.
            QObject::connect(client.transport, &service::AbstractConnectionTransport::binaryMessageReceived, [&] {
                if (!listAnswered)
                    return;
                listAnswered = false;
                listClock.start();
                listCpuStart = threadCpuNs();
                app.longestNs = 0;
                app.recording = true;
            });
            // Runs before the contact service's handler of the same case.
            client.get<service::ConnectionService>()->listener().addListener(
                    ServerMessage::kContactContactsChangedEvent, [&](const google::protobuf::MessageLite &) {
                        eventClock.start();
                        if (!burstClock.isValid())
                            burstClock.start();
                    });
        })) {
        out << "client did not start" << Qt::endl;
        return 1;
    }
    // Runs after the contact service's handler.
    client.get<service::ConnectionService>()->listener().addListener(ServerMessage::kContactContactsChangedEvent,
                                                                     [&](const google::protobuf::MessageLite &) {
                                                                         eventNs += eventClock.nsecsElapsed();
                                                                         ++eventsSeen;
                                                                     });

    auto waitFor = [](const std::function<bool()> &condition, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < timeoutMs)
            QTest::qWait(10);
        return condition();
    };
    auto fastForward = [&] {
        return client.state() == data::Account::ConnectionFastForward
               && client.get<service::ConnectionService>()->isConnected();
    };

    if (!waitFor([&] { return turnMs.size() >= 1 && fastForward(); }, 120000)) {
        out << "first list not applied (lists " << listMs.size() << ", state " << client.state() << ")" << Qt::endl;
        return 1;
    }
    // The roster list as the roster controller fills it from the store.
    client.account()->roster()->initialize(client.get<service::store::RosterStore>()->loadRosterItems());

    client.server.dropConnections();
    waitFor([&] { return !fastForward(); }, 10000);
    if (!waitFor([&] { return turnMs.size() >= 2 && fastForward(); }, 120000)) {
        out << "unchanged list not applied" << Qt::endl;
        return 1;
    }

    for (int e = 0; e < EventCount; ++e) {
        vx::proto::contact::ContactsChangedEvent event;
        event.mutable_event_time()->set_seconds(1700000000 + e);
        for (int r = 0; r < RecordsPerEvent; ++r) {
            auto *record = event.add_contacts();
            const int i = (e * RecordsPerEvent + r) % ContactCount;
            record->set_name(QStringLiteral("contacts/user-%1").arg(1000 + i).toStdString());
            record->mutable_display_name()->set_value(QStringLiteral("User %1").arg(i).toStdString());
            record->mutable_update_time()->set_seconds(1700000000 + e);
            auto *user = record->mutable_usercontact();
            user->mutable_status_text()->set_value(QStringLiteral("status %1").arg(e).toStdString());
            user->set_client_state(vx::proto::contact::ClientState((e % 6) + 1));
            user->set_phone_state(vx::proto::contact::PhoneState((e % 4) + 1));
        }
        ServerMessage msg;
        *msg.mutable_contact_contactschangedevent() = event;
        client.server.push(msg);
    }
    qint64 burstNs = 0;
    if (!waitFor(
                [&] {
                    if (eventsSeen < EventCount || service::store::AbstractStore::currentTransaction())
                        return false;
                    if (!burstNs)
                        burstNs = burstClock.nsecsElapsed();
                    return true;
                },
                300000)) {
        out << "events not applied: " << eventsSeen << Qt::endl;
        return 1;
    }

    out << "first list (" << ContactCount << " contacts, " << list.contactfolders_size() << " folders): GUI thread "
        << QString::number(cpuMs.at(0), 'f', 1) << " ms (goal < 300), " << listMs.at(0)
        << " ms wall, longest turn meanwhile " << QString::number(turnMs.at(0), 'f', 1) << " ms (goal: no turn over 16)"
        << Qt::endl;
    out << "unchanged list: " << listMs.at(1) << " ms (goal < 100), GUI thread " << QString::number(cpuMs.at(1), 'f', 1)
        << " ms, longest turn meanwhile " << QString::number(turnMs.at(1), 'f', 1) << " ms" << Qt::endl;
    out << "contact changes: " << double(burstNs) / 1000.0 / (EventCount * RecordsPerEvent)
        << " us per record from the first event to the commit of the last (goal < 50); in the handlers "
        << double(eventNs) / 1000.0 / (EventCount * RecordsPerEvent) << " us" << Qt::endl;
    client.stop();
    return 0;
}
