#pragma once
// Well-formed server messages from fuzz input: a case of the envelope the
// input picks, filled field by field through the schema's reflection with
// values a server could send (numbers at the edges, enum numbers the schema
// does not name, odd text, nested and repeated messages).

#include <iterator>
#include <limits>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "message.pb.h"

namespace vxfuzz {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

inline constexpr int MaxDepth = 5;

template<typename T> T number(FuzzedDataProvider &in)
{
    // Edges first: they are where conversions overflow.
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
        return std::numeric_limits<T>::max();
    case 1:
        return std::numeric_limits<T>::min();
    case 2:
        return T(0);
    case 3:
        return T(1);
    case 4:
        return T(-1);
    default:
        return in.ConsumeIntegral<T>();
    }
}

inline std::string text(FuzzedDataProvider &in)
{
    static const char *const shapes[] = {"users/user-1",
                                         "events/event-18446744073709551615",
                                         "groups/group-5/participants/user-2",
                                         "labels/label-2147483648",
                                         "https://user:secret@host:99999/p",
                                         "",
                                         "-",
                                         "a-",
                                         "0"};
    if (in.ConsumeBool())
        return shapes[in.ConsumeIntegralInRange<size_t>(0, std::size(shapes) - 1)];
    return in.ConsumeRandomLengthString(48);
}

inline void fill(Message *message, FuzzedDataProvider &in, int depth);

inline void setOne(Message *message, const FieldDescriptor *field, FuzzedDataProvider &in, int depth)
{
    const Reflection *r = message->GetReflection();
    const bool repeated = field->is_repeated();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        repeated ? r->AddInt32(message, field, number<int32_t>(in)) : r->SetInt32(message, field, number<int32_t>(in));
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        repeated ? r->AddInt64(message, field, number<int64_t>(in)) : r->SetInt64(message, field, number<int64_t>(in));
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        repeated ? r->AddUInt32(message, field, number<uint32_t>(in))
                 : r->SetUInt32(message, field, number<uint32_t>(in));
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        repeated ? r->AddUInt64(message, field, number<uint64_t>(in))
                 : r->SetUInt64(message, field, number<uint64_t>(in));
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        repeated ? r->AddDouble(message, field, in.ConsumeFloatingPoint<double>())
                 : r->SetDouble(message, field, in.ConsumeFloatingPoint<double>());
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        repeated ? r->AddFloat(message, field, in.ConsumeFloatingPoint<float>())
                 : r->SetFloat(message, field, in.ConsumeFloatingPoint<float>());
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        repeated ? r->AddBool(message, field, in.ConsumeBool()) : r->SetBool(message, field, in.ConsumeBool());
        break;
    case FieldDescriptor::CPPTYPE_ENUM: {
        // Open enums carry any number; a named value half of the time.
        const auto *type = field->enum_type();
        const int value = in.ConsumeBool() && type->value_count() > 0
                                  ? type->value(in.ConsumeIntegralInRange<int>(0, type->value_count() - 1))->number()
                                  : number<int32_t>(in);
        if (field->file()->syntax() != google::protobuf::FileDescriptor::SYNTAX_PROTO3
            && !type->FindValueByNumber(value))
            break;
        repeated ? r->AddEnumValue(message, field, value) : r->SetEnumValue(message, field, value);
        break;
    }
    case FieldDescriptor::CPPTYPE_STRING:
        repeated ? r->AddString(message, field, text(in)) : r->SetString(message, field, text(in));
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        if (depth >= MaxDepth)
            break;
        fill(repeated ? r->AddMessage(message, field) : r->MutableMessage(message, field), in, depth + 1);
        break;
    }
}

inline void fill(Message *message, FuzzedDataProvider &in, int depth)
{
    const auto *descriptor = message->GetDescriptor();
    for (int i = 0; i < descriptor->field_count() && in.remaining_bytes() > 0; ++i) {
        const FieldDescriptor *field = descriptor->field(i);
        if (!in.ConsumeBool())
            continue;
        const int count = field->is_repeated() ? in.ConsumeIntegralInRange<int>(1, 4) : 1;
        for (int n = 0; n < count; ++n)
            setOne(message, field, in, depth);
    }
}

// One case of the envelope, filled; its id from the input. False when the
// schema has no cases.
inline bool fillCase(vx::proto::message::ServerMessage *msg, FuzzedDataProvider &in)
{
    const auto *cases = msg->GetDescriptor()->FindOneofByName("msg");
    if (!cases || cases->field_count() == 0)
        return false;
    msg->set_id(number<uint64_t>(in));
    const FieldDescriptor *field = cases->field(in.ConsumeIntegralInRange<int>(0, cases->field_count() - 1));
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
        fill(msg->GetReflection()->MutableMessage(msg, field), in, 1);
    else
        setOne(msg, field, in, 1);
    return true;
}

} // namespace vxfuzz
