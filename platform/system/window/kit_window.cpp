// Window settings made before KitInit: mode, graphics mode, icon and title.
#include <SDL.h>

#include <cstring>

#include "platform/kit_internal.h"
#include "platform/kit_system.h"
#include "platform/kit_trace.h"
#include "platform/system/kit_state.h"
#include "platform/system/window/window_icon.h"

namespace {

void ApplyIcon(SDL_Window* window) {
  SDL_Surface* icon = KitCreateWindowIcon();
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

// The mode takes effect at the next start, as the game expects.
int ChangeWindowMode(int windowed) {
  Kit().windowed = windowed != 0;
  KitTrace("ChangeWindowMode", {double(windowed)});
  return 0;
}

// The kit draws to a fixed 1024x768 back buffer at 32 bits.
int KitSetGraphicsMode(int width, int height, int colourBits, int refreshHz) {
  (void)refreshHz;  // pacing is always 60 frames a second
  if (width != 1024 || height != 768 || colourBits != 32) return -1;
  return 0;
}

// Every resource id gives the same built-in icon.
int KitSetWindowIcon(int resourceId) {
  (void)resourceId;
  KitState& s = Kit();
  s.iconWanted = true;
  if (s.running) ApplyIcon(s.window);
  return 0;
}

int KitSetWindowTitle(const char* sjisTitle) {
  if (sjisTitle == nullptr) return -1;
  KitState& s = Kit();
  s.title = sjisTitle;
  KitTrace("KitSetWindowTitle", {}, s.title);
  if (s.running) SDL_SetWindowTitle(s.window, KitSjisToUtf8(s.title.data(), s.title.size()).c_str());
  return 0;
}

void KitApplyWindowSettings(SDL_Window* window) {
  KitState& s = Kit();
  SDL_SetWindowTitle(window, KitSjisToUtf8(s.title.data(), s.title.size()).c_str());
  if (s.iconWanted) ApplyIcon(window);
}
