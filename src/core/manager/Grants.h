#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/lib/Enums.h"

namespace ember {

class Component;
struct Player;

/// What the player is given besides money: soldiers, runes, minerals, ambushes, and the counts that quests follow.
class Grants {
 public:
  /// `sender` raises the events.
  Grants(Player& record, const Component& sender) : record_(record), sender_(sender) {}

  /// The bonuses of all owned rune grades, as of the last GetAllStatOfRune.
  std::string runePower = "0", runeHp = "0", runeAtkSpeed = "0", runeMoveSpeed = "0";

  /// Counts one "compose", "mining", "nwSw", "rullet", "soldead", "ambush", "newsol", "prison", "hero", "angel" or
  /// "rune", and tells the missions in any case.
  void BaseDataUpdate(std::string_view nm);

  /// A new number joins the army; every copy also counts as a merge card of its class.
  void AddSoldier(int num);
  int GetSolNumbers() const;
  static int SolNeedCardNum(std::string_view solClass);

  void AddRune(int num);
  /// Works out the four totals anew. A grade counts once, however many copies are owned.
  std::array<std::string, 4> GetAllStatOfRune();

  /// The bounds of a mine's yield; the upper one is never drawn.
  std::array<std::string, 2> GetMineralAmount(std::string_view mine) const;
  /// Draws, credits and announces one yield.
  void GetMinerals(std::string_view mine);

  /// Opens the next ambush when the last open one has been played.
  void UpdateStageData(STAGETYPE st);
  /// The end of the unbroken run of owned swords from number 0.
  int BestSwordNum() const;

 private:
  Player& record_;
  const Component& sender_;
};

}  // namespace ember
