#pragma once

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "support/GameTest.h"

namespace ember {

/// A player to whom every dungeon is open, with a squad of six whose strength the test sets.
class DungeonFixture : public GameTest {
 protected:
  static constexpr const char* kHuge = "1000000000000";

  void Begin(const Edit& edit = {}) {
    EnterMainScene([&](Player& save) {
      save.baseData.isFirstIn = false;
      save.baseData.isReviewConfirm = true;
      save.baseData.jem = "1000";
      save.stageData.bestStage = 500;
      save.dic_Production.at("SOLDIER").p_Val = "6";
      for (int key = 0; key < 6; ++key) {
        save.p_SwordList.push_back(std::make_shared<P_Sword>(P_Sword{{7.3f + 0.15f * key, -0.3f, 0}, 0, key}));
      }
      if (edit) edit(save);
    });
    SetSquad("1", kHuge);
    DismissAttendance();
  }

  /// Closes the game as its window's close button does, and comes back to the main scene.
  void CloseAndLaunch() {
    Restart();
    EnterMainScene();
    DismissAttendance();
  }

  void DismissAttendance() {
    Wait(1);
    if (Shows(lang()["attendance"]["title"].Text())) TapOn("attendance/close");
  }

  /// For the squads that are spawned from now on.
  void SetSquad(const char* power, const char* hp) {
    Record().baseData.power = power;
    Record().baseData.hp = hp;
  }

  void OpenPanel(const std::string& key) {
    if (!Shows(lang()["dungeon"]["menu"][3].Text())) TapOn("menu_dungeon");
    TapOn("tab_" + key + "/tab");
  }

  /// Taps a control that asks a question, and says yes.
  void Confirm(std::string_view control) {
    TapOn(control);
    TapOn("yesPop/yes");
  }

  void AwaitFight() {
    ASSERT_TRUE(WaitUntil([] { return level().isGameReady; }, 6));
  }

  /// Wins the angels' first choir, then fights the second with a squad too weak to end it.
  void FightTheSecondChoir() {
    SetSquad(kHuge, kHuge);
    OpenPanel("angel");
    Confirm("angelBoard/board_btn");
    ASSERT_TRUE(WaitUntil([] { return level().angelLv == 2; }, 60));
    SetSquad("1", kHuge);
    AwaitFight();
    Wait(2);
  }

  void AwaitNormalStage(double seconds) {
    ASSERT_TRUE(WaitUntil([] { return level().stageType == STAGETYPE::NOR; }, seconds));
  }
};

}  // namespace ember
