#include "core/scene_resources.h"

#include <algorithm>
#include <utility>

#include "platform/kit_audio.h"
#include "platform/kit_graphics.h"

namespace {
auto Naming(KitHandle handle) {
  return [handle](const OwnedHandle& held) { return held.get() == handle; };
}
}  // namespace

KitHandle SceneResources::LoadPicture(const char* path) { return Adopt(KitLoadImage(path)); }

KitHandle SceneResources::LoadSound(const char* path, int playBuffers) {
  return Adopt(KitLoadSound(path, playBuffers));
}

KitHandle SceneResources::Adopt(KitHandle handle) {
  if (KitHandleIsSet(handle) && !Holds(handle)) handles_.emplace_back(handle);
  return handle;
}

std::vector<OwnedHandle>::iterator SceneResources::Find(KitHandle handle) {
  if (!KitHandleIsSet(handle)) return handles_.end();
  return std::find_if(handles_.begin(), handles_.end(), Naming(handle));
}

bool SceneResources::Holds(KitHandle handle) const {
  return KitHandleIsSet(handle) && std::any_of(handles_.begin(), handles_.end(), Naming(handle));
}

void SceneResources::Release(KitHandle& handle) {
  const auto it = Find(handle);
  if (it != handles_.end()) {
    // Out of the set before it goes.
    OwnedHandle doomed = std::move(*it);
    handles_.erase(it);
  }
  handle = -1;
}

void SceneResources::Release(std::span<KitHandle> handles) {
  for (KitHandle& handle : handles) Release(handle);
}

void SceneResources::ReleaseAll() {
  // Emptied first, so a release that reaches back into the set finds it
  // consistent; the last loaded goes first, as members are destroyed.
  std::vector<OwnedHandle> doomed;
  doomed.swap(handles_);
  while (!doomed.empty()) doomed.pop_back();
}
