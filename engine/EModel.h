#pragma once

#include "engine/EModelParameters.h"
#include "engine/EModelResult.h"

namespace qv {

// The E-model of ITU-T G.107: transmission rating R (not clamped) and the MOS derived from it.
// Throws std::invalid_argument naming the first input out of range.
EModelResult calculateEModel(const EModelParameters& parameters);

} // namespace qv
