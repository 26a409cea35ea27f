/*
 * Holds the expected database layout as two maps with the table name as key, one for columns and
 * one for indexes. Both have the same keys, and a table without any index keeps an empty list, so
 * they can be walked side by side. Each call builds a new map, so a caller may change its copy
 * freely. The entries are plain text, so a schema change has to be repeated here down to spacing,
 * quotes and order.
 */
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The client database at the current schema, written out column by column
// ("name|type|notnull|default|pk") and index by index
// ("name|unique|origin|columns", sorted) as SQLite's PRAGMAs report them.
namespace storetest {

// SQLite reports a default as the text of its expression, not as a value, so this has to match the
// wording in the CREATE TABLE statement, including the space after the comma.
inline const QString Now = QStringLiteral("strftime('%s', 'now')");

// Columns stand in table order, and QStringList compares by position. An empty fourth field means
// no default. The last field is the place in the primary key counted from 1, with 0 for columns
// outside it.
inline QMap<QString, QStringList> currentColumns()
{
    QMap<QString, QStringList> t;
    // The key shows notnull 0 although it is the primary key, because SQLite reports only a NOT
    // NULL that was declared. The same holds for the other primary keys with a 0 there.
    t[QStringLiteral("settings")] = {"key|TEXT|0||1", "value|TEXT|0||0", "created|INTEGER|0|" + Now + "|0",
                                     "updated|INTEGER|0||0"};
    t[QStringLiteral("version")] = {"key|INTEGER|0||1", "result|INTEGER|0||0", "tmstmp|INTEGER|0|" + Now + "|0"};
    t[QStringLiteral("chatmarker")] = {"id|INTEGER|0||1",          "sender_id|INTEGER|1||0",
                                       "receiver_id|INTEGER|1||0", "displayed_event_id|TEXT|0||0",
                                       "seen_event_id|TEXT|0||0",  "offline_seen_event_id|TEXT|0||0"};
    t[QStringLiteral("chatmessage")] = {"id|INTEGER|0||1",          "event_id|TEXT|1||0", "sender_id|INTEGER|1||0",
                                        "receiver_id|INTEGER|1||0", "content|TEXT|1||0",  "tmstmp|INTEGER|1||0",
                                        "type|INTEGER|0||0"};
    // Here NOT NULL is declared on the primary key itself, hence the 1 in both fields, unlike
    // event_id in the two tables that follow.
    t[QStringLiteral("emojireaction")] = {"event_id|TEXT|1||1", "sender_id|INTEGER|1||0",
                                          "receiving_event_id|TEXT|1||0", "reaction|TEXT|1||0"};
    t[QStringLiteral("pendingchat")] = {"event_id|TEXT|0||1", "sender|TEXT|1||0",    "receiver|TEXT|1||0",
                                        "content|TEXT|1||0",  "tmstmp|INTEGER|1||0", "type|INTEGER|1||0"};
    // Two quotes are a default of the empty string, which differs from no default: stored_as has
    // '' in its fourth field, while target has nothing there.
    t[QStringLiteral("unconfirmedtext")] = {"event_id|TEXT|0||1",      "target|TEXT|1||0",         "body|TEXT|1||0",
                                            "first_sent|INTEGER|1||0", "last_sent|INTEGER|1||0",   "sends|INTEGER|1||0",
                                            "stored_as|TEXT|1|''|0",   "copies_left|INTEGER|1|0|0"};
    t[QStringLiteral("groupparticipant")] = {"id|INTEGER|0||1", "name|TEXT|1||0", "participant_id|INTEGER|1||0",
                                             "group_id|INTEGER|1||0", "pin|TEXT|0||0"};
    // ALTER TABLE ADD COLUMN puts a new column last, so an entry for one added that way belongs at
    // the end, not beside related names. BOOLEAN appears as declared, since SQLite repeats the
    // type name as written.
    t[QStringLiteral("roster")] = {
            "id|INTEGER|0||1",
            "name|TEXT|1||0",
            "username|TEXT|1||0",
            "favorite|INTEGER|0||0",
            "display_name|TEXT|0||0",
            "update_tmstmp|INTEGER|0|" + Now + "|0",
            "avatar|BLOB|0||0",
            "client_state|INTEGER|0||0",
            "phone_state|INTEGER|0||0",
            "location_name|TEXT|0||0",
            "extension|TEXT|0||0",
            "fax_number|TEXT|0||0",
            "mobile_number|TEXT|0||0",
            "home_number|TEXT|0||0",
            "email|TEXT|0||0",
            "status_text|TEXT|0||0",
            "has_mobile|INTEGER|0||0",
            "description|TEXT|0||0",
            "state|TEXT|0||0",
            "role|TEXT|0||0",
            "muted|TEXT|0||0",
            "group_type|TEXT|0||0",
            "group_uuid|TEXT|0||0",
            "group_pin|TEXT|0||0",
            "type|INTEGER|1||0",
            "hidden|INTEGER|0|0|0",
            "tmstmp|INTEGER|0|" + Now + "|0",
            "expires_tmstmp|INTEGER|0||0",
            "doorbell_image_url|TEXT|0||0",
            "doorbell_video_url|TEXT|0||0",
            "doorbell_can_open_door|BOOLEAN|0||0",
            "switch_state|BOOLEAN|0||0",
            "redirection|TEXT|0||0",
            "activity_description|TEXT|0||0",
            "status_icon|INTEGER|0||0",
            "status_color|INTEGER|0||0",
            "profile_displayName|TEXT|0||0",
            "publish_icon|TEXT|0||0",
            "event_time|INTEGER|0|0|0",
            "public_group_url|TEXT|0||0",
            "has_waba|INTEGER|0|0|0",
    };
    // The primary key is the text name, so writing an entry again under the same name meets the
    // existing row. The annotations column is the one writeAnnotated() in journaltestfixture.h
    // fills by a direct UPDATE.
    t[QStringLiteral("journal")] = {
            "name|TEXT|0||1",
            "source|TEXT|0||0",
            "target|TEXT|0||0",
            "time|INTEGER|0||0",
            "timeNanos|INTEGER|0||0",
            "inbound|BOOLEAN|0||0",
            "duration|INTEGER|0||0",
            "connected|INTEGER|0||0",
            "displayName|TEXT|0||0",
            "number|TEXT|0||0",
            "prefix|TEXT|0||0",
            "result|INTEGER|0||0",
            "resultDetails|INTEGER|0||0",
            "via|INTEGER|0||0",
            "viaDetails|INTEGER|0||0",
            "cce|BOOLEAN|0||0",
            "recordId|TEXT|0||0",
            "voicemailId|TEXT|0||0",
            "record|TEXT|0||0",
            "labels|TEXT|0||0",
            "handled|INTEGER|0||0",
            "annotatable|BOOLEAN|0||0",
            "transcriptionMode|INTEGER|0|0|0",
            "annotations|TEXT|0||0",
    };
    t[QStringLiteral("role")] = {"id|INTEGER|1||1", "name|TEXT|0||0", "display_name|TEXT|0||0"};
    // The last fields 1 and 2 are positions in one composite key, roster_id first. Its automatic
    // index below lists the columns in the same order.
    t[QStringLiteral("rosterrole")] = {"roster_id|INTEGER|1||1", "role_id|INTEGER|1||2"};
    t[QStringLiteral("extensionswitch")] = {"name|TEXT|0||1", "updated|INTEGER|0||0", "state|BOOLEAN|0||0",
                                            "source|TEXT|0||0", "target|TEXT|0||0"};
    // Only displayName and content may be NULL, so an insert has to give a value for each of the
    // other columns, as none of them has a default.
    t[QStringLiteral("whatsapp")] = {"name|TEXT|1||1",    "source|TEXT|1||0",       "target|TEXT|1||0",
                                     "time|INTEGER|1||0", "timeNanos|INTEGER|1||0", "displayName|TEXT|0||0",
                                     "number|TEXT|1||0",  "handled|INTEGER|1||0",   "wamid|TEXT|1||0",
                                     "content|TEXT|0||0"};
    return t;
}

// The origin is c for CREATE INDEX, u for a UNIQUE constraint and pk for a primary key. SQLite
// names the indexes behind constraints sqlite_autoindex, then the table and a number. Sorting is
// by code unit over the whole entry, so "Idx_" comes before "sqlite_".
inline QMap<QString, QStringList> currentIndexes()
{
    QMap<QString, QStringList> t;
    t[QStringLiteral("settings")] = {"sqlite_autoindex_settings_1|1|pk|key"};
    // An INTEGER primary key is the rowid itself and needs no index, so the list is empty. The
    // text key of settings does need one.
    t[QStringLiteral("version")] = {};
    // The columns follow the index, not the table: the unique pair starts with receiver_id
    // although sender_id comes first in the table. There can be one marker per pair.
    t[QStringLiteral("chatmarker")] = {"Idx_chatmarker_receiver_id|0|c|receiver_id",
                                       "Idx_chatmarker_sender_id|0|c|sender_id",
                                       "sqlite_autoindex_chatmarker_1|1|u|receiver_id,sender_id"};
    // The conversation indexes end in an expression, which SQLite reports
    // without a name.
    t[QStringLiteral("chatmessage")] = {"Idx_chatmessage_conversation_time|0|c|sender_id,receiver_id,tmstmp",
                                        "Idx_chatmessage_conversation|0|c|sender_id,receiver_id,type,,event_id",
                                        "Idx_chatmessage_event_id|0|c|event_id",
                                        "Idx_chatmessage_receiver_event|0|c|receiver_id,",
                                        "Idx_chatmessage_receiver_id|0|c|receiver_id",
                                        "Idx_chatmessage_receiver_time|0|c|receiver_id,tmstmp",
                                        "Idx_chatmessage_sender_id|0|c|sender_id",
                                        "Idx_chatmessage_sender_time|0|c|sender_id,tmstmp",
                                        "sqlite_autoindex_chatmessage_1|1|u|event_id"};
    // The second index lets a sender put the same reaction on an event once, while different
    // reactions by that sender remain possible.
    t[QStringLiteral("emojireaction")] = {"Idx_emojireaction_receiving_event_id|0|c|receiving_event_id",
                                          "sqlite_autoindex_emojireaction_1|1|pk|event_id",
                                          "sqlite_autoindex_emojireaction_2|1|u|sender_id,receiving_event_id,reaction"};
    t[QStringLiteral("pendingchat")] = {"sqlite_autoindex_pendingchat_1|1|pk|event_id"};
    t[QStringLiteral("unconfirmedtext")] = {"sqlite_autoindex_unconfirmedtext_1|1|pk|event_id"};
    // The id is an INTEGER primary key and needs no index for that, so the first entry has origin
    // u, from a UNIQUE constraint. The second keeps a participant from being listed twice in one
    // group.
    t[QStringLiteral("groupparticipant")] = {"sqlite_autoindex_groupparticipant_1|1|u|id",
                                             "sqlite_autoindex_groupparticipant_2|1|u|participant_id,group_id"};
    // Uniqueness lies on name. The id has no entry because it is the rowid.
    t[QStringLiteral("roster")] = {"sqlite_autoindex_roster_1|1|u|name"};
    t[QStringLiteral("journal")] = {
            "Idx_journal_event_id|0|c|name",       "Idx_journal_number|0|c|number",
            "Idx_journal_record|0|c|record",       "Idx_journal_source_time|0|c|source,time",
            "Idx_journal_time|0|c|time,timeNanos", "Idx_journal_unhandled|0|c|annotatable,handled",
            "sqlite_autoindex_journal_1|1|pk|name"};
    // Empty for the same reason as version: the key is a single INTEGER column.
    t[QStringLiteral("role")] = {};
    t[QStringLiteral("rosterrole")] = {"Idx_rosterrole_role_id|0|c|role_id", "Idx_rosterrole_roster_id|0|c|roster_id",
                                       "sqlite_autoindex_rosterrole_1|1|pk|roster_id,role_id"};
    t[QStringLiteral("extensionswitch")] = {"Idx_extensionswitch_target|0|c|target,updated",
                                            "sqlite_autoindex_extensionswitch_1|1|pk|name"};
    // The name is the primary key, so a second messenger row with the same name is refused.
    t[QStringLiteral("whatsapp")] = {"Idx_whatsapp_handled|0|c|handled", "Idx_whatsapp_name|0|c|name",
                                     "Idx_whatsapp_number_time|0|c|number,time,timeNanos",
                                     "sqlite_autoindex_whatsapp_1|1|pk|name"};
    return t;
}

} // namespace storetest
