/*
 * Makes the program's C++ classes, enums and value wrappers known to QML and to Qt's meta-type
 * system. registerQmlTypes() is one straight run of registrations; the small templates above it
 * pair each kind of type with the extra meta types it needs, and the string helpers build the
 * error text a view gets when it tries to create a type it may not. The registrations are global
 * to the process and must be done before an engine loads a document that imports one of these
 * modules, because imports and type names are resolved at load.
 */
#include "qmltypes.h"

#include <QQmlEngine>
#include <QQmlListProperty>

#include "data/account.h"
#include "data/actions/actioniconlist.h"
#include "data/actions/appaction.h"
#include "data/actions/urlaction.h"
#include "data/audio/audioentry.h"
#include "data/audio/voicemailentry.h"
#include "data/call/phonecall.h"
#include "data/call/phonecallchain.h"
#include "data/call/phonecalllist.h"
#include "data/call/phonecallrecord.h"
#include "data/call/pickupentry.h"
#include "data/call/recordevent.h"
#include "data/chat/chatmessage.h"
#include "data/chat/conversation.h"
#include "data/chat/filetransfer.h"
#include "data/chat/filetransferlist.h"
#include "data/chat/group.h"
#include "data/chat/groupparticipant.h"
#include "data/chat/mediaproxymodel.h"
#include "data/chat/participantlistmodel.h"
#include "data/chat/participantlistproxymodel.h"
#include "data/contact.h"
#include "data/contacts/aiagent.h"
#include "data/contacts/clientstate.h"
#include "data/contacts/guest.h"
#include "data/journal/journalannotation.h"
#include "data/journal/journalentry.h"
#include "data/journal/journalfiltermodel.h"
#include "data/journal/sqljournal.h"
#include "data/journal/teamsqljournal.h"
#include "data/label.h"
#include "data/linekeys/blfset.h"
#include "data/linekeys/doorbell.h"
#include "data/linekeys/extensionswitch.h"
#include "data/linekeys/keydefinition.h"
#include "data/messenger/whatsappentry.h"
#include "data/messenger/whatsapptemplate.h"
#include "data/phonebookentry.h"
#include "data/phonebooks/phonebook.h"
#include "data/phonebooks/phonebooklistmodel.h"
#include "data/phonebooks/searchresult.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "data/phonestate.h"
#include "data/profiles/abstractprofileaction.h"
#include "data/profiles/profile.h"
#include "data/profiles/profiletimetrigger.h"
#include "data/profiles/statuslists.h"
#include "data/rosteritem.h"
#include "data/rosterlist.h"
#include "data/rosteruser.h"
#include "data/teams/teamcallwaiting.h"
#include "data/teams/teamentry.h"
#include "data/teams/teammembers.h"
#include "data/teams/teampresence.h"
#include "data/teams/teamwaitingcalls.h"
#include "data/telephony/device.h"
#include "data/telephony/devicelistmodel.h"
#include "data/telephony/dynamiclocation.h"
#include "data/telephony/outboundrulelist.h"
#include "data/toast.h"
#include "ui/calls/phonecalllistproxymodel.h"
#include "ui/chat/assignuserlistmodel.h"
#include "ui/contacts/rosterproxymodel.h"
#include "ui/journal/journalcontroller.h"
#include "ui/phonebooks/assignlabellistmodel.h"
#include "ui/phonebooks/phonebookfilterresultlist.h"
#include "ui/phonebooks/searchcontroller.h"
#include "ui/qmlproxyhelper.h"
#include "ui/teams/teamdetailsproxymodel.h"
#include "ui/toastproxymodel.h"
#include "util/ui/callback.h"

