#include "economy/board/DragUI.h"

#include <algorithm>

#include "economy/ProductionManager.h"
#include "economy/board/SwordFunc.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"

namespace ember {
namespace {

/// The heights between which a piece can be dragged, in the UI camera's units.
constexpr float kLowest = -0.831f;
constexpr float kHighest = 0.104f;

}  // namespace

DragUI::DragUI(Vec2 boxSize) : Control(boxSize) {
  onPress = [this](bool isDown) { OnPress(isDown); };
}

void DragUI::OnPress(bool isMouseDown) {
  if (isMouseDown) {
    if (workshop().isBuringMode) return;
    isHeld_ = true;
    mySword->showPose(PiecePose::Held);
    StartRoutine(FollowPointer());
  } else if (isHeld_) {
    LetGo();
    Drop();
  }
}

Routine DragUI::FollowPointer() {
  // A piece that is reserved at the press, or becomes so, stays put until it is let go, even once it is free again.
  for (; !isSelectedMerge; co_await kNextFrame) {
    const Vec2 point = cameras().Of("UI").ToWorld(input().Pointer());
    object().SetPosition({point.x, std::clamp(point.y, kLowest, kHighest), object().Position().z});
  }
}

void DragUI::LetGo() {
  if (!std::exchange(isHeld_, false)) return;
  StopRoutines();
  if (mySword) mySword->showPose(PiecePose::Resting);
}

void DragUI::Drop() {
  mySword->SavePos();
  if (workshop().isBuringMode) return;
  // The first twin under the pointer decides: a reserved one hides any free twin beneath it.
  for (const Control* hit : ControlsAt(input().Pointer())) {
    SwordFunc* other = hit == this ? nullptr : hit->object().Find<SwordFunc>();
    if (!other || other->Number() != mySword->Number()) continue;
    if (mySword->CanMergeWith(*other)) MergeSword(*other);
    return;
  }
}

void DragUI::MergeSword(SwordFunc& sw) {
  mySword->SelectecdMerge();
  sw.SelectecdMerge();
  workshop().Merge(*mySword, sw, [] {
    workshop().CheckAutoProduction();
    // A merge by hand counts twice for the quests.
    ProductionManager::CountMerge();
  });
}

}  // namespace ember
