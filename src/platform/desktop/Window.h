#pragma once

#include "platform/desktop/Owned.h"
#include "platform/desktop/SdlSubsystem.h"
#include "platform/desktop/render/Canvas.h"

namespace ember {

/// The resizable portrait window, which opens as large as fits.
class Window : public Canvas {
 public:
  /// An Error when there is no display.
  Window();

  Vec2 Size() const override;
  std::unique_ptr<Texture> NewTexture(int width, int height) override;
  void Clear(Rgba color) override;
  void Draw(const Batch& batch) override;
  void Present();

  /// As mouse events measure it; on a high-DPI display that is less than Size.
  Vec2 SizeInPoints() const;

 private:
  void MakeRoomForBorders(Vec2 desktop);

  SdlSubsystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace ember
