/*
 * Lets a piece follow the pointer within a band of heights and merges it with an equal sword on
 * release. A press lifts it, pointer moves place it through the Field camera, and the release
 * looks for a SwordFunc under the pointer. The event handlers set isDrag, which gates lifting and
 * merging, while isLifted_ marks a drag in progress.
 */
#include "economy/board/DragCon.h"

#include <algorithm>

#include "economy/ProductionManager.h"
#include "economy/board/SwordFunc.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace ember {
namespace {

constexpr int kLiftOrder = 5;
constexpr float kLowest = -3.18f;
constexpr float kHighest = 1.74f;
constexpr int kLastMergingSword = 2;
constexpr float kSpinDegrees = 1800;
constexpr float kSpinSeconds = 0.9f;

}  // namespace

DragCon::DragCon(Vec2 boxSize) : Control(boxSize) {
  onPress = [this](bool isDown) { isDown ? Lift() : Drop(); };
}

void DragCon::Lift() {
  if (!isDrag) return;
  isLifted_ = true;
  object().order += kLiftOrder;
  OnPointer(input().Pointer());
}

void DragCon::OnPointer(Vec2 pixel) {
  if (!isLifted_) return;
  const Vec2 point = cameras().Of("Field").ToWorld(pixel);
  const Vec3 was = object().Position();
  // One edge holds at a time: the lower once the object lies on or below it, else the upper.
  const float y = was.y <= kLowest ? std::max(point.y, kLowest) : std::min(point.y, kHighest);
  object().SetPosition({point.x, y, was.z});
}

void DragCon::Drop() {
  // Clearing the flag here takes the raised order back once per lift, even if isDrag has turned
  // false meanwhile.
  if (!std::exchange(isLifted_, false)) return;
  object().order -= kLiftOrder;
  if (!isDrag) return;
  for (const Control* hit : ControlsAt(input().Pointer())) {
    if (hit == this) continue;
    if (SwordFunc* other = hit->object().Find<SwordFunc>()) MergeSword(*other);
    return;
  }
}

void DragCon::MergeSword(SwordFunc& sw) {
  SwordFunc& mine = object().Get<SwordFunc>();
  if (sw.Number() <= kLastMergingSword && sw.Number() == mine.Number()) workshop().Merge(mine, sw);
}

void DragCon::MoveToPoint() { Tween(object()).RotateBy(kSpinDegrees, kSpinSeconds).Play(); }

int DragCon::IntParseFast(std::string_view value) {
  // Unsigned, so that too long a number wraps round instead of overflowing. "42" goes 4, then 4 *
  // 10 + 2; empty text gives 0.
  unsigned result = 0;
  for (const char digit : value) result = result * 10 + (digit - '0');
  return static_cast<int>(result);
}

}  // namespace ember
