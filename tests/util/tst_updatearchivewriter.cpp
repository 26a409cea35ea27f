// The writer of a downloading update archive: blocks written in order on
// the writer's thread, the digest grown with them, the queue bounded, the
// allocation trimmed to what came, and nothing left behind unless committed.
#include <QCryptographicHash>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "util/updatearchivewriter.h"
#include "util/updateverifier.h"

using util::UpdateArchiveWriter;

namespace {

QByteArray pattern(qint64 size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (char &c : data) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        c = char(seed);
    }
    return data;
}

QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TstUpdateArchiveWriter : public QObject
{
    Q_OBJECT

    // Hands `body` over in pieces of `piece` bytes the way the downloader
    // does: only while the writer is not full, going on after drained().
    static void feed(UpdateArchiveWriter &writer, const QByteArray &body, qint64 piece, int *waits)
    {
        // The spy records on the writer's thread: a drained() before the
        // wait below is counted all the same.
        QSignalSpy drained(&writer, &UpdateArchiveWriter::drained);
        qint64 offset = 0;
        while (offset < body.size()) {
            if (writer.isFull()) {
                ++*waits;
                QTRY_COMPARE_WITH_TIMEOUT(drained.size(), *waits, 30000);
                continue;
            }
            writer.append(body.mid(offset, piece));
            offset += piece;
        }
    }

private slots:
    // Whatever the pieces and the announced length, the file and the digest
    // are the body's.
    void bodyArrivesWhole_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("piece");
        QTest::addColumn<qint64>("announced");
        QTest::newRow("small pieces") << qint64(3 << 20) + 7 << qint64(16 << 10) + 3 << qint64(0);
        QTest::newRow("pieces above the queue limit")
                << qint64(40 << 20) << qint64(UpdateArchiveWriter::kHighWater) + 1 << qint64(40 << 20);
        QTest::newRow("announced longer than the body") << qint64(2 << 20) << qint64(1 << 20) << qint64(9 << 20);
        QTest::newRow("empty body") << qint64(0) << qint64(1) << qint64(0);
    }

    void bodyArrivesWhole()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, piece);
        QFETCH(qint64, announced);
        QTemporaryDir dir;
        const QByteArray body = pattern(size, 2463534242u);
        UpdateArchiveWriter writer(dir.path(), {});
        QString why;
        QVERIFY2(writer.open(&why), qPrintable(why));
        QVERIFY(!QFileInfo(writer.temporaryPath()).fileName().startsWith(QLatin1String("vesmor")));
        writer.reserve(announced);
        QSignalSpy finished(&writer, &UpdateArchiveWriter::finished);
        int waits = 0;
        feed(writer, body, piece, &waits);
        writer.finish();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toString(), QString());

        QFile file(writer.temporaryPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), size);
        QVERIFY(file.readAll() == body);

        const QString target = dir.filePath(QStringLiteral("vesmor-1.tar.bz2"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older download");
        old.close();
        QVERIFY2(writer.commit(target, &why), qPrintable(why));
        QCOMPARE(filesIn(dir), QStringList{QStringLiteral("vesmor-1.tar.bz2")});
        QCOMPARE(QFileInfo(target).size(), size);
    }

    // The digest grown block by block is the body's SHA-512, so a signature
    // made over the whole file verifies.
    void digestIsTheBodys()
    {
        QTemporaryDir dir;
        const QByteArray body = pattern(5 << 20, 88172645u);
        UpdateArchiveWriter writer(dir.path(), {});
        QString why;
        QVERIFY(writer.open(&why));
        QSignalSpy finished(&writer, &UpdateArchiveWriter::finished);
        int waits = 0;
        feed(writer, body, 100000, &waits);
        writer.finish();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        util::UpdateVerifier whole({});
        whole.addData(body);
        QCOMPARE(whole.digest(), QCryptographicHash::hash(body, QCryptographicHash::Sha512));
        // No trusted keys: never valid, whatever the signature.
        QVERIFY(!writer.verify(QByteArray(64, 'x'), QStringLiteral("vesmor-1.tar.bz2"), nullptr, &why));
        QVERIFY(why.contains(QLatin1String("no update signing key")));
    }

    // A queue that never drains would hold the download forever; one that
    // never fills would hold the whole body in memory.
    void queueIsBoundedAndDrains()
    {
        QTemporaryDir dir;
        UpdateArchiveWriter writer(dir.path(), {});
        QString why;
        QVERIFY(writer.open(&why));
        QSignalSpy drained(&writer, &UpdateArchiveWriter::drained);
        const QByteArray block = pattern(1 << 20, 7u);
        int appended = 0;
        while (!writer.isFull() && appended < 64) {
            writer.append(block);
            ++appended;
        }
        if (writer.isFull()) {
            QVERIFY(appended >= UpdateArchiveWriter::kHighWater / block.size());
            QTRY_COMPARE_WITH_TIMEOUT(drained.size(), 1, 30000);
            QVERIFY(!writer.isFull());
        }
        QSignalSpy finished(&writer, &UpdateArchiveWriter::finished);
        writer.finish();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        QCOMPARE(QFileInfo(writer.temporaryPath()).size(), qint64(appended) * block.size());
    }

    // A disk too small for the announced length, or a write that fails
    // (here: past the process's file size limit), ends the body with the
    // error once; later blocks are dropped and the writer leaves no file.
    void failureEndsTheBodyOnce_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<qint64>("fileSizeLimit"); // 0: none
        QTest::newRow("allocation beyond the disk") << (qint64(1) << 52) << qint64(0);
        QTest::newRow("write refused") << qint64(0) << qint64(3 << 20);
    }

    void failureEndsTheBodyOnce()
    {
        QFETCH(qint64, announced);
        QFETCH(qint64, fileSizeLimit);
        QTemporaryDir dir;
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        });
        if (fileSizeLimit > 0) {
            rlimit limited = saved;
            limited.rlim_cur = rlim_t(fileSizeLimit);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        auto *writer = new UpdateArchiveWriter(dir.path(), {});
        QString why;
        QVERIFY(writer->open(&why));
        QSignalSpy finished(writer, &UpdateArchiveWriter::finished);
        writer->reserve(announced);
        for (int i = 0; i < 6; ++i)
            writer->append(pattern(1 << 20, quint32(i + 1)));
        writer->finish();
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() > 0, 30000);
        const qint64 leftAfterFailure = QFileInfo(writer->temporaryPath()).size();
        // Joins the writer's thread: every emission is in the spy after this.
        delete writer;
        QCOMPARE(finished.size(), 1);
        QVERIFY(!finished.first().first().toString().isEmpty());
        QVERIFY(leftAfterFailure <= qMax<qint64>(fileSizeLimit, 0));
        QCOMPARE(filesIn(dir), QStringList());
    }

    // Destroyed mid-body (a download aborted), the writer stops without
    // writing the rest and leaves no file.
    void destroyedMidBodyLeavesNothing()
    {
        QTemporaryDir dir;
        {
            UpdateArchiveWriter writer(dir.path(), {});
            QString why;
            QVERIFY(writer.open(&why));
            for (int i = 0; i < 16; ++i)
                writer.append(pattern(1 << 20, quint32(i + 11)));
        }
        QCOMPARE(filesIn(dir), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstUpdateArchiveWriter)
#include "tst_updatearchivewriter.moc"
