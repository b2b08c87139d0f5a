// The kit's handle table (internal to platform/).
#pragma once
#include <memory>

#include "platform/kit_types.h"

// Base of every resource a handle can name. Destroyed by KitDeleteHandle or
// at KitEnd.
struct KitResource {
  virtual ~KitResource() = default;
};

// Adds a resource; never returns 0 or -1 and never reuses a value in a run.
// Returns -1 outside KitInit..KitEnd (the resource is then destroyed at
// once). Main thread only.
KitHandle KitAddHandle(std::unique_ptr<KitResource> resource);
// The resource of a live handle, or nullptr.
KitResource* KitFindHandle(KitHandle handle);
template <class T>
T* KitFindHandleAs(KitHandle handle) {
  return dynamic_cast<T*>(KitFindHandle(handle));
}
// Destroys every live resource (KitEnd).
void KitDestroyAllHandles();
