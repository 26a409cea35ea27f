// One binary frame from the server, as raw bytes: envelope parsing, the
// legacy command factory, the masked protocol log and the event stream's
// reading of pushed events.
#include "framepath.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    vxfuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vxfuzz::runFramePath(vxfuzz::bytesOf(data, size));
    return 0;
}
