/*
 * Links the general notification logic of the base class to the controllers of this client. Each
 * question or action is looked up in the registry when it is needed and passed on, so no
 * controller is held between calls. The one lasting link is the signal connection that
 * initialize() makes for new fax jobs.
 */
#include "ui/clientnotificationareas.h"

#include "data/messenger/whatsappentry.h"
#include "service/registry.h"
#include "ui/audio/desktopaudiocontroller.h"
#include "ui/calls/phonecalllistcontroller.h"
#include "ui/chat/chatcontroller.h"
#include "ui/contacts/rostercontroller.h"
#include "ui/contacts/rosterproxymodel.h"
#include "ui/desktop/systemtraycontroller.h"
#include "ui/fax/pdfwatchercontroller.h"
#include "ui/journal/journalcontroller.h"
#include "ui/messenger/whatsappcontroller.h"
#include "ui/video/mediastreamcontroller.h"
#include "ui/video/videoformcontroller.h"

namespace ui {

ClientNotificationAreas::ClientNotificationAreas()
{
    setObjectName(QStringLiteral("ClientNotificationAreas"));
}

ClientNotificationAreas::~ClientNotificationAreas() = default;

void ClientNotificationAreas::initialize()
{
    const auto watcher = registry()->get<PDFWatcherController>();
    // Connected before the base class initializes, so a job reported during that step already gets
    // through.
    connect(watcher.data(), &PDFWatcherController::newPdfFaxJob, this, &NotificationAreas::newPdfFaxJob);
    NotificationAreas::initialize();
}

void ClientNotificationAreas::playNotificationSound()
{
    registry()->get<DesktopAudioController>()->playNotificationSound();
}

bool ClientNotificationAreas::isSharingScreen() const
{
    // The mere existence of a screen stream counts as sharing; nothing else about it is examined.
    return registry()->get<mediastream::MediaStreamController>()->screenStream() != nullptr;
}

bool ClientNotificationAreas::showsMessengerConversation(const QString &number) const
{
    const auto messenger = registry()->get<WhatsappController>();
    const data::WhatsappEntryPtr selected = messenger->selectedEntry();
    // The null check has to come first, as there may be no selected entry. All four conditions
    // must hold: with the details open for one number, asking about another gives false, and so
    // does the right number while autoScroll is off.
    return selected && messenger->isDetailsShown() && selected->number() == number && messenger->autoScroll();
}

void ClientNotificationAreas::openMainLayout()
{
    registry()->get<SystemTrayController>()->openMainLayout();
}

void ClientNotificationAreas::showUnreadMessages()
{
    openMainLayout();
    const auto roster = registry()->get<RosterController>();
    // Clears a filter left from earlier, so that the unread predicate is not combined with an old
    // filter text.
    roster->rosterProxyModel()->setFilter(QString());
    roster->setSelectedPredicate(QStringLiteral("messages:unread"));
}

void ClientNotificationAreas::openConversation(const QString &name)
{
    // A name that is not in the roster, or is hidden there, opens nothing and leaves only a debug
    // message. The id plays no part in the lookup.
    registry()->get<ChatController>()->openConversation(name, -1);
}

void ClientNotificationAreas::selectMessengerEntry(const QString &name)
{
    registry()->get<WhatsappController>()->selectEntry(name);
}

void ClientNotificationAreas::openJournalDetails(const QString &name)
{
    registry()->get<JournalController>()->doOpenDetails(name, QStringLiteral("JournalDetailsView"), false);
}

void ClientNotificationAreas::selectDoorbell(const QString &name)
{
    registry()->get<PhonecallListController>()->setSelectedDoorbell(name);
}

void ClientNotificationAreas::openDoorbellVideo(const QString &name, const QString &url)
{
    registry()->get<VideoFormController>()->openDoorbellVideo(name, url);
}

} // namespace ui
