/*
 * Sells the end of the cool-downs: a click opens a payment window, and its confirmation runs Buy.
 */
#include "battle/skills/SkillInit.h"

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "mainscene/GManager.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

constexpr const char* kPrice = "100";

}  // namespace

void SkillInit::ClickSkillInit() {
  if (!player().baseData.isTutorialEnd || level().stageType == STAGETYPE::METER) return;
  UI_P_05::Get().OpenPay(CommonText("skillinit"), kPrice, [this] { Buy(); });
}

void SkillInit::Buy() {
  // Both refusals come before the payment, so a refused purchase costs nothing.
  if (!game().CheckSkillReadyInit()) return Refuse("noneofskill");
  if (!data().PossibleToPay("jem", kPrice)) return Refuse("lackofjem");
  data().PayPrice("jem", kPrice);
  // Each SkillItem that is cooling hears this word and becomes ready.
  Raise("ev_UIItem", "skillinit");
  audio().EffSound("up");
}

}  // namespace ember
