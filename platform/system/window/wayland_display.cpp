/*
 * Checks only each string's leading slash; neither path is opened or tested.
 */
#include "platform/system/window/wayland_display.h"

bool KitWaylandCanConnect(const char* waylandDisplay, const char* runtimeFolder) {
  if (waylandDisplay != nullptr && waylandDisplay[0] == '/') return true;
  return runtimeFolder != nullptr && runtimeFolder[0] == '/';
}
