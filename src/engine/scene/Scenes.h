#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"

namespace ember {

/// A scene on its way in. It replaces the open one at the end of a frame, once it is ready and allowed to.
struct SceneLoad {
  /// Progress stops here until the scene is let in.
  static constexpr float kReady = 0.9f;

  std::string name;
  float progress = 0;
  bool allowActivation = true;
};

/// Knows the scenes by name and keeps one of them open.
class Scenes {
 public:
  void Register(const std::string& name, Template build) { templates_[name] = std::move(build); }
  bool Has(const std::string& name) const { return templates_.contains(name); }

  /// Replaces the open scene at once: for start-up and tests, not from inside a frame.
  void Open(const std::string& name);
  /// Takes the place of any load that is under way.
  std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

  const std::string& ActiveName() const { return activeName_; }
  /// The object that holds the open scene; the world's root when none is open.
  Object& Root() const;
  /// Takes an object out of the scene, so that it survives scene loads.
  void KeepAlive(Object& object) const;

  void Step();

 private:
  const Template& Named(const std::string& name) const;

  std::map<std::string, Template> templates_;
  std::string activeName_;
  Ref<Object> root_;
  std::shared_ptr<SceneLoad> load_;
};

Scenes& scenes();

}  // namespace ember
