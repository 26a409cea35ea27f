#pragma once
// Mutations of a server frame along its schema, for libFuzzer's custom
// mutator hooks. A byte-level mutation of an encoded frame mostly breaks a
// length or a tag, and the few that keep the frame whole change a number
// one bit at a time: a frame that reaches a store with a number at an
// integer edge, or with a name that another event made, is a long way off.
// These mutations work on the parsed frame instead: a field set to an edge
// value or to a name another frame or field holds, every number of an event
// at an edge at once, a field set or cleared, a repeated element copied or
// dropped; two frames of events cross over event by event. The frame is then
// encoded again.

#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "messagefill.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace vxfuzz {

// Frames of events that reached a handler, by the handler's category. A
// coverage-guided corpus holds the frames of each handler in proportion to
// the code behind it, so that a small handler in front of a store (the
// transcriptions) gets few of the mutations; drawn from here, each
// category gets an even share. The first frames of a category (the seeds,
// which run first) stay; later ones take the other places in turn.
class FramePool
{
public:
    static constexpr int Categories = 17;

    static void add(int category, const vx::proto::message::ServerMessage &frame)
    {
        constexpr size_t Kept = 4;
        constexpr size_t Size = 6;
        if (category <= 0 || category >= Categories)
            return;
        auto &frames = pool()[size_t(category)];
        if (frames.size() < Size)
            frames.push_back(frame);
        else
            frames[Kept + next() % (Size - Kept)] = frame;
    }

    // A frame of a category the draw picks among those that have one;
    // nullptr while none has.
    static const vx::proto::message::ServerMessage *pick(unsigned draw, unsigned second)
    {
        std::vector<size_t> filled;
        for (size_t c = 0; c < pool().size(); ++c) {
            if (!pool()[c].empty())
                filled.push_back(c);
        }
        if (filled.empty())
            return nullptr;
        const auto &frames = pool()[filled[draw % filled.size()]];
        return &frames[second % frames.size()];
    }

private:
    static std::array<std::vector<vx::proto::message::ServerMessage>, Categories> &pool()
    {
        static std::array<std::vector<vx::proto::message::ServerMessage>, Categories> frames;
        return frames;
    }

    static unsigned next()
    {
        static unsigned counter = 0;
        return counter++;
    }
};

class FrameMutator
{
public:
    explicit FrameMutator(unsigned seed) : m_rng(seed) {}

    unsigned below(size_t n) { return n <= 1 ? 0 : unsigned(m_rng() % n); }

    // One mutation of the frame; false when the draw found nothing to
    // change.
    // With fromPool the frame becomes a pooled one first; false when the
    // pool is empty.
    bool mutate(vx::proto::message::ServerMessage *frame, bool fromPool = false)
    {
        // Half of the time the frame first takes the events of a pooled
        // frame (or becomes that frame): the mutation then works on what
        // reached a handler.
        if (fromPool || below(2) == 0) {
            const auto *pooled = FramePool::pick(unsigned(m_rng()), unsigned(m_rng()));
            if (!pooled && fromPool)
                return false;
            if (pooled && !fromPool && frame->has_eventsevent() && below(2) == 0)
                frame->mutable_eventsevent()->mutable_events()->MergeFrom(pooled->eventsevent().events());
            else if (pooled)
                frame->CopyFrom(*pooled);
        }
        collect(frame, 0);
        switch (below(8)) {
        case 0:
        case 1:
        case 2:
            return changeScalar();
        case 3:
        case 4:
            // One event (an element of a repeated message) or the whole
            // frame.
            return toEdges(m_elements.empty() || below(4) == 0 ? frame : pick(m_elements).element, 0);
        case 5:
            return setField();
        case 6:
            return clearField();
        default:
            return copyElement();
        }
    }

    // Events of both frames, in order, each taken or left; false when
    // either frame holds no events.
    bool crossOver(const vx::proto::message::ServerMessage &a, const vx::proto::message::ServerMessage &b,
                   vx::proto::message::ServerMessage *out)
    {
        if (!a.has_eventsevent() || !b.has_eventsevent())
            return false;
        out->CopyFrom(a);
        auto *events = out->mutable_eventsevent()->mutable_events();
        const auto &theirs = b.eventsevent().events();
        for (const auto &event : theirs) {
            if (below(2) == 0)
                events->Add()->CopyFrom(event);
        }
        if (events->size() == a.eventsevent().events_size() && !theirs.empty())
            events->Add()->CopyFrom(theirs.at(int(below(size_t(theirs.size())))));
        return true;
    }

private:
    struct Slot
    {
        Message *message;
        const FieldDescriptor *field;
        int index; // element of a repeated field, -1 for a single one
        Message *element = nullptr; // that element, when it is a message
    };

    template<typename T> const T &pick(const std::vector<T> &from) { return from.at(below(from.size())); }

    // Texts of the frames mutated so far, a name a later frame may refer
    // to (the record of a journal entry in a transcription).
    static std::vector<std::string> &seenTexts()
    {
        static std::vector<std::string> texts;
        return texts;
    }

