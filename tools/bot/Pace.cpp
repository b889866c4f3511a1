/*
 * Holds the table by which the pace of a run is judged. Each row pairs a test of the live game
 * with the hours between which it should first hold.
 */
#include "bot/Pace.h"

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "engine/scene/Scenes.h"
#include "mainscene/missions/MissionUI.h"

namespace ember {
namespace {

// The table counts in hours, so 45 * kMinute is 0.75.
constexpr double kMinute = 1.0 / 60;

// The stage is a template parameter, so that each instance is a plain function that fits
// isReached.
template <int kStage>
bool HasStage() {
  return player().stageData.bestStage >= kStage;
}

bool HasAutomation() {
  const auto& tracks = player().dic_Production;
  return tracks.at("AUTOCOMPOSE").p_Lv > 0 && tracks.at("AUTOMAKE").p_Lv > 0;
}

// The main scene must stay first, because the report tests nothing after it until it is reached. A
// last name must match another row's name: with stage 10 reached at 0.15 hours, the ambush is due
// by 1.15.
constexpr Moment kPace[] = {
    {kMainScene, [] { return scenes().ActiveName() == "mainSc"; }, 0, 5 * kMinute},
    {"first merge", [] { return player().baseData.composeCounter != "0"; }, 0, kMinute, kMainScene},
    {"tutorial over", [] { return player().baseData.isTutorialEnd; }, 0, 5 * kMinute, kMainScene},
    {"stage 10", HasStage<10>, 0, 10 * kMinute},
    {"automatic actions", HasAutomation, 0, 45 * kMinute},
    {"stage 50", HasStage<50>, 10 * kMinute, 40 * kMinute},
    {"fixed missions", MissionUI::CheckTutoEnd, 0, 3},
    {"stage 150", HasStage<150>, 0.75, 2.5},
    {"stage 250", HasStage<250>, 2, 5},
    {"stage 500", HasStage<500>, 5, 12},
    {"stage 1000", HasStage<kPacedStages>, 12, 30},
    {"ambush won", [] { return player().stageData.ambushStage > 1; }, 0, 1, "stage 10"},
    {"prison won", [] { return player().dic_Time.at("prison") != kNotYet; }, 0, 1, "stage 50"},
    {"hero won", [] { return level().heroAngerLv > 0; }, 0, 1, "stage 150"},
    {"angel won", [] { return level().angelLv > 0; }, 0, 1, "stage 250"},
    {"dragon won", [] { return player().baseData.dragonClear > 0; }, 0, 1, "stage 500"},
};

}  // namespace

std::span<const Moment> Pace() { return kPace; }

}  // namespace ember
