/*
 * Finds tables, pictures, sound clips and templates by name. Tables are read anew at each call,
 * while a folder's clips are listed once and kept. What is absent comes back as null or empty
 * rather than as an exception.
 */
#include "engine/data/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/draw/Atlas.h"

namespace ember {

// Members start in the order of their declaration, so assetDir_ must be declared before atlas_.
Resources::Resources(std::string assetDir) : assetDir_(std::move(assetDir)), atlas_(new Atlas(assetDir_)) {}

Resources::~Resources() = default;

Table Resources::LoadTable(const std::string& path) const {
  const std::ifstream file(assetDir_ + "/" + path + ".json");
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return Table::Parse(text.view(), path);
}

const Picture* Resources::PictureNamed(std::string_view name) const {
  const Picture* picture = atlas_->Find(name);
  if (!picture) LogError("there is no sprite \"" + std::string(name) + "\"");
  return picture;
}

const std::vector<SoundClip>& Resources::ClipsIn(const std::string& folder) {
  // The entry is made before the search, so a missing folder is not searched again.
  const auto [entry, isNew] = clips_.try_emplace(folder);
  std::vector<SoundClip>& clips = entry->second;
  if (!isNew) return clips;
  std::error_code absent;
  for (const auto& file : std::filesystem::directory_iterator(assetDir_ + "/" + folder, absent)) {
    const std::filesystem::path& path = file.path();
    if (path.extension() == ".ogg" || path.extension() == ".wav") clips.push_back({path.stem(), path});
  }
  // Directory order is unspecified.
  std::ranges::sort(clips, {}, &SoundClip::name);
  return clips;
}

const SoundClip* Resources::FindClip(const std::string& path) {
  const std::filesystem::path place(path);
  const std::vector<SoundClip>& clips = ClipsIn(place.parent_path());
  // Names are stems, so the path carries no extension: "sound/hit" looks in "sound" for "hit".
  const auto clip = std::ranges::find(clips, place.filename().string(), &SoundClip::name);
  return clip == clips.end() ? nullptr : &*clip;
}

const Template* Resources::FindTemplate(const std::string& path) const {
  const auto found = templates_.find(path);
  return found == templates_.end() ? nullptr : &found->second;
}

}  // namespace ember
