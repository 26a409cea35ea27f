#pragma once

// The generated envelope and legacy record classes, for the command sources.
#include "legacy.pb.h"
#include "message.pb.h"
