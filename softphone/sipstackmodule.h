#pragma once

#include "softphone/sipstack.h"

namespace vx {

// Makes the SIP stack on liblinphone. Defined in the stack's module (or in
// this library when the layers are linked statically).
extern "C" SipStack *vx_createLinphoneSipStack();

// The factory of the softphone's real SIP stack. The stack on liblinphone
// is a module beside this library, loaded by the first stack made, not at
// program start: liblinphone brings some 170 shared objects. If the module
// cannot be loaded the factory makes no stack (nullptr) and says why in the
// log.
SipStackFactory linphoneSipStackFactory();

} // namespace vx
