#pragma once

#include <QByteArray>
#include <QIODevice>

namespace util {

// Decoded samples as an audio sink reads them, appended block by block while
// the sink reads: once to their end, or round and round, the end followed by
// the start without a gap, for as long as the sink reads. Read once, a
// sample is let go as soon as the sink has it, so that a long file is never
// held whole; read round and round, every sample stays for the next lap.
// Positions count the bytes appended since the start, whatever was let go.
class SampleFeed : public QIODevice
{
    Q_OBJECT
public:
    using QIODevice::QIODevice;

    // Starts anew, closed, without samples, at position 0 and with no lap
    // passed; keep: every sample stays for the laps of a repetition.
    void reset(bool keep);
    void append(const char *data, qint64 size);
    // The same for a whole block, taken over without a copy by an empty feed.
    void append(QByteArray samples);
    // Appends size bytes of one value (silence).
    void appendFill(qint64 size, char value);
    // Opens the feed to be read from this byte on (at least the first byte
    // still held); the laps stay.
    bool openAt(qint64 from);
    // From now on the end of the samples leads back to their start. Set once
    // all of them are there, on a feed that keeps its samples.
    void setLooping(bool looping) { m_looping = looping && m_keep; }
    bool isLooping() const { return m_looping; }
    // The times the reading passed the end and began again.
    int laps() const { return m_laps; }
    // The next byte to be read.
    qint64 position() const { return m_base + m_offset; }
    // The bytes appended since the start.
    qint64 total() const { return m_base + m_samples.size(); }
    // The bytes appended and not read yet (in this lap).
    qint64 ahead() const { return m_samples.size() - m_offset; }
    // The bytes held in memory.
    qint64 held() const { return m_samples.size(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

signals:
    // The sink took samples; emitted from its read.
    void samplesTaken();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    // The samples held; the first one is byte m_base of the stream.
    QByteArray m_samples;
    qint64 m_base = 0;
    // The next byte to be read, within m_samples.
    qint64 m_offset = 0;
    bool m_keep = false;
    bool m_looping = false;
    int m_laps = 0;
};

} // namespace util
