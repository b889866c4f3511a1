/*
 * Writes the given reward texts into the angel and dragon rows; a dragon's row also takes its
 * colour, portrait and beaten mark from its number.
 */
#include "menus/dungeon/RewardRows.h"

#include "core/Core.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace ember {

void AngelItem::SetUp(const std::string& t, const std::string& r) {
  lb_Title->SetText(t);
  lb_Reward->SetText(r);
}

void DragonItem::SetUp(int num, const std::string& title, const std::string& jemReward, const std::string& soulReward) {
  lb_Title->SetText(title);
  lb_Title->color = data().GetColor(num);
  lb_Jem->SetText(Lib::MakeCommaWithFigure(jemReward));
  lb_Soul->SetText(Lib::MakeCommaWithFigure(soulReward));
  portrait->SetSprite("dragon_portrait_" + std::to_string(num));
  // Numbers start at 0, so two wins mark rows 0 and 1.
  beatenMark->SetActive(num < player().baseData.dragonClear);
}

}  // namespace ember
