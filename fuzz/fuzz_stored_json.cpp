// Journal rows as the journal store reads them back: the row's own columns
// and the JSON documents it keeps beside them (annotations with notes and
// transcription records, labels, the messenger content). A damaged or
// foreign database can hold anything there.
#include <QSqlField>
#include <QSqlRecord>

#include <fuzzer/FuzzedDataProvider.h>

#include "data/journal/journalannotation.h"
#include "data/journal/journalentry.h"
#include "data/label.h"
#include "fuzzsupport.h"

namespace {

void add(QSqlRecord &record, const char *name, const QVariant &value)
{
    QSqlField field(QString::fromLatin1(name), value.metaType());
    field.setValue(value);
    record.append(field);
}

QString document(FuzzedDataProvider &in)
{
    const std::string bytes = in.ConsumeRandomLengthString(2048);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    QSqlRecord record;
    add(record, "name", QStringLiteral("events/event-1"));
    add(record, "source", in.ConsumeBool() ? QStringLiteral("users/user-2") : QStringLiteral("extensions/unknown"));
    if (in.ConsumeBool())
        add(record, "time", in.ConsumeFloatingPoint<double>());
    else
        add(record, "time", in.ConsumeIntegral<qint64>());
    add(record, "duration", in.ConsumeFloatingPoint<double>());
    add(record, "inbound", in.ConsumeIntegral<qint64>());
    add(record, "transcriptionMode", int(in.ConsumeIntegralInRange<int>(0, 3)));
    add(record, "recordId", in.ConsumeBool() ? QStringLiteral("records/record-1") : QString());
    add(record, "voicemailId", QString());
    add(record, "labels", document(in));
    add(record, "content", document(in));
    add(record, "annotations", document(in));

    const auto entry = data::JournalEntry::fromRecord(record, nullptr);
    if (!entry)
        return 0;
    for (const auto &annotation : entry->annotations()) {
        (void)annotation->time().toString(Qt::ISODate);
        (void)annotation->symbol();
        (void)annotation->type();
    }
    for (const auto &label : entry->labels()->labels())
        (void)label->source();
    (void)entry->timeSeconds();
    return 0;
}
