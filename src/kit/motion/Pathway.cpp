/*
 * Reads the path afresh from the children at each call, and measures it as straight legs from one
 * waypoint to the next.
 */
#include "kit/motion/Pathway.h"

#include <algorithm>
#include <cmath>

namespace ember::kit {

Waypoint* Pathway::GetNearestWaypoint(Vec3 position) const {
  const std::vector<Waypoint*> waypoints = object().FindAllInChildren<Waypoint>();
  if (waypoints.empty()) return nullptr;
  const auto distanceTo = [&](const Waypoint* point) { return glm::distance(position, point->object().Position()); };
  Waypoint* nearest = std::ranges::min(waypoints, {}, distanceTo);
  // Moves on while the way through `nearest` is longer than heading straight for the next. With
  // waypoints at 0 and 10 and a position at 4, the nearest is 0, but 10 is more than 0 + 6, so the
  // one at 10 is taken.
  while (Waypoint* next = GetNextWaypoint(*nearest, false)) {
    if (GetPathDistance(*nearest) <= GetPathDistance(*next) + distanceTo(next)) break;
    nearest = next;
  }
  return nearest;
}

float Pathway::GetPathDistance(const Waypoint& fromWaypoint) const {
  float distance = 0;
  // Stays null until fromWaypoint is met, so the legs before it add nothing.
  const Waypoint* last = nullptr;
  for (const Waypoint* waypoint : object().FindAllInChildren<Waypoint>()) {
    if (last) distance += glm::distance(last->Point(), waypoint->Point());
    if (last || waypoint == &fromWaypoint) last = waypoint;
  }
  return distance;
}

Vec2 Pathway::GetOffsetPosition(Waypoint*& nextWaypoint, Vec2 currentPosition, float offsetDistance) const {
  const bool isForward = offsetDistance >= 0;
  float left = std::abs(offsetDistance);
  // With waypoints at 0, 10 and 15, going 8 on from 4 uses up 6 to reach 10 and ends at 12,
  // heading for 15. Going 3 back from 12 ends at 9, heading for 10.
  Waypoint* ahead = isForward ? nextWaypoint : GetPreviousWaypoint(*nextWaypoint, false);
  for (; ahead; ahead = Beside(*ahead, isForward ? 1 : -1, false)) {
    if (isForward) nextWaypoint = ahead;
    const float leg = glm::distance(currentPosition, ahead->Point());
    if (left <= leg) return MoveTowards(currentPosition, ahead->Point(), left);
    left -= leg;
    currentPosition = ahead->Point();
    nextWaypoint = ahead;
  }
  return currentPosition;
}

Waypoint* Pathway::Beside(const Waypoint& waypoint, int step, bool loop) const {
  const int count = object().ChildCount();
  for (int i = 0; i < count; ++i) {
    if (&object().Child(i) != &waypoint.object()) continue;
    // Adding `count` keeps the sum from going negative: one back from the first of 3 gives (0 - 1
    // + 3) % 3 = 2.
    const int index = loop ? (i + step + count) % count : i + step;
    return index >= 0 && index < count ? object().Child(index).Find<Waypoint>() : nullptr;
  }
  return nullptr;
}

}  // namespace ember::kit
