#include "samplefeed.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace util {

namespace {

// Samples already read are let go in pieces of at least this size, so that
// the ones still ahead are moved seldom.
constexpr qint64 kReleaseBytes = 64 * 1024;

} // namespace

void SampleFeed::reset(bool keep)
{
    close();
    m_samples = QByteArray();
    m_base = 0;
    m_offset = 0;
    m_keep = keep;
    m_looping = false;
    m_laps = 0;
}

void SampleFeed::append(const char *data, qint64 size)
{
    if (size > 0)
        m_samples.append(data, size);
}

void SampleFeed::append(QByteArray samples)
{
    if (m_samples.isEmpty())
        m_samples = std::move(samples);
    else
        m_samples.append(samples);
}

void SampleFeed::appendFill(qint64 size, char value)
{
    if (size > 0)
        m_samples.append(size, value);
}

bool SampleFeed::openAt(qint64 from)
{
    close();
    m_offset = std::clamp<qint64>(from - m_base, 0, m_samples.size());
    // Unbuffered: the sink asks for what it can queue, and no read-ahead of
    // the device's own may take samples past the point the sink reached.
    return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 SampleFeed::bytesAvailable() const
{
    return ahead() + (m_looping ? m_samples.size() : 0) + QIODevice::bytesAvailable();
}

bool SampleFeed::atEnd() const
{
    return !isOpen() || bytesAvailable() == 0;
}

qint64 SampleFeed::readData(char *data, qint64 maxSize)
{
    const qint64 size = m_samples.size();
    qint64 done = 0;
    while (done < maxSize) {
        if (m_offset >= size) {
            if (!m_looping || size == 0)
                break;
            m_offset = 0;
            ++m_laps;
        }
        const qint64 count = std::min(maxSize - done, size - m_offset);
        std::memcpy(data + done, m_samples.constData() + m_offset, size_t(count));
        m_offset += count;
        done += count;
    }
    if (!m_keep && m_offset >= kReleaseBytes && m_offset * 2 >= m_samples.size()) {
        m_samples.remove(0, m_offset);
        m_base += m_offset;
        m_offset = 0;
    }
    if (done > 0)
        emit samplesTaken();
    return done;
}

qint64 SampleFeed::writeData(const char *, qint64)
{
    return -1;
}

} // namespace util
