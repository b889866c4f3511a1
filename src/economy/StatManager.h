#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/lib/SingleTon.h"

namespace ember {

/// Works out every number that depends on the player's progress. Nothing is cached, so a change to the save record
/// counts from the next call. It holds the relics' bonuses, and so lives from start-up to the end of the run.
/// Bonuses are rates in 1/10,000 unless a comment says otherwise.
class StatManager : public SingleTon<StatManager> {
 public:
  /// Adds to the relics' bonuses, which never fall.
  void UpdateStat(const std::string& stat, const std::string& val);
  void UpdateStat(std::span<const std::string> stat, std::span<const std::string> val);

  std::string GetPowerPercent() const;
  /// `percent` is the wielder's own bonus.
  std::string GetPower(int swordNum, std::string_view percent) const;
  std::string GetCriPowerPer() const;
  std::string GetCriticalPower(int swordNum, std::string_view percent) const;
  /// A fraction; from 1 on every hit is critical.
  float GetCriticalRatio() const;
  /// Never "0".
  std::string GetSpiritPower() const;

  std::string GetHpPer() const;
  /// `monNum` is a place in Player::list_Sol, not a soldier's number.
  std::string GetHp(int monNum) const;

  /// `curSpeed` is in hundredths, the result in wholes.
  float GetSpeed(std::string_view curSpeed) const;
  float GetMoveSpeed(std::string_view curSpeed) const;
  float GetSpeedPer() const;
  float GetMoveSpeedPer() const;

  std::string GetGoldPer() const;
  /// For one kill at the current stage.
  std::string GetGold() const;
  /// The unit of gold rewards: a kill at the best stage, never boosted.
  std::string GetGold_Reward() const;

  /// A skill's cool-down in seconds, and the percentage that relics have cut from it.
  float GetSkillTime(std::string_view nm) const;
  std::string ReturnSkillCoolPer(std::string_view nm) const;
  /// Seconds between free gifts.
  int GetFreeTime() const;

  // Each call is a fresh roll.
  bool Get2XGold() const { return Roll("2XGOLD"); }
  bool Get2XMATERIAL() const { return Roll("2XMATERIAL"); }
  bool Get2XSoul() const { return Roll("2XSOUL"); }
  bool Get2XPROTECTSTONE() const { return Roll("2XPROTECTSTONE"); }
  bool Get2XDARKSTONE() const { return Roll("2XDARKSTONE"); }
  bool Get2XANGELWING() const { return Roll("2XANGELWING"); }
  bool Get2XUPGRADESTONE() const { return Roll("2XUPGRADESTONE"); }
  bool GetMineralRightNow() const { return Roll("STAGEMATERIAL"); }
  bool GoldGoblinActive() const;
  /// Whether the enchantment of this stat gains a second level for free.
  bool Get2StepUp(std::string_view nm) const;

 private:
  /// "0" when no relic gives it.
  std::string_view Bonus(std::string_view key) const;
  bool IsSet(std::string_view key) const { return Bonus(key) != "0"; }
  float Fraction(std::string_view key) const;
  bool Roll(std::string_view key) const;
  /// The bonus, once for every full `step` of a lifetime counter.
  std::string PerStep(std::string_view key, std::string_view counter, std::string_view step) const;
  std::string GoldAt(int stage) const;

  std::map<std::string, std::string, std::less<>> dic_Stat;
};

inline StatManager& stats() { return StatManager::Get(); }

}  // namespace ember
