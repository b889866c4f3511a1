#include "screens/hud/TopUI.h"

#include "core/Core.h"
#include "engine/widgets/Label.h"
#include "ui/TweenCon.h"

namespace ember {
namespace {

constexpr float kPop = 1.1f;

}  // namespace

void TopUI::SetUp() {
  // The live record stays in its place for the whole run, also after a cloud load.
  const BaseData& base = player().baseData;
  Follow(base.gold, lb_Gold);
  Follow(base.jem, lb_Gem);
  Follow(base.d_Stone, lb_D_Stone);
  Follow(base.p_Stone, lb_P_Stone);
  Follow(base.soul, lb_Soul);
  Follow(base.wing, lb_Wing);
}

void TopUI::Follow(const std::string& balance, Ref<Label> label) {
  Watch([&balance]() -> const std::string& { return balance; },
        [label](const std::string& amount) {
          TweenCon::TweenScaleUpToDown(label->object(), kPop);
          label->SetText(ToStringMoney(amount));
        });
}

}  // namespace ember
