#pragma once

#include "bot/Chore.h"

namespace ember {

/// Enters every dungeon that is ready. A level that was lost is tried again once the squad has grown.
class Raider : public Chore {
 public:
  explicit Raider(Navigator& navigator) : Chore(navigator, "the dungeons", 20) {}

  /// The highest prison floor that has been won.
  int WonFloor() const { return wonFloor_; }

 private:
  struct Attempt {
    int level = -1;
    int bestStage = 0;
    double time = 0;

    bool IsWorthIt(int wanted) const;
    static Attempt At(int level);
  };

  void Tend() override;
  // Each answers whether it has started a fight.
  bool EnterAmbush();
  bool EnterPrison();
  bool SpendTry(const std::string& dungeon, int opensAt, const int& tries);
  bool EnterDragon();
  void SkipWonAmbushes();

  Attempt ambush_, prison_, dragon_;
  int wonFloor_ = 0;
  /// The floor that was last entered; the cool-down starts only if it is won.
  int enteredFloor_ = 0;
};

}  // namespace ember
