/*
 * Tests a listening-quality estimate at three depths: the bare calculation with its range checks,
 * the shortcut that applies a codec preset to packet counts, and the text line reporting a
 * finished call. Table rows compare figures rounded to the printed digits, while single tests
 * compare unrounded values or whole strings. Log output counts as a result here: init() routes Qt
 * messages into s_lines, which logged() and loggedCount() then search. That list is shared between
 * tests, so it has to be emptied before new lines are counted.
 */
#include <QtTest>

#include <cmath>

#include "siplog.h"
#include "softphone/emodel.h"
#include "softphone/kxcall.h"

using namespace siplog;

// The listening-quality estimate of ended calls and the statistics line
// built from it.
class TstEModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and, for table-driven ones, before each row. A
    // preset message logged by one row therefore cannot satisfy the check of the next.
    void init()
    {
        s_lines.clear();
        qInstallMessageHandler(capture);
    }

    // A null handler brings back Qt's default output, so messages between tests are not captured.
    void cleanup() { qInstallMessageHandler(nullptr); }

    void estimates_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<double>("delayMs");
        QTest::addColumn<quint32>("packets");
        QTest::addColumn<quint32>("lost");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("mos");
        QTest::addColumn<QString>("preset");
        QTest::newRow("G.711, empty stream")
                << "PCMU" << 0.0 << 0u << 0u << 93.2 << 4.41 << "Using G.711 E-model preset";
        // 990 received and 10 lost make 1000 expected packets, hence the 1 % in the row name. The
        // G.711 row below has the same counts and delay, so the drop from 79.8 to 44.3 comes from
        // the preset alone.
        QTest::newRow("Opus, 50 ms, 1 % loss")
                << "opus/48000" << 50.0 << 990u << 10u << 79.8 << 4.02 << "Using Opus E-model preset";
        QTest::newRow("G.711, 50 ms, 1 % loss")
                << "PCMA" << 50.0 << 990u << 10u << 44.3 << 2.28 << "Using G.711 E-model preset";
        // An unrecognised codec is not an error: the figures equal those of the PCMA row, and only
        // the log message tells the two apart.
        QTest::newRow("unknown codec is G.711") << "unknown" << 50.0 << 990u << 10u << 44.3 << 2.28
                                                << "Unknown codec, defaulting to G.711 E-model preset";
    }

    void estimates()
    {
        QFETCH(QString, codec);
        QFETCH(double, delayMs);
        QFETCH(quint32, packets);
        QFETCH(quint32, lost);
        QFETCH(double, r);
        QFETCH(double, mos);
        QFETCH(QString, preset);
        const vx::EModelResult result = vx::estimateStreamQuality({packets, lost, false}, codec, delayMs);
        // Both sides are turned into text with the same number of digits, because QCOMPARE on the
        // raw doubles would reject a short table figure such as 79.8.
        QCOMPARE(QString::number(result.R, 'f', 1), QString::number(r, 'f', 1));
        QCOMPARE(QString::number(result.MOS, 'f', 2), QString::number(mos, 'f', 2));
        QVERIFY(logged(preset));
    }

    void unroundedEmptyStream()
    {
        // The default input must pass the range checks and give the unrounded form of the empty
        // G.711 row: 93.206 prints as 93.2 and 4.409 as 4.41.
        const vx::EModelResult result = vx::computeEModel({});
        QVERIFY(std::abs(result.R - 93.206) < 0.001);
        QVERIFY(std::abs(result.MOS - 4.409) < 0.001);
    }

    void invalidInputs_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("Ps") << "Ps" << 101.0 << "Ps must be between 0 and 100 dB(A)";
        QTest::newRow("Pr") << "Pr" << -1.0 << "Pr must be between 0 and 100 dB(A)";
        QTest::newRow("T") << "T" << 1000.5 << "T must be between 0 and 1000 ms";
        QTest::newRow("Ta") << "Ta" << 1001.0 << "Ta must be between 0 and 1000 ms";
        QTest::newRow("Tr") << "Tr" << 2001.0 << "Tr must be between 0 and 2000 ms";
        QTest::newRow("qdu") << "qdu" << -1.0 << "qdu must be non-negative";
        QTest::newRow("Ie") << "Ie" << -1.0 << "Ie must be non-negative";
        QTest::newRow("Bpl") << "Bpl" << -1.0 << "Bpl must be non-negative";
        QTest::newRow("Ppl") << "Ppl" << 100.1 << "Ppl must be between 0 and 100%";
        QTest::newRow("BurstR") << "BurstR" << 0.5 << "BurstR must be >= 1";
    }

    void invalidInputs()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, message);
        vx::EModelInput input;
        // Only the named field takes the bad value and the others keep their defaults, so the
        // message can come from that field's check alone.
        input.Ps = field == "Ps" ? value : input.Ps;
        input.Pr = field == "Pr" ? value : input.Pr;
        input.T = field == "T" ? value : input.T;
        input.Ta = field == "Ta" ? value : input.Ta;
        input.Tr = field == "Tr" ? value : input.Tr;
        input.qdu = field == "qdu" ? value : input.qdu;
        input.Ie = field == "Ie" ? value : input.Ie;
        input.Bpl = field == "Bpl" ? value : input.Bpl;
        input.Ppl = field == "Ppl" ? value : input.Ppl;
        input.BurstR = field == "BurstR" ? value : input.BurstR;
        try {
            vx::computeEModel(input);
            // Without this line a missing range check would go unnoticed, since the comparison
            // sits in the catch block.
            QFAIL("no error");
        } catch (const std::invalid_argument &error) {
            QCOMPARE(QString::fromLatin1(error.what()), message);
        }
    }

    // The substituted delays are checked before they are substituted.
    void delaysFromTValidateOnT()
    {
        vx::EModelInput input;
        input.T = 600;
        const vx::EModelResult withT = vx::computeEModel(input);
        // With the switch off, the delays are given by hand as 600 and 2 x 600 = 1200. An equal R
        // shows that this is what T = 600 turns into by default.
        input.delaysFromT = false;
        input.Ta = 600;
        input.Tr = 1200;
        const vx::EModelResult explicitDelays = vx::computeEModel(input);
        QCOMPARE(withT.R, explicitDelays.R);
        // Rules out that the two results agree merely because the delay had no effect.
        QVERIFY(withT.Idd > 0);
    }

    // 21 labels in order; a delay past the model's range gives two warnings
    // and not-a-number estimates.
    void statisticsLine()
    {
        vx::SipStreamStatistics stats;
        stats.valid = true;
        stats.codec = QStringLiteral("opus");
        stats.jitterBufferAverageMs = 40;
        stats.jitterBufferMinMs = 40;
        stats.jitterBufferMaxMs = 40;
        stats.jitterBufferLost = 3;
        stats.durationMs = 3000;
        // The round trip is in microseconds and half of it is the model's delay: 100000 us gives
        // the 50.0 in emodel.delay_ms. The 40 ms jitter buffer average is not added.
        stats.rttMeanUs = 100000;
        stats.rxPackets = 990;
        stats.rxLost = 10;
        stats.rxJitterMeanUs = 1500;
        stats.txPackets = 1000;
        stats.txLost = 0;
        stats.txJitterMeanUs = 900;
        // The received side repeats the Opus row of estimates_data(), 4.02 and 79.8. The sent
        // side, 1000 packets with no loss, is computed by the same estimator instead of being
        // written out.
        QCOMPARE(vx::KxCall::statisticsLine(QStringLiteral("abc@host"), stats, 0),
                 QStringLiteral(" callid=abc@host codec=opus j.avg=40 j.min=40 j.max=40 j.lost=3 rtcp.dur=3000"
                                " rtcp.rtt.mean=100000 rtcp.rx.pkt=990 rtcp.rx.loss=10 rtcp.rx.mos=4.02"
                                " rtcp.rx.r_factor=79.8 rtcp.rx.jitter.mean=1500 rtcp.tx.pkt=1000 rtcp.tx.lost=0"
                                " rtcp.tx.mos=%1 rtcp.tx.r_factor=%2 rtcp.tx.jitter.mean=900 emodel.delay_ms=50.0"
                                " emodel.rx.burst_ratio=1.0 emodel.tx.burst_ratio=1.0")
                         .arg(QString::number(vx::estimateStreamQuality({1000, 0, false}, "opus", 50).MOS, 'f', 2),
                              QString::number(vx::estimateStreamQuality({1000, 0, false}, "opus", 50).R, 'f', 1)));

        s_lines.clear();
        // Half of 2200000 us is 1100 ms, above the limit of 1000. Each direction is estimated
        // separately, hence two warnings, and the line is still produced.
        stats.rttMeanUs = 2200000;
        const QString line = vx::KxCall::statisticsLine(QStringLiteral("abc@host"), stats, 0);
        QCOMPARE(loggedCount("Failed to calculate mos score T must be between 0 and 1000 ms"), 2);
        QVERIFY2(line.contains(" rtcp.rx.mos=nan rtcp.rx.r_factor=nan"), qPrintable(line));
        QVERIFY2(line.contains(" rtcp.tx.mos=nan rtcp.tx.r_factor=nan"), qPrintable(line));
    }

    void oneLinePerEndedStream()
    {
        vx::KxCall call(vx::SipStack::newCallId(), false, QString());
        call.setStatsPrefix(QStringLiteral("v=1 os=linux"));
        vx::SipStreamStatistics stats;
        // A default record is not valid, so it gives the failure message and no statistics line.
        // The same record marked valid then gives exactly one, with the codec shown as unknown and
        // the numbers at zero.
        call.onStreamDestroyed(stats);
        QVERIFY(logged("Failed to get final stream statistics for stream"));
        QCOMPARE(loggedCount("_stats.call:"), 0);
        stats.valid = true;
        call.onStreamDestroyed(stats);
        QCOMPARE(loggedCount("_stats.call: v=1 os=linux callid= codec=unknown j.avg=0"), 1);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_GUILESS_MAIN(TstEModel)
#include "tst_emodel.moc"