namespace ui {

namespace {

// Every QML name here is registered as version 1.0, either through the templates or directly. With
// a higher major version, a view that imports a module as 1.0 would no longer find it.
constexpr int kMajor = 1;
constexpr int kMinor = 0;

// Lets a property of type QQmlListProperty<T> be recognised by the meta-type system. Some classes
// pass through here more than once because they have several QML names; registering the same type
// again just yields the id it already has.
template<typename T> void objectList()
{
    qRegisterMetaType<QQmlListProperty<T>>();
}

// T must be a QObject with a default constructor, since QML builds the object without arguments
// when a view writes the element. A T without one does not compile here and belongs in
// uncreatable().
template<typename T> void creatable(const char *uri, const char *name)
{
    qmlRegisterType<T>(uri, kMajor, kMinor, name);
    objectList<T>();
}

// The name still works in QML for reading enum values and for typing properties; only writing it
// as an element fails, with reason as the error. No constructor of T is needed, so abstract
// classes and classes that take constructor arguments can be registered this way.
template<typename T> void uncreatable(const char *uri, const char *name, const QString &reason)
{
    qmlRegisterUncreatableType<T>(uri, kMajor, kMinor, name, reason);
    objectList<T>();
}

// The most common no-creation texts frame the QML name.
QString notPossible(const char *name)
{
    // For "Label" this gives "It's not possible to create Label instance from QML". The name is
    // read as Latin-1, which suits the plain ASCII names passed below.
    return QStringLiteral("It's not possible to create %1 instance from QML").arg(QLatin1String(name));
}

QString notPossibleInstanceOf(const char *name)
{
    return QStringLiteral("It's not possible to create instance of %1").arg(QLatin1String(name));
}

// The end is appended as it stands, so a caller's text must bring its own leading space:
// "Phonecall" with " instance" gives "Can't create Phonecall instance", while "Account" alone
// gives "Can't create Account from QML".
QString cantCreate(const char *name, const char *end = " from QML")
{
    // Both parts go into one arg() call, which replaces the two markers in a single pass; a
    // percent sign inside the name would not be taken for a marker.
    return QStringLiteral("Can't create %1%2").arg(QLatin1String(name), QLatin1String(end));
}

// Value wrappers travel by value in properties and signals; QML reads their
// one property item.
template<typename T> void valueType()
{
    // T is copied whenever it goes through a QVariant or a queued signal, so it needs to be
    // default-constructible and copyable.
    qRegisterMetaType<T>();
    // The list is a meta type of its own, apart from its element, and is what a signal or property
    // carrying several wrappers needs.
    qRegisterMetaType<QList<T>>();
}

} // namespace

// Module URIs are "net.vesmor." and the QML name with a lower-case first
// letter unless a registration below says otherwise. The order is the one
// views and signals have always met; types of the other areas that have no
// place in it follow the type they serve.
//
// The DATEV integration state ("net.vesmor.DatevIntegrationState") is not
// registered: the DATEV integration does not exist on Linux, and no view of
// this build uses its enum.
void registerQmlTypes()
{
    // The engine calls the lambda when a view first uses the singleton and then owns the returned
    // object, which is why it is created without a parent and not deleted here. Each engine gets
    // its own helper; that does no harm, as the helper holds no state.
    qmlRegisterSingletonType<util::QmlProxyHelper>(
            "net.vesmor.qmlProxy", kMajor, kMinor, "QmlProxyHelper",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new util::QmlProxyHelper(); });
    // Registered for its enums: a view writes StoreState and then the value's name. Both names in
    // this module lead to the same class and so show the same enums; the name StoreState only
    // makes the use in a view easier to read.
    uncreatable<data::Account>("net.vesmor.account", "StoreState", QStringLiteral("This is an enum"));
    uncreatable<data::Account>("net.vesmor.account", "Account", cantCreate("Account"));
    creatable<TeamDetailsProxyModel>("net.vesmor.teamDetailsProxyModel", "TeamDetailsProxyModel");

    // This URI is the bare type name, without the usual prefix. Import lines must match it
    // exactly, so bringing it in line with the others would break the views that use it.
    uncreatable<data::AbstractPhonebook>("AbstractPhonebook", "AbstractPhonebook", cantCreate("AbstractPhonebook"));
    // Adds the spelling without the namespace as an alias, so that a lookup by the name
    // "AbstractPhonebook*" finds data::AbstractPhonebook *. The string is matched as text and the
    // compiler does not check it against the type.
    qRegisterMetaType<data::AbstractPhonebook *>("AbstractPhonebook*");
    creatable<data::PhonebookList>("net.vesmor.phonebooklist", "PhonebookList");
    uncreatable<data::VesmorPhonebookListModel>("net.vesmor.vesmorPhonebookListModel", "VesmorPhonebookListModel",
                                                QStringLiteral("Cannot create VesmorPhonebookListModel from QML"));
    // Shared by the two entry classes below, which also share one module, so a single import gives
    // a view both names.
    const QString entryReason = QStringLiteral("Use a phonebook to obtain an instance of PhonebookEntry");
    uncreatable<data::PhonebookEntry>("net.vesmor.phonebookEntry", "PhonebookEntry", entryReason);
    uncreatable<data::VesmorPhonebookEntry>("net.vesmor.phonebookEntry", "VesmorPhonebookEntry", entryReason);
    valueType<data::PhonebookEntryQmlProxy>();

