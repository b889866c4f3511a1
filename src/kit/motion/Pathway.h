#pragma once

#include "engine/scene/Component.h"

namespace ember::kit {

/// One point of a Pathway.
class Waypoint : public Component {
 public:
  Vec2 Point() const { return object().Position(); }
};

/// A path through the Waypoints of its children. It remembers nothing, so they may change at any time.
class Pathway : public Component {
 public:
  /// For a position between two waypoints, the one ahead. Null on an empty path.
  Waypoint* GetNearestWaypoint(Vec3 position) const;
  /// From a waypoint to the end; 0 for one that is not on the path.
  float GetPathDistance(const Waypoint& fromWaypoint) const;
  /// Null beyond the end, unless `loop`. These two count waypoints that are switched off.
  Waypoint* GetNextWaypoint(const Waypoint& currentWaypoint, bool loop) const {
    return Beside(currentWaypoint, 1, loop);
  }
  Waypoint* GetPreviousWaypoint(const Waypoint& currentWaypoint, bool loop) const {
    return Beside(currentWaypoint, -1, loop);
  }
  /// The point so far along the path (back, when negative), at most its end. `nextWaypoint` is the one that the
  /// position is heading for, before and after.
  Vec2 GetOffsetPosition(Waypoint*& nextWaypoint, Vec2 currentPosition, float offsetDistance) const;

 private:
  Waypoint* Beside(const Waypoint& waypoint, int step, bool loop) const;
};

}  // namespace ember::kit
