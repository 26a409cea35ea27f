#include "ui/journalcontroller.h"

#include "data/ui/abstractsqljournal.h"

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

void JournalController::addTemporaryNote(const service::TemporaryNote &note)
{
    m_temporaryNotes.insert(note.phoneNumber, note);
}

service::TemporaryNote JournalController::temporaryNoteForEntry(const data::JournalEntryPtr &entry) const
{
    if (!entry)
        return {};
    for (const auto &note : m_temporaryNotes) {
        if (!note.callChainId.isEmpty() && entry->record.contains(note.callChainId))
            return note;
    }
    return {};
}

void JournalController::removeTemporaryNote(const QString &phoneNumber)
{
    m_temporaryNotes.remove(phoneNumber);
}

} // namespace ui
