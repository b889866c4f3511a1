#pragma once

#include "core/lib/Number.h"
#include "core/lib/SevenDigits.h"

namespace ember {

/// Hundredths of a second as seconds, or a rate as a percentage, in single precision: "480" gives "4.8".
inline std::string InHundredths(std::string_view value) { return SevenDigits(qzLib::Lib::ToFloat(value) / 100); }

}  // namespace ember
