#pragma once

#include <string>
#include <string_view>

#include "battle/units/UnitStruct.h"
#include "engine/data/Node.h"

/// The enemies' combat values: formulas for the normal stage, the dungeon table for all others.
/// A `kind` is "NOR", "RAN", "ACC" or "TANK".
namespace ember::EnemyValues {

std::string GetHpOfEnemyNor(std::string_view kind, int stage);
std::string GetDmgOfEnemyNor(std::string_view kind, int stage);
/// Drawn anew at every call.
float GetAtkOfEnemyNor(std::string_view kind);
float GetMoveOfEnemyNor(std::string_view kind);
UnitStruct GetEnemyNorUnitInfo(int aniNum, std::string_view kind, int stage);

/// The table entry of an ambush, counted from 0.
Node AmbushEntry(int number);
UnitStruct Machine(Node ambush);
/// Look and speeds are drawn anew at every call.
UnitStruct Prisoner(int floor);
int FirstPrisonerLook(int floor);
UnitStruct Angel(int angelLv);
UnitStruct MeterStone();
UnitStruct Dragon(int dragonClear);
/// The colours of the dragon that the player has reached.
const std::string& DragonSkin();

/// `myName` is "hero_0" to "hero_4".
UnitStruct Hero(const std::string& myName, int angerLv);
float GetSpeed(std::string_view myName);
const std::string& GetPower(std::string_view myName, int angerLv);
const std::string& GetHeroHp(std::string_view myName, int angerLv);
const std::string& GetSkillVal(std::string_view myName, int angerLv);
/// For the heroes whose skill lasts.
float SkillSeconds(std::string_view myName, int angerLv);

}  // namespace ember::EnemyValues
