#pragma once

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

// The look-up of one number's messenger rows in time order: the newest
// profile name of a number and the lines of one conversation.
int whatsappConversationIndex950(MigrationContext &context);

} // namespace vx::migration::steps
