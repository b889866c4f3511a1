/*
 * Works the open field in short rounds. `Tend` shuts the windows first, since the goblin, the
 * skills and the boosts are all tapped on the field itself, then handles the three in turn. The
 * best stage and the play time at which it last changed carry over between rounds, and tell
 * whether the squad is stuck.
 */
#include "bot/chores/Captain.h"

#include "battle/GoblinObj.h"
#include "battle/LevelManager.h"
#include "battle/skills/SkillItem.h"
#include "core/Core.h"
#include "engine/draw/Camera.h"
#include "engine/widgets/Control.h"
#include "mainscene/GManager.h"
#include "mainscene/boosts/BoostButton.h"
#include "mainscene/missions/MissionUI.h"

namespace ember {
namespace {

/// Without a new best stage.
constexpr double kStuckSeconds = 10 * 60;
/// Each boost's button, and the mission that asks for it.
constexpr std::pair<std::string_view, std::string_view> kBoosts[] = {
    {"power", "power2x"}, {"hp", "hp2x"}, {"gold", "gold2x"}, {"burning", "fastmerge"}};

}  // namespace

void Captain::Tend() {
  way.CloseWindows();
  CatchGoblin();
  UseSkills();
  TakeBoosts();
}

void Captain::UseSkills() {
  for (const Ref<SkillItem>& skill : game().skItem) {
    const bool isReady = !skill->lockObj->IsOn() && !skill->activeObj->IsOn() && !skill->SkillInitReady();
    if (isReady && level().isGameReady) way.Tap("hud/skills/" + skill->object().name);
  }
}

void Captain::TakeBoosts() {
  const Player& record = player();
  // `std::exchange` stores the new best stage and hands back the old one, so any change restarts
  // the clock. With a stage reached at 100 s, the squad counts as stuck just after 700 s.
  if (const int best = record.stageData.bestStage; std::exchange(bestStage_, best) != best) bestStageAt_ = PlayTime();
  const bool isStuck = PlayTime() - bestStageAt_ > kStuckSeconds;
  const bool canBurn =
      record.dic_Production.at("AUTOCOMPOSE").p_Lv > 0 && record.dic_Production.at("AUTOMAKE").p_Lv > 0;
  // The first boost that qualifies ends the loop, so a stuck squad gets them in the table's order.
  for (const auto& [button, mission] : kBoosts) {
    const std::string path = "hud/boosts/" + std::string(button);
    const bool isWanted = isStuck || game().missionUI->curMission == mission;
    if (!isWanted || Showing(path)->Get<BoostButton>().isTimeRuning || (button == "burning" && !canBurn)) continue;
    way.TapAndAgree(path);
    // One in a round, as the next ad takes a moment to load.
    return way.ClearNotices();
  }
}

void Captain::CatchGoblin() {
  const Control& body = *level().goblin->coll;
  if (body.IsRunning()) way.hands.TapAt(cameras().Of("Field").ToScreen(body.object().Position()));
}

}  // namespace ember
