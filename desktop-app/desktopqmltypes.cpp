#include "desktopqmltypes.h"

void registerDesktopQmlTypes()
{
    // The headset, audio device, fax job, renderer and call-audio types
    // register here as the desktop program gains them.
}
