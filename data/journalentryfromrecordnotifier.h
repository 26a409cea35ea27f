#pragma once

#include <QObject>
#include <QSharedPointer>

namespace data {

class JournalEntry;

// Announces every journal entry read from a database row, before the reader
// hands it on; listeners connected directly may still complete it.
class JournalEntryFromRecordNotifier : public QObject
{
    Q_OBJECT
public:
    static JournalEntryFromRecordNotifier *instance();

signals:
    void newJournalEntry(QSharedPointer<data::JournalEntry> entry);

private:
    JournalEntryFromRecordNotifier() = default;
};

} // namespace data
