#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/rig/Clip.h"
#include "engine/rig/Motion.h"

namespace ember {

class Resources;

/// What a rig file describes, shared by all who play it. The format is in docs/art.md.
class RigData {
 public:
  /// A look or a skin. A rig that lists none has one without a name.
  struct Outfit {
    std::string name;
    Layers source;
  };

  struct Animation {
    std::string name;
    const Outfit* look;
    const Motion* motion;
    /// Whether its motion is there to be played by some look in place of another, and so may not suit this look.
    bool isStandIn;
  };

  using Animations = std::map<std::string, Animation, std::less<>>;

  /// Reads `rigs/<name>`; an Error when it is missing or broken. The resources must outlive the rig.
  RigData(const Resources& resources, std::string name);
  RigData(const RigData&) = delete;
  RigData& operator=(const RigData&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<Outfit>& looks() const { return looks_; }
  const std::vector<Outfit>& skins() const { return skins_; }
  const Animations& animations() const { return animations_; }
  /// Both null when there is none.
  const Animation* FindAnimation(std::string_view name) const;
  const Outfit* FindSkin(std::string_view name) const;

  /// Built at first use. Its faults are logged then, and a broken clip shows nothing.
  const Clip& ClipOf(const Animation& animation, const Outfit& skin) const;
  /// Builds every animation and every skin at least once, so that all faults and missing sprites are logged.
  void Verify() const;

 private:
  void ReadFile(const std::string& name, int depth);
  void ListAnimations();
  void AddAnimation(const std::string& name, const Outfit& look, const std::string& motion, bool isStandIn);
  Clip BuildClip(const Animation& animation, const Outfit& skin) const;

  const Resources& resources_;
  std::string name_;
  std::vector<Table> files_;
  Layers source_;
  std::vector<Outfit> looks_, skins_;
  std::map<std::string, Motion> motions_;
  Animations animations_;
  mutable std::map<std::pair<const Animation*, const Outfit*>, Clip> clips_;
};

}  // namespace ember
