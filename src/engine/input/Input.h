#pragma once

#include <array>
#include <vector>

#include "engine/input/Touch.h"

namespace ember {

enum class Key { Space, Escape, Home, Menu };

/// Pointer and keys. The program reports what happens, and the game gets it at the start of the next frame.
class Input {
 public:
  // For the program; positions are screen pixels.
  void Press(Vec2 at) { queue_.push_back({Kind::Press, at}); }
  void Move(Vec2 to) { queue_.push_back({Kind::Move, to}); }
  void Release() { queue_.push_back({Kind::Release}); }
  /// A positive number of notches moves a list towards its start.
  void Wheel(Vec2 at, float notches) { queue_.push_back({Kind::Wheel, at, notches}); }
  void SetKey(Key key, bool isDown);

  // For the game.
  /// Where the pointer was last, held inside the picture.
  Vec2 Pointer() const { return pointer_; }
  bool IsPointerDown() const { return isPointerDown_; }
  /// A key that went down and up between two frames counts as held for one.
  bool IsHeld(Key key) const { return keys_[static_cast<int>(key)].isHeld; }

  void Step();
  /// Lets go of everything, without a click.
  void Cancel();

 private:
  enum class Kind { Press, Move, Release, Wheel };
  struct Event {
    Kind kind;
    Vec2 at{0, 0};
    float notches = 0;
  };
  struct KeyState {
    bool isDown = false, wentDown = false, isHeld = false;
  };

  void Deliver(const Event& event);
  void LetGo(bool mayClick);

  std::vector<Event> queue_;
  std::array<KeyState, 4> keys_;
  Touch touch_;
  Vec2 pointer_{0, 0};
  bool isPointerDown_ = false;
};

Input& input();

}  // namespace ember
