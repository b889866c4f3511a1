#pragma once

#include "bot/Chore.h"
#include "bot/Wishes.h"

namespace ember {

class Raider;

/// Spends each currency on whatever is worth most for its price, and saves up when that is too dear.
class Shopper : public Chore {
 public:
  Shopper(Navigator& navigator, const Raider& raider) : Chore(navigator, "the shopping", 30), raider_(raider) {}

 private:
  void Tend() override;
  void Buy(const Wish& wish);

  const Raider& raider_;
  std::string currency_;
};

}  // namespace ember
