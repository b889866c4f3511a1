#pragma once

#include <vector>

#include "battle/units/UnitStruct.h"

namespace ember {

struct Solider;

/// One place in the squad: a sword of the board and the kind of soldier who carries it.
struct SquadMember {
  int swordNum;
  const Solider* sol;
};

/// The best swords in the hands of the best soldiers, as far as the cap, the board and the kinds go.
std::vector<SquadMember> MusterSquad();
/// The kinds for up to `number` places, best first.
std::vector<const Solider*> GetSol(int number);
UnitStruct GetSolUnitInfo(int swordNum, const Solider& sol);

}  // namespace ember
