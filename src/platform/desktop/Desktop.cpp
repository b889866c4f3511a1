/*
 * Runs the game in a desktop window. Each turn of the loop takes the waiting events, pauses or
 * resumes the sound, and then either dozes while the game is away or steps, draws and presents a
 * frame. The engine's quit flag ends the loop, whether a window event or a signal has set it.
 */
#include "platform/desktop/Desktop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/MixerSpeaker.h"
#include "platform/desktop/Window.h"
#include "platform/desktop/WindowEvents.h"
#include "platform/desktop/launch/GameRun.h"
#include "platform/desktop/launch/QuitSignals.h"
#include "platform/desktop/render/Renderer.h"

namespace ember {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// How often a minimised game looks for a quit signal.
constexpr int kIdleWakeMilliseconds = 200;

class Desktop {
 public:
  explicit Desktop(GameRun& run) : run_(run) {}

  void Play(const std::string& scene) {
    // The speaker and the screen size are in place before the scene opens, so that it can use both
    // from its start.
    host().speaker = speaker_;
    FollowHost();
    scenes().Open(scene);
    while (!engine_.HasQuit()) {
      TakeEvents();
      speaker_->SetPaused(engine_.IsAway());
      if (engine_.HasQuit()) return;
      if (engine_.IsAway()) {
        // Given no event to fill, SDL leaves what it finds in the queue for TakeEvents. The
        // timeout is needed because a quit signal does not come through that queue.
        SDL_WaitEventTimeout(nullptr, kIdleWakeMilliseconds);
      } else {
        RunFrame();
        SleepUntilNextFrame();
      }
    }
  }

 private:
  void TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) events_.Handle(event, window_.SizeInPoints());
    if (QuitWasSignalled() && !engine_.HasQuit()) engine_.Quit();
  }

  void RunFrame() {
    const SteadyClock::time_point now = SteadyClock::now();
    run_.Step(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
    // Repeated after the step and before drawing, to follow a resized window and a changed wish to
    // keep the screen awake.
    FollowHost();
    Guarded([&] { renderer_.Draw(engine_.Draw()); });
    window_.Present();
  }

  void FollowHost() {
    host().screenPixels = FitScreenInto(window_.Size()).Bounds(kScreen).Size();
    host().keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  /// A display may refresh faster than the game wants, or not hold it back at all.
  void SleepUntilNextFrame() {
    const auto length = SteadyClock::duration(std::chrono::seconds(1)) / std::max(host().targetFrameRate, 1);
    // Deadlines advance by whole frame lengths, so small delays even out. After a long stall the
    // deadline is at most one length behind: at 50 frames a second that is 20 ms, and the game
    // does not rush through all the frames it missed.
    nextFrame_ = std::max(nextFrame_ + length, SteadyClock::now() - length);
    std::this_thread::sleep_until(nextFrame_);
  }

  GameRun& run_;
  // Members are built in the order of declaration: the renderer needs the window, and nextFrame_
  // copies lastFrame_.
  Engine& engine_ = run_.engine();
  Window window_;
  Renderer renderer_{window_, resources().atlas(), run_.font()};
  WindowEvents events_{engine_};
  std::shared_ptr<MixerSpeaker> speaker_ = std::make_shared<MixerSpeaker>();
  SteadyClock::time_point lastFrame_ = SteadyClock::now();
  SteadyClock::time_point nextFrame_ = lastFrame_;
};

}  // namespace

void PlayOnDesktop(const Options& options, const Action& install) {
  CatchQuitSignals();
  GameRun run(options, LocalServices::Mode::Desktop, install);
  // Comes after the GameRun, which is given `install`, as the scenes must be registered before one
  // can be looked up.
  GameRun::RequireScene(options.scene);
  Desktop(run).Play(options.scene);
}

}  // namespace ember
