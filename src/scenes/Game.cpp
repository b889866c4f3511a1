#include "scenes/Game.h"

#include "core/DataManager.h"
#include "core/Settings.h"
#include "core/save/AESCrypto.h"
#include "engine/scene/Scenes.h"
#include "scenes/kit/KitScenes.h"
#include "scenes/main/MainScene.h"
#include "scenes/start/StartScenes.h"
#include "scenes/theme/Layers.h"

namespace ember {
namespace {

/// For a scene that needs the save record, which only the start scene loads.
void RegisterAfterStart(const std::string& name, void (*build)(Object&)) {
  scenes().Register(name, [name, build](Object& root) {
    if (!DataManager::Existing()) throw Error("the scene \"" + name + "\" can only be reached from the start scene");
    build(root);
  });
}

}  // namespace

void InstallGame() {
  // A pass phrase that cannot make a key stops the launch here, before any save is touched.
  const AESCrypto cipher(Setting("save_pass_phrase"));
  AddCameras();
  scenes().Register("startSc", BuildStartScene);
  RegisterAfterStart("proSc", BuildPrologueScene);
  RegisterAfterStart("loadingSc", BuildLoadingScene);
  RegisterAfterStart("mainSc", BuildMainScene);
  scenes().Register("sandbox", BuildSandboxScene);
  scenes().Register("tests", BuildTestScene);
}

}  // namespace ember
