/*
 * Fills a table of twenty fixed rows that share one icon, with a reward that grows evenly from
 * level to level.
 */
#include "ui/notices/RewardViewUI.h"

#include "core/JsonManager.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void RewardViewItem::SetUp(const std::string& icon, const std::string& reNumber, const std::string& angerStr) {
  spr->SetSprite(icon);
  lb_RewardNumber->SetText(reNumber);
  lb_Str->SetText(angerStr);
}

void RewardViewUI::SetUp(const std::string& icon) {
  constexpr int kAngerLevels = 20;
  constexpr int kStonesPerLevel = 10;
  lb_Title->SetText(CommonText("rewardview"));
  grid->Fill<RewardViewItem>(kAngerLevels, [&](RewardViewItem& row, int i) {
    // Rows count from 0 but levels from 1: row 0 shows "x 10" and row 19 "x 200".
    const int level = i + 1;
    row.SetUp(icon, "x " + std::to_string(kStonesPerLevel * level), std::to_string(level) + CommonText("anger"));
  });
}

}  // namespace ember
