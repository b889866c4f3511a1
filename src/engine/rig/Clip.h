#pragma once

#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/rig/Track.h"

namespace ember {

/// A picture where a pose puts it, in the rig's pixels.
struct PosedPicture {
  const Picture* picture;
  Affine transform;
  Color color;
  Blend blend;
};

/// One motion of a rig in one look and skin, with every name resolved: it gives the pose at any time.
struct Clip {
  /// A bone or a slot.
  struct Part {
    Joint rest;
    std::vector<Track> tracks;
    /// An earlier bone; the root has none.
    int parent = -1;

    Joint At(float time) const;
  };

  /// One showing of a slot.
  struct Copy {
    Affine offset;
    float delay = 0;
  };

  struct Slot : Part {
    Blend blend = Blend::Normal;
    std::vector<Copy> copies{Copy{}};
    bool wraps = false;
  };

  /// What is left of the pose in which the clip before was broken off.
  struct Fade {
    const Clip* from;
    float time;
    float weight;
  };

  /// Back to front, without what cannot be seen.
  std::vector<PosedPicture> Pose(float time, const Fade& fade = {}) const;

  float length = 0;
  float scale = 1;
  std::vector<Part> bones;
  /// How many of the bones are the rig's own, and so the same in every clip of this look and skin.
  std::size_t sharedBones = 0;
  std::vector<Slot> slots;
};

/// The upright box around all the ink of a pose.
Rect BoundsOf(const std::vector<PosedPicture>& pose);

}  // namespace ember
