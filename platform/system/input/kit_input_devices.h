// Pad 1: opened at start-up and when plugged in, closed when removed.
#pragma once
#include <SDL.h>

void KitOpenFirstPad();
// Opens the device as pad 1 when no pad is open and SDL knows it as a game
// controller; other devices are ignored.
bool KitOpenPad(int deviceIndex);
// Closes pad 1 if it is that device; another connected pad takes its place.
void KitClosePad(SDL_JoystickID instanceId);
void KitCloseAllPads();
