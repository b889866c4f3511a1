/*
 * Plays the fixed missions from first to last in one game, by taps and drags alone. For each one
 * the loop checks the text, does the deed, waits for the ready mark and claims the ticket. The
 * deeds share the scene and rely on their order: a purchase without a menu tap uses the tab that
 * an earlier deed left open.
 */
#include "mainscene/missions/FixedMissions.h"

#include "core/Core.h"
#include "economy/ProductionManager.h"
#include "economy/board/SwordFunc.h"
#include "engine/draw/Camera.h"
#include "mainscene/GManager.h"
#include "mainscene/missions/MissionUI.h"
#include "support/GameTest.h"

namespace ember {
namespace {

class FixedMissions : public GameTest {
 protected:
  void Press(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
      TapOn(path);
      Wait(0.4);
    }
  }
  // Expects the mission to be still unmet before each tap, so the count given must be no larger
  // than the mission needs.
  void Buy(const char* row, int times) {
    for (int i = 0; i < times; ++i) {
      EXPECT_FALSE(IsReady()) << "after " << i;
      TapOn(row + std::string("/buy"));
    }
  }
  void MergeTwoSwords() {
    Press({"board/forge", "board/forge"});
    // A new sword does not merge in its first second, so the drag has to wait that out.
    Wait(1.5);
    const auto pixelOf = [](int piece) {
      return cameras().Of("UI").ToScreen(workshop().listOfSword.at(piece)->object().Position());
    };
    driver().Drag(pixelOf(1), pixelOf(0));
  }
  void Draw(const std::string& window) {
    Press({"board_btn"});
    TapOn(window + "/one");
    Wait(6);
    TapOn(window + "/close");
  }
  bool IsReady() { return game().missionUI->ReadyObj->IsOn(); }
};

TEST_F(FixedMissions, EachIsMetByPlayingItAndPaysATicket) {
  EnterMainScene([](Player& save) {
    BaseData& base = save.baseData;
    // Ample funds, so that no purchase fails for want of money.
    base.gold = base.jem = base.soul = "1000000000000";
    save.stageData.bestStage = 20;
    save.stageData.curStage = 2;
    // Swords at level 1 are known ones, and a merge then brings no notice over the board.
    for (auto& [number, sword] : save.dic_Sword) sword.lv = 1;
  });
  // clang-format off
  const Action deeds[kFixedMissionCount] = {
      [&] { MergeTwoSwords(); },
      [&] { Press({"menu_growth"}), Buy("enchant/5", 1); },
      [&] { Buy("enchant/0", 10); },
      [&] { Buy("enchant/1", 10); },
      [&] { Press({"tab_production/tab"}), Buy("production/5", 1); },
      [&] { Buy("production/0", 3); },
      [&] { Buy("production/1", 3); },
      [&] { Buy("production/3", 2); },
      [&] { Buy("production/4", 2); },
      [&] { Press({"menu_darkworld"}), Draw("soldierDraw"); },
      [&] {
        Press({"tab_spirit/tab"});
        // One try need not be enough, so it goes on until the mark shows, up to twenty times.
        for (int i = 0; i < 20 && !IsReady(); ++i) Press({"spirit_btn"});
      },
      [&] {
        Press({"menu_dungeon", "ambush/0/enter", "yesPop/yes"});
        // A failed ASSERT leaves only this lambda; the loop's own wait for the mark still follows.
        ASSERT_TRUE(WaitUntil([&] { return IsReady(); }, 120));
        Wait(0.5);
        Press({"reward/ok"});
        Wait(8);
      },
      [&] {
        Press({"stageTitle"});
        for (int i = 0; i < 20; ++i) TapOn("stagePicker/earlier");
        Press({"stagePicker/move"});
      },
      [&] { Press({"menu_growth", "tab_enchant/tab"}), Buy("enchant/2", 30); },
      [&] { Press({"menu_relic", "tab_rune/tab"}), Draw("runeDraw"); },
      [&] { Press({"side/drawing", "entries/0/lock", "entries/0/unlock", "book/close"}); },
      [&] { Press({"side/option", "cells/daily/option", "attendance/claim"}), driver().Back(), Wait(1), driver().Back(); },
      [&] { Press({"side/mine", "rows/0/dig", "mines/close"}); },
  };
  // clang-format on
  for (int i = 0; i < kFixedMissionCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Shows(lang()["tutorial"]["content"][i].Text()));
    // A mission already met here would prove nothing about its deed.
    ASSERT_FALSE(IsReady());
    ASSERT_NO_THROW(deeds[i]());
    ASSERT_TRUE(WaitUntil([&] { return IsReady(); }, 120));
    // The reference shows the claim's effect, while the sum below is a copy from before it. Adding
    // both kinds lets a mission pay either: 2 and 1 make 3, and 4 must follow.
    const BaseData& base = Record().baseData;
    const int tickets = base.freeChar + base.freeRune;
    ASSERT_NO_THROW(Press({"mission/claim"}));
    ASSERT_EQ(base.freeChar + base.freeRune, tickets + 1);
  }
  EXPECT_TRUE(Shows(" 0/"));
}

}  // namespace
}  // namespace ember
