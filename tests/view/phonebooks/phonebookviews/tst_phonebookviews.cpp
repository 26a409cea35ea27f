// The phonebook and search views under Xvfb on a real client against the
// test server: the phonebook controller over the company and the private
// phonebook the server keeps, and the search controller over the roster,
// the journal and chat stores and the server's phonebooks.
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickStyle>
#include <QtQuickTest>

#include <memory>

#include "../../../service/connection/clientfixture.h"
#include "../../../service/connection/journalclientservices.h"
#include "../../../service/store/journaltestfixture.h"
#include "../../../support/headless.h"
#include "../../../support/officedevices.h"
#include "../../../support/toastlist.h"
#include "cmd/xmppuser/userinfo.h"
#include "contact.pb.h"
#include "data/call/phonecall.h"
#include "data/call/phonecalllist.h"
#include "data/chat/chatmessage.h"
#include "data/environment.h"
#include "data/phonestate.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "legacy.pb.h"
#include "service/audio/voicemailservice.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/recordingservice.h"
#include "service/contacts/contactservice.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/provider/chatsearchprovider.h"
#include "service/provider/contactssearchprovider.h"
#include "service/provider/journalsearchprovider.h"
#include "service/provider/phonebooksearchprovider.h"
#include "service/provider/vesmorphonebooksearchprovider.h"
#include "service/settingsstore.h"
#include "service/store/chatmessagestore.h"
#include "service/store/journalstore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/store/whatsappstore.h"
#include "service/teams/teamservice.h"
#include "ui/actions/actionscontroller.h"
#include "ui/avatar/avatarimageprovider.h"
#include "ui/clientcontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/phonebooks/phonebookcontroller.h"
#include "ui/phonebooks/searchcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "ui/vxviewportmanager.h"

using vx::proto::message::ClientMessage;
using Record = vxtest::TestServer::PhonebookRecord;

namespace {

// {id, name, phone, mobile, home, fax, mail, organisation, type, labels, private}
Record recordOf(const QVariantMap &fields, const QString &user)
{
    // A key the row lacks reads as 0 or as an empty string, so a test names just the fields it
    // cares about: {name, phone} gives a record with id 0 and an empty mail.
    Record r;
    r.set_id(fields.value(QStringLiteral("id")).toInt());
    r.set_displayname(fields.value(QStringLiteral("name")).toString().toStdString());
    r.set_phone(fields.value(QStringLiteral("phone")).toString().toStdString());
    r.set_mobile(fields.value(QStringLiteral("mobile")).toString().toStdString());
    r.set_homephone(fields.value(QStringLiteral("home")).toString().toStdString());
    r.set_fax(fields.value(QStringLiteral("fax")).toString().toStdString());
    r.set_email(fields.value(QStringLiteral("mail")).toString().toStdString());
    r.set_organisation(fields.value(QStringLiteral("organisation")).toString().toStdString());
    // The default applies when the key is absent; a type given as an empty string stays empty.
    r.set_type(fields.value(QStringLiteral("type"), QStringLiteral("028phonebook")).toString().toStdString());
    // {id, name, value}
    for (const QVariant &label : fields.value(QStringLiteral("labels")).toList()) {
        // mutable_labellist() creates the list on first use, so a record without labels keeps the
        // field unset. Kind and visibility are the same for each label and can't be chosen by the
        // row.
        auto *added = r.mutable_labellist()->add_labels();
        added->set_id(label.toMap().value(QStringLiteral("id")).toInt());
        added->set_displayname(label.toMap().value(QStringLiteral("name")).toString().toStdString());
        added->set_value(label.toMap().value(QStringLiteral("value")).toString().toStdString());
        added->set_type("generic");
        added->set_visible(true);
    }
    // The owner's name goes into the record just for a private entry; for a company entry both
    // phonebook fields stay unset and `user` is ignored.
    if (fields.value(QStringLiteral("private")).toBool()) {
        r.set_phonebooktype("identity");
        r.set_phonebookname(user.toStdString());
    }
    return r;
}

// The way back from recordOf() for five of its fields. Home number, fax, organisation, type and
// labels are dropped, so a test can't check those through the phonebook lists.
QVariantMap fieldsOf(const Record &r)
{
    return {{QStringLiteral("id"), r.id()},
            {QStringLiteral("name"), QString::fromStdString(r.displayname())},
            {QStringLiteral("phone"), QString::fromStdString(r.phone())},
            {QStringLiteral("mobile"), QString::fromStdString(r.mobile())},
            {QStringLiteral("mail"), QString::fromStdString(r.email())}};
}

} // namespace

