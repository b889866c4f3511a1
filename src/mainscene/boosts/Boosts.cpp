/*
 * Sets the terms of the boosts and what each one switches. BoostButton calls SetBoost with true
 * when the reward arrives and with false when the time is up; three boosts then flip a flag of
 * GManager, and the burning one changes the workshop's mode and raises an event.
 */
#include "mainscene/boosts/Boosts.h"

#include "core/Core.h"
#include "economy/ProductionManager.h"
#include "mainscene/GManager.h"
#include "ui/Feedback.h"

namespace ember {
namespace {

// clang-format off
//                                  caption            question      mission      seconds  cool-down
constexpr BoostButton::Terms kPower{"power2x",    -1,  "power2xcon", "power2x",   600,     2};
// "topbtns" is a list, so this caption needs an index; the -1 of the others means that the key
// holds the text itself.
constexpr BoostButton::Terms kGold {"topbtns",     8,  "gold2x",     "gold2x",    600,     2};
constexpr BoostButton::Terms kHp   {"hp2x",       -1,  "hp2xcon",    "hp2x",      600,     2};
constexpr BoostButton::Terms kBurn {"buringname", -1,  "burning",    "fastmerge", 30,      300};
// clang-format on

}  // namespace

Power2XUI::Power2XUI() : DoubleBoost(kPower, &GManager::isPower2x) {}
Gold2XItem::Gold2XItem() : DoubleBoost(kGold, &GManager::isGold2X) {}
HP2xUI::HP2xUI() : DoubleBoost(kHp, &GManager::isHP2x) {}
BurningItem::BurningItem() : BoostButton(kBurn) {}

void DoubleBoost::SetBoost(bool isOn) { game().*flag_ = isOn; }

void BurningItem::SetBoost(bool isOn) {
  workshop().isBuringMode = isOn;
  workshop().BuringMode();
  Raise("ev_UIItem", isOn ? "buring" : "buringend");
  if (isOn) audio().EffSound("up");
}

bool BurningItem::RequireUse() {
  const auto& tracks = player().dic_Production;
  // Both tracks need at least level 1. The button asks this before it offers the ad, so a refused
  // player has not watched one for nothing.
  if (tracks.at("AUTOCOMPOSE").p_Lv > 0 && tracks.at("AUTOMAKE").p_Lv > 0) return true;
  Refuse("buringwarning");
  return false;
}

}  // namespace ember
