// Stand-in for the 3D backdrop until a model format is chosen: no model
// loads, so every model call acts on an invalid handle and draws nothing,
// and the camera and lighting settings have nothing to act on. The calls
// are still recorded in the trace, so the game's 3D layer can be checked.
#include "platform/kit_graphics.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"

KitHandle KitLoadModel(const char* path) {
  if (!KitIsRunning()) return -1;
  KitTrace("KitLoadModel", {}, path != nullptr ? path : "");
  return -1;
}

int KitSetModelPosition(KitHandle model, float x, float y, float z) {
  if (KitIsRunning()) KitTrace("KitSetModelPosition", {double(model), x, y, z});
  return -1;
}

int KitSetModelScale(KitHandle model, float x, float y, float z) {
  if (KitIsRunning()) KitTrace("KitSetModelScale", {double(model), x, y, z});
  return -1;
}

int KitDrawModel(KitHandle model) {
  if (KitIsRunning()) KitTrace("KitDrawModel", {double(model)});
  return -1;
}

int KitSetCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ) {
  if (!KitIsRunning()) return -1;
  KitTrace("KitSetCamera", {eyeX, eyeY, eyeZ, targetX, targetY, targetZ});
  return 0;
}

int KitSetCameraClipRange(float nearZ, float farZ) {
  if (!KitIsRunning()) return -1;
  KitTrace("KitSetCameraClipRange", {nearZ, farZ});
  return 0;
}

int KitSetLighting(int on) {
  if (!KitIsRunning()) return -1;
  KitTrace("KitSetLighting", {double(on)});
  return 0;
}