// Where the main form opens a contact's conversation: the names asked for.
class ConversationOpener : public QObject
{
    Q_OBJECT
public:
    // Runs in step with messageIds: entry i of one belongs to entry i of the other.
    QStringList opened;
    // The message row asked for with each, -1 for none.
    QList<qlonglong> messageIds;
    // QML may leave the id out, which records -1. Append to both lists or to neither, or the later
    // pairs shift.
    Q_INVOKABLE void openConversation(const QString &name, qlonglong id = -1)
    {
        opened << name;
        messageIds << id;
    }
};

// Where the messenger details open, in place of the messenger controller:
// the names asked for.
class MessengerOpener : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
    Q_INVOKABLE void doOpenDetails(const QString &name) { opened << name; }
};

// Brings up the client, hands its controllers to QML and is itself the tests' helper object. Qt
// Quick Test calls the three slots by name: applicationAvailable() once the application exists,
// qmlEngineAvailable() before the test's QML is loaded, cleanupTestCase() after the run. Their
// names and signatures must therefore stay. The client started by the first slot is what the
// second one and nearly all helpers work on, and state such as the recorded links and the id
// counter lasts for the whole run.
class Setup : public QObject
{
    Q_OBJECT
public:
    // Registers the compiled-in resources explicitly, since a linker may drop their initialiser
    // when they come from a static library.
    Setup() { Q_INIT_RESOURCE(vx_resources); }

public slots:
    void applicationAvailable()
    {
        // The style has to be chosen before the first Controls import is loaded; afterwards the
        // call has no effect. Universal supplies the controls the named style lacks.
        QQuickStyle::setStyle(QStringLiteral("vesmor"));
        QQuickStyle::setFallbackStyle(QStringLiteral("Universal"));
        // Set before the client starts, so that it connects to an empty roster and an empty
        // company phonebook and each test fills in its own data.
        m_client.server.setContacts(vx::proto::contact::ContactList(), {});
        m_client.server.setCompanyPhonebook({});
        const bool started = m_client.start([this] {
            m_client.add(new ui::UILoader(), 20);
            m_client.add(new ui::ToastController(), 21);
            vxtest::addJournalServices(m_client);
            m_client.add(new ui::JournalController(), 100);
            m_client.add(new ui::ActionsController(), 100);
            m_client.add(new service::provider::ChatSearchProvider(), 100);
            m_client.add(new service::provider::JournalSearchProvider(), 100);
            m_client.add(new service::provider::ContactsSearchProvider(), 100);
            m_client.add(new service::provider::VesmorPhonebookSearchProvider(), 100);
            m_client.add(new service::provider::PhonebookSearchProvider(), 100);
            // This controller and the next are fetched by type later, through phonebooks() and
            // search(), so they have to be added here before qmlEngineAvailable() runs.
            m_client.add(new PhonebookController(), 100);
            m_client.add(new ui::SearchController(), 100);
        });
        // A setup slot can't report a failed test, so the process is ended here instead of running
        // each test against a dead client.
        if (!started)
            qFatal("the test client did not start");
        // A successful start does not yet mean a connection. qWaitFor() keeps the event loop
        // turning while it polls, for up to 60 seconds, and returns as soon as the client is
        // online.
        if (!QTest::qWaitFor([this] { return m_client.isOnline(); }, 60000))
            qFatal("the test client did not come online");
        // A fixed size of 1000 by 800, so that what reads the form's size gets the same figures on
        // each run.
        m_client.get<ui::MainFormController>()->setWidth(1000);
        m_client.get<ui::MainFormController>()->setHeight(800);
        m_conversations = new ConversationOpener();
        // The object name lets a lookup among the registry's children find this object as
        // ChatController although its class is called something else. The registry also becomes
        // its owner, so it is not deleted here.
        m_conversations->setObjectName(QStringLiteral("ChatController"));
        m_conversations->setParent(m_client.registry);
        m_messenger = new MessengerOpener();
        m_messenger->setParent(m_client.registry);
        // Mail links reach the desktop's handler through the program's own
        // way out; the test stands in for the mail program.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "noteOpenedUrl");
    }

