#pragma once

#include <string_view>

namespace ember {

/// The target without a ring: it waits for the notice of a new sword or relic to come and go.
inline constexpr std::string_view kBlankTarget = "blank";

/// Whether what a tutorial target asks for has been done already. A restarted tutorial begins again at its title, but
/// a full board cannot be filled twice, and only an upgrade's first level is free.
bool IsGoalMet(std::string_view target);

}  // namespace ember
