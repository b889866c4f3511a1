#pragma once

#include "engine/rig/Rig.h"

namespace ember {

/// Makes a figure blush and reel for a moment when its unit is hit. It only moves the picture, never the unit.
class Flinch : public Component {
 public:
  explicit Flinch(Rig& figure) : figure_(figure) {}

  void Start();

 private:
  void OnSwitchOff() override;
  void OnFrame() override;
  void Pose(float strength);

  Ref<Rig> figure_;
  float left_ = 0;
};

}  // namespace ember
