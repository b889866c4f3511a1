#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/SingleTon.h"

namespace ember {

class ActiveSkillUI;
class BoardVer_03;
class BreakPop;
class Label;
class MineItem;
class Mines;
class MineUI;
class MissionUI;
class SkillItem;
class TopUI;
class TutorialManager;

/// Starts the main scene, saves it when the app leaves, and is where the rest of the game finds the HUD.
class GManager : public SingleTon<GManager> {
 public:
  Ref<ActiveSkillUI> acSkillUI;
  Ref<Label> lb_Stage;
  Ref<TopUI> top;
  std::array<Ref<SkillItem>, 4> skItem;
  Ref<Mines> mines;
  std::vector<Ref<MineItem>> mineList;
  Ref<MineUI> mineUI;
  Ref<TutorialManager> tutoManager;
  Ref<BreakPop> breakPop;
  /// The menu's spirit board, whose level-up waits for its gauge to fill.
  Ref<BoardVer_03> spiritBoard;
  Ref<MissionUI> missionUI;
  /// The red dots of the quest and present buttons.
  Ref<Object> achivementFlag, presentFlag;
  /// The "new" marks of the bottom bar.
  Ref<Object> dungeonNew, relicNew, darkNew;

  std::string curStageData;
  bool isAutoMining = false;
  bool isGold2X = false;
  bool isPower2x = false;
  bool isHP2x = false;

  /// Adds to a quest's counter. A quest that the record lacks, or a daily one that was claimed, is ignored.
  void AddAchivement(bool isDaily, std::string_view type, std::string_view val);
  void CheckAchivement();
  void CheckPresent();
  /// Offers the offline reward after half an hour away.
  void CheckGoldBreak();
  void FocuIN() { CheckGoldBreak(); }
  /// Dims the screen with the pop-up layer's backdrop alone.
  static void ReturnBase();
  /// `nm` is the goblin's colour: "yellow", "pur" or "red".
  void OpenGoblinReward(const std::string& nm);
  /// Whether any skill is cooling down.
  bool CheckSkillReadyInit() const;

  void SetCurStageData();
  static std::string UpdateStage();
  static std::string GetStageNor(int curStage);

  /// Marks the menus in which the best stage has just unlocked something.
  void CheckFlag();
  void FalseDarkFlag();
  void FalseDunFlag();
  void FalseRelFlag();

  void AngelMoveTimer();
  void EndAngel();

  /// Writes the seconds left of the mines, of auto-mining and of the skills into the record.
  void MineTimeSave();

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnFirstFrame() override;
  void OnPause(bool isPaused) override;

  void SetUp();
  /// Pays what the player has won but only memory holds, before the last save of a closing app.
  void SettleBeforeClosing();
  Routine SetUpDaily();
  void Listner(Object* sender, const std::string& word);
  void EndAngelTimer();
};

GManager& game();

}  // namespace ember
