/*
 * Shows a package and grants it once. SetUp finds the package's name by its position and makes
 * sure that it has an entry in dicPack, on which the button and IsTaken rely. PurchaseItem marks
 * that entry, adds what the reward grid does not list, shows the rewards and saves.
 */
#include "menus/store/PackageItem.h"

#include "core/Core.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "menus/store/StoreGoods.h"
#include "ui/layers/UI_P_04.h"

namespace ember {
namespace {

// The soldier and the rune that a package brings besides its listed rewards.
struct Recruit {
  const char* package;
  int soldier, rune;
};
constexpr Recruit kRecruits[] = {{"r_pack", 28, 9}, {"sr_pack", 31, 10}};

}  // namespace

void PackageItem::SetUp(int index) {
  // The table's lists count from 0, so index 1 names entry 0.
  number = index - 1;
  myName = StoreTable("package")["packagename"][number].Text();
  // Entered as not taken on first sight, before DisplayBtn looks the name up through IsTaken.
  if (auto& taken = player().baseData.dicPack; !taken.contains(myName)) taken.Set(myName, false);
  UpdateUI();
  DisplayBtn();
}

bool PackageItem::RemovesAds() const { return myName == "pack_01" || myName == "pack_02"; }

bool PackageItem::IsSuperseded() const { return RemovesAds() && player().P_Store.isPurchasedAds; }

bool PackageItem::IsTaken() const { return player().baseData.dicPack.at(myName) || IsSuperseded(); }

void PackageItem::UpdateUI() {
  const Node package = StoreTable("package")[myName];
  lb_Title->SetText(StoreTexts("package")["title"][number].Text());
  icon->SetSprite(package["spritename"].Text());
  re_Grid->Fill<PackageRewardItem>(package["rewardtype"].Count(), [&](PackageRewardItem& cell, int i) {
    cell.SetUp(package["rewardtype"][i].Text(),
               IsSuperseded() ? "0" : Lib::MakeCommaWithFigure(package["numbers"][i].Text()));
  });
}

void PackageItem::DisplayBtn() {
  btns->SetUsable(!IsTaken());
  lb_Btn->SetText(IsTaken() ? CommonText("purchased") : StoreTexts("btn").Text());
}

void PackageItem::PurchaseItem() {
  const Node package = StoreTable("package")[myName];
  std::vector<std::string> types, amounts;
  // The two lists run in parallel: amount i belongs to type i.
  for (int i = 0; i < package["rewardtype"].Count(); ++i) {
    types.push_back(package["rewardtype"][i].Text());
    amounts.push_back(package["numbers"][i].Text());
  }

  // Both flags are set before DisplayBtn, which reads them to close the button.
  player().baseData.dicPack.Set(myName, true);
  if (RemovesAds()) player().P_Store.isPurchasedAds = true;
  for (const Recruit& recruit : kRecruits) {
    // For "sr_pack" this adds soldier 31 and rune 10; a package not in the list adds neither.
    if (myName != recruit.package) continue;
    data().AddSoldier(recruit.soldier);
    data().AddRune(recruit.rune);
  }
  DisplayBtn();
  UI_P_04::Get().OpenReward(types, amounts);
  audio().EffSound("success");
  data().SaveDataToServer(false);
}

}  // namespace ember
