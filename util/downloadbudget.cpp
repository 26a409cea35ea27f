#include "util/downloadbudget.h"

#include <QFile>

#include <limits>
#include <sys/statvfs.h>

namespace util {

namespace {

// Without an announced size (voicemail, recordings and faxes come without
// one) a body stops at 1 GiB: ten times the largest file the chat and the
// messenger let anyone send (100 MiB), and above the longest recording the
// journal holds, a call of a whole working day (8 hours of 16 kHz 16-bit
// mono WAVE are 879 MiB). Beyond it a body is no file of this system's, but
// a server or a proxy that does not stop.
constexpr qint64 kUnannouncedCeiling = qint64(1) << 30;

qint64 s_unannouncedCeiling = kUnannouncedCeiling;

} // namespace

// The reserve: the client goes on writing beside a download, and so does the
// rest of the desktop: the database with its write-ahead log and the logs in
// the user directory (on most desktops the disk of the download folder), the
// session's sockets and the sound server's buffers in the runtime folder. A
// file system filled to its last byte fails those writes, and a database
// whose write fails loses what it held for it. 32 MiB is more than those
// writes take between two downloads, yet a small part of any disk a download
// folder lies on and of a runtime folder (a tenth of the memory by default).

DownloadBudget::DownloadBudget(qint64 announcedSize)
    : m_announced(qMax<qint64>(0, announcedSize)),
      m_limit(m_announced > 0 ? boundFor(m_announced) : unannouncedCeiling())
{}

qint64 DownloadBudget::boundFor(qint64 announcedSize)
{
    // The count and the bytes sent may differ a little, never by a whole
    // file. Computed without passing the largest qint64: an announced size
    // near it would otherwise wrap to a negative bound.
    const qint64 announced = qMax<qint64>(0, announcedSize);
    const qint64 margin = announced / 20 + 64 * 1024;
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    return announced > most - margin ? most : announced + margin;
}

qint64 DownloadBudget::unannouncedCeiling()
{
    return s_unannouncedCeiling;
}

void DownloadBudget::setUnannouncedCeiling(qint64 bytes)
{
    s_unannouncedCeiling = bytes > 0 ? bytes : kUnannouncedCeiling;
}

qint64 DownloadBudget::freeBytes(const QString &folder)
{
    struct statvfs info = {};
    if (folder.isEmpty() || statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

DownloadBudget::Verdict DownloadBudget::admitStart(qint64 contentLength, const QString &folder) const
{
    if (contentLength > m_limit)
        return TooLarge;
    return admitMore(0, qMax(contentLength, m_announced), folder);
}

DownloadBudget::Verdict DownloadBudget::admitMore(qint64 written, qint64 bytes, const QString &folder) const
{
    // Both are at most the limit, so their sum does not wrap.
    if (bytes > m_limit || written > m_limit - bytes)
        return TooLarge;
    const qint64 free = freeBytes(folder);
    if (free >= 0 && (free < kFreeReserve || bytes > free - kFreeReserve))
        return NoRoom;
    return Fits;
}

bool DownloadBudget::endedShort(qint64 received, qint64 contentLength) const
{
    return received < m_announced || received < contentLength;
}

} // namespace util
