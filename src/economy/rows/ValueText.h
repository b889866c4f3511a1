#pragma once

#include "core/lib/Number.h"

namespace ember {

/// Hundredths of a second as seconds, or a rate as a percentage: "480" gives "4.8".
inline std::string InHundredths(std::string_view value) {
  return qzLib::Lib::NumberText(qzLib::Lib::ToDouble(value) / 100);
}

}  // namespace ember
