#pragma once

#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"

namespace ember::kit {

/// As a child of a unit, hides it from triggers and blasts for a while, and then destroys its own object.
class Clouded : public Component {
 public:
  explicit Clouded(float seconds) : duration(seconds) {}

  float duration;

 private:
  void OnFirstFrame() override {
    col = object().FindInParents<Collider>();
    col->SetEnabled(false);
    counter = duration;
  }
  void OnFixedStep() override {
    if (counter > 0) {
      counter -= kFixedStep;
    } else {
      col->SetEnabled(true);
      object().Destroy();
    }
  }

  Ref<Collider> col;
  float counter = 0;
};

}  // namespace ember::kit
