#pragma once

#include <optional>
#include <string_view>

#include "harness/Driver.h"

namespace ember {

/// Taps a control as a player would, after dragging its list until it shows. An Error says why no tap can reach it.
void TapOn(Driver& driver, Control& control);
/// Of several controls whose paths end alike, `nth` picks one in drawing order (from 0, with those that are scrolled
/// away or covered); without it, the first that a tap reaches is taken.
void TapOn(Driver& driver, std::string_view pathSuffix, std::optional<int> nth = {});

}  // namespace ember
