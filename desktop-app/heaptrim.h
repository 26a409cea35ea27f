#pragma once

#include <QObject>
#include <QTimer>

// Gives the heaps' free pages back to the system once the window has
// settled after a page closed. Closing a conversation, the journal or the
// settings frees the objects of their views, but the allocator keeps the
// freed pages of its heaps resident for the next allocation, and with a heap
// per thread (the rasteriser's, the thread pools') most of them are never
// reused: a trim a few seconds after the user's last change of page hands
// them back (malloc_trim), on a pool thread, as it walks every heap. Pages
// in use are left alone; a later allocation takes fresh pages again.
class HeapTrim : public QObject
{
    Q_OBJECT

public:
    explicit HeapTrim(QObject *parent = nullptr);

    // A page was closed or replaced: trims once no further change came for
    // the delay.
    void pageChanged();

    // Free bytes the heaps hold at least before a trim is worth its walk.
    static constexpr size_t kMinimumFree = 4u << 20;
    static constexpr int kDelayMs = 3000;

    // The trim itself, on the calling thread: true when the heaps held
    // enough free bytes for it to run.
    static bool trimNow();

private:
    QTimer m_timer;
};
