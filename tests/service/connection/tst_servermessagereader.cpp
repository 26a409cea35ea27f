// The reader of the server's frames: large frames are parsed away from the
// GUI thread, yet every frame is handed on in the order it arrived; small
// frames with nothing waiting are handed on within read(); a reset drops
// what was still waiting or being parsed.
#include <QTest>
#include <QThreadPool>

#include "message.pb.h"
#include "service/connection/servermessagereader.h"

using service::ServerMessageReader;
using vx::proto::message::ServerMessage;

namespace {

// Frames above this are large in these tests.
constexpr qsizetype kLarge = 4096;

QByteArray frame(quint64 id, qsizetype padding)
{
    ServerMessage msg;
    msg.set_id(id);
    msg.mutable_failure()->set_message(std::string(size_t(padding), 'x'));
    return QByteArray::fromStdString(msg.SerializeAsString());
}

// A frame of the given kind with id n: S small, L large, B small and
// broken, X large and broken (cut off in its last field).
QByteArray frameOf(char kind, quint64 n)
{
    const bool large = kind == 'L' || kind == 'X';
    QByteArray bytes = frame(n, large ? 4 * kLarge : 16);
    if (kind == 'B' || kind == 'X')
        bytes.chop(1);
    return bytes;
}

struct Recorder
{
    // "n" for a message with id n, "broken n" for the n-th frame read.
    QStringList handedOn;
    QList<QByteArray> frames;

    ServerMessageReader::MessageHandler onMessage()
    {
        return [this](const ServerMessage &msg) { handedOn << QString::number(msg.id()); };
    }
    ServerMessageReader::FailureHandler onUnparsable()
    {
        return [this](const QByteArray &bytes) {
            handedOn << QStringLiteral("broken %1").arg(frames.indexOf(bytes) + 1);
        };
    }
};

// Lets every parse in flight end and delivers what it posted.
void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

} // namespace

class TstServerMessageReader : public QObject
{
    Q_OBJECT

private slots:
    void framesAreHandedOnInArrivalOrder_data()
    {
        QTest::addColumn<QByteArray>("kinds");
        QTest::addColumn<int>("atOnce");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("small frames go straight through") << QByteArray("SSS") << 3 << QStringList{"1", "2", "3"};
        QTest::newRow("a large frame holds back the later ones")
                << QByteArray("LSS") << 0 << QStringList{"1", "2", "3"};
        QTest::newRow("small and large in turn")
                << QByteArray("SLSLLS") << 1 << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::newRow("a large frame that does not parse keeps its place")
                << QByteArray("XSL") << 0 << QStringList{"broken 1", "2", "3"};
        QTest::newRow("a small broken frame before a large one")
                << QByteArray("BLB") << 1 << QStringList{"broken 1", "2", "broken 3"};
    }

    void framesAreHandedOnInArrivalOrder()
    {
        QFETCH(QByteArray, kinds);
        QFETCH(int, atOnce);
        QFETCH(QStringList, expected);
        Recorder recorder;
        ServerMessageReader reader(recorder.onMessage(), recorder.onUnparsable());
        reader.setLargeFrameSize(kLarge);
        for (qsizetype i = 0; i < kinds.size(); ++i)
            recorder.frames << frameOf(kinds.at(i), quint64(i + 1));
        for (const QByteArray &bytes : std::as_const(recorder.frames))
            reader.read(bytes);
        // No latency for what is small and waits behind nothing.
        QCOMPARE(recorder.handedOn, expected.mid(0, atOnce));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.handedOn, expected, 20000);
    }

    // Many small frames that waited behind a large one all follow it.
    void aLongQueueIsHandedOnWhole()
    {
        Recorder recorder;
        ServerMessageReader reader(recorder.onMessage(), recorder.onUnparsable());
        reader.setLargeFrameSize(kLarge);
        QStringList expected;
        for (quint64 n = 1; n <= 5000; ++n) {
            reader.read(frameOf(n == 1 ? 'L' : 'S', n));
            expected << QString::number(n);
        }
        QTRY_COMPARE_WITH_TIMEOUT(recorder.handedOn.size(), expected.size(), 20000);
        QCOMPARE(recorder.handedOn, expected);
    }

    // A reset stands for the end of the link: what came over it and is
    // still waiting or being parsed is never handed on, and the frames of
    // the next link are read as if nothing had been pending.
    void resetDropsWhatCameBeforeIt()
    {
        Recorder recorder;
        ServerMessageReader reader(recorder.onMessage(), recorder.onUnparsable());
        reader.setLargeFrameSize(kLarge);
        reader.read(frameOf('L', 1));
        reader.read(frameOf('S', 2));
        reader.reset();
        reader.read(frameOf('S', 3));
        QCOMPARE(recorder.handedOn, QStringList{"3"});
        reader.read(frameOf('L', 4));
        reader.read(frameOf('S', 5));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.handedOn, (QStringList{"3", "4", "5"}), 20000);
        settle();
        QCOMPARE(recorder.handedOn, (QStringList{"3", "4", "5"}));

        // Reset again while the stale parse would be the only thing left.
        reader.read(frameOf('L', 6));
        reader.reset();
        settle();
        reader.read(frameOf('S', 7));
        QCOMPARE(recorder.handedOn, (QStringList{"3", "4", "5", "7"}));
    }

    // A parse that outlives its reader reaches nothing (a fault shows under
    // the address sanitiser).
    void aParseOutlivesItsReader()
    {
        Recorder recorder;
        auto reader = std::make_unique<ServerMessageReader>(recorder.onMessage(), recorder.onUnparsable());
        reader->setLargeFrameSize(kLarge);
        reader->read(frameOf('L', 1));
        reader.reset();
        settle();
        QVERIFY(recorder.handedOn.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstServerMessageReader)
#include "tst_servermessagereader.moc"
