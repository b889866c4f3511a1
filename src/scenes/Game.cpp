#include "scenes/Game.h"

#include "engine/scene/Scenes.h"
#include "scenes/main/MainScene.h"
#include "scenes/start/StartScenes.h"
#include "scenes/theme/Layers.h"

namespace ember {

void InstallGame() {
  AddCameras();
  scenes().Register("startSc", BuildStartScene);
  scenes().Register("proSc", BuildPrologueScene);
  scenes().Register("loadingSc", BuildLoadingScene);
  scenes().Register("mainSc", BuildMainScene);
}

}  // namespace ember
