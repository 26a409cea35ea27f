#pragma once

#include <QString>

#include <cmath>
#include <limits>

namespace vx {

// Inputs of the ITU-T G.107 E-model, named as there.
struct EModelInput
{
    double Nc = -70;
    double Nfor = -64;
    double Ps = 35;
    double Pr = 35;
    double SLR = 8;
    double RLR = 2;
    double STMR = 15;
    double Dr = 3;
    double Ds = 3;
    double T = 0;
    double Ta = 0;
    double Tr = 0;
    // Ta = T and Tr = 2·T.
    bool delaysFromT = true;
    double TELR = 65;
    double WEPL = 110;
    double qdu = 1;
    double Ie = 0;
    double Bpl = 1;
    double Ppl = 0;
    double BurstR = 1;
    double A = 0;
};

// Every intermediate value of the model; R and MOS are the estimate.
struct EModelResult
{
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    double R = NaN, MOS = NaN, OLR = 0, LSTR = 0, Nfo = 0, Nos = 0, Pre = 0, Nor = 0, No = 0, Ro = 0, Q = 0, G = 0,
           Z = 0, Y = 0, Iq = 0, X = 0, Iolr = 0, STMRo = 0, Ist = 0, Is = 0, Rle = 0, Xd = 0, Idd = 0, Idle = 0,
           TERV = 0, TERVs = 0, Roe = 0, Re = 0, Idte = 0, Idtes = 0, Id = 0, IeEff = 0;
};

// One direction of a stream as the estimate needs it.
struct EModelStream
{
    quint32 packets = 0;
    quint32 lost = 0;
    bool burstLoss = false;
};

// Throws std::invalid_argument for inputs out of the model's range.
EModelResult computeEModel(const EModelInput &input);
// The model for one direction of a call with the codec's preset; a failing
// model gives R and MOS not-a-number (and a warning).
EModelResult estimateStreamQuality(const EModelStream &stream, const QString &codec, double delayMs);

} // namespace vx
