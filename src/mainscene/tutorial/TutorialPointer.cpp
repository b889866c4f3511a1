/*
 * Sets a ring and four covers around a named control, and works the placement out anew at each
 * animation step, so that it follows a target that moves or is built late.
 */
#include "mainscene/tutorial/TutorialPointer.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void TutorialPointer::PointAt(std::string target) {
  target_ = std::move(target);
  SetActive(true);
  Follow();
}

void TutorialPointer::Follow() {
  const Control* control = findTarget(target_);
  // With the whole screen as the hole, all four covers shrink to no area.
  if (!control) return CoverAllBut(kScreen);
  // The wheel could carry the target out of sight, where the covers would keep it.
  if (auto* list = control->object().FindInParents<ScrollView>()) list->ResetPosition();
  const Rect box = (object().WorldTransform().Inverse() * control->object().WorldTransform()).Bounds(control->Box());
  circleObj->localPosition = {box.Centre(), 0};
  CoverAllBut(box);
  onPlace(box);
}

void TutorialPointer::CoverAllBut(Rect hole) {
  // The side covers take only the hole's height, so no two covers overlap: a hole at y 200, 40
  // high, has its lower cover start at 240.
  const std::array<Rect, 4> boxes{{{0, 0, kScreen.w, hole.y},
                                   {0, hole.Bottom(), kScreen.w, kScreen.h - hole.Bottom()},
                                   {0, hole.y, hole.x, hole.h},
                                   {hole.Right(), hole.y, kScreen.w - hole.Right(), hole.h}}};
  for (std::size_t i = 0; i < covers.size(); ++i) {
    covers[i]->object().localPosition = {boxes[i].Centre(), 0};
    covers[i]->object().Get<Sprite>().size = covers[i]->size = boxes[i].Size();
  }
}

}  // namespace ember
