#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/lib/SingleTon.h"

namespace ember {

class TutoContents;
class TutorialPointer;

/// Leads a new player through the main scene: lines in the text box, then the ring on one target after another.
///
/// A screen asks `Allows(target)` before a guided action and reports `Complete(target)` after it. A target is named
/// for what the player taps: the enchant panel completes "growth", the army panel "dark" and "rulletx", the normal
/// relic panel "relic", and closing a new-item notice "blank".
class TutorialCon : public SingleTon<TutorialCon> {
 public:
  /// The target without a ring: it waits for the notice of a new sword or relic to come and go.
  static constexpr std::string_view kBlank = "blank";

  Ref<TutoContents> tutoCont;
  Ref<TutorialPointer> pointer;
  /// The current target; it keeps its last value while lines are shown.
  std::string curState;

  static bool HasEnded();
  static bool HasMerged();
  /// A target is waited for, and no lines are shown.
  bool IsPointing() const { return isPointing_; }
  /// The tutorial runs, and this is its target.
  bool IsAt(std::string_view target) const { return !HasEnded() && curState == target; }
  /// The tutorial is over, or this is its target.
  bool Allows(std::string_view target) const { return HasEnded() || curState == target; }
  /// Moves on if the tutorial is waiting for this target; safe to call at any time.
  void Complete(std::string_view target);

  /// Moves on from whatever target is waited for. While lines are shown, none is.
  void EndArrow();
  /// The text box has shown its last line.
  void EndSeq_2();
  /// Ends the tutorial at once, with the lines of the current step.
  void SetUp();

 private:
  void OnFirstFrame() override;

  void ShowStep();
  void SetUpArrow();
  void MoveArrow();
  void SetPositionOfArrow(const std::string& curStr);
  void PassClosedNotice();
  void HideArrow();
  void Finish();

  int index_ = 0;
  int arrowIndex_ = 0;
  std::vector<std::string> arrowArr_;
  bool isPointing_ = false;
};

TutorialCon& tutorial();

}  // namespace ember
