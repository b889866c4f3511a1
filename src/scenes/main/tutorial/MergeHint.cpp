#include "scenes/main/tutorial/MergeHint.h"

#include <algorithm>
#include <cmath>

#include "core/DataManager.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/tutorial/TutorialCon.h"

namespace ember {
namespace {

constexpr double kPeriod = 1.8;
/// The share of a period for which the hand rests on each sword.
constexpr float kRest = 0.2f;

bool IsFirstMergeDue() {
  return tutorial().IsAt(TutorialCon::kBlank) && tutorial().IsPointing() && !TutorialCon::HasMerged() &&
         player().p_SwordList.Count() > 1;
}

}  // namespace

MergeHint::MergeHint(Sprite& hand) : hand_(hand) { hand.SetActive(false); }

void MergeHint::OnFrame() {
  hand_->SetActive(IsFirstMergeDue() && !input().IsPointerDown());
  if (TutorialCon::HasEnded()) SetEnabled(false);
  if (!hand_->IsRunning()) return;

  // Before the first merge all swords are alike; the outermost two make the clearest gesture.
  const auto [left, right] =
      std::ranges::minmax(player().p_SwordList, {}, [](const auto& piece) { return piece->pos.x; });
  const float phase = std::fmod(frameClock().time, kPeriod) / kPeriod;
  const float way = std::clamp((phase - kRest) / (1 - 2 * kRest), 0.f, 1.f);
  hand_->object().SetPosition(Lerp<Vec3>(left->pos, right->pos, way * way * (3 - 2 * way)));
  hand_->color.a = std::min(1.f, 2 * std::min(phase, 1 - phase) / kRest);
}

}  // namespace ember