    // Named without construction: QML knows the type but cannot make one.
    qmlRegisterType<data::Contact>("net.vesmor.contact", kMajor, kMinor, "Contact");
    // creatable() and uncreatable() do this on their own; the direct registration above does not,
    // so the list type is added by hand.
    objectList<data::Contact>();
    // The result type of all the toContactQmlProxy() overloads in QmlProxyHelper. An invokable
    // method can hand its result to QML only if the meta-type system knows the return type.
    valueType<data::ContactQmlProxy>();
    uncreatable<data::AbstractPhonebookListModel>("net.vesmor.abstractPhonebookListModel", "AbstractPhonebookListModel",
                                                  notPossible("AbstractPhonebookListModel"));
    uncreatable<PhonebookFilterResultList>("net.vesmor.phonebookFilterResultList", "PhonebookFilterResultList",
                                           notPossible("PhonebookFilterResultList"));
    uncreatable<data::DeviceListModel>("net.vesmor.deviceListModel", "DeviceListModel", notPossible("DeviceListModel"));

    uncreatable<data::Label>("net.vesmor.label", "Label", notPossible("Label"));
    uncreatable<data::LabelListModel>("net.vesmor.labelListModel", "LabelListModel", notPossible("LabelListModel"));
    valueType<data::LabelQmlProxy>();
    // The alias leaves out the data namespace. Other enums below are registered under their full
    // name, so a new signal or property should be checked against the exact spelling used here.
    qRegisterMetaType<data::Label::Source>("Label::Source");

    uncreatable<AssignLabel>("net.vesmor.assignLabel", "AssignLabel",
                             QStringLiteral("Please use AssignLabelListModel to work with AssignLabels"));
    valueType<AssignLabelQmlProxy>();
    // The list model can be created in a view, but its single entries cannot: as the text for
    // AssignLabel says, they are reached through the model. AssignUser and its model are split in
    // the same way.
    creatable<AssignLabelListModel>("net.vesmor.assignLabelListModel", "AssignLabelListModel");
    uncreatable<AssignUser>("net.vesmor.assignUser", "AssignUser",
                            QStringLiteral("Please use AssignUserListModel to work with AssignUsers"));
    valueType<AssignUserQmlProxy>();
    creatable<AssignUserListModel>("net.vesmor.assignUserListModel", "AssignUserListModel");
    // The participant list a group hands to reset().
    qRegisterMetaType<data::ParticipantListModel *>();

