/*
 * Turns checks on the player's record into marks on the menu buttons. A caller names what has
 * changed, the matching checks rewrite their tab flags, and the menu's mark is then set to the OR
 * of its flags. Flags last between calls, so a mark also rests on what earlier checks left behind.
 * The mail and mine marks have no tab flag and are set directly, without the event that
 * ShowMenuMark raises.
 */
#include "mainscene/InfoManger.h"

#include <utility>

#include "core/Core.h"
#include "mainscene/GManager.h"
#include "mainscene/mines/Mines.h"

namespace ember {
namespace {

// The tab keys are not the words that the checks take: the mileage tab is looked up as "mileage",
// while CheckStore expects "mile".
constexpr std::pair<std::string_view, bool InfoManger::*> kTabFlags[] = {
    {"enchant", &InfoManger::isEnchantFlag},    {"production", &InfoManger::isProFlag},
    {"amplification", &InfoManger::isAmplFlag}, {"lab", &InfoManger::isLapFlag},
    {"army", &InfoManger::isArmyFlag},          {"spirit", &InfoManger::isSpiritFlag},
    {"zerak", &InfoManger::isZerakFlag},        {"rune", &InfoManger::isRuneFlag},
    {"normal", &InfoManger::isRelicFlag},       {"rare", &InfoManger::isZerakRelicFlag},
    {"ambush", &InfoManger::isAmbushFlag},      {"prison", &InfoManger::isPrisonFlag},
    {"hero", &InfoManger::isHeroFlag},          {"angel", &InfoManger::isAngelFlag},
    {"free", &InfoManger::isFreeFlag},          {"mileage", &InfoManger::isMileFlag},
    {"growthpack", &InfoManger::isGrowthFlag},
};

}  // namespace

InfoManger& notices() { return InfoManger::Get(); }

void InfoManger::OnFirstFrame() {
  // This loop goes first because "jem" also sets the rune and army flags. The two loops below
  // leave out "rune" and "army" and count those flags into their marks.
  for (const char* changed : {"gold", "jem", "mineral", "dstone"}) CheckGrowth(changed);
  for (const char* changed : {"soul", "zerakstone"}) CheckDarkWorld(changed);
  for (const char* changed : {"relic", "zerakrelic"}) CheckRelic(changed);
  CheckDunAll();
  for (const char* changed : {"free", "mile", "growthpack"}) CheckStore(changed);
  CheckMail();
  CheckMine();
}

bool InfoManger::IsTabMarked(std::string_view tab) const {
  for (const auto& [key, flag] : kTabFlags) {
    if (key == tab) return this->*flag;
  }
  return false;
}

void InfoManger::CheckGrowth(std::string_view changeVal) {
  if (changeVal == "gold" || changeVal == "jem") {
    CheckEnchant();
    CheckPro();
  }
  if (changeVal == "jem") {
    CheckRune();
    CheckArmy();
  }
  if (changeVal == "mineral") CheckAm();
  if (changeVal == "dstone" || changeVal == "pstone") CheckLap();
  // The overload without an argument sets isRelicFlag and touches no mark.
  if (changeVal == "pstone") CheckRelic();
  // Flags that were not checked in this call count too: if "mineral" clears isAmplFlag while
  // isLapFlag is still true, the mark stays on.
  ShowMenuMark(growFlag, isEnchantFlag || isProFlag || isAmplFlag || isLapFlag);
}

void InfoManger::CheckDarkWorld(std::string_view changeVal) {
  if (changeVal == "army") CheckArmy();
  if (changeVal == "soul") CheckSpirit();
  if (changeVal == "zerakstone") CheckZerak();
  ShowMenuMark(darkFlag, isArmyFlag || isSpiritFlag || isZerakFlag);
}

void InfoManger::CheckRelic(std::string_view changeVal) {
  if (changeVal == "rune") CheckRune();
  if (changeVal == "relic") CheckRelic();
  if (changeVal == "zerakrelic") CheckZerakRelic();
  ShowMenuMark(relicFlag, isRuneFlag || isRelicFlag || isZerakRelicFlag);
}

void InfoManger::CheckDun(std::string_view changeVal) {
  if (changeVal == "ambush") CheckAmbush();
  if (changeVal == "prison") CheckPrison();
  if (changeVal == "hero") CheckHero();
  if (changeVal == "angel") CheckAngel();
  ShowMenuMark(dunFlag, isAmbushFlag || isPrisonFlag || isHeroFlag || isAngelFlag);
}

void InfoManger::CheckDunAll() {
  for (const char* dungeon : {"ambush", "prison", "hero", "angel"}) CheckDun(dungeon);
}

void InfoManger::CheckStore(std::string_view changeVal) {
  if (changeVal == "free") CheckFree();
  if (changeVal == "mile") CheckMile();
  if (changeVal == "growthpack") CheckGrowth();
  ShowMenuMark(storeFlag, isFreeFlag || isMileFlag || isGrowthFlag);
}

void InfoManger::CheckMail() {
  BaseData& base = player().baseData;
  const std::optional<DailyPresent> present = data().OfferedPresent();
  // A present with a new number opens the claim again. With dailyNum 3 already claimed and number
  // 4 on offer, dailyNum becomes 4 and the mark comes on; the same number keeps the claim as it
  // was.
  if (present && present->number != base.dailyNum) {
    base.dailyNum = present->number;
    base.isGetDaily = false;
  }
  mailObj->SetActive(present && !base.isGetDaily);
}

void InfoManger::CheckMine() { mineFlag->SetActive(!game().isAutoMining && game().mines->IsAnyIdle()); }

void InfoManger::ShowMenuMark(const Ref<Object>& mark, bool isShown) const {
  // A mark that is not set is skipped, but the event is still raised, because the tab flags may
  // have changed.
  if (mark) mark->SetActive(isShown);
  Raise("payment", "valchange");
}

}  // namespace ember
