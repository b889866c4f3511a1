#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace ember {

/// Knows the running colliders, answers queries about them, and reports contacts after each fixed step's components.
class Physics {
 public:
  /// Bodies and triggers alike, in the order in which they were switched on.
  std::vector<Collider*> OverlapCircle(Vec2 centre, float radius) const;
  std::vector<Collider*> OverlapPoint(Vec2 point) const { return OverlapCircle(point, 0); }

  /// Each trigger hears of those that left, and then of those that it touches, the nearest first.
  void Step() {
    if (!colliders_.empty()) ReportContacts();
  }

 private:
  friend class Collider;

  struct Body {
    Collider* collider;
    Shape shape;
  };
  struct Report {
    Collider* trigger;
    int switchOffs;
    Collider* body;
    void (ContactListener::*hook)(Collider&);
  };

  void Add(Collider& collider) { colliders_.push_back(&collider); }
  void Remove(Collider& collider) { std::erase(colliders_, &collider); }
  void ReportContacts();
  void Sense(Collider& trigger);
  static void Deliver(const Report& report);

  // Plain pointers will do: a collider is switched off before it is destroyed, which is never inside a step.
  std::vector<Collider*> colliders_;
  std::vector<Body> bodies_;
  std::vector<Report> reports_;
};

Physics& physics();

}  // namespace ember