    uncreatable<data::JournalEntry>("net.vesmor.journalEntry", "JournalEntry", notPossible("JournalEntry"));
    valueType<data::JournalEntryQmlProxy>();
    // These three enums keep their full C++ names. Registered as meta types, they can be arguments
    // of queued signals and values in a QVariant; the enum names that views write come from the
    // QML registration of JournalEntry.
    qRegisterMetaType<data::JournalEntry::JournalType>("data::JournalEntry::JournalType");
    qRegisterMetaType<data::JournalEntry::SourceType>("data::JournalEntry::SourceType");
    qRegisterMetaType<data::JournalEntry::ResultDetails>("data::JournalEntry::ResultDetails");
    // One class under two names in two modules: NoteSymbol is there for the enum of that name,
    // JournalAnnotation further down for the object itself.
    uncreatable<data::JournalAnnotation>("net.vesmor.noteSymbol", "NoteSymbol",
                                         cantCreate("NoteSymbol", " instance from QML"));
    valueType<data::JournalAnnotationQmlProxy>();
    qRegisterMetaType<data::JournalAnnotation::NoteSymbol>("data::JournalAnnotation::NoteSymbol");
    uncreatable<data::JournalAnnotation>("net.vesmor.journalAnnotation", "JournalAnnotation",
                                         notPossible("JournalAnnotation"));
    // The journal controller's enum scope: JournalMode.Calls, JournalMode.Messages.
    uncreatable<JournalController>("net.vesmor.journalMode", "JournalMode", cantCreate("JournalMode"));
    qRegisterMetaType<JournalController::JournalMode>("ui::JournalController::JournalMode");
    uncreatable<data::WhatsappEntry>("net.vesmor.whatsappEntry", "WhatsappEntry", notPossible("WhatsappEntry"));
    valueType<data::WhatsappEntryQmlProxy>();
    // The shared pointer type and its list each get an alias without the namespace. The alias of
    // the element does not carry over to the list, so the list's spelling has to be given
    // separately.
    qRegisterMetaType<data::WhatsappEntryPtr>("WhatsappEntryPtr");
    qRegisterMetaType<QList<data::WhatsappEntryPtr>>("QList<WhatsappEntryPtr>");
    // The template dialog reads templates and their placeholders through
    // these wrappers.
    valueType<data::WhatsappTemplateQmlProxy>();
    valueType<data::WhatsappTemplatePlaceholderQmlProxy>();
    // Only the pointer is made known, without a QML name: a view can use a model it is given
    // through a property but cannot name the type.
    qRegisterMetaType<data::WhatsappTemplatePlaceholderListModel *>();
    // data::ui is a different namespace from the ui this function lives in. Names without a
    // prefix, such as ToastProxyModel below, are looked up in the enclosing ui first.
    uncreatable<data::ui::SqlJournal>("net.vesmor.sqlJournal", "SqlJournal", notPossible("SqlJournal"));
    uncreatable<data::ui::TeamSqlJournal>("net.vesmor.teamSqlJournal", "TeamSqlJournal", notPossible("TeamSqlJournal"));
    uncreatable<data::ui::JournalFilterModel>("net.vesmor.journalFilterModel", "JournalFilterModel",
                                              notPossible("JournalFilterModel"));

    uncreatable<ToastProxyModel>("net.vesmor.toastProxyModel", "ToastProxyModel", notPossible("ToastProxyModel"));
    uncreatable<PhonecallListProxyModel>("net.vesmor.phonecallListProxyModel", "PhonecallListProxyModel",
                                         notPossible("PhonecallListProxyModel"));
    uncreatable<data::ParticipantListProxyModel>("net.vesmor.participantListProxyModel", "ParticipantListProxyModel",
                                                 notPossible("ParticipantListProxyModel"));
    uncreatable<data::PhonecallChain>("net.vesmor.phonecallChain", "PhonecallChain", notPossible("PhonecallChain"));
    uncreatable<data::PhonecallRecord>("net.vesmor.phonecallRecord", "PhonecallRecord", notPossible("PhonecallRecord"));
    uncreatable<data::recording::RecordEvent>("net.vesmor.recordEvent", "RecordEvent", notPossible("RecordEvent"));
    uncreatable<data::recording::Record>("net.vesmor.record", "Record", notPossible("Record"));
    uncreatable<data::recording::Recordings>("net.vesmor.recordings", "Recordings", notPossible("Recordings"));
    uncreatable<data::FileTransfer>("net.vesmor.fileTransfer", "FileTransfer", notPossibleInstanceOf("FileTransfer"));
    uncreatable<data::FileTransferList>("net.vesmor.fileTransferList", "FileTransferList",
                                        notPossibleInstanceOf("FileTransferList"));
    qRegisterMetaType<util::FileTransferInfo>("FileTransferInfo");

