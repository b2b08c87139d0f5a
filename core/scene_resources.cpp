#include "core/scene_resources.h"

#include <algorithm>

#include "platform/kit_audio.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {
bool IsHandle(KitHandle handle) { return handle != 0 && handle != -1; }
}  // namespace

KitHandle SceneResources::LoadPicture(const char* path) { return Adopt(KitLoadImage(path)); }

KitHandle SceneResources::LoadSound(const char* path, int playBuffers) {
  return Adopt(KitLoadSound(path, playBuffers));
}

KitHandle SceneResources::Adopt(KitHandle handle) {
  if (IsHandle(handle) && !Holds(handle)) handles_.push_back(handle);
  return handle;
}

bool SceneResources::Holds(KitHandle handle) const {
  return IsHandle(handle) && std::find(handles_.begin(), handles_.end(), handle) != handles_.end();
}

void SceneResources::Release(KitHandle& handle) {
  const auto it = IsHandle(handle) ? std::find(handles_.begin(), handles_.end(), handle) : handles_.end();
  if (it != handles_.end()) {
    handles_.erase(it);
    KitDeleteHandle(handle);
  }
  handle = -1;
}

void SceneResources::Release(std::span<KitHandle> handles) {
  for (KitHandle& handle : handles) Release(handle);
}

void SceneResources::ReleaseAll() {
  // Emptied first, so a release that reaches back into the set finds it
  // consistent; the last loaded goes first, as members are destroyed.
  std::vector<KitHandle> doomed;
  doomed.swap(handles_);
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) KitDeleteHandle(*it);
}
