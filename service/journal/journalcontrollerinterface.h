#pragma once

#include <QSharedPointer>
#include <QString>

#include "data/journal/journalannotation.h"
#include "data/journal/journalentry.h"
#include "service/store/journalquickfilter.h"

namespace data::ui {
class AbstractSqlJournal;
}

namespace service {

// A note typed during a call before the call's journal entry exists.
struct TemporaryNote
{
    QString callChainId;
    QString phonecallId;
    QString phoneNumber;
    bool outbound = false;
    QString displayName;
    QString avatarId;
    QString text;
    int symbol = 0;
};

// What the journal's services need of the journal view's controller: its
// selection, mode and temporary notes, and the request signals its views
// raise. The controller implements it and is registered like a service; the
// services find it through the registry's implementation lookup, so the
// service layer never includes the controller.
class JournalControllerInterface : public store::JournalQuickFilter
{
    Q_OBJECT
public:
    enum JournalMode {
        Calls = 0,
        Messages = 1
    };
    Q_ENUM(JournalMode)

    virtual data::JournalEntryPtr selectedEntry() const = 0;
    virtual int journalMode() const = 0;
    // The journal of the selected team, or null.
    virtual data::ui::AbstractSqlJournal *currentTeamJournal() const = 0;
    // The temporary note whose call chain is the chain folder of the
    // entry's record; an empty note when none is.
    virtual TemporaryNote temporaryNoteForEntry(const data::JournalEntryPtr &entry) const = 0;
    // Removes the note kept for that number and call chain.
    virtual void removeTemporaryNote(const QString &phoneNumber, const QString &callChainId) = 0;

signals:
    void journalModeChanged();
    void toggleHandled(QString name, bool handled);
    void changeEntry();
    void markAllHandled(QString target);
    void doSendJournalNote(QString eventId, QString text, data::JournalAnnotation::NoteSymbol symbol);
    // The server's answer to a note sent with doSendJournalNote: saved, or
    // not (refused, failed or unanswered).
    void journalNoteAnswered(QString eventId, QString text, bool saved);
    void doSendJournalLabel(QString eventId, QString displayName, QString value);
    void doRemoveJournalLabel(QString eventId, QString displayName);
    void doSendTemporaryNoteForExistingEntry(QSharedPointer<data::JournalEntry> entry, QString eventName, QString text,
                                             int symbol);
};

} // namespace service
