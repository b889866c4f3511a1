#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/Player.h"
#include "harness/Driver.h"
#include "support/TempDir.h"

namespace ember {

/// The whole game on a data directory of its own. The test fails on any error line that it has not taken. A step that
/// cannot be done throws, which ends the test with the reason.
class GameTest : public testing::Test {
 protected:
  using Edit = std::function<void(Player&)>;

  GameTest();
  void TearDown() override;

  /// Launches on whatever the data directory holds, at first a new game, and waits for the start scene to settle.
  void Start();
  /// Launches from a save file: a new game past its prologue and tutorial, as `edit` (which may read tables) leaves it.
  void StartFrom(const Edit& edit);
  /// Goes from the start scene to the main scene. When nothing runs yet, `StartFrom(edit)` comes first.
  void EnterMainScene(const Edit& edit = {});
  /// Quits, launches again and waits for the start scene to settle.
  void Restart(double secondsClosed = 0);

  Driver& driver();
  Player& Record() { return driver().Record(); }
  void Wait(double seconds) { driver().Wait(seconds); }
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);
  /// A real tap, after dragging the control's list if need be; see harness/TapOn.h.
  void TapOn(std::string_view pathSuffix, std::optional<int> nth = {});
  void TapOn(Control& control);
  /// Whether a label on the screen contains the text; a failure lists those that are there.
  testing::AssertionResult Shows(std::string_view text);
  /// Of the frontmost label on the screen whose path ends so.
  std::string TextOf(std::string_view pathSuffix);
  /// The text and the height of each label on the screen whose path runs through `folder`: where a list's rows stand.
  std::vector<std::pair<std::string, float>> LabelsIn(std::string_view folder);
  /// Whether the frontmost button on the screen whose path ends so looks disabled, be it pressable or not.
  bool LooksDisabled(std::string_view pathSuffix);
  std::vector<std::string> TakeErrors() { return driver().TakeErrors(); }

  TempDir temp;
  /// For the next launch, as is `prepare`: see Driver.
  Options options;
  std::function<void(Driver&)> prepare;

 private:
  void Settle();
  void Stop();

  std::optional<Driver> driver_;
};

}  // namespace ember