    // Relies on applicationAvailable() having run: the controllers and the two openers must exist
    // by now. Each name has to be set before the QML that uses it is loaded.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of the image provider, so it is neither kept nor deleted
        // here.
        engine->addImageProvider(QStringLiteral("avatar"), new ui::avatar::AvatarImageProvider());
        QQmlContext *root = engine->rootContext();
        // A context property doesn't take ownership. The engine sees raw pointers, and the objects
        // have to outlive the QML that uses them.
        root->setContextProperty(QStringLiteral("VesmorTheme"), m_client.get<ui::VesmorTheme>().data());
        root->setContextProperty(QStringLiteral("MainFormController"), m_client.get<ui::MainFormController>().data());
        root->setContextProperty(QStringLiteral("ToastController"), m_client.get<ui::ToastController>().data());
        root->setContextProperty(QStringLiteral("ClientController"), m_client.get<ui::ClientController>().data());
        root->setContextProperty(QStringLiteral("JournalController"), m_client.get<ui::JournalController>().data());
        root->setContextProperty(QStringLiteral("TeamController"), m_client.get<ui::TeamController>().data());
        root->setContextProperty(QStringLiteral("ActionsController"), m_client.get<ui::ActionsController>().data());
        root->setContextProperty(QStringLiteral("TextConverter"), m_client.get<ui::TextConverter>().data());
        root->setContextProperty(QStringLiteral("PhonebookController"), phonebooks());
        root->setContextProperty(QStringLiteral("SearchController"), search());
        // The start page's news links, without a news feed.
        m_announcements.insert(QStringLiteral("hasNew"), false);
        // The keys are inserted before any view binds to them; a key that is missing from the map
        // would read as undefined in QML.
        m_announcements.insert(QStringLiteral("configured"), false);
        for (const char *key : {"announcementPageUrl", "blogPageUrl", "helpPageUrl"})
            m_announcements.insert(QString::fromLatin1(key), QString());
        root->setContextProperty(QStringLiteral("AnnouncementController"), &m_announcements);
        root->setContextProperty(QStringLiteral("ChatController"), m_conversations);
        root->setContextProperty(QStringLiteral("WhatsappController"), m_messenger);
        // The roster's cell style, which contact hits follow.
        m_rosterStyle.insert(QStringLiteral("showDetails"), false);
        // A property map and not a fixed value, because setRosterDetails() changes the entry while
        // a view is open and bindings on it follow.
        root->setContextProperty(QStringLiteral("RosterController"), &m_rosterStyle);
        // The start page's version line; no locking of the window and no
        // status profiles in these views.
        m_platform.insert(QStringLiteral("appDisplayVersion"), QString());
        root->setContextProperty(QStringLiteral("PlatformController"), &m_platform);
        // A null property still defines the name: a check for the controller in QML is simply
        // false, where an unknown name would raise a ReferenceError.
        root->setContextProperty(QStringLiteral("UIRequestController"), nullptr);
        root->setContextProperty(QStringLiteral("ProfileController"), nullptr);
        root->setContextProperty(QStringLiteral("account"), account());
        // Makes the invokable methods below callable from the QML tests as TestHelper.
        root->setContextProperty(QStringLiteral("TestHelper"), this);
    }

    void cleanupTestCase()
    {
        // The handler is registered for the whole process and points at this object, so it is
        // taken back before the client goes down.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        m_client.stop();
    }

