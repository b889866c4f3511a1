#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// A region of the world: an upright box, grown on all sides by a radius. A circle has no box, and a point neither.
struct Shape {
  Vec2 centre{0, 0};
  Vec2 halfSize{0, 0};
  float radius = 0;

  bool Touches(const Shape& other) const;
};

/// Gives its object a shape, which moves and scales with it but does not turn. Nothing is pushed apart.
class Collider : public Component {
 public:
  /// A trigger senses the bodies that it touches, and tells the ContactListeners of its own object.
  enum class Kind { Body, Trigger };

  Collider(Kind colliderKind, float circleRadius) : kind(colliderKind), radius(circleRadius) {}
  Collider(Kind colliderKind, Vec2 boxSize) : kind(colliderKind), size(boxSize) {}

  const Kind kind;
  float radius = 0;
  Vec2 size{0, 0};

  Shape WorldShape() const;

 private:
  friend class Physics;

  void OnSwitchOn() override;
  void OnSwitchOff() override;

  std::vector<Ref<Collider>> touched_;
  int switchOffs_ = 0;
};

/// For a component on the object of a trigger. It is told while it runs.
class ContactListener {
 public:
  virtual void OnContactEnter(Collider& /*other*/) {}
  /// At every later fixed step of the contact.
  virtual void OnContactStay(Collider& /*other*/) {}
  /// Also for a body that was switched off, but not for one that is destroyed. A trigger that is switched off forgets
  /// its contacts without a word, and so meets them anew.
  virtual void OnContactExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace ember
