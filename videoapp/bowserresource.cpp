// The video app's resource tree "/bowser", embedded as Qt's binary resource
// format and registered by Q_INIT_RESOURCE(vx_bowser).

#include <QResource>

#include "bowser_rcc_hash.h"

// The hash names the content for the compiler cache, which does not read
// the included binary itself.
static const char bowserResourceHash[] = VX_BOWSER_RCC_HASH;

asm(".section .rodata\n"
    ".balign 16\n"
    "vx_bowser_rcc_data:\n"
    ".incbin \"" VX_BOWSER_RCC "\"\n"
    ".previous\n");

extern "C" const unsigned char vx_bowser_rcc_data[];

int qInitResources_vx_bowser()
{
    (void)bowserResourceHash;
    return QResource::registerResource(vx_bowser_rcc_data) ? 1 : 0;
}

int qCleanupResources_vx_bowser()
{
    return QResource::unregisterResource(vx_bowser_rcc_data) ? 1 : 0;
}
