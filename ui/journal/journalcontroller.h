#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <utility>

#include "data/journal/journalentry.h"
#include "data/journal/notesymbollist.h"
#include "data/journal/teamsqljournal.h"
#include "data/teams/teamentry.h"
#include "event.pb.h"
#include "service/journal/journalcontrollerinterface.h"
#include "util/serviceref.h"

namespace data::call {
class PhonecallQmlProxy;
}

namespace service {
class ConnectionService;
class ContactService;
class EventService;
class GlobalPhonebookService;
class JournalService;
class PhonecallService;
class PrivatePhonebookService;
class RecordingService;
class SettingsStore;
class VoicemailService;
namespace store {
class JournalStore;
class RosterStore;
class WhatsappStore;
} // namespace store
} // namespace service

namespace ui {

class ClientController;
class MainFormController;
class TeamController;
class VesmorTheme;
class VxViewPortManager;

// The journal view's controller: the quick filter the view selected (read by
// the journal store), the selected entry, the journal mode, the selected
// team's journal and the notes typed during calls.
class JournalController : public service::JournalControllerInterface
{
    Q_OBJECT
    Q_MOC_INCLUDE("proto/metatypes.h")
    Q_MOC_INCLUDE("ui/vxviewportmanager.h")
    Q_MOC_INCLUDE("data/call/phonecall.h")
    Q_PROPERTY(data::ui::TeamSqlJournal *currentTeamJournal READ teamJournal NOTIFY currentTeamJournalChanged)
    Q_PROPERTY(int unreadEntries READ unreadEntries NOTIFY unreadEntriesChanged)
    Q_PROPERTY(int unreadCalls READ unreadCalls NOTIFY unreadEntriesChanged)
    Q_PROPERTY(int unreadMessages READ unreadMessages NOTIFY unreadEntriesChanged)
    Q_PROPERTY(int allUnreadEntries READ allUnreadEntries NOTIFY unreadEntriesChanged)
    Q_PROPERTY(
            QString selectedPredicate READ selectedPredicate WRITE setSelectedPredicate NOTIFY selectedPredicateChanged)
    Q_PROPERTY(int journalDetailsTabIdx READ journalDetailsTabIdx WRITE setJournalDetailsTabIdx NOTIFY
                       journalDetailsTabIdxChanged)
    Q_PROPERTY(int journalMode READ journalMode WRITE setJournalMode NOTIFY journalModeChanged)
    Q_PROPERTY(data::JournalEntryQmlProxy selectedEntry READ selectedEntryProxy NOTIFY selectedEntryChanged)
    Q_PROPERTY(int maxNoteTextLength READ maxNoteTextLength CONSTANT)
    Q_PROPERTY(ui::VxViewPortManager *viewPortManager READ viewPortManager CONSTANT)

public:
    JournalController();
    ~JournalController() override;

    // Published to the views under its object name, then set up.
    void initialize() override;
    virtual void initController();

    data::ui::TeamSqlJournal *teamJournal() const { return m_teamJournal.data(); }
    VxViewPortManager *viewPortManager() const { return m_viewPortManager; }
    data::JournalEntryQmlProxy selectedEntryProxy() const { return data::JournalEntryQmlProxy(m_selectedEntry); }

    // Counted by the journal store on every read.
    int unreadEntries() const;
    int unreadCalls() const;
    int unreadMessages() const;
    int allUnreadEntries() const;

    int journalDetailsTabIdx() const { return m_journalDetailsTabIdx; }
    void setJournalDetailsTabIdx(int index);

    // The icon and colour of a journal entry of that type.
    Q_INVOKABLE QString getImageForJournalEntry(int type, bool isFax) const;
    Q_INVOKABLE QString getColorForJournalEntry(int type) const;
    Q_INVOKABLE QVariantList getEnumKeys() const { return {1, 2, 3, 4}; }

    // How many entries "Mark all read" of the selected team's journal marks
    // in the current mode: the team's unhandled calls, or every unhandled
    // messenger entry (the messenger marking is not limited to a team).
    Q_INVOKABLE int teamMarkAllCount() const;

    // Selection and details of one entry.
    Q_INVOKABLE void selectEntry(const QString &name);
    // Selects the entry of a call shown in a chat, whose event id is the
    // entry's name. An entry the journal does not hold (not yet written, or
    // gone since the chat was read) keeps the selection as it is and is
    // reported with a warning; false then.
    Q_INVOKABLE bool selectEntryByEventId(const QString &eventId);

    QString selectedPredicate() const override { return m_selectedPredicate; }
    void setSelectedPredicate(const QString &predicate);

    data::JournalEntryPtr selectedEntry() const override { return m_selectedEntry; }
    void setSelectedEntry(const data::JournalEntryPtr &entry);
    int journalMode() const override { return m_journalMode; }
    void setJournalMode(int mode);
    data::ui::AbstractSqlJournal *currentTeamJournal() const override;

    static constexpr int MaxNoteTextLength = 1500;
    int maxNoteTextLength() const { return MaxNoteTextLength; }

