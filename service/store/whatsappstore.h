#pragma once

#include <QJsonObject>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include "data/journal/journalannotation.h"
#include "data/journal/journalfilteroptions.h"
#include "data/messenger/whatsappentry.h"
#include "data/pagedquerymodel.h"
#include "service/store/abstractstore.h"
#include "util/serviceref.h"

namespace service::store {

class JournalStore;

// The messenger conversations in the table `whatsapp`: stores received
// messages, keeps their handled marks and reads single entries, the last
// text and the lines of one conversation, the unhandled names and the
// messenger half of the call journal (one line per conversation).
class WhatsappStore : public AbstractStore
{
    Q_OBJECT

public:
    WhatsappStore();
    ~WhatsappStore() override;

    void initialize() override;

    // Inserts the entries that are not stored yet; `inserted`, when given,
    // receives those that were new, in list order.
    bool storeEntries(const QList<data::WhatsappEntryPtr> &entries, QList<data::WhatsappEntryPtr> *inserted = nullptr);
    // Handled is 0 or less for unhandled, else the second of the mark.
    bool setHandled(const QString &name, qint64 handled);
    // Records where the attachment of the row was saved.
    bool updateLocalFile(const QString &name, const QString &localFile);
    bool addNotes(const QString &name, const QList<data::JournalAnnotationPtr> &notes);
    static QJsonObject annotationToJson(const data::JournalAnnotationPtr &annotation);

    data::WhatsappEntryPtr entryByName(const QString &name);
    // The newest text of the number within the team, or empty.
    QString lastMessage(const QString &number, const QString &team);
    // The time of the newest message the number sent to the team, or -1.
    qint64 lastMessageTime(const QString &number, const QString &team);
    // Messages, notes and annotations of one conversation, oldest first,
    // read at once; invalid without a database.
    data::PagedQuery entriesForNumber(const QString &number, const QString &team);
    // Names of the unhandled rows of the number within the team; of all
    // rows when both are empty. The account journal's filter applies.
    QStringList unhandledNames(const QString &number, const QString &team);
    // One journal line per conversation (number within a team), newest
    // first, under the options' filter, team and text.
    data::PagedQuery combinedJournalQuery(const data::ui::JournalFilterOptions &options);

private:
    util::ServiceRef<JournalStore> m_journalStore;
};

} // namespace service::store
