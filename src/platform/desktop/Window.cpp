/*
 * Opens an SDL window with a vsynced renderer and carries out a canvas's clears, texture uploads
 * and triangle batches on it. The constructor makes the window hidden, then the renderer, shows
 * the window and only then sizes it again to leave room for its borders. A frame is a Clear, a
 * Draw for its batches and a Present that puts it on the screen. A failure to make the window, the
 * renderer or a texture becomes an Error that carries SDL's own message.
 */
#include "platform/desktop/Window.h"

#include "engine/base/Error.h"
#include "platform/desktop/render/Renderer.h"

namespace ember {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};

struct SdlTexture : Texture {
  void Write(int x, int y, const Image& image) override {
    const SDL_Rect area{x, y, image.width, image.height};
    SDL_UpdateTexture(handle.get(), &area, image.pixels.data(), image.BytesPerRow());
  }

  Owned<SDL_Texture, SDL_DestroyTexture> handle;
};

void Require(bool hasWorked, const std::string& what) {
  if (!hasWorked) throw Error("cannot " + what + ": " + SDL_GetError());
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool IsUnseenByAccident() {
  // Needs video to be up, because the driver's name is null before that and cannot be compared. A
  // driver named through the hint was asked for, so it is let through.
  return SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2 DesktopSize() {
  SDL_Rect usable;
  return SDL_GetDisplayUsableBounds(0, &usable) == 0 ? Vec2(usable.w, usable.h) : kScreen.Size();
}

// Adding a half before the cut to whole numbers rounds to the nearest pixel: 607.4 becomes 607 and
// 607.6 becomes 608.
glm::ivec2 LargestPictureIn(Vec2 area) { return FitScreenInto(area).Bounds(kScreen).Size() + 0.5f; }

}  // namespace

Window::Window() {
  Require(video_.IsUp(), "open a window");
  if (IsUnseenByAccident()) throw Error("cannot open a window: there is no display");
  // These let the click that focuses the window reach the game as well, turn touches into mouse
  // events, and leave an X11 compositor running.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL would ask for a depth buffer, which nothing here uses.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Vec2 desktop = DesktopSize();
  const glm::ivec2 size = LargestPictureIn(desktop);
  // Hidden at first, because making the renderer may make the window anew.
  window_.reset(SDL_CreateWindow("Emberhost", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  Require(window_ != nullptr, "open a window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  Require(renderer_ != nullptr, "draw in the window");
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_ShowWindow(window_.get());
  MakeRoomForBorders(desktop);
  // Or an input method would take the space bar for itself.
  SDL_StopTextInput();
}

void Window::MakeRoomForBorders(Vec2 desktop) {
  // The window manager tells of them in an event.
  SDL_PumpEvents();
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right) != 0 || top + bottom == 0) return;
  // On a 1920 by 1080 desktop a title bar of 30 leaves 1920 by 1050 for the picture.
  const glm::ivec2 size = LargestPictureIn(desktop - Vec2(left + right, top + bottom));
  SDL_SetWindowSize(window_.get(), size.x, size.y);
}

Vec2 Window::Size() const {
  glm::ivec2 size(0);
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::SizeInPoints() const {
  glm::ivec2 size(0);
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

std::unique_ptr<Texture> Window::NewTexture(int width, int height) {
  auto texture = std::make_unique<SdlTexture>();
  texture->handle.reset(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  Require(texture->handle != nullptr, "make a texture");
  SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
  return texture;
}

void Window::Clear(Rgba color) {
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_.get());
}

void Window::Draw(const Batch& batch) {
  // The cast is unchecked, so a batch may only hold textures that came from NewTexture.
  SDL_Texture* texture = static_cast<const SdlTexture&>(*batch.texture).handle.get();
  // SDL keeps the blend mode in the texture, and another batch may have drawn the same texture
  // with the other mode.
  SDL_SetTextureBlendMode(texture, batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  const Vertex& first = batch.vertices.front();
  // Position, colour and uv lie interleaved in each Vertex, so SDL steps through all three by the
  // size of a whole one and nothing is copied apart.
  constexpr int kStride = sizeof(Vertex);
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                        static_cast<int>(batch.vertices.size()), batch.indices.data(),
                        static_cast<int>(batch.indices.size()), sizeof(int));
}

void Window::Present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace ember
