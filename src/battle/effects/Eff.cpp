/*
 * Plays an animation once at the given place and switches the object off after half a second,
 * whether or not the animation has finished.
 */
#include "battle/effects/Eff.h"

#include "engine/rig/Rig.h"

namespace ember {
namespace {

constexpr float kLifeSeconds = 0.5f;

}  // namespace

void Eff::SetUp(std::string_view name, Vec3 position, int order, const Action& action) {
  object().SetPosition(position);
  object().order = order;
  object().Get<Rig>().Play(name, false);
  StartRoutine(EndSoon());
  if (action) action();
}

Routine Eff::EndSoon() {
  co_await Wait{kLifeSeconds};
  SetActive(false);
}

}  // namespace ember
