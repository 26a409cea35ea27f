#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <utility>

#include "data/notesymbollist.h"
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
    Q_PROPERTY(int maxNoteTextLength READ maxNoteTextLength CONSTANT)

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

    static constexpr int MaxNoteTextLength = 1500;
    int maxNoteTextLength() const { return MaxNoteTextLength; }

    // The three newest journal rows of a number, newest first, as a new
    // model the QML engine owns and frees; empty, never null, without rows.
    Q_INVOKABLE QVariant last3Calls(const QString &number);
    // The number of the newest outgoing call that is not a fax; empty
    // without one.
    Q_INVOKABLE QString lastOutgoingNumber();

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

signals:
    void selectedPredicateChanged();

private:
    QString m_selectedPredicate;
    data::JournalEntryPtr m_selectedEntry;
    int m_journalMode = Calls;
    QPointer<data::ui::AbstractSqlJournal> m_currentTeamJournal;
    using NoteKey = std::pair<QString, QString>; // phone number, call chain id
    QHash<NoteKey, service::TemporaryNote> m_temporaryNotes;
    QPointer<data::NoteSymbolList> m_noteSymbols;
};

} // namespace ui
