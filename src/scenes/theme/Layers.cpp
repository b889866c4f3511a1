/*
 * Sets up the battle and UI cameras and makes the root objects that each of them draws. AddCameras
 * must run first, as Canvas and FieldPoint look a camera up by its layer.
 */
#include "scenes/theme/Layers.h"

#include "engine/draw/Camera.h"

namespace ember {

void AddCameras() {
  cameras().Add({.layer = kFieldLayer, .focus = {360, 425}, .pixelsPerUnit = 120, .viewport = kFieldView});
  // Saved games hold the board's pieces in this camera's units, so it can never move.
  cameras().Add({.layer = kUiLayer, .centre = {7.7f, 0}, .pixelsPerUnit = kScreen.h / 2, .usesCanvas = true});
}

Area Canvas(Object& root, std::string name, int drawOrder) {
  Object& canvas = root.AddChild(std::move(name));
  const Camera& camera = cameras().Of(kUiLayer);
  camera.MakeCanvas(canvas);
  // The UI camera is centred on x 7.7, not on the origin, so a canvas has to stand there to fill
  // the screen.
  canvas.localPosition = Vec3(camera.centre, 0);
  canvas.order = drawOrder;
  return {canvas, kScreen.Size()};
}

Object& FieldRoot(Object& root, std::string name) {
  Object& field = root.AddChild(std::move(name));
  field.layer = kFieldLayer;
  return field;
}

Vec3 FieldPoint(Vec2 pixel) { return {cameras().Of(kFieldLayer).ToWorld(pixel), 0}; }

}  // namespace ember