    // Creatable because views supply the callback: slots such as
    // ProfileController::createProfile() take a pointer to one next to the profile.
    creatable<util::ui::Callback>("net.vesmor.callback", "Callback");
    uncreatable<data::call::PhonecallList>("net.vesmor.phonecallList", "PhonecallList",
                                           cantCreate("PhonecallList", " instance"));
    // Views import the call type under both names.
    uncreatable<data::call::Phonecall>("Phonecall", "Phonecall", cantCreate("Phonecall", " instance"));
    valueType<data::call::PhonecallQmlProxy>();
    // The second name for the same class. The value wrapper above is tied to the C++ type and not
    // to the module, so registering it once serves both imports.
    uncreatable<data::call::Phonecall>("net.vesmor.phonecall", "Phonecall", cantCreate("Phonecall", " instance"));
    uncreatable<data::Device>("net.vesmor.device", "Device", cantCreate("Device", " instance"));
    valueType<data::DeviceQmlProxy>();
    qRegisterMetaType<data::call::Phonecall::PhoneStateType>("data::call::Phonecall::PhoneStateType");
    creatable<data::ui::search::SearchResultProxyModel>("net.vesmor.searchResultProxyModel", "SearchResultProxyModel");
    uncreatable<data::ui::search::SearchResult>("net.vesmor.searchResult", "SearchResult",
                                                QStringLiteral("Can't create SearchResult Instance from QML"));
    // The alias drops only the leading data namespace and keeps ui::search, unlike the shorter
    // aliases for labels and toasts.
    qRegisterMetaType<data::ui::search::SearchResult::ResultType>("ui::search::SearchResult::ResultType");
    // The search controller appears here just as the scope of its filter enum, in the same way as
    // the journal controller does for JournalMode. The controller's own class name is not
    // registered in this module.
    uncreatable<ui::SearchController>("net.vesmor.searchFilterType", "FilterType", cantCreate("FilterType"));
    qRegisterMetaType<ui::SearchController::FilterType>("ui::SearchController::FilterType");
    uncreatable<ui::FilterComboModel>("net.vesmor.filterComboModel", "FilterComboModel",
                                      notPossible("FilterComboModel"));
    uncreatable<data::OutboundRule>("net.vesmor.outboundRule", "OutboundRule",
                                    cantCreate("OutboundRule", " instance from QML"));
    uncreatable<data::OutboundRuleList>("net.vesmor.outboundRuleList", "OutboundRuleList",
                                        cantCreate("OutboundRuleList", " instance from QML"));
    valueType<data::OutboundRuleQmlProxy>();

    uncreatable<data::ChatMessage>("net.vesmor.chatMessage", "ChatMessage", cantCreate("ChatMessage"));
    valueType<data::ChatMessageQmlProxy>();
    uncreatable<data::ui::MediaProxyModel>("net.vesmor.mediaProxyModel", "MediaProxyModel",
                                           notPossible("MediaProxyModel"));
    uncreatable<data::Conversation>("net.vesmor.conversation", "Conversation", cantCreate("Conversation"));

    uncreatable<data::ui::Toast>("net.vesmor.toast", "Toast",
                                 QStringLiteral("A toast can't be created from QML, use ToastController instead"));
    qRegisterMetaType<data::ui::Toast::ToastType>("Toast::ToastType");
    valueType<data::ui::ToastQmlProxy>();
    uncreatable<RosterProxyModel>("net.vesmor.rosterProxyModel", "RosterProxyModel", cantCreate("RosterProxyModel"));

