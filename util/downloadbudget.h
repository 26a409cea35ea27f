#pragma once

#include <QString>
#include <QtGlobal>

namespace util {

// How much of a server's body a download may write to disk. The server
// chooses the address, so a body gets no more room than the size announced
// for it allows (with a margin), a fixed ceiling where nothing was
// announced, and never the last free bytes of the file system it is written
// to. A body that ends before its announced size is not whole. The one rule
// for every download that writes a body to a file: the download folder's
// and the audio player's in the runtime folder.
class DownloadBudget
{
public:
    enum Verdict {
        Fits,
        // More than the announced size (or the ceiling) allows.
        TooLarge,
        // It would leave less than the reserve free.
        NoRoom,
    };

    // announcedSize: what the server announced for the body; 0 or less when
    // it announced nothing.
    explicit DownloadBudget(qint64 announcedSize = 0);

    // Before the body: a body of contentLength bytes (0: not given) into
    // folder. An announced size that the folder cannot take fails here too.
    Verdict admitStart(qint64 contentLength, const QString &folder) const;
    // While the body arrives: `bytes` more after `written`, into folder.
    Verdict admitMore(qint64 written, qint64 bytes, const QString &folder) const;
    // After the body: whether one that ended after `received` bytes was cut
    // short, ending before its announced size or its Content-Length (0: not
    // given). Without either, the end of the connection is the end of the
    // body and nothing tells a cut one from a whole one.
    bool endedShort(qint64 received, qint64 contentLength) const;

    // The most the body may bring.
    qint64 limit() const { return m_limit; }
    qint64 announcedSize() const { return m_announced; }

    // The announced size with its margin, saturated at the largest qint64.
    static qint64 boundFor(qint64 announcedSize);
    // The limit of a body without an announced size.
    static qint64 unannouncedCeiling();
    // For tests, which cannot send a body of the real ceiling; 0 restores it.
    static void setUnannouncedCeiling(qint64 bytes);
    // What every download leaves free on the file system it writes to.
    static constexpr qint64 kFreeReserve = qint64(32) << 20;
    // Free bytes on the file system of the folder; -1 when unknown.
    static qint64 freeBytes(const QString &folder);

private:
    qint64 m_announced = 0;
    qint64 m_limit = 0;
};

} // namespace util
