#pragma once

#include <string>
#include <string_view>

namespace ember {

struct Player;

/// Pays and credits by payment key: "gold", "jem", "dstone", "wing", "soul", "pstone", "ticket", "mile" and the five
/// zerak stones. Each change has the notice marks that depend on it tested again; an unknown key changes nothing.
class Wallet {
 public:
  explicit Wallet(Player& record) : record_(record) {}

  /// Always false for a zerak stone, which its rows take for themselves.
  bool PossibleToPay(std::string_view payment, std::string_view val) const;
  /// Does not test first: paying too much leaves "0". Gems earn mileage.
  void PayPrice(std::string_view payment, std::string val);
  /// A "ticket" credit is one ticket whatever `val` is, and "mile" cannot be credited.
  void PlusReward(std::string_view payment, std::string_view val);
  /// A tenth of the gems paid.
  void GetMile(std::string_view payAmount);

 private:
  Player& record_;
};

}  // namespace ember
