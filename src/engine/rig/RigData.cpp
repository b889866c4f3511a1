/*
 * Merges a rig file with the files it extends, lists the animations that its looks and motions
 * make together, and builds clips on demand. The constructor does all the reading, and its order
 * matters: animations point into looks_ and motions_, which must not change afterwards. ClipOf
 * keeps each clip under the addresses of its animation and skin, so both must be the rig's own
 * objects and not copies.
 */
#include "engine/rig/RigData.h"

#include <algorithm>
#include <set>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/data/Resources.h"
#include "engine/rig/ClipBuilder.h"
#include "engine/rig/Notation.h"

namespace ember {
namespace {

constexpr int kMaxExtensions = 8;

// A key may name several outfits, and an outfit may appear in several keys, whose layers then pile
// up: with "a b" followed by "b", a has one layer and b has two, the second on top.
std::vector<RigData::Outfit> ReadOutfits(const Layers& entries) {
  std::vector<RigData::Outfit> outfits;
  for (const std::string& key : entries.Keys()) {
    for (const std::string& name : notation::Names(key)) {
      auto outfit = std::ranges::find(outfits, name, &RigData::Outfit::name);
      if (outfit == outfits.end()) outfit = outfits.insert(outfit, {name});
      outfit->source.Add(entries[key]);
    }
  }
  // There is always at least one outfit, so callers may take the front without asking.
  if (outfits.empty()) outfits.emplace_back();
  return outfits;
}

}  // namespace

RigData::RigData(const Resources& resources, std::string name) : resources_(resources), name_(std::move(name)) {
  try {
    ReadFile(name_, 0);
    looks_ = ReadOutfits(source_["looks"]);
    skins_ = ReadOutfits(source_["skins"]);
    for (const std::string& motion : source_["motions"].Keys())
      motions_[motion] = Motion::Read(source_["motions"], motion);
    ListAnimations();
  } catch (const Error& error) {
    throw Error("the rig \"" + name_ + "\": " + error.what());
  }
}

void RigData::ReadFile(const std::string& name, int depth) {
  if (depth == kMaxExtensions) throw Error(name + " extends itself");
  const Table file = resources_.LoadTable("rigs/" + name);
  if (!file.Exists()) throw Error("there is no file rigs/" + name);
  // The bases are added before the file itself and so lie beneath it; of several bases, the later
  // one lies higher. The depth limit ends files that extend each other.
  for (const Node base : file.Find("extends")) ReadFile(base.Text(), depth + 1);
  files_.push_back(file);
  source_.Add(file);
}

void RigData::ListAnimations() {
  std::set<std::string> standIns;
  for (const Outfit& look : looks_) {
    const Layers swaps = look.source["motions"];
    for (const std::string& motion : swaps.Keys()) standIns.insert(swaps[motion].Top().Text());
  }
  for (const Outfit& look : looks_) {
    // The swaps may introduce names that no motion has, so they are listed along with the motions.
    // A name that comes up twice is kept once, by emplace in AddAnimation.
    std::vector<std::string> names = look.source["motions"].Keys();
    for (const auto& [motion, unused] : motions_) names.push_back(motion);
    for (const std::string& motion : names) {
      if (&look == &looks_.front()) AddAnimation(motion, look, motion, standIns.contains(motion));
      if (!look.name.empty()) AddAnimation(look.name + "_" + motion, look, motion, standIns.contains(motion));
    }
  }
}

void RigData::AddAnimation(const std::string& name, const Outfit& look, const std::string& motion, bool isStandIn) {
  const std::string played = look.source["motions"][motion].Top().TextOr(motion);
  if (!motions_.contains(played)) throw Error("there is no motion \"" + played + "\" for the look " + look.name);
  animations_.emplace(name, Animation{name, &look, &motions_.at(played), isStandIn});
}

const RigData::Animation* RigData::FindAnimation(std::string_view name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : &found->second;
}

const RigData::Outfit* RigData::FindSkin(std::string_view name) const {
  const auto found = std::ranges::find(skins_, name, &Outfit::name);
  return found == skins_.end() ? nullptr : &*found;
}

const Clip& RigData::ClipOf(const Animation& animation, const Outfit& skin) const {
  // The entry is made before the build, so a clip that fails stays behind empty and its fault is
  // logged once, not at every frame.
  const auto [entry, isNew] = clips_.try_emplace({&animation, &skin});
  try {
    if (isNew) entry->second = BuildClip(animation, skin);
  } catch (const Error& error) {
    LogError("the rig \"" + name_ + "\", playing " + animation.name + ": " + error.what());
  }
  return entry->second;
}

Clip RigData::BuildClip(const Animation& animation, const Outfit& skin) const {
  Layers dressed;
  float scale = 1;
  for (const Layers* layers : {&source_, &animation.look->source, &skin.source}) {
    dressed.Add(*layers);
    // Scales multiply, where other values replace each other: a rig at 2 in a look at 0.5 comes
    // out at 1. They are therefore read from each part separately and not from the merged layers.
    scale *= (*layers)["scale"].Top().FloatOr(1);
  }
  Clip clip = ClipBuilder::Build(dressed, *animation.motion,
                                 {{"rig", name_}, {"look", animation.look->name}, {"skin", skin.name}}, resources_);
  clip.scale = scale;
  return clip;
}

void RigData::Verify() const {
  for (const auto& [name, animation] : animations_) {
    if (animation.isStandIn) continue;
    // Only the first look is tried with every skin. With two looks and three skins, an animation
    // of the first look is built three times and one of the second once.
    const std::size_t skinCount = animation.look == &looks_.front() ? skins_.size() : 1;
    for (std::size_t i = 0; i < skinCount; ++i) ClipOf(animation, skins_[i]);
  }
}

}  // namespace ember
