// The floor for launch time and memory: the game's window with nothing in it, until it is closed or signalled.
#include <SDL.h>
#include <SDL_mixer.h>

int main() {
  constexpr int kWidth = 720, kHeight = 1280, kFrameMilliseconds = 16;
  constexpr int kSampleRate = 44100, kStereo = 2, kBufferSamples = 1024;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Blank", 0, 0, kWidth, kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
  SDL_ShowWindow(window);
  Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferSamples);
  while (!SDL_QuitRequested()) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(kFrameMilliseconds);
  }
  SDL_Quit();
}
