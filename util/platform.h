#pragma once

#include <QString>

namespace util::platform {

// The machine's host name.
QString hostName();
// Always "linux".
QString osName();

} // namespace util::platform
