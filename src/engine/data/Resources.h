#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Node.h"
#include "engine/scene/Object.h"
#include "engine/sound/Speaker.h"

namespace ember {

class Atlas;
struct Picture;

/// Tables, pictures, sound clips and templates, by resource path.
class Resources {
 public:
  explicit Resources(std::string assetDir);
  ~Resources();

  /// "data/growth" is the file data/growth.json. An empty table when there is none; an Error when it is broken.
  Table LoadTable(const std::string& path) const;

  const Atlas& atlas() const { return *atlas_; }
  /// Null, and an error line, when there is no such picture.
  const Picture* PictureNamed(std::string_view name) const;

  /// Every clip in a folder such as "sound/eff", by name.
  const std::vector<SoundClip>& ClipsIn(const std::string& folder);
  /// "sound/eff/btn"; null when there is none.
  const SoundClip* FindClip(const std::string& path);

  void AddTemplate(const std::string& path, Template build) { templates_[path] = std::move(build); }
  /// Null when there is none.
  const Template* FindTemplate(const std::string& path) const;

 private:
  std::string assetDir_;
  std::unique_ptr<Atlas> atlas_;
  std::map<std::string, std::vector<SoundClip>> clips_;
  std::map<std::string, Template> templates_;
};

Resources& resources();

}  // namespace ember
