#pragma once

#include "data/chat/chatmessage.h"
#include "data/journal/journalentry.h"
#include "data/messenger/whatsappentry.h"

namespace data {
class Account;
}

namespace ui {

class MainFormController;
class NotificationAreas;
class NotificationController;

// Which of the client's events become notifications: one table for both
// presenters, the client's own windows and the desktop's notifications.
// Each event's row names the user's setting that turns it off and whether
// a group call or a shared screen holds it back (as the window
// controller's "notificationsSuppressed..." settings ask); the rules on
// the event itself are the functions below the table. The settings are
// read from the window controller at the moment of the question.
class NotificationRules
{
public:
    enum Event {
        ChatMessage,
        ChatSummary,
        Call,
        ConferenceCall,
        MissedCall,
        Pickup,
        GroupCall,
        MessengerMessage,
        FaxJob,
    };

    NotificationRules(const NotificationController &settings, const NotificationAreas *areas,
                      const data::Account *account, const MainFormController *mainForm);

    // The user's setting lets the event through.
    bool isEnabled(Event event) const;
    // A group call or a shared screen holds the event back now.
    bool isHeldBack(Event event) const;
    bool isShown(Event event) const { return isEnabled(event) && !isHeldBack(event); }

    // A chat message, unless the user reads its conversation.
    bool showsChatMessage(const data::ChatMessagePtr &message, bool conversationActive) const;
    // A journal entry just added for a missed call or a voicemail, of the
    // kind of call (direct or team) the setting names.
    bool showsMissedCall(const data::JournalEntryPtr &entry, bool newEntry) const;
    // A messenger message the user does not see already: from a named
    // sender other than the user, and not in the open conversation that
    // follows new lines. Whether it is shown is then its row's answer.
    bool concernsUser(const data::WhatsappEntryPtr &entry) const;
    // A new fax job, unless the main window is active.
    bool showsFaxJob() const;

private:
    const NotificationController &m_settings;
    const NotificationAreas *m_areas;
    const data::Account *m_account;
    const MainFormController *m_mainForm;
};

} // namespace ui
