#pragma once

#include <string>
#include <vector>

#include "engine/rig/Layers.h"

namespace ember {

/// One movement of a rig: its length and events, which the game runs on, and its keys, which only drawing reads.
struct Motion {
  struct Event {
    float time;
    std::string name;
  };

  /// The motion of that name among a rig's `motions`.
  static Motion Read(const Layers& motions, const std::string& name);

  bool Raises(std::string_view event) const;

  float length = 0;
  /// In order of time.
  std::vector<Event> events;
  Layers source;
};

}  // namespace ember
