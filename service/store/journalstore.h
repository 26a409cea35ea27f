#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <optional>

#include "data/journal/journalannotation.h"
#include "data/journal/journalentry.h"
#include "data/journal/journalfilteroptions.h"
#include "data/label.h"
#include "data/pagedquerymodel.h"
#include "service/eventservice.h"
#include "service/store/abstractstore.h"
#include "util/serviceref.h"

namespace service {
class SettingsStore;
}

namespace service::store {

// The call journal of the signed-in user in the table `journal`: rows of the
// server's journal events, their handled (read) state, their annotations and
// labels, the journal searches and the unread counters. Messenger rows of
// the table `whatsapp` take part in the counters and the combined queries.
//
// Times, durations and ids are bound as signed 64-bit integers throughout.
class JournalStore : public AbstractStore
{
    Q_OBJECT

public:
    JournalStore();
    ~JournalStore() override;

    // Reads. Each gives its empty result when the database is closed.
    data::JournalEntryPtr entryByEventId(const QString &eventId);
    data::JournalEntryPtr entryByRecord(const QString &record);
    data::JournalEntryPtr entryByName(const QString &name);
    // The messenger row of that name as the combined journal and its search
    // list it; null when there is none.
    data::JournalEntryPtr messengerEntryByName(const QString &name);
    data::JournalEntryPtr entryByChainId(const QString &chainId);
    // What a transcription of the record belongs to: the call's voicemail,
    // its recording, or neither (also for an unknown record).
    data::JournalAnnotation::TranscriptionType transcriptionTypeByRecord(const QString &record);
    data::PagedQuery latestEntriesForNumber(const QString &number);
    QString lastDialledNumber();
    QString lastRecord();
    int unhandledCount();

    // Writes; each joins the shared transaction.
    bool writeJournalEntry(const data::JournalEntryPtr &entry);
    // All or nothing: one failed row fails the shared unit and the result.
    bool writeJournalEntries(const QList<data::JournalEntryPtr> &entries);
    // The handled value of the record's annotatable rows.
    bool updateHandledByRecord(const QString &record, qint64 handled);
    bool updateHandledByEventId(const QString &name, qint64 handled);
    bool purgeMessages(quint64 lastDeletedId);
    // Deletes the rows whose time lies before the retention window.
    bool purgeOlderThan(qint64 limitSeconds);

    // Search and filter. Mode 0 builds the condition for journal rows,
    // mode 1 for messenger rows (no journal-only columns).
    QString filterCondition(const data::ui::JournalFilterOptions &options, int mode);
    data::PagedQuery searchQuery(const data::ui::JournalFilterOptions &options);
    // The global search's journal and messenger rows, newest first, up to
    // `limit` (read at once) or all of them (-1, read in pages); each row's
    // "matches" is the number of all rows found. Invalid without words.
    data::PagedQuery providerSearchQuery(const QString &text, int limit);
    // The same rows with the search read aside from this thread (see
    // pagedRowsAside): `done` gets the list's query in a later turn, invalid
    // without words or when the search failed; never for a search that a
    // newer one replaced.
    void providerSearch(const QString &text, int limit, QObject *context, std::function<void(data::PagedQuery)> done);
    int unreadEntriesCount(const data::ui::JournalFilterOptions &options);
    int unreadCallsCount(const data::ui::JournalFilterOptions &options);
    int unreadMessagesCount(const data::ui::JournalFilterOptions &options);
    // The same counters under the current filter of the account's global
    // journal (default options without one).
    int unreadEntriesCount();
    int unreadCallsCount();
    int unreadMessagesCount();
    int unhandledCallCount(const data::ui::JournalFilterOptions &options);
    int unhandledWhatsappCount(const data::ui::JournalFilterOptions &options);
    QStringList unhandledEntryNames(const data::ui::JournalFilterOptions &options, const QString &target);

    // The search words of a text: separators replaced by spaces, split,
    // empty parts dropped.
    static QStringList searchWords(const QString &text);

    // Annotations and labels.
    bool updateAnnotationByEventId(const QString &name, const QList<data::JournalAnnotationPtr> &annotations);
    bool updateAnnotationsByRecord(const QString &record, const QList<data::JournalAnnotationPtr> &annotations);
    bool updateTranscriptionByRecord(const QString &record, const QString &author, const QString &transcription,
                                     int transcriptionResult, qint64 segmentIndex, qint64 timeStamp, int type);
    // The segment written as updateTranscriptionByRecord does, with the
    // type transcriptionTypeByRecord gives, read with the record's rows; the
    // type is returned (also when the record has no row to write to).
    data::JournalAnnotation::TranscriptionType writeTranscriptionByRecord(const QString &record, const QString &author,
                                                                          const QString &transcription,
                                                                          int transcriptionResult, qint64 segmentIndex,
                                                                          qint64 timeStamp);
    bool updateNoteByEventId(const QString &eventId, const QString &text, int symbol);
    bool updateLabelsByEventId(const QString &eventId, const QList<data::LabelPtr> &labels);
    bool removeLabelsByEventId(const QString &eventId, const QStringList &displayNames);

    // Redoes the search documents of the rows written since the last unit
    // committed (the writes' triggers note them); every unit does it before
    // it commits, a search before it reads. False when a statement failed.
    bool syncSearchIndex();

    static QJsonObject noteToJson(const data::JournalAnnotation &annotation);
    static void mergeTranscriptionSegment(QJsonArray &segments, const QJsonObject &segment);
    static QJsonObject labelToJson(const data::Label &label);

    int limitJournalDays() const { return m_limitJournalDays; }

public slots:
    void configure() override;
    void initialize() override;
    // Runs only once the fast-forward event of the current synchronisation
    // has arrived.
    void purgeExpiredEntries();
    void onDiscardEventsReceived(const QHash<service::EventService::DiscardType, uint64_t> &discards);

signals:
    void journalEntryWritten(data::JournalEntryPtr entry);

private:
    data::ui::JournalFilterOptions globalFilterOptions() const;
    // The global search's narrow rows (grouped, unordered) with their
    // bindings, counted (the number of all of them in "matches") or not;
    // invalid without words.
    data::PagedQuery providerHits(const QString &text, bool counted = true);
    // updateTranscriptionByRecord with the given type, or with the type of
    // the record's first row when there is none; that type goes to `found`.
    bool writeTranscription(const QString &record, const QString &author, const QString &transcription,
                            int transcriptionResult, qint64 segmentIndex, qint64 timeStamp, std::optional<int> type,
                            data::JournalAnnotation::TranscriptionType *found);
    data::JournalEntryPtr singleEntry(const QString &sql, const QString &placeholder, const QString &value);
    int count(const QString &sql, const QList<QPair<QString, QVariant>> &bindings, const QString &warning);
    bool writeLabels(const QString &eventId, const std::function<void(QJsonObject &)> &change, const char *failure);

    // The step run before each unit commits, on the store's connection.
    bool applyPendingSearchIndex(const QSqlDatabase &db);
    bool searchIndexPending();

    util::ServiceRef<SettingsStore> m_settingsStore;
    const int m_commitStep;
    util::ServiceRef<EventService> m_eventService;
    int m_limitJournalDays = 0;
};

} // namespace service::store
