#pragma once

#include <QByteArray>
#include <QIODevice>

namespace util {

// Decoded samples as an audio sink reads them: once to their end, or round
// and round, the end followed by the start without a gap, for as long as the
// sink reads. Samples appended while the feed is open are read in turn. The
// samples belong to the caller and outlive the feed's reading.
class SampleFeed : public QIODevice
{
    Q_OBJECT
public:
    using QIODevice::QIODevice;

    // Reads these samples from now on, once, from the start; no lap passed.
    void setSamples(const QByteArray *samples);
    // Opens the feed to be read from this byte on; the laps stay.
    bool openAt(qint64 from);
    // From now on the end of the samples leads back to their start. Set once
    // all of them are there.
    void setLooping(bool looping) { m_looping = looping; }
    bool isLooping() const { return m_looping; }
    // The times the reading passed the end and began again.
    int laps() const { return m_laps; }
    // The next byte to be read.
    qint64 position() const { return m_position; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    const QByteArray *m_samples = nullptr;
    qint64 m_position = 0;
    bool m_looping = false;
    int m_laps = 0;
};

} // namespace util
