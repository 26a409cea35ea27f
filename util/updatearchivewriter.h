#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QTemporaryFile;
class QThread;

namespace util {

class UpdateVerifier;
struct UpdateManifest;

// Stores the body of an update archive while it downloads: blocks handed to
// append() are written to a temporary file and added to the archive's
// digest on a thread of their own, so neither the disk nor the digest holds
// up the thread that receives the body. That thread reads the body only
// while isFull() is false, and goes on after drained().
//
// The temporary file is named "download-XXXXXX.part" (never an archive
// name) and is removed with the writer unless commit() renamed it.
class UpdateArchiveWriter : public QObject
{
    Q_OBJECT
public:
    // Bytes handed over but not yet written beyond which isFull() holds,
    // and the level at which drained() follows.
    static constexpr qint64 kHighWater = 8 << 20;
    static constexpr qint64 kLowWater = 2 << 20;

    UpdateArchiveWriter(const QString &directory, QList<QByteArray> trustedKeys, QObject *parent = nullptr);
    // Waits for the thread and removes the temporary file unless committed.
    ~UpdateArchiveWriter() override;

    // Creates the temporary file.
    bool open(QString *why);
    QString temporaryPath() const;

    // Allocates the announced length of the body on disk before it is
    // written: writes into allocated space are several times faster, and a
    // disk too small shows at once (finished() with the error).
    void reserve(qint64 size);
    // Queues a block of the body; returns at once.
    void append(QByteArray block);
    // True while too much is queued: stop reading until drained().
    bool isFull();
    // Queues the end of the body: finished() follows once every block is on
    // disk, with an empty text. A write error gives finished() with its text
    // at once, and later blocks are dropped. finished() comes once.
    void finish();

    // After finished(): whether the signed manifest is valid for the body
    // under one of the trusted keys and names `fileName` (UpdateVerifier).
    bool verify(const QByteArray &manifest, const QString &fileName, UpdateManifest *out, QString *why) const;
    // After finished(): gives the file its final name, replacing a file of
    // that name.
    bool commit(const QString &path, QString *why);

signals:
    void drained();
    void finished(const QString &error);

private:
    void writeBlock(const QByteArray &block);
    void fail(const QString &error);

    QThread *m_thread;
    QObject *m_worker;
    // Worker side; the receiving thread touches them only before the first
    // append() and after finished().
    std::unique_ptr<QTemporaryFile> m_file;
    std::unique_ptr<UpdateVerifier> m_verifier;
    qint64 m_allocated = 0;
    qint64 m_written = 0;
    bool m_failed = false;
    bool m_opened = false;
    bool m_committed = false;

    std::atomic<qint64> m_queued{0};
    std::atomic<bool> m_waitingForDrain{false};
};

} // namespace util
