#pragma once

#include <string_view>
#include <vector>

#include "engine/data/Node.h"

namespace ember {

/// One enemy to be spawned. The texts are those of the stage table.
struct WaveMember {
  int look;
  /// Also the name of its pool.
  std::string_view family;
  std::string_view kind;
};

/// Draws who comes in a normal stage.
std::vector<WaveMember> NormalWave(int stage);
/// Draws the escort of an ambush's machine.
std::vector<WaveMember> AmbushWave(Node ambush);

}  // namespace ember
