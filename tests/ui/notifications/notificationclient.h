#pragma once

// A client signed in to the test server with the notification controller and
// the real services its events come from: chat and contacts (the demo
// contact list, the roster filled from its store as the roster controller
// does, the names of Maria and Tom subscribed), calls from channel events on
// the user's soft phone, the journal and the media controller. Views are
// not loaded; the notification windows are.

#include <QCoreApplication>
#include <QDateTime>

#include <functional>

#include "../../service/connection/clientfixture.h"
#include "../../support/headless.h"
#include "data/call/phonecalllist.h"
#include "data/rosterlist.h"
#include "data/telephony/devicelist.h"
#include "desktop-app/clientnotificationareas.h"
#include "event.pb.h"
#include "message.pb.h"
#include "proto/timestamps.h"
#include "service/calls/phonecallservice.h"
#include "service/contacts/contactservice.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/store/journalstore.h"
#include "service/store/rolestore.h"
#include "service/store/rosterstore.h"
#include "service/store/whatsappstore.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/chat/chatcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/desktop/systemtraycontroller.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/notifications/notificationcontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "ui/video/mediastreamcontroller.h"

namespace vxtest {

class NotificationClient
{
public:
    static QString me() { return QStringLiteral("users/user-42"); }
    static QString maria() { return QStringLiteral("users/user-7"); }
    static QString tom() { return QStringLiteral("users/user-8"); }

    // An incoming call's channel event on the soft phone.
    static vx::proto::message::ServerMessage channelEvent(quint64 id, const char *type)
    {
        vx::proto::message::ServerMessage msg;
        auto *event = msg.mutable_channelevent();
        event->set_phonecallid(id);
        event->set_eventtype(type);
        event->set_eventid(QStringLiteral("SIP/soft-%1").arg(id).toStdString());
        event->set_chain(QStringLiteral("chain-%1").arg(id).toStdString());
        event->set_device("soft");
        event->set_username("alice");
        event->set_sourcenumber("0301234567");
        event->set_targetnumber("242");
        *event->mutable_busysince() = vx::proto::timestampFromMSecs(QDateTime::currentMSecsSinceEpoch());
        return msg;
    }

    // A live chat text with the next event name.
    vx::proto::event::Event chatText(const QString &source, const QString &target, const QString &text)
    {
        vx::proto::event::Event event = nextEvent(source, target);
        event.mutable_payload()->mutable_chat_textmessage()->set_message(text.toStdString());
        return event;
    }

    // A live journal entry of a call from number that nobody answered.
    vx::proto::event::Event missedCall(const QString &number)
    {
        vx::proto::event::Event event = nextEvent(QStringLiteral("tel-%1/number").arg(number), me());
        auto *entry = event.mutable_payload()->mutable_call_journalentry();
        entry->set_inbound(true);
        entry->set_result(vx::proto::call::RESULT_NOANSWER);
        entry->set_number(number.toStdString());
        entry->set_annotatable(true);
        return event;
    }

    // The events in one frame.
    void push(const QList<vx::proto::event::Event> &events)
    {
        vx::proto::message::ServerMessage live;
        for (const auto &event : events)
            *live.mutable_eventsevent()->add_events() = event;
        client.server.push(live);
    }

