/*
 * Moves a sword towards a point in fixed steps and switches its rig's animation on arrival. SetUp
 * arms havetomove, which keeps OnFixedStep working until the end is near; OnCreate must have
 * fetched the rig before either set-up runs.
 */
#include "economy/board/SwordObj.h"

#include "economy/board/SwordFunc.h"
#include "engine/rig/Rig.h"
#include "engine/time/Clock.h"

namespace ember {
namespace {

constexpr float kPlaybackSpeed = 2;
constexpr float kUnitsPerSecond = 10;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void SwordObj::OnCreate() {
  sk = object().Get<Rig>();
  sk->timeScale = kPlaybackSpeed;
}

void SwordObj::SetUp(Vec3 end, int swordNum) {
  endPos = end;
  mySwordNum = swordNum;
  sk->SetSkin(SwordKey(swordNum));
  sk->Play("make_0", true);
  havetomove = true;
}

void SwordObj::SetUp_2(int swordNum) {
  mySwordNum = swordNum;
  sk->SetSkin(SwordKey(swordNum));
  sk->Play("idle_0", false);
}

void SwordObj::OnFixedStep() {
  if (!havetomove) return;
  const Vec2 position = MoveTowards(object().Position(), endPos, kUnitsPerSecond * kFixedStep);
  object().SetPosition({position, 0});
  // Within 0.1 counts as arrived; the sword rests where this step left it and is not snapped to
  // endPos.
  if (glm::distance(position, endPos) > kArrivalDistance) return;
  havetomove = false;
  sk->Play("idle_0", false);
}

}  // namespace ember
