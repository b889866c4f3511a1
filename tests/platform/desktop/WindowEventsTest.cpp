/*
 * Feeds hand-made SDL events to WindowEvents and checks what reaches the engine: focus, pause and
 * quit callbacks on a component, and the pointer in picture coordinates. Window events are
 * answered within Handle, while the pointer is looked at after a frame has run.
 */
#include "platform/desktop/WindowEvents.h"

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

/// Half the picture's size, with bars of 320 at the sides.
constexpr Vec2 kWindowSize{1000, 640};

// Writes each callback down as a word, so that one string shows both which calls came and their
// order.
class Listener : public Component {
 public:
  std::string heard;

 private:
  void OnFocus(bool hasFocus) override { heard += hasFocus ? "focus " : "blur "; }
  void OnPause(bool isPaused) override { heard += isPaused ? "pause " : "resume "; }
  void OnQuit() override { heard += "quit "; }
};

SDL_Event WindowChange(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }
SDL_Event Press(Uint8 button, int x, int y) {
  return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = x, .y = y}};
}

using WindowEventsTest = EngineTest;

TEST_F(WindowEventsTest, TheWindowComesAndGoesAsAnAppDoes) {
  // The steps build on each other. Losing focus alone is told as leaving and coming back at once,
  // minimizing lasts until the window is maximized, and nothing is told twice or after quitting.
  const std::pair<SDL_Event, std::string> story[] = {
      {WindowChange(SDL_WINDOWEVENT_FOCUS_LOST), "blur pause resume focus "},
      {WindowChange(SDL_WINDOWEVENT_RESTORED), ""},
      {WindowChange(SDL_WINDOWEVENT_MINIMIZED), "blur pause "},
      {WindowChange(SDL_WINDOWEVENT_FOCUS_LOST), ""},
      {WindowChange(SDL_WINDOWEVENT_MAXIMIZED), "resume focus "},
      {{.type = SDL_QUIT}, "blur pause quit "},
      {WindowChange(SDL_WINDOWEVENT_RESTORED), ""},
  };
  auto& listener = Spawn<Listener>();
  WindowEvents events(*engine);
  for (const auto& [event, told] : story) {
    events.Handle(event, kWindowSize);
    // Taking the words out leaves the listener empty, so each event is compared by itself.
    EXPECT_EQ(std::exchange(listener.heard, {}), told);
  }
}

TEST_F(WindowEventsTest, OnlyTheLeftButtonInsideThePictureTouches) {
  WindowEvents events(*engine);
  // The first press is inside the picture with the wrong button. The second has the right button
  // but falls on the left bar, which ends at x = 320.
  for (const SDL_Event& press : {Press(SDL_BUTTON_RIGHT, 500, 100), Press(SDL_BUTTON_LEFT, 300, 100)}) {
    events.Handle(press, kWindowSize);
    Frames();
    EXPECT_FALSE(input().IsPointerDown());
  }
  events.Handle(Press(SDL_BUTTON_LEFT, 330, 100), kWindowSize);
  Frames();
  EXPECT_TRUE(input().IsPointerDown());
  // The bar is taken off and the half size undone: (330 - 320) * 2 = 20 and 100 * 2 = 200.
  EXPECT_EQ(input().Pointer(), Vec2(20, 200));
}

}  // namespace
}  // namespace ember
