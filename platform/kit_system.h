// Kit: window, system, frame pacing, input, time, random numbers, handles.
#pragma once
#include "platform/kit_types.h"

// Window and start-up. All of these are called before KitInit.
int ChangeWindowMode(int windowed);  // 1 = windowed; full screen is the default
int KitSetGraphicsMode(int width, int height, int colourBits, int refreshHz);
int KitSetWindowIcon(int resourceId);
int KitSetWindowTitle(const char* sjisTitle);  // Shift-JIS bytes
int KitSetLogOutput(int on);
int KitWriteLog(const char* sjisFormat, ...);

// 0 on success; -1 on failure, also when another copy with the same window
// title is already running.
int KitInit();
// Shuts the kit down. Every kit call after it is a harmless no-op.
int KitEnd();
// 0 normally; -1 once the window has been closed. Waits while the window is
// minimised or has lost its focus.
int KitPumpMessages();
int KitWaitMs(int ms);
// The main loop's short sleep (the platform's Sleep).
int KitSleep(int ms);

// Frame and screen.
int KitClearScreen();
int KitSetDrawTarget(KitScreen target);
// Presents the back buffer and keeps the game at 60 frames a second.
int KitFlipScreen();

// Input. Scan codes are the classic PC keyboard set (1 Esc, 59 F1, ...).
int KitCheckKey(int scanCode);
int KitGetPadState(KitInputType type);

// Time and random numbers.
int KitGetTimeMs();
KitDateTime KitGetLocalDateTime();
// 0..max inclusive: (next MT19937 output * (max + 1)) >> 32. max < 0 gives 0.
int KitRandom(int max);
// Re-seeds the generator (start-up seeds it with the millisecond clock).
void KitSeedRandom(uint32_t seed);

// Releases a picture, sound, model or data file. 0, -1 and stale handles are
// accepted and do nothing.
int KitDeleteHandle(KitHandle handle);
