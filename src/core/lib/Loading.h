#pragma once

#include <string>

#include "engine/data/Node.h"
#include "engine/scene/Object.h"
#include "engine/sound/Speaker.h"

/// Tables, templates and clips by resource path. Each is empty or null when nothing lies at the path.
namespace ember::qzLib::Lib {

Table setJsonData(const std::string& path);
const Template* loadPrefab(const std::string& strPath);
const SoundClip* loadSndToAudioClip(const std::string& strPath);

/// Builds a template into the open scene, by default under the name of its path. A missing one is an Error.
Object& loadPrefabToGameObj(const std::string& strPath, const std::string& strName = {}, Vec3 pos = {0, 0, 0},
                            float rot = 0);
inline Object& loadPrefabToGameObj(const std::string& strPath, Vec3 pos) {
  return loadPrefabToGameObj(strPath, {}, pos);
}

}  // namespace ember::qzLib::Lib
