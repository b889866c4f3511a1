#pragma once

#include "kit/TagFilter.h"
#include "kit/ai/AiState.h"

namespace ember::kit {

/// A unit's sense: a component beside a trigger collider, below the brain. It senses nothing before its first frame,
/// so that the unit can be set up first.
class AiSense : public Component, public ContactListener, public TagFilter {
 protected:
  void OnCreate() override;
  void OnFirstFrame() override { col->SetEnabled(true); }
  /// Whether it is an allowed object other than the unit itself.
  bool Notices(const Collider& other) const;
  void Report(AiState::Trigger trigger, Collider& other) const;
  /// Makes the other the brain's target first.
  void ReportAsTarget(AiState::Trigger trigger, Collider& other) const;

 private:
  Ref<Collider> col;
  Ref<AiBehavior> aiBehavior;
};

/// Sight: whoever comes into it becomes the target.
class ATriggerFidingTarget : public AiSense {
  void OnContactEnter(Collider& other) override { ReportAsTarget(AiState::Trigger::FindTarget, other); }
};

/// Reach: whoever stays in it becomes the target.
class AiTriggerCollider : public AiSense {
  void OnContactEnter(Collider& other) override { Report(AiState::Trigger::TriggerEnter, other); }
  void OnContactStay(Collider& other) override { ReportAsTarget(AiState::Trigger::TriggerStay, other); }
  void OnContactExit(Collider& other) override { Report(AiState::Trigger::TriggerExit, other); }
};

/// For a component on the object of an AiTriggerAlone's receiver. The two calls alternate.
class AloneListener {
 public:
  virtual void OnTriggerAloneStart() = 0;
  virtual void OnTriggerAloneEnd() = 0;

 protected:
  ~AloneListener() = default;
};

/// Notices when nobody has been near for a while, and when company is back.
class AiTriggerAlone : public AiSense {
 public:
  float aloneDuration = 1;
  std::vector<Ref<Component>> receivers;

 private:
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnContactStay(Collider& other) override;
  void Tell(void (AloneListener::*call)()) const;

  float counter = 0;
  bool triggered = false;
};

}  // namespace ember::kit
