#include "util/threadparent.h"

#include <QObject>

#include <memory>

namespace util {

QObject *threadParent()
{
    thread_local std::unique_ptr<QObject> parent = std::make_unique<QObject>();
    return parent.get();
}

} // namespace util
