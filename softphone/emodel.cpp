/*
 * Rates the quality of one stream direction as an R factor and a MOS. estimateStreamQuality turns
 * codec, loss and delay into model inputs and hands them to computeEModel, which checks the ranges
 * and then builds each term from earlier ones, so the order of its assignments matters. The
 * functions share no state. A range error leaves computeEModel as an exception and becomes a
 * not-a-number result in estimateStreamQuality.
 */
#include "softphone/emodel.h"

#include <QLoggingCategory>

#include <stdexcept>

// kxcall.cpp uses the same category name, so one filter rule governs both.
Q_LOGGING_CATEGORY(lcEModel, "util.KxCall")

namespace vx {

namespace {

void check(bool ok, const char *message)
{
    if (!ok)
        throw std::invalid_argument(message);
}

} // namespace

EModelResult computeEModel(const EModelInput &in)
{
    // NaN passes every check, as it compares false.
    check(!(in.Ps < 0 || in.Ps > 100), "Ps must be between 0 and 100 dB(A)");
    check(!(in.Pr < 0 || in.Pr > 100), "Pr must be between 0 and 100 dB(A)");
    check(!(in.T < 0 || in.T > 1000), "T must be between 0 and 1000 ms");
    check(!(in.Ta < 0 || in.Ta > 1000), "Ta must be between 0 and 1000 ms");
    check(!(in.Tr < 0 || in.Tr > 2000), "Tr must be between 0 and 2000 ms");
    check(!(in.qdu < 0), "qdu must be non-negative");
    check(!(in.Ie < 0), "Ie must be non-negative");
    check(!(in.Bpl < 0), "Bpl must be non-negative");
    check(!(in.Ppl < 0 || in.Ppl > 100), "Ppl must be between 0 and 100%");
    check(!(in.BurstR < 1), "BurstR must be >= 1");

    EModelResult r;
    const double T = in.T;
    r.OLR = in.SLR + in.RLR;
    r.LSTR = in.STMR + in.Dr;
    r.Nfo = in.Nfor + in.RLR;
    r.Nos = in.Ps - in.SLR - in.Ds - 100 + 0.004 * std::pow(in.Ps - r.OLR - in.Ds - 14, 2);
    r.Pre = in.Pr + 10 * std::log10(1 + std::pow(10, (10 - r.LSTR) / 10));
    r.Nor = in.RLR - 121 + r.Pre + 0.008 * std::pow(r.Pre - 35, 2);
    r.No = 10
           * std::log10(std::pow(10, in.Nc / 10) + std::pow(10, r.Nos / 10) + std::pow(10, r.Nor / 10)
                        + std::pow(10, r.Nfo / 10));
    r.Ro = 15 - 1.5 * (in.SLR + r.No);
    double gOver9;
    // The logarithm would raise Q without bound as qdu nears 0, so the values for qdu = 1 are
    // used: Q = 37 and G = 1.07 + 9.546 + 82.4138 = 93.0298.
    if (in.qdu < 1) {
        r.Q = 37;
        r.G = 93.0298;
        gOver9 = 10.336644444444444;
        r.Z = -0.7924116666666665;
    } else {
        r.Q = 37 - 15 * std::log10(in.qdu);
        r.G = 1.07 + 0.258 * r.Q + 0.0602 * r.Q * r.Q;
        gOver9 = r.G / 9;
        r.Z = 46.0 / 30 - r.G / 40;
    }
    r.Y = (r.Ro - 100) / 15 + 46 / 8.4 - gOver9;
    r.Iq = 15 * std::log10(1 + std::pow(10, r.Y) + std::pow(10, r.Z));
    r.X = r.OLR + 0.2 * (64 + r.No - in.RLR);
    r.Iolr = 20 * (std::pow(1 + std::pow(r.X / 8, 8), 1.0 / 8) - r.X / 8);
    r.STMRo = -10 * std::log10(std::pow(10, -in.STMR / 10) + std::exp(-T / 4) * std::pow(10, -in.TELR / 10));
    r.Ist = 12 * std::pow(1 + std::pow((r.STMRo - 13) / 6, 8), 1.0 / 8)
            - 28 * std::pow(1 + std::pow((r.STMRo + 1) / 19.4, 35), 1.0 / 35)
            - 13 * std::pow(1 + std::pow((r.STMRo - 3) / 33, 13), 1.0 / 13) + 29;
    r.Is = r.Iolr + r.Ist + r.Iq;
    const double Tr = in.delaysFromT ? 2 * T : in.Tr;
    const double Ta = in.delaysFromT ? T : in.Ta;
    r.Rle = 10.5 * (in.WEPL + 7) * std::pow(Tr + 1, -0.25);
    r.Idle = (r.Ro - r.Rle) / 2 + std::sqrt(std::pow(r.Ro - r.Rle, 2) / 4 + 169);
    // Ta = 0 is kept away from the logarithm, which would make Xd minus infinity. Up to 100 ms Idd
    // is 0, and the formula takes over without a jump: Ta = 100 gives Xd = 0 and 25 * (1 - 3 + 2)
    // = 0.
    if (Ta == 0) {
        r.Xd = 0;
        r.Idd = 0;
    } else {
        r.Xd = std::log10(Ta / 100) / std::log10(2);
        r.Idd = Ta <= 100 ? 0
                          : 25
                                    * (std::pow(1 + std::pow(r.Xd, 6), 1.0 / 6)
                                       - 3 * std::pow(1 + std::pow(r.Xd / 3, 6), 1.0 / 6) + 2);
    }
    r.TERV = in.TELR - 40 * std::log10((1 + T / 10) / (1 + T / 150)) + 6 * std::exp(-0.3 * T * T);
    r.TERVs = r.TERV + r.Ist / 2;
    r.Roe = -1.5 * (r.No - in.RLR);
    r.Re = in.STMR < 9 ? 80 + 2.5 * (r.TERVs - 14) : 80 + 2.5 * (r.TERV - 14);
    r.Idte = T < 1 ? 0 : ((r.Roe - r.Re) / 2 + std::sqrt(std::pow(r.Roe - r.Re, 2) / 4 + 100) - 1) * (1 - std::exp(-T));
    double idte = r.Idte;
    // Above this STMR, Ist is joined with Idte as a root of squares; otherwise Idtes stays 0 in
    // the result.
    if (in.STMR > 20) {
        r.Idtes = std::sqrt(r.Idte * r.Idte + r.Ist * r.Ist);
        idte = r.Idtes;
    }
    r.Id = idte + r.Idle + r.Idd;
    // Loss moves the codec's own impairment towards 95. Ie = 5, Bpl = 12, Ppl = 1 and BurstR = 1
    // give 5 + 90 * 1 / 13, about 11.9.
    r.IeEff = in.Ie + (95 - in.Ie) * in.Ppl / (in.Ppl / in.BurstR + in.Bpl);
    r.R = r.Ro - r.Is - r.Id - r.IeEff + in.A;
    // The curve meets both limits: R = 100 gives 1 + 3.5 = 4.5 and R = 0 gives 1. In between, R =
    // 80 gives 1 + 2.8 + 0.224 = 4.024. A NaN R fails both tests and makes MOS NaN too.
    if (r.R > 100)
        r.MOS = 4.5;
    else if (r.R < 0)
        r.MOS = 1;
    else
        r.MOS = 1 + 0.035 * r.R + r.R * (r.R - 60) * (100 - r.R) * 7e-6;
    return r;
}

EModelResult estimateStreamQuality(const EModelStream &stream, const QString &codec, double delayMs)
{
    EModelInput input;
    // delaysFromT stays true, so this one delay also sets Ta and Tr; above 1000 ms the model
    // throws.
    input.T = delayMs;
    const QString name = codec.toLower();
    if (name.contains(QLatin1String("opus"))) {
        qCDebug(lcEModel) << "Using Opus E-model preset";
        input.Ie = 5;
        input.Bpl = 12;
    } else if (name.contains(QLatin1String("g729"))) {
        qCDebug(lcEModel) << "Using G.729 E-model preset";
        input.Ie = 10;
        input.Bpl = 1;
    } else if (name.contains(QLatin1String("g722"))) {
        input.Ie = 3;
        input.Bpl = 1;
    } else if (name.contains(QLatin1String("pcmu")) || name.contains(QLatin1String("pcma"))) {
        qCDebug(lcEModel) << "Using G.711 E-model preset";
    } else {
        qCDebug(lcEModel) << "Unknown codec, defaulting to G.711 E-model preset";
    }
    // 980 packets and 20 lost give 20 / 1000 * 100 = 2 percent. With no packets Ppl keeps its
    // default 0.
    if (stream.packets != 0)
        input.Ppl = double(stream.lost) / double(quint32(stream.packets + stream.lost)) * 100;
    input.BurstR = stream.burstLoss ? 2 : 1;
    try {
        return computeEModel(input);
    } catch (const std::exception &error) {
        qCWarning(lcEModel).noquote() << "Failed to calculate mos score" << error.what();
        EModelResult failed;
        return failed;
    }
}

} // namespace vx
