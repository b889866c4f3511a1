/*
 * Builds the board's pieces from the saved records, merges pairs of them and pays out what a merge
 * yields. A merge runs from Merge through DeleteSword, which takes both pieces off the two lists,
 * to ProductionNewSword, which places the result, counts the merge and gives souls. listOfSword
 * and p_SwordList share one index per piece, so an addition or removal must touch the same place
 * in both. Keys, unlike places, stay put while pieces are removed, until RenumberKeys sets them
 * back to the places.
 */
#include <algorithm>

#include "battle/LevelManager.h"
#include "battle/effects/EFfUI.h"
#include "core/Core.h"
#include "economy/ProductionManager.h"
#include "economy/StatManager.h"
#include "economy/board/SwordFunc.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/GManager.h"
#include "mainscene/missions/MissionUI.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_04.h"
#include "ui/pool/PoolManager.h"

// The workshop's pieces and what their merges yield.
namespace ember {
namespace {

constexpr int kLastKey = 999'999'999;
/// A merge that gives a higher number than this never leaps.
constexpr int kLastLeapingResult = 15;

struct KeyCounter {
  int keyNum = 0;
};

// With three records the keys become 0, 1 and 2 and the counter 4, so the next GetKeyNum gives a
// key that no record holds.
void RenumberKeys() {
  int key = 0;
  for (const auto& record : player().p_SwordList) record->keyNum = key++;
  PerEngine<KeyCounter>().keyNum = key + 1;
}

bool RollComposeLab(int num) { return Lib::RandomTrueFalse_2(Lib::ToFloat(player().list_LapCom[num - 1].l_Val)); }

/// It takes the sword beyond the one that it gives, so that a leap is never a discovery.
bool RollLeap(int num) {
  // The limit is tested first, which keeps higher numbers away from both lookups. For a result of
  // 5, a won roll gives 6, provided that sword 7 already has a level.
  return num <= kLastLeapingResult && RollComposeLab(num) && player().dic_Sword.at(num + 2).lv != 0;
}

void Discover(int number) {
  Sword& sword = player().dic_Sword.at(number);
  if (sword.lv != 0) return;
  sword.lv = 1;
  const std::string key = SwordKey(number);
  UI_P_04::Get().OpenNewObj(CommonText("newsword"), CommonText(key),
                            lang()["drawing"]["swordcontent"].Text() + sword.power, key, true);
  game().AddAchivement(false, "newsw", "1");
  data().BaseDataUpdate("nwSw");
}

void MakeSoul(Vec3 pos, Object& board) {
  FloatIcon(pos, "soul", &board);
  std::string amount = player().dic_Enchant.at("SOUL").e_Val;
  if (stats().Get2XSoul()) {
    amount = Lib::TimesBiginteger(amount, "2");
    FloatText(pos, "2X", &board);
  }
  data().PlusReward("soul", amount);
}

}  // namespace

void ProductionManager::SetUp() {
  auto& records = player().p_SwordList;
  // The sort comes before the pieces are made, because each is set up with its record's place in
  // the sorted list.
  std::ranges::stable_sort(records, {}, &P_Sword::swNum);
  for (int i = 0; i < records.Count(); ++i) {
    TakePiece(records[i]->pos).StartSetUp(i);
    ++curWorkingSword;
  }
  RenumberKeys();
}

SwordFunc& ProductionManager::TakePiece(Vec3 position) const {
  Object& piece = pool().GiveObj("sword");
  // A pooled piece may come back from earlier use, so its parent, position and rotation are set
  // anew.
  piece.SetParent(*productionParent);
  piece.SetPosition(position);
  piece.localRotation = 0;
  return piece.Get<SwordFunc>();
}

Vec3 ProductionManager::DrawPoint() const {
  const Vec3 top = topTr->Position(), bottom = btmTr->Position();
  const float x = Lib::GetRanValue(top.x, bottom.x);
  const float depth = Lib::GetRanValue(bottom.y, top.y);
  return {x, Lib::GetRanValue(depth, 0), 0};
}

int ProductionManager::GetKeyNum() {
  int& keyNum = PerEngine<KeyCounter>().keyNum;
  if (keyNum > kLastKey) keyNum = 0;
  return keyNum++;
}

void ProductionManager::AddSwordToList(std::shared_ptr<P_Sword> sw, const Action& ac) {
  player().p_SwordList.push_back(std::move(sw));
  RenumberKeys();
  audio().EffSound("sword_compose", kSwordVolume);
  RunIfSet(ac);
}

void ProductionManager::AddLIstOfSword(SwordFunc& fu) {
  listOfSword.emplace_back(fu);
  if (level().isGameStarted) return;
  level().StartGame();
  player().baseData.isFirstIn = false;
}

void ProductionManager::RemovePiece(int key) {
  auto& records = player().p_SwordList;
  const auto record = std::ranges::find(records, key, &P_Sword::keyNum);
  if (record == records.end()) throw Error("no piece has the key " + std::to_string(key));
  // The place is worked out while the record is still in its list; an unknown key throws before
  // either list changes.
  listOfSword.erase(listOfSword.begin() + (record - records.begin()));
  records.erase(record);
}

void ProductionManager::DeleteSword(std::initializer_list<int> keys, const Action& ac) {
  // No renumbering happens between the removals, so the second key still finds its record.
  for (const int key : keys) RemovePiece(key);
  RunIfSet(ac);
  CheckAutoActions();
}

// The key is copied into the list before the record goes, since `sw` may be destroyed with it.
void ProductionManager::DeleteSword(const P_Sword& sw) { DeleteSword({sw.keyNum}, RenumberKeys); }

void ProductionManager::Merge(SwordFunc& mover, SwordFunc& other, const Action& then) {
  DeleteSword({mover.p_Sw->keyNum, other.p_Sw->keyNum}, [&] {
    ProductionNewSword(mover.object(), mover.Number() + 1);
    RunIfSet(then);
    // Only now, or the pool would hand one of the two out again as the result.
    other.SetActive(false);
    mover.SetActive(false);
  });
}

void ProductionManager::ProductionNewSword(const Object& pos, int num) {
  const Vec3 at = pos.Position();
  if (RollLeap(num)) {
    ++num;
    FloatText(at, CommonText("jumpcompose"), productionParent.Get());
  }
  Object& flash = pool().GiveObj("mergeeff");
  flash.SetParent(*productionParent);
  flash.Get<EFfUI>().SetUp("swd_ef", at);

  TakePiece(at).SetUp2(num, at);
  // In a merge two pieces went and one came, so 8 on the board become 7.
  --curWorkingSword;
  UpdateUI();
  CountMerge();
  game().missionUI->UpdateData("sw_compose");
  Discover(num);
  MakeSoul(at, *productionParent);
  CheckAutoActions();
  data().BaseDataUpdate("compose");
}

void ProductionManager::CountMerge() {
  game().AddAchivement(true, "d_sw_compose", "1");
  game().AddAchivement(false, "sw_compose", "1");
}

int ProductionManager::GetComposeNum(int num) { return RollComposeLab(num) ? num + 1 : num - 1; }

}  // namespace ember
