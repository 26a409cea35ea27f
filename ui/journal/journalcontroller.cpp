/*
 * Backs the journal views in QML: it holds the selected entry, filter predicate and details tab,
 * and keeps the last two in the settings store. initController fetches the services and wires
 * their signals; onStoreReady then loads the saved values. Predicate, mode and team changes
 * refresh the journals, whose resetQuery signal leads to a new team query and new unread counters.
 * Selecting an entry runs doFetchDetails, which asks for its call chain, recordings, voicemail and
 * phonebook entry and ties the answers to watch objects, so that they end with the selection.
 * Notes written during a call wait in a map until the call's journal entry exists.
 */
#include "ui/journal/journalcontroller.h"

#include <QLoggingCategory>
#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlQuery>

#include "cmd/phonebook/findphonebookentry.h"
#include "cmd/phonebook/phonebookentry.h"
#include "data/account.h"
#include "data/audio/recordings.h"
#include "data/audio/voicemailentry.h"
#include "data/call/phonecall.h"
#include "data/call/phonecallchain.h"
#include "data/call/phonecallrecord.h"
#include "data/contact.h"
#include "data/environment.h"
#include "data/journal/abstractsqljournal.h"
#include "data/journal/journalannotation.h"
#include "data/journal/journalfiltermodel.h"
#include "data/journal/sqljournal.h"
#include "data/phonebooks/vesmorphonebookentry.h"
#include "data/resource.h"
#include "data/rosterlist.h"
#include "service/audio/voicemailservice.h"
#include "service/calls/phonecallservice.h"
#include "service/calls/recordingservice.h"
#include "service/connectionservice.h"
#include "service/contacts/contactservice.h"
#include "service/eventservice.h"
#include "service/iqdispatcher.h"
#include "service/journal/journalservice.h"
#include "service/phonebooks/phonebookservices.h"
#include "service/registry.h"
#include "service/settingsstore.h"
#include "service/store/journalstore.h"
#include "service/store/rosterstore.h"
#include "service/store/whatsappstore.h"
#include "service/toastservice.h"
#include "ui/clientcontroller.h"
#include "ui/mainformcontroller.h"
#include "ui/teams/teamcontroller.h"
#include "ui/uiloader.h"
#include "ui/vesmortheme.h"
#include "ui/vxviewportmanager.h"

Q_LOGGING_CATEGORY(lcJournalController, "controller.JournalController")

