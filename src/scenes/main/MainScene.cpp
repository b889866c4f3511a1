/*
 * Assembles the main scene in three steps: it creates the canvases and layers, lets each builder
 * fill its places, and wires the hooks last. The MainScene value carries the places from builder
 * to builder. Since Manager creates a manager at its first request, the order of the builder calls
 * also decides the order of the managers.
 */
#include "scenes/main/MainScene.h"

#include "scenes/main/dungeons/Dungeons.h"
#include "scenes/main/field/Field.h"
#include "scenes/main/forge/Forge.h"
#include "scenes/main/hud/Hud.h"
#include "scenes/main/menu/MenuScene.h"
#include "scenes/main/rewards/Rewards.h"
#include "scenes/main/sidewindows/SideWindows.h"
#include "scenes/main/skills/Skills.h"
#include "scenes/main/tutorial/Tutorial.h"
#include "scenes/windows/SharedWindows.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_03_02.h"
#include "ui/layers/UI_P_04.h"
#include "ui/pool/PoolManager.h"

namespace ember {
namespace {

template <class T>
MainScene::Layer<T> AddLayer(Object& root, std::string name, int height) {
  // Height counts steps above the lowest window layer: windows stand at 0, pages at 1 and notices
  // at 2, so a notice covers a page.
  const Area screen = Canvas(root, std::move(name), order::kWindows + height * order::kWindowStep);
  T& layer = screen.Add<T>();
  AddBackdrop(screen, layer);
  return {screen, layer};
}

void BuildPools(MainScene& scene) {
  PoolManager& pools = scene.Manager<PoolManager>();
  pools.poolPapa = scene.field.AddChild("pools");
  pools.uiPoolPapa = scene.hud.Point("pools", {0, 0});
  AddFloaterTemplates();
}

}  // namespace

void BuildMainScene(Object& root) {
  // Braced initialisers run from top to bottom, so the root's children are created in this order
  // and the managers come last.
  MainScene scene{
      .root = root,
      .field = FieldRoot(root, "field"),
      .board = Canvas(root, "board", order::kBoard),
      .hud = Canvas(root, "hud", order::kHud),
      .menu = Canvas(root, "menu", order::kMenu),
      .windows = AddLayer<UI_P_03>(root, "windows", 0),
      .pages = AddLayer<UI_P_03_02>(root, "pages", 1),
      .notices = AddLayer<UI_P_04>(root, "notices", 2),
      .popUps = BuildPopUpsAndToast(root),
      .newCard = BuildNewCard(Canvas(root, "newCard", order::kFloating)),
      .managers = root.AddChild("managers"),
  };
  // The first builder to ask for a manager, which puts PoolManager ahead of the others.
  BuildPools(scene);
  BuildField(scene);
  BuildDungeonField(scene);
  BuildForge(scene);
  BuildHud(scene);
  BuildSkills(scene);
  BuildRewards(scene);
  BuildMenu(scene);

  BuildNotices(scene.notices.screen, scene.notices.layer);
  BuildHeroRewardTable(scene.windows.screen, scene.windows.layer);
  BuildQuestWindows(scene);
  BuildBook(scene);
  BuildPresentWindows(scene);
  BuildOptionWindows(scene);
  BuildStatPage(scene);
  BuildStagePicker(scene);
  BuildMines(scene);
  BuildHelp(scene);
  BuildTutorial(scene);

  WireHooks(scene);
}

}  // namespace ember
