/*
 * Sells products for mileage. A click checks the price and opens a question; Confirm runs on a
 * yes, takes the price and delivers. Kinds listed in kLevies become a randomly drawn soldier
 * through Recruit and AddData, gold is worth a number of kills, and the rest is a random amount.
 * The event raised at the end announces the changed mileage.
 */
#include "menus/store/MileItem.h"

#include <algorithm>

#include "core/Core.h"
#include "core/save/NewGame.h"
#include "core/save/OwnedSoldier.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menus/store/StoreGoods.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_05.h"
#include "ui/notices/GachaInfo.h"

namespace ember {
namespace {

constexpr int kGoldKills = 300;
constexpr int kLevelsPerSquadSlot = 5;
constexpr int kMostSquadSlots = 12;

/// A product that is one of the soldiers `first` to `last`.
struct Levy {
  const char* kind;
  const char* grade;
  int first, last;
};
constexpr Levy kLevies[] = {{"rarechar", "SR", 30, 31}, {"herochar", "L", 32, 33}};

// Compares the text of the kinds, not their pointers. Null means that the product is not a
// soldier.
const Levy* FindLevy(std::string_view kind) {
  const Levy* levy = std::ranges::find(kLevies, kind, &Levy::kind);
  return levy == std::end(kLevies) ? nullptr : levy;
}

}  // namespace

void MileItem::SetUp(int productIndex) {
  index = productIndex;
  ShowUI();
}

Node MileItem::Product() const { return StoreTable("mileage")["mileage_" + std::to_string(index)]; }

void MileItem::ShowUI() {
  const Node product = Product();
  const Node texts = StoreTexts("mileage");
  const std::string& kind = product["rewardtype"].Text();
  // Gold and soldiers are not drawn from a product's "numbers", so they have no range to print.
  const bool hasRange = kind != "gold" && !FindLevy(kind);
  lb_Btn->SetText(StoreTexts("btn").Text());
  lb_Title->SetText(texts["subtitle"][index].Text());
  lb_SubTitle->SetText((hasRange ? RangeText(product) : "") + texts["subCon"][index].Text());
  lb_Price->SetText(Lib::AddingCommaForFigure(product["price"].Text()));
  rewardIcon->SetSprite(kind);
  icon->SetSprite(product["sprite"].Text());
}

bool MileItem::RequirePrice() const {
  if (data().PossibleToPay("mile", Product()["price"].Text())) return true;
  Refuse("lackofmile");
  return false;
}

void MileItem::ClickPurchase() {
  if (!RequirePrice()) return;
  audio().EffSound("btn", 0.5f);
  UI_P_05::Get().OpenYes(CommonText("purmileproduct"), [this] { Confirm(); });
}

void MileItem::Confirm() {
  // Checked again because the answer comes later than the click, and the mileage may have changed
  // in between.
  if (!RequirePrice()) return;
  const Node product = Product();
  const std::string& kind = product["rewardtype"].Text();
  data().PayPrice("mile", product["price"].Text());
  if (const Levy* levy = FindLevy(kind)) {
    // The upper bound is excluded, hence the + 1: "rarechar" draws from 30 up to but not including
    // 32, so 30 or 31.
    Recruit(Lib::GetRanIntValue(levy->first, levy->last + 1), levy->grade);
  } else {
    HandOver(kind, kind == "gold" ? GoldOfKills(kGoldKills) : DrawAmount(product));
  }
  Raise("ev_UIItem", "mileupdate");
}

void MileItem::Recruit(int num, const std::string& grade) {
  data().AddSoldier(num);
  gaInfo->SetUp(num, grade);
  AddData(num);
}

// Must follow AddSoldier, as the soldier found here is dereferenced without a test.
void MileItem::AddData(int num) {
  data().BaseDataUpdate("rullet");
  Solider& soldier = *OwnedSoldier(player(), num);
  // Reaching the needed number of cards raises the level by one and starts the count again at
  // zero.
  if (++soldier.sol_CardNumber >= data().SolNeedCardNum(soldier.sol_Class)) {
    const Node gain = tables().json_Dark["army"][std::to_string(num) + "_sol"]["valIncre"];
    soldier.sol_HpPer = Lib::PlusBiginteger(soldier.sol_HpPer, gain.Text());
    soldier.sol_CardNumber = 0;
    ++soldier.sol_Lv;
    // Levels 5, 10, 15 and so on each add a squad slot, until the soldier has 12.
    if (soldier.sol_NumberOfCall < kMostSquadSlots && soldier.sol_Lv % kLevelsPerSquadSlot == 0) {
      ++soldier.sol_NumberOfCall;
    }
  }
  // Sorted last, when the reference to the soldier is no longer used.
  SortSoldiers(player());
}

}  // namespace ember
