#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace vx::migration {
struct MigrationContext;
}

namespace vx::migration::steps {

// Indexes of the journal's unread counters and number look-ups, and the
// trigram search index that the journal searches use to narrow the rows they
// test; triggers keep the search index in step with the journal.
int journalSearchIndexes900(MigrationContext &context);
// The look-ups of journal rows by their record reference (read marks,
// transcriptions, label operations on a recording).
int journalRecordIndex910(MigrationContext &context);
// The search index rewritten on an update only where the text it holds
// changed, one trigger per search table.
int journalSearchUpdateTriggers930(MigrationContext &context);
// The search index brought up to date once per unit of writes: the
// triggers note the rows to redo in `journal_search_pending`.
int journalSearchDeferred940(MigrationContext &context);

// The search tables merge their segments in bounded steps at the end of
// each unit instead of by themselves while a write runs.
int journalSearchBoundedMerges980(MigrationContext &context);

// The statements that redo the noted rows' documents, clear the notes and
// take a bounded merge step in each search table, in order.
QStringList journalSearchSyncStatements();
// Runs them on the connection; false when one fails.
bool applyJournalSearchPending(const QSqlDatabase &db);

// The look-up of one number's messenger rows in time order: the newest
// profile name of a number and the lines of one conversation.
int whatsappConversationIndex950(MigrationContext &context);

} // namespace vx::migration::steps
