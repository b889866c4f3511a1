/*
 * Runs the forge: a timer adds swords to a stock, Production moves one from the stock to the
 * board, and two armed actions can forge or merge for the player. ProducingSword ties this
 * together, running both when a sword enters the stock and when one leaves it; it refreshes the
 * labels and starts the timer if there is room. The refresh also tries the armed actions, so a
 * change of count can lead back into Production. Upgrades arrive through "statcon", and
 * "ev_Production" arms the actions.
 */
#include "economy/ProductionManager.h"

#include <algorithm>

#include "core/Core.h"
#include "economy/board/SwordFunc.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/GManager.h"
#include "mainscene/missions/MissionUI.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "ui/Feedback.h"

// Forging and the automatic actions. The pieces and their merges are in ProductionManagerBoard.cpp.
namespace ember {
namespace {

constexpr int kFirstRunStock = 3;
constexpr float kLuckyForgingChance = 0.3f;
constexpr float kBurningForgeSeconds = 0.2f;
constexpr float kBurningAutoSeconds = 0.3f;
constexpr float kTutorialPause = 1;

int Cap(std::string_view stat) { return Lib::ToInt(player().dic_Production.at(stat).p_Val); }

void CountProduction() {
  game().AddAchivement(true, "d_sw_production", "1");
  game().AddAchivement(false, "sw_production", "1");
  game().missionUI->UpdateData("sw_production");
}

std::string Tally(std::string_view caption, int count, int cap) {
  return CommonText(caption) + "\n" + std::to_string(count) + "/" + std::to_string(cap);
}

}  // namespace

// The stat is stored in hundredths of a second: 250 means 2.5 seconds.
float ProductionSeconds(std::string_view stat) { return Lib::ToFloat(player().dic_Production.at(stat).p_Val) / 100; }

void ProductionManager::OnCreate() { curProductedSword = player().baseData.isFirstIn ? kFirstRunStock : 0; }

void ProductionManager::OnSwitchOn() {
  Listen("statcon", &ProductionManager::Listner);
  Listen("ev_Production", &ProductionManager::Listner_2);
}

void ProductionManager::OnSwitchOff() {
  Unlisten("statcon", &ProductionManager::Listner);
  Unlisten("ev_Production", &ProductionManager::Listner_2);
}

void ProductionManager::OnFirstFrame() {
  SetUp();
  StartProduction();
}

void ProductionManager::StartProduction() {
  productionMax = Cap("GETMAX");
  workingLotMax = Cap("MAKEMAX");
  // The caps and times must be set before ProducingSword, which compares the stock with its cap
  // and loads the timer.
  BuringMode();
  ProducingSword();
}

// Copies the times that apply to the current mode, so a change of isBuringMode has no effect until
// this runs. A countdown under way keeps its remaining time.
void ProductionManager::BuringMode() {
  productionTimer = isBuringMode ? kBurningForgeSeconds : ProductionSeconds("MAKETIME");
  autoComposeTime = isBuringMode ? kBurningAutoSeconds : ProductionSeconds("AUTOCOMPOSE");
  autoProduction = isBuringMode ? kBurningAutoSeconds : ProductionSeconds("AUTOMAKE");
}

void ProductionManager::Listner(Object*, const std::string& stat) {
  if (stat == "GETMAX") {
    productionMax = Cap(stat);
    // The forge stands still at a full stock, so a higher cap has to start it again.
    ProducingSword();
  } else if (stat == "MAKEMAX") {
    workingLotMax = Cap(stat);
    // More room on the board may let a waiting automatic forging go ahead, which the refresh
    // tries.
    UpdateUI();
  } else if (stat == "MAKETIME" || stat == "AUTOCOMPOSE" || stat == "AUTOMAKE") {
    BuringMode();
  }
}

void ProductionManager::ProducingSword() {
  UpdateUI();
  // A running countdown is not restarted, and at a full stock none begins until a sword is taken
  // out.
  if (isReadyProduction || curProductedSword >= productionMax) return;
  isReadyProduction = true;
  curProduction = productionTimer;
}

void ProductionManager::OnFixedStep() {
  if (!isReadyProduction) return;
  curProduction -= kFixedStep;
  proBtnImg->fillAmount = 1 - curProduction / productionTimer;
  if (curProduction > 0) return;
  // Must be cleared before the completion, because ProducingSword starts no new countdown while it
  // is set.
  isReadyProduction = false;
  CompleteProducingSword();
}

void ProductionManager::CompleteProducingSword() {
  ++curProductedSword;
  ProducingSword();
}

void ProductionManager::UpdateUI() {
  tx_Production->SetText(Tally("produ", curProductedSword, productionMax));
  tx_WorkingLot->SetText(Tally("workinglot", curWorkingSword, workingLotMax));
  CheckAutoProduction();
  CheckAutoCompose();
}

void ProductionManager::Production() {
  // An empty stock is passed over silently, while a full board tells the player.
  if (!tutorial().Allows("productionsw") || curProductedSword == 0) return;
  if (curWorkingSword >= workingLotMax) return Toast("lackofworkinglot");
  // Both counts change before ProducingSword runs, since its refresh may enter Production again
  // and test them.
  --curProductedSword;
  ++curWorkingSword;
  CountProduction();

  const Vec3 target = DrawPoint();
  TakePiece(proBtnImg->object().Position()).SetUp(target, GetSwordNumber());
  ProducingSword();
  audio().EffSound("sword_make", kSwordVolume);

  // Goes on only when the board fills for the first time during the tutorial. The pieces are then
  // told that they are ready, and the tutorial step completes after a pause.
  if (!HoldsNewPieces() || curWorkingSword < workingLotMax) return;
  boardWasFilled_ = true;
  for (const Ref<SwordFunc>& piece : listOfSword) piece->OnReady();
  CallAfter(&ProductionManager::EndArrowIn, kTutorialPause);
}

bool ProductionManager::HoldsNewPieces() const { return !TutorialCon::HasEnded() && !boardWasFilled_; }

void ProductionManager::EndArrowIn() { tutorial().Complete("productionsw"); }

int ProductionManager::GetSwordNumber() const {
  // A first roll decides whether a better sword is possible at all. The numbers are then tried
  // from the highest down, and the first that wins its own roll and has a level above 0 is
  // returned; otherwise the result is 0.
  if (!Lib::RandomTrueFalse(kLuckyForgingChance)) return 0;
  const Player& save = player();
  for (int number = save.list_LapPro.Count(); number > 0; --number) {
    // Numbers start at 1 and the list at 0, so number 5 reads its chance from entry 4.
    if (Lib::RandomTrueFalse_2(Lib::ToFloat(save.list_LapPro[number - 1].l_Val)) && save.dic_Sword.at(number).lv > 0) {
      FloatText(tx_Production->object().Position(), CommonText("increproduction"), productionParent.Get());
      return number;
    }
  }
  return 0;
}

// Arms an action and tries it at once. If it cannot run yet, the flag stays set and a later
// refresh tries again.
void ProductionManager::Listner_2(Object*, const std::string& stat) {
  if (stat == "AUTOCOMPOSE") {
    isAutoCompose = true;
    CheckAutoCompose();
  } else if (stat == "AUTOMAKE") {
    isAutoProduction = true;
    CheckAutoProduction();
    // Arming counts for the quests by itself, on top of the sword.
    CountProduction();
  }
}

void ProductionManager::CheckAutoProduction() {
  if (!isAutoProduction || curProductedSword == 0 || curWorkingSword >= workingLotMax) return;
  // Cleared before the call, because Production refreshes the labels and so comes back here; a
  // flag still set would forge a second sword.
  isAutoProduction = false;
  Production();
  Raise("ev_UIItem", "AUTOMAKE");
}

void ProductionManager::CheckAutoCompose() {
  if (!isAutoCompose) return;
  for (auto mover = listOfSword.begin(); mover != listOfSword.end(); ++mover) {
    // Searching only behind the mover tests each pair once and never a piece against itself.
    const auto twin = std::find_if(mover + 1, listOfSword.end(),
                                   [&](const Ref<SwordFunc>& other) { return (*mover)->CanMergeWith(*other); });
    if (twin == listOfSword.end()) continue;
    isAutoCompose = false;
    (*mover)->MoveToMerge(DrawPoint(), **twin);
    // Leaving at the first pair makes one arming worth one merge.
    return Raise("ev_UIItem", "AUTOCOMPOSE");
  }
}

void ProductionManager::CheckAutoActions() {
  CheckAutoCompose();
  CheckAutoProduction();
}

}  // namespace ember
