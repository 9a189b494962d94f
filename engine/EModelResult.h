#pragma once

#include <limits>

namespace qv {

// R and MOS of the E-model, then every intermediate quantity in the order the calculation makes
// them (for tracing a figure back).
struct EModelResult
{
    double R = std::numeric_limits<double>::quiet_NaN();
    double MOS = std::numeric_limits<double>::quiet_NaN();
    double OLR = 0, LSTR = 0, Nfo = 0, Nos = 0, Pre = 0, Nor = 0, No = 0, Ro = 0;
    double Q = 0, G = 0, Z = 0, Y = 0, Iq = 0, Xolr = 0, Iolr = 0, STMRo = 0, Ist = 0, Is = 0;
    double Rle = 0, X = 0, Idd = 0, Idle = 0, TERV = 0, TERVs = 0, Roe = 0, Re = 0, Idte = 0;
    // Only set when STMR exceeds 20.
    double Idtes = std::numeric_limits<double>::quiet_NaN();
    double Id = 0, IeEff = 0;
};

} // namespace qv
