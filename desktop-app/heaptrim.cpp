/*
 * Restarts a single-shot timer on each page change; 3000 ms after the last one, a pool thread runs
 * malloc_trim, provided glibc holds at least 4 MiB free.
 */
#include "desktop-app/heaptrim.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

HeapTrim::HeapTrim(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { QThreadPool::globalInstance()->start([] { trimNow(); }); });
}

bool HeapTrim::trimNow()
{
#if defined(__GLIBC__)
    if (mallinfo2().fordblks < kMinimumFree)
        return false;
    malloc_trim(0);
    return true;
#else
    return false;
#endif
}

void HeapTrim::pageChanged()
{
    m_timer.start();
}
