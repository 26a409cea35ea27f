// Well-formed frames of every case of the server envelope: the input picks a
// case and fills that case's message field by field (through the schema's
// reflection) with values a server could send: extreme numbers, enum numbers
// the schema does not name, odd text, nested and repeated messages. The
// serialised frame then takes the client's frame path. Random bytes rarely
// get past the parser this deep; these always do.
#include <fuzzer/FuzzedDataProvider.h>

#include "framepath.h"
#include "fuzzsupport.h"
#include "messagefill.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    vx::proto::message::ServerMessage msg;
    if (!vxfuzz::fillCase(&msg, in))
        return 0;
    std::string frame;
    VX_FUZZ_CHECK(msg.SerializeToString(&frame));
    vxfuzz::runFramePath(QByteArray::fromStdString(frame));
    return 0;
}
