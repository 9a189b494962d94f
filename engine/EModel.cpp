#include "engine/EModel.h"

#include <cmath>
#include <stdexcept>

namespace qv {

namespace {

void check(bool ok, const char* message)
{
    if (!ok)
        throw std::invalid_argument(message);
}

double exp10(double x)
{
    return std::pow(10.0, x);
}

} // namespace

EModelResult calculateEModel(const EModelParameters& in)
{
    check(in.Ps >= 0 && in.Ps <= 100, "Ps must be between 0 and 100 dB(A)");
    check(in.Pr >= 0 && in.Pr <= 100, "Pr must be between 0 and 100 dB(A)");
    check(in.T >= 0 && in.T <= 1000, "T must be between 0 and 1000 ms");
    check(in.Ta >= 0 && in.Ta <= 1000, "Ta must be between 0 and 1000 ms");
    check(in.Tr >= 0 && in.Tr <= 2000, "Tr must be between 0 and 2000 ms");
    check(in.qdu >= 0, "qdu must be non-negative");
    check(in.Ie >= 0, "Ie must be non-negative");
    check(in.Bpl >= 0, "Bpl must be non-negative");
    check(in.Ppl >= 0 && in.Ppl <= 100, "Ppl must be between 0 and 100%");
    check(in.BurstR >= 1, "BurstR must be >= 1");

    EModelResult r;
    const double T = in.T;
    const double Ta = in.deriveDelays ? T : in.Ta;
    const double Tr = in.deriveDelays ? 2 * T : in.Tr;

    r.OLR = in.SLR + in.RLR;
    r.LSTR = in.STMR + in.Dr;
    r.Nfo = in.Nfor + in.RLR;
    r.Nos = in.Ps - in.SLR - in.Ds - 100 + 0.004 * std::pow(in.Ps - r.OLR - in.Ds - 14, 2);
    r.Pre = in.Pr + 10 * std::log10(1 + exp10((10 - r.LSTR) / 10));
    r.Nor = in.RLR - 121 + r.Pre + 0.008 * std::pow(r.Pre - 35, 2);
    r.No = 10 * std::log10(exp10(in.Nc / 10) + exp10(r.Nos / 10) + exp10(r.Nor / 10) + exp10(r.Nfo / 10));
    r.Ro = 15 - 1.5 * (in.SLR + r.No);

    r.Q = in.qdu < 1 ? 37 : 37 - 15 * std::log10(in.qdu);
    r.G = 1.07 + 0.258 * r.Q + 0.0602 * r.Q * r.Q;
    r.Z = 46.0 / 30.0 - r.G / 40;
    r.Y = (r.Ro - 100) / 15 + 46.0 / 8.4 - r.G / 9;
    r.Iq = 15 * std::log10(1 + exp10(r.Y) + exp10(r.Z));

    r.Xolr = r.OLR + 0.2 * (64 + r.No - in.RLR);
    r.Iolr = 20 * (std::pow(1 + std::pow(r.Xolr / 8, 8), 1.0 / 8) - r.Xolr / 8);
    r.STMRo = -10 * std::log10(exp10(-in.STMR / 10) + std::exp(-T / 4) * exp10(-in.TELR / 10));
    r.Ist = 12 * std::pow(1 + std::pow((r.STMRo - 13) / 6, 8), 1.0 / 8)
        - 28 * std::pow(1 + std::pow((r.STMRo + 1) / 19.4, 35), 1.0 / 35)
        - 13 * std::pow(1 + std::pow((r.STMRo - 3) / 33, 13), 1.0 / 13) + 29;
    r.Is = r.Iolr + r.Ist + r.Iq;

    r.Rle = 10.5 * (in.WEPL + 7) * std::pow(Tr + 1, -0.25);
    r.X = Ta != 0 ? std::log10(Ta / 100) / std::log10(2.0) : 0;
    r.Idd = Ta <= 100 ? 0
                      : 25
            * (std::pow(1 + std::pow(r.X, 6), 1.0 / 6) - 3 * std::pow(1 + std::pow(r.X / 3, 6), 1.0 / 6) + 2);
    r.Idle = (r.Ro - r.Rle) / 2 + std::sqrt(std::pow(r.Ro - r.Rle, 2) / 4 + 169);
    r.TERV = in.TELR - 40 * std::log10((1 + T / 10) / (1 + T / 150)) + 6 * std::exp(-0.3 * T * T);
    r.TERVs = r.TERV + r.Ist / 2;
    r.Roe = -1.5 * (r.No - in.RLR);
    r.Re = 80 + 2.5 * ((in.STMR < 9 ? r.TERVs : r.TERV) - 14);
    r.Idte = T < 1
        ? 0
        : ((r.Roe - r.Re) / 2 + std::sqrt(std::pow(r.Roe - r.Re, 2) / 4 + 100) - 1) * (1 - std::exp(-T));
    if (in.STMR > 20) {
        r.Idtes = std::sqrt(r.Idte * r.Idte + r.Ist * r.Ist);
        r.Id = r.Idd + r.Idle + r.Idtes;
    } else {
        r.Id = r.Idd + r.Idle + r.Idte;
    }
    r.IeEff = in.Ie + (95 - in.Ie) * in.Ppl / (in.Ppl / in.BurstR + in.Bpl);

    r.R = r.Ro - r.Is - r.Id - r.IeEff + in.A;
    if (r.R > 100)
        r.MOS = 4.5;
    else if (r.R < 0)
        r.MOS = 1;
    else
        r.MOS = 1 + 0.035 * r.R + r.R * (r.R - 60) * (100 - r.R) * 0.000007;
    return r;
}

} // namespace qv
