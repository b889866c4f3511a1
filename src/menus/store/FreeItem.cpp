/*
 * Moves a free gift's row between two states, ready and counting down. SetUp picks the state from
 * the saved deadline. A click goes through the network check and GrantForAd to PurchaseItem, which
 * moves the deadline, pays and calls SetUp again. DisplayTime then ticks until the deadline has
 * passed and ShowReady opens the row.
 */
#include "menus/store/FreeItem.h"

#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/widgets/Button.h"
#include "mainscene/InfoManger.h"
#include "mainscene/boosts/AdRewards.h"
#include "menus/store/StoreGoods.h"

namespace ember {
namespace {

constexpr const char* kGoldGift = "free_4";
constexpr int kGoldGiftKills = 100;

}  // namespace

void FreeItem::SetUp(int index) {
  number = index;
  myName = "free_" + std::to_string(index);
  UpdateUI();
  if (Deadline() <= now()) return ShowReady();
  coll->SetUsable(false);
  adMark->SetActive(false);
  // Drops a countdown left from an earlier SetUp, or two would tick on the same row.
  CancelCalls();
  CallEvery(&FreeItem::DisplayTime, 1, 1);
}

DateTime& FreeItem::Deadline() const { return player().dic_Time.at(myName); }

void FreeItem::UpdateUI() {
  const Node gift = StoreTable("free")[myName];
  lb_Title->SetText(StoreTexts("free")["title"][number].Text());
  lb_Btn->SetText(StoreTexts("btn2").Text());
  icon->SetSprite(gift["sprite"].Text());
  // Gold has no range to show, as its amount comes from GoldOfKills.
  reItem->SetUp(gift["rewardtype"].Text(),
                myName == kGoldGift ? CommonText("freegold") : RangeText(gift) + CommonText("getrandom"));
}

void FreeItem::DisplayTime() {
  if (Deadline() < now()) return ShowReady();
  lb_Btn->SetText(Lib::TimeDiff(Deadline(), now()));
}

void FreeItem::ShowReady() {
  CancelCalls();
  coll->SetUsable(true);
  adMark->SetActive(!IsAdFree());
  lb_Btn->SetText(StoreTexts("btn2").Text());
  notices().CheckStore("free");
}

void FreeItem::ClickUpgrade() {
  audio().EffSound("btn");
  if (RequireNetwork()) GrantForAd([this] { PurchaseItem(); });
}

void FreeItem::PurchaseItem() {
  const Node gift = StoreTable("free")[myName];
  // Moved before the closing SetUp, which would else find the old deadline past and show the gift
  // as ready.
  Deadline() = now().AddSeconds(stats().GetFreeTime());
  if (myName == kGoldGift) {
    HandOver("gold", GoldOfKills(kGoldGiftKills));
  } else {
    HandOver(gift["rewardtype"].Text(), DrawAmount(gift));
  }
  notices().CheckStore("free");
  SetUp(number);
}

}  // namespace ember
