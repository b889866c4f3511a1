/*
 * Draws the parts that selling rows share, and gives purchases and refusals the same feedback
 * everywhere. Nothing here checks or takes a payment; that is left to the deriving row.
 */
#include "ui/PricedItem.h"

#include "core/lib/StringMoneyChanger.h"
#include "core/sound/AudioManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/Feedback.h"
#include "ui/TweenCon.h"

namespace ember {

void PricedItem::ShowTitle(int level, bool isMax, const std::string& name) const {
  lb_Title->SetText("Lv." + (isMax ? "MAX" : std::to_string(level)) + "  " + name);
}

void PricedItem::ShowPrice(const std::string& payment, const std::string& price) const {
  paymentIcon->SetSprite(payment);
  lb_Price->SetText(StringMoneyChanger::ToStringMoney(price));
}

void PricedItem::Celebrate() const {
  constexpr float kJump = 1.25f;
  audio().EffSound("up");
  TweenCon::TweenScaleUpToDown(icon->object(), kJump);
}

void PricedItem::RefusePayment(std::string_view payment) {
  // Any payment other than "pstone" and "gold" gets the text for jem.
  Refuse(payment == "pstone" ? "lackofpstone" : payment == "gold" ? "lackofgold" : "lackofjem");
}

}  // namespace ember