    // The three newest journal rows of a number, newest first, as a new
    // model the QML engine owns and frees; empty, never null, without rows.
    Q_INVOKABLE QVariant last3Calls(const QString &number);
    // The number of the newest outgoing call that is not a fax; empty
    // without one.
    Q_INVOKABLE QString lastOutgoingNumber();
    // Looks up the phonebook entry of a running call's other party and sets
    // it on the call; nothing without one.
    Q_INVOKABLE void fetchPhonebookEntry(const data::call::PhonecallQmlProxy &callProxy);

    // How the views show each note symbol; values out of range read as
    // None.
    Q_INVOKABLE QString getIcon(int symbol) const;
    Q_INVOKABLE QString getColor(int symbol) const;
    Q_INVOKABLE QString getName(int symbol) const;
    Q_INVOKABLE QString getPredicate(int symbol) const;
    Q_INVOKABLE QString getSection(int symbol) const;
    // The symbols the journal's pickers offer, built once.
    Q_INVOKABLE data::NoteSymbolList *noteSymbols();
    // A symbol as the pickers show it; with its section when asked.
    data::NoteSymbol noteSymbol(int symbol, bool withSection) const;

    // Notes typed during a call, kept by phone number and call chain until
    // the call's journal entry exists.
    Q_INVOKABLE void saveTemporaryCallNote(const QString &callChainId, const QString &phonecallId,
                                           const QString &phoneNumber, bool outbound, const QString &displayName,
                                           const QString &avatarId, const QString &text, int symbol);
    Q_INVOKABLE bool hasTemporaryNoteForCall(const QString &phoneNumber, const QString &callChainId) const;
    Q_INVOKABLE QVariantMap getTemporaryNoteData(const QString &phoneNumber, const QString &callChainId) const;
    void addTemporaryNote(const service::TemporaryNote &note);
    service::TemporaryNote temporaryNoteForEntry(const data::JournalEntryPtr &entry) const override;
    void removeTemporaryNote(const QString &phoneNumber, const QString &callChainId) override;
    QList<service::TemporaryNote> temporaryNotes() const { return m_temporaryNotes.values(); }

public slots:
    void onStoreReady();
    void onSelectedTeamChanged();
    void onJournalEvents(const QList<vx::proto::event::Event> &events);
    void onHideSystemCallsChanged(bool value);
    void doOpenDetails(const QString &name, const QString &currentView, bool fromJournalDetails = false);
    void doFetchDetails();
    void updateSelectedEntry();
    void onJournalDetailsClosed();

signals:
    void journalDetailsTabIdxChanged();
    void currentTeamJournalChanged();
    void selectedEntryChanged();
    void fetchDetailsFailed();
    void unreadEntriesChanged();
    void selectedPredicateChanged();

private:
    void refreshTeamJournalQuery();
    void countTeamUnread(const data::TeamPtr &team, bool callsFirst);
    void fetchSelectedPhonebookEntry();
    void onJournalEntryWritten(const data::JournalEntryPtr &entry);
    // A watch: the context of one connection, gone after its first run (the
    // recordings' stays for each file the list adds), when the details are
    // fetched again or another entry is selected, or with the entry it
    // belongs to. A server that answers late still reaches it.
    QObject *startWatch(const data::JournalEntryPtr &entry);
    void endWatches();

    util::ServiceRef<service::ConnectionService> m_connectionService;
    util::ServiceRef<MainFormController> m_mainFormController;
    util::ServiceRef<service::PrivatePhonebookService> m_privatePhonebookService;
    util::ServiceRef<service::GlobalPhonebookService> m_globalPhonebookService;
    util::ServiceRef<service::store::JournalStore> m_journalStore;
    util::ServiceRef<service::store::WhatsappStore> m_whatsappStore;
    util::ServiceRef<service::RecordingService> m_recordingService;
    util::ServiceRef<service::PhonecallService> m_phonecallService;
    util::ServiceRef<service::VoicemailService> m_voicemailService;
    util::ServiceRef<service::JournalService> m_journalService;
    util::ServiceRef<service::SettingsStore> m_settings;
    util::ServiceRef<ClientController> m_clientController;
    util::ServiceRef<VesmorTheme> m_theme;
    util::ServiceRef<TeamController> m_teamController;
    util::ServiceRef<service::EventService> m_eventService;
    util::ServiceRef<service::store::RosterStore> m_rosterStore;
    util::ServiceRef<service::ContactService> m_contactService;
    QPointer<data::ui::TeamSqlJournal> m_teamJournal;
    VxViewPortManager *m_viewPortManager = nullptr;
    // The context of the counters' triggers for the selected team.
    QPointer<QObject> m_teamCounting;
    QList<QPointer<QObject>> m_watches;
    int m_journalDetailsTabIdx = 0;
    QString m_selectedPredicate;
    data::JournalEntryPtr m_selectedEntry;
    int m_journalMode = Calls;
    using NoteKey = std::pair<QString, QString>; // phone number, call chain id
    QHash<NoteKey, service::TemporaryNote> m_temporaryNotes;
    QPointer<data::NoteSymbolList> m_noteSymbols;
};

} // namespace ui
