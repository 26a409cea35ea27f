/*
 * Builds the program's common services, stores and controllers and hands them to one registry,
 * which runs them from then on. The place in the table decides when a constructor runs; the number
 * decides when the object starts, lower numbers first, and the stop runs the other way round.
 * Nothing is initialized while the table runs: KxApplication first adds the desktop's own objects
 * to the same registry and then calls its initialize(). Both sets share one scale of numbers, so a
 * number changed here also moves an object against those.
 */
#include "compositionroot.h"

#include <QMetaType>

#include "data/connection/transportstates.h"
#include "service/audio/voicemailservice.h"
#include "service/auth/oauthservice.h"
#include "service/auth/proxyservice.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/pickupservice.h"
#include "service/calls/recordingservice.h"
#include "service/chat/chatservice.h"
#include "service/chat/groupservice.h"
#include "service/connection/transportstatemachine.h"
#include "service/contacts/contactservice.h"
#include "service/eventservice.h"
#include "service/filetransferservice.h"
#include "service/identityservice.h"
#include "service/journal/journalservice.h"
#include "service/journal/labelservice.h"
#include "service/journal/noteservice.h"
#include "service/linekeys/blfsetservice.h"
#include "service/linekeys/doorbellservice.h"
#include "service/linekeys/extensionswitchservice.h"
#include "service/messenger/whatsappservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/phonebooks/resolveservice.h"
#include "service/platformservice.h"
#include "service/profiles/profileservice.h"
#include "service/provider/chatsearchprovider.h"
#include "service/provider/contactssearchprovider.h"
#include "service/provider/journalsearchprovider.h"
#include "service/provider/phonebooksearchprovider.h"
#include "service/provider/vesmorphonebooksearchprovider.h"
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
#include "service/telephony/followmeservice.h"
#include "service/telephony/locationsservice.h"
#include "service/telephony/outboundservice.h"
#include "service/toastservice.h"
#include "service/video/bowserservice.h"
#include "softphone/deviceservice.h"
#include "softphone/kxsoftphone.h"
#include "softphone/remotecontrol.h"
#include "ui/actions/actionscontroller.h"
#include "ui/audio/vxaudioplayer.h"
#include "ui/auth/logincontroller.h"
#include "ui/auth/proxycontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/calls/softphonecontroller.h"
#include "ui/chat/chatcontroller.h"
#include "ui/clientcontroller.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/desktop/announcementcontroller.h"
#include "ui/desktop/pairdevicecontroller.h"
#include "ui/desktop/supportinformationcontroller.h"
#include "ui/fax/faxcontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/linekeys/blfsetcontroller.h"
#include "ui/log/loggingcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/phonebooks/phonebookcontroller.h"
#include "ui/phonebooks/searchcontroller.h"
#include "ui/platformcontroller.h"
#include "ui/profiles/profilecontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/telephony/devicecontroller.h"
#include "ui/telephony/followmecontroller.h"
#include "ui/telephony/locationscontroller.h"
#include "ui/telephony/outboundrulecontroller.h"
#include "ui/telephony/redirectioncontroller.h"
#include "ui/textconverter.h"
#include "ui/toastcontroller.h"
#include "ui/uiloader.h"
#include "ui/uirequestcontroller.h"
#include "ui/vesmortheme.h"
#include "ui/video/mediastreamcontroller.h"
#include "ui/video/videoformcontroller.h"

namespace {

// T has to be named by the caller, as no argument would let the compiler deduce it, and it needs a
// constructor that takes no arguments. An object that needs one, such as the connection service
// with its transport, is added in KxApplication::createDesktopServices() instead.
template<typename T> void create(service::Registry *registry, int priority)
{
    // No pointer is kept here and nothing here deletes the object: from add() on it is reached
    // through the registry, by its type.
    auto *object = new T();
    // Set before add(), so that the registry never holds an object without its number.
    object->setPriority(priority);
    registry->add(object);
}

} // namespace

