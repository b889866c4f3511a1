#pragma once

#include "scenes/theme/Layers.h"
#include "scenes/theme/Theme.h"

namespace ember {

class GachaInfo;
class UI_P_03;
class UI_P_03_02;
class UI_P_04;
class UI_P_05;

/// The main scene while it is being built: the places, from the back to the front, that its builders fill.
/// Nothing in it is active yet, so a builder reaches a manager through Manager, never through its Instance.
struct MainScene {
  Object& root;
  /// The battle camera's world.
  Object& field;
  /// Whole-screen canvases.
  Area board, hud, menu;

  /// A window layer, and the canvas on which its windows stand.
  template <class T>
  struct Layer {
    Area screen;
    T& layer;
  };
  Layer<UI_P_03> windows;
  Layer<UI_P_03_02> pages;
  Layer<UI_P_04> notices;
  UI_P_05& popUps;
  /// Shows a new soldier or rune over everything.
  GachaInfo& newCard;

  /// The last of the scene's objects, so that every widget is created before a manager.
  Object& managers;

  /// The scene's one T, added at the first call; managers are created in that order.
  template <class T>
  T& Manager() const {
    T* found = managers.Find<T>();
    return found ? *found : managers.Add<T>();
  }
};

void BuildMainScene(Object& root);
/// Gives the core and the window layers what they ask of the game.
void WireHooks(MainScene& scene);

}  // namespace ember
