/*
 * Keeps the journal view's state, describes note symbols and holds the notes typed during calls.
 * The symbol getters translate a number one property at a time; noteSymbol() bundles their results
 * and noteSymbols() collects the bundles into a list that later calls reuse. A call note enters
 * m_temporaryNotes under phone number and chain id. If the journal store already has the chain's
 * entry, the note goes out by signal and is dropped at once; otherwise it waits until
 * temporaryNoteForEntry() finds it by the chain in an entry's record and removeTemporaryNote()
 * takes it out.
 */
#include "ui/journalcontroller.h"

#include "data/account.h"
#include "data/resource.h"
#include "data/ui/abstractsqljournal.h"
#include "data/ui/sqljournal.h"
#include "service/registry.h"
#include "service/store/journalstore.h"
#include "ui/vesmortheme.h"

#include <QMetaEnum>
#include <QQmlEngine>

namespace ui {

JournalController::JournalController() = default;

JournalController::~JournalController() = default;

void JournalController::setSelectedPredicate(const QString &predicate)
{
    // An equal value returns before the signal, so a binding that writes the value back on change
    // ends here instead of looping.
    if (m_selectedPredicate == predicate)
        return;
    m_selectedPredicate = predicate;
    emit selectedPredicateChanged();
}

void JournalController::setSelectedEntry(const data::JournalEntryPtr &entry)
{
    // Emits nothing, so code that needs the new entry has to ask selectedEntry() after this.
    m_selectedEntry = entry;
}

void JournalController::setJournalMode(int mode)
{
    if (m_journalMode == mode)
        return;
    // The number is stored without a range check. The signal comes from the base interface; this
    // class declares none for the mode.
    m_journalMode = mode;
    emit journalModeChanged();
}

data::ui::AbstractSqlJournal *JournalController::currentTeamJournal() const
{
    // Null when no journal was set and also once the journal was deleted elsewhere, because the
    // member is a QPointer.
    return m_currentTeamJournal.data();
}

void JournalController::setCurrentTeamJournal(data::ui::AbstractSqlJournal *journal)
{
    // Only a guarded pointer is kept, so the journal's lifetime stays with whoever owns it.
    m_currentTeamJournal = journal;
}

QVariant JournalController::last3Calls(const QString &number)
{
    auto *model = new data::ui::SqlJournal(account());
    model->setQuery(registry()->get<service::store::JournalStore>()->latestEntriesForNumber(number));
    // The view holds it as long as it shows it; the engine frees it then.
    model->setParent(nullptr);
    // The engine does not collect an object that still has a parent, which is why the parent is
    // cleared first. C++ callers should not keep the pointer, as its lifetime is the engine's from
    // here on.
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
    default:
        // None, Record and numbers outside the enum have no case and give an empty string.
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
        // The one symbol whose colour is picked here by theme: one blue for the dark theme,
        // another for every other.
        color = theme->theme() == VesmorTheme::Dark ? VesmorTheme::highlightBlue2() : VesmorTheme::highlightBlue1();
        break;
    case data::JournalAnnotation::QuestionMark:
        color = VesmorTheme::highlightYellow();
        break;
    default:
        // CheckMark and Whatsapp share this green with every value that has no case, so unlike the
        // icon and the name the colour is never empty.
        color = VesmorTheme::highlightGreen();
        break;
    }
    // HexRgb leaves out the alpha channel, so a translucent theme colour reads as opaque.
    return color.name(QColor::HexRgb);
}

QString JournalController::getName(int symbol) const
{
    // The text follows the language in use at the time of the call, so it is no stable key; the
    // strings of getPredicate() are fixed and untranslated.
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
    // Everything but Whatsapp counts as internal, None and unknown numbers included.
    return symbol == data::JournalAnnotation::Whatsapp ? tr("External message") : tr("Internal note");
}

data::NoteSymbol JournalController::noteSymbol(int symbol, bool withSection) const
{
    data::NoteSymbol value;
    value.icon = getIcon(symbol);
    value.color = getColor(symbol);
    // Whatsapp is the upper bound of the accepted numbers, so a symbol with a higher value would
    // read as None until this test changes. The getters still receive the raw number: 99 gives
    // None here, an empty icon, name and predicate, and green as its colour.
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
    // The QPointer turns null when the list is deleted, so the next call builds a new one instead
    // of returning a dangling pointer.
    if (m_noteSymbols)
        return m_noteSymbols;
    m_noteSymbols = new data::NoteSymbolList(account());
    const QMetaEnum symbols = QMetaEnum::fromType<data::JournalAnnotation::NoteSymbol>();
    // The index counts enumerators in declaration order and is not the symbol's value, hence the
    // lookup below. Starting at 1 leaves out the first declared one.
    for (int i = 1; i < symbols.keyCount(); ++i) {
        const int value = symbols.value(i);
        // These two are not offered for picking, though noteSymbol() can still describe them.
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
    // An empty text does not erase anything: a note stored earlier for the same call stays as it
    // was.
    if (text.isEmpty() || phonecallId.isEmpty())
        return;
    // The braces fill the note by position. Several neighbours are strings, so a changed order
    // would still compile and mix up the fields.
    addTemporaryNote({callChainId, phonecallId, phoneNumber, outbound, displayName, avatarId, text, symbol});
    const auto store = registry()->get<service::store::JournalStore>();
    if (const auto entry = store->entryByChainId(callChainId)) {
        // Signalled before the removal, so a directly connected slot still finds the note stored.
        emit doSendTemporaryNoteForExistingEntry(entry, entry->name, text, symbol);
        removeTemporaryNote(phoneNumber, callChainId);
    }
}

bool JournalController::hasTemporaryNoteForCall(const QString &phoneNumber, const QString &callChainId) const
{
    // Both parts must match exactly: a note under ("100", "12") is not found for ("100", "13").
    return m_temporaryNotes.contains({phoneNumber, callChainId});
}

QVariantMap JournalController::getTemporaryNoteData(const QString &phoneNumber, const QString &callChainId) const
{
    const auto it = m_temporaryNotes.constFind({phoneNumber, callChainId});
    // No note gives an empty map. A found one comes without its chain id and phonecall id.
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
    // Replaces a note already stored under the same number and chain, so a call keeps just its
    // latest text.
    m_temporaryNotes.insert({note.phoneNumber, note.callChainId}, note);
}

// A record names its chain as its folder: "vxrs/<chain id>/<n>". Chain 12
// never takes the entry of chain 123.
service::TemporaryNote JournalController::temporaryNoteForEntry(const data::JournalEntryPtr &entry) const
{
    if (!entry || entry->record.isEmpty())
        return {};
    const QString chain = data::resource::storageFolderOf(entry->record);
    // Without this check a note saved with an empty chain id would match an entry whose record
    // names no folder.
    if (chain.isEmpty())
        return {};
    // The hash key starts with the phone number, which plays no part here, so the notes are walked
    // and compared by chain alone. With the record "vxrs/12/3" the chain is "12". A
    // default-constructed note stands for no match.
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

} // namespace ui
