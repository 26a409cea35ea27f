/*
 * Finds and names the set member of a message's `msg` oneof through protobuf descriptors and
 * reflection. The lookups go from an envelope to a case number and from there to a field
 * descriptor, which yields the name or the submessage. A case that names no member ends in a
 * placeholder text or a null pointer, so log code can call the name functions without checking
 * first.
 */
#include "proto/envelope.h"

#include <google/protobuf/descriptor.h>

#include "message.pb.h"

namespace vx::proto {

namespace {

// Accepts a number only if its field belongs to the `msg` oneof; a plain field of the envelope
// gives nullptr like an unknown number. Case 0 means that nothing is set.
const google::protobuf::FieldDescriptor *msgMember(const google::protobuf::Descriptor *envelope, int caseNumber)
{
    if (!envelope || caseNumber <= 0)
        return nullptr;
    const auto *field = envelope->FindFieldByNumber(caseNumber);
    if (!field || !field->containing_oneof() || field->containing_oneof()->name() != "msg")
        return nullptr;
    return field;
}

QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString unknownMemberName(int caseNumber)
{
    return QStringLiteral("UNKOWN MESSAGE (%1)").arg(caseNumber);
}

int memberCase(const google::protobuf::Message &envelope)
{
    const auto *descriptor = envelope.GetDescriptor();
    const auto *oneof = descriptor->FindOneofByName("msg");
    if (!oneof)
        return 0;
    const auto *field = envelope.GetReflection()->GetOneofFieldDescriptor(envelope, oneof);
    return field ? field->number() : 0;
}

const google::protobuf::Message *member(const google::protobuf::Message &envelope)
{
    // With no member set the case is 0 and the lookup gives nullptr. The type check comes before
    // GetMessage, which may be used on message fields only.
    const auto *field = msgMember(envelope.GetDescriptor(), memberCase(envelope));
    if (!field || field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
        return nullptr;
    return &envelope.GetReflection()->GetMessage(envelope, field);
}

QString memberFullName(const google::protobuf::Descriptor *envelope, int caseNumber)
{
    const auto *field = msgMember(envelope, caseNumber);
    return field ? fromStd(field->full_name()) : unknownMemberName(caseNumber);
}

QString memberFullName(const google::protobuf::Message &envelope)
{
    return memberFullName(envelope.GetDescriptor(), memberCase(envelope));
}

QString memberName(const google::protobuf::Descriptor *envelope, int caseNumber)
{
    const auto *field = msgMember(envelope, caseNumber);
    return field ? fromStd(field->name()) : unknownMemberName(caseNumber);
}

QString memberName(const google::protobuf::Message &envelope)
{
    return memberName(envelope.GetDescriptor(), memberCase(envelope));
}

QString clientMessageName(const message::ClientMessage &msg)
{
    // The generated case enum has the field numbers as its values and 0 for an unset oneof, so it
    // can stand in for memberCase() here.
    return memberName(message::ClientMessage::descriptor(), int(msg.msg_case()));
}

QString serverMessageName(const message::ServerMessage &msg)
{
    return memberName(message::ServerMessage::descriptor(), int(msg.msg_case()));
}

} // namespace vx::proto
