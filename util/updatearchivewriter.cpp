/*
 * Moves the file and digest work of a download to a private thread by queueing lambdas on a worker
 * object that lives there. They run one at a time in the order queued, so reserve(), the append()
 * blocks and finish() need no lock among themselves. Two atomics, the count of queued bytes and
 * the waiting flag, are the state both threads use during the download, and they drive isFull()
 * and drained(). Once finished() has come, the owner calls verify() and then commit().
 */
#include "updatearchivewriter.h"

#include <QDir>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>

#include "updateverifier.h"

namespace util {

// The worker has no parent because Qt does not move an object with a parent to another thread.
// Hence the destructor deletes both it and the thread by hand.
UpdateArchiveWriter::UpdateArchiveWriter(const QString &directory, QList<QByteArray> trustedKeys, QObject *parent)
    : QObject(parent), m_thread(new QThread), m_worker(new QObject),
      m_file(std::make_unique<QTemporaryFile>(
              QDir(directory).absoluteFilePath(QStringLiteral("download-XXXXXX.part")))),
      m_verifier(std::make_unique<UpdateVerifier>(std::move(trustedKeys)))
{
    m_thread->setObjectName(QStringLiteral("UpdateArchiveWriter"));
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

UpdateArchiveWriter::~UpdateArchiveWriter()
{
    // Blocks still queued are dropped: the loop ends after the one being
    // written.
    m_thread->quit();
    // Until the thread has ended, a block may still be going through the file and the verifier, so
    // nothing may be deleted or closed before this.
    m_thread->wait();
    delete m_worker;
    delete m_thread;
    if (m_opened && !m_committed) {
        m_file->close();
        m_file->remove();
    }
}

bool UpdateArchiveWriter::open(QString *why)
{
    // Otherwise QTemporaryFile would delete the file in its own destructor, even after commit()
    // renamed it. The destructor of this class does the removal instead.
    m_file->setAutoRemove(false);
    if (!m_file->open()) {
        *why = m_file->errorString();
        return false;
    }
    m_opened = true;
    return true;
}

QString UpdateArchiveWriter::temporaryPath() const
{
    return m_file->fileName();
}

void UpdateArchiveWriter::reserve(qint64 size)
{
    if (size <= 0)
        return;
    QMetaObject::invokeMethod(m_worker, [this, size] {
        if (m_failed)
            return;
        // Mode 0 also extends the file to the given size, which is why finish() has to cut off the
        // surplus.
        if (::fallocate(m_file->handle(), 0, 0, off_t(size)) == 0) {
            m_allocated = size;
        } else if (errno == ENOSPC || errno == EFBIG) {
            // Blocks of a failed allocation may stay: give them back.
            m_file->resize(0);
            fail(QStringLiteral("%1 bytes do not fit on the disk: %2")
                         .arg(size)
                         .arg(QString::fromLocal8Bit(std::strerror(errno))));
        }
        // Elsewhere (a file system without allocation) the writes allocate.
    });
}

void UpdateArchiveWriter::append(QByteArray block)
{
    if (block.isEmpty())
        return;
    // Counting before queueing keeps the worker from subtracting a block that was not yet added.
    m_queued.fetch_add(block.size());
    QMetaObject::invokeMethod(m_worker, [this, block = std::move(block)] { writeBlock(block); });
}

bool UpdateArchiveWriter::isFull()
{
    if (m_queued.load() < kHighWater)
        return false;
    // The flag is set before the count is read again. If the queue fell from 9 MiB to 1 MiB before
    // the flag was set, the worker sent no drained(); the second look then returns false and
    // reading goes on. If the worker took the flag first, the exchange fails, the result is true
    // and its drained() ends the wait.
    m_waitingForDrain.store(true);
    // The worker may have drained the queue before it saw the request.
    return !(m_queued.load() <= kLowWater && m_waitingForDrain.exchange(false));
}

void UpdateArchiveWriter::writeBlock(const QByteArray &block)
{
    if (!m_failed) {
        m_verifier->addData(block);
        if (m_file->write(block) != block.size())
            fail(m_file->errorString());
        else
            m_written += block.size();
    }
    // This also runs after a failure, so a waiting reader is still released. fetch_sub() returns
    // the count before the subtraction, hence the second one.
    const qint64 left = m_queued.fetch_sub(block.size()) - block.size();
    if (left <= kLowWater && m_waitingForDrain.exchange(false))
        emit drained();
}

void UpdateArchiveWriter::finish()
{
    // Queued behind the blocks, so m_written is final when it runs: with 100 bytes allocated and
    // 80 written, the file is cut to 80.
    QMetaObject::invokeMethod(m_worker, [this] {
        if (m_failed)
            return;
        // The allocation may have been longer than what came.
        if (!m_file->flush() || (m_allocated > m_written && !m_file->resize(m_written))) {
            fail(m_file->errorString());
            return;
        }
        m_file->close();
        emit finished(QString());
    });
}

void UpdateArchiveWriter::fail(const QString &error)
{
    // Set on the worker thread, where queued steps test it, so a later finish() emits no second
    // finished().
    m_failed = true;
    emit finished(error);
}

bool UpdateArchiveWriter::verify(const QByteArray &manifest, const QString &fileName, UpdateManifest *out,
                                 QString *why) const
{
    return m_verifier->verify(manifest, fileName, out, why);
}

bool UpdateArchiveWriter::commit(const QString &path, QString *why)
{
    // The rename fails when a file of that name exists, so the old one has to go first.
    QFile::remove(path);
    if (!m_file->rename(path)) {
        *why = m_file->errorString();
        return false;
    }
    m_committed = true;
    return true;
}

} // namespace util
