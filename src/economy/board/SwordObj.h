#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Rig;

/// A sword on its object's rig, out in the world: it spins towards a point, and settles there.
class SwordObj : public Component {
 public:
  void SetUp(Vec3 end, int swordNum);
  /// Settles where it is.
  void SetUp_2(int swordNum);

  int mySwordNum = 0;

 private:
  void OnCreate() override;
  void OnFixedStep() override;

  Ref<Rig> sk;
  Vec2 endPos{0, 0};
  bool havetomove = false;
};

}  // namespace ember
