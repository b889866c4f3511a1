/*
 * Builds the pool templates of a board piece and of the merge flash, and animates the piece
 * through its poses. SwordFunc's showPose leads to PieceLook, which sets the drawing order,
 * shadow, badge and glow and starts a tween on the body. Picking a piece up also lights those it
 * can merge with, found through ProductionManager's list, and leaving the held pose puts them out.
 */
#include "scenes/main/forge/Piece.h"

#include "battle/effects/EFfUI.h"
#include "economy/ProductionManager.h"
#include "economy/board/DragUI.h"
#include "economy/board/SwordFunc.h"
#include "engine/data/Resources.h"
#include "engine/tween/Tween.h"
#include "scenes/theme/Layers.h"
#include "scenes/theme/Theme.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

constexpr Vec2 kPieceSize(100, 100);
constexpr float kHeldScale = 1.25f;
/// Over the skill bar, which the top of the board lies under, but behind a menu.
constexpr int kHeldOrder = order::kMenu - order::kBoard - 10;

/// How a piece moves in each of its poses. While it is held, the pieces that it could merge with glow.
class PieceLook : public Component {
 public:
  /// Only the body swells and shrinks, so that the touch box keeps its size.
  Ref<Object> body, shadow, badge, glow;

  void Show(PiecePose pose) {
    const bool isHeld = pose == PiecePose::Held;
    // Acts only when the piece enters or leaves the held pose, so that other changes of pose do
    // not walk the whole board.
    if (std::exchange(wasHeld_, isHeld) != isHeld) LightTwins(isHeld);
    object().Get<SwordFunc>().SetOrder(isHeld ? kHeldOrder : pose == PiecePose::Flying ? 1 : 0);
    shadow->SetActive(pose != PiecePose::Flying);
    badge->SetActive(pose != PiecePose::Flying);
    // Comes after LightTwins, whose walk can take in this piece too, so that the held piece itself
    // does not glow.
    glow->SetActive(false);
    // Stops the previous pose's tween, or two would pull at the same scale.
    tweens().Kill(*body);
    Move(pose).Play();
  }

 private:
  Tween Move(PiecePose pose) const {
    Tween tween(*body);
    switch (pose) {
      case PiecePose::Resting:
        return tween.ScaleTo(1, 0.12f);
      case PiecePose::Held:
        return tween.ScaleTo(kHeldScale, 0.14f, Ease::OutBack);
      case PiecePose::Flying:
        // Seen from above, a throw swells as it rises.
        body->SetScale(0.5f);
        return tween.ScaleTo(1.35f, 0.35f, Ease::OutQuad).ScaleTo(0.85f, 0.35f, Ease::InQuad);
      // Goes on from whatever scale the body has; a finished flight leaves it at 0.85.
      case PiecePose::Landing:
        return tween.ScaleTo(1.1f, 0.08f).ScaleTo(1, 0.14f);
      case PiecePose::Merged:
        body->SetScale(0.4f);
        return tween.ScaleTo(1.45f, 0.14f).ScaleTo(1, 0.3f, Ease::OutBack);
    }
    return tween;
  }

  void LightTwins(bool isOn) const {
    const ProductionManager* board = ProductionManager::Existing();
    if (!board) return;
    const SwordFunc& held = object().Get<SwordFunc>();
    for (const Ref<SwordFunc>& piece : board->listOfSword) {
      // With isOn false, CanMergeWith is not asked and each piece's glow goes out.
      if (piece) piece->object().Get<PieceLook>().glow->SetActive(isOn && held.CanMergeWith(*piece));
    }
  }

  bool wasHeld_ = false;
};

void BuildPiece(Object& object) {
  const Area area{object, kPieceSize};
  object.tag = "sword";
  SwordFunc& piece = area.Add<SwordFunc>();
  piece.drUI = area.Add<DragUI>(area.size);
  piece.drUI->mySword = piece;

  PieceLook& look = area.Add<PieceLook>();
  piece.showPose = [&look](PiecePose pose) { look.Show(pose); };
  Sprite& shadow = area.Image("shadow", {12, 82, 70, 20}, "disc", kInk.WithAlpha(0.4f));
  shadow.stretches = true;
  look.shadow = shadow.object();
  const Area glow = area.Plate("glow", area.Inset(-36), "glow", kEmber.WithAlpha(0.8f));
  glow.Add<Pulse>(0.08f, 0.7f);
  look.glow = glow.Hide().object;

  const Area body = area.Child("body", area.Whole());
  look.body = body.object;
  piece.swordImg = LeanSword(body.Image("sword", {4, -4, 100, 100}), 150);

  const Area badge = area.Plate("badge", {62, 58, 36, 36}, "badge_number");
  look.badge = badge.object;
  piece.lb_Number = badge.Text("number", {2, 0, 32, 34}, kBody.Sized(19));
  // As a child of the badge, the lock vanishes with it in flight. Its offset puts it at {2, 6} of
  // the piece, the corner opposite the number.
  piece.lockSpr = badge.Plate("lock", {-60, -52, 36, 36}, "icon_lock").Hide().object;
}

}  // namespace

void AddPieceTemplates() {
  resources().AddTemplate("obj/sword", BuildPiece);
  resources().AddTemplate("eff/mergeeff", [](Object& object) {
    object.order = 50;
    object.Add<Rig>().Load("effects");
    object.Add<EFfUI>();
  });
}

}  // namespace ember
