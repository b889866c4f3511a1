#pragma once

#include "bot/Chore.h"

namespace ember {

/// Sends the diggers down every open mine.
class Miner : public Chore {
 public:
  explicit Miner(Navigator& navigator) : Chore(navigator, "the mines", 30) {}

 private:
  void Tend() override;
};

}  // namespace ember
