#pragma once

#include "engine/scene/Object.h"

namespace ember::kit {

/// A template with the name that its copies get. It may be empty.
struct Prefab {
  std::string name;
  Template build;

  explicit operator bool() const { return build != nullptr; }

  Object& MakeIn(Object& parent) const { return parent.AddChild(name, build); }
  /// At the top of the scene, with the position and rotation of `spot`.
  Object& MakeAt(const Object& spot) const;

  /// A copy that is destroyed after a while; nothing when the prefab is empty.
  void ShowIn(Object& parent, float seconds) const;
  void ShowAt(const Object& spot, float seconds) const;
};

}  // namespace ember::kit
