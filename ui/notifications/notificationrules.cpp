/*
 * Answers whether an event may be shown by looking up its row in a constant table, then applying
 * what depends on the message, journal entry or job itself. A row gives a setting to ask and a
 * flag for suppression; isShown() needs the setting to agree and suppression not to apply. Nothing
 * is cached, so answers follow the settings and the open areas as they are at that moment.
 */
#include "ui/notifications/notificationrules.h"

#include <iterator>

#include "data/account.h"
#include "data/resource.h"
#include "ui/mainformcontroller.h"
#include "ui/notificationareas.h"
#include "ui/notifications/notificationcontroller.h"

namespace ui {

namespace {
using Settings = NotificationController;
using Missed = NotificationController::MissedCallNotificationType;

// The lambdas in the table capture nothing, which lets them convert to this plain function
// pointer.
struct Row
{
    NotificationRules::Event event;
    // The setting that lets the event through; null: none does.
    bool (*enabled)(const Settings &settings);
    // Held back during a group call or while the user shares the screen.
    bool heldBack;
};

constexpr Row kRows[] = {
        {NotificationRules::ChatMessage, [](const Settings &s) { return s.messagesEnabled(); }, true},
        {NotificationRules::ChatSummary, [](const Settings &s) { return s.messagesEnabled(); }, false},
        {NotificationRules::Call, [](const Settings &s) { return s.callNotificationIndex() != Settings::Off; }, false},
        {NotificationRules::ConferenceCall,
         [](const Settings &s) {
             // Of the named values just Always passes: a conference has no ringing phase of its
             // own to show.
             return s.callNotificationIndex() != Settings::DuringRingingOnly
                    && s.callNotificationIndex() != Settings::Off;
         },
         false},
        {NotificationRules::MissedCall,
         [](const Settings &s) { return Missed(s.missedCallNotificationIndex()) != Missed::Off; }, true},
        {NotificationRules::Pickup, [](const Settings &s) { return s.pickupNotificationEnabled(); }, true},
        {NotificationRules::GroupCall, [](const Settings &s) { return s.groupCallNotificationEnabled(); }, false},
        {NotificationRules::MessengerMessage, [](const Settings &s) { return s.whatsappNotificationEnabled(); }, true},
        {NotificationRules::FaxJob, nullptr, false},
};

const Row &rowOf(NotificationRules::Event event)
{
    // Each Event needs a row. A new enumerator without one runs into Q_UNREACHABLE, which is
    // undefined behaviour, not a default answer.
    for (const Row &row : kRows) {
        if (row.event == event)
            return row;
    }
    Q_UNREACHABLE();
}
} // namespace

// Keeps a reference and bare pointers, so the object must not outlive them. areas and mainForm may
// be null; account is used unchecked.
NotificationRules::NotificationRules(const NotificationController &settings, const NotificationAreas *areas,
                                     const data::Account *account, const MainFormController *mainForm)
    : m_settings(settings), m_areas(areas), m_account(account), m_mainForm(mainForm)
{}

bool NotificationRules::isEnabled(Event event) const
{
    const Row &row = rowOf(event);
    return !row.enabled || row.enabled(m_settings);
}

bool NotificationRules::isHeldBack(Event event) const
{
    // The flag comes first, so the call list and screen state are not asked for rows that are not
    // held back.
    return rowOf(event).heldBack && m_settings.isSuppressed();
}

bool NotificationRules::showsChatMessage(const data::ChatMessagePtr &message, bool conversationActive) const
{
    return message && !conversationActive && isShown(ChatMessage);
}

bool NotificationRules::showsMissedCall(const data::JournalEntryPtr &entry, bool newEntry) const
{
    if (!entry || !newEntry || !isShown(MissedCall))
        return false;
    // An entry counts if it is a failed inbound call or has a voicemail, whatever its type.
    if (entry->type() != data::JournalEntry::InboundFailed && !entry->voicemailEntry())
        return false;
    const auto setting = Missed(m_settings.missedCallNotificationIndex());
    const bool team = entry->isTeamJournalEntry();
    // A team entry fails with DirectCallsOnly and a direct one with TeamCallsOnly; AllCalls passes
    // both.
    return !(team && setting == Missed::DirectCallsOnly) && !(!team && setting == Missed::TeamCallsOnly);
}

bool NotificationRules::concernsUser(const data::WhatsappEntryPtr &entry) const
{
    if (!entry || entry->displayName().isEmpty())
        return false;
    if (m_areas && m_areas->showsMessengerConversation(entry->number()))
        return false;
    // The source is brought to its canonical form first, as the account's name is compared as
    // text.
    return data::resource::canonicalPath(entry->source()) != m_account->name();
}

bool NotificationRules::showsFaxJob() const
{
    return isShown(FaxJob) && !(m_mainForm && m_mainForm->mainFormActive());
}

} // namespace ui