public:
    // The company phonebook and the user's private phonebook on the server,
    // each a list of {id, name, phone, mobile, mail, organisation, type}.
    Q_INVOKABLE void setPhonebooks(const QVariantList &company, const QVariantList &own)
    {
        // Both phonebooks are handed over on each call, so a test that wants to change one has to
        // pass the other again; an empty list stands for an empty phonebook. The controller is not
        // told from here.
        QList<Record> companyRecords;
        for (const QVariant &fields : company)
            companyRecords << recordOf(fields.toMap(), account()->username());
        QList<Record> ownRecords;
        for (const QVariant &fields : own) {
            QVariantMap map = fields.toMap();
            // Overwrites whatever the row says, so each entry of the second list is private. Rows
            // of the first list keep their own flag, and one that carries private: true would be
            // built as a private record.
            map.insert(QStringLiteral("private"), true);
            ownRecords << recordOf(map, account()->username());
        }
        m_client.server.setCompanyPhonebook(companyRecords);
        m_client.server.setPrivatePhonebook(account()->username(), ownRecords);
    }
    Q_INVOKABLE QVariantList companyPhonebook() const
    {
        // Read from the server and not from the controller, so a test sees what really arrived
        // there after an edit.
        QVariantList out;
        for (const Record &r : m_client.server.companyPhonebook())
            out << fieldsOf(r);
        return out;
    }
    Q_INVOKABLE QVariantList privatePhonebook() const
    {
        QVariantList out;
        for (const Record &r : m_client.server.privatePhonebook(account()->username()))
            out << fieldsOf(r);
        return out;
    }
    Q_INVOKABLE void setPhonebookSilent(bool silent) { m_client.server.setPhonebookSilent(silent); }
    // Meant for tests on late answers: turn holding on, let the view send its requests, wait until
    // heldPhonebookAnswers() reaches the expected count, then call releasePhonebookAnswers().
    Q_INVOKABLE void setHoldPhonebookListings(bool hold) { m_client.server.setHoldPhonebookListings(hold); }
    Q_INVOKABLE int heldPhonebookAnswers() const { return m_client.server.heldPhonebookAnswers(); }
    // With newestFirst a test can ask for the reverse order, so that the answer to an older
    // request comes in after the answer to a newer one.
    Q_INVOKABLE void releasePhonebookAnswers(bool newestFirst = false)
    {
        m_client.server.releasePhonebookAnswers(newestFirst);
    }

    // The listing requests the server received since the last clear:
    // {type, query, letter, offset, limit}.
    Q_INVOKABLE QVariantList listingRequests() const
    {
        // Picks the listing requests out of everything the server has received, so the order is
        // that of arrival. Call clearReceived() before the action under test, or requests from
        // opening the view are counted too.
        QVariantList out;
        for (const ClientMessage &msg : m_client.server.receivedOfCase(ClientMessage::kGetPhonebookRequest)) {
            const auto &request = msg.getphonebookrequest();
            out << QVariantMap{{QStringLiteral("type"), QString::fromStdString(request.type())},
                               {QStringLiteral("query"), QString::fromStdString(request.query())},
                               {QStringLiteral("letter"), QString::fromStdString(request.letter())},
                               {QStringLiteral("offset"), request.offset()},
                               {QStringLiteral("limit"), request.limit()}};
        }
        return out;
    }
    // The entries sent to be stored: {event, name}.
    Q_INVOKABLE QVariantList storeRequests() const
    {
        // Taken from the same log of received messages as listingRequests(), here with the event
        // type each entry was sent with.
        QVariantList out;
        for (const ClientMessage &msg : m_client.server.receivedOfCase(ClientMessage::kPhonebookEntry))
            out << QVariantMap{{QStringLiteral("event"), QString::fromStdString(msg.phonebookentry().eventtype())},
                               {QStringLiteral("name"), QString::fromStdString(msg.phonebookentry().displayname())}};
        return out;
    }
    // Empties the log behind both listingRequests() and storeRequests(). The names kept by the two
    // openers and the opened links are not touched and go on growing.
    Q_INVOKABLE void clearReceived() { m_client.server.clearReceived(); }
    // The conversations opened, oldest first.
    Q_INVOKABLE QStringList openedConversations() const { return m_conversations->opened; }
    // The message rows asked for, in the same order.
    Q_INVOKABLE QVariantList openedMessageIds() const
    {
        // Copied into variants so that QML gets an ordinary list; as_const keeps the loop from
        // detaching the stored one.
        QVariantList out;
        for (qlonglong id : std::as_const(m_conversations->messageIds))
            out << id;
        return out;
    }

    // Called by name from QDesktopServices for mailto links, so it must stay invokable with a
    // single QUrl.
    Q_INVOKABLE void noteOpenedUrl(const QUrl &url) { m_openedUrls << url.toString(); }
    // The links handed to the desktop, oldest first.
    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    // The messenger conversations opened, oldest first.
    Q_INVOKABLE QStringList openedMessengerDetails() const { return m_messenger->opened; }

    // A desk phone in the user's one location, selected for dialling.
    Q_INVOKABLE void setDeskPhone()
    {
        // The name in the last argument has to match that of the device in the list, here "desk".
        vxtest::setOfficeDevices(
                account(),
                {vxtest::phoneDevice(1, QStringLiteral("desk"), {QStringLiteral("offhook"), QStringLiteral("hold")})},
                QStringLiteral("desk"));
    }
    // The numbers the server was asked to dial, oldest first.
    Q_INVOKABLE QStringList dialledNumbers() const { return m_client.server.dialledNumbers(); }
    // Ends every call, the one a dial starts too.
    Q_INVOKABLE void endCalls()
    {
        for (const data::call::PhonecallPtr &call : account()->calls()->phonecalls())
            call->finish(false);
    }

    Q_INVOKABLE void setManager(bool manager)
    {
        // Works on a local copy of the user info; the change reaches the account just through
        // setUserInfo() at the end. Without the role the attribute is set to an empty value, not
        // removed.
        auto info = account()->userInfo();
        info.identity().setAttribute(QStringLiteral("db_003use_authrole"),
                                     manager ? QStringLiteral("ROLE_ADMIN") : QString());
        account()->setUserInfo(info);
    }

    // The messenger buttons follow the server's feature flag.
    Q_INVOKABLE void setMessengerEnabled(bool enabled)
    {
        // Passes the complete list of flags and not a single switch: on leaves this one flag, off
        // leaves none, and other flags set earlier are lost.
        account()->environment()->setServerFeatureFlags(
                enabled ? QStringList{QStringLiteral("KX-18632_enable_whatsapp")} : QStringList());
    }

    Q_INVOKABLE void setOnline(bool online)
    {
        // Sets the state on the account directly. No connection is opened or closed from here, so
        // the test server can still be reached while the views believe they are offline.
        account()->setConnectionState(online ? data::Account::ConnectionFastForward
                                             : data::Account::ConnectionDisconnected);
    }

    // What the search finds: a roster contact, a chat message and a journal
    // call, each named by `name`; their names {contact, chat, journal}.
    Q_INVOKABLE QVariantMap addSearchData(const QString &name)
    {
        // All ids come from the one counter m_next, so repeated calls don't collide. The first
        // call on a fresh counter makes users/user-101 and users/user-102, then events/event-9003
        // for the message and events/event-9004 for the call; the next call starts at
        // users/user-105.
        const QString contactName = QStringLiteral("users/user-%1").arg(++m_next + 100);
        const data::RosterUserPtr contact = data::RosterUser::create(contactName);
        contact->setFullName(name + QStringLiteral(" Contact"));
        const data::RosterUserPtr colleague =
                data::RosterUser::create(QStringLiteral("users/user-%1").arg(++m_next + 100));
        colleague->setFullName(QStringLiteral("Colleague"));
        // The contacts go both into the store and into the account's live roster, so a lookup in
        // either finds them. The colleague is there just to receive the message and doesn't carry
        // the searched name.
        m_client.get<service::store::RosterStore>()->writeRosterItemList({contact, colleague});
        account()->roster()->addItem(contact);
        account()->roster()->addItem(colleague);

        auto message = data::ChatMessagePtr::create();
        message->setEventId(QStringLiteral("events/event-%1").arg(9000 + ++m_next));
        message->setSender(data::Contact::create(contactName));
        message->setReceiver(data::Contact::create(colleague->name()));
        // The same `name` stands in the contact's full name, the message text and the caller's
        // name: "Anna" gives "Anna Contact", "Anna for lunch" and "Anna Caller", so one search
        // word can hit all three.
        message->setBody(name + QStringLiteral(" for lunch"));
        message->setTime(QDateTime::currentDateTimeUtc().addSecs(-120));
        message->setType(data::ChatMessage::Message);
        m_client.get<service::store::ChatMessageStore>()->writeMessage({message});

        journaltest::EntryFields fields;
        fields.name = QStringLiteral("events/event-%1").arg(9000 + ++m_next);
        fields.displayName = name + QStringLiteral(" Caller");
        fields.record = QStringLiteral("vxrs/chain-%1/1").arg(m_next);
        // One minute ago, against two minutes for the message, so the call is the newer of the
        // two.
        fields.time = QDateTime::currentSecsSinceEpoch() - 60;
        m_client.get<service::store::JournalStore>()->writeJournalEntry(journaltest::entry(fields));
        // The row id is read back from the store, as the message built above was given none.
        // messageByName() hands over a raw pointer, which the unique_ptr frees. If the row isn't
        // found, chatId is -1, the same value openConversation() records for no message.
        const std::unique_ptr<data::ChatMessage> stored(
                m_client.get<service::store::ChatMessageStore>()->messageByName(message->eventId()));
        return {{QStringLiteral("contact"), contactName},
                {QStringLiteral("chat"), message->eventId()},
                {QStringLiteral("chatSender"), contactName},
                {QStringLiteral("chatId"), stored ? stored->id() : qlonglong(-1)},
                {QStringLiteral("journal"), fields.name}};
    }

    // count chat messages and count journal calls whose texts hold `word`,
    // newest first by the minute an hour ago; the oldest of each,
    // {chat, journal} (by event id and by name).
    Q_INVOKABLE QVariantMap addManyHits(const QString &word, int count)
    {
        // Taken once, so that the messages and calls share one base time. Item i lies i minutes
        // before it: with a count of 3 the items are 60, 61 and 62 minutes old, and the last one
        // built is the oldest.
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-3600);
        const QString sender = QStringLiteral("users/user-%1").arg(++m_next + 100);
        const QString receiver = QStringLiteral("users/user-%1").arg(++m_next + 100);
        QList<data::RosterItemPtr> users;
        // Neither full name is built from `word`, so unless the word happens to be part of them,
        // these two users add no contact hits to the count.
        for (const QString &name : {sender, receiver}) {
            const data::RosterUserPtr user = data::RosterUser::create(name);
            user->setFullName(name == sender ? QStringLiteral("Many Hits") : QStringLiteral("Colleague"));
            users << user;
            account()->roster()->addItem(user);
        }
        m_client.get<service::store::RosterStore>()->writeRosterItemList(users);
        QList<data::ChatMessagePtr> messages;
        QList<data::JournalEntryPtr> entries;
        for (int i = 0; i < count; ++i) {
            auto message = data::ChatMessagePtr::create();
            // Numbered by i alone, not by m_next, so each call starts again at events/many-0 and
            // events/many-call-0. Use it once per set of stored data.
            message->setEventId(QStringLiteral("events/many-%1").arg(i));
            message->setSender(data::Contact::create(sender));
            message->setReceiver(data::Contact::create(receiver));
            message->setBody(QStringLiteral("%1 no. %2").arg(word).arg(i));
            message->setTime(start.addSecs(-60 * i));
            message->setType(data::ChatMessage::Message);
            messages << message;
            journaltest::EntryFields fields;
            fields.name = QStringLiteral("events/many-call-%1").arg(i);
            fields.displayName = QStringLiteral("%1 Caller %2").arg(word).arg(i);
            fields.time = start.addSecs(-60 * i).toSecsSinceEpoch();
            entries << journaltest::entry(fields);
        }
        // Written as one batch per store after the loop, not item by item, which matters with
        // large counts.
        m_client.get<service::store::ChatMessageStore>()->writeMessage(messages);
        m_client.get<service::store::JournalStore>()->writeJournalEntries(entries);
        // Needs a count of at least 1, since last() must not be called on an empty list. A test
        // uses these two to tell whether the end of a long result list has been reached.
        return {{QStringLiteral("chat"), messages.last()->eventId()},
                {QStringLiteral("journal"), entries.last()->name}};
    }

    // A messenger conversation of the journal whose text holds `text`; its
    // row's name.
    Q_INVOKABLE QString addMessengerHit(const QString &text)
    {
        auto entry = data::WhatsappEntry::create();
        // This line advances the counter and the next one reuses it, so name and wamid carry the
        // same number. Keep the two in this order.
        entry->setName(QStringLiteral("whatsapp/hit-%1").arg(++m_next));
        entry->setWamid(QStringLiteral("wamid.hit-%1").arg(m_next));
        entry->setSource(QStringLiteral("tel-49301/whatsapp"));
        entry->setTarget(QStringLiteral("queues/queue-1"));
        entry->setNumber(QStringLiteral("+49301"));
        entry->setTime(QDateTime::currentDateTimeUtc().addSecs(-30));
        // The text is wrapped as a JSON object with the key "msg". Building it through
        // QJsonDocument escapes quotes and line breaks, so any text gives a valid body.
        entry->setBody(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("msg"), text}}).toJson()));
        m_client.get<service::store::WhatsappStore>()->storeEntries({entry});
        return entry->name();
    }

    Q_INVOKABLE void setRosterDetails(bool detailed) { m_rosterStyle.insert(QStringLiteral("showDetails"), detailed); }

    // A roster user's phone state (data::PhoneState's types) and favourite mark.
    Q_INVOKABLE void setContactState(const QString &name, int phoneState, bool favourite)
    {
        // The cast yields null both for an unknown name and for a roster item that isn't a user.
        // The call then does nothing, so a mistyped name shows up just as an unchanged view.
        const auto user = account()->roster()->find(name).objectCast<data::RosterUser>();
        if (!user)
            return;
        const data::PhoneStatePtr state = data::PhoneState::create();
        state->setType(phoneState);
        user->setPhoneState(state);
        user->setIsFavorite(favourite);
    }

    // The stored recent results, oldest first: {type, name}.
    Q_INVOKABLE QVariantList storedRecent() const
    {
        QVariantList out;
        // QJsonObject returns its keys sorted as strings, and that sorting is what makes the
        // result oldest first.
        const QJsonObject object = settings()->jsonObject(QStringLiteral("search~lastResults"));
        for (const QString &key : object.keys())
            out << object.value(key).toObject().toVariantMap();
        return out;
    }
    Q_INVOKABLE void setStoredRecent(const QVariantList &members)
    {
        QJsonObject object;
        // Starting at 1000 keeps the keys at four digits, so that string order equals number
        // order: 1000, 1001, 1002. Counting from 0 would put "10" before "2" and mix up the
        // results from the eleventh on.
        int key = 1000;
        for (const QVariant &member : members)
            object.insert(QString::number(key++), QJsonObject::fromVariantMap(member.toMap()));
        // Replaces the whole stored object; an empty list therefore clears the recent results.
        settings()->setJsonObject(QStringLiteral("search~lastResults"), object);
    }

    // The contacts the search view's manager counts as shown.
    Q_INVOKABLE QVariantMap viewPortEntries() const
    {
        QVariantMap result;
        // Held in a local constant so that both iterators of the loop belong to the same
        // container.
        const auto entries = search()->viewPortManager()->entries();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            result.insert(it.key(), it.value());
        return result;
    }

    Q_INVOKABLE void setDarkTheme(bool dark)
    {
        m_client.get<ui::VesmorTheme>()->setTheme(dark ? ui::VesmorTheme::Dark : ui::VesmorTheme::Light);
    }
    Q_INVOKABLE QStringList toastTexts() const
    {
        return vxtest::toastMessages(m_client.get<ui::ToastController>().data());
    }
    // Goes through the account's clearData signal and not through the toast controller, so
    // everything else connected to that signal reacts as well.
    Q_INVOKABLE void clearToasts() { emit account()->clearData(); }

    Q_INVOKABLE QString outputDir() const
    {
        // With VX_TEST_BINARY_DIR set to /build this gives /build/screenshots. The temporary
        // directory is used when the variable is unset, not when it is set but empty.
        const QString dir =
                qEnvironmentVariable("VX_TEST_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
        // Creates missing parent directories too and does no harm when the directory is already
        // there.
        QDir().mkpath(dir);
        return dir;
    }
    Q_INVOKABLE bool fileExists(const QString &path) const { return QFileInfo::exists(path); }

private:
    // The four accessors below return borrowed pointers that the client keeps. They are of use
    // just between a successful start and cleanupTestCase().
    data::Account *account() const { return m_client.account(); }
    service::SettingsStore *settings() const { return m_client.get<service::SettingsStore>().data(); }
    PhonebookController *phonebooks() const { return m_client.get<PhonebookController>().data(); }
    ui::SearchController *search() const { return m_client.get<ui::SearchController>().data(); }

    // Declared first and therefore destroyed last, after the property maps that QML was given.
    vxtest::ClientFixture m_client;
    QQmlPropertyMap m_announcements;
    QQmlPropertyMap m_rosterStyle;
    QQmlPropertyMap m_platform;
    // Both openers are null until applicationAvailable() creates them, and belong to the client's
    // registry afterwards.
    ConversationOpener *m_conversations = nullptr;
    MessengerOpener *m_messenger = nullptr;
    // Kept over the whole run, so a test should compare against the length it found at its start.
    QStringList m_openedUrls;
    // Shared by the helpers that add contacts, messages and messenger entries. It just counts up,
    // which keeps their ids distinct across tests.
    int m_next = 0;
};

// Generates main() and creates the Setup object there. The moc include has to follow because the
// Q_OBJECT classes are defined in this source file and not in a header.
QUICK_TEST_MAIN_WITH_SETUP(tst_phonebookviews, Setup)
#include "tst_phonebookviews.moc"
