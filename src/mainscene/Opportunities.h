#pragma once

#include <string>

/// The questions behind the notice marks: what can the player do right now? All read the live record.
namespace ember::opportunities {

bool CanEnchant();
bool CanRaiseProduction();
bool CanAmplify();
bool CanResearch();

bool CanDrawSoldier();
bool CanFeedSpirit();
bool CanRaiseZerak();

bool CanDrawRune();
bool CanDrawRelic();
bool CanDrawRareRelic();

bool IsWaitOver(const std::string& timeKey);
bool IsAmbushReady();

bool IsFreeGiftReady();
bool CanTradeMileage();
bool CanClaimGrowthPack();

}  // namespace ember::opportunities
