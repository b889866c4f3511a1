/*
 * Fits objects to the device's screen once, as they start; a later change of screen size is not
 * followed.
 */
#include "screens/widgets/SceneFitters.h"

#include "engine/Host.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"

namespace ember {
namespace {

float ScreenAspect() { return host().screenPixels.x / host().screenPixels.y; }

}  // namespace

void CameraControllAspect::OnFirstFrame() {
  // For a 16:9 shape, a 4:3 screen gives 0.75: full width and three quarters of the height. A 2:1
  // screen gives 1.125: full height and about 0.89 of the width.
  const float ratio = ScreenAspect() / (widthAspect / heightAspect);
  const Vec2 share = ratio < 1 ? Vec2(1, ratio) : Vec2(1 / ratio, 1);
  cameras().Of(camera.empty() ? object().layer : camera).viewport =
      Rect::Around(kScreen.Centre(), kScreen.Size() * share);
}

void ScaleByResolution::OnCreate() { object().SetScale(ScreenAspect() / (kScreen.w / kScreen.h)); }

void RenderingQue::OnFirstFrame() {
  for (int i = 0; i < object().ChildCount(); ++i)
    object().Child(i).Get<Graphic>().material.renderQueue = renderQueNumber;
}

}  // namespace ember
