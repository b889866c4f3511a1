#pragma once

#include "scenes/theme/Area.h"

namespace ember {

/// The two cameras' layers.
inline constexpr const char* kFieldLayer = "Field";
inline constexpr const char* kUiLayer = "UI";

/// The part of the screen in which the battle shows.
inline constexpr Rect kFieldView{0, 92, 720, 418};

/// Draw orders under the UI camera, with room above each for what its screen lifts.
namespace order {
/// So far back that even what floats over the board stays behind an open menu.
inline constexpr int kBoard = -7000;
inline constexpr int kHud = 100;
inline constexpr int kMenu = 200;
inline constexpr int kWindows = 1000;
inline constexpr int kWindowStep = 1000;
/// Over the windows that it points into, and under the notices that the player has to close.
inline constexpr int kTutorial = 2800;
inline constexpr int kFloating = 6000;
inline constexpr int kPopUps = 8000;
inline constexpr int kOutside = 9000;
inline constexpr int kToast = 10000;
inline constexpr int kLoading = 11000;
}  // namespace order

void AddCameras();
/// The whole screen as an area, for a child of a scene's root.
Area Canvas(Object& root, std::string name, int drawOrder = 0);
/// A child of a scene's root for the battle camera; below it, positions are world units with y up.
Object& FieldRoot(Object& root, std::string name);
/// The battle camera's world point at a screen pixel.
Vec3 FieldPoint(Vec2 pixel);

}  // namespace ember
