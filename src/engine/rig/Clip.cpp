/*
 * Computes which pictures a clip shows at a given time, and where. PoseBones places the bones,
 * each on its parent, and mixes in the clip that is being faded from. Pose then hangs the slots
 * and their copies on those bones, and BoundsOf measures the outcome. The clip itself is not
 * changed, so any time can be asked for in any order.
 */
#include "engine/rig/Clip.h"

#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/draw/Atlas.h"

namespace ember {
namespace {

struct PosedBone {
  Affine transform;
  Color color;
};

void MixIn(Joint& joint, const Joint& other, float weight) {
  constexpr float kFullTurn = 360;
  joint.at = Lerp(joint.at, other.at, weight);
  // The remainder picks the shorter way round. From 350 to 10 degrees the difference of -340
  // becomes 20, so half the weight gives 360 and not 180.
  joint.rot += std::remainder(other.rot - joint.rot, kFullTurn) * weight;
  joint.scale = Lerp(joint.scale, other.scale, weight);
}

std::vector<PosedBone> PoseBones(const Clip& clip, float time, const Clip::Fade& fade) {
  const PosedBone base{Affine::Of({0, 0}, 0, Vec2(clip.scale))};
  std::vector<PosedBone> posed;
  posed.reserve(clip.bones.size());
  for (const Clip::Part& bone : clip.bones) {
    Joint joint = bone.At(time);
    // The number of bones posed so far is the index of this one. Only the first sharedBones have a
    // partner in the other clip, and a weight of 1 shows that partner's position, turn and scale.
    if (fade.from && posed.size() < fade.from->sharedBones) {
      MixIn(joint, fade.from->bones[posed.size()].At(fade.time), fade.weight);
    }
    // A parent must come before its children in the list, as its pose is read here.
    const PosedBone parent = bone.parent < 0 ? base : posed[bone.parent];
    posed.push_back({parent.transform * Affine::Of(joint.at, joint.rot, joint.scale), parent.color * joint.color});
  }
  return posed;
}

}  // namespace

Joint Clip::Part::At(float time) const {
  Joint joint = rest;
  // Tracks change a copy of the rest joint, so whatever no track touches keeps its rest value.
  for (const Track& track : tracks) track.Apply(joint, time);
  return joint;
}

std::vector<PosedPicture> Clip::Pose(float time, const Fade& fade) const {
  const std::vector<PosedBone> posedBones = PoseBones(*this, time, fade);
  std::vector<PosedPicture> pose;
  pose.reserve(slots.size());
  for (const Slot& slot : slots) {
    const PosedBone& parent = posedBones[slot.parent];
    for (const Copy& copy : slot.copies) {
      const float late = time - copy.delay;
      // A delayed copy stays hidden until its delay is over, unless the slot wraps.
      if (late < 0 && copy.delay > 0 && !slot.wraps) continue;
      // Rounding down also brings times before the start into the clip: with length 2, -0.5
      // becomes 1.5.
      const Joint joint = slot.At(slot.wraps ? late - std::floor(late / length) * length : late);
      const Color color = parent.color * joint.color;
      if (!joint.picture || joint.picture->inkWidth <= 0 || color.a <= 0) continue;
      const Affine local = Affine::Of(joint.at, joint.rot, joint.scale);
      // Read from the right: the slot's own joint, then the copy's offset, then the bone.
      pose.push_back({joint.picture, parent.transform * copy.offset * local, color, slot.blend});
    }
  }
  return pose;
}

Rect BoundsOf(const std::vector<PosedPicture>& pose) {
  // Without this, the extreme starting values below would come out as a box.
  if (pose.empty()) return {};
  Vec2 least(std::numeric_limits<float>::max()), most = -least;
  for (const auto& [picture, transform, color, blend] : pose) {
    const Rect box = transform.Bounds({picture->inkLeft, picture->inkTop, picture->inkWidth, picture->inkHeight});
    least = glm::min(least, {box.x, box.y});
    most = glm::max(most, {box.Right(), box.Bottom()});
  }
  return {least.x, least.y, most.x - least.x, most.y - least.y};
}

}  // namespace ember
