#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/EventBus.h"

namespace ember::kit {

/// Destroys whatever enters its trigger, and raises "Captured" in its name.
class CapturePoint : public Component, public ContactListener {
  void OnContactEnter(Collider& other) override {
    other.object().Destroy();
    events().Raise("Captured", &other.object(), {});
  }
};

}  // namespace ember::kit
