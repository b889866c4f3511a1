/*
 * Fills two tables of callbacks through which the core and the windows reach the game's managers
 * without including them. WireHooks installs both tables and leaves a SceneEnd among the managers
 * with the function that empties them again.
 */
#include "core/Hooks.h"

#include "battle/LevelManager.h"
#include "economy/StatManager.h"
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "mainscene/missions/MissionUI.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "scenes/SceneEnd.h"
#include "scenes/main/MainScene.h"
#include "ui/UiHooks.h"

namespace ember {
namespace {

// The callbacks capture nothing and look up their manager at each call. They can therefore be
// installed while the scene is still being built and its managers are not yet active.
Hooks::Game HooksOfCore() {
  return {
      .checkGrowth = [](const std::string& changed) { notices().CheckGrowth(changed); },
      .checkRelic = [](const std::string& changed) { notices().CheckRelic(changed); },
      .checkDarkWorld = [](const std::string& changed) { notices().CheckDarkWorld(changed); },
      .checkStore = [](const std::string& changed) { notices().CheckStore(changed); },
      .addAchivement = [](bool isDaily, const std::string& type,
                          const std::string& val) { game().AddAchivement(isDaily, type, val); },
      .countMission = [](const std::string& type) { game().missionUI->UpdateData(type); },
      .stageType = [] { return level().stageType; },
      .selectedAmbush = [] { return level().curSelectAmbush; },
      .rollDoubleMaterial = [] { return stats().Get2XMATERIAL(); },
  };
}

UiHooks HooksOfWindows() {
  return {
      .tutorialAllows = [](std::string_view target) { return tutorial().Allows(target); },
      .completeTutorial = [](std::string_view target) { tutorial().Complete(target); },
      .checkAchivement = [] { game().CheckAchivement(); },
      .checkPresent = [] { game().CheckPresent(); },
      .openMissionArrow = [] { game().missionUI->OpenArrow(); },
  };
}

}  // namespace

void WireHooks(MainScene& scene) {
  hooks().game = HooksOfCore();
  uiHooks() = HooksOfWindows();
  // The tables are reached through global functions and are not part of the scene, so they are
  // emptied here lest a callback look for managers that have gone with it.
  scene.managers.Add<SceneEnd>([] {
    hooks().game = {};
    uiHooks() = {};
  });
}

}  // namespace ember
