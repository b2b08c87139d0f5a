// The pictures and sounds a scene owns. Everything loaded into the set is
// released when the set goes (with its scene) or on ReleaseAll; a release
// after the kit has ended is a harmless no-op, so a set may outlive KitEnd.
//
// Typical use: a scene holds one set and plain handle variables or tables
// that name what the set loaded:
//   pictures_[kBase] = resources_.LoadPicture("res/gsx/system/base.png");
//   ...
//   resources_.Release(pictures_);  // early, where the scene frees a table
#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "platform/kit_types.h"
#include "platform/owned_handle.h"

class SceneResources {
 public:
  SceneResources() = default;
  SceneResources(const SceneResources&) = delete;
  SceneResources& operator=(const SceneResources&) = delete;
  ~SceneResources() { ReleaseAll(); }

  // Loads the file and keeps its handle. Returns the handle, or -1 when the
  // file does not load (then nothing is kept).
  KitHandle LoadPicture(const char* path);
  KitHandle LoadSound(const char* path, int playBuffers = 3);
  // Takes over a handle another kit call made (0 and -1 are not kept);
  // returns it.
  KitHandle Adopt(KitHandle handle);

  // Releases the handle when the set holds it and leaves the variable -1; a
  // handle the set does not hold is not released.
  void Release(KitHandle& handle);
  // The same for each entry of a table.
  void Release(std::span<KitHandle> handles);
  // Releases every handle the set holds; safe to call again.
  void ReleaseAll();

  // The number of handles held.
  size_t size() const { return handles_.size(); }
  bool Holds(KitHandle handle) const;

 private:
  // The owner of the handle; end() for one the set does not hold.
  std::vector<OwnedHandle>::iterator Find(KitHandle handle);

  std::vector<OwnedHandle> handles_;
};