    // Signs in and waits for the contacts, the names and the soft phone;
    // false with the reason in error. handler answers the server's requests
    // first (may be empty).
    bool start(QString *error, const TestServer::Handler &handler = {})
    {
        const QString seed = qEnvironmentVariable("VX_TEST_SOURCE_DIR") + QStringLiteral("/scripts/demo-contacts.json");
        if (!client.server.loadContacts(seed, error))
            return false;
        vx::proto::legacy::Phonedevice soft;
        soft.set_id(1);
        soft.set_name("soft");
        soft.set_caption("Softphone");
        soft.set_type("Integrated Softphone");
        for (const char *capability : {"dial", "offhook", "hold", "transfer", "conference", "dtmf"})
            soft.add_capabilities(capability);
        client.server.setUserDevices({soft});
        if (handler)
            client.server.setHandler(handler);
        const bool started = client.start([this] {
            add(new ui::UILoader(), 20);
            add(new ui::ToastController(), 21);
            add(new service::store::RoleStore(), 100);
            add(new service::PhonecallService(), 100);
            add(new ui::TextConverter(), 90);
            add(new ui::VesmorTheme(), 100);
            auto *contacts = add(new service::ContactService(), 100);
            QObject::connect(contacts, &service::ContactService::contactsInitialized, contacts,
                             [this] { m_contactsInitialized = true; });
            add(new ui::mediastream::MediaStreamController(), 100);
            add(new service::store::JournalStore(), 100);
            add(new service::store::WhatsappStore(), 100);
            add(new service::LabelService(), 100);
            add(new service::JournalService(), 99);
            addHeadless<ui::ClientController>(80);
            addHeadless<ui::MainFormController>(100);
            addHeadless<service::WhatsappService>(99);
            addHeadless<ui::ChatController>(100);
            addHeadless<ui::JournalController>(100);
            addHeadless<ui::WhatsappController>(100);
            addHeadless<ui::SystemTrayController>(100);
            addHeadless<ui::DesktopAudioController>(100);
            addHeadless<ui::RosterController>(120);
            addHeadless<ui::PhonecallListController>(100);
            addHeadless<ui::PDFWatcherController>(100);
            add(new ClientNotificationAreas(), 85);
            controller = add(new ui::NotificationController(), 100);
        });
        if (!started) {
            *error = QStringLiteral("the client did not start");
            return false;
        }
        if (!QTest::qWaitFor([&] { return m_contactsInitialized && client.isOnline(); }, 60000)) {
            *error = QStringLiteral("no contact list or not online");
            return false;
        }
        if (client.account()->name() != me()) {
            *error = QStringLiteral("signed in as ") + client.account()->name();
            return false;
        }
        // The roster controller fills the roster from its store in the
        // program; it runs headless here. The names come with the contacts'
        // records, which follow a subscription as the roster's views make one.
        data::roster::RosterList *roster = client.account()->roster();
        roster->initialize(client.get<service::store::RosterStore>()->loadRosterItems());
        const data::RosterItemPtr named = roster->find(maria());
        if (!named) {
            *error = QStringLiteral("no roster entry for ") + maria();
            return false;
        }
        client.get<service::ContactService>()->subscribeContacts(1, {maria(), tom()});
        if (!QTest::qWaitFor([&] { return named->fullName() == QLatin1String("Maria Jensen"); }, 30000)) {
            *error = QStringLiteral("the contact records did not come");
            return false;
        }
        data::DeviceList *devices = client.account()->devices();
        if (!QTest::qWaitFor([&] { return devices->findDevice(QStringLiteral("soft")) != nullptr; }, 30000)) {
            *error = QStringLiteral("no soft phone");
            return false;
        }
        devices->selectDevice(QStringLiteral("soft"));
        client.account()->calls()->setCallWaitingEnabled(true);
        controller->setMessagetoneEnabled(false);
        return controller->isActive();
    }

    ClientFixture client;
    ui::NotificationController *controller = nullptr;

private:
    template<class T> T *add(T *service, int priority)
    {
        service->setPriority(priority);
        client.registry->add(service);
        return service;
    }

    template<class T> void addHeadless(int priority) { add(static_cast<T *>(new Headless<T>()), priority); }

    vx::proto::event::Event nextEvent(const QString &source, const QString &target)
    {
        vx::proto::event::Event event;
        event.set_name(QStringLiteral("events/event-%1").arg(++m_next).toStdString());
        event.set_source(source.toStdString());
        event.set_target(target.toStdString());
        *event.mutable_update_time() = vx::proto::timestampFromMSecs(QDateTime::currentMSecsSinceEpoch());
        return event;
    }

    quint64 m_next = 1000;
    bool m_contactsInitialized = false;
};

} // namespace vxtest
