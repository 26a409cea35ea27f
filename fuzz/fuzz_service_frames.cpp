// Server frames into the services that turn them into data: the connection
// service with its listeners, the event stream with every handler behind it
// (chat, markers, participants, contacts, the journal with its
// transcriptions, notes and annotations, WhatsApp entries, the extension
// switch log) and the stores they write, on a user directory in memory
// (/dev/shm) whose client.db the store service opened and migrated. The
// client is signed in as a seeded user and synchronised (the event stream
// past its fast forward), as after a sign-in; a frame that makes it
// resynchronise or drop the link is followed by a new sign-in, so that the
// next input again meets a synchronised client. Each input is a frame: raw
// bytes half of the time; otherwise a well-formed message of a case the
// input picks, or a batch of events of payload cases the input picks, filled
// field by field. A raw frame that parses is mutated along the schema three
// times in four (framemutator.h), half of the time starting from a frame
// that reached a handler of the category the mutation picks, and two frames
// of events cross over event by event, so that a seed's frame reaches the
// stores with its numbers at the edges and its names referring to each
// other.
//
// With VX_FUZZ_REACH set the target first replays one event of each
// category and ends the run (exit status 1) unless each reached its handler
// and the journal entry its table; with VX_FUZZ_WRITE_SEEDS=<folder> it also
// writes those frames there as seeds.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "data/account.h"
#include "data/chat/filetransferinfolistmodel.h"
#include "data/environment.h"
#include "framemutator.h"
#include "fuzzsupport.h"
#include "messagefill.h"
#include "service/abstractconnectiontransport.h"
#include "service/chat/chatservice.h"
#include "service/chat/groupservice.h"
#include "service/connectionservice.h"
#include "service/contacts/contactservice.h"
#include "service/eventservice.h"
#include "service/identityservice.h"
#include "service/journal/journalcontrollerinterface.h"
#include "service/journal/journalservice.h"
#include "service/journal/noteservice.h"
#include "service/linekeys/extensionswitchservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/extensionswitchstore.h"
#include "service/store/journalstore.h"
#include "service/store/notestore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/store/whatsappstore.h"
#include "service/storeservice.h"
#include "service/teams/teamservice.h"
#include "service/toastservice.h"
#include "service/whatsappcontrollerinterface.h"

