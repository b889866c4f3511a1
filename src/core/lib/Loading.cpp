/*
 * Finds tables, templates and clips in the engine's shared resources and builds templates under
 * the scene root.
 */
#include "core/lib/Loading.h"

#include "engine/base/Error.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"

namespace ember::qzLib::Lib {

Table setJsonData(const std::string& path) { return resources().LoadTable(path); }

const Template* loadPrefab(const std::string& strPath) { return resources().FindTemplate(strPath); }

const SoundClip* loadSndToAudioClip(const std::string& strPath) { return resources().FindClip(strPath); }

Object& loadPrefabToGameObj(const std::string& strPath, const std::string& strName, Vec3 pos, float rot) {
  const Template* prefab = loadPrefab(strPath);
  if (!prefab) throw Error("there is no template \"" + strPath + '"');
  // The callback holds its own copy of the template. Position and rotation are set after the
  // build, so the caller's values replace those the template sets.
  return scenes().Root().AddChild(strName.empty() ? strPath : strName, [build = *prefab, pos, rot](Object& object) {
    build(object);
    object.localPosition = pos;
    object.localRotation = rot;
  });
}

}  // namespace ember::qzLib::Lib
