#pragma once

// The notification controller on a real client database with the services it
// looks up. The services that would pull in the connection layer are
// registered without their own start-up; the test drives the signals they
// would emit, and the server's group-call frames through the connection
// service's real listener.

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "../uifixture.h"
#include "desktop-app/clientnotificationareas.h"
#include "service/calls/phonecallservice.h"
#include "service/connection/websocketconnectiontransport.h"
#include "service/connectionservice.h"
#include "service/filetransferservice.h"
#include "service/journal/journalservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/store/whatsappstore.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/chat/chatcontroller.h"
#include "ui/desktop/systemtraycontroller.h"
#include "ui/fax/faxcontroller.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/notifications/notificationcontroller.h"

namespace vxtest {

class HeadlessConnectionService : public service::ConnectionService
{
public:
    using service::ConnectionService::ConnectionService;
    void initialize() override { service::AbstractService::initialize(); }
};

class NotificationFixture
{
public:
    explicit NotificationFixture(const QString &userDir) : ui(userDir)
    {
        auto *transport = new service::WebSocketConnectionTransport(ui.registry);
        ui.add(static_cast<service::ConnectionService *>(new HeadlessConnectionService(transport)), 90);
        ui.add(static_cast<service::JournalService *>(new Headless<service::JournalService>()), 100);
        ui.add(static_cast<service::WhatsappService *>(new Headless<service::WhatsappService>()), 100);
        ui.add(static_cast<service::PhonecallService *>(new Headless<service::PhonecallService>()), 100);
        ui.add(static_cast<::ui::FaxController *>(new Headless<::ui::FaxController>()), 100);
        ui.add(static_cast<::ui::PDFWatcherController *>(new Headless<::ui::PDFWatcherController>()), 100);
        // The messenger controller with its own set-up: whether the user reads
        // a conversation is its answer.
        ui.add(static_cast<service::store::WhatsappStore *>(new Headless<service::store::WhatsappStore>()), 100);
        ui.add(static_cast<service::FileTransferService *>(new Headless<service::FileTransferService>()), 100);
        ui.add(static_cast<::ui::WhatsappController *>(new vxtest::HeadlessController<::ui::WhatsappController>()),
               100);
        ui.add(static_cast<::ui::DesktopAudioController *>(new Headless<::ui::DesktopAudioController>()), 100);
        ui.add(static_cast<::ui::PhonecallListController *>(new Headless<::ui::PhonecallListController>()), 100);
        ui.add(static_cast<::ui::ChatController *>(new Headless<::ui::ChatController>()), 100);
        ui.add(new ::ui::SystemTrayController(), 100);
        ui.add(new ClientNotificationAreas(), 85);
        controller = ui.add(new ::ui::NotificationController(), 100);
    }

    void start()
    {
        ui.start();
        // The tone player belongs to the audio tests; these tests hear no tone.
        controller->setMessagetoneEnabled(false);
    }

    QSharedPointer<service::SettingsStore> settings() const { return ui.settings(); }
    data::Account *account() const { return ui.account(); }

    UiFixture ui;
    ::ui::NotificationController *controller = nullptr;
};

} // namespace vxtest
