/*
 * Builds the open scene from its registered template under the world's root, after destroying the
 * one before it. LoadAsync only notes the load; Step then marks it ready and opens it in a later
 * call, once activation is allowed.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace ember {

const Template& Scenes::Named(const std::string& name) const {
  const auto found = templates_.find(name);
  if (found == templates_.end()) throw Error("there is no scene \"" + name + "\"");
  return found->second;
}

void Scenes::Open(const std::string& name) {
  const Template& build = Named(name);
  if (root_) root_->Destroy();
  // The old scene's OnDestroy hooks run here, before the new one is built.
  world().DestroyDoomed();
  activeName_ = name;
  world().Root().AddChild(name, [this, &build](Object& root) {
    // Set before the build, so that Root already answers with the new scene.
    root_ = root;
    build(root);
  });
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
  Named(name);
  return load_ = std::make_shared<SceneLoad>(SceneLoad{name});
}

Object& Scenes::Root() const { return root_ ? *root_ : world().Root(); }

void Scenes::KeepAlive(Object& object) const { object.SetParent(world().Root()); }

void Scenes::Step() {
  if (!load_) return;
  const bool wasReady = std::exchange(load_->progress, SceneLoad::kReady) >= SceneLoad::kReady;
  if (!wasReady || !load_->allowActivation) return;
  // Taken out before Open, so that a LoadAsync made by the new scene's hooks is kept.
  const std::shared_ptr<SceneLoad> load = std::move(load_);
  load->progress = 1;
  Guarded([&] { Open(load->name); });
  // Or the scene could be drawn, touched or told to save itself before it is set up.
  world().RunFirstFrames();
}

}  // namespace ember
