/*
 * Shows the stones' balances and the set's bonus by two routes. The balances are watched from
 * OnCreate on, and each writes its own label; the bonus text is rebuilt by UpdateUI, at SetUp and
 * when "zerakchange" is heard.
 */
#include "menus/boards/BoardVer_04.h"

#include "core/Core.h"
#include "core/lib/StringMoneyChanger.h"
#include "economy/rows/ValueText.h"
#include "engine/widgets/Label.h"
#include "menus/UI_P_00.h"
#include "ui/TweenCon.h"

namespace ember {

void BoardVer_04::OnCreate() {
  constexpr float kJump = 1.1f;
  lb_Info->SetText(CommonText("infozerak"));
  for (std::size_t i = 0; i < kStones.size(); ++i) {
    // Both functions outlive the loop, so each holds its own stone name or label. The label is
    // held by reference and must last as long as the watch.
    Watch([stone = kStones[i]]() -> const std::string& { return player().Dic_ZerakStone.at(stone); },
          [&label = *lb_Price[i]](const std::string& balance) {
            TweenCon::TweenScaleUpToDown(label.object(), kJump);
            label.SetText(StringMoneyChanger::ToStringMoney(balance));
          });
  }
}

void BoardVer_04::OnSwitchOn() {
  // Starts the listening; without it "zerakchange" would not reach Listner.
  BoardLayout::OnSwitchOn();
  UI_P_00::Get().OpenZerak();
}

void BoardVer_04::OnSwitchOff() {
  BoardLayout::OnSwitchOff();
  if (UI_P_00* layer = UI_P_00::Existing()) layer->CloseAll();
}

void BoardVer_04::Listner(Object*, const std::string& word) {
  if (word == "zerakchange") UpdateUI();
}

void BoardVer_04::UpdateUI() {
  const ZerakBonus& bonus = player().ZerakBonus;
  const Node lines = lang()["darkworld"]["zerak"]["board"];
  lb_Content->SetText(lines[0].Text() + std::to_string(bonus.db_Lv) + "\n\n" +     //
                      lines[1].Text() + InHundredths(bonus.db_Val[0]) + "(%)\n" +  //
                      lines[2].Text() + InHundredths(bonus.db_Val[1]) + "(%)\n\n" + lines[3].Text());
}

}  // namespace ember
