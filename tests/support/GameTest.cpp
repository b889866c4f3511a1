/*
 * Runs a complete game for a test and gives it taps, waits and readings of the screen. A test sets
 * its options and the prepare hook first; Start then builds the driver, which everything else goes
 * through. A running game is always stopped before another is started, and stopping it checks its
 * error lines. Readings come from the current screen, so a test has to wait for changes itself.
 */
#include "support/GameTest.h"

#include "core/DataManager.h"
#include "engine/draw/Placement.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "harness/SampleSaves.h"
#include "harness/TapOn.h"
#include "platform/desktop/launch/Device.h"

namespace ember {
namespace {

/// Long enough for the network time and the cloud's first answers, and for a scene's opening tweens.
constexpr double kSettleSeconds = 1;
// A limit rather than a fixed wait: EnterMainScene goes on as soon as the scene is active.
constexpr double kLongestLoad = 10;

}  // namespace

// The data path is taken from temp, so temp must be declared before options in the class. The
// fixed seed keeps runs alike unless a test sets its own.
GameTest::GameTest() : options{.dataDir = temp.Path() + "/data", .assetDir = AssetDirBesideProgram(), .seed = 1} {}

void GameTest::TearDown() {
  if (driver_) driver_->Quit();
  Stop();
}

void GameTest::Stop() {
  if (!driver_) return;
  // An expectation rather than an assertion, so the driver is released even when errors turn up.
  EXPECT_THAT(driver_->Close(), testing::IsEmpty()) << "unexpected error lines";
  driver_.reset();
}

void GameTest::Start() {
  Stop();
  driver_.emplace(options, prepare);
  Settle();
}

void GameTest::Settle() { Wait(kSettleSeconds); }

void GameTest::StartFrom(const Edit& edit) {
  // The old game is closed before its save is replaced, so the two do not meet in one data folder.
  Stop();
  WriteSampleSave(options, edit);
  Start();
}

void GameTest::EnterMainScene(const Edit& edit) {
  // Without an edit a running game is kept, so a test can call Restart and come back to its own
  // progress. An edit always starts over from a sample save.
  if (!driver_ || edit) StartFrom(edit);
  // Has to be cleared before StartData, which would otherwise lead to the prologue and let the
  // wait below run out.
  Record().baseData.isPrologue = false;
  data().StartData();
  if (!WaitUntil([] { return scenes().ActiveName() == "mainSc"; }, kLongestLoad)) {
    throw Error("the main scene did not open");
  }
  driver().Step();
}

void GameTest::Restart(double secondsClosed) {
  driver().Restart(secondsClosed);
  Settle();
}

Driver& GameTest::driver() {
  if (!driver_) throw Error("the game has not been started");
  return *driver_;
}

bool GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  return driver().WaitUntil(condition, seconds);
}

// The ember:: is needed because the member's name hides the free function of the same name.
void GameTest::TapOn(std::string_view pathSuffix, std::optional<int> nth) { ember::TapOn(driver(), pathSuffix, nth); }

void GameTest::TapOn(Control& control) { ember::TapOn(driver(), control); }

testing::AssertionResult GameTest::Shows(std::string_view text) {
  const Screen screen = driver().Screen();
  if (screen.Shows(text)) return testing::AssertionSuccess();
  // Lists the labels that are there, so a failed check tells what the screen showed instead.
  testing::AssertionResult failure = testing::AssertionFailure() << "the screen shows only:";
  for (const Screen::SeenLabel& label : screen.labels) failure << " \"" << label.text << "\"";
  return failure;
}

std::string GameTest::TextOf(std::string_view pathSuffix) {
  const Screen screen = driver().Screen();
  if (const Screen::SeenLabel* label = screen.LabelAt(pathSuffix)) return label->text;
  throw Error("no label on the screen has a path that ends in " + std::string(pathSuffix));
}

std::vector<std::pair<std::string, float>> GameTest::LabelsIn(std::string_view folder) {
  // The slashes on both sides match whole path parts only: "cell" does not find labels under
  // "cells".
  const std::string part = "/" + std::string(folder) + "/";
  std::vector<std::pair<std::string, float>> labels;
  for (const Screen::SeenLabel& label : driver().Screen().labels) {
    if (label.path.find(part) != std::string::npos) labels.emplace_back(label.text, label.rect.y);
  }
  return labels;
}

bool GameTest::LooksDisabled(std::string_view pathSuffix) {
  const std::vector<Placed<Control>> controls = PlaceControls();
  // Goes backwards, so of several matching buttons the one placed last decides. A missing button
  // throws, so it cannot pass for an enabled one.
  for (auto placed = controls.rbegin(); placed != controls.rend(); ++placed) {
    const auto* button = dynamic_cast<const Button*>(placed->component);
    if (button && PathEndsWith(button->object().Path(), pathSuffix)) {
      return button->GetState() == Button::State::Disabled;
    }
  }
  throw Error("no button on the screen has a path that ends in " + std::string(pathSuffix));
}

}  // namespace ember
