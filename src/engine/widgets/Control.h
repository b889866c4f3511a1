#pragma once

#include "engine/scene/Component.h"

namespace ember {

/// A box about its object's origin that takes touches: a widget's collider and its press listener. One without
/// handlers is a cover; a disabled one lets touches through.
class Control : public Component {
 public:
  explicit Control(Vec2 boxSize = {0, 0}) : size(boxSize) {}

  Vec2 size;
  /// True at the press, false at the release. The release comes even if the control was switched off meanwhile.
  std::function<void(bool isDown)> onPress;
  /// Released over the control that was pressed, without having scrolled a list.
  Action onClick;
  /// A drag that starts here, or on a control below this object, scrolls the list around it.
  bool scrollsList = true;

  Rect Box() const { return Rect::Around({0, 0}, size); }
  /// Whether a touch does anything but stop here.
  virtual bool Answers() const { return onPress || onClick; }

 protected:
  friend class Touch;

  /// The pointer holds the control, or no longer does.
  virtual void OnHold(bool /*isHeld*/) {}
  /// At the press and at every move while held; in screen pixels.
  virtual void OnPointer(Vec2 /*pixel*/) {}
};

}  // namespace ember
