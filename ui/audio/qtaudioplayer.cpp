#include "qtaudioplayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <chrono>

#include "util/downloadbudget.h"

Q_LOGGING_CATEGORY(lcQtAudioPlayer, "util.QtAudioPlayer")

namespace util {

namespace {

// What the sink keeps queued at the sound server. The samples are fed from
// the GUI thread, so this is also the longest stall of that thread that
// plays without a gap.
constexpr qint64 kSinkBufferUs = 200'000;

// What the sink asks to keep queued for a repeated play (a ringtone, a test
// of it): a repetition has no end to reach early, and stopping it drops what
// is queued, so the queue can outlast a GUI thread that is busy for most of a
// second. The sound server grants about half of it to the stream (the rest
// is the device's latency).
constexpr qint64 kLoopBufferUs = 3'000'000;

// The sink reports the end of a round once the last samples are queued, not
// played; stopping it then would cut off what is still queued. Silence of
// twice the queue's length at the end of the file makes that cut inaudible.
constexpr qint64 kTrailingSilenceUs = 2 * kSinkBufferUs;

// How long a sink that is no longer used lives on after its stop: the sound
// server answers a drain of the sink's stream after the stream is closed,
// and that answer is handed to the sink.
constexpr std::chrono::seconds kRetiredSinkGrace{10};

// The decoder of Qt 6.4 reports nothing at all for data it cannot read; a
// decode that makes no progress for this long has failed.
constexpr std::chrono::seconds kDecodeStall{10};

// How far the decoder runs ahead of a single play: ten times the sink's
// queue, so that a decoder slowed by a busy machine still keeps the sink fed.
// The decoder of Qt 6.4 decodes the next block only once the last one is
// taken, so this bounds the samples in memory.
constexpr qint64 kReadAheadUs = 10 * kSinkBufferUs;

// The longest repeated file held whole: ringtones and notification tones
// last seconds.
constexpr qint64 kLongestRepeatedUs = 60'000'000;

quint32 le32(const char *bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

quint16 le16(const char *bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

// The headers of a WAVE file up to its samples.
struct WaveHeader
{
    // What is wrong with the file as a WAVE file, or nothing.
    QString fault;
    // The file is a RIFF WAVE file whose samples were found.
    bool found = false;
    // The format chunk: the format tag (for an extensible one, that of its
    // sub-format), channels, rate, bytes per frame and bits per sample.
    quint16 tag = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
    // Where the samples begin, and their length (-1: up to the file's end).
    qint64 samplesAt = 0;
    qint64 samplesLength = -1;
};

// Reads the RIFF chunks up to the samples, whose chunk must lie within the
// file. A file that is no RIFF file at all is left to the decoder unless its
// name says WAVE. Sizes a writer leaves open (0 or 0xffffffff, written while
// it still records) are not held against the file.
WaveHeader readWaveHeader(QIODevice &file, const QString &name)
{
    WaveHeader header;
    const qint64 size = file.size();
    file.seek(0);
    const QByteArray head = file.read(12);
    const bool riff = head.startsWith("RIFF");
    if (!riff || head.mid(8, 4) != "WAVE") {
        if (riff)
            header.fault = QStringLiteral("a RIFF file without WAVE samples");
        else if (!head.startsWith("RF64") && !head.startsWith("BW64")
                 && name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
            header.fault = QStringLiteral("no WAVE header");
        return header;
    }
    const quint32 riffSize = le32(head.constData() + 4);
    if (riffSize != 0 && riffSize != 0xffffffffU && 8 + qint64(riffSize) > size) {
        header.fault = QStringLiteral("the file ends %1 bytes before its RIFF chunk").arg(8 + qint64(riffSize) - size);
        return header;
    }
    bool format = false;
    qint64 pos = 12;
    while (pos + 8 <= size) {
        file.seek(pos);
        const QByteArray chunk = file.read(8);
        if (chunk.size() != 8)
            break;
        const QByteArray id = chunk.left(4);
        const quint32 length = le32(chunk.constData() + 4);
        if (id == "fmt ") {
            // 16 bytes, or 40 for the extensible format with its sub-format.
            const QByteArray fmt = file.read(std::min<qint64>(length, 40));
            if (length < 16 || fmt.size() < 16) {
                header.fault = QStringLiteral("a format chunk of %1 bytes").arg(length);
                return header;
            }
            header.tag = le16(fmt.constData());
            header.channels = le16(fmt.constData() + 2);
            header.rate = le32(fmt.constData() + 4);
            header.blockAlign = le16(fmt.constData() + 12);
            header.bits = le16(fmt.constData() + 14);
            if (header.channels == 0 || header.rate == 0) {
                header.fault = QStringLiteral("a format of %1 channels at %2 Hz").arg(header.channels).arg(header.rate);
                return header;
            }
            // The extensible format names its samples' format in the first
            // two bytes of its sub-format; valid bits short of the container
            // are left to the decoder.
            if (header.tag == 0xfffe)
                header.tag =
                        fmt.size() == 40 && le16(fmt.constData() + 18) == header.bits ? le16(fmt.constData() + 24) : 0;
            format = true;
        } else if (id == "data") {
            if (!format) {
                header.fault = QStringLiteral("samples before their format");
                return header;
            }
            if (length != 0 && length != 0xffffffffU && pos + 8 + qint64(length) > size) {
                header.fault = QStringLiteral("the samples end %1 bytes early").arg(pos + 8 + qint64(length) - size);
                return header;
            }
            header.found = true;
            header.samplesAt = pos + 8;
            if (length != 0 && length != 0xffffffffU)
                header.samplesLength = length;
            return header;
        }
        // Chunks are padded to an even length.
        pos += 8 + qint64(length) + (length & 1);
    }
    header.fault = format ? QStringLiteral("no samples") : QStringLiteral("no format");
    return header;
}

// The format in which an audio sink plays the file's samples as they lie in
// it, or an invalid one: integer samples of 8, 16 or 32 bits and float ones
// of 32, in frames of whole samples, on a little-endian machine.
QAudioFormat plainFormat(const WaveHeader &header)
{
    QAudioFormat format;
    if (!header.found || header.channels > 8 || header.blockAlign != header.channels * (header.bits / 8)
        || (QSysInfo::ByteOrder != QSysInfo::LittleEndian && header.bits > 8))
        return format;
    if (header.tag == 1 && header.bits == 8)
        format.setSampleFormat(QAudioFormat::UInt8);
    else if (header.tag == 1 && header.bits == 16)
        format.setSampleFormat(QAudioFormat::Int16);
    else if (header.tag == 1 && header.bits == 32)
        format.setSampleFormat(QAudioFormat::Int32);
    else if (header.tag == 3 && header.bits == 32)
        format.setSampleFormat(QAudioFormat::Float);
    else
        return format;
    format.setSampleRate(int(header.rate));
    format.setChannelCount(header.channels);
    format.setChannelConfig(QAudioFormat::defaultChannelConfigForChannelCount(header.channels));
    return format;
}

// The bytes of the whole frames of a file's samples.
qint64 samplesLength(const QIODevice &file, const WaveHeader &header)
{
    qint64 length = file.size() - header.samplesAt;
    if (header.samplesLength >= 0)
        length = std::min(length, header.samplesLength);
    return std::max<qint64>(0, length - length % std::max<qint64>(1, header.blockAlign));
}

// The sinks let go of and not yet deleted. Those still waiting at the
// application's end are never deleted: by then the media backend, which a
// sink needs to go, may be gone, and the process ends anyway. The list is
// never freed, so they stay reachable to leak checkers.
QList<QAudioSink *> &retiredSinks()
{
    static auto *const sinks = new QList<QAudioSink *>;
    return *sinks;
}

} // namespace

QtAudioPlayer::QtAudioPlayer(QObject *parent) : BaseAudioPlayer(parent)
{
    // Queued: the sink reads inside its own handling, which a read of the
    // decoder must not enter.
    connect(
            &m_feed, &SampleFeed::samplesTaken, this,
            [this] {
                if (m_decoder && !m_repeat)
                    pull();
            },
            Qt::QueuedConnection);
}

qint64 QtAudioPlayer::playedUs() const
{
    return m_sink && m_feed.isOpen() ? m_sink->processedUSecs() : 0;
}

QtAudioPlayer::~QtAudioPlayer()
{
    stop();
    retireSink();
}

void QtAudioPlayer::play(const QUrl &url, const data::AudioDevicePtr &device, bool repeat)
{
    stop();
    if (!device) {
        qCWarning(lcQtAudioPlayer) << "Tried to play" << url << "on an invalid device";
        return;
    }
    if (!device->isQtAudioDevice())
        return;
    qCDebug(lcQtAudioPlayer).noquote() << "playing:" << url.toString() << "on:" << device->caption()
                                       << "(repeat:" << (repeat ? "true" : "false") << ")";
    m_repeat = repeat;
    m_rounds = 0;
    m_source = url;
    setOutputDevice(device);

    const QString scheme = url.scheme();
    const bool remote = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool proxied = QNetworkProxy::applicationProxy().type() != QNetworkProxy::NoProxy;
    if (url.isLocalFile()) {
        auto file = std::make_unique<QFile>(url.toLocalFile());
        if (!file->open(QIODevice::ReadOnly)) {
            qCWarning(lcQtAudioPlayer) << "playback failed" << url << file->errorString();
            emit playbackFailed();
            return;
        }
        decode(url, file.release());
        return;
    }
    if (!remote || (!proxied && scheme != QLatin1String("https"))) {
        decode(url, nullptr);
        return;
    }
    qCDebug(lcQtAudioPlayer).noquote() << "Using proxy-aware download for" << url.toString();
    // In the private runtime folder where there is one: the file is a
    // message of the user's.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    auto *download = new QTemporaryFile(folder + QStringLiteral("/vesmor-audio-XXXXXX"), this);
    if (!download->open()) {
        qCWarning(lcQtAudioPlayer) << "playback failed: no file to download into" << download->errorString();
        delete download;
        emit playbackFailed();
        return;
    }
    m_download = download;
    m_reply = m_network.get(QNetworkRequest(url));
    // What arrives goes to the file as it comes; on a busy machine the
    // network thread would otherwise hold whatever this thread has not
    // taken yet, up to the whole file.
    m_reply->setReadBufferSize(256 * 1024);
    // The server chooses the file: one announced larger than the ceiling,
    // or than the folder takes beside its reserve of free space, is not
    // begun, so the private folder never fills up.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (!m_reply || !m_download)
            return;
        const qint64 length = qMax<qint64>(0, m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        if (util::DownloadBudget().admitStart(length, downloadFolder()) != util::DownloadBudget::Fits) {
            qCWarning(lcQtAudioPlayer) << "playback failed: a download of" << length << "bytes does not fit beside"
                                       << util::DownloadBudget::freeBytes(downloadFolder()) << "free bytes";
            emit playbackFailed();
            stop();
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &QtAudioPlayer::onDownloadData);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &QtAudioPlayer::onDownloadError);
    connect(m_reply, &QNetworkReply::finished, this, [this, url] { onDownloadFinished(url); });
}

void QtAudioPlayer::decode(const QUrl &url, QIODevice *file)
{
    m_feed.reset(m_repeat);
    m_format = {};
    if (file) {
        const WaveHeader header = readWaveHeader(*file, url.path());
        if (!header.fault.isEmpty()) {
            qCWarning(lcQtAudioPlayer).noquote() << "playback failed: a damaged WAVE file," << header.fault;
            delete file;
            fail();
            return;
        }
        // Samples held whole anyway (those of a repeated file, or of one no
        // longer than the decoder would run ahead) are read at once where
        // they can play as they lie: the decoder hands over one block per
        // turn of the event loop, and its backend is loaded for it.
        const QAudioFormat plain = plainFormat(header);
        const qint64 length = samplesLength(*file, header);
        if (plain.isValid() && (m_repeat || length <= plain.bytesForDuration(kReadAheadUs))) {
            if (length > plain.bytesForDuration(kLongestRepeatedUs)) {
                qCWarning(lcQtAudioPlayer)
                        << "playback failed: a repeated file longer than" << kLongestRepeatedUs / 1'000'000 << "s";
                delete file;
                fail();
                return;
            }
            file->seek(header.samplesAt);
            QByteArray samples = file->read(length);
            delete file;
            samples.truncate(samples.size() - samples.size() % header.blockAlign);
            m_format = plain;
            m_feed.append(std::move(samples));
            onDecoded();
            return;
        }
        file->seek(0);
    }
    auto *decoder = new QAudioDecoder(this);
    m_decoder = decoder;
    auto *stall = new QTimer(decoder);
    m_stall = stall;
    stall->setSingleShot(true);
    stall->setInterval(kDecodeStall);
    connect(stall, &QTimer::timeout, this, [this, decoder] {
        if (decoder != m_decoder)
            return;
        qCWarning(lcQtAudioPlayer) << "playback failed: the file could not be decoded";
        fail();
    });
    stall->start();
    connect(decoder, &QAudioDecoder::bufferReady, this, [this, decoder] {
        if (decoder == m_decoder)
            pull();
    });
    connect(decoder, &QAudioDecoder::finished, this, [this, decoder] {
        if (decoder == m_decoder)
            onDecoded();
    });
    connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this, decoder](QAudioDecoder::Error error) {
                if (decoder == m_decoder)
                    onDecoderError(error);
            });
    if (file) {
        // The decoder reads on threads of its own: the file is its child and
        // goes with it, and nothing else touches it meanwhile.
        file->setParent(decoder);
        decoder->setSourceDevice(file);
    } else {
        decoder->setSource(url);
    }
    decoder->start();
}

void QtAudioPlayer::pull()
{
    QAudioDecoder *decoder = m_decoder;
    bool took = false;
    while (decoder && decoder == m_decoder && decoder->bufferAvailable()) {
        // A single play takes the next block only while the samples ahead of
        // the sink are short; the sink's reads bring it back here.
        if (!m_repeat && m_format.isValid() && m_feed.ahead() >= m_format.bytesForDuration(kReadAheadUs))
            break;
        const QAudioBuffer buffer = decoder->read();
        if (!buffer.isValid())
            break;
        took = true;
        if (!m_format.isValid())
            m_format = buffer.format();
        if (buffer.format() == m_format)
            m_feed.append(buffer.constData<char>(), buffer.byteCount());
        if (m_repeat && m_feed.held() > m_format.bytesForDuration(kLongestRepeatedUs)) {
            qCWarning(lcQtAudioPlayer) << "playback failed: a repeated file longer than"
                                       << kLongestRepeatedUs / 1'000'000 << "s";
            fail();
            return;
        }
    }
    if (decoder != m_decoder)
        return;
    // The stall counts only while the decoder owes the next block.
    if (m_stall) {
        if (decoder->bufferAvailable())
            m_stall->stop();
        else if (took || !m_stall->isActive())
            m_stall->start();
    }
    if (took)
        onSamplesAdded();
}

void QtAudioPlayer::onDecoded()
{
    dropDecoder();
    if (!m_format.isValid() || m_feed.total() == 0) {
        qCWarning(lcQtAudioPlayer) << "playback failed: the file holds no audio";
        fail();
        return;
    }
    if (m_repeat) {
        // The file's own silence is the pause of the repetition.
        m_feed.setLooping(true);
    } else {
        const char silence = m_format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0);
        m_feed.appendFill(m_format.bytesForDuration(kTrailingSilenceUs), silence);
    }
    onSamplesAdded();
}

void QtAudioPlayer::onSamplesAdded()
{
    // A repeated file plays once it is decoded whole: the decoder reads the
    // file from the GUI thread block by block, and on a busy one the first
    // round would stop and go with it.
    if (m_repeat && m_decoder)
        return;
    // Playing starts with the first block rather than at the end of the
    // file: the decoder hands over one block per event-loop turn, far faster
    // than the sink plays them.
    if (!m_feed.isOpen()) {
        startSink(0);
        return;
    }
    // A sink that caught up with the decoder waits for this.
    emit m_feed.readyRead();
}

void QtAudioPlayer::startSink(qint64 from)
{
    const QAudioDevice device = m_device.value_or(QMediaDevices::defaultAudioOutput());
    if (m_sink && (m_sinkDevice != device || m_sink->format() != m_format))
        retireSink();
    if (!m_sink) {
        // Without a parent: Qt 6.4 gives the sink's own backend object the
        // sink's parent, which would delete it under a sink that lives on.
        auto *sink = new QAudioSink(device, m_format);
        m_sink = sink;
        m_sinkDevice = device;
        // The sound server's thread reports the state; queued, a report is
        // never handled inside a call on the sink.
        connect(
                sink, &QAudioSink::stateChanged, this,
                [this, sink](QAudio::State state) {
                    if (sink == m_sink)
                        onSinkStateChanged(state);
                },
                Qt::QueuedConnection);
    }
    m_feed.openAt(from);
    // Set again for every start: the sink keeps the length the sound server
    // granted, which can be shorter, and asks for that next time.
    m_sink->setBufferSize(int(m_format.bytesForDuration(m_repeat ? kLoopBufferUs : kSinkBufferUs)));
    m_sink->start(&m_feed);
}

void QtAudioPlayer::onSinkStateChanged(QAudio::State state)
{
    if (!m_feed.isOpen())
        return;
    const QAudio::Error error = m_sink->error();
    switch (state) {
    case QAudio::ActiveState:
        if (!m_announced) {
            m_announced = true;
            emit started();
        }
        break;
    case QAudio::IdleState:
        // Idle also means a gap in the feed; only an idle sink that has read
        // every sample of a decoded file ends the play. A repeated one has
        // no end.
        if (error != QAudio::NoError || m_decoder || !m_feed.atEnd())
            break;
        ++m_rounds;
        m_sink->stop();
        m_feed.reset(false);
        if (m_announced) {
            m_announced = false;
            emit stopped();
        }
        break;
    case QAudio::StoppedState:
        if (error == QAudio::NoError)
            break;
        qCWarning(lcQtAudioPlayer) << "playback failed" << error;
        fail();
        break;
    case QAudio::SuspendedState:
        break;
    }
}

void QtAudioPlayer::setOutputDevice(const data::AudioDevicePtr &device)
{
    if (!device || !device->isQtAudioDevice()) {
        qCWarning(lcQtAudioPlayer) << "Tried to set non QAudioDevice as output, doing nothing";
        return;
    }
    m_device = device->qtAudioDevice();
    // A running playback goes on from where it is on the new device.
    if (m_sink && m_sinkDevice != *m_device && m_feed.isOpen() && m_sink->state() != QAudio::StoppedState)
        startSink(m_feed.position());
}

QAudioDevice QtAudioPlayer::outputDevice() const
{
    return m_device.value_or(QMediaDevices::defaultAudioOutput());
}

void QtAudioPlayer::stop()
{
    m_repeat = false;
    m_source.clear();
    dropDecoder();
    if (m_sink && m_sink->state() != QAudio::StoppedState)
        m_sink->stop();
    m_feed.reset(false);
    if (m_announced) {
        m_announced = false;
        emit stopped();
    }
    if (m_download) {
        // Removed with the object.
        delete m_download.data();
    }
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void QtAudioPlayer::dropDecoder()
{
    if (!m_decoder)
        return;
    QAudioDecoder *decoder = m_decoder;
    m_decoder = nullptr;
    decoder->disconnect(this);
    decoder->stop();
    decoder->deleteLater();
}

void QtAudioPlayer::fail()
{
    m_repeat = false;
    emit playbackFailed();
    stop();
}

void QtAudioPlayer::retireSink()
{
    if (!m_sink)
        return;
    QAudioSink *sink = m_sink;
    m_sink = nullptr;
    sink->disconnect(this);
    if (sink->state() != QAudio::StoppedState)
        sink->stop();
    // The sink outlives the player when the player goes first.
    retiredSinks().append(sink);
    QTimer::singleShot(kRetiredSinkGrace, sink, [sink] {
        retiredSinks().removeAll(sink);
        sink->deleteLater();
    });
}

bool QtAudioPlayer::isPlaying() const
{
    return m_announced;
}

void QtAudioPlayer::onDecoderError(QAudioDecoder::Error error)
{
    qCWarning(lcQtAudioPlayer) << "playback failed" << QMetaEnum::fromType<QAudioDecoder::Error>().valueToKey(error)
                               << (m_decoder ? m_decoder->errorString() : QString());
    fail();
}

void QtAudioPlayer::onDownloadError(QNetworkReply::NetworkError code)
{
    if (m_reply) {
        qCWarning(lcQtAudioPlayer) << "Network error during download:"
                                   << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code)
                                   << m_reply->errorString();
    }
    emit playbackFailed();
    stop();
}

QString QtAudioPlayer::downloadFolder() const
{
    return m_download ? QFileInfo(m_download->fileName()).path() : QString();
}

void QtAudioPlayer::onDownloadData()
{
    if (!m_reply || !m_download)
        return;
    const QByteArray bytes = m_reply->readAll();
    // A body without a length stops at the ceiling, or where the folder's
    // free space would fall below its reserve.
    const qint64 written = m_download->size();
    switch (util::DownloadBudget().admitMore(written, bytes.size(), downloadFolder())) {
    case util::DownloadBudget::Fits:
        break;
    case util::DownloadBudget::TooLarge:
        qCWarning(lcQtAudioPlayer) << "playback failed: the download is larger than allowed after" << written
                                   << "bytes";
        emit playbackFailed();
        stop();
        return;
    case util::DownloadBudget::NoRoom:
        qCWarning(lcQtAudioPlayer) << "playback failed: no space left for the download after" << written << "bytes";
        emit playbackFailed();
        stop();
        return;
    }
    if (m_download->write(bytes) != bytes.size()) {
        qCWarning(lcQtAudioPlayer) << "playback failed: the download could not be written" << m_download->errorString();
        emit playbackFailed();
        stop();
    }
}

void QtAudioPlayer::onDownloadFinished(const QUrl &url)
{
    if (!m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcQtAudioPlayer).noquote()
                << "Failed to download audio from" << url.toString() << ":" << reply->errorString();
        emit playbackFailed();
        stop();
        return;
    }
    onDownloadData();
    if (!m_download)
        return;
    QFile *file = m_download;
    m_download = nullptr;
    if (!file->flush()) {
        qCWarning(lcQtAudioPlayer) << "playback failed: the download could not be written" << file->errorString();
        delete file;
        emit playbackFailed();
        stop();
        return;
    }
    qCDebug(lcQtAudioPlayer) << "Downloaded" << file->size() << "bytes, starting playback";
    decode(url, file);
}

} // namespace util
