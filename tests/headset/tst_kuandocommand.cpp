/*
 * Compares the 65-byte reports built by KuandoCommand with bytes worked out by hand. The command
 * builders supply one step, toReport() lays the steps out from offset 1 and closes with a trailer
 * and a 16-bit sum, and the expected values are literals or arithmetic in the test, independent of
 * the code being tested. Hand-filled steps then cover the full seven-step report and the packing
 * of tone and volume into a single byte.
 */
#include <QtTest>

#include "headset/kuandocommand.h"

using kuando::KuandoCommand;

class TstKuandoCommand : public QObject
{
    Q_OBJECT

    static QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

private slots:
    // Every report the busylight sends, byte for byte: the step at 1 to 8,
    // the trailer and the checksum at 57 to 64, zeros everywhere else.
    void builderReports_data()
    {
        QTest::addColumn<KuandoCommand>("command");
        QTest::addColumn<QByteArray>("step");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("keepalive") << kuando::keepaliveCommand() << hex("8F00000000000080") << hex("060455FFFFFF046B");
        QTest::newRow("off") << kuando::offCommand() << hex("1000000000000080") << hex("060455FFFFFF03EC");
        QTest::newRow("red") << kuando::redCommand() << hex("1000FF0000000080") << hex("060455FFFFFF04EB");
        QTest::newRow("green") << kuando::greenCommand() << hex("100000FF00000080") << hex("060455FFFFFF04EB");
        QTest::newRow("yellow") << kuando::yellowCommand() << hex("1000FFFF00000080") << hex("060455FFFFFF05EA");
        // Tone 1 at volume 2 gives the audio byte 0x80 | 1 << 3 | 2 = 0x8A, the last byte of the
        // step.
        QTest::newRow("ring tone 1 volume 2")
                << kuando::ringCommand(1, 2) << hex("1104FFFF0003028A") << hex("060455FFFFFF05FE");
        // With tone -1 the volume is dropped as well: the audio byte is plain 0x80, not 0x85.
        QTest::newRow("ring without tone")
                << kuando::ringCommand(-1, 5) << hex("1104FFFF00030280") << hex("060455FFFFFF05F4");
    }
    void builderReports()
    {
        QFETCH(KuandoCommand, command);
        QFETCH(QByteArray, step);
        QFETCH(QByteArray, tail);
        QCOMPARE(command.steps().size(), 1);
        const QByteArray report = command.toReport();
        QCOMPARE(report.size(), 65);
        QCOMPARE(report.at(0), '\0');
        QCOMPARE(report.mid(1, 8).toHex(' '), step.toHex(' '));
        QCOMPARE(report.mid(9, 48), QByteArray(48, '\0'));
        QCOMPARE(report.mid(57, 8).toHex(' '), tail.toHex(' '));
        // Building the report leaves the command as it was.
        QCOMPARE(command.toReport(), report);
    }

    // The sum covers all seven steps; an eighth step is dropped and changes
    // nothing.
    void stepsAndChecksum()
    {
        KuandoCommand empty;
        const QByteArray emptyReport = empty.toReport();
        QCOMPARE(emptyReport.mid(1, 56), QByteArray(56, '\0'));
        // Without steps the sum is the trailer alone: 0x06 + 0x04 + 0x55 + 3 * 0xFF = 860 =
        // 0x035C, sent high byte first.
        QCOMPARE(emptyReport.mid(63, 2).toHex(), QByteArray("035c"));

        KuandoCommand full;
        kuando::KuandoStep white;
        white.command = 0x0F;
        // These values add up to 13572 = 0x3504 with the trailer, so a sum kept in one byte would
        // not pass.
        white.repeat = white.red = white.green = white.blue = white.onTime = white.offTime = white.audio = 0xFF;
        for (int i = 0; i < 7; ++i)
            full.addStep(white);
        const QByteArray before = full.toReport();
        kuando::KuandoStep eighth;
        // Red is set so that this step, if it reached the sum or the bytes, would change the
        // report.
        eighth.red = 0x42;
        full.addStep(eighth);
        QCOMPARE(full.steps().size(), 7);
        QCOMPARE(full.toReport(), before);
        // Seven steps of 0x1F and seven 0xFF each, plus the trailer's 860.
        const int sum = (7 * (0x1F + 7 * 0xFF) + 860) & 0xFFFF;
        QCOMPARE((uint8_t(before.at(63)) << 8) | uint8_t(before.at(64)), sum);
        QCOMPARE(uint8_t(before.at(1 + 8 * 6)), uint8_t(0x1F)); // step number 15 sent as 0x1F
    }

    void audioByte_data()
    {
        QTest::addColumn<int>("tone");
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("audio");
        QTest::newRow("tone 10 volume 6") << 10 << 6 << 0xD6;
        QTest::newRow("tone 0 volume 0") << 0 << 0 << 0x80;
        QTest::newRow("tone 15 volume 7") << 15 << 7 << 0xFF;
        // 9 & 7 = 1, so the excess bit does not spill into the tone: 0x80 | 1 << 3 | 1 = 0x89.
        QTest::newRow("volume above 7 keeps its low bits") << 1 << 9 << 0x89;
    }
    void audioByte()
    {
        QFETCH(int, tone);
        QFETCH(int, volume);
        QFETCH(int, audio);
        kuando::KuandoStep step;
        step.setAudio(tone, volume);
        QCOMPARE(int(step.audio), audio);
    }
};

QTEST_GUILESS_MAIN(TstKuandoCommand)
#include "tst_kuandocommand.moc"
