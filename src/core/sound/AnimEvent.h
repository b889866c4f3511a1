#pragma once

#include "core/sound/AudioManager.h"

namespace ember {

/// Lets an animation's events play effects by name.
class AnimEvent : public Component {
 public:
  void MakeSound(std::string_view nm) { audio().EffSound(nm); }
};

}  // namespace ember
