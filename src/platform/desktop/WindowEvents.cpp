/*
 * Turns SDL events into calls on the engine and its input. Handle tests in a fixed order: nothing
 * passes once the engine has quit, quitting and window changes are heard even while it is away,
 * and keys and mouse only while it is not. Mouse positions go through the inverse of the map that
 * fits the screen into the window, so the input gets screen coordinates.
 */
#include "platform/desktop/WindowEvents.h"

#include "engine/input/Input.h"
#include "platform/desktop/render/Renderer.h"

namespace ember {
namespace {

void HandleKey(const SDL_KeyboardEvent& event) {
  // A held key sends repeats, which would look like fresh presses.
  if (event.repeat) return;
  const bool isDown = event.type == SDL_KEYDOWN;
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input().SetKey(Key::Escape, isDown);
  if (key == SDLK_SPACE) input().SetKey(Key::Space, isDown);
}

}  // namespace

void WindowEvents::Handle(const SDL_Event& event, Vec2 windowSize) {
  if (engine_.HasQuit()) return;
  if (event.type == SDL_QUIT) return engine_.Quit();
  if (event.type == SDL_WINDOWEVENT) return HandleWindow(event.window.event);
  if (engine_.IsAway()) return;
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) return HandleKey(event.key);
  HandleMouse(event, FitScreenInto(windowSize).Inverse());
}

void WindowEvents::HandleWindow(int change) {
  const bool isBack = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
  if (engine_.IsAway()) {
    if (isBack) engine_.Return();
  } else if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_FOCUS_LOST) {
    // Forgets the press, so that a button let go after this sends no Release.
    isPressed_ = false;
    engine_.Leave();
    // A window that can still be seen saves and plays on.
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) engine_.Return();
  }
}

void WindowEvents::HandleMouse(const SDL_Event& event, const Affine& toScreen) {
  if (event.type == SDL_MOUSEMOTION) {
    input().Move(toScreen * Vec2(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    input().Wheel(toScreen * Vec2(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
  } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 at = toScreen * Vec2(event.button.x, event.button.y);
    // A press in the bars beside the picture is dropped, and its release with it.
    isPressed_ = kScreen.Contains(at);
    if (isPressed_) input().Press(at);
  } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && isPressed_) {
    isPressed_ = false;
    input().Release();
  }
}

}  // namespace ember
