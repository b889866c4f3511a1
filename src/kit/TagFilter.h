#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"

namespace ember::kit {

/// For components that act only on objects with certain tags.
class TagFilter {
 public:
  /// Empty to let everything through.
  std::vector<std::string> tags;

  bool IsTagAllowed(const std::string& tag) const { return tags.empty() || std::ranges::count(tags, tag) > 0; }

 protected:
  /// The T on a collider's own object, if its tag is allowed.
  template <class T>
  T* Allowed(const Collider& collider) const {
    return IsTagAllowed(collider.object().tag) ? collider.object().Find<T>() : nullptr;
  }
  /// One for each such collider in a circle.
  template <class T>
  std::vector<T*> AllowedAround(const Object& centre, float radius) const {
    std::vector<T*> all;
    for (const Collider* collider : physics().OverlapCircle(centre.Position(), radius)) {
      if (T* found = Allowed<T>(*collider)) all.push_back(found);
    }
    return all;
  }
};

}  // namespace ember::kit
