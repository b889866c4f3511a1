#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// Switches its object off `tt` seconds after its first frame: it ends only the first life of a pooled object.
class ParticleLife : public Component {
 public:
  explicit ParticleLife(float seconds) : tt(seconds) {}

  float tt;

 protected:
  void OnFirstFrame() override { StartRoutine(Live()); }

  Routine Live() {
    co_await Wait{tt};
    SetActive(false);
  }
};

/// Switches its object off `tt` seconds after each time that it is switched on.
class ParticleLif_2 : public ParticleLife {
 public:
  using ParticleLife::ParticleLife;

 private:
  void OnFirstFrame() override {}
  void OnSwitchOn() override { StartRoutine(Live()); }
};

}  // namespace ember
