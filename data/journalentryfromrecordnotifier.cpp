/*
 * Hands out a single process-wide notifier, built on the first call.
 */
#include "data/journalentryfromrecordnotifier.h"

namespace data {

JournalEntryFromRecordNotifier *JournalEntryFromRecordNotifier::instance()
{
    static JournalEntryFromRecordNotifier notifier;
    return &notifier;
}

} // namespace data
