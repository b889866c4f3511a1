/*
 * Pairs the player's swords with soldier kinds and works out the battle values of a pair. The
 * squad is as large as the smallest of three limits: the SOLDIER production value, the swords on
 * the board and the calls that the unlocked kinds allow. GetSol keeps the order of list_Sol, so
 * that list must hold the best kinds first.
 */
#include "battle/stage/Squad.h"

#include <algorithm>

#include "core/Core.h"
#include "economy/StatManager.h"

namespace ember {

std::vector<SquadMember> MusterSquad() {
  std::vector<int> swords;
  for (const auto& piece : player().p_SwordList) swords.push_back(piece->swNum);
  std::ranges::sort(swords, std::greater());
  const int cap = Lib::ToInt(player().dic_Production.at("SOLDIER").p_Val);

  std::vector<SquadMember> squad;
  // Place i gets the i-th highest sword: with swords 9, 7 and 4 and a cap of 2, only 9 and 7 are
  // carried.
  for (const Solider* sol : GetSol(std::min<int>(cap, swords.size()))) squad.push_back({swords[squad.size()], sol});
  return squad;
}

std::vector<const Solider*> GetSol(int number) {
  std::vector<const Solider*> kinds;
  for (const auto& sol : player().list_Sol) {
    if (sol->isLock) continue;
    for (int call = 0; call < sol->sol_NumberOfCall && std::ssize(kinds) < number; ++call) kinds.push_back(sol.get());
  }
  return kinds;
}

UnitStruct GetSolUnitInfo(int swordNum, const Solider& sol) {
  const auto& owned = player().list_Sol;
  // GetHp wants the position in list_Sol, not the grade, so the grade must occur in that list.
  const auto record = std::ranges::find(owned, sol.sol_Grade, &Solider::sol_Grade);
  const Node soldierClass = tables().json_Dark["army"][sol.sol_Class];
  return {.hp = stats().GetHp(static_cast<int>(record - owned.begin())),
          .dmg = stats().GetPower(swordNum, sol.sol_Power),
          .skinName = std::to_string(swordNum) + "_sword",
          .animNumber = std::to_string(sol.sol_Grade),
          .atkSpeed = stats().GetSpeed(soldierClass["atkspeed"].Text()),
          .moveSpeed = stats().GetMoveSpeed(soldierClass["movespeed"].Text()),
          .criRatio = stats().GetCriticalRatio(),
          .criPower = stats().GetCriticalPower(swordNum, sol.sol_Power)};
}

}  // namespace ember
