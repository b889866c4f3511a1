/*
 * Small components for trying out visuals by eye, among them a timed reveal of children, a looping
 * animation and a slider read-out.
 */
#include "kit/trials/VisualTests.h"

#include "core/lib/Number.h"
#include "engine/base/Chance.h"
#include "engine/rig/Rig.h"
#include "engine/widgets/Slider.h"

namespace ember::kit {

Routine TeestUI::Reveal() {
  constexpr Wait kBeforeFirst{2};
  constexpr Wait kBeforeEach{0.05f};
  co_await kBeforeFirst;
  // The count is read anew each round, since children may come or go during the waits.
  for (int i = 0; i < object().ChildCount(); ++i) {
    co_await kBeforeEach;
    Object& card = object().Child(i);
    card.SetActive(true);
    card.Child(0).Child(0).Get<Sprite>().material = meta[chance().Int(0, static_cast<int>(meta.size()))];
  }
}

void AnimTest::OnFirstFrame() {
  Rig& rig = object().Get<Rig>();
  rig.SetSkin("0_sword");
  rig.Play("1_sol_idle", true);
}

void SliderTest::ValueChange() {
  // A slider at 0.25 shows 15.
  constexpr float kFullScale = 60;
  lb->SetText(std::to_string(qzLib::Lib::RoundToInt(object().Get<Slider>().Value() * kFullScale)));
}

}  // namespace ember::kit
