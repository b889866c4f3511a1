/*
 * Carries out the board buttons of the ambush, prison and dragon panels. Ambushes are collected at
 * once, while a prison floor and a dragon fight first ask through UI_P_05 and go ahead only on a
 * yes. Collecting and buying then raise their panel's reset word on "UI_Menu_2".
 */
#include "menus/dungeon/DungeonActions.h"

#include "battle/LevelManager.h"
#include "battle/stage/EnemyValues.h"
#include "battle/stage/StageRewards.h"
#include "core/save/NewGame.h"
#include "engine/base/Log.h"
#include "engine/scene/EventBus.h"
#include "mainscene/InfoManger.h"
#include "menus/dungeon/Deadline.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_04.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

/// The last ambush opens no further one, so its win shows in `ambushClear` alone.
int BeatenAmbushes() {
  const StageData& progress = player().stageData;
  // An ambushStage of 3 means two wins, numbers 0 and 1.
  return progress.ambushClear == kAmbushCount - 1 ? kAmbushCount : progress.ambushStage - 1;
}

void BuyPrisonFloor() {
  auto& price = player().Dic_Price.at("prison");
  // Checked on the answer, not when the question opens, so it sees the balance of that moment.
  if (!data().PossibleToPay("gold", price)) return Refuse("lackofgold");
  const int floor = ++player().stageData.prisonStage.pr_Floor;
  // The price is paid before the next line replaces it. A climb from floor 1 to 2 stores
  // upgrade[1], to be paid for the step to floor 3.
  data().PayPrice("gold", price);
  price = tables().json_Dungeon["prison"]["upgrade"][floor - 1].Text();
  events().Raise("UI_Menu_2", nullptr, "resetprison");
  UI_P_04::Get().CloseReward();
}

}  // namespace

void SkipAmbushes() {
  if (level().stageType == STAGETYPE::AMBUSH) return;
  LogInfo("counet:::" + std::to_string(BeatenAmbushes()));
  std::vector<std::string> sums{"0", "0"};
  bool isAnyReady = false;
  for (int number = 0; number < BeatenAmbushes(); ++number) {
    if (Deadline::OfAmbush(number).Time() >= now()) continue;
    isAnyReady = true;
    StageRewards::StartAmbushCoolDown(number);
    const Node ranges = EnemyValues::AmbushEntry(number)["rewardnum"];
    // Only the lower end of each range counts: two ready ambushes with least amounts of 10 and 15
    // bring 25 of that kind.
    for (const int kind : {0, 1}) sums[kind] = Lib::PlusBiginteger(sums[kind], ranges[kind][0].Text());
  }
  if (!isAnyReady) return Refuse("skipambushfalse");
  StageRewards::PayAmbushSpoils(sums[0], sums[1]);
  notices().CheckDun("ambush");
  events().Raise("UI_Menu_2", nullptr, "resetAmbush");
}

void AskForPrisonUpgrade() {
  if (player().stageData.prisonStage.pr_Floor >= kTopPrisonFloor || level().stageType == STAGETYPE::PRISON) return;
  UI_P_05::Get().OpenYes(CommonText("prisonupgrade"), BuyPrisonFloor);
}

void AskForDragon() {
  audio().EffSound("btn");
  if (level().stageType != STAGETYPE::NOR) return;
  if (player().baseData.dragonClear >= StageRewards::kLastDragon) return ToastText("Cleared All Stage!!");
  UI_P_05::Get().OpenYes(lang()["dungeon"]["dragon"]["chllenge"].Text(), [] {
    level().SetStage(STAGETYPE::DRAGON);
    audio().EffSound("btn");
  });
}

}  // namespace ember
