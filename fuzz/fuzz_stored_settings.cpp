// What the client reads back from JSON it keeps or is given: an imported
// action file (an object of actions by id, as "--importActions" and the
// settings page read it, and as the setting "client~actions" keeps it), and
// the transcription segments a journal row keeps, into which a new segment
// from the server is merged. Half of the inputs are taken as the file's raw
// text; the other half build a document whose values are numbers at the
// edges of every integer type, where a conversion to an integer overflows.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

#include <fuzzer/FuzzedDataProvider.h>

#include "data/actions/action.h"
#include "fuzzsupport.h"
#include "service/store/journalstore.h"

namespace {

const char *const kActionKeys[] = {
        "type",    "name",     "icon",      "internal", "external", "team", "callStateModeIdx", "callDirectionIdx",
        "enabled", "favorite", "timestamp", "action"};
const char *const kSegmentKeys[] = {"record", "segmentIndex", "transcription", "timeStamp", "author", "result", "type"};

double edgeNumber(FuzzedDataProvider &in)
{
    static const double edges[] = {0.0,
                                   -0.0,
                                   1.0,
                                   -1.0,
                                   0.5,
                                   1e20,
                                   -1e20,
                                   9223372036854775807.0,
                                   -9223372036854775808.0,
                                   2147483648.0,
                                   -2147483649.0,
                                   4294967296.0,
                                   1e308,
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN()};
    if (in.ConsumeBool())
        return edges[in.ConsumeIntegralInRange<size_t>(0, std::size(edges) - 1)];
    return in.ConsumeFloatingPoint<double>();
}

QJsonValue value(FuzzedDataProvider &in, int depth);

QJsonObject object(FuzzedDataProvider &in, const char *const *keys, size_t keyCount, int depth)
{
    QJsonObject result;
    const int members = in.ConsumeIntegralInRange<int>(0, 12);
    for (int i = 0; i < members && in.remaining_bytes() > 0; ++i) {
        const QString key = in.ConsumeBool()
                                    ? QString::fromLatin1(keys[in.ConsumeIntegralInRange<size_t>(0, keyCount - 1)])
                                    : QString::fromStdString(in.ConsumeRandomLengthString(12));
        result.insert(key, value(in, depth + 1));
    }
    return result;
}

QJsonValue value(FuzzedDataProvider &in, int depth)
{
    switch (in.ConsumeIntegralInRange<int>(0, depth > 3 ? 3 : 5)) {
    case 0:
        return edgeNumber(in);
    case 1:
        return QString::fromStdString(in.ConsumeRandomLengthString(24));
    case 2:
        return in.ConsumeBool();
    case 3:
        return QJsonValue();
    case 4:
        return object(in, kActionKeys, std::size(kActionKeys), depth);
    default: {
        QJsonArray array;
        const int count = in.ConsumeIntegralInRange<int>(0, 4);
        for (int i = 0; i < count; ++i)
            array.append(value(in, depth + 1));
        return array;
    }
    }
}

void readActions(const QJsonObject &file)
{
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const auto action = data::Action::fromJson(it.value().toObject(), nullptr);
        VX_FUZZ_CHECK(action);
        (void)action->toJson();
    }
}

void mergeSegments(QJsonArray stored, FuzzedDataProvider &in)
{
    const int count = in.ConsumeIntegralInRange<int>(0, 4);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        QJsonObject segment = object(in, kSegmentKeys, std::size(kSegmentKeys), 2);
        // What the journal service stores for a record from the server:
        // its 64-bit index as a JSON number.
        if (in.ConsumeBool())
            segment.insert(QStringLiteral("segmentIndex"), double(in.ConsumeIntegral<qint64>()));
        const qsizetype before = stored.size();
        service::store::JournalStore::mergeTranscriptionSegment(stored, segment);
        VX_FUZZ_CHECK(stored.size() == before || stored.size() == before + 1);
    }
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
    if (in.ConsumeBool()) {
        // The file as given.
        const std::string text = in.ConsumeRandomLengthString(4096);
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
        if (document.isObject())
            readActions(document.object());
        else if (document.isArray())
            mergeSegments(document.array(), in);
        return 0;
    }
    QJsonObject file;
    const int actions = in.ConsumeIntegralInRange<int>(0, 4);
    for (int i = 0; i < actions; ++i)
        file.insert(QStringLiteral("{00000000-0000-0000-0000-00000000000%1}").arg(i),
                    object(in, kActionKeys, std::size(kActionKeys), 1));
    readActions(file);
    QJsonArray stored;
    const int segments = in.ConsumeIntegralInRange<int>(0, 4);
    for (int i = 0; i < segments; ++i)
        stored.append(object(in, kSegmentKeys, std::size(kSegmentKeys), 2));
    mergeSegments(stored, in);
    return 0;
}
