#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace ember {

/// What the running game holds on to. Its counts rise and fall with every fight and menu, and a leak lifts their floor,
/// so it keeps the lowest of each.
class Footprint {
 public:
  void Sample(const Census& now);
  /// As members of a JSON object: the lowest counts since the last call, and the resident memory now.
  std::string Take();

 private:
  std::optional<Census> lowest_;
};

}  // namespace ember
