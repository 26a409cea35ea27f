// The legacy command factory: the input picks one case of the server
// envelope that carries a legacy record and is parsed as that record, so
// every record reaches its command's conversion; the command is then written
// back into a client envelope as the client would send it.
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <google/protobuf/descriptor.h>

#include "cmd/commandfactory.h"
#include "fuzzsupport.h"
#include "message.pb.h"

using google::protobuf::FieldDescriptor;

namespace {

// The envelope's cases whose message comes from the legacy schema.
const std::vector<const FieldDescriptor *> &legacyCases()
{
    static const std::vector<const FieldDescriptor *> cases = [] {
        std::vector<const FieldDescriptor *> found;
        const auto *oneof = vx::proto::message::ServerMessage::descriptor()->FindOneofByName("msg");
        for (int i = 0; oneof && i < oneof->field_count(); ++i) {
            const FieldDescriptor *field = oneof->field(i);
            if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE
                && field->message_type()->file()->package().find("legacy") != std::string::npos)
                found.push_back(field);
        }
        return found;
    }();
    return cases;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    VX_FUZZ_CHECK(!legacyCases().empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const auto &cases = legacyCases();
    const FieldDescriptor *field = cases[in.ConsumeIntegralInRange<size_t>(0, cases.size() - 1)];
    vx::proto::message::ServerMessage msg;
    msg.set_id(in.ConsumeIntegral<uint64_t>());
    const std::string record = in.ConsumeRemainingBytesAsString();
    if (!msg.GetReflection()->MutableMessage(&msg, field)->ParseFromString(record))
        return 0;
    const CommandPtr command = vx::cmd::CommandFactory::instance().fromProto(msg);
    if (command) {
        vx::proto::message::ClientMessage back;
        command->toProto(&back);
        (void)command->listenerKey();
    }
    return 0;
}
