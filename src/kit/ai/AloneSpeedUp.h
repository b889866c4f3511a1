#pragma once

#include "kit/ai/AiFeature.h"
#include "kit/ai/AiTriggers.h"
#include "kit/unit/EffectControl.h"

namespace ember::kit {

/// Hurries a unit for as long as it is alone.
class AloneSpeedUp : public AiFeature, public AloneListener {
 public:
  /// Added to a speed factor of 1.
  float speedUpAmount = 2;

  void OnTriggerAloneStart() override { effectControl->AddConstantEffect("Speed", speedUpAmount); }
  void OnTriggerAloneEnd() override { effectControl->RemoveConstantEffect("Speed", speedUpAmount); }

 private:
  void OnFirstFrame() override { effectControl = object().FindInParents<EffectControl>(); }

  Ref<EffectControl> effectControl;
};

}  // namespace ember::kit
