/*
 * Shows rewards as grid cells or as one toast and, when asked, credits the same entries to the
 * player's data.
 */
#include "ui/notices/RewardUI.h"

#include "core/Core.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/Feedback.h"

namespace ember {

void RewardItem::SetUp(const std::string& sprite, const std::string& number) {
  spr->SetSprite(sprite);
  lb_Number->SetText(ToStringMoney(number));
}

void RewardUI::SetUp(const std::vector<std::string>& itemType, const std::vector<std::string>& numbers, bool isShow,
                     bool isNeedAdd) {
  // Bounds the crediting too: three entries without `isShow` credit only the first.
  const int count = isShow ? static_cast<int>(itemType.size()) : 1;
  if (isShow) {
    grid->HideFrom(count);
    // A missing amount throws here, before anything is credited.
    grid->Fill<RewardItem>(count, [&](RewardItem& cell, int i) { cell.SetUp(itemType[i], numbers.at(i)); });
  } else {
    ToastText(Lib::Frame(CommonText(itemType.at(0)), numbers.at(0)));
  }
  for (int i = 0; isNeedAdd && i < count; ++i) data().PlusReward(itemType[i], numbers[i]);
}

}  // namespace ember
