/*
 * Filters the contacts of a trigger collider and passes them to the brain as triggers.
 * AiTriggerAlone uses the same filter but tells its listeners instead: its counter runs down by
 * the fixed step, and an allowed contact refills it.
 */
#include "kit/ai/AiTriggers.h"

#include "engine/time/Clock.h"
#include "kit/ai/AiBehavior.h"

namespace ember::kit {

void AiSense::OnCreate() {
  aiBehavior = object().FindInParents<AiBehavior>();
  col = object().Get<Collider>();
  col->SetEnabled(false);
}

bool AiSense::Notices(const Collider& other) const {
  return &other.object() != &aiBehavior->object() && IsTagAllowed(other.object().tag);
}

void AiSense::Report(AiState::Trigger trigger, Collider& other) const {
  if (Notices(other)) aiBehavior->OnTrigger(trigger, *col, other);
}

void AiSense::ReportAsTarget(AiState::Trigger trigger, Collider& other) const {
  // Has to come before the report, because a state entered through it reads Target in its
  // OnStateEnter.
  if (Notices(other)) aiBehavior->Target = other.object();
  Report(trigger, other);
}

void AiTriggerAlone::OnFirstFrame() {
  AiSense::OnFirstFrame();
  counter = aloneDuration;
}

void AiTriggerAlone::OnFixedStep() {
  if (triggered) return;
  if (counter > 0) {
    counter -= kFixedStep;
  } else {
    triggered = true;
    Tell(&AloneListener::OnTriggerAloneStart);
  }
}

void AiTriggerAlone::OnContactStay(Collider& other) {
  if (!Notices(other)) return;
  // An end is told only if a start was told before it, while the counter is refilled either way.
  if (std::exchange(triggered, false)) Tell(&AloneListener::OnTriggerAloneEnd);
  counter = aloneDuration;
}

void AiTriggerAlone::Tell(void (AloneListener::*call)()) const {
  for (const Ref<Component>& receiver : receivers) {
    if (!receiver) continue;
    for (AloneListener* listener : receiver->object().FindAll<AloneListener>()) (listener->*call)();
  }
}

}  // namespace ember::kit
