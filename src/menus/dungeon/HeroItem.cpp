/*
 * Lets the player pick a hero to fight, for gems and a try. ClickChallenge asks, ChallengeHero
 * pays and raises "hero", which BoardVer_05 listens for, and GoHero enters the stage. SetUp must
 * run first, as it stores the reward and the id used later.
 */
#include "menus/dungeon/HeroItem.h"

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/dungeon/TriesBoard.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

bool MayChallenge() { return TriesBoard::MayChallenge(player().stageData.hero_R_Count); }

}  // namespace

void HeroItem::SetUp(const std::string& hero, const std::string& reIcon, const std::string& heroName,
                     const std::string& reward) {
  icon->SetSprite(heroNm = hero);
  rewardIcon->SetSprite(myReward = reIcon);
  lb_HeroName->SetText(heroName);
  lb_RewardView->SetText(reward);
  lb_Challbtn->SetText(CommonText("challbtn"));
}

void HeroItem::ClickRewardView() {
  audio().EffSound("btn");
  UI_P_03::Get().OpenRewardView(myReward);
}

void HeroItem::ClickChallenge() {
  audio().EffSound("btn");
  if (!MayChallenge()) return;
  UI_P_05::Get().OpenYes(lb_HeroName->Text() + lang()["dungeon"]["hero"]["chllenge"].Text(),
                         [this] { ChallengeHero(); });
}

void HeroItem::ChallengeHero() {
  // Tested again on the answer, since the stage or the tries may have changed while the question
  // stood open.
  if (!MayChallenge()) return;
  if (!data().PossibleToPay("jem", kPrice)) return Toast("lackofjem");
  data().PayPrice("jem", kPrice);
  // The board takes the try.
  Raise("ev_UIItem", "hero");
  GoHero();
}

void HeroItem::GoHero() {
  Raise("UI_Menu_2", "resethero");
  // An id of "hero_2" becomes STAGETYPE::hero_2.
  level().SetStage(Lib::ParseEnum<STAGETYPE>(heroNm));
}

}  // namespace ember
