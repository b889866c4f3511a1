/*
 * Fills the buy board and keeps the caller's action for its button. Once the tutorial has ended,
 * ClickBtn simply runs that action; before, it does so only at three of the tutorial's steps, and
 * completes the step first.
 */
#include "menus/boards/BoardVer_01.h"

#include "core/lib/StringMoneyChanger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/tutorial/TutorialCon.h"

namespace ember {

void BoardVer_01::SetUp(const std::string& title, const std::string& text, const std::string& button,
                        const std::string& payment, const std::string& price, Action action) {
  myAction = std::move(action);
  lb_Title->SetText(title);
  lb_Btn->SetText(button);
  lb_Content->SetText(text);
  // Set both ways, because the board is reused and an earlier panel may have left them otherwise.
  spr_Pay->SetActive(!payment.empty());
  lb_Price->SetActive(!payment.empty());
  if (payment.empty()) return;
  SetUpPrice(price == "MAX" ? price : StringMoneyChanger::ToStringMoney(price));
  spr_Pay->SetSprite(payment);
}

void BoardVer_01::SetUpPrice(const std::string& price) { lb_Price->SetText(price); }

void BoardVer_01::ClickBtn() {
  if (!TutorialCon::HasEnded()) {
    // A copy, so the name holds even if Complete changes curState.
    const std::string target = tutorial().curState;
    if (target != "rullet" && target != "relicGet" && target != "levelup") return;
    tutorial().Complete(target);
  }
  RunIfSet(myAction);
}

}  // namespace ember
