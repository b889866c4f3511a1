// Preloaded into a program, this stands between it and SDL, and writes a line to the file $FRAME_LOG for each
//   frame SECONDS DRAW-CALLS NEW-TEXTURES
//   click SECONDS
// So the floor and the game are measured by the same means, and the game carries none of them.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#define REAL(function) reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function))

namespace {

std::FILE* const logFile = std::fopen(std::getenv("FRAME_LOG"), "w");
int drawCalls = 0;
int newTextures = 0;

double Now() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

}  // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = REAL(SDL_RenderPresent);
  real(renderer);
  std::fprintf(logFile, "frame %.4f %d %d\n", Now(), std::exchange(drawCalls, 0), std::exchange(newTextures, 0));
  std::fflush(logFile);
}

int SDL_PollEvent(SDL_Event* event) {
  static const auto real = REAL(SDL_PollEvent);
  const int found = real(event);
  if (found && event && event->type == SDL_MOUSEBUTTONUP) std::fprintf(logFile, "click %.4f\n", Now());
  return found;
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
  static const auto real = REAL(SDL_CreateTexture);
  ++newTextures;
  return real(renderer, format, access, w, h);
}

int SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xyStride,
                          const SDL_Color* color, int colorStride, const float* uv, int uvStride, int vertexCount,
                          const void* indices, int indexCount, int indexSize) {
  static const auto real = REAL(SDL_RenderGeometryRaw);
  ++drawCalls;
  return real(renderer, texture, xy, xyStride, color, colorStride, uv, uvStride, vertexCount, indices, indexCount,
              indexSize);
}
