#include "bot/chores/Shopper.h"

#include <map>
#include <optional>

#include "bot/chores/Raider.h"

namespace ember {
namespace {

/// The forge must not stand still for longer.
constexpr double kLongestRound = 30;

/// Of the best buys that can be paid, one of the currency that was spent last, which keeps the menus from flicking.
std::optional<Wish> NextBuy(const std::vector<Wish>& wishes, const std::string& lastCurrency) {
  std::map<std::string, const Wish*> best;
  for (const Wish& wish : wishes) {
    const Wish*& rival = best[wish.currency];
    if (!rival || wish.worth * rival->price > rival->worth * wish.price) rival = &wish;
  }
  std::erase_if(best, [](const auto& entry) { return !CanAfford(*entry.second); });
  if (best.empty()) return std::nullopt;
  const auto same = best.lower_bound(lastCurrency);
  return *(same == best.end() ? best.begin() : same)->second;
}

}  // namespace

void Shopper::Tend() {
  for (const double end = PlayTime() + kLongestRound; PlayTime() < end;) {
    const std::optional<Wish> wish = NextBuy(ListWishes(raider_.WonFloor()), currency_);
    if (!wish) return;
    currency_ = wish->currency;
    Buy(*wish);
  }
}

void Shopper::Buy(const Wish& wish) {
  way.Open(wish.place);
  if (wish.steps == Wish::Steps::Draw) return way.Draw(wish.control);
  const std::string path = "menu/contents/" + wish.control;
  wish.steps == Wish::Steps::Tap ? way.Tap(path) : way.TapAndAgree(path);
}

}  // namespace ember
