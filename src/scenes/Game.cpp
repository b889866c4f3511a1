#include "scenes/Game.h"

#include "core/Settings.h"
#include "core/save/AESCrypto.h"
#include "engine/scene/Scenes.h"
#include "scenes/main/MainScene.h"
#include "scenes/start/StartScenes.h"
#include "scenes/theme/Layers.h"

namespace ember {

void InstallGame() {
  // A pass phrase that cannot make a key stops the launch here, before any save is touched.
  const AESCrypto cipher(Setting("save_pass_phrase"));
  AddCameras();
  scenes().Register("startSc", BuildStartScene);
  scenes().Register("proSc", BuildPrologueScene);
  scenes().Register("loadingSc", BuildLoadingScene);
  scenes().Register("mainSc", BuildMainScene);
}

}  // namespace ember
