#pragma once

class QObject;

namespace util {

// The calling thread's default parent, created on first use. Data objects pass
// it as their QObject parent so that none is ever without one, while shared
// pointers decide their lifetime. It is deleted when its thread ends, together
// with the children still attached to it.
QObject *threadParent();

} // namespace util
