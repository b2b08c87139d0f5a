// What the kit's modules share (internal to platform/).
#pragma once
#include <SDL.h>

#include <string>

// True between a successful KitInit and KitEnd. Every public kit call checks
// it (or its module's own state) and does nothing otherwise.
bool KitIsRunning();

SDL_Renderer* KitRenderer();
SDL_Window* KitWindow();
// True between KitInit and KitEnd: the 1024x768 back buffer every draw
// goes to, a texture on the GPU or the kit's own pixels.
bool KitHasBackBuffer();
// On the GPU, the window renderer's back-buffer texture the flip presents;
// nullptr when the kit draws itself.
SDL_Texture* KitBackBuffer();
// Makes the back buffer KitRenderer()'s draw target (KitPresenter::
// UseBackBuffer). False, with what failed on stderr, when SDL cannot, and
// outside KitInit..KitEnd.
bool KitUseBackBuffer();
// Whether the kit draws the back buffer itself, into KitSoftBack(), rather
// than SDL's renderer on the GPU: the one question of which route draws.
// False outside KitInit..KitEnd.
bool KitDrawsItself();
class KitSoftBackBuffer;
// The kit's own back-buffer pixels while KitDrawsItself(), else nullptr.
KitSoftBackBuffer* KitSoftBack();
constexpr int kKitBackBufferWidth = 1024;
constexpr int kKitBackBufferHeight = 768;

// Module start and stop, called by KitInit (in this order) and KitEnd (in
// reverse). Each returns 0 or -1 and prints what failed on stderr.
int KitGraphicsStart();
void KitGraphicsStop();
int KitAudioStart();
void KitAudioStop();
int KitMovieStart();
void KitMovieStop();

// Milliseconds of kit time: the real clock, or the harness's virtual clock.
uint64_t KitClockMs();

// "what failed: SDL's message" on stderr.
void KitReportSdlError(const char* what);

// Shift-JIS (CP932) bytes to UTF-8, for the window title and text.
std::string KitSjisToUtf8(const char* sjis, size_t length);

// The files module: KitInit calls KitFilesStart after SDL is up (it starts
// the registered file layer and remembers the current directory); KitEnd
// calls KitFilesStop (ends the layer and restores the directory).
int KitFilesStart();
void KitFilesStop();
