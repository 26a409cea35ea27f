/*
 * Links the notification logic of ui::NotificationAreas to the client's controllers. Requests to
 * play a sound, open a view or select an entry are passed on, and two queries report what the user
 * is currently sharing or viewing. Each method fetches its controller from the registry when
 * called.
 */
#include "desktop-app/clientnotificationareas.h"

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

ClientNotificationAreas::ClientNotificationAreas()
{
    setObjectName(QStringLiteral("ClientNotificationAreas"));
}

ClientNotificationAreas::~ClientNotificationAreas() = default;

void ClientNotificationAreas::initialize()
{
    const auto watcher = registry()->get<ui::PDFWatcherController>();
    // Connected before the base class initializes, so the relay is already in place while that
    // runs. Calling initialize twice would add a second connection, and each fax job would then be
    // handled twice.
    connect(watcher.data(), &ui::PDFWatcherController::newPdfFaxJob, this, &ui::NotificationAreas::newPdfFaxJob);
    ui::NotificationAreas::initialize();
}

void ClientNotificationAreas::playNotificationSound()
{
    registry()->get<ui::DesktopAudioController>()->playNotificationSound();
}

bool ClientNotificationAreas::isSharingScreen() const
{
    return registry()->get<ui::mediastream::MediaStreamController>()->screenStream() != nullptr;
}

bool ClientNotificationAreas::showsMessengerConversation(const QString &number) const
{
    const auto messenger = registry()->get<ui::WhatsappController>();
    const data::WhatsappEntryPtr selected = messenger->selectedEntry();
    // True only if the details are open on this very number and the view is scrolling along with
    // new messages. The selection is tested first because it may be null. Numbers must match as
    // written: "+4930" and "004930" count as different.
    return selected && messenger->isDetailsShown() && selected->number() == number && messenger->autoScroll();
}

void ClientNotificationAreas::openMainLayout()
{
    registry()->get<ui::SystemTrayController>()->openMainLayout();
}

void ClientNotificationAreas::showUnreadMessages()
{
    openMainLayout();
    const auto roster = registry()->get<ui::RosterController>();
    // The search text is cleared before the unread predicate is set, so that text left from an
    // earlier search does not narrow the unread list as well.
    roster->rosterProxyModel()->setFilter(QString());
    roster->setSelectedPredicate(QStringLiteral("messages:unread"));
}

void ClientNotificationAreas::openConversation(const QString &name)
{
    registry()->get<ui::ChatController>()->openConversation(name, -1);
}

void ClientNotificationAreas::selectMessengerEntry(const QString &name)
{
    // This selects the entry without bringing up the main window; unlike showUnreadMessages, it
    // does not call openMainLayout.
    registry()->get<ui::WhatsappController>()->selectEntry(name);
}

void ClientNotificationAreas::openJournalDetails(const QString &name)
{
    registry()->get<ui::JournalController>()->doOpenDetails(name, QStringLiteral("JournalDetailsView"), false);
}

void ClientNotificationAreas::selectDoorbell(const QString &name)
{
    registry()->get<ui::PhonecallListController>()->setSelectedDoorbell(name);
}

void ClientNotificationAreas::openDoorbellVideo(const QString &name, const QString &url)
{
    registry()->get<ui::VideoFormController>()->openDoorbellVideo(name, url);
}
