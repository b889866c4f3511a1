/*
 * Runs the paid draws of normal and rare relics. Each entry point checks and takes the price, then
 * Draw picks a relic evenly and either raises it or, when it is at its top level, returns half the
 * price. Draw's answer decides what follows: a gained level makes the rows redraw and the rare
 * price rise, a refund leaves both alone.
 */
#include "menus/relic/RelicDraw.h"

#include "core/Core.h"
#include "economy/StatManager.h"
#include "mainscene/GManager.h"
#include "menus/boards/BoardUI.h"
#include "menus/relic/RelicKind.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_04.h"

namespace ember {

namespace {

constexpr const char* kRarePriceRise = "2";

void RaiseLevel(const RelicKind& kind, int index) {
  Relic& relic = kind.SavedOf(index);
  ++relic.rc_Lv;
  for (const int slot : {0, 1}) {
    // The same gain goes to the saved relic and to the running stats, which keeps the two in step.
    const std::string& gain = kind.EntryOf(index)["valIncre"][slot].Text();
    relic.rc_Val[slot] = Lib::PlusBiginteger(relic.rc_Val[slot], gain);
    stats().UpdateStat(relic.rc_Stat[slot], gain);
  }
  game().AddAchivement(false, kind.achievement, "1");
  audio().EffSound("success");
}

void ShowNotice(const RelicKind& kind, int index, Action onClose) {
  const Relic& relic = kind.SavedOf(index);
  const auto line = [&](int slot) { return RelicStatLine(relic.rc_Stat[slot], relic.rc_Val[slot]); };
  UI_P_04::Get().OpenNewObj(CommonText("newrelicnor"), kind.TitleOf(index), line(0) + "\n" + line(1), kind.KeyOf(index),
                            false, std::move(onClose));
}

/// A draw that has been paid for. Answers whether a level was gained; only then does the notice get `onClose`.
bool Draw(const RelicKind& kind, std::string_view price, std::string_view refundPayment, Action onClose = {}) {
  const int index = Lib::GetRanIntValue(0, kind.Count());
  // Judged before RaiseLevel changes the level, since the notice and the answer below depend on it
  // too.
  const bool gainsLevel = kind.SavedOf(index).rc_Lv < kind.EntryOf(index)["maxlv"].Int();
  if (gainsLevel) {
    RaiseLevel(kind, index);
  } else {
    // A price of 100 gives back 50.
    data().PlusReward(refundPayment, Lib::DevideBiginteger(price, "2"));
    Refuse("jemreturn");
  }
  ShowNotice(kind, index, gainsLevel ? std::move(onClose) : Action());
  return gainsLevel;
}

}  // namespace

void DrawNormalRelic(BoardUI& board) {
  const RelicKind& kind = kNormalRelics;
  // A free draw still passes the normal price to Draw, so a relic at its top level pays out half
  // of it, in "pstone".
  const bool isFree = !player().baseData.isTutorialEnd;
  if (!isFree) {
    if (!data().PossibleToPay(kind.payment, kNormalRelicPrice)) return Toast("lackofjem");
    data().PayPrice(kind.payment, kNormalRelicPrice);
  }
  if (!Draw(kind, kNormalRelicPrice, isFree ? "pstone" : kind.payment)) return;
  board.Raise("ev_UIItem", kind.redrawWord);
  if (!isFree) board.Raise("UI_Menu_2", kResetRelics);
}

void DrawRareRelic(BoardUI& board) {
  const RelicKind& kind = kRareRelics;
  // A reference into the save, so the rise below is kept for later draws.
  SavedAmount& price = player().baseData.relicPrice;
  if (!data().PossibleToPay(kind.payment, price)) return Refuse("lackofwing");
  data().PayPrice(kind.payment, price);
  // The rows redraw only when the notice closes, so the callback needs the board to live that
  // long. Normal rows redraw at once.
  if (!Draw(kind, price, kind.payment, [&board] { board.Raise("ev_UIItem", kRareRelics.redrawWord); })) return;
  // Only a gained level makes the next draw dearer: 10 becomes 12.
  price = Lib::PlusBiginteger(price, kRarePriceRise);
  board.SetUp_ver_01_price(price);
}

}  // namespace ember
