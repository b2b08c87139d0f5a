// The kit's 3D backdrop calls. Each is recorded in the trace as it always
// was (a test of the game's 3D layer reads those lines), whatever handle it
// is given; a stale, deleted or foreign handle is refused with -1.
#include "platform/graphics/graphics_state.h"
#include "platform/graphics/model/kit_model.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_internal.h"
#include "platform/kit_trace.h"

namespace {

KitModel* ReadyModel(KitHandle handle) { return KitGraphicsReady() ? KitFindModel(handle) : nullptr; }

}  // namespace

KitHandle KitLoadModel(const char* path) {
  if (!KitIsRunning()) return -1;
  KitTrace("KitLoadModel", {}, path != nullptr ? path : "");
  if (path == nullptr || !KitGraphicsReady()) return -1;
  // Refused here, so that a refused model gives one line, not also the
  // importer's for a missing file.
  if (!KitCheckDataPath(path)) return -1;
  return KitAddHandle(KitModel::Load(path));
}

int KitSetModelPosition(KitHandle model, float x, float y, float z) {
  if (KitIsRunning()) KitTrace("KitSetModelPosition", {double(model), x, y, z});
  KitModel* found = ReadyModel(model);
  if (found == nullptr) return -1;
  found->SetPosition(x, y, z);
  return 0;
}

int KitSetModelScale(KitHandle model, float x, float y, float z) {
  if (KitIsRunning()) KitTrace("KitSetModelScale", {double(model), x, y, z});
  KitModel* found = ReadyModel(model);
  if (found == nullptr) return -1;
  found->SetScale(x, y, z);
  return 0;
}

int KitDrawModel(KitHandle model) {
  if (KitIsRunning()) KitTrace("KitDrawModel", {double(model)});
  KitModel* found = ReadyModel(model);
  if (found == nullptr) return -1;
  found->Draw(KitGfx().camera);
  return 0;
}

int KitSetCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ) {
  if (!KitIsRunning()) return -1;
  KitTrace("KitSetCamera", {eyeX, eyeY, eyeZ, targetX, targetY, targetZ});
  if (!KitGraphicsReady()) return -1;
  ModelCameraState& camera = KitGfx().camera;
  const float eye[3] = {eyeX, eyeY, eyeZ}, target[3] = {targetX, targetY, targetZ};
  for (int i = 0; i < 3; ++i) {
    camera.eye[i] = eye[i];
    camera.target[i] = target[i];
  }
  return 0;
}

int KitSetCameraClipRange(float nearZ, float farZ) {
  if (!KitIsRunning()) return -1;
  KitTrace("KitSetCameraClipRange", {nearZ, farZ});
  // A near plane at or behind the eye would project points from behind it.
  if (!KitGraphicsReady() || !(nearZ > 0.0f) || !(farZ > nearZ)) return -1;
  KitGfx().camera.nearZ = nearZ;
  KitGfx().camera.farZ = farZ;
  return 0;
}

int KitSetLighting(int on) {
  if (!KitIsRunning()) return -1;
  KitTrace("KitSetLighting", {double(on)});
  if (!KitGraphicsReady()) return -1;
  KitGfx().camera.lighting = on != 0;
  return 0;
}