namespace {

// Takes what the services send and answers nothing: the frames under test
// are the server's only words.
class SilentTransport : public service::AbstractConnectionTransport
{
public:
    using service::AbstractConnectionTransport::AbstractConnectionTransport;
    QString sendRequest(vx::proto::message::ClientMessage &msg) override
    {
        m_byCase.insert(int(msg.msg_case()), ++m_id);
        return QString::number(m_id);
    }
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
    // The id of the last request of that case, 0 when none was sent.
    quint64 lastIdOf(vx::proto::message::ClientMessage::MsgCase request) const { return m_byCase.value(int(request)); }

private:
    quint64 m_id = 0;
    QHash<int, quint64> m_byCase;
};

// The journal view as the services meet it: the call journal shown,
// nothing selected, no quick filter and no note typed during a call.
class JournalView : public service::JournalControllerInterface
{
public:
    QString selectedPredicate() const override { return {}; }
    data::JournalEntryPtr selectedEntry() const override { return {}; }
    int journalMode() const override { return Calls; }
    data::ui::AbstractSqlJournal *currentTeamJournal() const override { return nullptr; }
    service::TemporaryNote temporaryNoteForEntry(const data::JournalEntryPtr &) const override { return {}; }
    void removeTemporaryNote(const QString &, const QString &) override {}
};

// The messenger view as the services meet it: no conversation open, no
// template chosen, no file queued.
class MessengerView : public service::AbstractService, public service::WhatsappControllerInterface
{
public:
    data::WhatsappEntryPtr selectedEntry() const override { return {}; }
    bool autoScroll() const override { return false; }
    data::ui::WhatsappJournal *journal() override { return nullptr; }
    void setLastMessage(const QString &) override {}
    QString selectedTeam() const override { return {}; }
    data::WhatsappTemplatePtr selectedTemplate() const override { return {}; }
    void setTemplates(const QList<data::WhatsappTemplatePtr> &) override {}
    void selectTemplate(const QString &) override {}
    data::FileTransferInfoListModel *fileTransferInfoModel() override { return &m_files; }
    QString cleanupNumber(const QString &number) override
    {
        QString digits = number.startsWith(QLatin1Char('+')) ? QStringLiteral("00") : QString();
        for (const QChar c : number) {
            if (c.isDigit())
                digits.append(c);
        }
        return digits;
    }

private:
    data::FileTransferInfoListModel m_files;
};

// Counts the events the event stream hands to the handlers, by category.
class Reach : public QObject
{
public:
    std::array<int, 17> counts{};
    template<int Category> void take(QList<vx::proto::event::Event> &events) { counts[Category] += int(events.size()); }
};

struct Client
{
    QTemporaryDir userDir{QStringLiteral("/dev/shm/vx-fuzz-XXXXXX")};
    service::Registry *registry = nullptr;
    SilentTransport *transport = nullptr;
    Reach *reach = nullptr;
    bool resynchronised = false;
};

constexpr auto Own = "users/user-42";

void settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// The sign-in's synchronisation: the handshake named the user, the contact
// list came, the event stream passed its fast forward.
void synchronise(Client *c)
{
    using Request = vx::proto::message::ClientMessage;
    data::Account *account = c->registry->account().data();
    const quint64 askedBefore = c->transport->lastIdOf(Request::kGetEventsRequest);
    account->setConnectionState(data::Account::ConnectionDisconnected);
    settle();
    account->setName(QString::fromLatin1(Own));
    account->setConnectionState(data::Account::ConnectionSyncing);
    settle();
    vx::proto::message::ServerMessage list;
    list.set_id(c->transport->lastIdOf(Request::kGetContactListRequest));
    auto *contacts = list.mutable_getcontactlistresponse()->mutable_contactlist();
    contacts->mutable_me()->set_contact(Own);
    auto *folder = contacts->add_contactfolders();
    folder->set_name(std::string(Own) + "/contactlist/favorites");
    folder->add_contactitems()->set_contact("users/user-7");
    c->transport->receive(list);
    settle();
    // The list is written on a thread of its own, and the event request
    // follows the outbox's run after it: the answer goes to that request.
    const QDeadlineTimer deadline(5000);
    while (c->transport->lastIdOf(Request::kGetEventsRequest) == askedBefore && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    vx::proto::message::ServerMessage events;
    events.set_id(c->transport->lastIdOf(Request::kGetEventsRequest));
    events.mutable_geteventsresponse()->set_last_known_event("events/event-1");
    c->transport->receive(events);
    vx::proto::message::ServerMessage done;
    done.mutable_fastforwardevent()->set_last_known_event("events/event-1");
    c->transport->receive(done);
    account->setConnectionState(data::Account::ConnectionFastForward);
    settle();
    c->resynchronised = false;
}

template<int Category> void probe(Client *c)
{
    c->registry->get<service::EventService>()->subscribe(c->reach, &Reach::take<Category>,
                                                         service::EventService::GroupedPayload(Category));
}

template<int... Categories> void probeAll(Client *c, std::integer_sequence<int, Categories...>)
{
    (probe<Categories + 1>(c), ...);
}

Client *client()
{
    static Client *c = [] {
        auto *made = new Client;
        qputenv("VX_USERDIR", made->userDir.path().toUtf8());
        // The client lives to the end of the run; its directory goes then.
        static const QString path = made->userDir.path();
        std::atexit([] { QDir(path).removeRecursively(); });
        // A failed event request is asked again at once: no input waits.
        service::EventService::setFirstBackoff(0);
        made->registry = new service::Registry();
        made->transport = new SilentTransport(made->registry);
        made->reach = new Reach;
        auto add = [made](auto *service, int priority) {
            service->setPriority(priority);
            made->registry->add(service);
        };
        add(new service::SettingsStore(), 10);
        add(new service::StoreService(), 15);
        add(new service::ToastService(), 22);
        add(new service::ConnectionService(made->transport), 90);
        add(new service::WhatsappService(), 99);
        add(new service::JournalService(), 99);
        add(new service::store::RosterStore(), 100);
        add(new service::store::ChatMessageStore(), 100);
        add(new service::store::RoleStore(), 100);
        add(new service::store::JournalStore(), 100);
        add(new service::store::ExtensionSwitchStore(), 100);
        add(new service::store::WhatsappStore(), 100);
        add(new service::store::NoteStore(), 100);
        add(new JournalView(), 100);
        add(new MessengerView(), 100);
        add(new service::EventService(), 100);
        add(new service::ContactService(), 100);
        add(new service::ChatService(), 100);
        add(new service::IdentityService(), 100);
        add(new service::TeamService(), 100);
        add(new service::GroupService(), 100);
        add(new service::ExtensionSwitchService(), 100);
        add(new service::NoteService(), 100);
        data::Account *account = made->registry->account().data();
        account->environment()->setClientDbPath(made->userDir.filePath(QStringLiteral("client.db")));
        made->registry->configure();
        made->registry->initialize();
        for (int i = 0; i < 200 && account->storeState() != data::Account::StoreReady; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        VX_FUZZ_CHECK(account->storeState() == data::Account::StoreReady);
        probeAll(made, std::make_integer_sequence<int, 16>());
        QObject::connect(made->registry->get<service::ConnectionService>().data(),
                         &service::ConnectionService::resynchronize, made->reach,
                         [made] { made->resynchronised = true; });
        synchronise(made);
        return made;
    }();
    return c;
}

// A frame of events, one of each payload case the input picks.
void fillEvents(vx::proto::message::ServerMessage *msg, FuzzedDataProvider &in)
{
    using google::protobuf::FieldDescriptor;
    const auto *cases = vx::proto::event::Payload::descriptor()->FindOneofByName("payload");
    auto *frame = msg->mutable_eventsevent();
    const int count = in.ConsumeIntegralInRange<int>(1, 4);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        vx::proto::event::Event *event = frame->add_events();
        event->set_name(in.ConsumeBool() ? "events/event-" + std::to_string(vxfuzz::number<uint64_t>(in))
                                         : vxfuzz::text(in));
        event->set_source(in.ConsumeBool() ? "users/user-7" : vxfuzz::text(in));
        event->set_target(in.ConsumeBool() ? Own : vxfuzz::text(in));
        event->mutable_update_time()->set_seconds(vxfuzz::number<int64_t>(in));
        event->mutable_update_time()->set_nanos(vxfuzz::number<int32_t>(in));
        const FieldDescriptor *field = cases->field(in.ConsumeIntegralInRange<int>(0, cases->field_count() - 1));
        vx::proto::event::Payload *payload = event->mutable_payload();
        vxfuzz::fill(payload->GetReflection()->MutableMessage(payload, field), in, 3);
    }
}

// One event of each category as a frame, fed as the fuzzer feeds its inputs.
struct Sample
{
    const char *name;
    int category;
    void (*make)(vx::proto::event::Payload *);
};

const Sample samples[] = {
        {"chat-text", 1, [](auto *p) { p->mutable_chat_textmessage()->set_message("hello"); }},
        {"participant-added", 2,
         [](auto *p) { p->mutable_chat_participantadded()->mutable_participant()->set_contact("users/user-7"); }},
        {"participant-updated", 3,
         [](auto *p) { p->mutable_chat_participantupdated()->mutable_participant()->set_contact("users/user-7"); }},
        {"participant-deleted", 4, [](auto *p) { p->mutable_chat_participantdeleted()->set_name("users/user-7"); }},
        {"contact-deleted", 5, [](auto *p) { p->mutable_contact_deletedcontact(); }},
        {"messages-seen", 6, [](auto *p) { p->mutable_chat_messagesseen(); }},
        {"journal-entry", 8,
         [](auto *p) {
             auto *entry = p->mutable_call_journalentry();
             entry->set_number("+49301234");
             entry->set_record("records/record-1");
             entry->set_annotatable(true);
         }},
        {"whatsapp-entry", 9, [](auto *p) { p->mutable_whatsapp_whatsappentry(); }},
        {"journal-annotation", 10,
         [](auto *p) { p->mutable_call_journalannotation()->set_record("records/record-1"); }},
        {"journal-note", 11, [](auto *p) { p->mutable_call_journalnote()->set_event_name("events/event-8"); }},
        {"transcription", 12,
         [](auto *p) {
             auto *record = p->mutable_call_transcriptionrecord();
             record->set_record("records/record-1");
             record->set_transcription("hello");
         }},
        {"agent-added", 13, [](auto *p) { p->mutable_team_agentadded(); }},
        {"agent-deleted", 14, [](auto *p) { p->mutable_team_agentdeleted(); }},
        {"extension-switch-log", 15, [](auto *p) { p->mutable_telephony_extensionswitchlog(); }},
};

void feed(Client *c, const vx::proto::message::ServerMessage &msg);

// Each sample reaches its handler, and the journal entry its table.
void checkReach(Client *c)
{
    const QByteArray seeds = qgetenv("VX_FUZZ_WRITE_SEEDS");
    int number = 2;
    bool reachedAll = true;
    for (const Sample &sample : samples) {
        vx::proto::message::ServerMessage msg;
        vx::proto::event::Event *event = msg.mutable_eventsevent()->add_events();
        event->set_name("events/event-" + std::to_string(number++));
        event->set_source("users/user-7");
        event->set_target(Own);
        event->mutable_update_time()->set_seconds(1700000000);
        sample.make(event->mutable_payload());
        const int before = c->reach->counts[sample.category];
        feed(c, msg);
        const bool reached = c->reach->counts[sample.category] > before;
        reachedAll = reachedAll && reached;
        fprintf(stderr, "reach: %s %s\n", sample.name, reached ? "reached" : "NOT REACHED");
        if (!seeds.isEmpty()) {
            // A raw frame: the bytes, then the flag byte the input reads last.
            QFile file(QDir(QString::fromLocal8Bit(seeds))
                               .filePath(QStringLiteral("event-%1.bin").arg(QLatin1String(sample.name))));
            VX_FUZZ_CHECK(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(msg.SerializeAsString()) + '\x01');
        }
    }
    QSqlQuery query(c->registry->get<service::StoreService>()->database());
    const bool stored = query.exec(QStringLiteral("SELECT count(*) FROM journal WHERE number = '+49301234'"))
                        && query.next() && query.value(0).toInt() == 1;
    fprintf(stderr, "reach: journal row %s\n", stored ? "stored" : "NOT STORED");
    if (!reachedAll || !stored)
        std::exit(1);
}

void feed(Client *c, const vx::proto::message::ServerMessage &msg)
{
    c->transport->receive(msg);
    settle();
    data::Account *account = c->registry->account().data();
    // A client whose event stream is not past its fast forward (a sign-in
    // that a frame interrupted) drops every later event: it signs in again.
    if (c->resynchronised || account->currentConnectionState() != data::Account::ConnectionFastForward
        || !c->registry->get<service::EventService>()->fastForwardEventReceived())
        synchronise(c);
}

// libFuzzer's defaults that cost this target most of its time, turned off
// ahead of the command line's own flags (which still override them):
// - the leak check after an input that freed less than it allocated runs
//   the input again and scans the whole heap; the client keeps what frames
//   bring (rows, models, caches) from one input to the next, so nearly every
//   input qualifies. A leak is still found: LeakSanitizer checks the heap
//   when the run ends (ASAN_OPTIONS detect_leaks=1, as scripts/fuzz sets).
// - the entropic schedule weighs each feature of each input against the
//   rarest ones; an input here runs through the event loop, the services and
//   the stores, and that weighing took more time than the input itself.
// - inputs of up to 4096 bytes: the cost of a frame grows with its events,
//   and a corpus of long frames ran at a third of the speed of one of short
//   frames and reached less code in the same time. 512 bytes still hold up
//   to about 80 small events, more than the event stream's slice of 32.
constexpr const char *DefaultFlags[] = {"-detect_leaks=0", "-entropic=0", "-max_len=512"};

void prependDefaultFlags(int *argc, char ***argv)
{
    static std::vector<char *> args;
    args.assign(*argv, *argv + 1);
    for (const char *flag : DefaultFlags)
        args.push_back(const_cast<char *>(flag));
    args.insert(args.end(), *argv + 1, *argv + *argc);
    args.push_back(nullptr);
    *argc = int(args.size() - 1);
    *argv = args.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    prependDefaultFlags(argc, argv);
    vxfuzz::setUp();
    Client *c = client();
    if (qEnvironmentVariableIsSet("VX_FUZZ_REACH") || qEnvironmentVariableIsSet("VX_FUZZ_WRITE_SEEDS"))
        checkReach(c);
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
        // A frame of events goes to the mutator's pool under each category
        // whose handler it reached.
        if (msg.has_eventsevent()) {
            const auto before = c->reach->counts;
            feed(c, msg);
            for (int category = 1; category < vxfuzz::FramePool::Categories; ++category) {
                if (c->reach->counts[size_t(category)] > before[size_t(category)])
                    vxfuzz::FramePool::add(category, msg);
            }
            return 0;
        }
    } else {
        if (in.ConsumeBool())
            fillEvents(&msg, in);
        else
            vxfuzz::fillCase(&msg, in);
        // Half of the answers go to the request last sent.
        if (in.ConsumeBool())
            msg.set_id(c->transport->lastId());
    }
    feed(c, msg);
    return 0;
}

namespace {

// A raw frame as the target reads it: the frame's bytes, then the byte read
// first, odd.
bool parseRaw(const uint8_t *data, size_t size, vx::proto::message::ServerMessage *msg)
{
    return size > 0 && (data[size - 1] & 1) && msg->ParseFromArray(data, int(size - 1));
}

size_t writeRaw(const vx::proto::message::ServerMessage &msg, uint8_t *out, size_t maxSize)
{
    const size_t size = msg.ByteSizeLong();
    if (size + 1 > maxSize)
        return 0;
    msg.SerializeWithCachedSizesToArray(out);
    out[size] = 1;
    return size + 1;
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned seed)
{
    vxfuzz::FrameMutator mutator(seed);
    vx::proto::message::ServerMessage msg;
    // Three raw frames in four along the schema; one other input in four
    // becomes a pooled frame, mutated.
    const bool raw = parseRaw(data, size, &msg);
    if (raw ? mutator.below(4) != 0 : mutator.below(4) == 0) {
        if (mutator.mutate(&msg, !raw)) {
            if (const size_t written = writeRaw(msg, data, maxSize))
                return written;
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t *data1, size_t size1, const uint8_t *data2, size_t size2,
                                            uint8_t *out, size_t maxOutSize, unsigned seed)
{
    vx::proto::message::ServerMessage a, b, crossed;
    vxfuzz::FrameMutator mutator(seed);
    if (!parseRaw(data1, size1, &a) || !parseRaw(data2, size2, &b) || !mutator.crossOver(a, b, &crossed))
        return 0;
    return writeRaw(crossed, out, maxOutSize);
}
