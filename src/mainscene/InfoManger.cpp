#include "mainscene/InfoManger.h"

#include <utility>

#include "core/Core.h"
#include "mainscene/GManager.h"
#include "mainscene/Opportunities.h"
#include "mainscene/Unlocks.h"
#include "mainscene/mines/Mines.h"

namespace ember {
namespace {

using namespace opportunities;

constexpr std::pair<std::string_view, bool InfoManger::*> kTabFlags[] = {
    {"enchant", &InfoManger::isEnchantFlag},
    {"production", &InfoManger::isProFlag},
    {"amplification", &InfoManger::isAmplFlag},
    {"lab", &InfoManger::isLapFlag},
    {"army", &InfoManger::isArmyFlag},
    {"spirit", &InfoManger::isSpiritFlag},
    {"zerak", &InfoManger::isZerakFlag},
    {"rune", &InfoManger::isRuneFlag},
    {"normal", &InfoManger::isRelicFlag},
    {"rare", &InfoManger::isZerakRelicFlag},
    {"ambush", &InfoManger::isAmbushFlag},
    {"prison", &InfoManger::isPrisonFlag},
    {"hero", &InfoManger::isHeroFlag},
    {"angel", &InfoManger::isAngelFlag},
    {"free", &InfoManger::isFreeFlag},
    {"mileage", &InfoManger::isMileFlag},
    {"growthpack", &InfoManger::isGrowthFlag},
};

bool HasReached(int stage) { return player().stageData.bestStage >= stage; }

}  // namespace

InfoManger& notices() { return InfoManger::Get(); }

void InfoManger::OnFirstFrame() {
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
    isEnchantFlag = CanEnchant();
    isProFlag = CanRaiseProduction();
  }
  if (changeVal == "jem") {
    isRuneFlag = CanDrawRune();
    isArmyFlag = CanDrawSoldier();
  }
  if (changeVal == "mineral") isAmplFlag = CanAmplify();
  if (changeVal == "dstone" || changeVal == "pstone") isLapFlag = CanResearch();
  if (changeVal == "pstone") isRelicFlag = CanDrawRelic();
  ShowMenuMark(growFlag, isEnchantFlag || isProFlag || isAmplFlag || isLapFlag);
}

void InfoManger::CheckDarkWorld(std::string_view changeVal) {
  if (changeVal == "army") isArmyFlag = CanDrawSoldier();
  if (changeVal == "soul") isSpiritFlag = CanFeedSpirit();
  if (changeVal == "zerakstone") isZerakFlag = CanRaiseZerak();
  ShowMenuMark(darkFlag, isArmyFlag || isSpiritFlag || isZerakFlag);
}

void InfoManger::CheckRelic(std::string_view changeVal) {
  if (changeVal == "rune") isRuneFlag = CanDrawRune();
  if (changeVal == "relic") isRelicFlag = CanDrawRelic();
  if (changeVal == "zerakrelic" && HasReached(kRareRelicStage)) isZerakRelicFlag = CanDrawRareRelic();
  ShowMenuMark(relicFlag, isRuneFlag || isRelicFlag || isZerakRelicFlag);
}

void InfoManger::CheckDun(std::string_view changeVal) {
  if (changeVal == "ambush" && HasReached(kAmbushStage)) isAmbushFlag = IsAmbushReady();
  if (changeVal == "prison" && HasReached(kPrisonStage)) isPrisonFlag = IsWaitOver("prison");
  if (changeVal == "hero" && HasReached(kHeroStage)) isHeroFlag = IsWaitOver("hero");
  if (changeVal == "angel" && HasReached(kAngelStage)) isAngelFlag = IsWaitOver("angel");
  ShowMenuMark(dunFlag, isAmbushFlag || isPrisonFlag || isHeroFlag || isAngelFlag);
}

void InfoManger::CheckDunAll() {
  for (const char* dungeon : {"ambush", "prison", "hero", "angel"}) CheckDun(dungeon);
}

void InfoManger::CheckStore(std::string_view changeVal) {
  if (changeVal == "free") isFreeFlag = IsFreeGiftReady();
  if (changeVal == "mile") isMileFlag = CanTradeMileage();
  if (changeVal == "growthpack") isGrowthFlag = CanClaimGrowthPack();
  ShowMenuMark(storeFlag, isFreeFlag || isMileFlag || isGrowthFlag);
}

void InfoManger::CheckMail() {
  BaseData& base = player().baseData;
  const std::optional<DailyPresent> present = data().OfferedPresent();
  if (present && present->number != base.dailyNum) {
    base.dailyNum = present->number;
    base.isGetDaily = false;
  }
  mailObj->SetActive(present && !base.isGetDaily);
}

void InfoManger::CheckMine() { mineFlag->SetActive(!game().isAutoMining && game().mines->IsAnyIdle()); }

void InfoManger::ShowMenuMark(const Ref<Object>& mark, bool isShown) const {
  if (mark) mark->SetActive(isShown);
  Raise("payment", "valchange");
}

}  // namespace ember
