#pragma once

#include <string_view>

#include "core/lib/SingleTon.h"

namespace ember {

/// Keeps the red marks that tell where the player can do something now. Nothing polls: whoever spends, gains or ends
/// a wait calls the check of the menu concerned, which then raises "payment" with "valchange" for the tabs.
class InfoManger : public SingleTon<InfoManger> {
 public:
  /// The marks of the five menu buttons, and of the mine and mail buttons.
  Ref<Object> growFlag, darkFlag, relicFlag, dunFlag, storeFlag, mineFlag, mailObj;

  bool isEnchantFlag = false, isProFlag = false, isLapFlag = false, isAmplFlag = false;
  bool isArmyFlag = false, isSpiritFlag = false, isZerakFlag = false;
  bool isRuneFlag = false, isRelicFlag = false, isZerakRelicFlag = false;
  bool isAmbushFlag = false, isPrisonFlag = false, isHeroFlag = false, isAngelFlag = false;
  bool isFreeFlag = false, isMileFlag = false, isGrowthFlag = false;

  /// The flag that a menu tab shows as its badge ("enchant", "lab", "rare", ...); false for a tab without one.
  bool IsTabMarked(std::string_view tab) const;

  /// "gold", "jem", "mineral", "dstone" or "pstone".
  void CheckGrowth(std::string_view changeVal);
  /// "army", "soul" or "zerakstone".
  void CheckDarkWorld(std::string_view changeVal);
  /// "rune", "relic" or "zerakrelic".
  void CheckRelic(std::string_view changeVal);
  /// "ambush", "prison", "hero" or "angel".
  void CheckDun(std::string_view changeVal);
  void CheckDunAll();
  /// "free", "mile" or "growthpack".
  void CheckStore(std::string_view changeVal);
  void CheckMail();
  void CheckMine();

 private:
  void OnFirstFrame() override;
  void ShowMenuMark(const Ref<Object>& mark, bool isShown) const;

  // Each of these sets one flag.
  void CheckEnchant();
  void CheckPro();
  void CheckAm();
  void CheckLap();
  void CheckArmy();
  void CheckSpirit();
  void CheckZerak();
  void CheckRune();
  void CheckRelic();
  void CheckZerakRelic();
  void CheckAmbush();
  void CheckPrison();
  void CheckHero();
  void CheckAngel();
  void CheckFree();
  void CheckMile();
  /// The growth packs of the store.
  void CheckGrowth();
};

InfoManger& notices();

}  // namespace ember
