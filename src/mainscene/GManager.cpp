/*
 * Runs the main scene from its first frame to the save when the app pauses. SetUp prepares the
 * HUD's parts and flags, while the daily quests wait in a routine of their own for the server's
 * time. The stage label follows curStageData through a watch, and the "gamecon" event both brings
 * in the word that repeats the offline reward check and carries the angel's moves out. OnPause
 * gathers the remaining times from the mines and skills before it saves the record.
 */
#include "mainscene/GManager.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "battle/skills/SkillItem.h"
#include "core/Core.h"
#include "economy/auto/ActiveSkillUI.h"
#include "engine/Host.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "mainscene/QuestProgress.h"
#include "mainscene/StageTitle.h"
#include "mainscene/Unlocks.h"
#include "mainscene/boosts/BreakPop.h"
#include "mainscene/mines/Mines.h"
#include "menus/boards/BoardVer_03.h"
#include "screens/hud/TopUI.h"
#include "ui/TweenCon.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

constexpr int kFrameRate = 60;
constexpr int kShortestPaidAbsenceMinutes = 30;
constexpr float kTitlePop = 1.1f;

constexpr float kShortestAngelPause = 2, kLongestAngelPause = 3.2f;
constexpr int kAngelMoveCount = 3;

}  // namespace

GManager& game() { return GManager::Get(); }

void GManager::OnCreate() {
  host().targetFrameRate = kFrameRate;
  data().curScene = "mainSc";
}

void GManager::OnSwitchOn() { Listen("gamecon", &GManager::Listner); }

void GManager::OnFirstFrame() {
  data().LoadingOnOff(false);
  SetUp();
}

void GManager::SetUp() {
  top->SetUp();
  for (const Ref<SkillItem>& skill : skItem) {
    if (skill) skill->SetUp();
  }
  // SetCurStageData is what sets this watch off: a changed title pops the label, and the text is
  // worked out afresh.
  Watch([this]() -> const std::string& { return curStageData; },
        [this](const std::string&) {
          TweenCon::TweenScaleUpToDown(lb_Stage->object(), kTitlePop);
          lb_Stage->SetText(UpdateStage());
        });
  if (acSkillUI) acSkillUI->SetUp();
  // Runs as a routine, so the rest of the set-up need not wait for the server. The quest flag is
  // set at once by the next line, and again when the routine has dealt with the daily quests.
  StartRoutine(SetUpDaily());
  CheckAchivement();
  CheckPresent();
  CheckGoldBreak();
}

Routine GManager::SetUpDaily() {
  while (!data().svTime->HasAnswer()) co_await kNextFrame;  // until then the clock is in the year 1
  if (AreDailyQuestsStale(player().dic_Time.at("daily"), now())) data().SetDailyNew();
  CheckAchivement();
}

void GManager::OnPause(bool isPaused) {
  if (!isPaused) return;
  LogInfo("PAUSEW");
  // Whatever feeds the record has to run before SaveJsonData, as a later change would be lost if
  // the app never came back.
  if (host().isClosing) SettleBeforeClosing();
  data().StampLastConnection();
  MineTimeSave();
  data().SaveJsonData();
}

// Each of these would otherwise wait for a frame that never comes. A game closed or killed while minimised gets no
// second pause: it keeps what was saved when it went away, and loses what was open then. A fault in one of them costs
// neither the others nor the save that follows.
void GManager::SettleBeforeClosing() {
  Guarded([this] { breakPop->PayOpenOffer(); });
  Guarded([] { level().SettleBeforeClosing(); });
  Guarded([this] { spiritBoard->EndFill(); });
}

void GManager::MineTimeSave() {
  mines->StoreTimes();
  for (const Ref<SkillItem>& skill : skItem) {
    if (skill) skill->SaveCurTime();
  }
}

void GManager::Listner(Object*, const std::string& word) {
  if (word == "readytime") CheckGoldBreak();
}

void GManager::CheckGoldBreak() {
  const DateTime* lastSeen = player().dic_Time.Find("lastcon");
  // A record without a last visit has no absence to pay for.
  if (!lastSeen) return;
  const TimeSpan away = now() - *lastSeen;
  // An absence of 29 minutes pays nothing and one of 30 does. While the clock is still in the year
  // 1 the span is negative, so no offer is made; the word "readytime" repeats the check.
  if (away >= TimeSpan::FromMinutes(kShortestPaidAbsenceMinutes)) breakPop->SetUp(away);
}

void GManager::ReturnBase() { UI_P_05::Get().OPenback(); }

void GManager::OpenGoblinReward(const std::string& nm) { breakPop->SetUp_02(nm); }

bool GManager::CheckSkillReadyInit() const {
  return std::ranges::any_of(skItem, [](const Ref<SkillItem>& skill) { return skill->SkillInitReady(); });
}

void GManager::AddAchivement(bool isDaily, std::string_view type, std::string_view val) {
  // The flag is worked out again only when CountQuest answers true.
  if (CountQuest(player(), isDaily, type, val)) CheckAchivement();
}

void GManager::CheckAchivement() { achivementFlag->SetActive(HasQuestToClaim(player(), tables().json_Quest)); }

void GManager::CheckPresent() {
  // One present not yet received is enough to show the flag. An empty list counts as all received
  // and hides it.
  presentFlag->SetActive(!std::ranges::all_of(player().List_Present, &Present::isRecived));
}

void GManager::SetCurStageData() { curStageData = UpdateStage(); }

std::string GManager::UpdateStage() { return StageTitle(level()); }

std::string GManager::GetStageNor(int curStage) { return NormalStageTitle(curStage); }

void GManager::CheckFlag() {
  const int best = player().stageData.bestStage;
  // Holds only when the best stage equals one of the given stages, so a best stage beyond them
  // lights nothing. A mark is only switched on here, and stays until its own False method clears
  // it.
  const auto opensAt = [best](auto... stages) { return ((best == stages) || ...); };
  if (opensAt(kAmbushStage, kPrisonStage, kHeroStage, kAngelStage)) dungeonNew->SetActive(true);
  if (opensAt(kZerakStage)) darkNew->SetActive(true);
  if (opensAt(kRareRelicStage)) relicNew->SetActive(true);
}

void GManager::FalseDarkFlag() { darkNew->SetActive(false); }

void GManager::FalseDunFlag() { dungeonNew->SetActive(false); }

void GManager::FalseRelFlag() { relicNew->SetActive(false); }

void GManager::AngelMoveTimer() {
  if (level().stageType != STAGETYPE::ANGEL) return;
  // The pause is drawn once, when the timer is set, and every loop then keeps that length until
  // EndAngel clears the timer.
  SetTimer(&GManager::EndAngelTimer, Lib::GetRanValue(kShortestAngelPause, kLongestAngelPause), /*loops=*/true);
}

void GManager::EndAngelTimer() {
  // The stage may have changed since the timer was set, and the loop alone would go on sending
  // moves.
  if (level().stageType != STAGETYPE::ANGEL) return;
  // Listner hears this word as well and ignores it, since it answers only to "readytime".
  Raise("gamecon", "moveangel_" + std::to_string(Lib::GetRanIntValue(0, kAngelMoveCount)));
}

void GManager::EndAngel() { ClearTimer(&GManager::EndAngelTimer); }

}  // namespace ember
