/*
 * Holds pointer events and key changes until the game's next step. Step first settles the keys,
 * then passes queued events through Deliver to the touch, and leaves the rest for later steps
 * after a press or a release.
 */
#include "engine/input/Input.h"

#include <glm/common.hpp>

namespace ember {

void Input::SetKey(Key key, bool isDown) {
  KeyState& state = keys_[static_cast<int>(key)];
  state.isDown = isDown;
  state.wentDown |= isDown;
}

void Input::Step() {
  // The exchange stands first so that it always runs. Behind the test of isDown it would be
  // skipped for a key still down, and the key would count as held for a step too long.
  for (KeyState& key : keys_) key.isHeld = std::exchange(key.wentDown, false) || key.isDown;
  // A press or a release ends the frame's input, so that the game sees even the quickest tap or flick in steps.
  bool hasMoved = false;
  while (!queue_.empty()) {
    const Event event = queue_.front();
    // The release stays queued, so a press, a move and a release that arrive together take three
    // steps.
    if (event.kind == Kind::Release && hasMoved) return;
    queue_.erase(queue_.begin());
    Deliver(event);
    if (event.kind == Kind::Press || event.kind == Kind::Release) return;
    hasMoved |= event.kind == Kind::Move && isPointerDown_;
  }
}

void Input::Deliver(const Event& event) {
  if (event.kind == Kind::Release) return LetGo(true);
  if (event.kind == Kind::Wheel) return Touch::Wheel(event.at, event.notches);
  // A second press without a release ends the first touch, and does not click.
  if (event.kind == Kind::Press) LetGo(false);
  pointer_ = glm::clamp(event.at, Vec2(0, 0), kScreen.Size());
  if (event.kind == Kind::Move) return touch_.Move(pointer_);
  // A press outside the picture still moves the pointer to the nearest edge, but starts no touch.
  if (!kScreen.Contains(event.at)) return;
  isPointerDown_ = true;
  touch_.Press(pointer_);
}

void Input::LetGo(bool mayClick) {
  if (std::exchange(isPointerDown_, false)) touch_.Release(pointer_, mayClick);
}

void Input::Cancel() {
  queue_.clear();
  keys_ = {};
  LetGo(false);
}

}  // namespace ember
