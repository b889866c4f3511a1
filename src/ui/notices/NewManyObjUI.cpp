/*
 * Dresses one child of `tr` for each soldier number, with a frame chosen by the number and an icon
 * named after it, then plays a single sound for the lot.
 */
#include "ui/notices/NewManyObjUI.h"

#include "core/JsonManager.h"
#include "core/sound/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void NewManyObjItem::SetUp(const std::string& cov, const std::string& icon) {
  spr_Cover->SetSprite(cov);
  spr_Icon->SetSprite(icon);
}

void NewManyObjUI::OnFirstFrame() { ui_Title->SetText(CommonText("newsol")); }

void NewManyObjUI::SetUp(const std::vector<int>& numbers) {
  // Child i has to be there for each number; children past the list keep what they showed.
  for (int i = static_cast<int>(numbers.size()) - 1; i >= 0; --i) {
    tr->Child(i).Get<NewManyObjItem>().SetUp(GetCover(numbers[i]), std::to_string(numbers[i]) + "_sol");
  }
  audio().EffSound("success", 0.7f);
}

std::string NewManyObjUI::GetCover(int num) {
  // Each bound opens its rank: 24 is still rare, 25 is special.
  constexpr int kFirstRare = 15, kFirstSpecial = 25, kFirstLegend = 34;
  if (num >= kFirstLegend) return "legend";
  if (num >= kFirstSpecial) return "special";
  return num >= kFirstRare ? "rare" : "normal";
}

}  // namespace ember
