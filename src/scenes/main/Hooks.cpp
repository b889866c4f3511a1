#include "core/Hooks.h"

#include "scenes/SceneEnd.h"
#include "scenes/main/MainScene.h"
#include "ui/UiHooks.h"

namespace ember {

void WireHooks(MainScene& scene) {
  scene.managers.Add<SceneEnd>([] {
    hooks().game = {};
    uiHooks() = {};
  });
}

}  // namespace ember
