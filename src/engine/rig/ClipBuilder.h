#pragma once

#include <map>
#include <string>

#include "engine/rig/Clip.h"
#include "engine/rig/Motion.h"

namespace ember {

class Resources;

/// Works a rig's description out into a Clip. A missing sprite is logged; any other fault is an Error.
class ClipBuilder {
 public:
  using Names = std::map<std::string, std::string, std::less<>>;

  /// `dressed` is the rig with a look and a skin laid over it; `names` gives `{rig}`, `{look}` and `{skin}`.
  static Clip Build(const Layers& dressed, const Motion& motion, Names names, const Resources& resources);

 private:
  ClipBuilder(const Motion& motion, Names names, const Resources& resources);

  void AddBones(const Layers& bones);
  void AddSlots(const Layers& slots);
  void AddKeys(const Layers& keys);
  void AddTrack(Clip::Part& part, std::string_view channel, Node text) const;
  Clip::Part ReadPart(const Layers& fields, const std::string& defaultParent) const;
  const Picture* FindPicture(std::string_view name) const;
  std::string Fill(std::string text) const;

  Names names_;
  const Resources& resources_;
  Clip clip_;
  std::vector<std::string> boneNames_, slotNames_;
};

}  // namespace ember
