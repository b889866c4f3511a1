/*
 * Fills the collection book and opens the details of an entry. Open fills the tabs and raises the
 * tab event for the first one; Listner answers that event, as it does later tabs, by filling the
 * shared grid through ShowPage. Each entry gets an action that opens the notice of the UI_P_04
 * layer.
 */
#include "screens/book/DrawingUI.h"

#include "core/Core.h"
#include "core/lib/SevenDigits.h"
#include "core/save/OwnedSoldier.h"
#include "economy/board/SwordFunc.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "screens/book/DrawingItem.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_04.h"

namespace ember {

namespace {

void ShowSword(int number, const std::string& picture) {
  const std::string power = ToStringMoney(player().dic_Sword.at(number).power);
  UI_P_04::Get().OpenNewObj(CommonText("swordinfo"), CommonText(picture),
                            Lib::Joined(lang()["drawing"]["swordcontent"].Text(), " : ", power), picture, true);
}

// Rates are stored as text in hundredths of a percent, so "250" reads 2.5%. The "solcontent"
// caption must hold at least three parts separated by commas, or `at` throws.
void ShowSoldier(const Solider& soldier, const std::string& picture) {
  const Node words = lang()["drawing"];
  const std::vector<std::string> captions = Lib::Split(words["solcontent"].Text(), ',');
  const auto percent = [](std::string_view rate) { return SevenDigits(Lib::ToFloat(rate) / 100) + "%"; };
  const std::string speeds =
      Lib::Joined(Lib::Joined(captions.at(1), " : ", tables().json_Dark["army"][picture]["atkspeed"].Text()), "     ",
                  Lib::Joined(captions.at(2), " : ", SevenDigits(soldier.sol_MoveSpeed * 100)));
  const std::string content =
      Lib::Joined(lang()["growth"]["enchant"]["contents"][0].Text(), " : ", percent(soldier.sol_Power)) + "\n" +
      Lib::Joined(captions.at(0), " : ", percent(soldier.sol_HpPer)) + "\n" + speeds;
  UI_P_04::Get().OpenNewObj(words["soltitle"].Text(), lang()["sol"][soldier.sol_Grade].Text(), content, picture, false);
}

// Whether the sword is obtained is fixed when the page is filled. The action copies what it needs,
// since it outlives this call.
void SetUpSword(DrawingItem& entry, int number) {
  const std::string picture = SwordKey(number);
  const bool isObtained = player().dic_Sword.at(number).lv > 0;
  entry.SetUp(true, isObtained, picture, [=] {
    if (isObtained) ShowSword(number, picture);
  });
}

// The soldier is looked up again at the click, so the action keeps no pointer into the save; an
// entry that is not owned does nothing.
void SetUpSoldier(DrawingItem& entry, int number) {
  const std::string picture = tables().json_Dark["army"]["type"][number].Text();
  entry.SetUp(false, OwnedSoldier(player(), number) != nullptr, picture, [=] {
    if (const Solider* soldier = OwnedSoldier(player(), number)) ShowSoldier(*soldier, picture);
  });
}

}  // namespace

void DrawingUI::OnCreate() { lb_Title->SetText(lang()["drawing"]["maintitle"].Text()); }

// The number of captions decides how many tabs there are, and each needs a key at the same index.
void DrawingUI::Open() {
  const Node keys = tables().json_Project["drawing"]["menu"];
  const Node captions = lang()["drawing"]["menu"];
  menuGrid->Fill<Tab>(captions.Count(), [&](Tab& tab, int i) { tab.SetUp(keys[i].Text(), captions[i].Text()); });
  Raise(kBookTabEvent, keys[0].Text());
}

void DrawingUI::CloseMe() { UI_P_03::Get().CloseAll(); }

// Both pages use the same cells. Going from 30 entries to 20, the cells from index 20 up are
// hidden, or they would still show the old page. The scroll is reset last, once the new content is
// in place.
template <class SetUp>
void DrawingUI::ShowPage(int count, SetUp setUp) {
  scrollGrid->HideFrom(count);
  scrollGrid->Fill<DrawingItem>(count, setUp);
  scroll->ResetPosition();
}

void DrawingUI::Listner(Object*, const std::string& page) {
  if (page == "sword") ShowPage(player().dic_Sword.Count(), SetUpSword);
  if (page == "soldier") ShowPage(tables().json_Dark["army"]["type"].Count(), SetUpSoldier);
}

}  // namespace ember