    uncreatable<data::RosterUser>("net.vesmor.rosterUser", "RosterUser",
                                  cantCreate("RosterUser", " from QML, use account"));
    // Concrete kinds such as RosterUser and Group have registrations of their own; this one lets a
    // view type a property by the common base and read the base's enums.
    uncreatable<data::RosterItem>("net.vesmor.rosterItem", "RosterItem",
                                  QStringLiteral("RosterItem is an abstract class and not creatable"));
    // QmlProxyHelper returns this wrapper for groups, team entries, accounts and roster users, so
    // views can pass any of the four to a component that expects a roster item.
    valueType<data::RosterItemQmlProxy>();
    valueType<data::RosterUserQmlProxy>();
    uncreatable<data::PhoneState>("net.vesmor.phoneState", "PhoneState", notPossibleInstanceOf("PhoneState"));
    uncreatable<data::Guest>("net.vesmor.guest", "Guest", cantCreate("Guest", " from QML, use account"));
    uncreatable<data::AiAgent>("net.vesmor.aiagent", "AiAgent", cantCreate("AiAgent", " from QML, use account"));
    uncreatable<data::ClientState>("net.vesmor.clientState", "ClientState", notPossibleInstanceOf("ClientState"));
    valueType<data::ClientStateQmlProxy>();
    qRegisterMetaType<data::ClientState::ClientStateTypeEnum>("ClientState::ClientStateTypeEnum");
    uncreatable<data::roster::RosterList>("net.vesmor.rosterList", "RosterList", cantCreate("RosterList"));
    uncreatable<data::TeamEntry>("net.vesmor.teamEntry", "TeamEntry", notPossibleInstanceOf("TeamEntry"));
    valueType<data::TeamEntryQmlProxy>();
    uncreatable<data::TeamPresence>("net.vesmor.teamPresence", "TeamPresence", notPossibleInstanceOf("TeamPresence"));
    uncreatable<data::queue::TeamMembers>("net.vesmor.teamMembers", "TeamMembers",
                                          notPossibleInstanceOf("TeamMembers"));
    uncreatable<data::queue::TeamMember>("net.vesmor.teamMember", "TeamMember", notPossibleInstanceOf("TeamMember"));
    uncreatable<data::queue::TeamCallWaiting>("net.vesmor.teamCallWaiting", "TeamCallWaiting",
                                              notPossibleInstanceOf("TeamCallWaiting"));
    uncreatable<data::queue::TeamWaitingCalls>("net.vesmor.teamWaitingCalls", "TeamWaitingCalls",
                                               notPossibleInstanceOf("TeamWaitingCalls"));
    // The pointer alias is registered without a name string, so it is known by its C++ type only.
    // The QML name TeamCallWaiting above stands for the object, not for this handle.
    qRegisterMetaType<data::queue::TeamCallWaitingPtr>();
    uncreatable<data::Group>("net.vesmor.group", "Group", cantCreate("Group", " from QML, use account"));
    valueType<data::GroupQmlProxy>();
    uncreatable<data::GroupParticipant>("net.vesmor.groupParticipant", "GroupParticipant",
                                        cantCreate("GroupParticipant", " from QML, use account"));
    valueType<data::GroupParticipantQmlProxy>();
    // Adds the QML name to a class whose pointer was already registered as a meta type further up.
    // The two serve different lookups: the name is for imports and enums in views, the pointer
    // type for signal arguments.
    uncreatable<data::ParticipantListModel>("net.vesmor.participantListModel", "ParticipantListModel",
                                            cantCreate("ParticipantListModel", " from QML, use account"));
    uncreatable<data::pickup::PickupEntry>("net.vesmor.pickupEntry", "PickupEntry",
                                           notPossibleInstanceOf("PickupEntry"));
    valueType<data::pickup::PickupEntryQmlProxy>();
    uncreatable<data::pickup::PickupList>("net.vesmor.pickupList", "PickupList", notPossibleInstanceOf("PickupList"));
    // "VoicemaiEntry" is the name views have always used for the voicemail.
    uncreatable<data::VoicemailEntry>("net.vesmor.voicemailEntry", "VoicemaiEntry",
                                      notPossibleInstanceOf("VoicemaiEntry"));
    uncreatable<data::AudioEntry>("net.vesmor.audioEntry", "AudioEntry", notPossibleInstanceOf("AudioEntry"));

    // The general action and its two special kinds share one module, so a view that has to tell
    // them apart needs a single import.
    uncreatable<data::Action>("net.vesmor.action", "Action",
                              QStringLiteral("A action can't be created from QML, use ActionController instead"));
    uncreatable<data::AppAction>("net.vesmor.action", "AppAction",
                                 QStringLiteral("A appaction can't be created from QML, use ActionController instead"));
    uncreatable<data::UrlAction>("net.vesmor.action", "UrlAction",
                                 QStringLiteral("A urlaction can't be created from QML, use ActionController instead"));
    // Flattens the nested enum to a bare "ActionIcon". Such short aliases share one process-wide
    // table, so a second type registered under the same word would clash with this one.
    qRegisterMetaType<data::Action::ActionIcon>("ActionIcon");
    uncreatable<data::action::ActionIconList>("net.vesmor.actionIconList", "ActionIconList",
                                              cantCreate("ActionIconList"));

