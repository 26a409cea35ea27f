#include "samplefeed.h"

#include <algorithm>
#include <cstring>

namespace util {

void SampleFeed::setSamples(const QByteArray *samples)
{
    close();
    m_samples = samples;
    m_position = 0;
    m_looping = false;
    m_laps = 0;
}

bool SampleFeed::openAt(qint64 from)
{
    close();
    m_position = std::max<qint64>(0, from);
    // Unbuffered: the sink asks for what it can queue, and no read-ahead of
    // the device's own may take samples past the point the sink reached.
    return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 SampleFeed::bytesAvailable() const
{
    const qint64 size = m_samples ? m_samples->size() : 0;
    const qint64 left = std::max<qint64>(0, size - m_position);
    return left + (m_looping ? size : 0) + QIODevice::bytesAvailable();
}

bool SampleFeed::atEnd() const
{
    return !isOpen() || bytesAvailable() == 0;
}

qint64 SampleFeed::readData(char *data, qint64 maxSize)
{
    if (!m_samples)
        return 0;
    const qint64 size = m_samples->size();
    qint64 done = 0;
    while (done < maxSize) {
        if (m_position >= size) {
            if (!m_looping || size == 0)
                break;
            m_position = 0;
            ++m_laps;
        }
        const qint64 count = std::min(maxSize - done, size - m_position);
        std::memcpy(data + done, m_samples->constData() + m_position, size_t(count));
        m_position += count;
        done += count;
    }
    return done;
}

qint64 SampleFeed::writeData(const char *, qint64)
{
    return -1;
}

} // namespace util