    void remember(const std::string &text)
    {
        constexpr size_t Kept = 512;
        auto &texts = seenTexts();
        if (text.empty() || text.size() > 64)
            return;
        if (texts.size() < Kept)
            texts.push_back(text);
        else
            texts[below(Kept)] = text;
    }

    static bool isNumber(const FieldDescriptor *field)
    {
        return field->cpp_type() != FieldDescriptor::CPPTYPE_STRING
               && field->cpp_type() != FieldDescriptor::CPPTYPE_BOOL
               && field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE;
    }

    // Every field of every message of the tree: the set scalars (and each
    // element of a repeated one), the set fields, the fields of present
    // messages that could be set, and the messages of repeated fields.
    void collect(Message *message, int depth)
    {
        const auto *descriptor = message->GetDescriptor();
        const Reflection *r = message->GetReflection();
        for (int i = 0; i < descriptor->field_count(); ++i) {
            const FieldDescriptor *field = descriptor->field(i);
            const bool repeated = field->is_repeated();
            const int count = repeated ? r->FieldSize(*message, field) : (r->HasField(*message, field) ? 1 : 0);
            if (depth < MaxDepth)
                m_settable.push_back({message, field, -1});
            if (count > 0)
                m_set.push_back({message, field, -1});
            for (int n = 0; n < count; ++n) {
                const int index = repeated ? n : -1;
                if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
                    m_scalars.push_back({message, field, index});
                    if (isNumber(field))
                        m_numbers.push_back({message, field, index});
                    if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                        m_texts.push_back(repeated ? r->GetRepeatedString(*message, field, n)
                                                   : r->GetString(*message, field));
                        remember(m_texts.back());
                    }
                    continue;
                }
                Message *child =
                        repeated ? r->MutableRepeatedMessage(message, field, n) : r->MutableMessage(message, field);
                if (repeated)
                    m_elements.push_back({message, field, n, child});
                collect(child, depth + 1);
            }
        }
    }

    // The edges of the field's type and of the types a client converts it
    // to (a double holds integers up to 2^53 exactly), or an edge a little
    // inside.
    template<typename T> T edge()
    {
        using L = std::numeric_limits<T>;
        const T edges[] = {L::max(),
                           L::min(),
                           T(0),
                           T(1),
                           T(-1),
                           T(std::numeric_limits<int32_t>::max()),
                           T(std::numeric_limits<int32_t>::min()),
                           T(std::numeric_limits<uint32_t>::max()),
                           T(int64_t(1) << 53),
                           T((int64_t(1) << 53) + 1)};
        if (below(2) == 0)
            return edges[below(std::size(edges))];
        const T step = T(1 + below(1024));
        return below(2) == 0 ? T(L::max() - step) : T(L::min() + step);
    }

    template<typename T> T numberNear(T present)
    {
        switch (below(4)) {
        case 0:
        case 1:
            return edge<T>();
        case 2:
            return T(uint64_t(present) + 1 + below(8));
        default:
            return T(m_rng() | (uint64_t(m_rng()) << 32));
        }
    }

    std::string textNear(const std::string &present)
    {
        switch (below(5)) {
        case 0:
            // A name another field of the frame holds: an event that
            // refers to what an earlier one made.
            return m_texts.empty() ? present : pick(m_texts);
        case 1:
            // ... or one of an earlier frame, which the client may have
            // stored.
            return seenTexts().empty() ? present : pick(seenTexts());
        case 2:
            return {};
        default: {
            std::string bytes = present;
            const size_t room = bytes.size() + 16;
            bytes.resize(room);
            bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(bytes.data()), present.size(), room));
            return bytes;
        }
        }
    }

    // A double or float's edges: where a conversion to an integer is
    // undefined, and the values no integer is.
    double realEdge()
    {
        const double values[] = {0.0,
                                 -0.0,
                                 1e308,
                                 -1e308,
                                 9223372036854775808.0,
                                 std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(),
                                 0.5};
        return values[below(std::size(values))];
    }

    // A number of the slot set to an edge, or near its present value.
    void setNumber(const Slot &slot, bool atEdge)
    {
        Message *m = slot.message;
        const FieldDescriptor *f = slot.field;
        const Reflection *r = m->GetReflection();
        const int i = slot.index;
        const bool repeated = i >= 0;
        switch (f->cpp_type()) {
#define VX_FUZZ_NUMBER(CPP, TYPE, NAME)                                                                                \
    case FieldDescriptor::CPP: {                                                                                       \
        const TYPE value = atEdge ? edge<TYPE>()                                                                       \
                                  : numberNear<TYPE>(repeated ? r->GetRepeated##NAME(*m, f, i) : r->Get##NAME(*m, f)); \
        repeated ? r->SetRepeated##NAME(m, f, i, value) : r->Set##NAME(m, f, value);                                   \
        break;                                                                                                         \
    }
            VX_FUZZ_NUMBER(CPPTYPE_INT32, int32_t, Int32)
            VX_FUZZ_NUMBER(CPPTYPE_INT64, int64_t, Int64)
            VX_FUZZ_NUMBER(CPPTYPE_UINT32, uint32_t, UInt32)
            VX_FUZZ_NUMBER(CPPTYPE_UINT64, uint64_t, UInt64)
#undef VX_FUZZ_NUMBER
        case FieldDescriptor::CPPTYPE_DOUBLE:
            repeated ? r->SetRepeatedDouble(m, f, i, realEdge()) : r->SetDouble(m, f, realEdge());
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            repeated ? r->SetRepeatedFloat(m, f, i, float(realEdge())) : r->SetFloat(m, f, float(realEdge()));
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            // Open enums carry any number; a named value half of the time.
            const auto *type = f->enum_type();
            const int value =
                    below(2) == 0 ? type->value(int(below(size_t(type->value_count()))))->number() : edge<int32_t>();
            if (f->file()->syntax() != google::protobuf::FileDescriptor::SYNTAX_PROTO3
                && !type->FindValueByNumber(value))
                break;
            repeated ? r->SetRepeatedEnumValue(m, f, i, value) : r->SetEnumValue(m, f, value);
            break;
        }
        default:
            break;
        }
    }

    bool changeScalar()
    {
        if (m_scalars.empty())
            return false;
        // A number half of the time when the frame holds one: the edges are
        // where a conversion overflows, and texts have the byte-level
        // mutations too.
        const Slot slot = pick(!m_numbers.empty() && below(2) == 0 ? m_numbers : m_scalars);
        Message *m = slot.message;
        const FieldDescriptor *f = slot.field;
        const Reflection *r = m->GetReflection();
        const int i = slot.index;
        const bool repeated = i >= 0;
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_BOOL) {
            const bool value = !(repeated ? r->GetRepeatedBool(*m, f, i) : r->GetBool(*m, f));
            repeated ? r->SetRepeatedBool(m, f, i, value) : r->SetBool(m, f, value);
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            const std::string value = textNear(repeated ? r->GetRepeatedString(*m, f, i) : r->GetString(*m, f));
            repeated ? r->SetRepeatedString(m, f, i, value) : r->SetString(m, f, value);
        } else {
            setNumber(slot, false);
        }
        return true;
    }

    // Every number the message holds (and the messages inside it) at an
    // edge: what one field at an edge reaches only when the others are.
    bool toEdges(Message *message, int depth)
    {
        bool changed = false;
        const auto *descriptor = message->GetDescriptor();
        const Reflection *r = message->GetReflection();
        for (int i = 0; i < descriptor->field_count(); ++i) {
            const FieldDescriptor *field = descriptor->field(i);
            const bool repeated = field->is_repeated();
            const int count = repeated ? r->FieldSize(*message, field) : (r->HasField(*message, field) ? 1 : 0);
            for (int n = 0; n < count; ++n) {
                if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                    if (depth < MaxDepth)
                        changed = toEdges(repeated ? r->MutableRepeatedMessage(message, field, n)
                                                   : r->MutableMessage(message, field),
                                          depth + 1)
                                  || changed;
                } else if (isNumber(field)) {
                    setNumber({message, field, repeated ? n : -1}, true);
                    changed = true;
                }
            }
        }
        return changed;
    }

    // A field of a present message set (a repeated one gains an element,
    // a member of a oneof replaces its case), filled from random bytes.
    bool setField()
    {
        if (m_settable.empty())
            return false;
        const Slot slot = pick(m_settable);
        std::vector<uint8_t> bytes(64 + below(256));
        for (auto &b : bytes)
            b = uint8_t(m_rng());
        FuzzedDataProvider in(bytes.data(), bytes.size());
        setOne(slot.message, slot.field, in, 1);
        return true;
    }

    bool clearField()
    {
        if (m_set.empty())
            return false;
        const Slot slot = pick(m_set);
        const Reflection *r = slot.message->GetReflection();
        if (!slot.field->is_repeated()) {
            r->ClearField(slot.message, slot.field);
            return true;
        }
        // One element of a repeated field: moved to the end, then dropped.
        const int size = r->FieldSize(*slot.message, slot.field);
        for (int n = int(below(size_t(size))); n + 1 < size; ++n)
            r->SwapElements(slot.message, slot.field, n, n + 1);
        r->RemoveLast(slot.message, slot.field);
        return true;
    }

    // An element of a repeated message copied to a place the draw picks:
    // an event twice, or an entry before and after what refers to it.
    bool copyElement()
    {
        if (m_elements.empty())
            return false;
        const Slot slot = pick(m_elements);
        const Reflection *r = slot.message->GetReflection();
        Message *copy = r->AddMessage(slot.message, slot.field);
        copy->CopyFrom(*slot.element);
        const int size = r->FieldSize(*slot.message, slot.field);
        const int to = int(below(size_t(size)));
        for (int n = size - 1; n > to; --n)
            r->SwapElements(slot.message, slot.field, n, n - 1);
        return true;
    }

    std::minstd_rand m_rng;
    std::vector<Slot> m_scalars;
    std::vector<Slot> m_numbers;
    std::vector<Slot> m_set;
    std::vector<Slot> m_settable;
    std::vector<Slot> m_elements;
    std::vector<std::string> m_texts;
};

} // namespace vxfuzz