    uncreatable<data::ExtensionSwitch>(
            "net.vesmor.extensionSwitch", "ExtensionSwitch",
            QStringLiteral("A extension switch can't be created from QML, use RosterController instead"));
    valueType<data::ExtensionSwitchQmlProxy>();
    uncreatable<data::BlfSet>("net.vesmor.blfSet", "BlfSet",
                              QStringLiteral("A BlfSet can't be created from QML, use BlfSetController instead"));
    // KeyDefinition serves twice as a mere enum scope, once for key types and once for
    // permissions. The modules are separate, so a view imports only the scope it uses, though both
    // names expose the same class.
    uncreatable<data::KeyDefinition>("net.vesmor.blfSetKeyType", "KeyType", cantCreate("KeyType"));
    uncreatable<data::KeyDefinition>("net.vesmor.blfSetKeyPermission", "KeyPermission", cantCreate("KeyPermission"));
    uncreatable<data::Doorbell>("net.vesmor.doorbell", "Doorbell",
                                QStringLiteral("A doorbell can't be created from QML, use RosterController instead"));
    valueType<data::DoorbellQmlProxy>();

    uncreatable<data::profile::Profile>(
            "net.vesmor.profile", "Profile",
            QStringLiteral("A profile can't be created from QML, use ProfileController instead"));
    uncreatable<data::profile::AbstractProfileAction>(
            "net.vesmor.profileAction", "AbstractProfileAction",
            QStringLiteral("A profile action can't be created from QML, use ProfileController instead"));
    // The one trigger class here with a QML name. Its abstract base is registered further down as
    // a pointer only, which is enough for the controller's selectedProfileTrigger property.
    uncreatable<data::profile::ProfileTimeTrigger>(
            "net.vesmor.profileTimeTrigger", "ProfileTimeTrigger",
            QStringLiteral("A profile time trigger can't be created from QML, use ProfileController instead"));
    // Both enums are parameters of ProfileController's invokable methods, such as getColor() and
    // getIcon(), which views call with a value from the Profile scope.
    qRegisterMetaType<data::profile::Profile::StatusColor>("StatusColor");
    qRegisterMetaType<data::profile::Profile::StatusIcon>("StatusIcon");
    // Goes past uncreatable(), so no QQmlListProperty type is registered for the list classes; the
    // lists are handed out whole, by pointer.
    qmlRegisterUncreatableType<data::profile::StatusColorList>("net.vesmor.statusColorList", kMajor, kMinor,
                                                               "StatusColorList", cantCreate("StatusColorList"));
    // A pointer to const is a different meta type from the plain pointer, and
    // ProfileController::statusColors() returns the const one. The icon list below needs the same
    // for statusIcons().
    qRegisterMetaType<const data::profile::StatusColorList *>();
    qmlRegisterUncreatableType<data::profile::StatusIconList>("net.vesmor.statusIconList", kMajor, kMinor,
                                                              "StatusIconList", cantCreate("StatusIconList"));
    qRegisterMetaType<const data::profile::StatusIconList *>();
    qRegisterMetaType<data::profile::AbstractProfileTrigger *>();
    // Lists of plain pointers, the form in which ProfileController keeps its action templates.
    // Registering them says nothing about ownership: copying such a list copies the pointers and
    // not the objects.
    qRegisterMetaType<QList<data::profile::AbstractProfileAction *>>();
    qRegisterMetaType<QList<data::profile::AbstractProfileTrigger *>>();

    // The third QML name for Account, again as an enum scope, but in a module of its own, so a
    // view can read connection states without importing the account module.
    uncreatable<data::Account>("net.vesmor.connectionState", "ConnectionState",
                               notPossibleInstanceOf("ConnectionState"));
    qRegisterMetaType<data::Account::ConnectionStateEnum>("data::Account::ConnectionStateEnum");
    // Named without construction, as Contact.
    qmlRegisterType<data::DynamicLocation>("net.vesmor.dynamicLocation", kMajor, kMinor, "DynamicLocation");
    // Separate from the object type above: this makes the copyable wrapper, and lists of it,
    // usable in properties and signals.
    valueType<data::DynamicLocationQmlProxy>();
}

} // namespace ui
