#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

#include "service/journalcontrollerinterface.h"

namespace ui {

// The journal view's controller: the quick filter the view selected (read by
// the journal store), the selected entry, the journal mode, the selected
// team's journal and the notes typed during calls.
class JournalController : public service::JournalControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(QString selectedPredicate READ selectedPredicate WRITE setSelectedPredicate NOTIFY
                   selectedPredicateChanged)
    Q_PROPERTY(int journalMode READ journalMode WRITE setJournalMode NOTIFY journalModeChanged)

public:
    JournalController();
    ~JournalController() override;

    QString selectedPredicate() const override { return m_selectedPredicate; }
    void setSelectedPredicate(const QString &predicate);

    data::JournalEntryPtr selectedEntry() const override { return m_selectedEntry; }
    void setSelectedEntry(const data::JournalEntryPtr &entry);
    int journalMode() const override { return m_journalMode; }
    void setJournalMode(int mode);
    data::ui::AbstractSqlJournal *currentTeamJournal() const override;
    void setCurrentTeamJournal(data::ui::AbstractSqlJournal *journal);

    // Temporary notes, kept by phone number.
    void addTemporaryNote(const service::TemporaryNote &note);
    service::TemporaryNote temporaryNoteForEntry(const data::JournalEntryPtr &entry) const override;
    void removeTemporaryNote(const QString &phoneNumber) override;
    QList<service::TemporaryNote> temporaryNotes() const { return m_temporaryNotes.values(); }

signals:
    void selectedPredicateChanged();

private:
    QString m_selectedPredicate;
    data::JournalEntryPtr m_selectedEntry;
    int m_journalMode = Calls;
    QPointer<data::ui::AbstractSqlJournal> m_currentTeamJournal;
    QHash<QString, service::TemporaryNote> m_temporaryNotes;
};

} // namespace ui
