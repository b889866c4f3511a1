#pragma once

#include "engine/base/Chance.h"
#include "engine/draw/Graphic.h"

namespace ember {

/// Makes a light flicker. A light is a glow that is drawn additively, and its intensity multiplies its colour.
class RedLightFlicker : public Component {
 public:
  Ref<Graphic> m_PointLight;

  void ChangeIntensity() { m_PointLight->material.tint.a = chance().Float(0, kBrightest) / kBrightest; }

 private:
  static constexpr float kBrightest = 3;

  void OnFirstFrame() override { m_PointLight = object().Get<Graphic>(); }
};

}  // namespace ember
