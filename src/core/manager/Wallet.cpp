/*
 * Adds to and takes from the player's balances, which are numbers held as text. A payment key is
 * looked up in one table that ties it to a field of BaseData and to the notice check for that
 * field, and Change updates the one and then runs the other. Zerak stones are not in that table:
 * they live in a map of their own and can only be credited here.
 */
#include "core/manager/Wallet.h"

#include <algorithm>

#include "core/Hooks.h"
#include "core/lib/Lib.h"
#include "core/save/Player.h"

namespace ember {

namespace {

using Game = Hooks::Game;

constexpr std::string_view kMileagePercent = "10";
constexpr std::string_view kZerakStones[] = {"redstone", "bluestone", "yellowstone", "pinkstone", "purflestone"};

struct Currency {
  std::string_view key;
  SavedAmount BaseData::*balance;
  /// The notice check that follows every change, and what it is told.
  Hooks::TextAction Game::*check = nullptr;
  const char* changed = nullptr;
};

constexpr Currency kCurrencies[] = {
    {"gold", &BaseData::gold, &Game::checkGrowth, "gold"},
    {"jem", &BaseData::jem, &Game::checkGrowth, "jem"},
    {"dstone", &BaseData::d_Stone, &Game::checkGrowth, "dstone"},
    {"wing", &BaseData::wing, &Game::checkRelic, "zerakrelic"},
    {"soul", &BaseData::soul, &Game::checkDarkWorld, "soul"},
    {"pstone", &BaseData::p_Stone, &Game::checkGrowth, "pstone"},
    {"ticket", &BaseData::gachaTicket},
    {"mile", &BaseData::mile, &Game::checkStore, "mile"},
};

const Currency* FindCurrency(std::string_view key) {
  const Currency* found = std::ranges::find(kCurrencies, key, &Currency::key);
  return found == std::end(kCurrencies) ? nullptr : found;
}

template <class Operation>
void Change(BaseData& base, const Currency& currency, Operation operation, std::string_view amount) {
  base.*currency.balance = operation(base.*currency.balance, amount);
  // The ticket row has no check, and its null pointer must not be called.
  if (currency.check) (hooks().game.*currency.check)(currency.changed);
}

}  // namespace

bool Wallet::PossibleToPay(std::string_view payment, std::string_view val) const {
  const Currency* currency = FindCurrency(payment);
  // `->` binds tighter than `.*`, so the row's member pointer is fetched first and then applied to
  // baseData.
  return currency && Lib::CompareTwoFigures(record_.baseData.*currency->balance, val);
}

// `val` is a copy, since it may be the very balance that is paid from.
void Wallet::PayPrice(std::string_view payment, std::string val) {
  const Currency* currency = FindCurrency(payment);
  if (!currency) return;
  Change(record_.baseData, *currency, Lib::MinusBiginteger, val);
  if (currency->key != "jem") return;
  hooks().game.checkRelic("relic");
  // Paying 250 gems adds 25 to the mileage.
  GetMile(val);
}

void Wallet::PlusReward(std::string_view payment, std::string_view val) {
  // "mile" is turned away here, then matches no stone below, and so changes nothing.
  if (const Currency* currency = FindCurrency(payment); currency && payment != "mile") {
    Change(record_.baseData, *currency, Lib::PlusBiginteger, payment == "ticket" ? "1" : val);
    if (currency->key == "pstone") hooks().game.checkRelic("relic");
  } else if (std::ranges::count(kZerakStones, payment) > 0) {
    // SetZerak puts these same five names into a new record, and `at` relies on their being there.
    SavedAmount& stones = record_.Dic_ZerakStone.at(payment);
    stones = Lib::PlusBiginteger(stones, val);
    hooks().game.checkDarkWorld("zerakstone");
  }
}

void Wallet::GetMile(std::string_view payAmount) {
  // The lookup is dereferenced without a test, which holds as long as kCurrencies keeps its "mile"
  // row.
  Change(record_.baseData, *FindCurrency("mile"), Lib::PlusBiginteger,
         Lib::CalPercentageToValue(payAmount, kMileagePercent));
}

}  // namespace ember
