#pragma once

#include "service/store/migrationcontext.h"

// The numbered schema steps of the client database. Each returns 0 when it
// did its work, 1 when it failed and 2 when there was nothing to do. Every
// step can run again on a database it has already changed (partly or fully)
// without failing on what it created.
namespace vx::migration::steps {

int initialSchema200(MigrationContext &context);
int rosterProfileColumns220(MigrationContext &context);
int outlookFolders230(MigrationContext &context);
int removeAudioDevices240(MigrationContext &context);
int journalHandled250(MigrationContext &context);
int extensionSwitchTable260(MigrationContext &context);
int rosterEventTime280(MigrationContext &context);
int emojiReactionTable290(MigrationContext &context);
int dropRosterUserState300(MigrationContext &context);
int journalTranscriptionColumns310(MigrationContext &context);
int rosterPublicGroupUrl320(MigrationContext &context);
int journalAnnotations330(MigrationContext &context);
int journalLabelsObject340(MigrationContext &context);
int whatsappTable360(MigrationContext &context);
int pendingChatTable920(MigrationContext &context);
int unconfirmedTextTable960(MigrationContext &context);
int voicemailTranscriptions370(MigrationContext &context);
int queryIndexes380(MigrationContext &context);
int conversationTimeIndex1000(MigrationContext &context);
int keyIndexes1010(MigrationContext &context);

// Folds the legacy "actions~..." program and URL actions into
// "client~actions"; 2 when there is none.
int foldLegacyActions(MigrationContext &context);

} // namespace vx::migration::steps
