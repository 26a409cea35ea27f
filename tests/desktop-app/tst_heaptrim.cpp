#include <QtTest>

#include <thread>
#include <vector>

#include "desktop-app/heaptrim.h"
#include "residentmemory.h"

namespace {} // namespace

class TstHeapTrim : public QObject
{
    Q_OBJECT
private slots:
    // A page's objects freed on a thread of their own leave its heap full
    // of free pages that the allocator keeps (one block in 64 stays, so the
    // heap cannot shrink from its end): a page change gives them back once
    // the delay is over, and not before.
    void pageChangeGivesFreedPagesBackAfterTheDelay()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's quarantine keeps freed memory resident");
#endif
        constexpr size_t kBlock = 4096 - 64;
        constexpr int kBlocks = 16 * 1024; // about 64 MiB
        std::vector<char *> kept;
        std::thread page([&kept] {
            std::vector<char *> blocks;
            blocks.reserve(kBlocks);
            for (int i = 0; i < kBlocks; ++i) {
                char *block = static_cast<char *>(malloc(kBlock));
                memset(block, 1, kBlock);
                blocks.push_back(block);
            }
            for (int i = 0; i < kBlocks; ++i) {
                if (i % 64 == 63)
                    kept.push_back(blocks[size_t(i)]);
                else
                    free(blocks[size_t(i)]);
            }
        });
        page.join();
        const qint64 before = vxtest::residentKiB();

        HeapTrim trim;
        QElapsedTimer since;
        since.start();
        trim.pageChanged();
        QTest::qWait(HeapTrim::kDelayMs / 3);
        trim.pageChanged(); // a second change restarts the delay
        since.restart();
        QTRY_VERIFY_WITH_TIMEOUT(vxtest::residentKiB() < before - 32 * 1024, HeapTrim::kDelayMs + 10000);
        // The delay's timer is a coarse one, which Qt fires up to 5 % early.
        QVERIFY2(since.elapsed() >= HeapTrim::kDelayMs * 95 / 100 - 50, qPrintable(QString::number(since.elapsed())));
        for (char *block : kept)
            free(block);
    }
};

QTEST_GUILESS_MAIN(TstHeapTrim)
#include "tst_heaptrim.moc"
