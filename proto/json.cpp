/*
 * Converts protobuf messages to and from JSON text and compares them, as a thin layer of Qt types
 * over the protobuf utilities.
 */
#include "proto/json.h"

#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

namespace vx::proto {

bool fromJson(const QByteArray &json, google::protobuf::Message *out, QString *error)
{
    out->Clear();
    google::protobuf::util::JsonParseOptions options;
    options.ignore_unknown_fields = true;
    // The text is passed as pointer and length, so it needs no terminating zero.
    const auto status = google::protobuf::util::JsonStringToMessage(
            google::protobuf::StringPiece(json.constData(), size_t(json.size())), out, options);
    if (!status.ok() && error) {
        const auto text = status.message();
        *error = QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return status.ok();
}

QByteArray toJson(const google::protobuf::Message &msg)
{
    std::string text;
    google::protobuf::util::JsonPrintOptions options;
    (void)google::protobuf::util::MessageToJsonString(msg, &text, options);
    return QByteArray::fromStdString(text);
}

bool equals(const google::protobuf::Message &a, const google::protobuf::Message &b)
{
    // Exact comparison: the order of repeated elements counts, and where a field tracks presence,
    // unset differs from explicitly set to its default.
    return google::protobuf::util::MessageDifferencer::Equals(a, b);
}

} // namespace vx::proto
