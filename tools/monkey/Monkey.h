#pragma once

#include <map>
#include <set>

#include "engine/base/Chance.h"
#include "harness/Driver.h"
#include "monkey/Trail.h"
#include "monkey/Viewer.h"

namespace ember {

/// Does whatever a player, a phone or a network might, by its seed, and holds the game to its checks after each action.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed, Trail& trail) : driver_(driver), dice_(seed), trail_(trail) {}

  /// Ends by finding the way home. The first thing found wrong is an Error.
  void Play(int actions);

  /// How often each control has been picked, by its path.
  const std::map<std::string, int>& Picks() const { return picks_; }

 private:
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  static const Habit kHabits[];

  void Act();
  void Check();

  void TapControl();
  void TapInBurst();
  void TapAnywhere();
  void HoldControl();
  void DragAnywhere();
  void Scroll();
  void Merge();
  void BeGuided();
  void PressBack();
  void Glance();
  void Watch();
  void EnterDungeon();
  void SitOutDungeon();
  void Leave();
  void ChangeNetwork();
  void ChangeServices();
  void Publish();
  void Restart();
  void Kill();
  void GoHome();

  /// How likely a control is to be picked: the more, the less it has been.
  float Appeal(const std::string& path) const;
  /// The centre of a control in reach.
  Vec2 PickControl(std::string_view verb);
  /// Any of the controls in reach whose paths end so; false when there is none.
  bool TapOneOf(std::initializer_list<std::string_view> pathSuffixes);
  Vec2 PickPixel();
  /// Between the two, with every order of magnitude as likely as the next.
  double PickSeconds(float least, float most);
  bool OneIn(int times) { return dice_.Int(0, times) == 0; }

  Driver& driver_;
  Chance dice_;
  Trail& trail_;
  Viewer viewer_{kScreen.Size() * dice_.Float(0.5f, 1.7f)};
  std::map<std::string, int> picks_;
  /// At the last pick.
  std::set<std::string> inReach_;
};

}  // namespace ember
