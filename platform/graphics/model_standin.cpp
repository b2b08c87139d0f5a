// Stand-in for the 3D backdrop until a model format is chosen: no model
// loads, so every model call acts on an invalid handle and draws nothing,
// and the camera and lighting settings have nothing to act on.
#include "platform/kit_graphics.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"

KitHandle KitLoadModel(const char* path) {
  if (!KitIsRunning()) return -1;
  KitTrace("KitLoadModel", {}, path != nullptr ? path : "");
  return -1;
}

int KitSetModelPosition(KitHandle, float, float, float) { return -1; }
int KitSetModelScale(KitHandle, float, float, float) { return -1; }
int KitDrawModel(KitHandle) { return -1; }
int KitSetCamera(float, float, float, float, float, float) { return KitIsRunning() ? 0 : -1; }
int KitSetCameraClipRange(float, float) { return KitIsRunning() ? 0 : -1; }
int KitSetLighting(int) { return KitIsRunning() ? 0 : -1; }
