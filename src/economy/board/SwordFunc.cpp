/*
 * Binds a piece on the board to its save record and takes it through its life. A piece enters by
 * StartSetUp, SetUp or SetUp2; Show points it at a record, and Join also hands a new record to the
 * workshop. The reservation flag lives in the DragUI, is shared with the drag code, and keeps a
 * piece out of merges until OnReady or a set-up clears it.
 */
#include "economy/board/SwordFunc.h"

#include "core/Core.h"
#include "economy/ProductionManager.h"
#include "economy/board/DragUI.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/TweenCon.h"

namespace ember {
namespace {

constexpr float kCoolingSeconds = 1;
constexpr float kApproachSeconds = 0.8f;

}  // namespace

int SwordFunc::Number() const { return p_Sw->swNum; }

bool SwordFunc::IsLocked() const { return player().dic_Sword.at(Number()).isLock; }

bool SwordFunc::CanMergeWith(const SwordFunc& other) const {
  // Locks go by number, so once the numbers match, this piece's lock speaks for both. Two pieces
  // of 39 can merge, two of 40 cannot.
  return Number() == other.Number() && &other != this && Number() < kLastSword && !drUI->isSelectedMerge &&
         !other.drUI->isSelectedMerge && !IsLocked();
}

void SwordFunc::Show(std::shared_ptr<P_Sword> record) {
  // Comes first, because Number and IsLocked read through p_Sw.
  p_Sw = std::move(record);
  object().name = std::to_string(Number());
  swordImg->SetSprite(SwordKey(Number()));
  lb_Number->SetText(std::to_string(Number() + 1));
  SetSprite(IsLocked());
}

void SwordFunc::Join(int swordNum, Vec3 pos) {
  Show(std::make_shared<P_Sword>(P_Sword{pos, swordNum, ProductionManager::GetKeyNum()}));
  workshop().AddSwordToList(p_Sw, [this] { workshop().AddLIstOfSword(*this); });
}

void SwordFunc::StartSetUp(int selectNum) {
  Show(player().p_SwordList[selectNum]);
  object().SetPosition(p_Sw->pos);
  showPose(PiecePose::Resting);
  drUI->isSelectedMerge = false;
  workshop().AddLIstOfSword(*this);
}

void SwordFunc::SetUp(Vec3 endPos, int swordNum) {
  SelectecdMerge();
  Join(swordNum, endPos);
  // It starts over the Forge button, and must not catch the next tap on that.
  drUI->SetEnabled(false);
  showPose(PiecePose::Flying);
  TweenCon::DoMoveAndRotate(object(), endPos, [this] { Land(); });
  // If the workshop holds new pieces, nothing is scheduled here and the piece stays reserved until
  // OnReady is called from elsewhere.
  if (!workshop().HoldsNewPieces()) CallAfter(&SwordFunc::OnReady, kCoolingSeconds);
}

void SwordFunc::Land() {
  drUI->SetEnabled(true);
  showPose(PiecePose::Landing);
  workshop().CheckAutoCompose();
}

void SwordFunc::SetUp2(int swordNum, Vec3 pos) {
  SelectecdMerge();
  Join(swordNum, pos);
  showPose(PiecePose::Merged);
  // Runs while the piece is still reserved, so CanMergeWith refuses it during this check; OnReady
  // frees first and then checks.
  workshop().CheckAutoActions();
  drUI->isSelectedMerge = false;
}

void SwordFunc::SelectecdMerge() { drUI->isSelectedMerge = true; }

void SwordFunc::OnReady() {
  drUI->isSelectedMerge = false;
  workshop().CheckAutoActions();
}

void SwordFunc::SavePos() { p_Sw->pos = object().Position(); }

void SwordFunc::MoveToMerge(Vec3 pos, SwordFunc& target) {
  // Both are reserved before they move, so CanMergeWith refuses them to other pieces during the
  // approach.
  SelectecdMerge();
  target.SelectecdMerge();
  Tween(target.object()).MoveTo(pos, kApproachSeconds, Ease::InSine).Play();
  Tween(object())
      .MoveTo(pos, kApproachSeconds, Ease::InSine)
      .OnComplete([this, partner = Ref(target)] {
        workshop().Merge(*this, *partner, [] { workshop().CheckAutoProduction(); });
      })
      .Play();
}

void SwordFunc::Listner(Object*, const std::string& number) {
  if (Lib::ToInt(number) == Number()) SetSprite(IsLocked());
}

}  // namespace ember