namespace ui {

namespace {
// Numbers under which contacts are subscribed. Subscribing in selectEntry and unsubscribing in
// onJournalDetailsClosed must use the same one, and the view port manager has its own, so closing
// the details does not name its subscription.
constexpr int DetailsSubscriber = 6;
constexpr int ViewPortSubscriber = 7;
const QString PredicateKey = QStringLiteral("journal~filterPredicate");
const QString TabKey = QStringLiteral("journal~journalDetailsTabIdx");
const QString FilterOptionsKey = QStringLiteral("journal~filterOptions");
// %1 takes the team's name, so each team keeps its own filter: a team called Sales is stored under
// "journal~Sales~filterOptions". A renamed team therefore starts without its old options.
const QString TeamFilterOptionsKey = QStringLiteral("journal~%1~filterOptions");
} // namespace

JournalController::JournalController() = default;

JournalController::~JournalController() = default;

void JournalController::initialize()
{
    AbstractService::initialize();
    // The object name becomes the name QML knows this controller by, so it has to be set before
    // this call.
    registry()->get<UILoader>()->engine()->rootContext()->setContextProperty(objectName(), this);
    initController();
}

void JournalController::initController()
{
    // The services come first because the connections further down dereference several of them at
    // once, and the setters test m_settings and m_viewPortManager to see whether this has run.
    m_connectionService = registry()->get<service::ConnectionService>();
    m_mainFormController = registry()->get<MainFormController>();
    m_privatePhonebookService = registry()->get<service::PrivatePhonebookService>();
    m_globalPhonebookService = registry()->get<service::GlobalPhonebookService>();
    m_journalStore = registry()->get<service::store::JournalStore>();
    m_whatsappStore = registry()->get<service::store::WhatsappStore>();
    m_recordingService = registry()->get<service::RecordingService>();
    m_phonecallService = registry()->get<service::PhonecallService>();
    m_voicemailService = registry()->get<service::VoicemailService>();
    m_journalService = registry()->get<service::JournalService>();
    m_settings = registry()->get<service::SettingsStore>();
    m_clientController = registry()->get<ClientController>();
    m_theme = registry()->get<VesmorTheme>();
    m_teamController = registry()->get<TeamController>();
    m_eventService = registry()->get<service::EventService>();
    m_contactService = registry()->get<service::ContactService>();

    m_viewPortManager = new VxViewPortManager(registry()->get<service::ContactService>(), ViewPortSubscriber);
    m_viewPortManager->setParent(this);

    for (const auto payload :
         {service::EventService::PayloadWhatsappEntry, service::EventService::PayloadJournalEntry,
          service::EventService::PayloadJournalAnnotation, service::EventService::PayloadTranscriptionRecord,
          service::EventService::PayloadJournalNote})
        m_eventService->subscribe(this, &JournalController::onJournalEvents, payload);

    m_rosterStore = registry()->get<service::store::RosterStore>();

    data::Account *account = this->account();
    connect(m_teamController.data(), &TeamController::selectedTeamChanged, this,
            &JournalController::onSelectedTeamChanged, Qt::UniqueConnection);
    data::ui::SqlJournal *journal = account->journal();
    if (journal) {
        // The options can be loaded only once the filter model reports that it is initialized. The
        // lambda asks the account for the journal again instead of keeping the pointer, since
        // there may be none by then.
        connect(journal->journalFilterModel(), &data::ui::JournalFilterModel::initialized, this, [this] {
            if (auto *journal = this->account()->journal())
                journal->loadFilterOptions(m_settings->jsonObject(FilterOptionsKey));
        });
        connect(journal, &data::ui::AbstractSqlJournal::saveToDb, this, [this](QJsonObject &object) {
            m_settings->setJsonObject(FilterOptionsKey, object);
            emit unreadEntriesChanged();
        });
    }
    connect(this, &JournalController::selectedPredicateChanged, this, &JournalController::unreadEntriesChanged);
    m_teamJournal = new data::ui::TeamSqlJournal(account);
    // The key is built when the journal saves, from the team name it holds at that moment. The
    // name in its filter options therefore decides which team's settings are overwritten.
    connect(m_teamJournal, &data::ui::AbstractSqlJournal::saveToDb, this, [this](QJsonObject &object) {
        m_settings->setJsonObject(TeamFilterOptionsKey.arg(m_teamJournal->filterOptions().teamName), object);
    });
    connect(this, &JournalController::journalModeChanged, this, [this] { m_teamJournal->refresh(true); });
    connect(m_teamJournal, &data::ui::AbstractSqlJournal::resetQuery, this,
            &JournalController::refreshTeamJournalQuery);
    // Journal events of a synchronisation refresh no list; at its end the
    // team journal reads the store again, as the global one does, or it
    // would keep the rows from before while the team's counters move on.
    connect(
            account, &data::Account::connectionStateChanged, m_teamJournal,
            [this, account] {
                // The connection is queued, so this reads the state at delivery, not the one that
                // was signalled. Without a team name there is no team list to read again. The
                // journal is the context object, so the connection ends with it.
                if (account->currentConnectionState() == data::Account::ConnectionFastForward
                    && !m_teamJournal->filterOptions().teamName.isEmpty())
                    m_teamJournal->refresh(false);
            },
            Qt::QueuedConnection);
    if (journal)
        connect(journal, &data::ui::AbstractSqlJournal::resetQuery, this, &JournalController::unreadEntriesChanged);
    // Also reached from onStoreReady, so loading the saved predicate refreshes both journals once
    // at start, even if the predicate is empty.
    connect(this, &JournalController::selectedPredicateChanged, this, [this] {
        if (m_teamJournal)
            m_teamJournal->refresh(true);
        if (auto *journal = this->account()->journal())
            journal->refresh(true);
    });
    connect(m_journalStore.data(), &service::store::JournalStore::journalEntryWritten, this,
            &JournalController::onJournalEntryWritten);
    connect(account, &data::Account::storeStateChanged, this, [this] {
        if (this->account()->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    connect(account->environment(), &data::Environment::isInitializedChanged, this, [this] {
        if (!this->account()->environment()->isInitialized()) {
            endWatches();
            m_selectedEntry.reset();
        }
    });
    connect(account, &data::Account::clearData, this, [this] {
        endWatches();
        m_selectedEntry.reset();
        emit selectedEntryChanged();
    });
    // The store may have become ready before the connection above was made. That change is not
    // signalled again, so the saved values are loaded here directly.
    if (account->storeState() == data::Account::StoreReady)
        onStoreReady();
}

void JournalController::onStoreReady()
{
    // The members are set directly and not through the setters: those would write the values just
    // read back to the settings and, for a value equal to the current one, would emit nothing,
    // leaving the journals without their first refresh.
    m_selectedPredicate = m_settings->value(PredicateKey, QString()).toString();
    emit selectedPredicateChanged();
    m_journalDetailsTabIdx = m_settings->value(TabKey, 0).toInt();
    emit journalDetailsTabIdxChanged();
}

void JournalController::setSelectedPredicate(const QString &predicate)
{
    if (m_selectedPredicate == predicate)
        return;
    if (m_viewPortManager)
        m_viewPortManager->clearViewPort(false);
    m_selectedPredicate = predicate;
    if (m_settings) {
        // An empty predicate is stored as a missing key, which onStoreReady reads back as an empty
        // string. Setting "type:note" writes the key, and setting an empty predicate afterwards
        // removes it.
        if (predicate.isEmpty())
            m_settings->remove(PredicateKey);
        else
            m_settings->setString(PredicateKey, predicate);
    }
    emit selectedPredicateChanged();
}

void JournalController::setJournalDetailsTabIdx(int index)
{
    if (m_journalDetailsTabIdx == index)
        return;
    m_journalDetailsTabIdx = index;
    // The settings are null until initController has run. A tab chosen earlier is kept in the
    // member only, and onStoreReady replaces it with the saved one.
    if (m_settings)
        m_settings->setInteger(TabKey, index);
    emit journalDetailsTabIdxChanged();
}

// Only swaps the entry: unlike selectEntry it fetches no details and emits no
// selectedEntryChanged, so the caller has to see to both if needed.
void JournalController::setSelectedEntry(const data::JournalEntryPtr &entry)
{
    // The handlers behind the watches work on m_selectedEntry, so a late answer for the old entry
    // would otherwise be treated as one for the new entry. Setting the same object again leaves
    // its running fetches alone.
    if (entry != m_selectedEntry)
        endWatches();
    m_selectedEntry = entry;
}

void JournalController::setJournalMode(int mode)
{
    if (m_journalMode == mode)
        return;
    m_journalMode = mode;
    // The team journal is refreshed through this signal, and refreshTeamJournalQuery then picks
    // the store by the new mode. The mode must therefore be assigned before the signal goes out.
    emit journalModeChanged();
}

data::ui::AbstractSqlJournal *JournalController::currentTeamJournal() const
{
    return m_teamJournal.data();
}

void JournalController::refreshTeamJournalQuery()
{
    if (!m_teamJournal)
        return;
    // Stays default-constructed if the mode is neither Calls nor Messages, and the journal is then
    // given that query. Both searches take the journal's current filter options, so these must be
    // up to date before resetQuery is emitted.
    data::PagedQuery query;
    if (m_journalMode == Calls)
        query = m_journalStore->searchQuery(m_teamJournal->filterOptions());
    else if (m_journalMode == Messages)
        query = m_whatsappStore->combinedJournalQuery(m_teamJournal->filterOptions());
    m_teamJournal->setQuery(std::move(query));
    // Besides the views, this reaches the handler set up in onSelectedTeamChanged, which counts
    // the selected team's unread calls and messages again.
    emit unreadEntriesChanged();
}

void JournalController::onSelectedTeamChanged()
{
    const data::TeamPtr team = m_teamController->selectedTeam().itemPtr();
    if (!team || !m_teamJournal)
        return;
    // The name goes in before the options are loaded: the saveToDb handler builds its key from it,
    // so a save during loading would otherwise land under the previous team's key.
    m_teamJournal->setTeamName(team->name());
    m_teamJournal->loadFilterOptions(m_settings->jsonObject(TeamFilterOptionsKey.arg(team->name())));
    m_teamJournal->refresh(true);
    countTeamUnread(team, false);

    // Only the team selected now follows the counters.
    delete m_teamCounting;
    // Serves only as the context of the two connections below. Deleting it cuts both at once, so
    // after a second team is selected there are still two connections and not four.
    m_teamCounting = new QObject(this);
    const auto follow = [this] {
        // The team is asked for on each run and not captured: the handler then keeps no team alive
        // and does nothing when none is selected.
        if (const data::TeamPtr selected = m_teamController->selectedTeam().itemPtr())
            countTeamUnread(selected, true);
    };
    connect(m_teamJournal, &data::ui::AbstractSqlJournal::filterOptionsChanged, m_teamCounting, follow);
    connect(this, &JournalController::unreadEntriesChanged, m_teamCounting, follow);
}

// Counts with the team journal's filter options, so the given team must be the one the journal is
// set to. callsFirst changes only the order in which the two setters run; the numbers are the
// same.
void JournalController::countTeamUnread(const data::TeamPtr &team, bool callsFirst)
{
    const data::ui::JournalFilterOptions options = m_teamJournal->filterOptions();
    // Both counts are read before either setter runs, so whatever reacts to the first setter
    // cannot shift the second number.
    const int calls = m_journalStore->unhandledCallCount(options);
    const int messages = m_journalStore->unhandledWhatsappCount(options);
    if (callsFirst) {
        team->setUnreadCalls(calls);
        team->setUnreadMessages(messages);
    } else {
        team->setUnreadMessages(messages);
        team->setUnreadCalls(calls);
    }
}

void JournalController::onJournalEvents(const QList<vx::proto::event::Event> &)
{
    // The events' content is not used; their arrival only tells that the list may be out of date.
    // During a synchronisation a refresh for each batch would be wasted, as the list is read again
    // when it ends.
    if (account()->isSyncing())
        return;
    if (m_teamJournal)
        m_teamJournal->refresh(false);
}

void JournalController::onHideSystemCallsChanged(bool value)
{
    m_settings->setBool(QStringLiteral("journal~hideSystemCalls"), value);
}

int JournalController::teamMarkAllCount() const
{
    if (!m_journalStore || !m_teamJournal)
        return 0;
    // In Messages mode the count depends on neither the selected team nor its filter, so it is
    // taken before the team is looked up. In other modes no selected team means 0.
    if (m_journalMode == Messages)
        return m_whatsappStore ? int(m_whatsappStore->unhandledNames(QString(), QString()).size()) : 0;
    const data::TeamPtr team = m_teamController ? m_teamController->selectedTeam().itemPtr() : data::TeamPtr();
    if (!team)
        return 0;
    return int(m_journalStore->unhandledEntryNames(m_teamJournal->filterOptions(), team->name()).size());
}

int JournalController::unreadEntries() const
{
    // The store pointer is null until initController has run, so this and the three counters below
    // answer 0 if a view reads them earlier.
    return m_journalStore ? m_journalStore->unreadEntriesCount() : 0;
}

int JournalController::unreadCalls() const
{
    return m_journalStore ? m_journalStore->unreadCallsCount() : 0;
}

int JournalController::unreadMessages() const
{
    return m_journalStore ? m_journalStore->unreadMessagesCount() : 0;
}

int JournalController::allUnreadEntries() const
{
    return m_journalStore ? m_journalStore->unhandledCount() : 0;
}

QString JournalController::getImageForJournalEntry(int type, bool isFax) const
{
    // Fax wins over the call type: a missed inbound fax gets "print" and not
    // "phone_incoming_missed".
    if (isFax)
        return QStringLiteral("print");
    switch (type) {
    case data::JournalEntry::InboundFailed:
        return QStringLiteral("phone_incoming_missed");
    case data::JournalEntry::Inbound:
    case data::JournalEntry::InboundPickedUp:
        return QStringLiteral("phone_callback");
    case data::JournalEntry::OutboundFailed:
        return QStringLiteral("phone_outgoing_missed");
    case data::JournalEntry::Outbound:
        return QStringLiteral("phone_outgoing");
    case data::JournalEntry::InboundRedirected:
    case data::JournalEntry::InboundElsewhere:
        return QStringLiteral("phone_missed");
    case data::JournalEntry::OutboundRedirected:
        return QStringLiteral("phone_outgoing_redirected");
    default:
        return QStringLiteral("local_phone");
    }
}

// The grouping differs from that of the icons: InboundPickedUp shares its icon with Inbound, but
// is yellow here while Inbound is green. A type added to the enum needs a look at both switches,
// as each has a default that hides a forgotten case.
QString JournalController::getColorForJournalEntry(int type) const
{
    QColor color;
    switch (type) {
    case data::JournalEntry::InboundFailed:
    case data::JournalEntry::OutboundFailed:
        color = VesmorTheme::highlightRed();
        break;
    case data::JournalEntry::Inbound:
    case data::JournalEntry::Outbound:
        color = VesmorTheme::highlightGreen();
        break;
    case data::JournalEntry::InboundRedirected:
    case data::JournalEntry::OutboundRedirected:
    case data::JournalEntry::InboundElsewhere:
    case data::JournalEntry::InboundPickedUp:
        color = VesmorTheme::highlightYellow();
        break;
    default:
        color = registry()->get<VesmorTheme>()->text2();
        break;
    }
    // HexRgb drops the alpha channel: a half-transparent pure red comes out as "#ff0000".
    return color.name(QColor::HexRgb);
}

QVariant JournalController::last3Calls(const QString &number)
{
    // Each call builds a new model, so two views showing the same number do not share one. How
    // many rows it has is decided by the store's query, not here.
    auto *model = new data::ui::SqlJournal(account());
    model->setQuery(registry()->get<service::store::JournalStore>()->latestEntriesForNumber(number));
    // The view holds it as long as it shows it; the engine frees it then.
    model->setParent(nullptr);
    // The QML engine collects only objects without a parent, which is why the parent is cleared
    // before ownership is handed over. C++ code must not keep this pointer, as the engine may free
    // the model at any later time.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return QVariant::fromValue(model);
}

QString JournalController::lastOutgoingNumber()
{
    return registry()->get<service::store::JournalStore>()->lastDialledNumber();
}

QString JournalController::getIcon(int symbol) const
{
    switch (symbol) {
    case data::JournalAnnotation::Note:
        return QStringLiteral("edit_note");
    case data::JournalAnnotation::ExclamationMark:
        return QStringLiteral("priority_high");
    case data::JournalAnnotation::Clock:
        return QStringLiteral("schedule");
    case data::JournalAnnotation::QuestionMark:
        return QStringLiteral("question_mark");
    case data::JournalAnnotation::CheckMark:
        return QStringLiteral("check");
    case data::JournalAnnotation::Whatsapp:
        return QStringLiteral("whatsapp");
    // Record and unknown values end here and get an empty string, so callers have to cope with a
    // symbol that has no icon.
    default:
        return {};
    }
}

// The theme's colour as it is now, as "#rrggbb".
QString JournalController::getColor(int symbol) const
{
    const auto theme = registry()->get<VesmorTheme>();
    QColor color;
    switch (symbol) {
    case data::JournalAnnotation::Note:
        color = theme->highlightGrey();
        break;
    case data::JournalAnnotation::ExclamationMark:
        color = VesmorTheme::highlightRed();
        break;
    case data::JournalAnnotation::Clock:
        // The only symbol whose blue is chosen by theme: highlightBlue2 in the dark one,
        // highlightBlue1 in any other.
        color = theme->theme() == VesmorTheme::Dark ? VesmorTheme::highlightBlue2() : VesmorTheme::highlightBlue1();
        break;
    case data::JournalAnnotation::QuestionMark:
        color = VesmorTheme::highlightYellow();
        break;
    // Takes in CheckMark and Whatsapp as well as unknown values, so unlike the icon, name and
    // predicate the colour is never empty.
    default:
        color = VesmorTheme::highlightGreen();
        break;
    }
    return color.name(QColor::HexRgb);
}

QString JournalController::getName(int symbol) const
{
    switch (symbol) {
    case data::JournalAnnotation::Note:
        return tr("Note");
    case data::JournalAnnotation::ExclamationMark:
        return tr("Attention");
    case data::JournalAnnotation::Clock:
        return tr("Clock");
    case data::JournalAnnotation::QuestionMark:
        return tr("Question");
    case data::JournalAnnotation::CheckMark:
        return tr("Done");
    case data::JournalAnnotation::Whatsapp:
        return tr("WhatsApp");
    default:
        return {};
    }
}

// These strings are not translated, unlike those of getName. A predicate kept in the settings thus
// still matches after the user changes the language.
QString JournalController::getPredicate(int symbol) const
{
    switch (symbol) {
    case data::JournalAnnotation::Note:
        return QStringLiteral("type:note");
    case data::JournalAnnotation::ExclamationMark:
        return QStringLiteral("type:exclamation");
    case data::JournalAnnotation::Clock:
        return QStringLiteral("type:clock");
    case data::JournalAnnotation::QuestionMark:
        return QStringLiteral("type:question");
    case data::JournalAnnotation::CheckMark:
        return QStringLiteral("type:check");
    case data::JournalAnnotation::Whatsapp:
        return QStringLiteral("type:whatsapp");
    default:
        return {};
    }
}

QString JournalController::getSection(int symbol) const
{
    return symbol == data::JournalAnnotation::Whatsapp ? tr("External message") : tr("Internal note");
}

data::NoteSymbol JournalController::noteSymbol(int symbol, bool withSection) const
{
    data::NoteSymbol value;
    value.icon = getIcon(symbol);
    value.color = getColor(symbol);
    // Casts only values from 0 up to Whatsapp; -1 or Whatsapp + 1 becomes None. An enumerator with
    // a value above Whatsapp would also turn into None until this limit is raised.
    value.iconVal = symbol >= 0 && symbol <= data::JournalAnnotation::Whatsapp
                            ? data::JournalAnnotation::NoteSymbol(symbol)
                            : data::JournalAnnotation::None;
    value.name = getName(symbol);
    value.predicate = getPredicate(symbol);
    if (withSection)
        value.section = getSection(symbol);
    return value;
}

data::NoteSymbolList *JournalController::noteSymbols()
{
    // The list is built on the first call and the same object is returned from then on, so callers
    // must not delete it.
    if (m_noteSymbols)
        return m_noteSymbols;
    m_noteSymbols = new data::NoteSymbolList(account());
    const QMetaEnum symbols = QMetaEnum::fromType<data::JournalAnnotation::NoteSymbol>();
    // The index is a position among the enum's keys and not a symbol, hence the lookup through
    // value(i). Starting at 1 leaves out the first key; Record and Whatsapp are skipped by value.
    for (int i = 1; i < symbols.keyCount(); ++i) {
        const int value = symbols.value(i);
        if (value == data::JournalAnnotation::Record || value == data::JournalAnnotation::Whatsapp)
            continue;
        m_noteSymbols->insert(noteSymbol(value, false), -1);
    }
    return m_noteSymbols;
}

void JournalController::saveTemporaryCallNote(const QString &callChainId, const QString &phonecallId,
                                              const QString &phoneNumber, bool outbound, const QString &displayName,
                                              const QString &avatarId, const QString &text, int symbol)
{
    // A note needs both a text and a call. Without either nothing is stored, and a note already
    // kept for this number and chain stays as it is.
    if (text.isEmpty() || phonecallId.isEmpty())
        return;
    // The braces fill the note by position, and most of the values are strings, so two swapped
    // ones would still compile. Keep the order in step with TemporaryNote.
    addTemporaryNote({callChainId, phonecallId, phoneNumber, outbound, displayName, avatarId, text, symbol});
    const auto store = registry()->get<service::store::JournalStore>();
    // If the call's entry is already in the store, the note is sent on at once and then dropped
    // from the map. It is removed only after the signal, so a directly connected receiver can
    // still look it up. Otherwise it waits until temporaryNoteForEntry finds it.
    if (const auto entry = store->entryByChainId(callChainId)) {
        emit doSendTemporaryNoteForExistingEntry(entry, entry->name, text, symbol);
        removeTemporaryNote(phoneNumber, callChainId);
    }
}

bool JournalController::hasTemporaryNoteForCall(const QString &phoneNumber, const QString &callChainId) const
{
    // The key is number and chain together: the same chain asked for with another number, or with
    // the number written differently, finds nothing.
    return m_temporaryNotes.contains({phoneNumber, callChainId});
}

QVariantMap JournalController::getTemporaryNoteData(const QString &phoneNumber, const QString &callChainId) const
{
    const auto it = m_temporaryNotes.constFind({phoneNumber, callChainId});
    if (it == m_temporaryNotes.cend())
        return {};
    return {{QStringLiteral("text"), it->text},
            {QStringLiteral("symbol"), it->symbol},
            {QStringLiteral("phoneNumber"), it->phoneNumber},
            {QStringLiteral("displayName"), it->displayName},
            {QStringLiteral("avatarId"), it->avatarId},
            {QStringLiteral("outbound"), it->outbound}};
}

void JournalController::addTemporaryNote(const service::TemporaryNote &note)
{
    // Inserting under an existing key replaces the value, so a call has one note per number and
    // the last one saved counts.
    m_temporaryNotes.insert({note.phoneNumber, note.callChainId}, note);
}

// A record names its chain as its folder: "vxrs/<chain id>/<n>". Chain 12
// never takes the entry of chain 123.
service::TemporaryNote JournalController::temporaryNoteForEntry(const data::JournalEntryPtr &entry) const
{
    if (!entry || entry->record.isEmpty())
        return {};
    const QString chain = data::resource::storageFolderOf(entry->record);
    if (chain.isEmpty())
        return {};
    // The map is keyed by number and chain, but the record yields only the chain, so the notes are
    // walked one by one. If two numbers have a note on the same chain, the first one met is
    // returned. A default-constructed note means that none was found.
    for (const auto &note : m_temporaryNotes) {
        if (note.callChainId == chain)
            return note;
    }
    return {};
}

void JournalController::removeTemporaryNote(const QString &phoneNumber, const QString &callChainId)
{
    m_temporaryNotes.remove({phoneNumber, callChainId});
}

void JournalController::selectEntry(const QString &name)
{
    // Emitted before the name is compared, so listeners hear it even when the same entry is picked
    // again and nothing else happens.
    emit changeEntry();
    if (m_selectedEntry && m_selectedEntry->name == name) {
        qCDebug(lcJournalController) << "entry did not change, return";
        return;
    }
    m_selectedEntry = m_journalStore->entryByName(name);
    // Must follow the assignment above directly: that bypasses setSelectedEntry, and it is
    // doFetchDetails that ends the old entry's watches. It does so even if the store returned no
    // entry for this name.
    doFetchDetails();
    emit selectedEntryChanged();
    emit m_journalService->selectedEntryChanged(m_selectedEntry);

    QSet<QString> paths;
    if (m_selectedEntry) {
        // Sources under "extensions" or "trunks" are not subscribed, while the target is in any
        // case. As the paths form a set, an author with three notes on the entry is subscribed
        // once.
        if (!m_selectedEntry->source.startsWith(QLatin1String("extensions"))
            && !m_selectedEntry->source.startsWith(QLatin1String("trunks")))
            paths.insert(data::resource::canonicalPath(m_selectedEntry->source));
        paths.insert(data::resource::canonicalPath(m_selectedEntry->target));
        for (const auto &annotation : m_selectedEntry->journalAnnotationList()->annotations()) {
            if (const auto author = annotation->author())
                paths.insert(author->name());
        }
    }
    // Called with an empty set too when there is no entry, so that the subscription follows the
    // selection in that case as well.
    m_contactService->subscribeContacts(DetailsSubscriber, paths);
}

bool JournalController::selectEntryByEventId(const QString &eventId)
{
    // Checked before selecting because selectEntry replaces the current selection even if it finds
    // nothing. An unknown id thus leaves the selection alone, shows a warning and returns false.
    if (eventId.isEmpty() || !m_journalStore->entryByEventId(eventId)) {
        qCDebug(lcJournalController) << "no journal entry for event id" << eventId;
        emit registry()->get<service::ToastService>()->warning(
                lcJournalController(), tr("Journal entry not found, can not open journal details."),
                QStringLiteral("journalEntryNotFound"), 5000);
        return false;
    }
    selectEntry(eventId);
    return true;
}

void JournalController::doOpenDetails(const QString &name, const QString &currentView, bool fromJournalDetails)
{
    emit m_mainFormController->showMainForm();
    emit m_mainFormController->closeAllDrawerIfNeccessary();
    if (name.isEmpty()) {
        qCDebug(lcJournalController) << "No name given, open journal instead of journal details";
        emit m_mainFormController->openJournal();
        return;
    }
    // The entry is selected before the details are opened, so the page finds the new entry and not
    // the previous one.
    selectEntry(name);
    emit m_mainFormController->openJournalDetails(fromJournalDetails);
    m_mainFormController->setCurrentView(currentView);
}

QObject *JournalController::startWatch(const data::JournalEntryPtr &entry)
{
    // The watch is the context object of a connection and a child of the entry. The connection
    // therefore ends with whichever comes first: endWatches or the destruction of the entry.
    auto *watch = new QObject(entry.data());
    m_watches.append(watch);
    return watch;
}

void JournalController::endWatches()
{
    // Watches can already be gone, with their entry or after their answer, which the QPointers
    // show as null. deleteLater is used because one of a watch's own handlers may still be running
    // further up the stack. as_const keeps the loop from detaching the list.
    for (const QPointer<QObject> &watch : std::as_const(m_watches)) {
        if (watch)
            watch->deleteLater();
    }
    m_watches.clear();
}

void JournalController::doFetchDetails()
{
    endWatches();
    // This copy keeps the entry alive to the end of the method, even if one of the calls below
    // leads to another selection.
    const data::JournalEntryPtr entry = m_selectedEntry;
    if (!entry)
        return;
    const auto state = account()->currentConnectionState();
    // Outside these three states nothing is requested and the view is told through
    // fetchDetailsFailed. The earlier watches have ended by then, so answers still on their way
    // are no longer handled.
    if (state != data::Account::ConnectionSyncing && state != data::Account::ConnectionFastForward
        && state != data::Account::ConnectionLoss) {
        emit fetchDetailsFailed();
        return;
    }
    // The method runs repeatedly for the same entry object, for instance through
    // updateSelectedEntry. Without UniqueConnection each run would add another connection and one
    // change would emit the counter signal several times.
    connect(entry.data(), &data::JournalEntry::handledChanged, this, &JournalController::unreadEntriesChanged,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));

    if (data::PhonecallChain *chain = entry->callChain()) {
        m_phonecallService->fetchChain(chain);
        QObject *watch = startWatch(entry);
        connect(
                chain, &data::PhonecallChain::myPhonecallRecordChanged, watch,
                [this, watch] {
                    watch->deleteLater();
                    // fetchSelectedPhonebookEntry dereferences entry, chain and record without
                    // checks, so the three are tested here: the signal tells of a change, not that
                    // a record is present.
                    if (m_selectedEntry && m_selectedEntry->callChain()
                        && m_selectedEntry->callChain()->myPhonecallRecord())
                        fetchSelectedPhonebookEntry();
                },
                Qt::SingleShotConnection);
    }

    if (data::recording::Recordings *recordings = entry->recordings()) {
        // Connected before updateRecordings is called, so that records added during that call are
        // reported too. The connection is not single-shot and lasts until the watches end.
        QObject *watch = startWatch(entry);
        // Every file of the list, not only the first.
        connect(recordings, &data::recording::Recordings::recordAdded, watch,
                [this](data::recording::Record *record) { emit m_journalService->newRecord(record); });
        m_recordingService->updateRecordings(recordings);
    }

    if (data::VoicemailEntry *voicemail = entry->voicemailEntry()) {
        const QStringList parts = entry->target.split(QLatin1Char('/'));
        // Only a target of four parts below "queues" names a queue's mailbox: "queues/5/a/8" leads
        // to the roster item "queues/5". If that is missing or not a contact, the cast gives null
        // and the mailbox stays unset here.
        if (parts.size() == 4 && parts.at(0) == QLatin1String("queues")) {
            const QString queue = QStringLiteral("%1/%2").arg(parts.at(0), parts.at(1));
            const auto contact = qSharedPointerDynamicCast<data::Contact>(account()->roster()->find(queue));
            if (contact)
                voicemail->setMailbox(contact->phoneNumber());
        }
        m_voicemailService->fetchVoicemailEntry(voicemail);
        QObject *watch = startWatch(entry);
        connect(
                voicemail, &data::VoicemailEntry::updated, watch,
                [this, watch] {
                    watch->deleteLater();
                    if (m_selectedEntry)
                        emit m_journalService->newVoicemailEntry(m_selectedEntry->voicemailEntry());
                },
                Qt::SingleShotConnection);
    }
}

// The answer lands on the entry object it was asked for, and only while that
// object is still the selected one.
void JournalController::fetchSelectedPhonebookEntry()
{
    const data::JournalEntryPtr entry = m_selectedEntry;
    data::PhonecallRecord *record = entry->callChain()->myPhonecallRecord();
    // Picks the other party: the source for an inbound call, the destination for an outbound one.
    // An outbound call with source 4 and destination 7 asks for 7. An id of 0 means there is
    // nothing to ask for.
    const int id = entry->inbound ? record->srcPhonebookEntryId() : record->dstPhonebookEntryId();
    if (id == 0)
        return;
    auto *dispatcher = new service::IQDispatcher(m_connectionService, entry.data());
    // A weak pointer, because the dispatcher is created with the entry as its owner: a strong one
    // held by its listener would keep the entry alive through its own child.
    const QWeakPointer<data::JournalEntry> asked = entry;
    dispatcher->addListener<vx::cmd::phonebook::PhonebookEntry>(
            [this, asked](const vx::cmd::phonebook::PhonebookEntry &answer) {
                const data::JournalEntryPtr target = asked.toStrongRef();
                if (!target || target != m_selectedEntry)
                    return;
                // The answer itself decides which phonebook builds the entry: identity entries go
                // to the private one, others to the global one. The cast gives both branches of
                // the conditional a common type.
                service::AbstractPhonebookService *service =
                        data::VesmorPhonebookEntry::isIdentityEntry(answer)
                                ? static_cast<service::AbstractPhonebookService *>(m_privatePhonebookService.data())
                                : m_globalPhonebookService.data();
                target->setPhonebookEntry(service->entryFromCommand(answer));
            });
    auto *command = new vx::cmd::phonebook::FindPhonebookEntry();
    command->setPhonebookEntryId(id);
    dispatcher->send(command, false);
}

void JournalController::fetchPhonebookEntry(const data::call::PhonecallQmlProxy &callProxy)
{
    const data::call::PhonecallPtr call = callProxy.itemPtr();
    if (!call || call->participantPhonebookEntryId() == 0)
        return;
    // Lives with the call: an answer after the call has gone is dropped.
    auto *dispatcher = new service::IQDispatcher(m_connectionService, call.data());
    const QWeakPointer<data::call::Phonecall> asked = call;
    dispatcher->addListener<vx::cmd::phonebook::PhonebookEntry>(
            [this, asked](const vx::cmd::phonebook::PhonebookEntry &answer) {
                const data::call::PhonecallPtr target = asked.toStrongRef();
                if (!target)
                    return;
                service::AbstractPhonebookService *service =
                        data::VesmorPhonebookEntry::isIdentityEntry(answer)
                                ? static_cast<service::AbstractPhonebookService *>(m_privatePhonebookService.data())
                                : m_globalPhonebookService.data();
                // A null result is not passed on, so the call keeps the phonebook entry it had.
                if (const data::PhonebookEntryPtr entry = service->entryFromCommand(answer))
                    target->setPhonebookEntry(entry);
            });
    auto *command = new vx::cmd::phonebook::FindPhonebookEntry();
    command->setPhonebookEntryId(call->participantPhonebookEntryId());
    dispatcher->send(command, false);
}

void JournalController::updateSelectedEntry()
{
    // Fetches again for the same entry object. doFetchDetails ends the running watches first, so
    // repeated calls do not handle an answer twice.
    if (m_selectedEntry)
        doFetchDetails();
}

void JournalController::onJournalDetailsClosed()
{
    // Ends only the contact subscription made in selectEntry; the selected entry and its watches
    // stay.
    m_contactService->unsubscribeContacts(DetailsSubscriber);
}

void JournalController::onJournalEntryWritten(const data::JournalEntryPtr &entry)
{
    // Compared by name because the store may hand in a new object for the same entry. The
    // selection moves to that object, and the details are fetched again since the watches belonged
    // to the old one.
    if (!m_selectedEntry || !entry || entry->name != m_selectedEntry->name)
        return;
    m_selectedEntry = entry;
    doFetchDetails();
    emit selectedEntryChanged();
}

} // namespace ui
