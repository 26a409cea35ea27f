#include "ui/journalcontroller.h"

#include "data/resource.h"
#include "data/ui/abstractsqljournal.h"
#include "service/registry.h"
#include "service/store/journalstore.h"

namespace ui {

JournalController::JournalController() = default;

JournalController::~JournalController() = default;

void JournalController::setSelectedPredicate(const QString &predicate)
{
    if (m_selectedPredicate == predicate)
        return;
    m_selectedPredicate = predicate;
    emit selectedPredicateChanged();
}

void JournalController::setSelectedEntry(const data::JournalEntryPtr &entry)
{
    m_selectedEntry = entry;
}

void JournalController::setJournalMode(int mode)
{
    if (m_journalMode == mode)
        return;
    m_journalMode = mode;
    emit journalModeChanged();
}

data::ui::AbstractSqlJournal *JournalController::currentTeamJournal() const
{
    return m_currentTeamJournal.data();
}

void JournalController::setCurrentTeamJournal(data::ui::AbstractSqlJournal *journal)
{
    m_currentTeamJournal = journal;
}

void JournalController::saveTemporaryCallNote(const QString &callChainId, const QString &phonecallId,
                                              const QString &phoneNumber, bool outbound, const QString &displayName,
                                              const QString &avatarId, const QString &text, int symbol)
{
    if (text.isEmpty() || phonecallId.isEmpty())
        return;
    addTemporaryNote({callChainId, phonecallId, phoneNumber, outbound, displayName, avatarId, text, symbol});
    const auto store = registry()->get<service::store::JournalStore>();
    if (const auto entry = store->entryByChainId(callChainId)) {
        emit doSendTemporaryNoteForExistingEntry(entry, entry->name, text, symbol);
        removeTemporaryNote(phoneNumber, callChainId);
    }
}

bool JournalController::hasTemporaryNoteForCall(const QString &phoneNumber, const QString &callChainId) const
{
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
