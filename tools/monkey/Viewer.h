#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/data/Resources.h"
#include "engine/scene/World.h"
#include "harness/NoCanvas.h"
#include "platform/desktop/render/Font.h"
#include "platform/desktop/render/Renderer.h"

namespace ember {

/// Stands in for the window, with one renderer for each launch, so that its caches fill up as they do in play.
class Viewer {
 public:
  explicit Viewer(Vec2 size) : canvas_(size) {}

  void Draw(Engine& engine) {
    if (!launch_) {
      launch_ = world().Root();
      renderer_.emplace(canvas_, resources().atlas(), font_);
    }
    renderer_->Draw(engine.Draw());
  }

 private:
  NoCanvas canvas_;
  Font font_;
  std::optional<Renderer> renderer_;
  /// Goes with the engine whose atlas the renderer uses.
  Ref<Object> launch_;
};

}  // namespace ember
