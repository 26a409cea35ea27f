// Server frames into the services that turn them into data: the connection
// service with its listeners, the event stream with the chat, contact and
// roster handlers behind it, and the stores they write, on a user
// directory in memory (/dev/shm) whose client.db the store service opened
// and migrated. The client is signed in as a seeded user and synchronised
// (the event stream past its fast forward), as after a sign-in. Each input
// is a frame: raw bytes half of the time, a well-formed message of a case
// the input picks, filled field by field, the other half.
#include <fuzzer/FuzzedDataProvider.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

#include "data/account.h"
#include "data/environment.h"
#include "fuzzsupport.h"
#include "messagefill.h"
#include "service/abstractconnectiontransport.h"
#include "service/chatservice.h"
#include "service/connectionservice.h"
#include "service/contactservice.h"
#include "service/eventservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/storeservice.h"
#include "service/toastservice.h"

namespace {

// Takes what the services send and answers nothing: the frames under test
// are the server's only words.
class SilentTransport : public service::AbstractConnectionTransport
{
public:
    using service::AbstractConnectionTransport::AbstractConnectionTransport;
    QString sendRequest(vx::proto::message::ClientMessage &) override { return QString::number(++m_id); }
    void sendEvent(const vx::proto::message::ClientMessage &) override {}
    void authenticate() override {}
    void logout() override {}
    bool isConnected() override { return true; }

    void receive(const vx::proto::message::ServerMessage &msg)
    {
        const QString id = QString::number(msg.id());
        emit serverMessageReceived(id, msg);
        if (msg.id() != 0)
            emit receivedResponse(id);
    }
    void receiveUnparsable(const QString &id) { emit unparsableMessageReceived(id); }
    quint64 lastId() const { return m_id; }

private:
    quint64 m_id = 0;
};

struct Client
{
    QTemporaryDir userDir{QStringLiteral("/dev/shm/vx-fuzz-XXXXXX")};
    service::Registry *registry = nullptr;
    SilentTransport *transport = nullptr;
};

Client *client()
{
    static Client *c = [] {
        auto *made = new Client;
        qputenv("VX_USERDIR", made->userDir.path().toUtf8());
        // The client lives to the end of the run; its directory goes then.
        static const QString path = made->userDir.path();
        std::atexit([] { QDir(path).removeRecursively(); });
        made->registry = new service::Registry();
        made->transport = new SilentTransport(made->registry);
        auto add = [made](auto *service, int priority) {
            service->setPriority(priority);
            made->registry->add(service);
        };
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        add(new service::ToastService(), 22);
        add(new service::ConnectionService(made->transport), 90);
        add(new service::store::RosterStore(), 100);
        add(new service::store::ChatMessageStore(), 100);
        add(new service::store::RoleStore(), 100);
        add(new service::EventService(), 100);
        add(new service::ContactService(), 100);
        add(new service::ChatService(), 100);
        data::Account *account = made->registry->account().data();
        account->environment()->setClientDbPath(made->userDir.filePath(QStringLiteral("client.db")));
        made->registry->configure();
        made->registry->initialize();
        for (int i = 0; i < 200 && account->storeState() != data::Account::StoreReady; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        VX_FUZZ_CHECK(account->storeState() == data::Account::StoreReady);
        // Signed in and synchronised: the handshake named the user, the
        // contact list came, the event stream passed its fast forward.
        account->setName(QStringLiteral("users/user-42"));
        account->setConnectionState(data::Account::ConnectionSyncing);
        QCoreApplication::processEvents();
        vx::proto::message::ServerMessage list;
        list.set_id(made->transport->lastId());
        auto *contacts = list.mutable_getcontactlistresponse()->mutable_contactlist();
        contacts->mutable_me()->set_contact("users/user-42");
        auto *folder = contacts->add_contactfolders();
        folder->set_name("users/user-42/contactlist/favorites");
        folder->add_contactitems()->set_contact("users/user-7");
        made->transport->receive(list);
        vx::proto::message::ServerMessage events;
        events.set_id(made->transport->lastId());
        events.mutable_geteventsresponse()->set_last_known_event("events/event-1");
        made->transport->receive(events);
        vx::proto::message::ServerMessage done;
        done.mutable_fastforwardevent()->set_last_known_event("events/event-1");
        made->transport->receive(done);
        account->setConnectionState(data::Account::ConnectionFastForward);
        QCoreApplication::processEvents();
        return made;
    }();
    return c;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    client();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Client *c = client();
    FuzzedDataProvider in(data, size);
    vx::proto::message::ServerMessage msg;
    if (in.ConsumeBool()) {
        const std::string bytes = in.ConsumeRemainingBytesAsString();
        if (!msg.ParseFromString(bytes)) {
            c->transport->receiveUnparsable(QString());
            return 0;
        }
    } else {
        vxfuzz::fillCase(&msg, in);
        // Half of the answers go to the request last sent.
        if (in.ConsumeBool())
            msg.set_id(c->transport->lastId());
    }
    c->transport->receive(msg);
    QCoreApplication::processEvents();
    return 0;
}
