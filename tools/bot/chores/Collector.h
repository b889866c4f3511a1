#pragma once

#include "bot/Chore.h"

namespace ember {

/// Claims what is offered: gifts, mail, roll call, quests, the store's free goods and its reward tracks.
class Collector : public Chore {
 public:
  explicit Collector(Navigator& navigator) : Chore(navigator, "the claims", 180) {}

 private:
  void Tend() override;
  void ClaimGifts();
  void ClaimRollCall();
  void ClaimQuests(const std::string& list);
  void ClaimFreeGoods();
  void ClaimTracks();
  /// Taps `button` in every row of the list that offers it.
  void TapInRows(const std::string& list, const std::string& button);
};

}  // namespace ember