// Runs before the registry's initialize(). The constructors run one after the other, line by line,
// so a constructor that looked into the registry would find just the objects of the lines above
// it. Work that needs other objects belongs in initialize().
void createServices(service::Registry *registry)
{
    // Makes the type known to Qt's meta-type system at run time, which a signal argument needs to
    // be copied into a queued call. It comes first, so the type is known before any object of the
    // table exists.
    qRegisterMetaType<data::transportstates::Failed>();

    // Creation order; the priority alone orders configure, initialize and stop.
    create<service::SettingsStore>(registry, 10);
    // At 15 the store starts after the settings (10) and ends before them. The settings hold the
    // user directory's lock, so the database must be closed by the time they go.
    create<service::StoreService>(registry, 15);
    create<ui::UILoader>(registry, 20);
    // Here the controller (21) starts ahead of its service (22), the reverse of the proxy pair
    // below, where the service has 60 and the controller 70.
    create<ui::ToastController>(registry, 21);
    create<service::ToastService>(registry, 22);
    create<ui::log::LoggingController>(registry, 25);
    create<service::PlatformService>(registry, 50);
    create<service::ProxyService>(registry, 60);
    create<ui::ProxyController>(registry, 70);
    // Three objects share 80. The numbers set no order among equals, so none of the three may
    // count on another one being ready; such a need calls for different numbers.
    create<service::PrivatePhonebookService>(registry, 80);
    create<service::GlobalPhonebookService>(registry, 80);
    create<ui::ClientController>(registry, 80);
    create<ui::PlatformController>(registry, 90);
    create<service::ResolveService>(registry, 95);
    // At 99 these two services start just before the block of 100, and so before the stores listed
    // next, WhatsappStore and JournalStore among them.
    create<service::WhatsappService>(registry, 99);
    create<service::JournalService>(registry, 99);
    create<service::store::ChatMessageStore>(registry, 100);
    create<service::store::JournalStore>(registry, 100);
    create<service::store::ExtensionSwitchStore>(registry, 100);
    create<service::store::RosterStore>(registry, 100);
    create<service::store::RoleStore>(registry, 100);
    create<service::store::WhatsappStore>(registry, 100);
    create<service::store::NoteStore>(registry, 100);
    // Shows that the place in the table is not the start order: created after the stores, it
    // starts before them, as 85 is below 100. It also precedes the connection service, which the
    // desktop set-up adds at 90.
    create<service::TransportStateMachine>(registry, 85);
    create<vx::RemoteControl>(registry, 100);
    // Starts at 95, ahead of the RemoteControl created one line earlier at 100.
    create<vx::KxSoftphone>(registry, 95);
    create<service::OAuthService>(registry, 100);
    create<ui::SoftphoneController>(registry, 100);
    create<service::ChatService>(registry, 100);
    create<service::EventService>(registry, 100);
    create<service::ContactService>(registry, 100);
    create<service::IdentityService>(registry, 100);
    create<service::TeamService>(registry, 100);
    create<service::LocationsService>(registry, 100);
    create<ui::LocationsController>(registry, 100);
    create<ui::LoginController>(registry, 100);
    create<ui::JournalController>(registry, 100);
    create<ui::ChatController>(registry, 100);
    create<ui::PhonecallListController>(registry, 100);
    // The one class of this table that lives in the global namespace, hence no prefix.
    create<PhonebookController>(registry, 100);
    create<ui::RedirectionController>(registry, 100);
    create<ui::UIRequestController>(registry, 100);
    create<service::FollowMeService>(registry, 100);
    create<service::PickupService>(registry, 100);
    create<service::PhonecallService>(registry, 100);
    create<ui::PairDeviceController>(registry, 100);
    create<ui::SearchController>(registry, 100);
    create<service::provider::ChatSearchProvider>(registry, 100);
    create<service::provider::JournalSearchProvider>(registry, 100);
    create<service::provider::ContactsSearchProvider>(registry, 100);
    create<service::provider::VesmorPhonebookSearchProvider>(registry, 100);
    create<service::provider::PhonebookSearchProvider>(registry, 100);
    create<ui::VesmorTheme>(registry, 100);
    create<ui::OutboundRuleController>(registry, 100);
    create<ui::FaxController>(registry, 100);
    // With 90 it is ready before the objects of 100 around it, and before the softphone and
    // ResolveService at 95.
    create<ui::TextConverter>(registry, 90);
    create<service::LabelService>(registry, 100);
    create<service::FileTransferService>(registry, 100);
    create<service::RecordingService>(registry, 100);
    create<service::VoicemailService>(registry, 100);
    create<ui::MainFormController>(registry, 100);
    create<ui::VideoFormController>(registry, 100);
    create<ui::ActionsController>(registry, 100);
    create<ui::DeviceController>(registry, 100);
    create<ui::VxAudioPlayer>(registry, 100);
    create<ui::mediastream::MediaStreamController>(registry, 100);
    create<service::DeviceService>(registry, 100);
    create<service::GroupService>(registry, 100);
    create<service::ExtensionSwitchService>(registry, 100);
    create<ui::BlfSetController>(registry, 100);
    create<service::BlfSetService>(registry, 100);
    create<service::DoorbellService>(registry, 100);
    create<ui::AnnouncementController>(registry, 100);
    create<ui::SupportInformationController>(registry, 100);
    // A controller and its service at the same number, as with many pairs here: neither can rely
    // on the other having been initialized first.
    create<ui::ProfileController>(registry, 100);
    create<service::ProfileService>(registry, 100);
    create<ui::FollowMeController>(registry, 100);
    create<service::BowserService>(registry, 100);
    create<service::OutboundService>(registry, 100);
    create<ui::WhatsappController>(registry, 100);
    create<service::NoteService>(registry, 100);
    // The last two start after every object at 100, TeamService and ContactService included. Of
    // the desktop's additions just the shortcut controller, at 130, comes later still.
    create<ui::RosterController>(registry, 120);
    create<ui::TeamController>(registry, 120);
}
