#pragma once

#include <array>

#include "engine/draw/Material.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Label.h"

namespace ember::kit {

/// Shows its children one by one, and gives the sprite two levels below each a random finish.
class TeestUI : public Component {
 public:
  std::array<Material, 5> meta;

 private:
  void OnFirstFrame() override { StartRoutine(Reveal()); }
  Routine Reveal();
};

/// Jumps to another object's place.
class Testmask : public Component {
 public:
  Ref<Object> tr;

 private:
  void OnFirstFrame() override { object().SetPosition(tr->Position()); }
};

/// Is told of contacts and does nothing about them: a place for a breakpoint.
class TriggerTest : public Component, public ContactListener {
  void OnContactStay(Collider& /*other*/) override {}
};

/// Dresses the rig on its object, and sets it breathing.
class AnimTest : public Component {
  void OnFirstFrame() override;
};

/// Reads the slider on its object as a number from 0 to 60.
class SliderTest : public Component {
 public:
  Ref<Label> lb;

  void ValueChange();
};

}  // namespace ember::kit
